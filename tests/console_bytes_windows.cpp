#include <windows.h>

#include <stdexcept>
#include <vector>

#include "tests/Console_Bytes.h"

namespace numwords {
namespace test {

std::string Console_Bytes(const std::string& utf8) {
  if (utf8.empty()) return utf8;
  const int size = static_cast<int>(utf8.size());
  const int wide_size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::vector<wchar_t> wide(static_cast<std::size_t>(wide_size));
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), wide_size);
  const int oem_size =
      WideCharToMultiByte(CP_OEMCP, 0, wide.data(), wide_size, nullptr, 0, nullptr, nullptr);
  std::string oem(static_cast<std::size_t>(oem_size), '\0');
  WideCharToMultiByte(CP_OEMCP, 0, wide.data(), wide_size, &oem[0], oem_size, nullptr, nullptr);
  return oem;
}

}  // namespace test
}  // namespace numwords
