#ifndef NUMWORDS_RUSSIAN_CARDINAL_WORDS_RUS_H
#define NUMWORDS_RUSSIAN_CARDINAL_WORDS_RUS_H

#include <cstddef>
#include <string>
#include <vector>

#include "russian/Declension_rus.h"
#include "russian/Dictionary_rus.h"
#include "translator/Group_Spelling.h"

namespace numwords {

// The Russian cardinal's words for Spell_By_Groups, from a dictionary of one case. The count of
// the thousands is feminine ("одна тысяча", "две тысячи"), that of the other scale words
// masculine, and the number's own units take `own_units`, the units in a gender, or without them
// the masculine; after every count comes the form of the scale word that Scale_Form picks.
struct Cardinal_Words_rus {
  const Dictionary_rus& dictionary;
  const std::vector<std::string>* own_units;  // or nullptr: the masculine
  std::vector<std::string>& words;

  void Append_Hundreds(int hundreds, Word_Place) {
    words.push_back(dictionary.Get_Hundreds(hundreds - 1));
  }
  void Append_Tens(int tens, Word_Place) { words.push_back(dictionary.Get_Tens(tens - 1)); }
  void Append_Teen(int units, Word_Place) {
    words.push_back(units == 0 ? dictionary.Get_Tens(0) : dictionary.Get_Teens(units - 1));
  }
  void Append_Units(int group, int units, Word_Place) {
    if (units == 0) return;
    if (group == 1 && own_units != nullptr) {
      words.push_back(own_units->at(static_cast<std::size_t>(units - 1)));
    } else if (group == 2 && units <= 2) {
      words.push_back(dictionary.Get_Feminine_Units(units - 1));
    } else {
      words.push_back(dictionary.Get_Units(units - 1));
    }
  }
  // The word after group `group`: 2 thousands, 3 millions, 4 billions, 5 trillions.
  void Append_Scale(int group, int units, bool teen, Word_Place) {
    const int form = declension_rus::Scale_Form(units, teen);
    if (group == 2) words.push_back(dictionary.Get_Thousands(form));
    if (group == 3) words.push_back(dictionary.Get_Millions(form));
    if (group == 4) words.push_back(dictionary.Get_Billions(form));
    if (group == 5) words.push_back(dictionary.Get_Trillions(form));
  }
};

}  // namespace numwords

#endif
