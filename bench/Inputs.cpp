#include "bench/Inputs.h"

#include <boost/make_shared.hpp>
#include <random>

#include "tests/Number_Draws.h"

namespace numwords {
namespace bench {
namespace {

const std::size_t random_count = 100000;
const std::uint64_t seed = 20240917;

// Exactly as long as the number, so that the lists lie close together in memory, one after the
// other, as the benchmarks walk them.
Digit_List Digits_Of(std::int64_t number) {
  const std::string text = std::to_string(number);
  const Digit_List digits = boost::make_shared<std::vector<int>>();
  digits->reserve(text.size());
  for (const char c : text) digits->push_back(c - '0');
  return digits;
}

Input_Set Make_Set(std::string name, std::vector<std::int64_t> numbers) {
  Input_Set set{std::move(name), std::move(numbers), {}};
  set.digit_lists.reserve(set.numbers.size());
  for (const std::int64_t number : set.numbers) set.digit_lists.push_back(Digits_Of(number));
  return set;
}

}  // namespace

std::vector<Input_Set> Make_Input_Sets() {
  std::mt19937_64 engine(seed);

  std::vector<std::int64_t> thirteen_digits;
  for (std::size_t i = 0; i < random_count; ++i) {
    thirteen_digits.push_back(
        test::Draw(engine, test::Power_Of_Ten(12), test::Power_Of_Ten(13) - 1));
  }

  std::vector<std::int64_t> any_length;
  for (std::size_t i = 0; i < random_count; ++i) {
    any_length.push_back(test::Draw_Any_Length(engine));
  }

  std::vector<std::int64_t> in_order;
  for (std::int64_t n = 1; n <= 1000000; ++n) in_order.push_back(n);

  std::vector<Input_Set> sets;
  sets.push_back(Make_Set("a_13_digits", std::move(thirteen_digits)));
  sets.push_back(Make_Set("b_1_to_15_digits", std::move(any_length)));
  sets.push_back(Make_Set("c_1_to_1e6", std::move(in_order)));
  return sets;
}

}  // namespace bench
}  // namespace numwords
