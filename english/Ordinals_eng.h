#ifndef NUMWORDS_ENGLISH_ORDINALS_ENG_H
#define NUMWORDS_ENGLISH_ORDINALS_ENG_H

#include <string>

#include "english/Dictionary_eng.h"
#include "translator/Lists.h"
#include "translator/Word_Table.h"

namespace numwords {

// The English ordinals: the cardinal's words, the last one made an ordinal ("twenty first",
// "one hundredth", "one thousand first", "one millionth").
class Ordinals_eng {
 public:
  Ordinals_eng();

  // Appends the ordinal's words of the number that `digits` spell to the empty `word_list`, most
  // significant first, each ending in one space; true when words were produced, under the
  // same rule as the translators' Translate.
  bool Translate(const Digit_List& digits, const Word_List& word_list) const;

  // Index i: the ordinal of the digit i + 1; of 10 + i; of (i + 2) * 10. Of the scales, 0:
  // hundredth; i = 1 to 4: of 1000 to the power i.
  const std::string& Get_Units(int index) const { return Word_At(units, index); }
  const std::string& Get_Teens(int index) const { return Word_At(teens, index); }
  const std::string& Get_Tens(int index) const { return Word_At(tens, index); }
  const std::string& Get_Scales(int index) const { return Word_At(scales, index); }

 private:
  Dictionary_eng cardinals;
  Word_Table units;
  Word_Table teens;
  Word_Table tens;
  Word_Table scales;
};

}  // namespace numwords

#endif
