// The words of a decimal fraction: the Russian against a model of the rule that grammars give,
// written here from their text, in every case and every denominator; the Russian and English
// examples that grammars and usage give, by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "english/Number_Words_eng.h"
#include "russian/Number_Words_rus.h"
#include "tests/Test_Text.h"

namespace numwords {
namespace {

using C = Grammatical_Case;

// The feminine cardinals of the counts that the model takes, in the six cases, without ё.
struct Feminine_Count {
  std::int64_t count;
  const char* cases[case_count];
};

const Feminine_Count feminine_counts[] = {
    {0, {"ноль", "ноля", "нолю", "ноль", "нолем", "ноле"}},
    {1, {"одна", "одной", "одной", "одну", "одной", "одной"}},
    {2, {"две", "двух", "двум", "две", "двумя", "двух"}},
    {11,
     {"одиннадцать", "одиннадцати", "одиннадцати", "одиннадцать", "одиннадцатью", "одиннадцати"}},
    {21,
     {"двадцать одна", "двадцати одной", "двадцати одной", "двадцать одну", "двадцатью одной",
      "двадцати одной"}},
    {24,
     {"двадцать четыре", "двадцати четырех", "двадцати четырем", "двадцать четыре",
      "двадцатью четырьмя", "двадцати четырех"}},
    {25,
     {"двадцать пять", "двадцати пяти", "двадцати пяти", "двадцать пять", "двадцатью пятью",
      "двадцати пяти"}},
};

// An adjective of a hard stem that stands for a feminine noun: целая, десятая, сотая.
const char* const feminine_endings[case_count] = {"ая", "ой", "ой", "ую", "ой", "ой"};
const char* const plural_endings[case_count] = {"ые", "ых", "ым", "ые", "ыми", "ых"};

// The stems of the denominators, by the digits after the mark less 1.
const char* const denominator_stems[] = {"десят",        "сот",       "тысячн",
                                         "десятитысячн", "стотысячн", "миллионн"};

// The word after a count, as grammars give it: after 0 the genitive plural, which the noun ноль
// governs in every case; after a count that ends in 1 but not in 11, the singular of the case;
// in the nominative and the accusative the genitive plural ("две целых", "пять десятых"); in
// the other cases the plural of the case.
std::string After_Count(const std::string& stem, std::int64_t count, C grammatical_case) {
  const auto case_index = static_cast<int>(grammatical_case);
  const auto genitive = static_cast<int>(C::genitive);
  if (count == 0) return stem + plural_endings[genitive];
  if (count % 10 == 1 && count % 100 != 11) return stem + feminine_endings[case_index];
  if (grammatical_case == C::nominative || grammatical_case == C::accusative) {
    return stem + plural_endings[genitive];
  }
  return stem + plural_endings[case_index];
}

// A decimal fraction and its words, in UTF-8.
struct Spelled_Fraction {
  bool negative;
  std::int64_t whole;
  std::int32_t fraction;
  int places;
  const char* words;
};

// The speller's words of the row's fraction, every one of them the numeral's.
void Expect_Words(const Speller& speller, const Spelled_Fraction& row, const std::string& words) {
  const Operand_Value value =
      Operand_Value::Of_Fraction(row.negative, row.whole, row.fraction, row.places);
  std::vector<std::string> spelled;
  const std::size_t numeral = speller.Spell(value, spelled);
  EXPECT_EQ(test::Joined(spelled), words) << row.words;
  EXPECT_EQ(numeral, spelled.size()) << row.words;
}

Number_Words_rus Russian_In(C grammatical_case, Text_Style style = {}) {
  Numeral_Grammar grammar;
  grammar.grammatical_case = grammatical_case;
  return Number_Words_rus(grammar, style, Count_Noun{});
}

// Every case, every denominator, and 0, 1, 2, 11, 21, 24 and 25 as whole part and as numerator
// where the places hold it.
TEST(Fraction_Words, RussianAsTheModelOfTheRuleHasIt) {
  for (int case_index = 0; case_index < case_count; ++case_index) {
    const auto grammatical_case = static_cast<C>(case_index);
    const Number_Words_rus speller = Russian_In(grammatical_case);
    for (const Feminine_Count& whole : feminine_counts) {
      for (int places = 1; places <= 6; ++places) {
        std::int64_t denominator = 1;
        for (int i = 0; i < places; ++i) denominator *= 10;
        for (const Feminine_Count& numerator : feminine_counts) {
          if (numerator.count >= denominator) continue;
          const std::string expected =
              std::string(whole.cases[case_index]) + " " +
              After_Count("цел", whole.count, grammatical_case) + " " +
              numerator.cases[case_index] + " " +
              After_Count(denominator_stems[places - 1], numerator.count, grammatical_case);
          const Operand_Value value = Operand_Value::Of_Fraction(
              false, whole.count, static_cast<std::int32_t>(numerator.count), places);
          EXPECT_EQ(test::Spelled(speller, value), test::Cp1251(expected))
              << whole.count << "," << numerator.count << " in " << places << " places, case "
              << case_index;
        }
      }
    }
  }
}

// The examples of the grammars, the sign, the digits kept as written, and the styles.
TEST(Fraction_Words, RussianExamples) {
  struct Style {
    bool literary;
    bool yo;
  };
  const struct {
    C grammatical_case;
    Style style;
    Spelled_Fraction fraction;
  } rows[] = {
      {C::nominative, {}, {false, 2, 5, 1, "две целых пять десятых"}},
      {C::nominative, {}, {false, 5, 2, 1, "пять целых две десятых"}},
      {C::nominative, {}, {false, 2, 50, 2, "две целых пятьдесят сотых"}},
      {C::nominative, {}, {false, 0, 125, 3, "ноль целых сто двадцать пять тысячных"}},
      {C::nominative, {}, {false, 1, 1, 5, "одна целая одна стотысячная"}},
      {C::nominative, {}, {false, 3, 2, 4, "три целых две десятитысячных"}},
      {C::nominative, {}, {true, 2, 5, 1, "минус две целых пять десятых"}},
      {C::nominative, {}, {true, 0, 5, 1, "минус ноль целых пять десятых"}},
      {C::genitive, {}, {false, 2, 5, 1, "двух целых пяти десятых"}},
      {C::dative, {}, {false, 2, 5, 1, "двум целым пяти десятым"}},
      {C::instrumental, {}, {false, 2, 5, 1, "двумя целыми пятью десятыми"}},
      {C::prepositional, {}, {false, 2, 5, 1, "двух целых пяти десятых"}},
      {C::genitive, {}, {false, 1, 1, 1, "одной целой одной десятой"}},
      {C::accusative, {}, {false, 1, 1, 1, "одну целую одну десятую"}},
      {C::accusative, {}, {false, 2, 2, 1, "две целых две десятых"}},
      // A whole thousand governs the genitive plural, as a noun does.
      {C::dative, {}, {false, 1000, 1000, 6, "одной тысяче целых одной тысяче миллионных"}},
      {C::nominative, {}, {false, 21000, 1, 1, "двадцать одна тысяча целых одна десятая"}},
      {C::nominative, {}, {false, 1001, 1, 1, "одна тысяча одна целая одна десятая"}},
      {C::genitive, {false, true}, {false, 3, 4, 1, "трёх целых четырёх десятых"}},
      {C::instrumental, {false, true}, {false, 0, 0, 1, "нолём целых нолём десятых"}},
      {C::nominative, {true, false}, {false, 1000, 5, 1, "тысяча целых пять десятых"}},
      {C::nominative,
       {},
       {false, 9999999999999, 999999, 6,
        "девять триллионов девятьсот девяносто девять миллиардов девятьсот девяносто девять "
        "миллионов девятьсот девяносто девять тысяч девятьсот девяносто девять целых девятьсот "
        "девяносто девять тысяч девятьсот девяносто девять миллионных"}},
  };
  for (const auto& row : rows) {
    Text_Style style;
    style.literary = row.style.literary;
    style.yo = row.style.yo;
    Expect_Words(Russian_In(row.grammatical_case, style), row.fraction,
                 test::Cp1251(row.fraction.words));
  }
}

TEST(Fraction_Words, EnglishReadsEveryDigitAfterThePoint) {
  const struct {
    bool hyphens;
    Spelled_Fraction fraction;
  } rows[] = {
      {false, {false, 2, 5, 1, "two point five"}},
      {false, {false, 0, 125, 3, "zero point one two five"}},
      {false, {false, 21, 5, 2, "twenty one point zero five"}},
      {true, {false, 21, 5, 2, "twenty-one point zero five"}},
      {false, {false, 2, 50, 2, "two point five zero"}},
      {false, {false, 1, 0, 6, "one point zero zero zero zero zero zero"}},
      {false, {false, 0, 1234, 6, "zero point zero zero one two three four"}},
      {false, {true, 0, 5, 1, "minus zero point five"}},
      {false,
       {true, 1234, 567890, 6,
        "minus one thousand two hundred thirty four point five six seven eight nine zero"}},
  };
  for (const auto& row : rows) {
    Text_Style style;
    style.hyphens = row.hyphens;
    Expect_Words(Number_Words_eng(style, false, Count_Noun{}), row.fraction, row.fraction.words);
  }
}

}  // namespace
}  // namespace numwords
