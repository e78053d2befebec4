#ifndef NUMWORDS_DRIVER_NUMBER_LINE_H
#define NUMWORDS_DRIVER_NUMBER_LINE_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>

#include "console/Console_Text.h"
#include "console/Input_Buffer.h"
#include "translator/Amount.h"

namespace numwords {

// Reading the input failed (a directory as standard input, an I/O error): no number was given,
// right or wrong, so this is no refusal, and no std::runtime_error either. The text is the
// system's reason.
class Input_Error : public std::exception {
 public:
  explicit Input_Error(int error_number) noexcept : error(error_number) {}
  const char* what() const noexcept override { return std::strerror(error); }

 private:
  int error;
};

// Reads the number's line from `in`: a byte-order mark at the input's start, empty lines and
// blanks before it are skipped, then come an optional sign and the digits, and the rest of the
// line may hold only blanks (space, tab, CR, VT, FF). Lines after it are left in the buffer.
// Returns a number no greater than 9999999999999; throws std::runtime_error with the refusal's
// message for any other input, and Input_Error when the input could not be read.
std::int64_t Read_Number_Line(Input_Buffer& in);

// The number that a command-line argument stands for, judged whole by the same rule: the
// argument is the number's line without its line end, so a line feed in it refuses it. A
// byte-order mark at its start is skipped.
std::int64_t Number_Of_Argument(const std::string& argument);

// The amount of the dialogue's line, and of an argument, by the rule of Read_Amount
// (driver/Amount_Grammar.h), as Read_Number_Line and Number_Of_Argument read a number.
Amount Read_Amount_Line(Input_Buffer& in);
Amount Amount_Of_Argument(const std::string& argument);

// One line of standard input's numbers, or amounts, as Read_Input_Line judges it.
struct Input_Line {
  static constexpr std::size_t shown_bytes = quoted_bytes;

  bool blank = false;      // only blanks, or nothing: no number and no refusal
  std::int64_t value = 0;  // the number, when the line is neither blank nor refused
  Amount amount;           // or the amount
  std::string refusal;     // the refusal's message, when refused
  // The line without its line end ("\n" or "\r\n"): its first bytes, some more than are shown,
  // so that the character at the cut can be judged whole.
  char first_bytes[shown_bytes + longest_character];
  std::size_t size = 0;  // the bytes before the line end

  // The bytes of the line that are kept: the whole line, or its first bytes.
  std::string Held() const {
    return std::string(first_bytes, size < sizeof first_bytes ? size : sizeof first_bytes);
  }
};

// Reads the next line of `in`, up to its line end or the input's end, and judges it by the rule
// of the number's line, or of an amount's; a line is never held whole, whatever its length.
// False, with nothing read, when the input has ended; throws Input_Error when it could not be
// read.
bool Read_Input_Line(Input_Buffer& in, Input_Line& line, bool amount = false);

}  // namespace numwords

#endif
