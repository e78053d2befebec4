#ifndef NUMWORDS_TESTS_CYRILLIC_CHARTS_H
#define NUMWORDS_TESTS_CYRILLIC_CHARTS_H

#include <string>

namespace numwords {
namespace test {

// `utf8`, made of ASCII and the letters А to я, Ё and ё, in the Windows code page `code_page`,
// by that page's published code chart: written into `bytes`. False when there is no chart here
// for that page. The charts are those of the pages that have every one of these letters: OEM
// Russian (866), OEM Cyrillic (855), Windows-1251, KOI8-R and KOI8-U, ISO 8859-5, Mac Cyrillic,
// and the Japanese, Simplified Chinese and Korean pages (932, 936, 949), two bytes a letter.
bool Chart_Bytes(unsigned code_page, const std::string& utf8, std::string& bytes);

}  // namespace test
}  // namespace numwords

#endif
