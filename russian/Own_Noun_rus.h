#ifndef NUMWORDS_RUSSIAN_OWN_NOUN_RUS_H
#define NUMWORDS_RUSSIAN_OWN_NOUN_RUS_H

#include <cstddef>
#include <string>
#include <vector>

#include "russian/Declension_rus.h"
#include "translator/Numeral_Grammar.h"

namespace numwords {

// The forms of a Russian noun of the user's own, as --noun gives them: as the noun stands after
// 1, after 2 and after 5 in the case asked, and perhaps then its genitive plural and its genitive
// singular. Given these, each class of count takes its form from them by the rule of agreement
// (declension_rus::Count_Class).
class Own_Noun_rus {
 public:
  // The counts of forms that --noun may give: the three, or the three and the two genitives.
  static const std::size_t least_forms = 3;
  static const std::size_t most_forms = 5;

  Own_Noun_rus(const std::vector<std::string>& forms, Grammatical_Case grammatical_case);

  // The form after a count of `count_class`, or nullptr where the forms given lack it. Zero and
  // a whole group take the genitive plural, a fraction the genitive singular: where they are not
  // given, in the nominative, the accusative and the genitive the genitive plural is the third
  // form ("тысяча литров"), and the genitive singular the second in the nominative and the
  // accusative ("литра") and the first in the genitive; in the other cases these forms are plurals
  // of that case ("двадцати двум литрам"), and the genitives are lacking.
  const std::string* After(declension_rus::Count_Class count_class) const;

  // The refusal of a number whose count asks for a form that After lacks: which form to add.
  static const char* Lacking_Message(declension_rus::Count_Class count_class);

 private:
  const std::vector<std::string>& forms;
  Grammatical_Case grammatical_case;
};

}  // namespace numwords

#endif
