#ifndef NUMWORDS_ENGLISH_NUMBER_WORDS_ENG_H
#define NUMWORDS_ENGLISH_NUMBER_WORDS_ENG_H

#include <cstddef>
#include <string>
#include <vector>

#include "english/Fraction_Words_eng.h"
#include "english/Numeral_Forms_eng.h"
#include "translator/Number_Form.h"
#include "translator/Speller.h"
#include "translator/Text_Style.h"

namespace numwords {

// An English number of the words alone: a whole number's cardinal or ordinal, or a decimal
// fraction's words, and after either the noun that it counts, if any: the singular after one and
// minus one and after an ordinal ("first day"), the plural after any other count and after a
// fraction ("zero days", "two point five days"); the percent is "percent" after every count.
class Number_Words_eng : public Speller {
 public:
  Number_Words_eng(const Text_Style& style, bool ordinal, const Count_Noun& noun);

  // The numeral's words, then the noun's.
  std::size_t Spell(const Operand_Value& value, std::vector<std::string>& words) const override;

 private:
  Numeral_Forms_eng whole;      // a whole number's numeral
  Fraction_Words_eng fraction;  // a decimal fraction's words
  bool ordinal;
  // The noun's singular and plural, each with its space, in Windows-1251; empty for no noun.
  std::string singular;
  std::string plural;
};

}  // namespace numwords

#endif
