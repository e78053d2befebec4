#ifndef NUMWORDS_ENGLISH_DICTIONARY_ENG_H
#define NUMWORDS_ENGLISH_DICTIONARY_ENG_H

#include <boost/shared_ptr.hpp>
#include <cstddef>
#include <string>
#include <vector>

namespace numwords {

// The English number words, each ending in one space. A lookup outside its table throws
// std::out_of_range.
class Dictionary_eng {
 public:
  Dictionary_eng();
  virtual ~Dictionary_eng() {}

  const std::string& Get_Units(int index) const;   // index i: the digit i + 1
  const std::string& Get_Teens(int index) const;   // index i: 11 + i
  const std::string& Get_Tens(int index) const;    // index i: (i + 1) * 10
  const std::string& Get_Scales(int index) const;  // 0: hundred; i = 1 to 4: 1000 to the power i

 private:
  typedef boost::shared_ptr<std::vector<std::string>> Table;
  Table units;
  Table teens;
  Table tens;
  Table scales;
};

// Inline: spelling looks a word up for every word it writes.
inline const std::string& Dictionary_eng::Get_Units(int index) const {
  return units->at(static_cast<std::size_t>(index));
}
inline const std::string& Dictionary_eng::Get_Teens(int index) const {
  return teens->at(static_cast<std::size_t>(index));
}
inline const std::string& Dictionary_eng::Get_Tens(int index) const {
  return tens->at(static_cast<std::size_t>(index));
}
inline const std::string& Dictionary_eng::Get_Scales(int index) const {
  return scales->at(static_cast<std::size_t>(index));
}

}  // namespace numwords

#endif
