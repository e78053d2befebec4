#include "english/Number_Words_eng.h"

namespace numwords {

Number_Words_eng::Number_Words_eng(const Text_Style& style, bool ordinal, const Count_Noun&)
    : whole(style, ordinal), fraction(style) {}

std::size_t Number_Words_eng::Spell(const Operand_Value& value,
                                    std::vector<std::string>& words) const {
  if (value.Has_Fraction()) return fraction.Spell(value, words);
  return whole.Spell(value, words);
}

}  // namespace numwords
