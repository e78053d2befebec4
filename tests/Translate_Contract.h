#ifndef NUMWORDS_TESTS_TRANSLATE_CONTRACT_H
#define NUMWORDS_TESTS_TRANSLATE_CONTRACT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Test_Inputs.h"
#include "translator/Translator_base.h"

namespace numwords {
namespace test {

struct Spelling {
  const char* digits;
  const char* words;  // reading order, one space between words
};

// Every row: the words element by element, true, and the digit list as it was: Translate is
// handed the list itself, and only reads it.
inline void Expect_Spellings(Translator_base& translator, const std::vector<Spelling>& rows,
                             std::vector<std::string> (*expected_words)(const std::string&)) {
  for (const Spelling& row : rows) {
    const Digit_List digits = Digits(row.digits);
    const Word_List words = Words();
    EXPECT_TRUE(translator.Translate(digits, words)) << row.digits;
    EXPECT_EQ(*words, expected_words(row.words)) << row.digits;
    EXPECT_EQ(*digits, *Digits(row.digits)) << row.digits;
  }
}

// Lists outside what Translate is given, empty, beginning with 0 or longer than 15 digits, give
// no words and false, and stay as they were.
inline void Expect_No_Words_Outside_The_Contract(Translator_base& translator) {
  for (const char* text : {"", "0", "00", "000", "0000", "0001000", "01", "1000000000000000",
                           "9999999999999999", "0221411634517777"}) {
    const Digit_List digits = Digits(text);
    const Word_List words = Words();
    EXPECT_FALSE(translator.Translate(digits, words)) << '"' << text << '"';
    EXPECT_TRUE(words->empty()) << '"' << text << '"';
    EXPECT_EQ(*digits, *Digits(text)) << '"' << text << '"';
  }
}

// A list holding a value outside 0 to 9, wherever it stands, gives no words and false.
inline void Expect_Bad_Digit_Refused(Translator_base& translator) {
  for (const std::vector<int>& bad :
       {std::vector<int>{10}, std::vector<int>{-1}, std::vector<int>{1, 10, 0},
        std::vector<int>{-1, 5}, std::vector<int>{3, -7, 5}, std::vector<int>{2, 5, 11}}) {
    const Word_List words = Words();
    EXPECT_FALSE(translator.Translate(boost::make_shared<std::vector<int>>(bad), words))
        << testing::PrintToString(bad);
    EXPECT_TRUE(words->empty()) << testing::PrintToString(bad);
  }
}

}  // namespace test
}  // namespace numwords

#endif
