#include "translator/Numeral_Speller.h"

#include <utility>

namespace numwords {

Numeral_Speller::Numeral_Speller(std::string zero_word, std::string minus_word)
    : zero(std::move(zero_word)), minus(std::move(minus_word)) {}

void Numeral_Speller::Append_Number(std::int64_t number, std::vector<std::string>& words) const {
  if (number < 0) words.push_back(minus);
  // In unsigned arithmetic, where the absolute value of every number has a value.
  std::uint64_t rest =
      number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
  if (rest == 0) {
    words.push_back(zero);
    return;
  }
  int digits[20];  // 2^64 has 20 decimal digits
  std::size_t first = sizeof digits / sizeof digits[0];
  for (; rest > 0; rest /= 10) digits[--first] = static_cast<int>(rest % 10);
  Append_Digits(digits + first, sizeof digits / sizeof digits[0] - first, words);
}

}  // namespace numwords
