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

// The UTF-8 form of each Windows-1251 byte that is not ASCII, converted by iconv at the byte's
// first use and kept, so that iconv still defines the conversion and a text is converted by
// looking up its bytes. The one byte without a character, 0x98, has no form.
class Utf8_Of_Windows_1251 {
 public:
  Utf8_Of_Windows_1251() { forms.fill(Utf8_Form{{}, unknown}); }

  const Utf8_Form& operator[](char byte) {
    Utf8_Form& form = forms[static_cast<unsigned char>(byte)];
    if (form.size == unknown) {
      // Kept only once converted: a conversion that throws leaves the byte to the next use.
      std::string utf8;
      Utf8_Form converted{{}, 0};
      if (converter.Convert(std::string(1, byte), utf8) && utf8.size() <= sizeof converted.bytes) {
        utf8.copy(converted.bytes, utf8.size());
        converted.size = static_cast<std::uint8_t>(utf8.size());
      }
      form = converted;
    }
    return form;
  }

 private:
  static constexpr std::uint8_t unknown = 0xFF;  // not converted yet

  Code_Page_Converter converter{"UTF-8", "CP1251"};
  std::array<Utf8_Form, 256> forms;
};

// Writes `texts` one after another, converted, with one write; nothing at all, and failbit, when
// a byte of any has no character, so that a line is never cut short at a bad byte.
void Write_Converted(std::ostream& out, const std::string* texts, std::size_t count) {
  // One for the whole process, made at the first write.
  static Utf8_Of_Windows_1251 utf8_of;
  std::size_t size = 0;
  for (std::size_t i = 0; i < count; ++i) size += texts[i].size();
  // Three bytes at most for each and one to spare: on the stack for a line of the report.
  char on_stack[1024];
  std::string on_heap;
  char* utf8 = on_stack;
  if (3 * size + 1 > sizeof on_stack) {
    on_heap.resize(3 * size + 1);
    utf8 = &on_heap[0];
  }
  char* end = utf8;
  for (std::size_t i = 0; i < count; ++i) {
    for (const char byte : texts[i]) {
      // ASCII is the same in both.
      if (static_cast<unsigned char>(byte) < 0x80) {
        *end++ = byte;
        continue;
      }
      const Utf8_Form form = utf8_of[byte];
      if (form.size == 0) {
        out.setstate(std::ios::failbit);
        return;
      }
      // The form's four bytes at once: its size, after its last byte, is written over next.
      std::memcpy(end, &form, sizeof form);
      end += form.size;
    }
  }
  out.write(utf8, end - utf8);
}

}  // namespace

void Console_Write(std::ostream& out, const std::string& windows_1251_text) {
  Write_Converted(out, &windows_1251_text, 1);
}

void Console_Write(std::ostream& out, const std::vector<std::string>& windows_1251_texts) {
  Write_Converted(out, windows_1251_texts.data(), windows_1251_texts.size());
}

void Console_Write_Argument(std::ostream& out, const std::string& argument) { out << argument; }

void Console_Write_Input(std::ostream& out, const std::string& typed) { out << typed; }

std::string Windows_1251_From_Utf8(const std::string& utf8_text) {
  static Code_Page_Converter converter("CP1251", "UTF-8");
  std::string result;
  if (!converter.Convert(utf8_text, result)) {
    throw std::logic_error("text has no Windows-1251 form: " + utf8_text);
  }
  return result;
}

}  // namespace numwords
