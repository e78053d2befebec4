#ifndef NUMWORDS_RUSSIAN_RUSSIAN_TEXT_H
#define NUMWORDS_RUSSIAN_RUSSIAN_TEXT_H

#include <cstddef>
#include <stdexcept>
#include <string>

namespace numwords {

// Turns a UTF-8 text from our own sources, written in ASCII and the Russian alphabet, into the
// Windows-1251 bytes the program keeps, by arithmetic: the words and phrases are made at start-up
// without opening a second converter. Throws std::logic_error for any other character;
// Windows_1251_From_Utf8 takes the whole code page.
inline std::string Windows_1251_From_Russian_Utf8(const std::string& utf8_text) {
  std::string text;
  text.reserve(utf8_text.size());
  for (std::size_t i = 0; i < utf8_text.size(); ++i) {
    const unsigned lead = static_cast<unsigned char>(utf8_text[i]);
    if (lead < 0x80) {
      text += static_cast<char>(lead);
      continue;
    }
    const unsigned next =
        i + 1 < utf8_text.size() ? static_cast<unsigned char>(utf8_text[i + 1]) : 0;
    const unsigned code = ((lead & 0x1F) << 6) | (next & 0x3F);
    const bool two_bytes = (lead & 0xE0) == 0xC0 && (next & 0xC0) == 0x80;
    if (two_bytes && code >= 0x410 && code <= 0x44F) {  // А to я run on from 0xC0
      text += static_cast<char>(0xC0 + (code - 0x410));
    } else if (two_bytes && code == 0x401) {  // Ё
      text += '\xA8';
    } else if (two_bytes && code == 0x451) {  // ё
      text += '\xB8';
    } else {
      throw std::logic_error("text is not ASCII and Russian letters: " + utf8_text);
    }
    ++i;
  }
  return text;
}

}  // namespace numwords

#endif
