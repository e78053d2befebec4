#ifndef NUMWORDS_CONSOLE_CHARACTER_SET_DECODER_H
#define NUMWORDS_CONSOLE_CHARACTER_SET_DECODER_H

#include <optional>
#include <string>

#include "console/Character_Decoder.h"
#include "console/Code_Page_Converter.h"

namespace numwords {

// Reads a text of a character set that iconv(3) knows, by converting it to UTF-32 a character at
// a time. Where iconv has no such conversion, it reads the text as ASCII: each byte above 0x7F is
// then no character, so that nothing unknown is ever taken for a letter.
class Character_Set_Decoder : public Character_Decoder {
 public:
  explicit Character_Set_Decoder(const std::string& character_set);

  Character Decode(const char* text, std::size_t size) override;

 private:
  std::optional<Code_Page_Converter> to_utf32;
};

}  // namespace numwords

#endif
