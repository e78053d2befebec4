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
      {{" +0025 \t\r\v\f"}, report_25, "", 0},
      {{"1,000", "25"}, report_25, Refused("1,000", test::not_digits_line), 1},
      {{"25", "12abc", "0", "25"},
       report_25 + report_25,
       Refused("12abc", test::not_digits_line) + Refused("0", test::zero_line),
       1},
      {{"10000000000000"}, "", Refused("10000000000000", test::size_line), 1},
      {{"-5"}, "", Refused("-5", test::not_digits_line), 1},
      {{""}, "", Refused("", test::not_digits_line), 1},
      // An argument is the number's line without its line end: a line feed anywhere refuses
      // it, and that is looked at before the value.
      {{"25\n"}, "", Refused("25\n", test::not_digits_line), 1},
      {{"\n25"}, "", Refused("\n25", test::not_digits_line), 1},
      {{"25\nabc"}, "", Refused("25\nabc", test::not_digits_line), 1},
      {{"10000000000000\n0"}, "", Refused("10000000000000\n0", test::not_digits_line), 1},
#ifndef _WIN32
      // A byte above 0x7F is no digit and no blank, and no end of the argument either. (On
      // Windows an argument is UTF-8 made from UTF-16, which never holds the byte 0xFF.)
      {{"25\xff"}, "", Refused("25\xff", test::not_digits_line), 1},
#endif
      // Beyond the 64 bits of the value, from their largest number on: above the bound, or
      // negative.
      {{"99999999999999999999"}, "", Refused("99999999999999999999", test::size_line), 1},
      {{"9223372036854775807"}, "", Refused("9223372036854775807", test::size_line), 1},
      {{"9223372036854775808"}, "", Refused("9223372036854775808", test::size_line), 1},
      {{"-9223372036854775808"}, "", Refused("-9223372036854775808", test::not_digits_line), 1},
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

// Records what has reached it at each flush.
class Flushes_Recorded : public std::stringbuf {
 public:
  std::vector<std::string> flushed;

 protected:
  int sync() override {
    flushed.push_back(str());
    return 0;
  }
};

// At a terminal each report goes out as soon as it is made; elsewhere the reports go out in
// blocks, and the stream is flushed only before a refusal.
TEST(Report_Numbers, EachReportFlushedOnlyWhenAsked) {
  const std::string two = report_25 + report_25;
  const std::string three = two + report_25;
  for (const bool flush_each_report : {true, false}) {
    Flushes_Recorded buffer;
    std::ostream out(&buffer);
    std::ostringstream errors;
    EXPECT_EQ(Report_Numbers({"25", "25", "0", "25"}, out, errors, flush_each_report), 1);
    const std::vector<std::string> expected =
        flush_each_report ? std::vector<std::string>{report_25, two, two, three}
                          : std::vector<std::string>{two};
    EXPECT_EQ(buffer.flushed, expected) << flush_each_report;
  }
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
