#ifndef NUMWORDS_RUSSIAN_AMOUNT_WORDS_RUS_H
#define NUMWORDS_RUSSIAN_AMOUNT_WORDS_RUS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "russian/Declension_rus.h"
#include "russian/Numeral_Forms_rus.h"
#include "translator/Amount.h"
#include "translator/Numeral_Grammar.h"
#include "translator/Speller.h"
#include "translator/Text_Style.h"

namespace numwords {

// A Russian amount as payment documents write it: the whole part in words of its noun's gender,
// the noun, the minor part in two digits or in words and its noun, each noun in the form that
// its count asks (Counted_Form): "Одна тысяча двести тридцать четыре рубля 56 копеек"; where
// Writes_Minor_Part says so, the minor part is left out ("Пять рублей"). In a case
// other than the nominative every word takes that case ("двадцати одной тысячи рублей 00
// копеек"), and the amount, which then follows a word of the sentence, begins in small letters.
// Its words are Windows-1251, made once.
class Amount_Words_rus : public Speller {
 public:
  // An amount is a cardinal in its nouns' genders: of the grammar, only the case is asked.
  Amount_Words_rus(Grammatical_Case grammatical_case, const Text_Style& style,
                   const Amount_Form& amount_form);

  // The words of the value's amount.
  std::size_t Spell(const Operand_Value& value, std::vector<std::string>& words) const override;

 private:
  // A count's words and its noun.
  struct Counted {
    Counted(const declension_rus::Noun& noun, Grammatical_Case grammatical_case,
            const Text_Style& style);
    Numeral_Forms_rus numeral;  // in the noun's gender and the case
    // The noun after each Count_Class in the case, with its space.
    std::string noun_forms[declension_rus::count_class_count];
  };
  // The words or the two digits of `count`, and its noun.
  void Append(const Counted& counted, std::int64_t count, bool in_words,
              std::vector<std::string>& words) const;
  // The noun of `count`, in the form that the count asks.
  void Append_Noun(const Counted& counted, std::int64_t count,
                   std::vector<std::string>& words) const;

  Grammatical_Case grammatical_case;
  Amount_Form form;
  Counted units;
  Counted minor_units;
};

}  // namespace numwords

#endif
