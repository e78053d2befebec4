#ifndef NUMWORDS_RUSSIAN_NUMBER_WORDS_RUS_H
#define NUMWORDS_RUSSIAN_NUMBER_WORDS_RUS_H

#include <cstddef>
#include <string>
#include <vector>

#include "russian/Declension_rus.h"
#include "russian/Fraction_Words_rus.h"
#include "russian/Numeral_Forms_rus.h"
#include "translator/Number_Form.h"
#include "translator/Numeral_Grammar.h"
#include "translator/Speller.h"
#include "translator/Text_Style.h"

namespace numwords {

// A Russian number of the words alone: a whole number's numeral in the grammar's form, or a
// decimal fraction's words, and after either the noun that it counts, if any, in the form that
// the count asks (declension_rus::Count_Class); after an ordinal, the form after 1 ("двадцать
// первый день"). Its words are Windows-1251, made once.
class Number_Words_rus : public Speller {
 public:
  Number_Words_rus(const Numeral_Grammar& grammar, const Text_Style& style, const Count_Noun& noun);

  // The numeral's words, then the noun's.
  std::size_t Spell(const Operand_Value& value, std::vector<std::string>& words) const override;

 private:
  Numeral_Forms_rus whole;      // a whole number's numeral
  Fraction_Words_rus fraction;  // a decimal fraction's words
  bool ordinal;
  bool counts_noun;  // whether a noun follows the numeral
  // By the class of the count, the noun's form with its space; empty for no noun, and for a
  // form that the user's noun lacks, whose numbers are refused as they are read.
  std::string noun_forms[declension_rus::count_class_count];
};

}  // namespace numwords

#endif
