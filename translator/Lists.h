#ifndef NUMWORDS_TRANSLATOR_LISTS_H
#define NUMWORDS_TRANSLATOR_LISTS_H

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace numwords {

// Digit values 0 to 9, most significant digit first.
typedef boost::shared_ptr<std::vector<int>> Digit_List;

// Output pieces written one after another with nothing between them: dictionary words (each
// ending in its one space), fixed phrases and line ends.
typedef boost::shared_ptr<std::vector<std::string>> Word_List;

// The decimal digits of `value`, at least 0, into `digits`, most significant first: one 0 for
// zero.
inline void Assign_Digits(std::int64_t value, std::vector<int>& digits) {
  int reversed[19];
  int* first = std::end(reversed);
  std::int64_t rest = value;
  do {
    *--first = static_cast<int>(rest % 10);
    rest /= 10;
  } while (rest > 0);
  digits.assign(first, std::end(reversed));
}

}  // namespace numwords

#endif
