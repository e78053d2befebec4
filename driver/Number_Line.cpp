#include "driver/Number_Line.h"

#include <cstring>
#include <limits>

#include "driver/Amount_Grammar.h"
#include "storage/Storage_Values.h"

namespace numwords {
namespace {

const std::int64_t largest_value = 9999999999999;

const char* const size_message =
    "Size of value is more than 13 symbols or not all symbols are digits. Please enter less value.";

const int end_of_input = Input_Buffer::end;

// A blank that may stand on the number's line after it; a line feed ends the line.
bool Blank_On_Line(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// White space before the number: blanks and empty lines.
bool Space_Before(int c) { return c == '\n' || Blank_On_Line(c); }

// The number's line, from `next()`, which gives one character (0 to 255) after another and then
// end_of_input: white space and empty lines are skipped, then come an optional sign and the
// digits, and the rest of the line may hold only blanks. A character of any other kind on the
// line refuses it before its value is looked at. A number above the 64 bits of the value reads
// as the largest, which the bound then refuses with the size message; one below them is refused
// with the not-digits message, as every negative number is.
// With `only_blanks`, it says whether the line held nothing but white space.
template <class Next>
std::int64_t Read_Value(Next next, bool* only_blanks = nullptr) {
  int c = next();
  while (Space_Before(c)) c = next();
  if (only_blanks != nullptr) *only_blanks = c == end_of_input;
  const bool negative = c == '-';
  if (c == '+' || c == '-') c = next();
  const std::uint64_t limit = std::numeric_limits<std::int64_t>::max();
  std::uint64_t magnitude = 0;
  bool digits = false;
  bool beyond_64_bits = false;
  for (; c >= '0' && c <= '9'; c = next()) {
    const auto digit = static_cast<std::uint64_t>(c - '0');
    digits = true;
    if (magnitude > (limit - digit) / 10) beyond_64_bits = true;
    if (!beyond_64_bits) magnitude = magnitude * 10 + digit;
  }
  for (; c != '\n' && c != end_of_input; c = next()) {
    if (!Blank_On_Line(c)) throw std::runtime_error(not_digits_message);
  }
  if (!digits || (negative && beyond_64_bits)) throw std::runtime_error(not_digits_message);
  if (beyond_64_bits) return std::numeric_limits<std::int64_t>::max();
  const auto value = static_cast<std::int64_t>(magnitude);
  return negative ? -value : value;
}

// The bytes of a byte-order mark at the start of an argument, which are skipped.
std::size_t Byte_Order_Mark_Size(const std::string& argument) {
  return argument.compare(0, byte_order_mark_size, byte_order_mark) == 0 ? byte_order_mark_size : 0;
}

std::int64_t Bounded(std::int64_t value) {
  if (value > largest_value) throw std::runtime_error(size_message);
  return value;
}

// The characters of `in` one at a time, so that no length of the line is held, and the lines
// after it stay in the buffer; a read that fails throws Input_Error.
auto Characters_Of(Input_Buffer& in) {
  return [&in] {
    const int c = in.Get();
    if (c == end_of_input && in.Error() != 0) throw Input_Error(in.Error());
    return c;
  };
}

}  // namespace

std::int64_t Read_Number_Line(Input_Buffer& in) {
  in.Skip_Byte_Order_Mark();
  return Bounded(Read_Value(Characters_Of(in)));
}

bool Read_Input_Line(Input_Buffer& in, Input_Line& line, bool amount, int no_break_space) {
  if (in.Peek() == end_of_input) {
    if (in.Error() != 0) throw Input_Error(in.Error());
    return false;
  }
  line.refusal.clear();
  std::size_t size = 0;  // the bytes of the line before its line feed
  int last = end_of_input;
  bool ended = false;
  // Read_Value takes no byte after the line's end; the rest of a refused line is read after it.
  const auto next = [&in, &line, &size, &last, &ended]() -> int {
    const int c = in.Get();
    if (c == end_of_input || c == '\n') {
      if (c == end_of_input && in.Error() != 0) throw Input_Error(in.Error());
      ended = true;
      return end_of_input;
    }
    if (size < sizeof line.first_bytes) line.first_bytes[size] = static_cast<char>(c);
    ++size;
    last = c;
    return c;
  };
  line.blank = false;
  try {
    if (amount) {
      line.amount = Read_Amount(next, end_of_input, false, no_break_space, &line.blank);
    } else {
      line.value = Bounded(Read_Value(next, &line.blank));
    }
  } catch (const std::runtime_error& refusal) {
    line.refusal = refusal.what();
  }
  while (!ended) next();
  // A CR before the line feed is part of the line end.
  line.size = last == '\r' ? size - 1 : size;
  return true;
}

Amount Read_Amount_Line(Input_Buffer& in, int no_break_space) {
  in.Skip_Byte_Order_Mark();
  return Read_Amount(Characters_Of(in), end_of_input, true, no_break_space);
}

Amount Amount_Of_Argument(const std::string& argument, int no_break_space) {
  if (argument.find('\n') != std::string::npos) throw std::runtime_error(not_an_amount_message);
  std::size_t next = Byte_Order_Mark_Size(argument);
  return Read_Amount(
      [&argument, &next] {
        return next < argument.size() ? static_cast<unsigned char>(argument[next++]) : end_of_input;
      },
      end_of_input, false, no_break_space);
}

std::int64_t Number_Of_Argument(const std::string& argument) {
  if (argument.find('\n') != std::string::npos) throw std::runtime_error(not_digits_message);
  std::size_t next = Byte_Order_Mark_Size(argument);
  return Bounded(Read_Value([&argument, &next] {
    return next < argument.size() ? static_cast<unsigned char>(argument[next++]) : end_of_input;
  }));
}

}  // namespace numwords
