#ifndef NUMWORDS_TRANSLATOR_NUMERAL_GRAMMAR_H
#define NUMWORDS_TRANSLATOR_NUMERAL_GRAMMAR_H

#include <cstdint>

namespace numwords {

// The genders of a Russian numeral; the plural is an ordinal's only ("девяностые").
enum class Gender : std::uint8_t { masculine, feminine, neuter, plural };

// The six cases of Russian; the accusative is that of an inanimate noun.
enum class Grammatical_Case : std::uint8_t {
  nominative,
  genitive,
  dative,
  accusative,
  instrumental,
  prepositional,
};

const int case_count = 6;

// What the grammar asks of a numeral: the cardinal or the ordinal, in a gender and a case, the
// accusative of an animate noun ("вижу двадцать одного студента") or of an inanimate one. Gender,
// case and animacy shape Russian words only; English numerals have none of them.
struct Numeral_Grammar {
  bool ordinal = false;
  Gender gender = Gender::masculine;
  Grammatical_Case grammatical_case = Grammatical_Case::nominative;
  bool animate = false;  // counts in the accusative only

  // Whether the words are the accusative of an animate noun.
  bool Animate_Accusative() const {
    return animate && grammatical_case == Grammatical_Case::accusative;
  }
};

}  // namespace numwords

#endif
