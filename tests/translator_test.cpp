// What both translators share: Init, Print_Words and Clear, and the contract of Translate.
#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "english/Translator_eng.h"
#include "russian/Translator_rus.h"
#include "tests/Console_Bytes.h"
#include "tests/Test_Inputs.h"
#include "tests/Test_Text.h"
#include "tests/Translate_Contract.h"

namespace numwords {
namespace {

using test::Storage;
using test::Words;

// GoogleTest builds a new fixture for each test, so no digits carry over between tests. The base
// class depends on the type parameter, which is why the tests reach its members through `this->`.
template <class Translator>
class Translator_Shared : public ::testing::Test {
 protected:
  // The lists a translator holds are private; a Display that finds them empty throws the
  // decimal failure without writing anything, which is how a test sees that they are empty.
  void Expect_Empty() {
    std::ostringstream out;
    EXPECT_THROW(translator.Display(out), std::runtime_error);
    EXPECT_EQ(out.str(), "");
  }

  // The digit lines of the block show the loaded digits.
  std::string Digit_Lines() {
    // Skips the header line and cuts the next two at their first space, which leaves the digits
    // alone: 123 loaded once gives "123/173".
    std::ostringstream out;
    translator.Display(out);
    std::istringstream lines(out.str());
    std::string header, decimal, octal;
    std::getline(lines, header);
    std::getline(lines, decimal);
    std::getline(lines, octal);
    return decimal.substr(0, decimal.find(' ')) + "/" + octal.substr(0, octal.find(' '));
  }

  Translator translator;
};

typedef ::testing::Types<Translator_eng, Translator_rus> Translators;

// Test names that say the language: Translator_Shared/English.InitLoadsBothDigitLists.
struct Language_Names {
  template <class Translator>
  static std::string GetName(int) {
    // A type other than Translator_eng is named Russian, so a third translator in the list above
    // needs its own case here.
    return std::is_same<Translator, Translator_eng>::value ? "English" : "Russian";
  }
};
TYPED_TEST_SUITE(Translator_Shared, Translators, Language_Names);

TYPED_TEST(Translator_Shared, InitLoadsBothDigitLists) {
  EXPECT_TRUE(this->translator.Init(Storage(123)));  // octal 173
  EXPECT_EQ(this->Digit_Lines(), "123/173");
}

TYPED_TEST(Translator_Shared, SecondInitAppendsTheDigitsAgain) {
  const auto storage = Storage(123);
  EXPECT_TRUE(this->translator.Init(storage));
  EXPECT_TRUE(this->translator.Init(storage));
  // Init adds to the lists and does not replace them, so a caller that wants only the new number
  // must empty them first.
  EXPECT_EQ(this->Digit_Lines(), "123123/173173");
}

TYPED_TEST(Translator_Shared, InitOfAnEmptyStorageFails) {
  EXPECT_FALSE(this->translator.Init(boost::make_shared<Storage_Values>()));
}

TYPED_TEST(Translator_Shared, InitThrowsAtANonDigit) {
  // A refused negative number leaves its decimal text "-8" behind.
  auto storage = boost::make_shared<Storage_Values>();
  // The throw is caught here so that the same storage, with its leftover text, can go on to Init.
  // The minus sign is then the character that cannot be cast to a digit.
  EXPECT_THROW(storage->Set_Value(-8), std::runtime_error);
  EXPECT_THROW(this->translator.Init(storage), boost::bad_lexical_cast);
}

TYPED_TEST(Translator_Shared, PrintWordsWritesElementsBackToBackAndClears) {
  // An ASSERT, because with nothing loaded the final check for empty lists would pass without
  // proving that Print_Words cleared them.
  ASSERT_TRUE(this->translator.Init(Storage(5)));
  std::ostringstream out;
  // No separator is added between elements: the space after "five" is part of the element itself.
  EXPECT_TRUE(this->translator.Print_Words(out, Words({"five ", "in decimal system."})));
  EXPECT_EQ(out.str(), "five in decimal system.");
  this->Expect_Empty();
}

TYPED_TEST(Translator_Shared, PrintWordsOfAnEmptyListStillClears) {
  ASSERT_TRUE(this->translator.Init(Storage(5)));
  std::ostringstream out;
  EXPECT_TRUE(this->translator.Print_Words(out, Words()));
  EXPECT_EQ(out.str(), "");
  this->Expect_Empty();
}

TYPED_TEST(Translator_Shared, PrintWordsOnAFailedStreamReportsItAndClears) {
  ASSERT_TRUE(this->translator.Init(Storage(5)));
  std::ostringstream out;
  // With failbit set beforehand every insertion is a no-op, so the text stays empty. The lists
  // must be cleared even though the result is false.
  out.setstate(std::ios::failbit);
  EXPECT_FALSE(this->translator.Print_Words(out, Words({"five "})));
  EXPECT_EQ(out.str(), "");
  this->Expect_Empty();
}

TYPED_TEST(Translator_Shared, PrintWordsIgnoresEofbit) {
  std::ostringstream out;
  // With eofbit alone, good() is false but fail() is also false, so success has to be judged by
  // fail(). The empty list keeps word output out of the question.
  out.setstate(std::ios::eofbit);
  EXPECT_TRUE(this->translator.Print_Words(out, Words()));
}

TYPED_TEST(Translator_Shared, PrintWordsWritesWindows1251InTheConsoleCodePage) {
  std::ostringstream out;
  // Both translators get the Cyrillic word, the English one too, since the conversion belongs to
  // the shared printing and not to a language.
  EXPECT_TRUE(this->translator.Print_Words(out, Words({test::Cp1251("двадцать "), "25"})));
  EXPECT_EQ(out.str(), test::Console_Bytes("двадцать 25"));
}

TYPED_TEST(Translator_Shared, ClearEmptiesAndKeepsTheDictionary) {
  // Clearing a translator that holds nothing also succeeds.
  EXPECT_TRUE(this->translator.Clear());
  ASSERT_TRUE(this->translator.Init(Storage(7)));
  EXPECT_TRUE(this->translator.Clear());
  this->Expect_Empty();
  // The words are still there for the next number.
  ASSERT_TRUE(this->translator.Init(Storage(7)));
  const auto words = Words();
  // Translate spells the digits passed to it and appends to the list given, so one element for 7
  // shows that the dictionary outlived both Clear calls.
  EXPECT_TRUE(this->translator.Translate(test::Digits("7"), words));
  EXPECT_EQ(words->size(), 1u);
}

TYPED_TEST(Translator_Shared, TranslateGivesNoWordsOutsideItsContract) {
  // Spell_By_Groups returns before its first Append call when the list is empty, starts with 0 or
  // has more than fifteen digits.
  test::Expect_No_Words_Outside_The_Contract(this->translator);
}

TYPED_TEST(Translator_Shared, TranslateGivesNoWordsForAValueOutsideZeroToNine) {
  // The whole list is checked before any group is spelled, so a bad units digit cannot leave the
  // words of higher groups behind.
  test::Expect_Bad_Digit_Refused(this->translator);
}

}  // namespace
}  // namespace numwords
