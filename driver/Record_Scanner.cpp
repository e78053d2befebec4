/*
 * Splits buffered input into fields and records while copying what it reads byte by byte to the
 * output. Begin resets the record's state; then either Take_Held_Record takes the record whole, or
 * Next is called until record_end. Both advance the same input and line count.
 */
#include "driver/Record_Scanner.h"

#include <cstring>

#include "driver/Number_Line.h"

namespace numwords {

Record_Scanner::Record_Scanner(Input_Buffer& input, std::ostream& output, char delimiter_byte)
    : in(input),
      out(output),
      sink(output.rdbuf()),
      delimiter(static_cast<unsigned char>(delimiter_byte)) {}

int Record_Scanner::Get() {
  const int c = in.Get();
  if (c == Input_Buffer::end && in.Error() != 0) throw Input_Error(in.Error());
  return c;
}

bool Record_Scanner::Begin() {
  if (in.Peek() == Input_Buffer::end) {
    if (in.Error() != 0) throw Input_Error(in.Error());
    return false;
  }
  field = 1;
  field_begins = true;
  quoted = false;
  copied = 0;
  line_end = "";
  record_line = lines_ended + 1;
  return true;
}

bool Record_Scanner::Take_Held_Record(const char*& first, const char*& last) {
  const char* const held = in.Held();
  const auto* const feed = static_cast<const char*>(std::memchr(held, '\n', in.Held_Size()));
  if (feed == nullptr) return false;
  const auto size = static_cast<std::size_t>(feed - held);
  if (std::memchr(held, '"', size) != nullptr) return false;
  first = held;
  // For "a,b\r\n" size is 4 and last stops at 3; an empty line has no byte before its feed to
  // test.
  last = size > 0 && feed[-1] == '\r' ? feed - 1 : feed;
  line_end = last != feed ? "\r\n" : "\n";
  copied = static_cast<std::size_t>(last - first);
  ++lines_ended;
  in.Skip(size + 1);
  return true;
}

int Record_Scanner::Next() {
  for (;;) {
    const int c = Get();
    if (c == Input_Buffer::end) {
      line_end = "";
      return record_end;
    }
    if (quoted) {
      if (c == '"') {
        Copy(c);
        // The byte after a quote decides: another quote makes the pair one content byte, anything
        // else ends the quoting.
        if (in.Peek() != '"') {
          quoted = false;
          continue;
        }
        Copy(Get());
        return '"';
      }
      if (c == '\n') ++lines_ended;
      Copy(c);
      return c;
    }
    if (c == '\n' || (c == '\r' && in.Peek() == '\n')) {
      // The feed is dropped, so c still tells which line end came.
      if (c == '\r') Get();
      ++lines_ended;
      line_end = c == '\r' ? "\r\n" : "\n";
      return record_end;
    }
    Copy(c);
    if (c == delimiter) {
      ++field;
      field_begins = true;
      return field_end;
    }
    if (c == '"' && field_begins) {
      quoted = true;
      field_begins = false;
      continue;
    }
    field_begins = false;
    return c;
  }
}

}  // namespace numwords
