/*
 * Checks the word tables of the English and Russian dictionaries through their lookup methods.
 * English_Tables and Russian_Tables wrap each lookup in a Table, so that the same helpers can walk
 * tables of different sizes and languages. Expect_Tables_Sound tests the bounds and the trailing
 * space, and the HoldsTheWords tests compare the full contents that Words collects. Those tests
 * pair tables with expected words by position, so the order of rows in the two builders matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "english/Dictionary_eng.h"
#include "russian/Dictionary_rus.h"
#include "tests/Test_Text.h"

namespace numwords {
namespace {

using test::Cp1251;

// One table seen through its lookup, with the number of words it must hold.
struct Table {
  const char* name;
  // Returns a reference, so each lambda stored here spells out its return type. Without that the
  // lambda would return a std::string by value, and the reference handed back would outlive the
  // temporary it names.
  std::function<const std::string&(int)> lookup;
  int size;
};

// Copies the words at indexes 0 to size - 1. If the dictionary holds fewer words than size says,
// the lookup's exception leaves this function and fails the test.
std::vector<std::string> Words(const Table& table) {
  std::vector<std::string> words;
  words.reserve(static_cast<std::size_t>(table.size));
  for (int i = 0; i < table.size; ++i) words.push_back(table.lookup(i));
  return words;
}

// Sizes and the word rule: every index up to the size answers, the next one and -1 throw, and
// every word ends in exactly one space with no other space in it.
void Expect_Tables_Sound(const std::vector<Table>& tables) {
  for (const Table& table : tables) {
    // Catches a table longer than stated: with size 9 the last good index is 8, and 9 must throw.
    EXPECT_THROW(table.lookup(table.size), std::out_of_range) << table.name;
    EXPECT_THROW(table.lookup(-1), std::out_of_range) << table.name;
    for (const std::string& word : Words(table)) {
      // Has to come before the next check, which an empty word would pass: find gives npos, and 0
      // - 1 wraps round to the same value.
      ASSERT_GE(word.size(), 2u) << table.name;
      // find gives the first space, so equality means that it is also the last character: in "one
      // " both sides are 3.
      EXPECT_EQ(word.find(' '), word.size() - 1) << table.name << " [" << word << "]";
    }
  }
}

// The lambdas hold d by reference, so the dictionary must outlive the returned tables.
std::vector<Table> English_Tables(const Dictionary_eng& d) {
  return {
      {"units", [&d](int i) -> const std::string& { return d.Get_Units(i); }, 9},
      {"teens", [&d](int i) -> const std::string& { return d.Get_Teens(i); }, 9},
      {"tens", [&d](int i) -> const std::string& { return d.Get_Tens(i); }, 9},
      {"scales", [&d](int i) -> const std::string& { return d.Get_Scales(i); }, 5},
  };
}

std::vector<Table> Russian_Tables(const Dictionary_rus& d) {
  return {
      {"units", [&d](int i) -> const std::string& { return d.Get_Units(i); }, 9},
      {"feminine_units", [&d](int i) -> const std::string& { return d.Get_Feminine_Units(i); }, 2},
      {"teens", [&d](int i) -> const std::string& { return d.Get_Teens(i); }, 9},
      {"tens", [&d](int i) -> const std::string& { return d.Get_Tens(i); }, 9},
      {"hundreds", [&d](int i) -> const std::string& { return d.Get_Hundreds(i); }, 9},
      {"thousands", [&d](int i) -> const std::string& { return d.Get_Thousands(i); }, 3},
      {"millions", [&d](int i) -> const std::string& { return d.Get_Millions(i); }, 3},
      {"billions", [&d](int i) -> const std::string& { return d.Get_Billions(i); }, 3},
      {"trillions", [&d](int i) -> const std::string& { return d.Get_Trillions(i); }, 3},
  };
}

TEST(Dictionary_eng, TablesHaveTheirSizesAndOneTrailingSpace) {
  const Dictionary_eng dictionary;
  Expect_Tables_Sound(English_Tables(dictionary));
}

TEST(Dictionary_eng, HoldsTheWords) {
  const Dictionary_eng d;
  const std::vector<Table> tables = English_Tables(d);
  // Index 0 holds the word for 1, so a digit n is found at n - 1.
  EXPECT_EQ(Words(tables[0]), (std::vector<std::string>{"one ", "two ", "three ", "four ", "five ",
                                                        "six ", "seven ", "eight ", "nine "}));
  EXPECT_EQ(Words(tables[1]),
            (std::vector<std::string>{"eleven ", "twelve ", "thirteen ", "fourteen ", "fifteen ",
                                      "sixteen ", "seventeen ", "eighteen ", "nineteen "}));
  EXPECT_EQ(Words(tables[2]),
            (std::vector<std::string>{"ten ", "twenty ", "thirty ", "forty ", "fifty ", "sixty ",
                                      "seventy ", "eighty ", "ninety "}));
  EXPECT_EQ(Words(tables[3]), (std::vector<std::string>{"hundred ", "thousand ", "million ",
                                                        "billion ", "trillion "}));
}

TEST(Dictionary_rus, TablesHaveTheirSizesAndOneTrailingSpace) {
  const Dictionary_rus dictionary;
  Expect_Tables_Sound(Russian_Tables(dictionary));
}

TEST(Dictionary_rus, HoldsTheWordsInWindows1251) {
  const Dictionary_rus d;
  const std::vector<Table> tables = Russian_Tables(d);
  // Rows follow the order of Russian_Tables. The three forms of a scale word go with counts such
  // as 1 тысяча, 2 тысячи and 5 тысяч.
  const std::vector<std::vector<std::string>> expected = {
      {"один ", "два ", "три ", "четыре ", "пять ", "шесть ", "семь ", "восемь ", "девять "},
      {"одна ", "две "},
      {"одиннадцать ", "двенадцать ", "тринадцать ", "четырнадцать ", "пятнадцать ", "шестнадцать ",
       "семнадцать ", "восемнадцать ", "девятнадцать "},
      {"десять ", "двадцать ", "тридцать ", "сорок ", "пятьдесят ", "шестьдесят ", "семьдесят ",
       "восемьдесят ", "девяносто "},
      {"сто ", "двести ", "триста ", "четыреста ", "пятьсот ", "шестьсот ", "семьсот ",
       "восемьсот ", "девятьсот "},
      {"тысяча ", "тысячи ", "тысяч "},
      {"миллион ", "миллиона ", "миллионов "},
      {"миллиард ", "миллиарда ", "миллиардов "},
      {"триллион ", "триллиона ", "триллионов "},
  };
  // Stops the test on a mismatch, since the loop indexes both vectors with the same t.
  ASSERT_EQ(tables.size(), expected.size());
  for (std::size_t t = 0; t < tables.size(); ++t) {
    EXPECT_EQ(Words(tables[t]), Cp1251(expected[t])) << tables[t].name;
  }
  // One byte per letter, plus the space.
  EXPECT_EQ(d.Get_Units(0), "\xEE\xE4\xE8\xED ");
}

}  // namespace
}  // namespace numwords
