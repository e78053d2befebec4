#ifndef NUMWORDS_RUSSIAN_NUMERAL_FORMS_RUS_H
#define NUMWORDS_RUSSIAN_NUMERAL_FORMS_RUS_H

#include <boost/shared_ptr.hpp>
#include <cstddef>
#include <string>
#include <vector>

#include "russian/Cardinal_Words_rus.h"
#include "russian/Dictionary_rus.h"
#include "translator/Numeral_Grammar.h"
#include "translator/Numeral_Speller.h"
#include "translator/Text_Style.h"
#include "translator/Word_Table.h"

namespace numwords {

// The Russian numeral in one form, a gender and a case of the cardinal or the ordinal, with its
// words in Windows-1251 made once for that form. The cardinal declines every word: the count of
// the thousands is feminine, that of the other scale words masculine, the units' count takes the
// form's gender. The ordinal keeps the words before its last as the nominative cardinal has
// them, and makes the last one an adjective of the form's gender and case; a number that ends in
// a whole thousand, million, billion or trillion ends in one word fused of that group's count,
// in its combining forms, and the scale's ordinal ("двадцатиоднотысячный"). Zero is ноль or
// нулевой. The grammar may ask for the accusative of an animate noun ("двадцать одного", "двух",
// "первого"); the style, for ё and for the literary bare thousand ("тысяча", "тысяча первый", "с
// тысячью книгами").
class Numeral_Forms_rus : public Numeral_Speller {
 public:
  // The grammar's gender is plural only for an ordinal.
  Numeral_Forms_rus(const Numeral_Grammar& grammar, const Text_Style& text_style);

  // The words of one place of an ordinal; the index as in russian/Declension_rus.h, and of the
  // scales the group less 2.
  struct Tables {
    Word_Table units;
    Word_Table teens;
    Word_Table tens;
    Word_Table hundreds;
    Word_Table scales;
  };

 private:
  void Append_Digits(const int* digits, std::size_t size,
                     std::vector<std::string>& words) const override;

  bool ordinal;
  // The cardinal's words in the form's case, or for an ordinal those before its last word.
  boost::shared_ptr<const Dictionary_rus> cardinals;
  Cardinal_Words_rus::Style style;  // which points into the words below
  Word_Table own_units;             // the cardinal's own units in a gender, or of an animate noun
  Word_Table alone_units;           // those of a number that is one digit, of an animate noun
  boost::shared_ptr<const std::string> bare_thousand;
  Tables ordinals;   // the ordinal's last word, in its gender and case
  Tables combining;  // a fused word's count, without a space after each; no scales
};

}  // namespace numwords

#endif
