#include <windows.h>

#include <vector>

#include "tests/Console_Bytes.h"

namespace numwords {
namespace test {

// The console's output code page (the OEM one without a console) when it holds every character
// of the text; UTF-8 otherwise.
std::string Console_Bytes(const std::string& utf8) {
  if (utf8.empty()) return utf8;
  const int size = static_cast<int>(utf8.size());
  const int wide_size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::vector<wchar_t> wide(static_cast<std::size_t>(wide_size));
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), wide_size);
  const UINT code_page = GetConsoleOutputCP() != 0 ? GetConsoleOutputCP() : GetOEMCP();
  BOOL replaced = FALSE;
  const int page_size = WideCharToMultiByte(code_page, WC_NO_BEST_FIT_CHARS, wide.data(), wide_size,
                                            nullptr, 0, nullptr, &replaced);
  if (replaced) return utf8;
  std::string bytes(static_cast<std::size_t>(page_size), '\0');
  WideCharToMultiByte(code_page, WC_NO_BEST_FIT_CHARS, wide.data(), wide_size, &bytes[0], page_size,
                      nullptr, nullptr);
  return bytes;
}

}  // namespace test
}  // namespace numwords
