#ifndef NUMWORDS_RUSSIAN_DICTIONARY_RUS_H
#define NUMWORDS_RUSSIAN_DICTIONARY_RUS_H

#include <boost/shared_ptr.hpp>
#include <cstddef>
#include <string>
#include <vector>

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
  typedef boost::shared_ptr<std::vector<std::string>> Table;
  Table units;
  Table feminine_units;
  Table teens;
  Table tens;
  Table hundreds;
  Table thousands;
  Table millions;
  Table billions;
  Table trillions;
};

// Inline: spelling looks a word up for every word it writes.
inline const std::string& Dictionary_rus::Get_Units(int index) const {
  return units->at(static_cast<std::size_t>(index));
}
inline const std::string& Dictionary_rus::Get_Feminine_Units(int index) const {
  return feminine_units->at(static_cast<std::size_t>(index));
}
inline const std::string& Dictionary_rus::Get_Teens(int index) const {
  return teens->at(static_cast<std::size_t>(index));
}
inline const std::string& Dictionary_rus::Get_Tens(int index) const {
  return tens->at(static_cast<std::size_t>(index));
}
inline const std::string& Dictionary_rus::Get_Hundreds(int index) const {
  return hundreds->at(static_cast<std::size_t>(index));
}
inline const std::string& Dictionary_rus::Get_Thousands(int index) const {
  return thousands->at(static_cast<std::size_t>(index));
}
inline const std::string& Dictionary_rus::Get_Millions(int index) const {
  return millions->at(static_cast<std::size_t>(index));
}
inline const std::string& Dictionary_rus::Get_Billions(int index) const {
  return billions->at(static_cast<std::size_t>(index));
}
inline const std::string& Dictionary_rus::Get_Trillions(int index) const {
  return trillions->at(static_cast<std::size_t>(index));
}

}  // namespace numwords

#endif
