#include "console/Input_Buffer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "tests/Test_Inputs.h"

namespace numwords {
namespace {

// Everything `in` gives up to its end.
std::string Rest_Of(Input_Buffer& in) {
  std::string text;
  for (int c = in.Get(); c != Input_Buffer::end; c = in.Get()) text += static_cast<char>(c);
  return text;
}

TEST(Input_Buffer, GivesEveryByteInOrderWhateverTheReadsGive) {
  std::string text;
  for (int i = 0; i < 200000; ++i) text += static_cast<char>(i * 7);
  for (const std::size_t piece : {std::size_t{1}, std::size_t{4096}, text.size()}) {
    Input_Buffer in(test::Reading(text, 0, piece));
    EXPECT_EQ(Rest_Of(in), text) << piece;
    EXPECT_EQ(in.Error(), 0);
  }
}

// A read interrupted by a signal is no failure: it is made again.
TEST(Input_Buffer, ReadInterruptedBySignalIsMadeAgain) {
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
  const char* const reads[] = {"25\n", "", "26\n", ""};
  int next = 0;
  Input_Buffer in([&reads, &next](char* into, std::size_t) {
    const std::string text = reads[next++];
    text.copy(into, text.size());
    return static_cast<long>(text.size());
  });
  EXPECT_EQ(Rest_Of(in), "25\n");
  EXPECT_EQ(Rest_Of(in), "26\n");
  EXPECT_EQ(in.Error(), 0);
}

}  // namespace
}  // namespace numwords
