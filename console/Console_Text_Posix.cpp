// On Linux the console's code page is UTF-8.
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "console/Code_Page_Converter.h"
#include "console/Console_Text.h"

namespace numwords {
namespace {

// The UTF-8 form of a character: 1 to 3 bytes, or none for a byte without a character.
struct Utf8_Form {
  char bytes[3];
  std::uint8_t size;
};

// The UTF-8 form of every Windows-1251 byte, each made once by iconv, so that iconv still
// defines the conversion and a text is converted by looking up its bytes. The one byte without
// a character, 0x98, has no form.
class Utf8_Of_Windows_1251 {
 public:
  Utf8_Of_Windows_1251() {
    Code_Page_Converter converter("UTF-8", "CP1251");
    std::string utf8;
    for (std::size_t byte = 0; byte < forms.size(); ++byte) {
      Utf8_Form& form = forms[byte];
      form = Utf8_Form{};
      if (!converter.Convert(std::string(1, static_cast<char>(byte)), utf8)) continue;
      if (utf8.size() > sizeof form.bytes) throw std::logic_error("no Windows-1251 character");
      utf8.copy(form.bytes, utf8.size());
      form.size = static_cast<std::uint8_t>(utf8.size());
    }
  }

  const Utf8_Form& operator[](char byte) const { return forms[static_cast<unsigned char>(byte)]; }

 private:
  std::array<Utf8_Form, 256> forms;
};

}  // namespace

void Console_Write(std::ostream& out, const std::string& windows_1251_text) {
  // Made at the first write, for the whole process.
  static const Utf8_Of_Windows_1251 utf8_of;
  // The text goes out whole or not at all, so that a line is never cut short at a bad byte. ASCII
  // is the same in both, and an English word goes out as it is.
  bool ascii = true;
  for (const char byte : windows_1251_text) {
    if (utf8_of[byte].size == 0) {
      out.setstate(std::ios::failbit);
      return;
    }
    ascii = ascii && static_cast<unsigned char>(byte) < 0x80;
  }
  if (ascii) {
    out.write(windows_1251_text.data(), static_cast<std::streamsize>(windows_1251_text.size()));
    return;
  }
  // A part of the text at a time: the words and suffixes fit one part. Each form is copied
  // whole, 3 bytes, and counted for its own size.
  char utf8[256];
  std::size_t used = 0;
  for (const char byte : windows_1251_text) {
    if (used + sizeof Utf8_Form::bytes > sizeof utf8) {
      out.write(utf8, static_cast<std::streamsize>(used));
      used = 0;
    }
    const Utf8_Form& form = utf8_of[byte];
    std::memcpy(utf8 + used, form.bytes, sizeof form.bytes);
    used += form.size;
  }
  out.write(utf8, static_cast<std::streamsize>(used));
}

void Console_Write_Argument(std::ostream& out, const std::string& argument) { out << argument; }

std::string Windows_1251_From_Utf8(const std::string& utf8_text) {
  static Code_Page_Converter converter("CP1251", "UTF-8");
  std::string result;
  if (!converter.Convert(utf8_text, result)) {
    throw std::logic_error("text has no Windows-1251 form: " + utf8_text);
  }
  return result;
}

}  // namespace numwords
