#ifndef NUMWORDS_RUSSIAN_NUMERAL_FORMS_RUS_H
#define NUMWORDS_RUSSIAN_NUMERAL_FORMS_RUS_H

#include <string>

#include "translator/Lists.h"
#include "translator/Numeral_Form.h"
#include "translator/Word_Table.h"

namespace numwords {

// The Russian numeral in one form, a gender and a case of the cardinal or the ordinal, with its
// words in Windows-1251 made once for that form. The cardinal declines every word: the count of
// the thousands is feminine, that of the other scale words masculine, the units' count takes the
// form's gender. The ordinal keeps the words before its last as the nominative cardinal has
// them, and makes the last one an adjective of the form's gender and case; a number that ends in
// a whole thousand, million, billion or trillion ends in one word fused of that group's count,
// in its combining forms, and the scale's ordinal ("двадцатиоднотысячный").
class Numeral_Forms_rus {
 public:
  // `form`'s gender is plural only for an ordinal.
  explicit Numeral_Forms_rus(const Numeral_Form& form);

  // Appends the words of the numeral that `digits` spell to the empty `word_list`, most
  // significant first, each ending in one space but the combining forms of a fused word; true
  // when words were produced, under the same rule as the translators' Translate.
  bool Translate(const Digit_List& digits, const Word_List& word_list) const;

  // Tables of words; the index as in russian/Declension_rus.h, and of the scales the scale word
  // times 3 and its form.
  struct Tables {
    Word_Table units;
    Word_Table teens;
    Word_Table tens;
    Word_Table hundreds;
    Word_Table scales;
  };
  struct Cardinal_Tables : Tables {
    // The units above are the masculine count of a million, a billion or a trillion.
    Word_Table units_of_number;     // of the number's own units, in the form's gender
    Word_Table units_of_thousands;  // feminine
  };

 private:
  bool ordinal;
  Cardinal_Tables cardinals;  // in the form's case, or for an ordinal in the nominative
  Tables ordinals;            // the ordinal's last word, in its gender and case
  Tables combining;           // a fused word's count, without a space after each; no scales
};

}  // namespace numwords

#endif
