#ifndef NUMWORDS_TESTS_ICU_RUSSIAN_ORDINALS_H
#define NUMWORDS_TESTS_ICU_RUSSIAN_ORDINALS_H

// Where ICU's Russian ordinals can be held against ours, and the words of theirs that are mended.

#include <cstdint>
#include <string>

#include "translator/Numeral_Grammar.h"

namespace numwords {
namespace test {

// ICU's Russian ordinals are sound below 21001, where it gives digits, but for the numbers that
// end in 200 to 900, to which it gives the cardinal; and but for three words, which are mended
// by Ordinal_Mended: "третьому" for "третьему", "восемьдесят" for "восьмидесят" before some
// endings, and "сороковой" for the masculine and neuter prepositional and the plural
// instrumental.
inline bool Icu_Ordinal_Sound(std::int64_t number) {
  const std::int64_t hundreds = number % 1000;
  return number <= 21000 && !(hundreds >= 200 && hundreds % 100 == 0);
}

// A word of ICU's ordinal of the form `form`, mended.
inline std::string Ordinal_Mended(const std::string& word, const Numeral_Grammar& form) {
  const std::string eighty = "восемьдесят";
  if (word == "третьому") return "третьему";
  if (word.size() > eighty.size() && word.compare(0, eighty.size(), eighty) == 0) {
    return "восьмидесят" + word.substr(eighty.size());
  }
  if (word == "сороковой" && form.grammatical_case == Grammatical_Case::prepositional &&
      form.gender != Gender::feminine && form.gender != Gender::plural) {
    return "сороковом";
  }
  if (word == "сороковой" && form.grammatical_case == Grammatical_Case::instrumental &&
      form.gender == Gender::plural) {
    return "сороковыми";
  }
  return word;
}

}  // namespace test
}  // namespace numwords

#endif
