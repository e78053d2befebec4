/*
 * Checks the text that the translators' Display writes and the errors it throws. Block loads a
 * value with Init and returns what Display wrote, while Display_Failure turns a thrown error into
 * its message. Display uses up what Init loaded, so each successful block needs its own Init.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "english/Translator_eng.h"
#include "russian/Translator_rus.h"
#include "tests/Console_Bytes.h"
#include "tests/Expected_Blocks.h"
#include "tests/Test_Inputs.h"

namespace numwords {
namespace {

using test::Storage;

// Runs Display and returns what it threw, or "" if it threw nothing.
std::string Display_Failure(Translator_base& translator, std::ostream& out) {
  // Only std::runtime_error is turned into text; an exception of another kind goes on to the test
  // and fails it.
  try {
    translator.Display(out);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "";
}

std::string Block(Translator_base& translator, std::int64_t value) {
  // EXPECT rather than ASSERT, because ASSERT returns without a value and so can't be used in a
  // function that returns a string.
  EXPECT_TRUE(translator.Init(Storage(value)));
  std::ostringstream out;
  translator.Display(out);
  return out.str();
}

TEST(Display, BlocksOf25) {
  Translator_rus russian;
  EXPECT_EQ(Block(russian, 25), test::Console_Bytes(test::russian_block_25));
  Translator_eng english;
  EXPECT_EQ(Block(english, 25), test::english_block_25);
}

TEST(Display, SameDigitsInBothLinesBelowEight) {
  Translator_eng english;
  EXPECT_EQ(Block(english, 5),
            "in english: \n"
            "5 in decimal system.\n"
            "5 in octal system.\n"
            "five in decimal system.\n"
            "five in octal system.\n");
}

// 100 is 1*64 + 4*8 + 4, so its octal digits are 144, and the words read those digits as if they
// were a decimal number.
TEST(Display, DigitsWithoutSeparators) {
  Translator_rus russian;
  EXPECT_EQ(Block(russian, 100), test::Console_Bytes("по-русски: \n"
                                                     "100 в десятичной системе.\n"
                                                     "144 в восьмеричной системе.\n"
                                                     "сто в десятичной системе.\n"
                                                     "сто сорок четыре в восьмеричной системе.\n"));
}

// The messages for a translator with nothing loaded and for a stream that fails. Both have the
// same type, so the compiler would not notice them swapped in an initializer.
struct Language_Failures {
  const char* decimal;
  const char* display;
};

template <class Translator>
void Expect_Failures(const Language_Failures& failures) {
  // One translator serves all three blocks below, so each starts in the state the one before it
  // left.
  Translator translator;
  {
    // Never loaded: nothing to spell, nothing written.
    std::ostringstream out;
    EXPECT_EQ(Display_Failure(translator, out), failures.decimal);
    EXPECT_EQ(out.str(), "");
  }
  {
    // A second Display without a new Init finds the lists emptied by the first.
    Block(translator, 25);
    std::ostringstream out;
    EXPECT_EQ(Display_Failure(translator, out), failures.decimal);
    EXPECT_EQ(out.str(), "");
  }
  {
    // A stream that fails: the block is refused and the translator is empty afterwards.
    ASSERT_TRUE(translator.Init(Storage(25)));
    std::ostringstream out;
    // Set before Display runs, so that nothing can be written to the stream from the start.
    out.setstate(std::ios::badbit);
    EXPECT_EQ(Display_Failure(translator, out), failures.display);
    std::ostringstream again;
    // A good stream now gets the decimal message, which shows that the failed Display dropped the
    // loaded value too.
    EXPECT_EQ(Display_Failure(translator, again), failures.decimal);
  }
}

TEST(Display, EnglishFailures) {
  Expect_Failures<Translator_eng>({"Can't translate input decimal value in english language.",
                                   "Can't display the result in english language."});
}

TEST(Display, RussianFailures) {
  Expect_Failures<Translator_rus>({"Can't translate input decimal value in russian language.",
                                   "Can't display the result in russian language."});
}

}  // namespace
}  // namespace numwords
