#ifndef NUMWORDS_DRIVER_COMMAND_LINE_H
#define NUMWORDS_DRIVER_COMMAND_LINE_H

#include <cstdint>
#include <string>
#include <vector>

#include "driver/Report_Options.h"

namespace numwords {

// A number argument, or "-": the numbers of standard input, one a line.
struct Operand {
  // A number argument; implicit, so that a list of them can be written as their texts.
  Operand(const char* number) : text(number) {}
  static Operand Standard_Input() {
    Operand input("-");
    input.standard_input = true;
    return input;
  }

  const char* text;  // a pointer into argv
  bool standard_input = false;
};

// What the command line asks for. Without operands it is the dialogue; operands ask for their
// reports; `--help` (`-h`, and `/?` on Windows), `--version` and `--currency=list` ask for a
// text instead. Options
// are as getopt_long takes them: `-w -l ru`, `-wlru`, `--language=ru`, `--language ru`, a long
// name shortened to a beginning that names one option alone (`--lang=ru`). An option is
// `--`, or `-` and then a letter or a second `-`; `-` alone stands for standard input, and any
// other argument is a number, `-5` included. `--` ends the options, so that every argument after
// it is a number, `-` too. An option that is unknown or lacks its value is refused before
// anything is done.
struct Command_Line {
  enum class Request : std::uint8_t { dialogue, numbers, help, version, currency_list, refused };

  Request request = Request::dialogue;
  Report_Options options;
  std::vector<Operand> operands;  // in order
  // When refused, the line for standard error: "numwords: ", these three, a line end. The
  // middle one is what the user typed, to be shown as typed.
  std::string refusal_before;
  std::string refused;
  std::string refusal_after;

  static Command_Line Parse(int argc, const char* const argv[]);
};

// The text of `numwords --help`: what the program does, its options, how a number is read, the
// exit statuses and where the manual is.
std::string Usage_Text();

// The text of `numwords --currency=list`: a line for each currency, its code, its number, its
// Russian name and its English name, separated by tabs, in UTF-8; the full names with
// `full_names` (--full-names).
std::string Currency_List_Text(bool full_names);

// The currency that `typed` names as the value of --currency names it, into `currency`; false for
// none. What --currency's refusal says to use: "use a code of --currency=list, ...".
bool Currency_Of_Name(const std::string& typed, Currency& currency);
std::string Currency_Choices();

// The text of `numwords --version`: "numwords" and the project's version, and a line end.
std::string Version_Text();

}  // namespace numwords

#endif
