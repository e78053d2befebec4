#include "driver/Number_Arguments.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/Console_Bytes.h"
#include "tests/Expected_Blocks.h"

namespace numwords {
namespace {

// The report of 25 as the dialogue writes it after the number's empty line.
const std::string report_25 = test::Console_Bytes(test::russian_block_25) + "\n" +
                              test::Console_Bytes(test::english_block_25) + "\n";

std::string Refused(const std::string& argument, const char* message) {
  return "numwords: '" + argument + "': " + message + "\n";
}

TEST(Report_Numbers, EachArgumentInOrderRefusalsOnTheSide) {
  const struct {
    std::vector<const char*> numbers;
    std::string out;
    std::string errors;
    int status;
  } cases[] = {
      {{"25"}, report_25, "", 0},
      {{"25", "25"}, report_25 + report_25, "", 0},
      // Judged whole, as the number's line is.
      {{" +0025 \t\r"}, report_25, "", 0},
      {{"25\n"}, report_25, "", 0},
      {{"1,000", "25"}, report_25, Refused("1,000", test::not_digits_line), 1},
      {{"25", "12abc", "0", "25"},
       report_25 + report_25,
       Refused("12abc", test::not_digits_line) + Refused("0", test::zero_line),
       1},
      {{"10000000000000"}, "", Refused("10000000000000", test::size_line), 1},
      {{"-5"}, "", Refused("-5", test::not_digits_line), 1},
      {{""}, "", Refused("", test::not_digits_line), 1},
      // Nothing may follow the number's line, and that is looked at before the value.
      {{"25\nabc"}, "", Refused("25\nabc", test::not_digits_line), 1},
      {{"10000000000000\n0"}, "", Refused("10000000000000\n0", test::not_digits_line), 1},
      {{"99999999999999999999"}, "", Refused("99999999999999999999", test::size_line), 1},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    std::ostringstream errors;
    const int status = Report_Numbers(c.numbers, out, errors);
    const std::string shown = c.numbers.front();
    EXPECT_EQ(out.str(), c.out) << shown;
    EXPECT_EQ(errors.str(), c.errors) << shown;
    EXPECT_EQ(status, c.status) << shown;
  }
}

// The bound is exact: 9999999999999 is reported, 10000000000000 refused with the size message.
TEST(Report_Numbers, TheLargestNumberIsReportedAndTheNextRefused) {
  std::ostringstream out;
  std::ostringstream errors;
  EXPECT_EQ(Report_Numbers({"9999999999999", "10000000000000"}, out, errors), 1);
  EXPECT_NE(
      out.str().find("\n9999999999999 in decimal system.\n221411634517777 in octal system.\n"),
      std::string::npos)
      << out.str();
  EXPECT_EQ(errors.str(), Refused("10000000000000", test::size_line));
}

// Output that fails ends the run at once: later arguments are not judged, and the failure to
// write is not reported as a refusal.
TEST(Report_Numbers, OutputThatFailsEndsTheRun) {
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  std::ostringstream errors;
  EXPECT_EQ(Report_Numbers({"25", "abc"}, out, errors), 1);
  EXPECT_EQ(errors.str(), "");
}

}  // namespace
}  // namespace numwords
