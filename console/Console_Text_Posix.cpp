// On Linux the console's code page is UTF-8.
#include <stdexcept>

#include "console/Code_Page_Converter.h"
#include "console/Console_Text.h"

namespace numwords {

void Console_Write(std::ostream& out, const std::string& windows_1251_text) {
  // One descriptor for the whole process, opened at the first write.
  static Code_Page_Converter converter("UTF-8", "CP1251");
  std::string utf8;
  if (converter.Convert(windows_1251_text, utf8)) {
    out.write(utf8.data(), static_cast<std::streamsize>(utf8.size()));
  } else {
    out.setstate(std::ios::failbit);
  }
}

std::string Windows_1251_From_Utf8(const std::string& utf8_text) {
  static Code_Page_Converter converter("CP1251", "UTF-8");
  std::string result;
  if (!converter.Convert(utf8_text, result)) {
    throw std::logic_error("text has no Windows-1251 form: " + utf8_text);
  }
  return result;
}

}  // namespace numwords
