#ifndef NUMWORDS_TRANSLATOR_FIRST_LETTER_CASE_H
#define NUMWORDS_TRANSLATOR_FIRST_LETTER_CASE_H

#include <string>

namespace numwords {

// The case of the first letter of a word in Windows-1251, as the program keeps its words: Latin
// a to z, Cyrillic а to я (0xE0 to 0xFF, their capitals 0x20 below) and ё (0xB8, Ё 0xA8). Any
// other first byte, and an empty word, stay as they are.

inline void Capitalise(std::string& word) {
  if (word.empty()) return;
  auto& first = reinterpret_cast<unsigned char&>(word[0]);
  if (first >= 0xE0 || (first >= 'a' && first <= 'z')) {
    first = static_cast<unsigned char>(first - 0x20);
  } else if (first == 0xB8) {
    first = 0xA8;
  }
}

inline void Make_Small(std::string& word) {
  if (word.empty()) return;
  auto& first = reinterpret_cast<unsigned char&>(word[0]);
  if ((first >= 0xC0 && first <= 0xDF) || (first >= 'A' && first <= 'Z')) {
    first = static_cast<unsigned char>(first + 0x20);
  } else if (first == 0xA8) {
    first = 0xB8;
  }
}

}  // namespace numwords

#endif
