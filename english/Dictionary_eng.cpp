/*
 * Fills the four tables of English number words, whose order the index arithmetic of the lookups
 * relies on.
 */
#include "english/Dictionary_eng.h"

#include <boost/make_shared.hpp>

namespace numwords {

// Zero has no word: digit 0 would be index -1 of the units, outside the table. Ten opens the tens,
// so the teens start at eleven, and 15 is their index 4.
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

}  // namespace numwords
