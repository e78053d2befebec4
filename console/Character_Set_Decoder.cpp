/*
 * Decodes a character by having iconv write it as four bytes and joining them, or as ASCII when
 * the constructor found no conversion.
 */
#include "console/Character_Set_Decoder.h"

namespace numwords {
namespace {

// UTF-32 without a byte-order mark, whose bytes are put together here in their order.
const char* const utf32 = "UTF-32BE";

}  // namespace

Character_Set_Decoder::Character_Set_Decoder(const std::string& character_set) {
  // Asked first, because the converter's constructor throws for a conversion the system lacks.
  if (Code_Page_Converter::Exists(utf32, character_set.c_str())) {
    to_utf32.emplace(utf32, character_set.c_str());
  }
}

Character_Decoder::Character Character_Set_Decoder::Decode(const char* text, std::size_t size) {
  const auto first = static_cast<unsigned char>(text[0]);
  if (!to_utf32) return {1, first < 0x80 ? char32_t{first} : no_character};
  unsigned char code[4] = {};
  const std::size_t taken =
      to_utf32->Convert_Character(text, size, reinterpret_cast<char*>(code), sizeof code);
  if (taken == 0) return {1, no_character};
  // The highest byte comes first: 00 00 04 16 gives 0x0416.
  return {taken, char32_t{code[0]} << 24U | char32_t{code[1]} << 16U | char32_t{code[2]} << 8U |
                     char32_t{code[3]}};
}

}  // namespace numwords
