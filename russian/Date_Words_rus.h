#ifndef NUMWORDS_RUSSIAN_DATE_WORDS_RUS_H
#define NUMWORDS_RUSSIAN_DATE_WORDS_RUS_H

#include <cstddef>
#include <string>
#include <vector>

#include "russian/Numeral_Forms_rus.h"
#include "translator/Numeral_Grammar.h"
#include "translator/Speller.h"
#include "translator/Text_Style.h"
#include "translator/Word_Table.h"

namespace numwords {

// A Russian date as notarial acts write it: the day's ordinal, neuter, in the case, the month in
// the genitive, the year's ordinal in the genitive and "года" ("двадцать первое декабря две
// тысячи двадцать шестого года"); a year alone is its ordinal with "год", both in the case ("две
// тысячи двадцать шестом году"). The style (ё, the literary thousand) holds for every numeral.
// Its words are Windows-1251, made once.
class Date_Words_rus : public Speller {
 public:
  // A date's numerals are ordinals of their own genders, of inanimate nouns: of the grammar, only
  // the case is asked.
  Date_Words_rus(Grammatical_Case grammatical_case, const Text_Style& style);

  // The words of the value's date, or of its year alone.
  std::size_t Spell(const Operand_Value& value, std::vector<std::string>& words) const override;

 private:
  Numeral_Forms_rus day;
  Numeral_Forms_rus year_of_date;  // masculine genitive
  Numeral_Forms_rus year_alone;    // masculine, in the case
  Word_Table months;               // genitive
  std::string of_year;             // "года "
  std::string year_word;           // "год " in the case
};

}  // namespace numwords

#endif
