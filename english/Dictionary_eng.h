#ifndef NUMWORDS_ENGLISH_DICTIONARY_ENG_H
#define NUMWORDS_ENGLISH_DICTIONARY_ENG_H

#include <string>

#include "translator/Word_Table.h"

namespace numwords {

// The English number words, each ending in one space. A lookup outside its table throws
// std::out_of_range.
class Dictionary_eng {
 public:
  Dictionary_eng();
  virtual ~Dictionary_eng() {}

  // Index i: the digit i + 1; 11 + i; (i + 1) * 10.
  const std::string& Get_Units(int index) const { return Word_At(units, index); }
  const std::string& Get_Teens(int index) const { return Word_At(teens, index); }
  const std::string& Get_Tens(int index) const { return Word_At(tens, index); }
  // 0: hundred; i = 1 to 4: 1000 to the power i.
  const std::string& Get_Scales(int index) const { return Word_At(scales, index); }

 private:
  Word_Table units;
  Word_Table teens;
  Word_Table tens;
  Word_Table scales;
};

}  // namespace numwords

#endif
