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
#include "driver/Report_Options.h"
#include "russian/Declension_rus.h"
#include "translator/Operand_Value.h"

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

// How an operand is read: by the rule of its kind, each a grammar of its own. A number of the
// report is an optional sign and the digits, 1 to 9999999999999 (driver/Number_Grammar.h); a
// number of the words alone also takes zero and negative numbers down to -9999999999999, digits
// grouped by threes and a decimal fraction, and a year is a whole such number from 1 to 9999
// (driver/Words_Grammar.h); an amount is read by driver/Amount_Grammar.h, a date or a year alone
// by driver/Date_Grammar.h. Numbers and amounts group their digits, and find their decimal mark,
// by one rule (driver/Digit_Groups.h).
struct Reading {
  Operand_Kind kind = Operand_Kind::report_number;
  int no_break_space = -1;  // the byte of a no-break space in a single-byte character set
  Decimal_Mark decimal_mark = Decimal_Mark::either;  // of numbers of the words alone and amounts
  // Of a number of the words alone: the refusal of a decimal fraction, whose words are neither
  // ordinal nor of a gender chosen, or nullptr; and whether a percent sign may follow it.
  const char* fraction_refusal = nullptr;
  bool percent = false;
  // Of a number of the words alone that counts a Russian noun of --noun, by the class of the
  // count (declension_rus::Count_Class): the refusal of a count whose form the noun lacks, or
  // nullptr. A count so refused is refused as a number, whatever its words would be.
  const char* lacking_noun_forms[declension_rus::count_class_count] = {};
  bool noun_lacks_forms = false;  // whether any of them is a refusal
};

// How the operands that `options` ask for are read: their kind, but for the report's numbers
// the no-break space that the user's character set writes, the decimal mark, the fractions and
// the percent sign of the options, and the counts that a noun of the user's own lacks the forms
// of.
Reading Reading_Of(const Report_Options& options);

// Reads the dialogue's line from `in`: a byte-order mark at the input's start, empty lines and
// blanks before it are skipped, then comes what `reading` asks for, and the rest of the line may
// hold only blanks (space, tab, CR, VT, FF). Lines after it are left in the buffer. Throws
// std::runtime_error with the refusal's message for any other input, and Input_Error when the
// input could not be read.
Operand_Value Read_Operand_Line(Input_Buffer& in, const Reading& reading = {});

// What a command-line argument stands for, judged whole by the same rule: the argument is the
// line without its line end, so a line feed in it refuses it. A byte-order mark at its start is
// skipped.
Operand_Value Operand_Of_Argument(const std::string& argument, const Reading& reading = {});

// The bytes of an operand that comes in pieces of its own, such as a field of a record: one
// after another (0 to 255), then Input_Buffer::end, which every call after it gives too.
class Byte_Source {
 public:
  virtual int Next() = 0;

 protected:
  ~Byte_Source() = default;
};

// What `reading` asks for, read from `source` as a line is read; with `only_blanks`, whether it
// held nothing but blanks, which is no operand and no refusal. Throws std::runtime_error with the
// refusal's message.
Operand_Value Read_Operand_From(Byte_Source& source, const Reading& reading, bool* only_blanks);

// The same for the bytes from `first` to `last`, which hold no line end, as a held line's are
// read, plain digits the shortest way.
Operand_Value Read_Operand_From(const char* first, const char* last, const Reading& reading,
                                bool* only_blanks);

// One line of standard input's numbers, as Read_Input_Line judges it.
struct Input_Line {
  static constexpr std::size_t shown_bytes = quoted_bytes;

  bool blank = false;   // only blanks, or nothing: no number and no refusal
  Operand_Value value;  // when the line is neither blank nor refused
  std::string refusal;  // the refusal's message, when refused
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
// that `reading` asks for; a line is never held whole, whatever its length. False, with nothing
// read, when the input has ended; throws Input_Error when it could not be read.
bool Read_Input_Line(Input_Buffer& in, Input_Line& line, const Reading& reading = {});

}  // namespace numwords

#endif
