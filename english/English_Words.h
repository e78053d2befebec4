#ifndef NUMWORDS_ENGLISH_ENGLISH_WORDS_H
#define NUMWORDS_ENGLISH_ENGLISH_WORDS_H

#include <string>
#include <vector>

#include "english/Dictionary_eng.h"
#include "translator/Group_Spelling.h"

namespace numwords {

// The English cardinal's words for Spell_By_Groups. English reads "one hundred twenty three
// thousand": no joining word, and "one" before "hundred" and before every scale word; with
// `hyphens`, a compound of tens and units is one word, as style guides and cheques write it
// ("twenty-three").
struct English_Words {
  const Dictionary_eng& dictionary;
  std::vector<std::string>& words;
  bool hyphens = false;
  bool after_tens = false;  // the last word is the tens of a group whose units follow

  void Append_Hundreds(int hundreds, Word_Place) {
    after_tens = false;
    words.push_back(dictionary.Get_Units(hundreds - 1));
    words.push_back(dictionary.Get_Scales(0));
  }
  void Append_Tens(int tens, Word_Place) {
    words.push_back(dictionary.Get_Tens(tens - 1));
    after_tens = true;
  }
  void Append_Teen(int units, Word_Place) {
    after_tens = false;
    words.push_back(units == 0 ? dictionary.Get_Tens(0) : dictionary.Get_Teens(units - 1));
  }
  void Append_Units(int, int units, Word_Place) {
    if (units != 0) Append_After_Tens(dictionary.Get_Units(units - 1));
    after_tens = false;
  }
  // The word after group `group`: 2 thousand, 3 million, 4 billion, 5 trillion.
  void Append_Scale(int group, int, bool, Word_Place) {
    after_tens = false;
    words.push_back(dictionary.Get_Scales(group - 1));
  }

  // A units word, joined to the tens before it where hyphens are asked.
  void Append_After_Tens(const std::string& units_word) {
    if (hyphens && after_tens) words.back().back() = '-';
    words.push_back(units_word);
  }
};

}  // namespace numwords

#endif
