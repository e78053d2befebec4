#ifndef NUMWORDS_RUSSIAN_DICTIONARY_RUS_H
#define NUMWORDS_RUSSIAN_DICTIONARY_RUS_H

#include <string>

#include "translator/Numeral_Grammar.h"
#include "translator/Word_Table.h"

namespace numwords {

// The Russian number words as Windows-1251 bytes, each ending in one space, made from the rows of
// russian/Declension_rus.h. A lookup outside its table throws std::out_of_range.
class Dictionary_rus {
 public:
  // The words of the report: the nominative.
  Dictionary_rus();
  // The words of a cardinal in `grammatical_case`, each scale word's three forms those that
  // follow its counts in that case; with ё where a word has it, if `yo`.
  explicit Dictionary_rus(Grammatical_Case grammatical_case, bool yo = false);
  virtual ~Dictionary_rus() {}

  // Index i: the digit i + 1; of the feminine units, одна and две, only 1 and 2.
  const std::string& Get_Units(int index) const { return Word_At(units, index); }
  const std::string& Get_Feminine_Units(int index) const { return Word_At(feminine_units, index); }
  // Index i: 11 + i; (i + 1) * 10; (i + 1) * 100.
  const std::string& Get_Teens(int index) const { return Word_At(teens, index); }
  const std::string& Get_Tens(int index) const { return Word_At(tens, index); }
  const std::string& Get_Hundreds(int index) const { return Word_At(hundreds, index); }
  // Index: the form of the scale word, 0 to 2, as in тысяча, тысячи, тысяч.
  const std::string& Get_Thousands(int index) const { return Word_At(thousands, index); }
  const std::string& Get_Millions(int index) const { return Word_At(millions, index); }
  const std::string& Get_Billions(int index) const { return Word_At(billions, index); }
  const std::string& Get_Trillions(int index) const { return Word_At(trillions, index); }

 private:
  Word_Table units;
  Word_Table feminine_units;
  Word_Table teens;
  Word_Table tens;
  Word_Table hundreds;
  Word_Table thousands;
  Word_Table millions;
  Word_Table billions;
  Word_Table trillions;
};

}  // namespace numwords

#endif
