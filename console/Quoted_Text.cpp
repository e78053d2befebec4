#include "console/Quoted_Text.h"

namespace numwords {
namespace {

// What a terminal may take as a command: C0, DEL and C1. No character is one too, as its bytes
// may be in a terminal's own reading.
bool Is_Control(char32_t code_point) {
  return code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F) ||
         code_point == Character_Decoder::no_character;
}

void Append_Escaped(std::string& quoted, const char* bytes, std::size_t size) {
  const char* const hex_digits = "0123456789abcdef";
  for (std::size_t i = 0; i < size; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    quoted += "\\x";
    quoted += hex_digits[byte >> 4U];
    quoted += hex_digits[byte & 0xFU];
  }
}

}  // namespace

std::string Quoted_Text(const std::string& text, std::size_t shown_bytes,
                        Character_Decoder& decoder) {
  const bool cut = text.size() > shown_bytes;
  const std::size_t end = cut ? shown_bytes : text.size();
  std::string quoted;
  for (std::size_t at = 0; at < end;) {
    // Judged with all the bytes that follow, so that a character at the cut is seen whole.
    const Character_Decoder::Character character = decoder.Decode(&text[at], text.size() - at);
    if (at + character.size > end) break;
    if (character.code_point == '\\') {
      quoted += "\\\\";
    } else if (Is_Control(character.code_point)) {
      Append_Escaped(quoted, &text[at], character.size);
    } else {
      quoted.append(text, at, character.size);
    }
    at += character.size;
  }
  if (cut) quoted += "...";
  return quoted;
}

}  // namespace numwords
