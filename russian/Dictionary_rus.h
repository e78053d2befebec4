#ifndef NUMWORDS_RUSSIAN_DICTIONARY_RUS_H
#define NUMWORDS_RUSSIAN_DICTIONARY_RUS_H

#include <string>

#include "translator/Word_Table.h"

namespace numwords {

// The Russian number words as Windows-1251 bytes, each ending in one space. A lookup outside its
// table throws std::out_of_range.
//
// Each scale table keeps three forms: 0 after a count ending in 1 (одна тысяча), 1 after 2 to 4
// (две тысячи), 2 after any other count and after 11 to 19 (пять тысяч).
class Dictionary_rus {
 public:
  Dictionary_rus();
  virtual ~Dictionary_rus() {}

  const std::string& Get_Units(int index) const;           // index i: the digit i + 1
  const std::string& Get_Feminine_Units(int index) const;  // одна, две: before "тысяча"
  const std::string& Get_Teens(int index) const;           // index i: 11 + i
  const std::string& Get_Tens(int index) const;            // index i: (i + 1) * 10
  const std::string& Get_Hundreds(int index) const;        // index i: (i + 1) * 100
  const std::string& Get_Thousands(int index) const;       // index: the form
  const std::string& Get_Millions(int index) const;
  const std::string& Get_Billions(int index) const;
  const std::string& Get_Trillions(int index) const;

 private:
  Word_Table units;
  Word_Table feminine_units;
  Word_Table teens;
  Word_Table tens;
  Word_Table hundreds;
  Word_Table thousands;
  Word_Table millions;
  Word_Table billions;
  Word_Table trillions;
};

inline const std::string& Dictionary_rus::Get_Units(int index) const {
  return Word_At(units, index);
}
inline const std::string& Dictionary_rus::Get_Feminine_Units(int index) const {
  return Word_At(feminine_units, index);
}
inline const std::string& Dictionary_rus::Get_Teens(int index) const {
  return Word_At(teens, index);
}
inline const std::string& Dictionary_rus::Get_Tens(int index) const { return Word_At(tens, index); }
inline const std::string& Dictionary_rus::Get_Hundreds(int index) const {
  return Word_At(hundreds, index);
}
inline const std::string& Dictionary_rus::Get_Thousands(int index) const {
  return Word_At(thousands, index);
}
inline const std::string& Dictionary_rus::Get_Millions(int index) const {
  return Word_At(millions, index);
}
inline const std::string& Dictionary_rus::Get_Billions(int index) const {
  return Word_At(billions, index);
}
inline const std::string& Dictionary_rus::Get_Trillions(int index) const {
  return Word_At(trillions, index);
}

}  // namespace numwords

#endif
