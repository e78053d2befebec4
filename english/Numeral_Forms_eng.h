#ifndef NUMWORDS_ENGLISH_NUMERAL_FORMS_ENG_H
#define NUMWORDS_ENGLISH_NUMERAL_FORMS_ENG_H

#include <cstddef>
#include <string>
#include <vector>

#include "english/Dictionary_eng.h"
#include "translator/Numeral_Speller.h"
#include "translator/Text_Style.h"
#include "translator/Word_Table.h"

namespace numwords {

// The English numeral in one form: the cardinal, or the ordinal, whose last word is made an
// ordinal ("twenty first", "one hundredth", "one thousand first", "one millionth"); zero is
// "zero" or "zeroth". English numerals have no gender or case. With the style's hyphens, the
// compounds of tens and units are one word ("twenty-one", "twenty-first").
class Numeral_Forms_eng : public Numeral_Speller {
 public:
  explicit Numeral_Forms_eng(const Text_Style& style, bool ordinal = false);

  // The ordinals. Index i: of the digit i + 1; of 10 + i; of (i + 2) * 10. Of the scales, 0:
  // hundredth; i = 1 to 4: of 1000 to the power i.
  const std::string& Get_Units(int index) const { return Word_At(units, index); }
  const std::string& Get_Teens(int index) const { return Word_At(teens, index); }
  const std::string& Get_Tens(int index) const { return Word_At(tens, index); }
  const std::string& Get_Scales(int index) const { return Word_At(scales, index); }

  // The cardinal's words, which the ordinal's are made from.
  const Dictionary_eng& Cardinals() const { return cardinals; }

 private:
  void Append_Digits(const int* digits, std::size_t size,
                     std::vector<std::string>& words) const override;

  bool ordinal;
  bool hyphens;
  Dictionary_eng cardinals;
  // Of the ordinal only.
  Word_Table units;
  Word_Table teens;
  Word_Table tens;
  Word_Table scales;
};

}  // namespace numwords

#endif
