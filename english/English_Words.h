#ifndef NUMWORDS_ENGLISH_ENGLISH_WORDS_H
#define NUMWORDS_ENGLISH_ENGLISH_WORDS_H

#include <string>
#include <vector>

#include "english/Dictionary_eng.h"
#include "translator/Group_Spelling.h"

namespace numwords {

// The English cardinal's words for Spell_By_Groups. English reads "one hundred twenty three
// thousand": no joining word, no hyphen, and "one" before "hundred" and before every scale word.
struct English_Words {
  const Dictionary_eng& dictionary;
  std::vector<std::string>& words;

  void Append_Hundreds(int hundreds, Word_Place) {
    words.push_back(dictionary.Get_Units(hundreds - 1));
    words.push_back(dictionary.Get_Scales(0));
  }
  void Append_Tens(int tens, Word_Place) { words.push_back(dictionary.Get_Tens(tens - 1)); }
  void Append_Teen(int units, Word_Place) {
    words.push_back(units == 0 ? dictionary.Get_Tens(0) : dictionary.Get_Teens(units - 1));
  }
  void Append_Units(int, int units, Word_Place) {
    if (units != 0) words.push_back(dictionary.Get_Units(units - 1));
  }
  // The word after group `group`: 2 thousand, 3 million, 4 billion, 5 trillion.
  void Append_Scale(int group, int, bool, Word_Place) {
    words.push_back(dictionary.Get_Scales(group - 1));
  }
};

}  // namespace numwords

#endif
