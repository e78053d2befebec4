#ifndef NUMWORDS_CONSOLE_WINDOWS_CODE_PAGES_H
#define NUMWORDS_CONSOLE_WINDOWS_CODE_PAGES_H

#include <windows.h>

#include <string>

namespace numwords {

// Conversions between Windows code pages through UTF-16, by the system's tables. They refuse
// rather than guess: a character that the target page lacks, or bytes that are no character of
// the source page, make them return false. The tables give some unassigned bytes a character of
// their own: Windows-1251's 0x98 reads as U+0098.
// With `replacing`, a character that the target page lacks becomes its default character ('?'),
// and bytes that are no character of the source page U+FFFD, instead: for a text that is only
// shown, such as an argument the user typed.
bool Wide_From_Code_Page(UINT code_page, const std::string& bytes, std::wstring& wide,
                         bool replacing = false);
bool Code_Page_From_Wide(UINT code_page, const std::wstring& wide, std::string& bytes,
                         bool replacing = false);

// The code page to write Russian text in when the console's code page is `console_code_page`:
// that page if Code_Page_From_Wide writes every Cyrillic letter in it, otherwise UTF-8, so that
// no letter is lost.
UINT Code_Page_For_Russian(UINT console_code_page);

}  // namespace numwords

#endif
