#ifndef NUMWORDS_TRANSLATOR_LISTS_H
#define NUMWORDS_TRANSLATOR_LISTS_H

#include <boost/shared_ptr.hpp>
#include <string>
#include <vector>

namespace numwords {

// Digit values 0 to 9, most significant digit first.
typedef boost::shared_ptr<std::vector<int>> Digit_List;

// Output pieces written one after another with nothing between them: dictionary words (each
// ending in its one space), fixed phrases and line ends.
typedef boost::shared_ptr<std::vector<std::string>> Word_List;

}  // namespace numwords

#endif
