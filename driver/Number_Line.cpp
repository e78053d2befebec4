#include "driver/Number_Line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <limits>
#include <sstream>

#include "storage/Storage_Values.h"

namespace numwords {
namespace {

const std::int64_t largest_value = 9999999999999;

const char* const size_message =
    "Size of value is more than 13 symbols or not all symbols are digits. Please enter less value.";

// A blank that may stand on the number's line besides it; a line feed ends the line.
bool Blank_On_Line(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Whether the last read from `in` failed, as opposed to reaching the end of the input. std::cin,
// synced with stdio, sees either as an end; stdio's error indicator tells them apart.
bool Read_Failed(const std::istream& in) {
  return in.bad() || (in.rdbuf() == std::cin.rdbuf() && std::ferror(stdin) != 0);
}

void Check_Read(const std::istream& in) {
  if (Read_Failed(in)) throw Input_Error(std::strerror(errno));
}

// The stream's formatted extraction skips leading white space and empty lines and takes a sign
// and the digits; the rest of the number's line is read a character at a time, so that no length
// of it is held. A character of any other kind on the line refuses the input before its value is
// looked at. After a positive overflow the value is the largest of 64 bits, which the bound then
// refuses with the size message.
std::int64_t Read_Value(std::istream& in) {
  std::int64_t value = 0;
  const bool extracted = static_cast<bool>(in >> value);
  Check_Read(in);
  in.clear();
  for (int c = in.get(); c != '\n' && c != std::istream::traits_type::eof(); c = in.get()) {
    if (!Blank_On_Line(c)) throw std::runtime_error(not_digits_message);
  }
  Check_Read(in);
  // A failed extraction leaves the largest value after a positive overflow, the smallest after
  // a negative one and 0 when there was no number at all.
  if (!extracted && value != std::numeric_limits<std::int64_t>::max()) {
    throw std::runtime_error(not_digits_message);
  }
  return value;
}

std::int64_t Bounded(std::int64_t value) {
  if (value > largest_value) throw std::runtime_error(size_message);
  return value;
}

}  // namespace

std::int64_t Read_Number_Line(std::istream& in) { return Bounded(Read_Value(in)); }

std::int64_t Number_Of_Argument(const std::string& argument) {
  std::istringstream line(argument);
  const std::int64_t value = Read_Value(line);
  if (line.peek() != std::istream::traits_type::eof()) {
    throw std::runtime_error(not_digits_message);
  }
  return Bounded(value);
}

}  // namespace numwords
