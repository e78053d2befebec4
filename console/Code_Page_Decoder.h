#ifndef NUMWORDS_CONSOLE_CODE_PAGE_DECODER_H
#define NUMWORDS_CONSOLE_CODE_PAGE_DECODER_H

#include <windows.h>

#include "console/Character_Decoder.h"

namespace numwords {

// Reads a text of a Windows code page, UTF-8 among them, by the system's tables: a character is
// the fewest bytes, one to four, that MultiByteToWideChar takes whole as one character or as a
// surrogate pair.
class Code_Page_Decoder : public Character_Decoder {
 public:
  explicit Code_Page_Decoder(UINT code_page) : page(code_page) {}

  Character Decode(const char* text, std::size_t size) override;

 private:
  UINT page;
};

}  // namespace numwords

#endif
