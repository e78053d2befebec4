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

// A read interrupted by a signal is no failure: it is retried.
TEST(Input_Buffer, ReadInterruptedBySignalIsRetried) {
  int calls = 0;
  Input_Buffer in([&calls](char* into, std::size_t) {
    if (++calls <= 2) {
      errno = EINTR;
      return -1L;
    }
    if (calls > 3) return 0L;
    into[0] = '7';
    return 1L;
  });
  EXPECT_EQ(in.Get(), '7');
  EXPECT_EQ(in.Get(), Input_Buffer::end);
  EXPECT_EQ(in.Error(), 0);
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

// A terminal's Ctrl-D ends the input for the moment: lines typed after it are read as well.
TEST(Input_Buffer, InputGoesOnAfterAnEnd) {
  Input_Buffer in(test::Reads({"25\n", "", "26\n", ""}));
  EXPECT_EQ(Rest_Of(in), "25\n");
  EXPECT_EQ(Rest_Of(in), "26\n");
  EXPECT_EQ(in.Error(), 0);
}

}  // namespace
}  // namespace numwords
