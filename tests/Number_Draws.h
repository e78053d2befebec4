#ifndef NUMWORDS_TESTS_NUMBER_DRAWS_H
#define NUMWORDS_TESTS_NUMBER_DRAWS_H

// Random numbers that are the same on every run and every standard library for one seed: the
// engine's output is fixed by the standard and the mapping to a range is ours.

#include <cstdint>
#include <random>

namespace numwords {
namespace test {

inline std::int64_t Power_Of_Ten(int exponent) {
  std::int64_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

// Uniform in [low, high].
inline std::int64_t Draw(std::mt19937_64& engine, std::int64_t low, std::int64_t high) {
  const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
  return low + static_cast<std::int64_t>(engine() % span);
}

// A number of 1 to 15 digits. The count of digits is drawn first, so that short numbers are as
// common as long ones.
inline std::int64_t Draw_Any_Length(std::mt19937_64& engine) {
  const int length = static_cast<int>(Draw(engine, 1, 15));
  const std::int64_t low = length == 1 ? 1 : Power_Of_Ten(length - 1);
  return Draw(engine, low, Power_Of_Ten(length) - 1);
}

}  // namespace test
}  // namespace numwords

#endif
