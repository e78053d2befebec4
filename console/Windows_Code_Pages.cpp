#include "console/Windows_Code_Pages.h"

#include <cstddef>

namespace numwords {

bool Wide_From_Code_Page(UINT code_page, const std::string& bytes, std::wstring& wide,
                         bool replacing) {
  wide.clear();
  if (bytes.empty()) return true;
  const DWORD flags = replacing ? 0 : MB_ERR_INVALID_CHARS;
  const int size = static_cast<int>(bytes.size());
  const int wide_size = MultiByteToWideChar(code_page, flags, bytes.data(), size, nullptr, 0);
  if (wide_size <= 0) return false;
  wide.resize(static_cast<std::size_t>(wide_size));
  return MultiByteToWideChar(code_page, flags, bytes.data(), size, &wide[0], wide_size) ==
         wide_size;
}

bool Code_Page_From_Wide(UINT code_page, const std::wstring& wide, std::string& bytes,
                         bool replacing) {
  bytes.clear();
  if (wide.empty()) return true;
  // UTF-8 has a form for every character, and Windows refuses the best-fit flag and the
  // replacement report for it. It refuses them for 50220 to 50229, 52936, 54936, 57002 to 57011
  // and 65000 as well: for those pages the conversion fails, and Code_Page_For_Russian gives
  // UTF-8 instead.
  const bool utf8 = code_page == CP_UTF8;
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  BOOL replaced = FALSE;
  BOOL* const report = utf8 || replacing ? nullptr : &replaced;
  const int size = static_cast<int>(wide.size());
  const int byte_size =
      WideCharToMultiByte(code_page, flags, wide.data(), size, nullptr, 0, nullptr, report);
  if (byte_size <= 0 || replaced) return false;
  bytes.resize(static_cast<std::size_t>(byte_size));
  return WideCharToMultiByte(code_page, flags, wide.data(), size, &bytes[0], byte_size, nullptr,
                             report) == byte_size &&
         !replaced;
}

UINT Code_Page_For_Russian(UINT console_code_page) {
  // А to я, Ё and ё.
  std::wstring letters = L"\x0401\x0451";
  for (wchar_t letter = 0x0410; letter <= 0x044F; ++letter) letters += letter;
  std::string bytes;
  return Code_Page_From_Wide(console_code_page, letters, bytes) ? console_code_page : CP_UTF8;
}

}  // namespace numwords
