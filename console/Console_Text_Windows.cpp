// On Windows the console shows its OEM code page; CharToOemA converts to it from the ANSI one.
#include <windows.h>

#include <stdexcept>
#include <vector>

#include "console/Console_Text.h"

namespace numwords {

void Console_Write(std::ostream& out, const std::string& windows_1251_text) {
  std::vector<char> buffer(windows_1251_text.size() + 1);
  if (!CharToOemA(windows_1251_text.c_str(), buffer.data())) {
    out.setstate(std::ios::failbit);
    return;
  }
  out.write(buffer.data(), static_cast<std::streamsize>(windows_1251_text.size()));
}

std::string Windows_1251_From_Utf8(const std::string& utf8_text) {
  if (utf8_text.empty()) return std::string();
  const auto refuse = [&utf8_text] {
    throw std::logic_error("text has no Windows-1251 form: " + utf8_text);
  };
  const int utf8_size = static_cast<int>(utf8_text.size());
  const int wide_size =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8_text.data(), utf8_size, nullptr, 0);
  if (wide_size <= 0) refuse();
  std::vector<wchar_t> wide(static_cast<std::size_t>(wide_size));
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8_text.data(), utf8_size, wide.data(),
                      wide_size);

  // No best-fit guesses: a character without its own byte is refused, not replaced.
  BOOL replaced = FALSE;
  const int size = WideCharToMultiByte(1251, WC_NO_BEST_FIT_CHARS, wide.data(), wide_size, nullptr,
                                       0, nullptr, &replaced);
  if (size <= 0 || replaced) refuse();
  std::string result(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(1251, WC_NO_BEST_FIT_CHARS, wide.data(), wide_size, &result[0], size, nullptr,
                      nullptr);
  return result;
}

}  // namespace numwords
