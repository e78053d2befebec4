#include "tests/Cyrillic_Charts.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace numwords {
namespace test {
namespace {

// The pages' Cyrillic letters, a run of consecutive codes at a time: each letter in UTF-8 (two
// bytes) and the code of the run's first letter. A code above 0xFF is two bytes, the lead byte
// first.
const struct {
  unsigned code_page;
  const char* letters;
  unsigned first_code;
} letter_runs[] = {
    {866, "АБВГДЕЖЗИЙКЛМНОП", 0x80},
    {866, "РСТУФХЦЧШЩЪЫЬЭЮЯ", 0x90},
    {866, "абвгдежзийклмноп", 0xA0},
    {866, "рстуфхцчшщъыьэюя", 0xE0},
    {866, "Ёё", 0xF0},
    // Each small letter before its capital, among the letters of Serbian and Macedonian.
    {855, "ёЁ", 0x84},
    {855, "юЮъЪаАбБцЦдДеЕфФгГ", 0x9C},
    {855, "хХиИ", 0xB5},
    {855, "йЙ", 0xBD},
    {855, "кК", 0xC6},
    {855, "лЛмМнНоОп", 0xD0},
    {855, "Пя", 0xDD},
    {855, "ЯрРсСтТуУжЖвВьЬ", 0xE0},
    {855, "ыЫзЗшШэЭщЩчЧ", 0xF1},
    {1251, "Ё", 0xA8},
    {1251, "ё", 0xB8},
    {1251, "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя", 0xC0},
    // KOI8-R, in the order of the Latin letters that sound alike.
    {20866, "ё", 0xA3},
    {20866, "Ё", 0xB3},
    {20866, "юабцдефгхийклмнопярстужвьызшэщчъ", 0xC0},
    {20866, "ЮАБЦДЕФГХИЙКЛМНОПЯРСТУЖВЬЫЗШЭЩЧЪ", 0xE0},
    {28595, "Ё", 0xA1},
    {28595, "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя", 0xB0},
    {28595, "ё", 0xF1},
    {10007, "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", 0x80},
    {10007, "Ёёя", 0xDD},
    {10007, "абвгдежзийклмнопрстуфхцчшщъыьэю", 0xE0},
    // Shift-JIS: JIS X 0208's row 7. A trail byte is never 0x7F.
    {932, "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", 0x8440},
    {932, "абвгдеёжзийклмн", 0x8470},
    {932, "опрстуфхцчшщъыьэюя", 0x8480},
    // GBK: GB 2312's row 7.
    {936, "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", 0xA7A1},
    {936, "абвгдеёжзийклмнопрстуфхцчшщъыьэюя", 0xA7D1},
    // Unified Hangul Code: KS X 1001's row 12.
    {949, "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", 0xACA1},
    {949, "абвгдеёжзийклмнопрстуфхцчшщъыьэюя", 0xACD1},
};

const unsigned koi8_r = 20866;
const unsigned koi8_u = 21866;

bool Charted(unsigned code_page) {
  for (const auto& run : letter_runs) {
    if (run.code_page == code_page) return true;
  }
  return false;
}

// The bytes of one letter (two bytes of UTF-8) in `code_page`, or "" if its chart lacks it.
std::string Letter_Bytes(unsigned code_page, const std::string& letter) {
  for (const auto& run : letter_runs) {
    if (run.code_page != code_page) continue;
    const std::size_t at = std::string(run.letters).find(letter);
    if (at == std::string::npos) continue;
    const unsigned code = run.first_code + static_cast<unsigned>(at / 2);
    std::string bytes;
    if (code > 0xFF) bytes += static_cast<char>(code >> 8);
    bytes += static_cast<char>(code & 0xFF);
    return bytes;
  }
  return "";
}

}  // namespace

bool Chart_Bytes(unsigned code_page, const std::string& utf8, std::string& bytes) {
  // KOI8-U places the Russian letters where KOI8-R does.
  if (code_page == koi8_u) code_page = koi8_r;
  bytes.clear();
  if (!Charted(code_page)) return false;
  for (std::size_t i = 0; i < utf8.size();) {
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      bytes += utf8[i++];
      continue;
    }
    const std::string letter = utf8.substr(i, 2);
    i += letter.size();
    const std::string letter_bytes = Letter_Bytes(code_page, letter);
    if (letter_bytes.empty()) {
      ADD_FAILURE() << "no byte of code page " << code_page << " for \"" << letter << "\"";
    }
    bytes += letter_bytes;
  }
  return true;
}

}  // namespace test
}  // namespace numwords
