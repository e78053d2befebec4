#ifndef NUMWORDS_TESTS_TEST_TEXT_H
#define NUMWORDS_TESTS_TEST_TEXT_H

// Tests write Russian in UTF-8 and compare it with the program's Windows-1251 words.

#include <cstdint>
#include <string>
#include <vector>

#include "console/Console_Text.h"
#include "translator/Operand_Value.h"
#include "translator/Speller.h"

namespace numwords {
namespace test {

inline std::string Cp1251(const std::string& utf8) { return Windows_1251_From_Utf8(utf8); }

inline std::vector<std::string> Cp1251(const std::vector<std::string>& utf8_words) {
  std::vector<std::string> result;
  result.reserve(utf8_words.size());
  for (const std::string& word : utf8_words) result.push_back(Cp1251(word));
  return result;
}

// A word list as one text in the program's own encoding: its words one after another, each with
// its space, and none after the last.
inline std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += word;
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The words that `speller` writes for `value`, joined.
inline std::string Spelled(const Speller& speller, const Operand_Value& value) {
  std::vector<std::string> words;
  speller.Spell(value, words);
  return Joined(words);
}

// The words of an amount of `whole` and `cents`.
inline std::string Spelled(const Speller& speller, std::int64_t whole, int cents) {
  Amount amount;
  amount.whole = whole;
  amount.cents = cents;
  return Spelled(speller, Operand_Value::Of_Amount(amount));
}

}  // namespace test
}  // namespace numwords

#endif
