#ifndef NUMWORDS_DRIVER_RECORD_SCANNER_H
#define NUMWORDS_DRIVER_RECORD_SCANNER_H

#include <cstddef>
#include <ostream>
#include <streambuf>

#include "console/Input_Buffer.h"

namespace numwords {

// Reads records of fields, one after another, as CSV has them: fields separated by one byte, a
// record ended by its line end ("\n" or "\r\n") or by the input's end, and a field that begins
// with a double quote quoted up to the next lone one, so that it may hold the delimiter, line
// ends and a doubled quote for a quote. A quote elsewhere, and whatever follows a field's closing
// quote, are bytes of the field. Every byte of a record but its line end goes to `out` as it is
// read, so that a record of any length is copied without being held; the line end is the
// caller's to write. A field's content comes without its quotes.
class Record_Scanner {
 public:
  // What Next gives at the end of a field that a delimiter ends, and at the end of the record.
  static constexpr int field_end = -2;
  static constexpr int record_end = -3;

  Record_Scanner(Input_Buffer& in, std::ostream& out, char delimiter);

  // Begins the next record; false, with nothing read, once the input has ended. Throws
  // Input_Error when the input cannot be read.
  bool Begin();

  // The next byte of the field's content; or field_end, after which the next field begins; or
  // record_end, after which only Begin reads on. Throws Input_Error when the input cannot be read.
  int Next();

  // Takes the record at the input's place when the buffer holds it whole up to its line feed and
  // it has no quote, the most common record of all, without reading it byte by byte: its bytes
  // before its line end are then [first, last), held until the next Begin, and none of them is
  // copied; Line, Empty and Line_End are the record's. False, with nothing taken, for any other.
  bool Take_Held_Record(const char*& first, const char*& last);

  // The number of the field that Next reads, counted from 1: after record_end, the record's count
  // of fields.
  std::size_t Field() const noexcept { return field; }

  // The line where the record begins, counted from 1 over all the input.
  unsigned long long Line() const noexcept { return record_line; }

  // Whether the record is an empty line: its line end came first.
  bool Empty() const noexcept { return copied == 0 && *line_end != '\0'; }

  // The record's line end, once record_end has come: "\n", "\r\n", or "" at the input's end.
  const char* Line_End() const noexcept { return line_end; }

 private:
  // Copies one byte of the record to the output; a failed write fails the stream.
  void Copy(int c) {
    ++copied;
    if (std::streambuf::traits_type::eq_int_type(sink->sputc(static_cast<char>(c)),
                                                 std::streambuf::traits_type::eof())) {
      out.setstate(std::ios::badbit);
    }
  }
  // The input's next byte, or Input_Buffer::end; Input_Error where the input failed.
  int Get();

  Input_Buffer& in;
  std::ostream& out;
  std::streambuf* sink;
  const int delimiter;
  std::size_t field = 1;
  bool field_begins = true;  // no byte of the field has come yet
  bool quoted = false;
  std::size_t copied = 0;  // the record's bytes written so far
  const char* line_end = "";
  unsigned long long lines_ended = 0;  // the line feeds read before the record
  unsigned long long record_line = 0;
};

}  // namespace numwords

#endif
