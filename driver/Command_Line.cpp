#include "driver/Command_Line.h"

namespace numwords {
namespace {

const char* const see_help = "'; see 'numwords --help'.";
const char* const use_a_language = "'; use ru or en.";

bool Is_Letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The language a value of -l names, into `options`; false for any other value.
bool Set_Language(const std::string& value, Report_Options& options) {
  if (value == "ru") {
    options.languages = Report_Options::Languages::russian;
  } else if (value == "en") {
    options.languages = Report_Options::Languages::english;
  } else {
    return false;
  }
  return true;
}

// Takes the command line argument by argument, as getopt would; the first refusal ends it.
class Parser {
 public:
  Parser(int count, const char* const arguments[]) : argc(count), argv(arguments) {}

  Command_Line Parse() {
    for (next = 1; next < argc && command.request != Request::refused;) {
      const char* const argument = argv[next++];
      const std::string text = argument;
      if (options_ended) {
        command.operands.emplace_back(argument);
        continue;
      }
      if (text == "--") {
        options_ended = true;
      } else if (text == "-") {
        command.operands.push_back(Operand::Standard_Input());
#ifdef _WIN32
      } else if (text == "/?") {
        help = true;
#endif
      } else if (text.compare(0, 2, "--") == 0) {
        Long_Option(text);
      } else if (text.size() >= 2 && text[0] == '-' && Is_Letter(text[1])) {
        Letters(text);
      } else {
        // -5, -1,000, "- 5" and "" included: numbers, which their reports judge.
        command.operands.emplace_back(argument);
      }
    }
    if (command.request != Request::refused) {
      // Every argument is looked at before any is acted on; help wins over the version, and
      // both over numbers.
      if (help) {
        command.request = Request::help;
      } else if (version) {
        command.request = Request::version;
      } else if (!command.operands.empty()) {
        command.request = Request::numbers;
      }
    }
    return command;
  }

 private:
  using Request = Command_Line::Request;

  // --help, --version, --words, --language=LANG or --language LANG.
  void Long_Option(const std::string& text) {
    const std::size_t equals = text.find('=');
    const std::string name = text.substr(0, equals);
    if (name == "--language") {
      Language(name, equals == std::string::npos ? nullptr : text.c_str() + equals + 1);
      return;
    }
    bool* const flag = name == "--help"      ? &help
                       : name == "--version" ? &version
                       : name == "--words"   ? &command.options.words_only
                                             : nullptr;
    if (flag == nullptr) {
      Refuse("unknown option '", text, see_help);
    } else if (equals != std::string::npos) {
      Refuse("option '", name, "' takes no value; see 'numwords --help'.");
    } else {
      *flag = true;
    }
  }

  // One or more letters after '-': -h, -w, and -l with its value in the rest of the argument or
  // in the next one.
  void Letters(const std::string& text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
      const char letter = text[i];
      if (letter == 'h') {
        help = true;
      } else if (letter == 'w') {
        command.options.words_only = true;
      } else if (letter == 'l') {
        Language("-l", i + 1 < text.size() ? text.c_str() + i + 1 : nullptr);
        return;
      } else {
        Refuse("unknown option '", text, see_help);
        return;
      }
    }
  }

  // The language of `option`: `value`, or without one the next argument.
  void Language(const std::string& option, const char* value) {
    if (value == nullptr) {
      if (next == argc) {
        Refuse("option '", option, "' needs a language; use ru or en.");
        return;
      }
      value = argv[next++];
    }
    if (!Set_Language(value, command.options)) Refuse("unknown language '", value, use_a_language);
  }

  void Refuse(const std::string& before, const std::string& typed, const std::string& after) {
    command.request = Request::refused;
    command.refusal_before = before;
    command.refused = typed;
    command.refusal_after = after;
  }

  const int argc;
  const char* const* const argv;
  int next = 1;
  Command_Line command;
  bool help = false;
  bool version = false;
  bool options_ended = false;
};

}  // namespace

Command_Line Command_Line::Parse(int argc, const char* const argv[]) {
  return Parser(argc, argv).Parse();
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
             "Usage: numwords [-w] [-l LANG] [--] NUMBER...\n"
             "       numwords [-w] [-l LANG] -\n"
             "       numwords [-w] [-l LANG]\n"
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
         "The argument - stands for the numbers of standard input, one a line, reported\n"
         "at its place; a line of blanks is skipped, and a refused line gets a line on\n"
         "standard error with its line number: seq 5 | numwords -w -\n"
         "\n"
         "Without arguments it asks at the Russian prompt \"Vvedite chislo\" (\"enter a\n"
         "number\"): type the number and press Enter, or pipe it in: echo 25 | numwords\n"
         "When both standard input and standard output are the terminal, it then waits\n"
         "for one key press.\n"
         "\n"
         "Options:\n"
         "  -w, --words            only the words of the decimal number, a line for each\n"
         "                         language: numwords -w 25 writes \"twenty five\" and its\n"
         "                         Russian\n"
         "  -l, --language=LANG    only the language LANG, ru or en; the last one given\n"
         "                         counts\n"
         "  -h, --help             this text\n"
         "      --version          the version\n"
         "  --                     every argument after it is a number, - too\n"
         "\n"
         "A number is an optional + or - sign and the digits 0 to 9, with blanks around\n"
         "them if you like; anything else (a letter, a comma, a dot, a second number)\n"
         "refuses it. An option is -- or begins with - and a letter or a second -; any\n"
         "other argument is a number (-5 too, refused as negative).\n"
         "\n"
         "Exit status: 0 after complete reports; 1 when a number is refused, standard\n"
         "input cannot be read or the report cannot be written; 2 for a wrong option.\n"
         "\n" +
         manual + "\n";
}

std::string Version_Text() { return std::string("numwords ") + NUMWORDS_VERSION + "\n"; }

}  // namespace numwords
