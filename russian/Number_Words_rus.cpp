#include "russian/Number_Words_rus.h"

namespace numwords {

Number_Words_rus::Number_Words_rus(const Numeral_Grammar& grammar, const Text_Style& style,
                                   const Count_Noun&)
    : whole(grammar, style), fraction(grammar.grammatical_case, style) {}

std::size_t Number_Words_rus::Spell(const Operand_Value& value,
                                    std::vector<std::string>& words) const {
  if (value.Has_Fraction()) return fraction.Spell(value, words);
  return whole.Spell(value, words);
}

}  // namespace numwords
