// The records of fields, read from an input that comes in pieces of any size: one byte a read
// puts every look past a byte (a CR before its LF, a doubled quote) across the buffer's end.
#include "driver/Record_Scanner.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "driver/Field_Reports.h"
#include "tests/Test_Inputs.h"

namespace numwords {
namespace {

// What the scanner gave for one record: the line where it began, each field's content, and its
// line end.
struct Record {
  unsigned long long line;
  std::vector<std::string> fields;
  std::string line_end;

  bool operator==(const Record& other) const {
    return line == other.line && fields == other.fields && line_end == other.line_end;
  }
};

std::ostream& operator<<(std::ostream& out, const Record& record) {
  out << "line " << record.line << ":";
  for (const std::string& field : record.fields) out << " [" << field << "]";
  return out << " end ["
             << (record.line_end == "\r\n" ? "CRLF"
                 : record.line_end == "\n" ? "LF"
                                           : "")
             << "]";
}

// Every record of `text`, read in pieces of `piece` bytes, and what the scanner copied.
std::vector<Record> Records_Of(const std::string& text, std::size_t piece, std::string& copied) {
  Input_Buffer in(test::Reading(text, 0, piece));
  std::ostringstream out;
  Record_Scanner scanner(in, out, ';');
  std::vector<Record> records;
  while (scanner.Begin()) {
    Record record{scanner.Line(), {""}, ""};
    for (int c = scanner.Next(); c != Record_Scanner::record_end; c = scanner.Next()) {
      if (c == Record_Scanner::field_end) {
        record.fields.emplace_back();
      } else {
        record.fields.back() += static_cast<char>(c);
      }
    }
    EXPECT_EQ(scanner.Field(), record.fields.size());
    record.line_end = scanner.Line_End();
    records.push_back(record);
  }
  copied = out.str();
  return records;
}

TEST(Record_Scanner, FieldsQuotesAndLineEndsInPiecesOfAnySize) {
  const std::string text =
      "a;b\r\n"               // CRLF
      "\"x;y\";\"q\"\"r\"\n"  // the delimiter and a doubled quote in quotes
      "\"two\r\nlines\";z\n"  // a line end in quotes: the next record begins on line 5
      "m\"id;\"c\"d;\r\n"     // a quote inside a field, bytes after a closing one, an empty field
      "\r\n"                  // an empty line
      "cr\rin;\"\"\n"         // a CR alone is a byte of its field; an empty quoted field
      "\"open;to the end";    // a quote that never closes, and no line end
  const std::vector<Record> expected = {
      {1, {"a", "b"}, "\r\n"},
      {2, {"x;y", "q\"r"}, "\n"},
      {3, {"two\r\nlines", "z"}, "\n"},
      {5, {"m\"id", "cd", ""}, "\r\n"},
      {6, {""}, "\r\n"},
      {7, {"cr\rin", ""}, "\n"},
      {8, {"open;to the end"}, ""},
  };
  // Every byte but the records' line ends.
  const std::string copied_bytes =
      "a;b\"x;y\";\"q\"\"r\"\"two\r\nlines\";zm\"id;\"c\"d;cr\rin;\"\"\"open;to the end";
  for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{4096}}) {
    std::string copied;
    EXPECT_EQ(Records_Of(text, piece, copied), expected) << piece;
    EXPECT_EQ(copied, copied_bytes) << piece;
  }
}

// A record that the buffer holds whole and one read byte by byte give the same bytes: the file
// is read in one piece, where most records are taken where they stand, and a byte a read.
TEST(Record_Scanner, HeldRecordsAndRecordsReadByteByByteGiveTheSameBytes) {
  Report_Options options(Report_Options::Languages::english, Operand_Kind::words);
  options.fields.field = 2;
  options.fields.delimiter = ';';
  const std::string text = "a;1\r\nb;\"2\"\n\nc;x\nd\n;21;e\r\n\"f\ng\";3\nh;4";
  const std::string expected =
      "a;1;one\r\nb;\"2\";two\n\nc;x;\nd;\n;21;e;twenty one\r\n\"f\ng\";3;three\nh;4;four";
  const std::string errors =
      "numwords: line 4, field 2: 'x': There are not all symbols are digits. Please enter the "
      "correct value.\n"
      "numwords: line 5: only 1 field.\n";
  for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, text.size()}) {
    Input_Buffer in(test::Reading(text, 0, piece));
    std::ostringstream out;
    std::ostringstream error_out;
    EXPECT_EQ(Report_Fields(in, out, error_out, options), 1) << piece;
    EXPECT_EQ(out.str(), expected) << piece;
    EXPECT_EQ(error_out.str(), errors) << piece;
  }
}

// A read that fails ends the records where it fails, what was read before it written: the record
// it cut short without its words, as a line that a failure cuts short is not reported.
TEST(Record_Scanner, AFailedReadEndsTheRecords) {
  Report_Options options(Report_Options::Languages::english, Operand_Kind::words);
  options.fields.field = 1;
  options.fields.delimiter = ';';
  for (const std::size_t piece : {std::size_t{1}, std::size_t{4096}}) {
    Input_Buffer in(test::Reading("5;x\n6;", EIO, piece));
    std::ostringstream out;
    std::ostringstream errors;
    EXPECT_EQ(Report_Fields(in, out, errors, options), 1) << piece;
    EXPECT_EQ(out.str(), "5;x;five\n6;") << piece;
    EXPECT_EQ(errors.str(),
              std::string("numwords: could not read standard input: ") + std::strerror(EIO) + "\n")
        << piece;
  }
}

}  // namespace
}  // namespace numwords
