#ifndef NUMWORDS_DRIVER_COMMAND_LINE_H
#define NUMWORDS_DRIVER_COMMAND_LINE_H

#include <cstdint>
#include <string>

namespace numwords {

// What the command line asks for. With no arguments it is the dialogue; `--help` (`-h`, and `/?`
// on Windows) and `--version` ask for a text instead; anything else is refused, a number included,
// so that a mistyped option never starts the dialogue.
struct Command_Line {
  enum class Request : std::uint8_t { dialogue, help, version, refused };

  Request request = Request::dialogue;
  std::string refused_argument;  // the first argument that is not an option, when refused

  static Command_Line Parse(int argc, const char* const argv[]);
};

// The text of `numwords --help`: what the program does, how the number is read, the exit
// statuses and where the manual is.
std::string Usage_Text();

// The text of `numwords --version`: "numwords" and the project's version, and a line end.
std::string Version_Text();

}  // namespace numwords

#endif
