#ifndef NUMWORDS_BENCH_INPUTS_H
#define NUMWORDS_BENCH_INPUTS_H

#include <cstdint>
#include <string>
#include <vector>

#include "translator/Lists.h"

namespace numwords {
namespace bench {

// The numbers of one input, each with its digit list made beforehand, so that a Translate is
// timed on its own and ICU and we spell exactly the same numbers.
struct Input_Set {
  std::string name;
  std::vector<std::int64_t> numbers;
  std::vector<Digit_List> digit_lists;
  // The numbers, in the same order, that numwords accepts (Is_Accepted): those a report is made
  // of. All of a_13_digits and c_1_to_1e6; the ones of 1 to 13 digits of b_1_to_15_digits.
  std::vector<std::int64_t> accepted_numbers;
};

// a_13_digits: random numbers of 13 digits; b_1_to_15_digits: random numbers whose count of
// digits is drawn first, 1 to 15, so that short numbers are as common as long ones; c_1_to_1e6:
// 1 to 1,000,000 in order. The random ones come from a fixed seed: every run draws the same.
std::vector<Input_Set> Make_Input_Sets();

}  // namespace bench
}  // namespace numwords

#endif
