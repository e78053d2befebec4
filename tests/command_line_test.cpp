#include "driver/Command_Line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace numwords {
namespace {

using Languages = Report_Options::Languages;
using Request = Command_Line::Request;

Command_Line Parsed(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "numwords");
  return Command_Line::Parse(static_cast<int>(arguments.size()), arguments.data());
}

// The operands as text, standard input as "(standard input)".
std::vector<std::string> Operands(const Command_Line& command) {
  std::vector<std::string> texts(command.operands.size());
  std::transform(command.operands.begin(), command.operands.end(), texts.begin(),
                 [](const Operand& operand) {
                   return operand.standard_input ? "(standard input)" : operand.text;
                 });
  return texts;
}

TEST(Command_Line, ArgumentsAndWhatTheyAskFor) {
  const struct {
    std::vector<const char*> arguments;
    Request request;
    std::vector<std::string> operands;
  } cases[] = {
      {{}, Request::dialogue, {}},
      {{"25"}, Request::numbers, {"25"}},
      {{"8", "1,000", "64"}, Request::numbers, {"8", "1,000", "64"}},
      // Only '-' and a letter, or "--", begins an option, and "-" alone is standard input:
      // every other argument is a number, which its report judges.
      {{"-5"}, Request::numbers, {"-5"}},
      {{"-1,000", "-5 ", "- 5", "-+5"}, Request::numbers, {"-1,000", "-5 ", "- 5", "-+5"}},
      {{"", " 25 ", "+7"}, Request::numbers, {"", " 25 ", "+7"}},
      {{"-"}, Request::numbers, {"(standard input)"}},
      {{"25", "-", "9", "-"},
       Request::numbers,
       {"25", "(standard input)", "9", "(standard input)"}},
      // "--" ends the options; a second one is a number, and so is "-" after it.
      {{"--", "--help", "-x", "--", "-"}, Request::numbers, {"--help", "-x", "--", "-"}},
      {{"--"}, Request::dialogue, {}},
      {{"25", "--", "-5"}, Request::numbers, {"25", "-5"}},
      // Options are looked at first: help wins over the version, both over numbers.
      {{"25", "--version"}, Request::version, {"25"}},
      {{"--version", "-h", "25"}, Request::help, {"25"}},
      {{"--help"}, Request::help, {}},
      {{"-wh"}, Request::help, {}},
      // A long option's name may be shortened to any beginning that no other option's shares.
      {{"--he"}, Request::help, {}},
      {{"--h"}, Request::help, {}},
      {{"--vers", "25"}, Request::version, {"25"}},
      {{"--v"}, Request::version, {}},
      {{"-w", "-l", "en"}, Request::dialogue, {}},
  };
  for (const auto& c : cases) {
    const Command_Line command = Parsed(c.arguments);
    const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
    EXPECT_EQ(command.request, c.request) << shown;
    EXPECT_EQ(Operands(command), c.operands) << shown;
  }
}

// As getopt takes them: a letter's value in the rest of its argument or in the next one, letters
// together, long options with "=" or a space; the last language given counts.
TEST(Command_Line, OptionsOfTheReport) {
  const struct {
    std::vector<const char*> arguments;
    Languages languages;
    bool words_only;
    std::vector<std::string> operands;
  } cases[] = {
      {{"25"}, Languages::both, false, {"25"}},
      {{"-l", "ru", "25"}, Languages::russian, false, {"25"}},
      {{"-lru", "25"}, Languages::russian, false, {"25"}},
      {{"--language=en", "25"}, Languages::english, false, {"25"}},
      {{"--language", "en", "25"}, Languages::english, false, {"25"}},
      {{"-l", "ru", "-l", "en", "25"}, Languages::english, false, {"25"}},
      {{"-w", "25"}, Languages::both, true, {"25"}},
      {{"--words", "25"}, Languages::both, true, {"25"}},
      {{"-wl", "en", "25"}, Languages::english, true, {"25"}},
      {{"-wlen", "-"}, Languages::english, true, {"(standard input)"}},
      // Shortened names; language codes in any case.
      {{"--lang=en", "25"}, Languages::english, false, {"25"}},
      {{"--l", "ru", "25"}, Languages::russian, false, {"25"}},
      {{"--wor", "25"}, Languages::both, true, {"25"}},
      {{"-l", "RU", "25"}, Languages::russian, false, {"25"}},
      {{"-lEn", "25"}, Languages::english, false, {"25"}},
      {{"--language=eN", "25"}, Languages::english, false, {"25"}},
      {{"25", "-w", "8", "-l", "ru"}, Languages::russian, true, {"25", "8"}},
      // The value is taken whatever it looks like; after "--", -w is a number.
      {{"-l", "en", "--", "-w"}, Languages::english, false, {"-w"}},
  };
  for (const auto& c : cases) {
    const Command_Line command = Parsed(c.arguments);
    const std::string shown = c.arguments.front();
    EXPECT_EQ(command.request, Request::numbers) << shown;
    EXPECT_EQ(command.options.languages, c.languages) << shown;
    EXPECT_EQ(command.options.words_only, c.words_only) << shown;
    EXPECT_EQ(Operands(command), c.operands) << shown;
  }
}

