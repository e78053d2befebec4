#ifndef NUMWORDS_TRANSLATOR_NUMERAL_SPELLER_H
#define NUMWORDS_TRANSLATOR_NUMERAL_SPELLER_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "translator/Operand_Value.h"
#include "translator/Speller.h"

namespace numwords {

// A language's numeral in one form, as the words alone write a whole number: a negative number
// is the minus sign's word and the words of its absolute value, zero has a word of its own, and
// every other number is spelled from its decimal digits by the language.
class Numeral_Speller : public Speller {
 public:
  // Every word is the numeral's.
  std::size_t Spell(const Operand_Value& value, std::vector<std::string>& words) const override {
    const std::size_t first = words.size();
    Append_Number(value.number, words);
    return words.size() - first;
  }

  // Appends the words of `number` to `words`, as Spell does.
  void Append_Number(std::int64_t number, std::vector<std::string>& words) const;

  // The word of a minus sign, with its space, for a sign that stands apart from a number.
  const std::string& Minus() const { return minus; }

 protected:
  // The words of zero and of a minus sign in the form, each with its space.
  Numeral_Speller(std::string zero_word, std::string minus_word);

  // Appends the words that `size` digit values spell, most significant first, the first not 0.
  virtual void Append_Digits(const int* digits, std::size_t size,
                             std::vector<std::string>& words) const = 0;

 private:
  std::string zero;
  std::string minus;
};

}  // namespace numwords

#endif
