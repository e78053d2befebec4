#include "driver/Command_Line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace numwords {
namespace {

using Request = Command_Line::Request;

Command_Line Parsed(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "numwords");
  return Command_Line::Parse(static_cast<int>(arguments.size()), arguments.data());
}

std::vector<std::string> Numbers(const Command_Line& command) {
  return std::vector<std::string>(command.numbers.begin(), command.numbers.end());
}

TEST(Command_Line, ArgumentsAndWhatTheyAskFor) {
  const struct {
    std::vector<const char*> arguments;
    Request request;
    std::vector<std::string> numbers;
  } cases[] = {
      {{}, Request::dialogue, {}},
      {{"25"}, Request::numbers, {"25"}},
      {{"8", "1,000", "64"}, Request::numbers, {"8", "1,000", "64"}},
      // Only '-' and a letter, or "--", begins an option: every other argument is a number,
      // which its report judges.
      {{"-5"}, Request::numbers, {"-5"}},
      {{"-1,000", "-5 ", "-", "- 5", "-+5", "-"},
       Request::numbers,
       {"-1,000", "-5 ", "-", "- 5", "-+5", "-"}},
      {{"", " 25 ", "+7"}, Request::numbers, {"", " 25 ", "+7"}},
      // "--" ends the options; a second one is a number.
      {{"--", "--help", "-x", "--"}, Request::numbers, {"--help", "-x", "--"}},
      {{"--"}, Request::dialogue, {}},
      {{"25", "--", "-5"}, Request::numbers, {"25", "-5"}},
      // Options are looked at first: help wins over the version, both over numbers.
      {{"25", "--version"}, Request::version, {"25"}},
      {{"--version", "-h", "25"}, Request::help, {"25"}},
      {{"--help"}, Request::help, {}},
  };
  for (const auto& c : cases) {
    const Command_Line command = Parsed(c.arguments);
    const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
    EXPECT_EQ(command.request, c.request) << shown;
    EXPECT_EQ(Numbers(command), c.numbers) << shown;
  }
}

TEST(Command_Line, AnUnknownOptionRefusesTheWholeCommandLine) {
  const struct {
    std::vector<const char*> arguments;
    const char* refused;
  } cases[] = {
      // Every letter after '-', from the first to the last of each case.
      {{"-x"}, "-x"},
      {{"-a"}, "-a"},
      {{"-z"}, "-z"},
      {{"-A"}, "-A"},
      {{"-Z5"}, "-Z5"},
      {{"25", "--bogus"}, "--bogus"},
      {{"--help", "--helpme"}, "--helpme"},
      {{"--5"}, "--5"},
      {{"-v", "--"}, "-v"},
  };
  for (const auto& c : cases) {
    const Command_Line command = Parsed(c.arguments);
    EXPECT_EQ(command.request, Request::refused) << c.refused;
    EXPECT_EQ(command.refused_option, c.refused);
  }
}

}  // namespace
}  // namespace numwords
