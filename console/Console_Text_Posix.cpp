// On POSIX systems the terminal takes UTF-8.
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

// The UTF-8 form of each Windows-1251 byte. ASCII is the same in both; each other byte is
// converted by iconv at its first use and kept, so that iconv still defines the conversion and a
// text is converted by looking up its bytes. The one byte without a character, 0x98, has no form.
class Utf8_Of_Windows_1251 {
 public:
  Utf8_Of_Windows_1251() {
    for (std::size_t byte = 0; byte < 0x80; ++byte) {
      forms[byte] = {{static_cast<char>(byte)}, 1};
      known[byte] = true;
    }
  }

  const Utf8_Form& operator[](char byte) {
    const auto index = static_cast<unsigned char>(byte);
    if (!known[index]) {
      std::string utf8;
      Utf8_Form& form = forms[index];
      if (converter.Convert(std::string(1, byte), utf8) && utf8.size() <= sizeof form.bytes) {
        utf8.copy(form.bytes, utf8.size());
        form.size = static_cast<std::uint8_t>(utf8.size());
      }
      known[index] = true;
    }
    return forms[index];
  }

 private:
  Code_Page_Converter converter{"UTF-8", "CP1251"};
  std::array<Utf8_Form, 256> forms{};
  std::array<bool, 256> known{};
};

}  // namespace

void Console_Write(std::ostream& out, const std::string& windows_1251_text) {
  // ASCII is the same in both: a text all in ASCII, as every English word is, goes out as it is.
  unsigned char bits = 0;
  for (const char byte : windows_1251_text) bits |= static_cast<unsigned char>(byte);
  if (bits < 0x80) {
    out.write(windows_1251_text.data(), static_cast<std::streamsize>(windows_1251_text.size()));
    return;
  }
  // One for the whole process, made at the first write of a text that is not ASCII.
  static Utf8_Of_Windows_1251 utf8_of;
  // Three bytes at most for each: on the stack for a word or a suffix.
  char on_stack[256];
  std::string on_heap;
  char* utf8 = on_stack;
  if (3 * windows_1251_text.size() > sizeof on_stack) {
    on_heap.resize(3 * windows_1251_text.size());
    utf8 = &on_heap[0];
  }
  // Each form is copied whole, 3 bytes, and counted for its own size. The text goes out whole or
  // not at all, so that a line is never cut short at a bad byte.
  std::size_t used = 0;
  for (const char byte : windows_1251_text) {
    const Utf8_Form& form = utf8_of[byte];
    if (form.size == 0) {
      out.setstate(std::ios::failbit);
      return;
    }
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
