#include "english/Fraction_Words_eng.h"

namespace numwords {

Fraction_Words_eng::Fraction_Words_eng(const Text_Style& style) : cardinal(style) {}

std::size_t Fraction_Words_eng::Spell(const Operand_Value& value,
                                      std::vector<std::string>& words) const {
  const std::size_t first = words.size();
  // The sign stands apart, for a whole part of 0 has none: "minus zero point five".
  if (value.negative) words.push_back(cardinal.Minus());
  cardinal.Append_Number(value.negative ? -value.number : value.number, words);
  words.emplace_back("point ");
  int place_value = 1;
  for (int i = 1; i < value.fraction_places; ++i) place_value *= 10;
  for (; place_value > 0; place_value /= 10) {
    cardinal.Append_Number(value.fraction / place_value % 10, words);
  }
  return words.size() - first;
}

}  // namespace numwords
