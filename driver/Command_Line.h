#ifndef NUMWORDS_DRIVER_COMMAND_LINE_H
#define NUMWORDS_DRIVER_COMMAND_LINE_H

#include <cstdint>
#include <string>
#include <vector>

namespace numwords {

// What the command line asks for. Without arguments it is the dialogue; numbers as arguments ask
// for their reports; `--help` (`-h`, and `/?` on Windows) and `--version` ask for a text instead.
// An option is `--`, or `-` and then a letter or a second `-`; any other argument is a number, `-5`
// and `-` included. `--` ends the options. An unknown option is refused before anything is done.
struct Command_Line {
  enum class Request : std::uint8_t { dialogue, numbers, help, version, refused };

  Request request = Request::dialogue;
  std::vector<const char*> numbers;  // the number arguments, in order: pointers into argv
  std::string refused_option;        // the first unknown option, when refused

  static Command_Line Parse(int argc, const char* const argv[]);
};

// The text of `numwords --help`: what the program does, how a number is read, the exit statuses
// and where the manual is.
std::string Usage_Text();

// The text of `numwords --version`: "numwords" and the project's version, and a line end.
std::string Version_Text();

}  // namespace numwords

#endif
