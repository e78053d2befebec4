#ifndef NUMWORDS_TRANSLATOR_NUMERAL_FORM_H
#define NUMWORDS_TRANSLATOR_NUMERAL_FORM_H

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

// Which numeral the words are: the cardinal or the ordinal, in a gender and a case. Gender and
// case shape Russian words only; English numerals have neither.
struct Numeral_Form {
  bool ordinal = false;
  Gender gender = Gender::masculine;
  Grammatical_Case grammatical_case = Grammatical_Case::nominative;
  // English style, not grammar: the compounds of tens and units with a hyphen ("twenty-one").
  bool hyphens = false;
  // Russian as books and speech write it: ё where the word has it ("трёх"), and a thousand,
  // million, billion or trillion counted by 1 alone without its "одна" or "один".
  bool yo = false;
  bool literary = false;
  // The accusative of an animate noun ("вижу двадцать одного студента"), with that case only.
  bool animate = false;
};

}  // namespace numwords

#endif
