#include "english/Dictionary_eng.h"

#include <boost/make_shared.hpp>
#include <cstddef>

namespace numwords {

Dictionary_eng::Dictionary_eng()
    : units(boost::make_shared<std::vector<std::string>>()),
      teens(boost::make_shared<std::vector<std::string>>()),
      tens(boost::make_shared<std::vector<std::string>>()),
      scales(boost::make_shared<std::vector<std::string>>()) {
  *units = {"one ", "two ", "three ", "four ", "five ", "six ", "seven ", "eight ", "nine "};
  *teens = {"eleven ",  "twelve ",    "thirteen ", "fourteen ", "fifteen ",
            "sixteen ", "seventeen ", "eighteen ", "nineteen "};
  *tens = {"ten ",   "twenty ",  "thirty ", "forty ", "fifty ",
           "sixty ", "seventy ", "eighty ", "ninety "};
  *scales = {"hundred ", "thousand ", "million ", "billion ", "trillion "};
}

const std::string& Dictionary_eng::Get_Units(int index) const {
  return units->at(static_cast<std::size_t>(index));
}
const std::string& Dictionary_eng::Get_Teens(int index) const {
  return teens->at(static_cast<std::size_t>(index));
}
const std::string& Dictionary_eng::Get_Tens(int index) const {
  return tens->at(static_cast<std::size_t>(index));
}
const std::string& Dictionary_eng::Get_Scales(int index) const {
  return scales->at(static_cast<std::size_t>(index));
}

}  // namespace numwords
