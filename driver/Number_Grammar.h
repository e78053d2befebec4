#ifndef NUMWORDS_DRIVER_NUMBER_GRAMMAR_H
#define NUMWORDS_DRIVER_NUMBER_GRAMMAR_H

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "driver/Digit_Groups.h"
#include "storage/Storage_Values.h"

namespace numwords {

// The largest number that is spelled, and the refusal of any beyond it.
inline constexpr std::int64_t largest_number = 9999999999999;
inline constexpr char size_message[] =
    "Size of value is more than 13 symbols or not all symbols are digits. Please enter less value.";

// Reads the number of the report from `next()`, which gives one byte (0 to 255) after another
// and then `end`: white space and empty lines are skipped, then come an optional sign and the
// digits, and the rest of the line may hold only blanks. A byte of any other kind on the line
// refuses it before its value is looked at. A number above 9999999999999 is refused with the size
// message; zero and the negative numbers are the storage's to refuse, but those beyond the 64
// bits of the value, refused here with its not-digits message. With `only_blanks`, it says
// whether the line held nothing but white space.
template <class Next>
std::int64_t Read_Report_Number(Next next, int end, bool* only_blanks = nullptr) {
  int c = next();
  while (Space_Before(c)) c = next();
  if (only_blanks != nullptr) *only_blanks = c == end;
  const bool negative = c == '-';
  if (c == '+' || c == '-') c = next();
  // Beyond the 64 bits of the value, the digits are still read, to the line's end, and the
  // number is refused.
  const std::uint64_t limit = std::numeric_limits<std::int64_t>::max();
  std::uint64_t magnitude = 0;
  bool digits = false;
  bool beyond_64_bits = false;
  for (; Is_Digit(c); c = next()) {
    const auto digit = static_cast<std::uint64_t>(c - '0');
    digits = true;
    if (magnitude > (limit - digit) / 10) beyond_64_bits = true;
    if (!beyond_64_bits) magnitude = magnitude * 10 + digit;
  }
  for (; c != '\n' && c != end; c = next()) {
    if (!Blank_On_Line(c)) throw std::runtime_error(not_digits_message);
  }
  if (!digits || (negative && beyond_64_bits)) throw std::runtime_error(not_digits_message);
  if (beyond_64_bits || (!negative && magnitude > static_cast<std::uint64_t>(largest_number))) {
    throw std::runtime_error(size_message);
  }
  const auto value = static_cast<std::int64_t>(magnitude);
  return negative ? -value : value;
}

}  // namespace numwords

#endif
