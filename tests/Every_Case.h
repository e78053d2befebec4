#ifndef NUMWORDS_TESTS_EVERY_CASE_H
#define NUMWORDS_TESTS_EVERY_CASE_H

#include "translator/Numeral_Grammar.h"

namespace numwords {
namespace test {

// The six cases in their order, and their short names as -c takes them.
inline constexpr Grammatical_Case every_case[] = {
    Grammatical_Case::nominative, Grammatical_Case::genitive,     Grammatical_Case::dative,
    Grammatical_Case::accusative, Grammatical_Case::instrumental, Grammatical_Case::prepositional};
inline constexpr const char* case_names[] = {"nom", "gen", "dat", "acc", "ins", "pre"};

}  // namespace test
}  // namespace numwords

#endif
