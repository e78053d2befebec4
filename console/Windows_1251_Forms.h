#ifndef NUMWORDS_CONSOLE_WINDOWS_1251_FORMS_H
#define NUMWORDS_CONSOLE_WINDOWS_1251_FORMS_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "console/Code_Page_Converter.h"

namespace numwords {

// The form in a character set of each Windows-1251 byte that is not ASCII, converted by iconv at
// the byte's first use and kept, so that iconv still defines the conversion and a text is
// converted by looking up its bytes. It goes through UTF-8: the one byte without a character,
// 0x98, has no form, while a character that the set lacks has the form '?'. A form is its 1 to
// 4 bytes in four, to be copied at once, and their count apart.
class Windows_1251_Forms {
 public:
  // The most bytes of a form, each copied at once: a writer leaves this much room for each byte
  // it converts.
  static constexpr std::size_t longest_form = 4;

  // Throws std::logic_error when iconv cannot convert Windows-1251 to UTF-8 or UTF-8 to
  // `character_set`.
  explicit Windows_1251_Forms(const char* character_set);

  // The form of one UTF-8 character, converted at each call: '?' when the set lacks it.
  std::string Utf8_Form(const std::string& utf8_character);

  // Appends the form of `byte` at `end`, which has room for longest_form bytes; false, with
  // nothing appended, for a byte without a character.
  bool Append(unsigned char byte, char*& end) {
    // Read before the copy, which may write over anything a char pointer may point to: a byte
    // of one of the two tables too, as far as the compiler knows.
    unsigned size = sizes[byte];
    if (size - 1U > 3U) {  // not 1 to 4: not converted yet, or no character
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

  void Keep(std::size_t byte, const std::string& form);
  // Converts `byte` if it has not been yet; false when it has no character.
  bool Convert(unsigned char byte);

  Code_Page_Converter to_utf8;
  Code_Page_Converter from_utf8;
  std::array<std::uint32_t, 256> forms{};
  static_assert(sizeof forms[0] == longest_form, "a form is copied whole, as one word");
  std::array<std::uint8_t, 256> sizes{};
};

}  // namespace numwords

#endif
