#include "bench/Inputs.h"

#include <algorithm>
#include <boost/make_shared.hpp>
#include <iterator>
#include <random>

#include "bench/Accepted_Numbers.h"

namespace numwords {
namespace bench {
namespace {

const std::size_t random_count = 100000;
const std::uint64_t seed = 20240917;

std::int64_t Power_Of_Ten(int exponent) {
  std::int64_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

// Uniform in [low, high], and the same on every standard library: the engine's output is fixed
// by the standard and the mapping to the range is ours.
std::int64_t Draw(std::mt19937_64& engine, std::int64_t low, std::int64_t high) {
  const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
  return low + static_cast<std::int64_t>(engine() % span);
}

// The count of digits is drawn first, then a number of that many digits.
std::int64_t Draw_Any_Length(std::mt19937_64& engine) {
  const int length = static_cast<int>(Draw(engine, 1, 15));
  const std::int64_t low = length == 1 ? 1 : Power_Of_Ten(length - 1);
  return Draw(engine, low, Power_Of_Ten(length) - 1);
}

Digit_List Digits_Of(std::int64_t number) {
  Digit_List digits = boost::make_shared<std::vector<int>>();
  for (const char c : std::to_string(number)) digits->push_back(c - '0');
  return digits;
}

Input_Set Make_Set(std::string name, std::vector<std::int64_t> numbers) {
  Input_Set set{std::move(name), std::move(numbers), {}, {}};
  for (const std::int64_t number : set.numbers) set.digit_lists.push_back(Digits_Of(number));
  std::copy_if(set.numbers.begin(), set.numbers.end(), std::back_inserter(set.accepted_numbers),
               Is_Accepted);
  return set;
}

}  // namespace

std::vector<Input_Set> Make_Input_Sets() {
  std::mt19937_64 engine(seed);
  std::vector<std::int64_t> thirteen_digits, any_length, in_order;
  for (std::size_t i = 0; i < random_count; ++i) {
    thirteen_digits.push_back(Draw(engine, Power_Of_Ten(12), Power_Of_Ten(13) - 1));
  }
  for (std::size_t i = 0; i < random_count; ++i) any_length.push_back(Draw_Any_Length(engine));
  for (std::int64_t n = 1; n <= 1000000; ++n) in_order.push_back(n);

  std::vector<Input_Set> sets;
  sets.push_back(Make_Set("a_13_digits", std::move(thirteen_digits)));
  sets.push_back(Make_Set("b_1_to_15_digits", std::move(any_length)));
  sets.push_back(Make_Set("c_1_to_1e6", std::move(in_order)));
  return sets;
}

}  // namespace bench
}  // namespace numwords
