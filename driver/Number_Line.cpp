#include "driver/Number_Line.h"

#include <cstring>
#include <limits>

#include "driver/Amount_Grammar.h"
#include "driver/Date_Grammar.h"
#include "driver/Digit_Groups.h"
#include "storage/Storage_Values.h"

namespace numwords {
namespace {

const std::int64_t largest_value = 9999999999999;

const char* const size_message =
    "Size of value is more than 13 symbols or not all symbols are digits. Please enter less value.";

const int end_of_input = Input_Buffer::end;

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

std::int64_t Bounded(std::int64_t value) {
  if (value > largest_value) throw std::runtime_error(size_message);
  return value;
}

// A number of the words alone, from `next()` as for Read_Value: white space and empty lines, an
// optional sign (+, -, or U+2212 in UTF-8), digits that may be grouped by threes with one
// separator throughout (a space, U+00A0 or U+202F in UTF-8, or `no_break_space`, an apostrophe, a
// comma), and blanks to the line's end. Zero is a number; one beyond 9999999999999 either way is
// refused with the size message, anything else with the not-digits message.
template <class Next>
std::int64_t Read_Words_Number(Next next, int no_break_space, bool* only_blanks = nullptr) {
  const auto refuse = [] { throw std::runtime_error(not_digits_message); };
  int c = next();
  while (Space_Before(c)) c = next();
  if (only_blanks != nullptr) *only_blanks = c == end_of_input;
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = next();
  } else if (c == 0xE2) {  // U+2212, the minus sign
    if (next() != 0x88 || next() != 0x92) refuse();
    negative = true;
    c = next();
  }
  if (!Is_Digit(c)) refuse();
  const std::int64_t cap = largest_value + 1;
  std::int64_t magnitude = 0;
  Group_Separator separator = Group_Separator::none;  // the first, which every other repeats
  int groups = 0;
  int group_digits = 0;
  while (true) {
    for (; Is_Digit(c); c = next()) {
      magnitude = magnitude >= cap ? cap : magnitude * 10 + (c - '0');
      ++group_digits;
    }
    const Group_Separator kind = Read_Group_Separator(c, next, no_break_space);
    if (kind == Group_Separator::none) break;
    // A whole number has no decimal mark.
    if (kind == Group_Separator::broken || kind == Group_Separator::dot) refuse();
    // Groups of three after the first of one to three, one separator throughout.
    if (!Is_Digit(c) || (separator != Group_Separator::none && kind != separator)) refuse();
    if (groups == 0 ? group_digits > 3 : group_digits != 3) refuse();
    separator = kind;
    ++groups;
    group_digits = 0;
  }
  if (groups > 0 && group_digits != 3) refuse();
  for (; c != '\n' && c != end_of_input; c = next()) {
    if (!Blank_On_Line(c)) refuse();
  }
  if (magnitude > largest_value) throw std::runtime_error(size_message);
  return negative ? -magnitude : magnitude;
}

// What `reading` asks for, from `next()` as for Read_Value.
template <class Next>
Operand_Value Read_Operand(Next next, const Reading& reading, bool* only_blanks = nullptr) {
  Operand_Value value;
  switch (reading.kind) {
    case Operand_Kind::report_number:
      value.number = Bounded(Read_Value(next, only_blanks));
      break;
    case Operand_Kind::words:
      value.number = Read_Words_Number(next, reading.no_break_space, only_blanks);
      break;
    case Operand_Kind::amount:
      value.amount = Read_Amount(next, end_of_input, reading.no_break_space, only_blanks);
      break;
    case Operand_Kind::date:
      value.date = Read_Date(next, end_of_input, only_blanks);
      break;
    case Operand_Kind::year: {
      const std::int64_t year = Read_Words_Number(next, reading.no_break_space, only_blanks);
      if (year < 1 || year > 9999) throw std::runtime_error(not_a_year_message);
      value.date.year = static_cast<int>(year);
      break;
    }
  }
  return value;
}

// The refusal of what is no operand of `kind` at all, such as an argument that holds a line feed.
const char* Not_Of_Kind_Message(Operand_Kind kind) {
  switch (kind) {
    case Operand_Kind::amount:
      return not_an_amount_message;
    case Operand_Kind::date:
      return not_a_date_message;
    case Operand_Kind::year:
      return not_a_year_message;
    case Operand_Kind::report_number:
    case Operand_Kind::words:
      break;
  }
  return not_digits_message;
}

// The bytes of a byte-order mark at the start of an argument, which are skipped.
std::size_t Byte_Order_Mark_Size(const std::string& argument) {
  return argument.compare(0, byte_order_mark_size, byte_order_mark) == 0 ? byte_order_mark_size : 0;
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

Reading Reading_Of(const Report_Options& options) {
  Reading reading;
  reading.kind = options.kind;
  if (options.kind != Operand_Kind::report_number) reading.no_break_space = Typed_No_Break_Space();
  return reading;
}

Operand_Value Read_Operand_Line(Input_Buffer& in, const Reading& reading) {
  in.Skip_Byte_Order_Mark();
  return Read_Operand(Characters_Of(in), reading);
}

bool Read_Input_Line(Input_Buffer& in, Input_Line& line, const Reading& reading) {
  if (in.Peek() == end_of_input) {
    if (in.Error() != 0) throw Input_Error(in.Error());
    return false;
  }
  line.refusal.clear();
  std::size_t size = 0;  // the bytes of the line before its line feed
  int last = end_of_input;
  bool ended = false;
  // The rules take no byte after the line's end; the rest of a refused line is read after it.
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
    line.value = Read_Operand(next, reading, &line.blank);
  } catch (const std::runtime_error& refusal) {
    line.refusal = refusal.what();
  }
  while (!ended) next();
  // A CR before the line feed is part of the line end.
  line.size = last == '\r' ? size - 1 : size;
  return true;
}

Operand_Value Operand_Of_Argument(const std::string& argument, const Reading& reading) {
  if (argument.find('\n') != std::string::npos) {
    throw std::runtime_error(Not_Of_Kind_Message(reading.kind));
  }
  std::size_t next = Byte_Order_Mark_Size(argument);
  return Read_Operand(
      [&argument, &next] {
        return next < argument.size() ? static_cast<unsigned char>(argument[next++]) : end_of_input;
      },
      reading);
}

}  // namespace numwords
