#include "console/Code_Page_Decoder.h"

#include "console/Console_Text.h"

namespace numwords {

Character_Decoder::Character Code_Page_Decoder::Decode(const char* text, std::size_t size) {
  for (std::size_t length = 1; length <= longest_character && length <= size; ++length) {
    wchar_t wide[2] = {};
    // Bytes that are no character, or a character cut short, convert to nothing at all.
    const int count =
        MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, text, static_cast<int>(length), wide, 2);
    if (count == 1) return {length, char32_t{wide[0]}};
    if (count == 2 && IS_SURROGATE_PAIR(wide[0], wide[1])) {
      return {length,
              0x10000 + ((char32_t{wide[0]} - 0xD800) << 10U) + (char32_t{wide[1]} - 0xDC00)};
    }
  }
  return {1, no_character};
}

}  // namespace numwords
