// On POSIX systems the terminal takes UTF-8.
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "console/Code_Page_Converter.h"
#include "console/Console_Text.h"

namespace numwords {
namespace {

// The UTF-8 form of each Windows-1251 byte that is not ASCII, converted by iconv at the byte's
// first use and kept, so that iconv still defines the conversion and a text is converted by
// looking up its bytes. The one byte without a character, 0x98, has no form. A form is its 1 to 3
// bytes in four, to be copied at once, and their count apart.
class Utf8_Of_Windows_1251 {
 public:
  Utf8_Of_Windows_1251() { sizes.fill(unknown); }

  // Appends the form of `byte` at `end`, which has room for four bytes; false, with nothing
  // appended, for a byte without a character.
  bool Append(unsigned char byte, char*& end) {
    // Read before the copy, which may write over anything a char pointer may point to: a byte
    // of one of the two tables too, as far as the compiler knows.
    unsigned size = sizes[byte];
    if (size - 1U > 2U) {  // not 1 to 3: not converted yet, or no character
      if (!Convert(byte)) return false;
      size = sizes[byte];
    }
    const std::uint32_t form = forms[byte];
    std::memcpy(end, &form, sizeof form);
    end += size;
    return true;
  }

 private:
  static constexpr std::uint8_t unknown = 0xFF;  // not converted yet

  void Keep(std::size_t byte, const std::string& utf8) {
    char four[sizeof forms[byte]] = {};
    utf8.copy(four, utf8.size());
    std::memcpy(&forms[byte], four, sizeof four);
    sizes[byte] = static_cast<std::uint8_t>(utf8.size());
  }

  // Converts `byte` if it has not been yet; false when it has no character.
  bool Convert(unsigned char byte) {
    if (sizes[byte] == unknown) {
      // Kept only once converted: a conversion that throws leaves the byte to the next use.
      std::string utf8;
      const bool converted = converter.Convert(std::string(1, static_cast<char>(byte)), utf8) &&
                             utf8.size() < sizeof forms[byte];
      Keep(byte, converted ? utf8 : std::string());
    }
    return sizes[byte] != 0;
  }

  Code_Page_Converter converter{"UTF-8", "CP1251"};
  std::array<std::uint32_t, 256> forms{};
  std::array<std::uint8_t, 256> sizes{};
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
      if (!utf8_of.Append(static_cast<unsigned char>(byte), end)) {
        out.setstate(std::ios::failbit);
        return;
      }
    }
  }
  // Into the stream's buffer, as write puts it there, but without write's sentry around it: for
  // the words of a number alone, a line for each number, that is about 3% of the time. As write
  // does, a stream that is not good is left as it is.
  const std::streamsize length = end - utf8;
  if (out.good() && out.rdbuf()->sputn(utf8, length) != length) out.setstate(std::ios::badbit);
}

}  // namespace

void Console_Write(std::ostream& out, const std::string& windows_1251_text) {
  Write_Converted(out, &windows_1251_text, 1);
}

void Console_Write(std::ostream& out, const std::vector<std::string>& windows_1251_texts) {
  Write_Converted(out, windows_1251_texts.data(), windows_1251_texts.size());
}

void Console_Write_Argument(std::ostream& out, const std::string& argument) { out << argument; }

void Console_Write_Input(std::ostream& out, const std::string& typed, std::size_t shown_bytes) {
  if (typed.size() > shown_bytes) {
    out << typed.substr(0, shown_bytes) << "...";
  } else {
    out << typed;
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
