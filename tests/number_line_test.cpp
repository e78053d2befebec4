// A line of standard input and an argument are judged alike, whichever way the line is read:
// whole from the buffer, where lines of plain digits take a way of their own, or a byte at a time
// where the buffer does not hold it whole.
#include "driver/Number_Line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tests/Test_Inputs.h"

namespace numwords {
namespace {

// What a line or an argument gave, as its kind reads it, or its refusal.
std::string Judged(const Operand_Value& value, Operand_Kind kind) {
  std::ostringstream text;
  switch (kind) {
    case Operand_Kind::report_number:
    case Operand_Kind::words:
      text << value.number;
      break;
    case Operand_Kind::amount:
      text << value.amount.whole << "." << value.amount.cents;
      break;
    case Operand_Kind::date:
    case Operand_Kind::year:
      text << value.date.year << "-" << value.date.month << "-" << value.date.day;
      break;
  }
  return text.str();
}

std::string Line_Judged(const std::string& text, const Reading& reading, std::size_t piece) {
  Input_Buffer in(test::Reading(text + "\n", 0, piece));
  Input_Line line;
  EXPECT_TRUE(Read_Input_Line(in, line, reading));
  // The line without its line end, the CR of a CRLF one included.
  const std::size_t size = text.size() - (!text.empty() && text.back() == '\r' ? 1 : 0);
  EXPECT_EQ(line.size, size) << piece;
  EXPECT_EQ(line.Held(), text.substr(0, std::min(size, sizeof line.first_bytes))) << piece;
  if (line.blank) return "blank";
  return line.refusal.empty() ? Judged(line.value, reading.kind) : line.refusal;
}

std::string Argument_Judged(const std::string& text, const Reading& reading) {
  try {
    return Judged(Operand_Of_Argument(text, reading), reading.kind);
  } catch (const std::runtime_error& refusal) {
    return refusal.what();
  }
}

TEST(Number_Line, EveryWayOfReadingJudgesALineAlike) {
  const Operand_Kind kinds[] = {Operand_Kind::report_number, Operand_Kind::words,
                                Operand_Kind::amount, Operand_Kind::date, Operand_Kind::year};
  const std::string lines[] = {
      "7",
      "0",
      "0025",
      "1990",
      "9999999999999",
      "10000000000000",
      "12\r",
      "1234\r\r",
      "0000",
      "10000",
      "2026",
      "abc",
      "",
      " \t",
      "1 000",
      "-5",
      "+5",
      "12.50",
      "2026-12-21",
      "21.12.2026",
      "1234567890123",
      std::string(100, '9'),
      std::string(100, ' ') + "25",
  };
  for (const Operand_Kind kind : kinds) {
    const Reading reading{kind, -1};
    for (const std::string& text : lines) {
      const std::string whole = Line_Judged(text, reading, 4096);
      EXPECT_EQ(Line_Judged(text, reading, 1), whole)
          << "'" << text << "', kind " << static_cast<int>(kind);
      if (whole != "blank") {
        EXPECT_EQ(Argument_Judged(text, reading), whole)
            << "'" << text << "', kind " << static_cast<int>(kind);
      }
    }
  }
  // What the ways agree on, for the lines of plain digits.
  const Reading words{Operand_Kind::words, -1};
  EXPECT_EQ(Line_Judged("0025", words, 4096), "25");
  EXPECT_EQ(Line_Judged("9999999999999", words, 4096), "9999999999999");
  EXPECT_EQ(Line_Judged("12\r", {Operand_Kind::amount, -1}, 4096), "12.0");
  EXPECT_EQ(Line_Judged("1990", {Operand_Kind::year, -1}, 4096), "1990-0-0");
  EXPECT_EQ(Line_Judged("2026", {Operand_Kind::date, -1}, 4096), "2026-0-0");
}

}  // namespace
}  // namespace numwords
