#ifndef NUMWORDS_TRANSLATOR_NUMERAL_WORDS_H
#define NUMWORDS_TRANSLATOR_NUMERAL_WORDS_H

#include <string>

#include "translator/Lists.h"

namespace numwords {

// A language's numeral in one form, for the words alone: the cardinal, the ordinal, a gender, a
// case. Its words are made once, when it is made.
class Numeral_Words {
 public:
  virtual ~Numeral_Words() {}

  // Appends the words of the numeral that `digits` spell to the empty `word_list`, most
  // significant first, each ending in one space (but the parts of a fused word); true when
  // words were produced, under the rule of the translators' Translate.
  virtual bool Translate(const Digit_List& digits, const Word_List& word_list) const = 0;

  // The word of a negative number's minus sign, with its space ("минус ", "minus").
  virtual const std::string& Minus() const = 0;
};

}  // namespace numwords

#endif
