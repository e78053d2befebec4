#ifndef NUMWORDS_RUSSIAN_FRACTION_WORDS_RUS_H
#define NUMWORDS_RUSSIAN_FRACTION_WORDS_RUS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "russian/Numeral_Forms_rus.h"
#include "translator/Numeral_Grammar.h"
#include "translator/Operand_Value.h"
#include "translator/Speller.h"
#include "translator/Text_Style.h"

namespace numwords {

// A Russian decimal fraction in a case, as grammars write it: the whole part, целая or целых,
// the numerator, and the denominator's ordinal ("две целых двадцать пять сотых"). The whole part
// and the numerator are cardinals in the feminine of the case, each followed by its word in the
// form that the count asks (declension_rus::Fraction_Part_Form): "одной целой одной десятой".
// The numerator keeps the digits written: 2,50 is пятьдесят сотых. Its words are Windows-1251,
// made once.
class Fraction_Words_rus : public Speller {
 public:
  // The case is the grammar's; a fraction is neither ordinal nor of another gender, nor animate.
  Fraction_Words_rus(Grammatical_Case grammatical_case, const Text_Style& style);

  // Every word is the numeral's.
  std::size_t Spell(const Operand_Value& value, std::vector<std::string>& words) const override;

 private:
  // The forms of a word after a count in the case: the singular, the plural, the genitive plural.
  struct Counted_Forms {
    std::string singular;
    std::string plural;
    std::string genitive_plural;
  };

  // Appends `count`'s words and then the form of `forms` that it asks.
  void Append_Count(std::int64_t count, const Counted_Forms& forms,
                    std::vector<std::string>& words) const;

  Grammatical_Case grammatical_case;
  Numeral_Forms_rus feminine;     // the whole part and the numerator
  Counted_Forms whole_word;       // целая
  Counted_Forms denominators[6];  // десятая to миллионная
};

}  // namespace numwords

#endif
