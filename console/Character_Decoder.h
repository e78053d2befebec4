#ifndef NUMWORDS_CONSOLE_CHARACTER_DECODER_H
#define NUMWORDS_CONSOLE_CHARACTER_DECODER_H

#include <cstddef>

namespace numwords {

// Reads a text of one character set a character at a time, by the system's conversions.
class Character_Decoder {
 public:
  // What the bytes at a position begin: a character of `size` bytes with its code point, or a
  // byte that begins no character, of size 1 and with `no_character` as its code point.
  struct Character {
    std::size_t size;
    char32_t code_point;
  };
  static constexpr char32_t no_character = 0xFFFFFFFF;

  virtual ~Character_Decoder() = default;

  // The character that begins at `text`, whose `size` bytes, at least one, run to the text's end:
  // a character cut short by that end is no character.
  virtual Character Decode(const char* text, std::size_t size) = 0;
};

}  // namespace numwords

#endif
