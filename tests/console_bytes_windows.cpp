#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/Console_Bytes.h"

namespace numwords {
namespace test {
namespace {

// The Cyrillic letters of code page 866 as its code chart lists them, a row at a time: each
// letter in UTF-8 (two bytes) and, at the same place, its byte.
const struct {
  const char* letters;
  const char* bytes;
} cp866_rows[] = {
    {"АБВГДЕЖЗИЙКЛМНОП", "\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F"},
    {"РСТУФХЦЧШЩЪЫЬЭЮЯ", "\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9D\x9E\x9F"},
    {"абвгдежзийклмноп", "\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\xAA\xAB\xAC\xAD\xAE\xAF"},
    {"рстуфхцчшщъыьэюя", "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"},
    {"Ёё", "\xF0\xF1"},
};

// `utf8`, made of ASCII and the letters above, in code page 866.
std::string Cp866(const std::string& utf8) {
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size();) {
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      bytes += utf8[i++];
      continue;
    }
    const std::string letter = utf8.substr(i, 2);
    i += letter.size();
    bool found = false;
    for (const auto& row : cp866_rows) {
      const std::size_t at = std::string(row.letters).find(letter);
      if (at == std::string::npos) continue;
      bytes += row.bytes[at / 2];
      found = true;
      break;
    }
    if (!found) ADD_FAILURE() << "no byte of code page 866 for \"" << letter << "\"";
  }
  return bytes;
}

}  // namespace

// Fixed bytes, chosen by the console's output code page (the OEM one without a console): those
// of 866, which has the Cyrillic letters; UTF-8 for a page without them, such as 437 or 1252.
std::string Console_Bytes(const std::string& utf8) {
  const UINT console = GetConsoleOutputCP();
  const UINT code_page = console != 0 ? console : GetOEMCP();
  if (code_page == 866) return Cp866(utf8);
  // Other pages with every Cyrillic letter: OEM Cyrillic, Windows-1251, KOI8-R, KOI8-U,
  // ISO 8859-5 and Mac Cyrillic.
  for (const UINT cyrillic : {855u, 1251u, 20866u, 21866u, 28595u, 10007u}) {
    if (code_page == cyrillic) ADD_FAILURE() << "no fixed bytes for code page " << code_page;
  }
  return utf8;
}

}  // namespace test
}  // namespace numwords
