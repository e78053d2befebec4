#include "driver/Command_Line.h"

namespace numwords {
namespace {

bool Is_Help(const std::string& argument) {
#ifdef _WIN32
  if (argument == "/?") return true;
#endif
  return argument == "--help" || argument == "-h";
}

// An option is "--", or '-' and then a letter or a second '-' (-h, -x, --help, --bogus). Every
// other argument is a number, which its report judges: -5, -1,000, "- 5", "-" and "" included.
bool Is_Option(const std::string& argument) {
  if (Is_Help(argument)) return true;
  if (argument.size() < 2 || argument[0] != '-') return false;
  const char second = argument[1];
  return second == '-' || (second >= 'a' && second <= 'z') || (second >= 'A' && second <= 'Z');
}

}  // namespace

Command_Line Command_Line::Parse(int argc, const char* const argv[]) {
  Command_Line command;
  bool help = false;
  bool version = false;
  bool options_ended = false;
  // Every argument is looked at before any is acted on; help wins over the version, and both
  // over numbers.
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (options_ended || !Is_Option(argument)) {
      command.numbers.push_back(argv[i]);
    } else if (argument == "--") {
      options_ended = true;
    } else if (Is_Help(argument)) {
      help = true;
    } else if (argument == "--version") {
      version = true;
    } else {
      command.request = Request::refused;
      command.refused_option = argument;
      return command;
    }
  }
  if (help) {
    command.request = Request::help;
  } else if (version) {
    command.request = Request::version;
  } else if (!command.numbers.empty()) {
    command.request = Request::numbers;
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
  return std::string(
             "Usage: numwords [--] NUMBER...\n"
             "       numwords\n"
             "       numwords ") +
         help_options +
         "\n"
         "\n"
         "Writes a whole number from 1 to 9999999999999 out in words, in Russian and in\n"
         "English: once the decimal number, and once its octal digits read as a decimal\n"
         "numeral (8 is \"eight\"; its octal digits 10 are read \"ten\").\n"
         "\n"
         "With NUMBER arguments it writes the report of each, in order: numwords 25\n"
         "A refused argument gets a line on standard error; the others are still written.\n"
         "\n"
         "Without arguments it asks at the Russian prompt \"Vvedite chislo\" (\"enter a\n"
         "number\"): type the number and press Enter, or pipe it in: echo 25 | numwords\n"
         "When both standard input and standard output are the terminal, it then waits\n"
         "for one key press.\n"
         "\n"
         "A number is an optional + or - sign and the digits 0 to 9, with blanks around\n"
         "them if you like; anything else (a letter, a comma, a dot, a second number)\n"
         "refuses it. An option is -- or begins with - and a letter or a second -; any\n"
         "other argument is a number (-5 too, refused as negative). -- ends the options,\n"
         "so that every argument after it is a number.\n"
         "\n"
         "Exit status: 0 after complete reports; 1 when a number is refused, standard\n"
         "input cannot be read or the report cannot be written; 2 for an unknown option.\n"
         "\n" +
         manual + "\n";
}

std::string Version_Text() { return std::string("numwords ") + NUMWORDS_VERSION + "\n"; }

}  // namespace numwords
