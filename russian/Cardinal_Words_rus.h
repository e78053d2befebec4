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
  // What a form may change; nullptr and false for the report's words.
  struct Style {
    const std::vector<std::string>* own_units = nullptr;  // or the dictionary's masculine ones
    // The units of a number that is that digit alone, where they differ (2 to 4 of an animate
    // accusative: "двух"); nullptr where they do not.
    const std::vector<std::string>* alone_units = nullptr;
    // A thousand, million, billion or trillion counted by 1 alone has no "одна" or "один";
    // `bare_thousand` is then the thousand's word, where it is not the dictionary's ("тысячью").
    bool literary = false;
    const std::string* bare_thousand = nullptr;
  };

  Cardinal_Words_rus(const Dictionary_rus& words_of_case, const Style& form_style,
                     std::vector<std::string>& word_list)
      : dictionary(words_of_case), style(form_style), words(word_list), first(word_list.size()) {}

  const Dictionary_rus& dictionary;
  const Style style;
  std::vector<std::string>& words;
  const std::size_t first;  // the number's first word, in `words`
  int group_words = 0;      // of the group being spelled, before its units
  bool bare = false;        // the group is a count of 1 that is not written

  void Append_Hundreds(int hundreds, Word_Place) {
    words.push_back(dictionary.Get_Hundreds(hundreds - 1));
    ++group_words;
  }
  void Append_Tens(int tens, Word_Place) {
    words.push_back(dictionary.Get_Tens(tens - 1));
    ++group_words;
  }
  void Append_Teen(int units, Word_Place) {
    words.push_back(units == 0 ? dictionary.Get_Tens(0) : dictionary.Get_Teens(units - 1));
    ++group_words;
  }
  void Append_Units(int group, int units, Word_Place) {
    if (units == 0) return;
    const auto index = static_cast<std::size_t>(units - 1);
    if (group == 1 && style.alone_units != nullptr && words.size() == first && units >= 2 &&
        units <= 4) {
      words.push_back(style.alone_units->at(index));
    } else if (group == 1 && style.own_units != nullptr) {
      words.push_back(style.own_units->at(index));
    } else if (group >= 2 && units == 1 && group_words == 0 && style.literary) {
      bare = true;
    } else if (group == 2 && units <= 2) {
      words.push_back(dictionary.Get_Feminine_Units(units - 1));
    } else {
      words.push_back(dictionary.Get_Units(units - 1));
    }
  }
  // The word after group `group`: 2 thousands, 3 millions, 4 billions, 5 trillions.
  void Append_Scale(int group, int units, bool teen, Word_Place) {
    const int form = declension_rus::Scale_Form(units, teen);
    if (group == 2) {
      words.push_back(bare && style.bare_thousand != nullptr ? *style.bare_thousand
                                                             : dictionary.Get_Thousands(form));
    }
    if (group == 3) words.push_back(dictionary.Get_Millions(form));
    if (group == 4) words.push_back(dictionary.Get_Billions(form));
    if (group == 5) words.push_back(dictionary.Get_Trillions(form));
    group_words = 0;
    bare = false;
  }
};

}  // namespace numwords

#endif
