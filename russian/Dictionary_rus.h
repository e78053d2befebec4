#ifndef NUMWORDS_RUSSIAN_DICTIONARY_RUS_H
#define NUMWORDS_RUSSIAN_DICTIONARY_RUS_H

#include <boost/shared_ptr.hpp>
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

}  // namespace numwords

#endif
