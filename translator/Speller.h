#ifndef NUMWORDS_TRANSLATOR_SPELLER_H
#define NUMWORDS_TRANSLATOR_SPELLER_H

#include <cstddef>
#include <string>
#include <vector>

#include "translator/Operand_Value.h"

namespace numwords {

// A language's words of one kind of operand in one form, made once: a whole number's numeral,
// an amount of money, a date or a year. Whatever it spells, the words alone are written by it.
class Speller {
 public:
  virtual ~Speller() {}

  // Appends the words of `value` to `words`: words that end in one space each, but the parts of
  // a fused word, which end in none. Returns how many of them, from the first, are the
  // numeral's, which --brackets encloses; the nouns and the minor part of an amount follow them.
  virtual std::size_t Spell(const Operand_Value& value, std::vector<std::string>& words) const = 0;

  // Whether the words of `value` begin with a name, whose first letter is its own and which
  // --first-letter leaves as it is: an English date's month.
  virtual bool Begins_With_Name(const Operand_Value&) const { return false; }
};

}  // namespace numwords

#endif
