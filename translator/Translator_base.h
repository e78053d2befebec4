#ifndef NUMWORDS_TRANSLATOR_TRANSLATOR_BASE_H
#define NUMWORDS_TRANSLATOR_TRANSLATOR_BASE_H

#include <boost/shared_ptr.hpp>
#include <ostream>

#include "storage/Storage_Values.h"
#include "translator/Lists.h"

namespace numwords {

// What the driver and the report see of a language: load the digits, spell them, write a block.
class Translator_base {
 public:
  virtual ~Translator_base() {}

  // Writes every element of `word_list` in the console's code page, then calls Clear. True when
  // `out` has neither failbit nor badbit afterwards.
  virtual bool Print_Words(std::ostream& out, Word_List word_list) = 0;

  // Appends the words of the numeral that `digits` spell to the empty `word_list`, most
  // significant first; `digits` is only read. True when words were produced; false, with no
  // words, for a list that is empty, begins with 0, has more than 15 digits or holds a value
  // outside 0 to 9.
  virtual bool Translate(Digit_List digits, Word_List word_list) = 0;

  // Writes the report block of the loaded number to `out`; throws std::runtime_error on failure.
  virtual void Display(std::ostream& out) = 0;

  // Appends the digits of the storage's two texts to the digit lists. True when both hold digits.
  virtual bool Init(boost::shared_ptr<Storage_Values> storage) = 0;

  // Empties the word and digit lists and returns true. It is never false, as the lists are always
  // empty afterwards: the result is kept for the interface's contract.
  virtual bool Clear() = 0;
};

}  // namespace numwords

#endif
