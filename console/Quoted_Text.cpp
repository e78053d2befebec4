#include "console/Quoted_Text.h"

namespace numwords {
namespace {

// What a terminal may take as a command: C0, DEL and C1. No character is one too, as its bytes
// may be in a terminal's own reading.
bool Is_Control(char32_t code_point) {
  return code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F) ||
         code_point == Character_Decoder::no_character;
}

// The characters that a terminal shows as nothing, or as a blank that looks like U+0020, or that
// change how the text around them shows: Unicode's format characters (general category Cf: the
// soft hyphen, the zero-width ones, the marks, embeddings, overrides and isolates of direction,
// the byte-order mark, the tags), the line and paragraph separators, and every space but U+0020.
// Runs of code points, first and last, in order, as Unicode 15.0 has them.
const struct {
  char32_t first;
  char32_t last;
} unseen_characters[] = {
    {0x00A0, 0x00A0},    // no-break space
    {0x00AD, 0x00AD},    // soft hyphen
    {0x0600, 0x0605},    // Arabic number signs
    {0x061C, 0x061C},    // Arabic letter mark
    {0x06DD, 0x06DD},    // Arabic end of ayah
    {0x070F, 0x070F},    // Syriac abbreviation mark
    {0x0890, 0x0891},    // Arabic pound and piastre marks above
    {0x08E2, 0x08E2},    // Arabic disputed end of ayah
    {0x1680, 0x1680},    // Ogham space mark
    {0x180E, 0x180E},    // Mongolian vowel separator
    {0x2000, 0x200F},    // the spaces of typography; zero-width space, joiners, direction marks
    {0x2028, 0x202F},    // line and paragraph separators; embeddings, overrides; narrow no-break
    {0x205F, 0x2064},    // medium mathematical space; word joiner, invisible operators
    {0x2066, 0x206F},    // isolates; the deprecated format characters
    {0x3000, 0x3000},    // ideographic space
    {0xFEFF, 0xFEFF},    // zero-width no-break space, the byte-order mark
    {0xFFF9, 0xFFFB},    // interlinear annotation
    {0x110BD, 0x110BD},  // Kaithi number sign
    {0x110CD, 0x110CD},  // Kaithi number sign above
    {0x13430, 0x1343F},  // Egyptian hieroglyph format controls
    {0x1BCA0, 0x1BCA3},  // shorthand format controls
    {0x1D173, 0x1D17A},  // musical symbol format controls
    {0xE0001, 0xE0001},  // language tag
    {0xE0020, 0xE007F},  // tags
};

bool Is_Unseen(char32_t code_point) {
  for (const auto& run : unseen_characters) {
    if (code_point < run.first) return false;
    if (code_point <= run.last) return true;
  }
  return false;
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

// "\u{XXXX}": the code point in capital hexadecimal digits, without leading zeros.
void Append_Code_Point(std::string& quoted, char32_t code_point) {
  const char* const capital_hex_digits = "0123456789ABCDEF";
  char digits[8];
  std::size_t count = 0;
  do {
    digits[count++] = capital_hex_digits[code_point & 0xFU];
    code_point >>= 4U;
  } while (code_point != 0);
  quoted += "\\u{";
  while (count > 0) quoted += digits[--count];
  quoted += '}';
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
    } else if (Is_Unseen(character.code_point)) {
      Append_Code_Point(quoted, character.code_point);
    } else {
      quoted.append(text, at, character.size);
    }
    at += character.size;
  }
  if (cut) quoted += "...";
  return quoted;
}

}  // namespace numwords
