// On Linux the console's code page is UTF-8.
#include <cstddef>
#include <stdexcept>

#include "console/Code_Page_Converter.h"
#include "console/Console_Text.h"

namespace numwords {
namespace {

// One descriptor per direction, opened at the first use and kept for the whole process.
Code_Page_Converter& Console_Converter() {
  static Code_Page_Converter converter("UTF-8", "CP1251");
  return converter;
}

Code_Page_Converter& Source_Converter() {
  static Code_Page_Converter converter("CP1251", "UTF-8");
  return converter;
}

}  // namespace

void Console_Write(std::ostream& out, const std::string& windows_1251_text) {
  const bool converted =
      Console_Converter().Convert(windows_1251_text.data(), windows_1251_text.size(),
                                  [&out](const char* bytes, std::size_t size) {
                                    out.write(bytes, static_cast<std::streamsize>(size));
                                  });
  if (!converted) out.setstate(std::ios::failbit);
}

std::string Windows_1251_From_Utf8(const std::string& utf8_text) {
  std::string result;
  const bool converted = Source_Converter().Convert(
      utf8_text.data(), utf8_text.size(),
      [&result](const char* bytes, std::size_t size) { result.append(bytes, size); });
  if (!converted) throw std::logic_error("text has no Windows-1251 form: " + utf8_text);
  return result;
}

}  // namespace numwords
