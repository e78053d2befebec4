#include "driver/Dialogue.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>

#include "driver/Amount_Grammar.h"
#include "tests/Console_Bytes.h"
#include "tests/Expected_Blocks.h"
#include "tests/Test_Inputs.h"

namespace numwords {
namespace {

const std::string prompt_line = test::Console_Bytes(test::prompt_line);

struct Run_Result {
  std::string output;
  int status;
  int key_waits;
  std::string errors;
};

Run_Result Converse(Input_Buffer& in, std::ostream& out) {
  int key_waits = 0;
  std::ostringstream errors;
  const int status = Run_Dialogue(in, out, errors, [&key_waits, &out](std::ostream& shown) {
    ++key_waits;
    EXPECT_EQ(&shown, &out) << "the key wait flushes another stream";
  });
  return {"", status, key_waits, errors.str()};
}

Run_Result Converse(const std::string& input) {
  Input_Buffer in(test::Reading(input));
  std::ostringstream out;
  Run_Result result = Converse(in, out);
  result.output = out.str();
  return result;
}

TEST(Dialogue, CompleteRunWaitsForOneKey) {
  const Run_Result result = Converse("25\n");
  EXPECT_EQ(result.output, prompt_line + "\n" + test::Console_Bytes(test::russian_block_25) + "\n" +
                               test::english_block_25 + "\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.key_waits, 1);
  EXPECT_EQ(result.errors, "");
}

// The dialogue's report is the one the options ask for, after the same prompt and empty line.
TEST(Dialogue, ReportAsTheOptionsAsk) {
  using Languages = Report_Options::Languages;
  const struct {
    Report_Options options;
    std::string report;
  } cases[] = {
      {{Languages::english, Operand_Kind::words}, "twenty five\n"},
      {{Languages::both, Operand_Kind::words},
       test::Console_Bytes("двадцать пять\n") + "twenty five\n"},
      {{Languages::russian, Operand_Kind::report_number},
       test::Console_Bytes(test::russian_block_25) + "\n"},
  };
  for (const auto& c : cases) {
    Input_Buffer in(test::Reading("25\n"));
    std::ostringstream out;
    std::ostringstream errors;
    const int status = Run_Dialogue(
        in, out, errors, [](std::ostream&) {}, false, c.options);
    EXPECT_EQ(out.str(), prompt_line + "\n" + c.report);
    EXPECT_EQ(status, 0);
  }
}

TEST(Dialogue, EveryFailureWritesItsLineAndWaitsForOneKey) {
  const struct {
    const char* input;
    const char* line;
  } cases[] = {
      {"0", test::zero_line},
      {"-1", test::not_digits_line},
      {"x", test::not_digits_line},
      {"10000000000000", test::size_line},
      {"-9999999999999", test::not_digits_line},
      // Anything but blanks on the number's line, before the value is looked at.
      {"12abc", test::not_digits_line},
      {"25 26\n", test::not_digits_line},
      {"0abc", test::not_digits_line},
      {"10000000000000,0", test::not_digits_line},
      // What the words alone take, the report refuses: grouped digits, the minus sign U+2212.
      {"21 000", test::not_digits_line},
      {"\u2212"
       "5",
       test::not_digits_line},
  };
  for (const auto& c : cases) {
    const Run_Result result = Converse(c.input);
    EXPECT_EQ(result.output, prompt_line + c.line + "\n") << c.input;
    EXPECT_EQ(result.status, 1) << c.input;
    EXPECT_EQ(result.key_waits, 1) << c.input;
    EXPECT_EQ(result.errors, "") << c.input;
  }
}

// An amount is read from the number's line, empty lines before it skipped and the lines after
// it left, an empty one too; a refused one gets its message alone, as a number does, and the key
// wait.
TEST(Dialogue, AnAmountsLine) {
  const Report_Options options{Report_Options::Languages::english, Operand_Kind::amount};
  const struct {
    const char* input;
    std::string output;
    int status;
    const char* rest;  // of the input, unread
  } cases[] = {
      {"\n 1 234,5 \nabc\n", "\nOne thousand two hundred thirty four rubles and 50 kopecks\n", 0,
       "abc\n"},
      {"7\n\n8\n", "\nSeven rubles and 00 kopecks\n", 0, "\n8\n"},
      {"12.500\n\n7\n", std::string(ambiguous_amount_message) + "\n", 1, "\n7\n"},
      // Read up to the character that refuses it: the dialogue reads nothing after.
      {"1,00x\n", std::string(not_an_amount_message) + "\n", 1, "\n"},
  };
  for (const auto& c : cases) {
    Input_Buffer in(test::Reading(c.input));
    std::ostringstream out;
    std::ostringstream errors;
    int key_waits = 0;
    const int status = Run_Dialogue(
        in, out, errors, [&key_waits](std::ostream&) { ++key_waits; }, false, options);
    EXPECT_EQ(out.str(), test::Console_Bytes(test::amount_prompt_line) + c.output) << c.input;
    EXPECT_EQ(status, c.status) << c.input;
    EXPECT_EQ(key_waits, 1) << c.input;
    EXPECT_EQ(test::Rest_Of(in), c.rest) << c.input;
  }
}

// Blanks and empty lines before the number are skipped, whatever kind of blank they hold.
TEST(Dialogue, BlanksAndEmptyLinesBeforeTheNumber) {
  for (const char* before : {"\r\n", "\v\n", "\f", " \r\n \t\n", "\n\n\t \v\f\r"}) {
    const Run_Result result = Converse(std::string(before) + "25\n");
    EXPECT_EQ(result.status, 0) << before;
    EXPECT_NE(result.output.find("\n25 in decimal system.\n31 in octal system.\n"),
              std::string::npos)
        << before;
  }
}

TEST(Dialogue, OtherExceptionsAreAnUnknownErrorWithTheirReasonOnTheSide) {
  // The closing key wait is the last step the handlers enclose: an exception from it that is not
  // a std::runtime_error is caught as an unknown error, whose handler calls the key wait a second
  // time.
  Input_Buffer in(test::Reading("25\n"));
  std::ostringstream out;
  std::ostringstream errors;
  int key_waits = 0;
  const int status = Run_Dialogue(in, out, errors, [&key_waits](std::ostream&) {
    if (++key_waits == 1) throw std::out_of_range("table index");
  });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(key_waits, 2);
  const std::string text = out.str();
  EXPECT_EQ(text.substr(text.rfind("\n\n") + 2), "Unknown error.\n");
  EXPECT_EQ(errors.str(), "numwords: table index\n");
}

// A read that fails, at once or after part of the number's line: the line's end is never seen,
// so what came of it is no number, right or wrong. The reason is the failed read's.
TEST(Dialogue, ReadThatFailsIsNoRefusalAndNoReport) {
  for (const char* read : {"", "25 ", "25", "  \n\t"}) {
    Input_Buffer in(test::Reading(read, EIO));
    std::ostringstream out;
    const Run_Result result = Converse(in, out);
    EXPECT_EQ(out.str(), prompt_line) << read;
    EXPECT_EQ(result.errors,
              std::string("numwords: could not read standard input: ") + std::strerror(EIO) + "\n")
        << read;
    EXPECT_EQ(result.status, 1) << read;
    EXPECT_EQ(result.key_waits, 1) << read;
  }
}

TEST(Dialogue, LinesAfterTheNumbersLineAreNotRead) {
  Input_Buffer in(test::Reading(" 12 \t\r\nabc\n"));
  std::ostringstream out;
  EXPECT_EQ(Converse(in, out).status, 0);
  EXPECT_EQ(test::Rest_Of(in), "abc\n");
  EXPECT_NE(out.str().find("12 in decimal system.\n14 in octal system.\n"), std::string::npos);
}

TEST(Dialogue, OutputThatFailsMidwayIsAFailedRun) {
  const std::string up_to_english =
      prompt_line + "\n" + test::Console_Bytes(test::russian_block_25);
  // No room at all; room for the prompt and a little more; room for all but the Russian block's
  // last byte.
  for (const std::size_t room :
       {std::size_t{0}, prompt_line.size() + 5, up_to_english.size() - 1}) {
    test::Full_After buffer(room);
    std::ostream out(&buffer);
    Input_Buffer in(test::Reading("25\n"));
    const Run_Result result = Converse(in, out);
    EXPECT_EQ(result.status, 1) << room;
    // Nothing more is written, no failure line, and there is no screen to wait at.
    EXPECT_EQ(result.key_waits, 0) << room;
    EXPECT_EQ(result.errors, "") << room;
    EXPECT_EQ(buffer.taken, up_to_english.substr(0, room)) << room;
  }
  // A refusal's line that cannot be written.
  test::Full_After buffer(prompt_line.size() + 3);
  std::ostream out(&buffer);
  Input_Buffer in(test::Reading("0\n"));
  const Run_Result result = Converse(in, out);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.key_waits, 0);
  EXPECT_EQ(buffer.taken, prompt_line + "All");
}

}  // namespace
}  // namespace numwords