TEST(Command_Line, AWrongOptionRefusesTheWholeCommandLine) {
  const std::string see_help = "'; see 'numwords --help'.";
  const struct {
    std::vector<const char*> arguments;
    std::string line;  // the parts of the refusal's line, with the typed part in brackets
  } cases[] = {
      // Every letter after '-', from the first to the last of each case; in a group of letters,
      // the unknown one alone, as getopt names it.
      {{"-x"}, "unknown option '[-x]" + see_help},
      {{"-a"}, "unknown option '[-a]" + see_help},
      {{"-z"}, "unknown option '[-z]" + see_help},
      {{"-A"}, "unknown option '[-A]" + see_help},
      {{"-Z5"}, "unknown option '[-Z]" + see_help},
      {{"-wx"}, "unknown option '[-x]" + see_help},
      {{"-hwW"}, "unknown option '[-W]" + see_help},
      // The first wrong option is the one named.
      {{"-x", "-y"}, "unknown option '[-x]" + see_help},
      {{"--bogus", "-l", "xx"}, "unknown option '[--bogus]" + see_help},
      {{"25", "--bogus"}, "unknown option '[--bogus]" + see_help},
      {{"--help", "--helpme"}, "unknown option '[--helpme]" + see_help},
      {{"--5"}, "unknown option '[--5]" + see_help},
      {{"--=en"}, "unknown option '[--=en]" + see_help},
      {{"--languages=en"}, "unknown option '[--languages=en]" + see_help},
      {{"-v", "--"}, "unknown option '[-v]" + see_help},
      // A language is ru or en, and nothing else: no other word, no beginning of either.
      {{"-l", "xx", "25"}, "unknown language '[xx]'; use ru or en."},
      {{"--language=xx"}, "unknown language '[xx]'; use ru or en."},
      {{"--language="}, "unknown language '[]'; use ru or en."},
      {{"-l", ""}, "unknown language '[]'; use ru or en."},
      {{"-l", "rus"}, "unknown language '[rus]'; use ru or en."},
      {{"-lr"}, "unknown language '[r]'; use ru or en."},
      {{"--lang=e"}, "unknown language '[e]'; use ru or en."},
      {{"-l", "RUS"}, "unknown language '[RUS]'; use ru or en."},
      {{"25", "-l"}, "option '[-l]' needs a language; use ru or en."},
      {{"-wl"}, "option '[-l]' needs a language; use ru or en."},
      {{"--language"}, "option '[--language]' needs a language; use ru or en."},
      {{"--lan"}, "option '[--language]' needs a language; use ru or en."},
      {{"--words=x"}, "option '[--words]' takes no value; see 'numwords --help'."},
      {{"--wo=x"}, "option '[--words]' takes no value; see 'numwords --help'."},
      {{"--help=x"}, "option '[--help]' takes no value; see 'numwords --help'."},
  };
  for (const auto& c : cases) {
    const Command_Line command = Parsed(c.arguments);
    EXPECT_EQ(command.request, Request::refused) << c.line;
    EXPECT_EQ(command.refusal_before + "[" + command.refused + "]" + command.refusal_after, c.line);
  }
}

}  // namespace
}  // namespace numwords
