#ifndef NUMWORDS_TRANSLATOR_WORD_TABLE_H
#define NUMWORDS_TRANSLATOR_WORD_TABLE_H

#include <boost/shared_ptr.hpp>
#include <cstddef>
#include <string>
#include <vector>

namespace numwords {

// One table of a dictionary: number words, each ending in one space.
typedef boost::shared_ptr<std::vector<std::string>> Word_Table;

// The word at `index`. An index outside the table, a negative one included, throws
// std::out_of_range rather than reading past it.
inline const std::string& Word_At(const Word_Table& table, int index) {
  return table->at(static_cast<std::size_t>(index));
}

}  // namespace numwords

#endif
