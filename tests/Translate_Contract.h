#ifndef NUMWORDS_TESTS_TRANSLATE_CONTRACT_H
#define NUMWORDS_TESTS_TRANSLATE_CONTRACT_H

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/Translator_Fixture.h"
#include "translator/Translator_base.h"

namespace numwords {
namespace test {

struct Spelling {
  const char* digits;
  const char* words;  // reading order, one space between words
};

// Every row: the words element by element, true, and the digit list as it was.
inline void Expect_Spellings(Translator_base& translator, const std::vector<Spelling>& rows,
                             std::vector<std::string> (*expected_words)(const std::string&)) {
  for (const Spelling& row : rows) {
    const Digit_List digits = Digits(row.digits);
    const std::vector<int> before = *digits;
    const Word_List words = Words();
    EXPECT_TRUE(translator.Translate(digits, words)) << row.digits;
    EXPECT_EQ(*words, expected_words(row.words)) << row.digits;
    EXPECT_EQ(*digits, before) << row.digits;
  }
}

// Lists without a nonzero digit give no words and false, and stay as they were.
inline void Expect_No_Words_Without_A_Nonzero_Digit(Translator_base& translator) {
  for (const char* text : {"", "0", "00", "000"}) {
    const Digit_List digits = Digits(text);
    const Word_List words = Words();
    EXPECT_FALSE(translator.Translate(digits, words)) << '"' << text << '"';
    EXPECT_TRUE(words->empty()) << '"' << text << '"';
    EXPECT_EQ(*digits, *Digits(text)) << '"' << text << '"';
  }
}

// A digit outside 0 to 9 is refused with std::out_of_range rather than read past a table.
inline void Expect_Bad_Digit_Refused(Translator_base& translator) {
  for (const std::vector<int>& bad :
       {std::vector<int>{10}, std::vector<int>{-1}, std::vector<int>{1, 10, 0}}) {
    EXPECT_THROW(translator.Translate(boost::make_shared<std::vector<int>>(bad), Words()),
                 std::out_of_range);
  }
}

}  // namespace test
}  // namespace numwords

#endif
