#include "driver/Operand_Reports.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "driver/Words_Grammar.h"
#include "tests/Console_Bytes.h"
#include "tests/Expected_Blocks.h"
#include "tests/Test_Inputs.h"

namespace numwords {
namespace {

// The report of 25 as the dialogue writes it after the number's empty line.
const std::string report_25 = test::Console_Bytes(test::russian_block_25) + "\n" +
                              test::Console_Bytes(test::english_block_25) + "\n";

std::string Refused(const std::string& argument, const char* message) {
  return "numwords: '" + argument + "': " + message + "\n";
}

std::string Line_Refused(int number, const std::string& text, const char* message) {
  return "numwords: line " + std::to_string(number) + ": '" + text + "': " + message + "\n";
}

struct Reported {
  std::string out;
  std::string errors;
  int status;
};

// Reports `operands`, with `input` as standard input (a read that fails with `read_error` where
// it ends, if set).
Reported Report(const std::vector<Operand>& operands, const std::string& input = "",
                const Report_Options& options = {}, int read_error = 0) {
  Input_Buffer in(test::Reading(input, read_error));
  std::ostringstream out;
  std::ostringstream errors;
  const int status = Report_Operands(operands, in, out, errors, options);
  return {out.str(), errors.str(), status};
}

const Operand standard_input = Operand::Standard_Input();

TEST(Report_Operands, EachArgumentInOrderRefusalsOnTheSide) {
  const struct {
    std::vector<Operand> numbers;
    std::string out;
    std::string errors;
    int status;
  } cases[] = {
      {{"25"}, report_25, "", 0},
      {{"25", "25"}, report_25 + report_25, "", 0},
      // Judged whole, as the number's line is.
      {{" +0025 \t\r\v\f"}, report_25, "", 0},
      {{"\xEF\xBB\xBF"
        "25"},
       report_25,
       "",
       0},
      {{"1,000", "25"}, report_25, Refused("1,000", test::not_digits_line), 1},
      {{"25", "12abc", "0", "25"},
       report_25 + report_25,
       Refused("12abc", test::not_digits_line) + Refused("0", test::zero_line),
       1},
      {{"10000000000000"}, "", Refused("10000000000000", test::size_line), 1},
      {{"-5"}, "", Refused("-5", test::not_digits_line), 1},
      {{""}, "", Refused("", test::not_digits_line), 1},
      // An argument is the number's line without its line end: a line feed anywhere refuses
      // it, and that is looked at before the value. Shown, it is a control: "\x0a".
      {{"25\n"}, "", Refused("25\\x0a", test::not_digits_line), 1},
      {{"\n25"}, "", Refused("\\x0a25", test::not_digits_line), 1},
      {{"25\nabc"}, "", Refused("25\\x0aabc", test::not_digits_line), 1},
      {{"10000000000000\n0"}, "", Refused("10000000000000\\x0a0", test::not_digits_line), 1},
      // A byte above 0x7F is no digit and no blank, and no end of the argument either; as no
      // character of UTF-8 it is shown "\xff".
      {{"25\xff"}, "", Refused("25\\xff", test::not_digits_line), 1},
      // Beyond the 64 bits of the value, from their largest number on: above the bound, or
      // negative.
      {{"99999999999999999999"}, "", Refused("99999999999999999999", test::size_line), 1},
      {{"9223372036854775807"}, "", Refused("9223372036854775807", test::size_line), 1},
      {{"9223372036854775808"}, "", Refused("9223372036854775808", test::size_line), 1},
      {{"-9223372036854775808"}, "", Refused("-9223372036854775808", test::not_digits_line), 1},
  };
  for (const auto& c : cases) {
    const Reported result = Report(c.numbers, "7\n");
    const std::string shown = c.numbers.front().text;
    EXPECT_EQ(result.out, c.out) << shown;
    EXPECT_EQ(result.errors, c.errors) << shown;
    EXPECT_EQ(result.status, c.status) << shown;
  }
}

// A refused argument is quoted by the whole characters of its first 80 bytes, and "..." when it
// is longer, as a refused line is: the bytes typed count, not those of the escapes.
TEST(Report_Operands, ALongArgumentIsQuotedByItsFirst80Bytes) {
  const struct {
    const char* name;
    std::string argument;
    std::string shown;
    const char* message;
  } rows[] = {
      {"81 digits", std::string(81, '9'), std::string(80, '9') + "...", test::size_line},
      {"80 bytes, not cut", std::string(80, 'x'), std::string(80, 'x'), test::not_digits_line},
      {"a letter across the cut", "a" + test::Repeated("ж", 50),
       "a" + test::Repeated("ж", 39) + "...", test::not_digits_line},
      {"escapes of the bytes within the cut", std::string(81, '\x1b'),
       test::Repeated("\\x1b", 80) + "...", test::not_digits_line},
      {"a no-break space that ends at the cut", std::string(78, '1') + "\u00a05",
       std::string(78, '1') + "\\u{A0}...", test::not_digits_line},
  };
  for (const auto& row : rows) {
    const Reported result = Report({row.argument.c_str()});
    EXPECT_EQ(result.errors, test::Console_Bytes(Refused(row.shown, row.message))) << row.name;
    EXPECT_EQ(result.status, 1) << row.name;
  }
}

// The bound is exact: 9999999999999 is reported, 10000000000000 refused with the size message.
TEST(Report_Operands, TheLargestNumberIsReportedAndTheNextRefused) {
  const Reported result = Report({"9999999999999", "10000000000000"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(
      result.out.find("\n9999999999999 in decimal system.\n221411634517777 in octal system.\n"),
      std::string::npos)
      << result.out;
  EXPECT_EQ(result.errors, Refused("10000000000000", test::size_line));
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
TEST(Report_Operands, EachReportFlushedOnlyWhenAsked) {
  const std::string two = report_25 + report_25;
  const std::string three = two + report_25;
  for (const bool flush_each_report : {true, false}) {
    Flushes_Recorded buffer;
    std::ostream out(&buffer);
    std::ostringstream errors;
    Input_Buffer in(test::Reading(""));
    EXPECT_EQ(Report_Operands({"25", "25", "0", "25"}, in, out, errors, {}, flush_each_report), 1);
    const std::vector<std::string> expected =
        flush_each_report ? std::vector<std::string>{report_25, two, two, three}
                          : std::vector<std::string>{two};
    EXPECT_EQ(buffer.flushed, expected) << flush_each_report;
  }
}

// Output that fails ends the run at once: later arguments are not judged, and the failure to
// write is not reported as a refusal.
TEST(Report_Operands, OutputThatFailsEndsTheRun) {
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  std::ostringstream errors;
  Input_Buffer in(test::Reading("25\nabc\n"));
  EXPECT_EQ(Report_Operands({"25", "abc", standard_input}, in, out, errors), 1);
  EXPECT_EQ(errors.str(), "");
}

// Output that fails part way through a report is no refusal of its number: the run ends there,
// with nothing on `errors` and no later operand judged, in every mode.
TEST(Report_Operands, OutputThatFailsPartWayEndsTheRun) {
  using Languages = Report_Options::Languages;
  const struct {
    const char* name;
    Report_Options options;
    std::string first;  // the first report
  } cases[] = {
      {"reports", {}, report_25},
      {"words",
       {Languages::both, Operand_Kind::words},
       test::Console_Bytes("двадцать пять\n") + "twenty five\n"},
      {"English words", {Languages::english, Operand_Kind::words}, "twenty five\n"},
  };
  for (const auto& c : cases) {
    for (const bool flush_each_report : {false, true}) {
      // Room for the first report and part of the second.
      test::Full_After buffer(c.first.size() + 3);
      std::ostream out(&buffer);
      std::ostringstream errors;
      Input_Buffer in(test::Reading("x\n25\n"));
      EXPECT_EQ(Report_Operands({"25", "25", "abc", standard_input}, in, out, errors, c.options,
                                flush_each_report),
                1)
          << c.name;
      EXPECT_EQ(errors.str(), "") << c.name;
      EXPECT_EQ(buffer.taken, c.first + c.first.substr(0, 3)) << c.name;
      EXPECT_EQ(test::Rest_Of(in), "x\n25\n") << c.name;
    }
  }
}

// The words of the decimal number alone, a line for each language; or one language's block.
TEST(Report_Operands, WhatTheOptionsAsk) {
  using Languages = Report_Options::Languages;
  const std::string russian_words = test::Console_Bytes("двадцать пять\n");
  // With the words alone a refused argument keeps its line for each language, as a refused line
  // of standard input does; the reports skip it.
  const struct {
    const char* name;
    Report_Options options;
    std::string out;
    std::string refused;
  } cases[] = {
      {"both", {Languages::both, Operand_Kind::report_number}, report_25, ""},
      {"Russian",
       {Languages::russian, Operand_Kind::report_number},
       test::Console_Bytes(test::russian_block_25) + "\n",
       ""},
      {"English",
       {Languages::english, Operand_Kind::report_number},
       test::Console_Bytes(test::english_block_25) + "\n",
       ""},
      {"words", {Languages::both, Operand_Kind::words}, russian_words + "twenty five\n", "\n\n"},
      {"Russian words", {Languages::russian, Operand_Kind::words}, russian_words, "\n"},
      {"English words", {Languages::english, Operand_Kind::words}, "twenty five\n", "\n"},
  };
  for (const auto& c : cases) {
    const Reported result = Report({"25", "x", standard_input}, "25\n", c.options);
    EXPECT_EQ(result.out, c.out + c.refused + c.out) << c.name;
    EXPECT_EQ(result.errors, Refused("x", test::not_digits_line)) << c.name;
    EXPECT_EQ(result.status, 1) << c.name;
  }
  // The longest words, and the teens and scale words that stand last.
  const Report_Options english_words{Languages::english, Operand_Kind::words};
  EXPECT_EQ(Report({"9999999999999", "1000000", "12", "1000"}, "", english_words).out,
            "nine trillion nine hundred ninety nine billion nine hundred ninety nine million nine "
            "hundred ninety nine thousand nine hundred ninety nine\n"
            "one million\ntwelve\none thousand\n");
}

// Standard input's lines, each judged as the number's line: refused ones named by their number
// among all the lines of standard input, the rest reported in order. With the words alone, each
// line gives its line: an empty one for a line of blanks and for a refused line.
TEST(Report_Operands, LinesOfStandardInput) {
  const Report_Options words{Report_Options::Languages::english, Operand_Kind::words};
  const std::string long_line(100, '7');
  const std::string shown_of_long = std::string(80, '7') + "...";
  const struct {
    const char* name;
    std::vector<Operand> operands;
    std::string input;
    std::string out;
    std::string errors;
  } cases[] = {
      {"one a line", {standard_input}, "1\n2\n3\n", "one\ntwo\nthree\n", ""},
      {"no line end at the end", {standard_input}, "1\n2", "one\ntwo\n", ""},
      {"CRLF line ends",
       {standard_input},
       "1\r\n2\r\nx\r\n",
       "one\ntwo\n\n",
       Line_Refused(3, "x", test::not_digits_line)},
      {"blank lines an empty line each, and counted",
       {standard_input},
       "\n \t\n1\n\r\n\v\f\nx\n",
       "\n\none\n\n\n\n",
       Line_Refused(6, "x", test::not_digits_line)},
      {"blanks, a sign and leading zeros", {standard_input}, " +0025 \t\n", "twenty five\n", ""},
      {"zero, negatives and grouped digits, and refusals of every kind",
       {standard_input},
       "0\n-5\n10000000000000\n25 26\n8\n-9 999 999 999 999\n1.000\n1,000 000\n",
       "zero\nminus five\n\n\neight\nminus nine trillion nine hundred ninety nine billion nine "
       "hundred ninety nine million nine hundred ninety nine thousand nine hundred ninety nine\n"
       "\n\n",
       Line_Refused(3, "10000000000000", test::size_line) +
           Line_Refused(4, "25 26", test::not_digits_line) +
           Line_Refused(7, "1.000", ambiguous_dot_message) +
           Line_Refused(8, "1,000 000", test::not_digits_line)},
      {"the text cut at 80 bytes",
       {standard_input},
       long_line + "\n" + long_line + "x\r\n",
       "\n\n",
       Line_Refused(1, shown_of_long, test::size_line) +
           Line_Refused(2, shown_of_long, test::not_digits_line)},
      {"80 bytes and a CRLF, not cut",
       {standard_input},
       std::string(80, 'x') + "\r\n",
       "\n",
       Line_Refused(1, std::string(80, 'x'), test::not_digits_line)},
      {"a byte-order mark before the first line",
       {standard_input},
       "\xEF\xBB\xBF"
       "25\r\n8\r\n",
       "twenty five\neight\n",
       ""},
      {"among numbers, in its place", {"1", standard_input, "3"}, "2\n", "one\ntwo\nthree\n", ""},
      {"twice: the second finds the end",
       {standard_input, "9", standard_input},
       "1\nx\n",
       "one\n\nnine\n",
       Line_Refused(2, "x", test::not_digits_line)},
      {"nothing at all", {standard_input}, "", "", ""},
  };
  for (const auto& c : cases) {
    const Reported result = Report(c.operands, c.input, words);
    EXPECT_EQ(result.out, c.out) << c.name;
    EXPECT_EQ(result.errors, c.errors) << c.name;
    EXPECT_EQ(result.status, c.errors.empty() ? 0 : 1) << c.name;
  }
}

// With the words alone a line in gives a line out in each language asked, so that the words line
// up with the input's lines; the reports have nothing for a line without a number.
TEST(Report_Operands, LinesWithoutANumberAsEachModeWritesThem) {
  using Languages = Report_Options::Languages;
  const std::string russian_words = test::Console_Bytes("двадцать пять\n");
  const struct {
    const char* name;
    Report_Options options;
    std::string out;
  } cases[] = {
      {"words in both languages",
       {Languages::both, Operand_Kind::words},
       russian_words + "twenty five\n\n\n\n\n"},
      {"Russian words", {Languages::russian, Operand_Kind::words}, russian_words + "\n\n"},
      {"English words", {Languages::english, Operand_Kind::words}, "twenty five\n\n\n"},
      {"the reports", {Languages::both, Operand_Kind::report_number}, report_25},
  };
  for (const auto& c : cases) {
    const Reported result = Report({standard_input}, "25\n \nx\n", c.options);
    EXPECT_EQ(result.out, c.out) << c.name;
    EXPECT_EQ(result.errors, Line_Refused(3, "x", test::not_digits_line)) << c.name;
  }
}

// A read that fails ends standard input's numbers after those before it, at the start of a line
// or within one; the arguments after it are still reported. It is told once: a later "-" has
// nothing more to read.
TEST(Report_Operands, ReadThatFails) {
  const Report_Options words{Report_Options::Languages::english, Operand_Kind::words};
  const std::string told =
      std::string("numwords: could not read standard input: ") + std::strerror(EIO) + "\n";
  const struct {
    const char* name;
    std::string input;  // what comes before the failure
    std::string out;
  } cases[] = {
      {"within a line", "1\n2\n3", "one\ntwo\nnine\n"},
      {"at the start of a line", "1\n", "one\nnine\n"},
      {"at the start", "", "nine\n"},
  };
  for (const auto& c : cases) {
    const Reported result = Report({standard_input, "9", standard_input}, c.input, words, EIO);
    EXPECT_EQ(result.out, c.out) << c.name;
    EXPECT_EQ(result.errors, told) << c.name;
    EXPECT_EQ(result.status, 1) << c.name;
  }
}

// The reports of standard input's lines go out before the next read, so that each number typed
// or sent line by line gets its answer at once.
TEST(Report_Operands, EachReadOfStandardInputFlushesTheReportsBefore) {
  Flushes_Recorded buffer;
  std::ostream out(&buffer);
  std::ostringstream errors;
  Input_Buffer in(test::Reads({"1\n", "2\n", ""}));
  const Report_Options words{Report_Options::Languages::english, Operand_Kind::words};
  EXPECT_EQ(Report_Operands({standard_input}, in, out, errors, words), 0);
  EXPECT_EQ(buffer.flushed, (std::vector<std::string>{"", "one\n", "one\ntwo\n"}));
}

}  // namespace
}  // namespace numwords
