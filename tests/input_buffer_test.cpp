#include "console/Input_Buffer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "tests/Test_Inputs.h"

namespace numwords {
namespace {

using test::Rest_Of;

TEST(Input_Buffer, GivesEveryByteInOrderWhateverTheReadsGive) {
  std::string text;
  for (int i = 0; i < 200000; ++i) text += static_cast<char>(i * 7);
  for (const std::size_t piece : {std::size_t{1}, std::size_t{4096}, text.size()}) {
    Input_Buffer in(test::Reading(text, 0, piece));
    EXPECT_EQ(Rest_Of(in), text) << piece;
    EXPECT_EQ(in.Error(), 0);
  }
}

// A failed read ends the input and keeps its errno; no later Get reads again.
TEST(Input_Buffer, FailedReadEndsTheInputAndKeepsItsError) {
  int calls = 0;
  Input_Buffer in([&calls](char* into, std::size_t) {
    if (++calls == 1) {
      into[0] = '2';
      return 1L;
    }
    errno = EIO;
    return -1L;
  });
  EXPECT_EQ(in.Get(), '2');
  EXPECT_EQ(in.Get(), Input_Buffer::end);
  EXPECT_EQ(in.Error(), EIO);
  EXPECT_EQ(in.Get(), Input_Buffer::end);
  EXPECT_EQ(calls, 2);
}

// A read that gives nothing, a terminal's Ctrl-D, ends the input until the reader reads on: then
// the lines typed after it are read.
TEST(Input_Buffer, AnEndStaysUntilTheReaderReadsOn) {
  Input_Buffer in(test::Reads({"25\n", "", "26\n", ""}));
  EXPECT_EQ(Rest_Of(in), "25\n");
  EXPECT_EQ(in.Get(), Input_Buffer::end);  // no read: the next one would give "26\n"
  EXPECT_EQ(in.Peek(), Input_Buffer::end);
  in.Read_On();
  EXPECT_EQ(Rest_Of(in), "26\n");
  EXPECT_EQ(in.Error(), 0);
}

// A byte-order mark is skipped only where the input starts, whatever parts the reads give.
TEST(Input_Buffer, ByteOrderMarkSkippedAtTheStartOnly) {
  const std::string mark = "\xEF\xBB\xBF";
  const struct {
    std::string input;
    std::string rest;
  } cases[] = {
      {mark + "25\r\n", "25\r\n"},
      {mark, ""},
      {mark + mark + "7", mark + "7"},
      {"\xEF\xBB", "\xEF\xBB"},
      {"\xEF\xBB\xBE"
       "7",
       "\xEF\xBB\xBE"
       "7"},
      {"\xEF"
       "7",
       "\xEF"
       "7"},
      {"7" + mark, "7" + mark},
      {"", ""},
  };
  for (const auto& c : cases) {
    for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{4096}}) {
      Input_Buffer in(test::Reading(c.input, 0, piece));
      in.Skip_Byte_Order_Mark();
      EXPECT_EQ(Rest_Of(in), c.rest) << c.input << ", " << piece << " bytes a read";
    }
  }
  // Once a byte has been read, the input's start has passed.
  Input_Buffer in(test::Reading("\n" + mark + "7"));
  EXPECT_EQ(in.Get(), '\n');
  in.Skip_Byte_Order_Mark();
  EXPECT_EQ(Rest_Of(in), mark + "7");
}

// At a terminal a read gives one line: a first line that cannot begin the mark is read alone, and
// nothing more is awaited before it is taken.
TEST(Input_Buffer, ByteOrderMarkLooksNoFurtherThanItsFirstByte) {
  Input_Buffer in(test::Reads({"7\n"}));  // a second read would throw
  in.Skip_Byte_Order_Mark();
  EXPECT_EQ(in.Get(), '7');
  EXPECT_EQ(in.Get(), '\n');
}

}  // namespace
}  // namespace numwords
