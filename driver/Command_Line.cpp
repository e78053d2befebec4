#include "driver/Command_Line.h"

namespace numwords {
namespace {

bool Is_Help(const std::string& argument) {
#ifdef _WIN32
  if (argument == "/?") return true;
#endif
  return argument == "--help" || argument == "-h";
}

}  // namespace

Command_Line Command_Line::Parse(int argc, const char* const argv[]) {
  Command_Line command;
  // Every argument is checked before any is acted on; help wins over the version.
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (Is_Help(argument)) {
      command.request = Request::help;
    } else if (argument == "--version") {
      if (command.request != Request::help) command.request = Request::version;
    } else {
      command.request = Request::refused;
      command.refused_argument = argument;
      return command;
    }
  }
  return command;
}

std::string Usage_Text() {
#ifdef _WIN32
  const char* const help_options = "--help | -h | /? | --version";
  const char* const manual = "The manual is README.md, beside numwords.exe.";
#else
  const char* const help_options = "--help | -h | --version";
  const char* const manual = "The manual: man numwords";
#endif
  return std::string("Usage: numwords [") + help_options +
         "]\n"
         "\n"
         "Writes a whole number from 1 to 9999999999999 out in words, in Russian and in\n"
         "English: once the decimal number, and once its octal digits read as a decimal\n"
         "numeral (8 is \"eight\"; its octal digits 10 are read \"ten\").\n"
         "\n"
         "Type the number at the Russian prompt \"Vvedite chislo\" (\"enter a number\") and\n"
         "press Enter, or pipe it in:  echo 25 | numwords\n"
         "The number is the whole line: an optional + or - sign and the digits 0 to 9,\n"
         "with blanks around them if you like. Anything else on its line (a letter, a\n"
         "comma, a dot, a second number) refuses the input.\n"
         "At a terminal the program then waits for one key press; from a pipe or a file\n"
         "it does not.\n"
         "\n"
         "Exit status: 0 after a complete report; 1 when the number is refused or the\n"
         "report cannot be written; 2 for a wrong argument.\n"
         "\n" +
         manual + "\n";
}

std::string Version_Text() { return std::string("numwords ") + NUMWORDS_VERSION + "\n"; }

}  // namespace numwords
