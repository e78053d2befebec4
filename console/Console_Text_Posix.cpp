// On Linux the console's code page is UTF-8.
#include <cstddef>
#include <cstring>
#include <stdexcept>

#include "console/Code_Page_Converter.h"
#include "console/Console_Text.h"

namespace numwords {
namespace {

// One descriptor per direction for the whole process: opening one costs far more than a word.
Code_Page_Converter& Console_Converter() {
  static Code_Page_Converter converter("UTF-8", "CP1251");
  return converter;
}

Code_Page_Converter& Source_Converter() {
  static Code_Page_Converter converter("CP1251", "UTF-8");
  return converter;
}

// The UTF-8 form of every Windows-1251 byte, made once with the console's converter. A text is
// then written by lookup: iconv spends several nanoseconds on each byte and more on each call,
// which made the conversion the larger part of writing a report.
class Utf8_Forms {
 public:
  struct alignas(8) Form {  // eight bytes, so that finding one takes a shift
    char bytes[4] = {};
    unsigned char size = 0;
    bool known = false;  // false for a byte the code page leaves unassigned
  };

  explicit Utf8_Forms(Code_Page_Converter& converter) {
    for (int byte = 0; byte < 0x80; ++byte) {  // ASCII is its own UTF-8 form
      forms[byte].bytes[0] = static_cast<char>(byte);
      forms[byte].size = 1;
      forms[byte].known = true;
    }
    for (int byte = 0x80; byte < 0x100; ++byte) {
      const char in = static_cast<char>(byte);
      Form& form = forms[byte];
      form.known = converter.Convert(&in, 1, [&form](const char* bytes, std::size_t size) {
        for (std::size_t i = 0; i < size && form.size < sizeof form.bytes; ++i) {
          form.bytes[form.size++] = bytes[i];
        }
      });
    }
  }

  const Form& operator[](char byte) const { return forms[static_cast<unsigned char>(byte)]; }

 private:
  Form forms[0x100];
};

bool Is_Ascii(const std::string& text) {
  // No early way out, so that the compiler can take many bytes at a step.
  unsigned char all = 0;
  for (const char c : text) all |= static_cast<unsigned char>(c);
  return all < 0x80;
}

}  // namespace

void Console_Write(std::ostream& out, const std::string& windows_1251_text) {
  // ASCII is its own UTF-8 form: a text of nothing else (English, digits) goes out as it is.
  if (Is_Ascii(windows_1251_text)) {
    out.write(windows_1251_text.data(), static_cast<std::streamsize>(windows_1251_text.size()));
    return;
  }
  static const Utf8_Forms forms(Console_Converter());
  char buffer[512];
  std::size_t used = 0;
  const auto write = [&out, &buffer, &used] {
    if (used != 0) out.write(buffer, static_cast<std::streamsize>(used));
    used = 0;
  };
  for (const char byte : windows_1251_text) {
    const Utf8_Forms::Form& form = forms[byte];
    if (!form.known) {
      write();  // what came before the byte, as iconv would have converted it
      out.setstate(std::ios::failbit);
      return;
    }
    if (used + sizeof form.bytes > sizeof buffer) write();
    std::memcpy(buffer + used, form.bytes, sizeof form.bytes);  // a fixed size copies fastest
    used += form.size;
  }
  write();
}

std::string Windows_1251_From_Utf8(const std::string& utf8_text) {
  std::string result;
  result.reserve(utf8_text.size());
  const bool converted = Source_Converter().Convert(
      utf8_text.data(), utf8_text.size(),
      [&result](const char* bytes, std::size_t size) { result.append(bytes, size); });
  if (!converted) throw std::logic_error("text has no Windows-1251 form: " + utf8_text);
  return result;
}

}  // namespace numwords
