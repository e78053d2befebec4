#ifndef NUMWORDS_ENGLISH_DATE_WORDS_ENG_H
#define NUMWORDS_ENGLISH_DATE_WORDS_ENG_H

#include <cstddef>
#include <string>
#include <vector>

#include "english/Numeral_Forms_eng.h"
#include "translator/Speller.h"
#include "translator/Text_Style.h"

namespace numwords {

// An English date as American style writes it: the month's name, the day's ordinal, a comma and
// the year ("December twenty first, twenty twenty six"); a year alone is the year. A year is read
// as English speaks it: the years below 1000 and the first ten of every thousand (its whole
// thousand and the nine after it) as their cardinal ("two thousand nine", "one thousand one");
// a whole hundred as its hundreds ("nineteen hundred"); every other year as two pairs of digits,
// the second one of 01 to 09 with "oh" ("nineteen ninety", "twenty ten", "nineteen oh five").
// The grammar asks nothing of it.
class Date_Words_eng : public Speller {
 public:
  explicit Date_Words_eng(const Text_Style& style);

  // The words of the value's date, or of its year alone.
  std::size_t Spell(const Operand_Value& value, std::vector<std::string>& words) const override;

  // A date begins with its month's name; a year alone with a numeral.
  bool Begins_With_Name(const Operand_Value& value) const override { return value.date.month != 0; }

  // The words of `year` as English speaks it, appended to `words`.
  void Append_Year(int year, std::vector<std::string>& words) const;

 private:
  Numeral_Forms_eng cardinal;
  Numeral_Forms_eng ordinal;
};

}  // namespace numwords

#endif
