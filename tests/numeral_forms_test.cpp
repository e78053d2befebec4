// The Russian numeral in its genders and cases, and the English ordinal: hand-checked words, by
// the rules of Russian orthography, where ICU's are wrong or missing (tests/icu_forms_test.cpp
// holds the rest against ICU).
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "english/Numeral_Forms_eng.h"
#include "russian/Numeral_Forms_rus.h"
#include "russian/Translator_rus.h"
#include "tests/Every_Case.h"
#include "tests/Number_Draws.h"
#include "tests/Test_Inputs.h"
#include "tests/Test_Text.h"

namespace numwords {
namespace {

using G = Gender;
using C = Grammatical_Case;

using test::every_case;

// The words of `number` in `forms`, in Windows-1251, the program's own encoding: what is compared
// does not hang on the console's code page.
std::string Spelled(const Numeral_Speller& forms, std::int64_t number) {
  // Append_Number adds to the list it is given, so each call starts from an empty one; a list kept
  // between calls would put an earlier number's words before this one's. The parameter is the
  // common Numeral_Speller, which lets the Russian and the English tests share this helper.
  std::vector<std::string> words;
  forms.Append_Number(number, words);
  return test::Joined(words);
}

// The default Text_Style fixes the spelling that the tables below expect: е where ё could stand
// (трехсотый), and the count of one kept before a separate тысяча (1100 is "одна тысяча сотый"). A
// change to those defaults would show up here as wrong words in many rows.
Numeral_Forms_rus Forms_Of(const Numeral_Grammar& grammar) { return {grammar, Text_Style{}}; }

// Starts from the default grammar and sets the three fields that the ordinal tables vary. Without
// `ordinal` set, the same gender and case would ask for the cardinal: 21 would end in один and not
// in первый.
Numeral_Grammar Ordinal(G gender, C grammatical_case) {
  Numeral_Grammar form;
  form.ordinal = true;
  form.gender = gender;
  form.grammatical_case = grammatical_case;
  return form;
}

// A number's ordinal in one gender, in each case from the nominative to the prepositional.
struct Declined {
  std::int64_t number;
  G gender;
  // The entry at index i is the form for every_case[i], so the order is fixed: nominative,
  // genitive, dative, accusative, instrumental, prepositional. For 3 in the masculine: третий,
  // третьего, третьему, третий, третьим, третьем.
  std::vector<std::string> cases;
};

void Expect_Declined(const std::vector<Declined>& rows) {
  for (const Declined& row : rows) {
    // The row's own list bounds the loop, so a row that leaves out its last cases is still checked
    // for those it has, while one longer than every_case would read past its end.
    for (std::size_t c = 0; c < row.cases.size(); ++c) {
      // A speller takes its grammar when it is made, so each case needs one of its own.
      const Numeral_Forms_rus forms = Forms_Of(Ordinal(row.gender, every_case[c]));
      // EXPECT lets the remaining cases run after a mismatch; the gender and the case index in the
      // message tell apart rows that share a number.
      EXPECT_EQ(Spelled(forms, row.number), test::Cp1251(row.cases[c]))
          << row.number << ", gender " << static_cast<int>(row.gender) << ", case " << c;
    }
  }
}

// The last group that is not zero decides the shape. If it is the units, only the final word is
// ordinal: 21001 is "двадцать одна тысяча" and первый. If it is a higher group, its count and its
// name fuse into one word, and the groups above stay nominative cardinals: 1002000 is "один
// миллион" and двухтысячный.
TEST(Numeral_Forms_rus, OrdinalsWhereIcuIsWrong) {
  const struct {
    std::int64_t number;
    Numeral_Grammar form;
    // In a fused word the count's parts stand in the genitive, as in пятидесяти- or трехсот-,
    // except that сто and девяносто stay whole and a final one is одно-. So 183 gives
    // сто-восьмидесяти-трех- and 101 gives сто-одно-. Only a count of exactly one disappears:
    // 1000000 is миллионный.
    const char* words;
  } rows[] = {
      {200, Ordinal(G::masculine, C::nominative), "двухсотый"},
      {1100, Ordinal(G::masculine, C::nominative), "одна тысяча сотый"},
      {2026, Ordinal(G::masculine, C::nominative), "две тысячи двадцать шестой"},
      {21001, Ordinal(G::masculine, C::nominative), "двадцать одна тысяча первый"},
      {40000, Ordinal(G::masculine, C::nominative), "сорокатысячный"},
      {90000, Ordinal(G::feminine, C::nominative), "девяностотысячная"},
      {100000, Ordinal(G::masculine, C::nominative), "стотысячный"},
      {111000, Ordinal(G::neuter, C::dative), "стоодиннадцатитысячному"},
      {1000000, Ordinal(G::masculine, C::nominative), "миллионный"},
      {1002000, Ordinal(G::masculine, C::nominative), "один миллион двухтысячный"},
      {2000000, Ordinal(G::feminine, C::genitive), "двухмиллионной"},
      {183000000, Ordinal(G::masculine, C::nominative), "стовосьмидесятитрехмиллионный"},
      {1000000000, Ordinal(G::neuter, C::nominative), "миллиардное"},
      {5000000000000, Ordinal(G::masculine, C::nominative), "пятитриллионный"},
      {3, Ordinal(G::masculine, C::dative), "третьему"},
      {80, Ordinal(G::neuter, C::nominative), "восьмидесятое"},
      {40, Ordinal(G::masculine, C::prepositional), "сороковом"},
      {40, Ordinal(G::plural, C::instrumental), "сороковыми"},
      {1990, Ordinal(G::plural, C::prepositional), "одна тысяча девятьсот девяностых"},
      {21, Ordinal(G::feminine, C::accusative), "двадцать первую"},
      // More of the same kinds: a count of one left out after higher groups, a whole hundred
      // after them, every part of a count in its combining form, the largest number.
      {1001000, Ordinal(G::masculine, C::nominative), "один миллион тысячный"},
      {5000300, Ordinal(G::feminine, C::nominative), "пять миллионов трехсотая"},
      {999000, Ordinal(G::masculine, C::nominative), "девятисотдевяностодевятитысячный"},
      {212000, Ordinal(G::plural, C::genitive), "двухсотдвенадцатитысячных"},
      {10000, Ordinal(G::neuter, C::instrumental), "десятитысячным"},
      {80000000000, Ordinal(G::masculine, C::nominative), "восьмидесятимиллиардный"},
      {9999999999999, Ordinal(G::masculine, C::nominative),
       "девять триллионов девятьсот девяносто девять миллиардов девятьсот девяносто девять "
       "миллионов девятьсот девяносто девять тысяч девятьсот девяносто девятый"},
      {9999999999000, Ordinal(G::feminine, C::nominative),
       "девять триллионов девятьсот девяносто девять миллиардов девятьсот девяносто девять "
       "миллионов девятисотдевяностодевятитысячная"},
      // Fused words whose count has hundreds, or tens made -десяти-, or hundreds made -сот-; and
      // the whole hundreds' ordinals.
      {101000, Ordinal(G::masculine, C::nominative), "стооднотысячный"},
      {201000, Ordinal(G::feminine, C::genitive), "двухсотоднотысячной"},
      {190000, Ordinal(G::neuter, C::nominative), "стодевяностотысячное"},
      {30000, Ordinal(G::feminine, C::genitive), "тридцатитысячной"},
      {50000, Ordinal(G::neuter, C::dative), "пятидесятитысячному"},
      {60000, Ordinal(G::plural, C::instrumental), "шестидесятитысячными"},
      {70000, Ordinal(G::masculine, C::prepositional), "семидесятитысячном"},
      {80000, Ordinal(G::feminine, C::accusative), "восьмидесятитысячную"},
      {300000, Ordinal(G::masculine, C::nominative), "трехсоттысячный"},
      {400000, Ordinal(G::feminine, C::nominative), "четырехсоттысячная"},
      {500000, Ordinal(G::neuter, C::genitive), "пятисоттысячного"},
      {600000, Ordinal(G::plural, C::dative), "шестисоттысячным"},
      {700000, Ordinal(G::masculine, C::instrumental), "семисоттысячным"},
      {800000, Ordinal(G::feminine, C::prepositional), "восьмисоттысячной"},
      {900000, Ordinal(G::neuter, C::accusative), "девятисоттысячное"},
      {500000000, Ordinal(G::masculine, C::nominative), "пятисотмиллионный"},
      {100, Ordinal(G::masculine, C::nominative), "сотый"},
      {100, Ordinal(G::feminine, C::genitive), "сотой"},
      {400, Ordinal(G::masculine, C::nominative), "четырехсотый"},
      {500, Ordinal(G::feminine, C::genitive), "пятисотой"},
      {600, Ordinal(G::neuter, C::instrumental), "шестисотым"},
      {700, Ordinal(G::plural, C::prepositional), "семисотых"},
      {800, Ordinal(G::masculine, C::dative), "восьмисотому"},
      {900, Ordinal(G::feminine, C::accusative), "девятисотую"},
      {2900, Ordinal(G::masculine, C::genitive), "две тысячи девятисотого"},
  };
  // The message carries the number alone, which is enough to find a row because no failure stops
  // the loop and the words themselves are printed by the comparison; 40 and 100 stand in two rows
  // each.
  for (const auto& row : rows) {
    EXPECT_EQ(Spelled(Forms_Of(row.form), row.number), test::Cp1251(row.words)) << row.number;
  }
}

// A fused word, and the -ой and третий endings, in every gender and case.
TEST(Numeral_Forms_rus, OrdinalEndingsInEveryGenderAndCase) {
  // The accusative equals the nominative in the masculine, neuter and plural rows, the masculine
  // being the form for inanimate nouns; only the feminine has its own, as in двухтысячную. The
  // rows for 1008 also hold that the words before the ordinal do not decline: "одна тысяча" is the
  // same in all six cases.
  Expect_Declined({
      {2000,
       G::masculine,
       {"двухтысячный", "двухтысячного", "двухтысячному", "двухтысячный", "двухтысячным",
        "двухтысячном"}},
      {2000,
       G::feminine,
       {"двухтысячная", "двухтысячной", "двухтысячной", "двухтысячную", "двухтысячной",
        "двухтысячной"}},
      {2000,
       G::neuter,
       {"двухтысячное", "двухтысячного", "двухтысячному", "двухтысячное", "двухтысячным",
        "двухтысячном"}},
      {2000,
       G::plural,
       {"двухтысячные", "двухтысячных", "двухтысячным", "двухтысячные", "двухтысячными",
        "двухтысячных"}},
      {3, G::masculine, {"третий", "третьего", "третьему", "третий", "третьим", "третьем"}},
      {3, G::feminine, {"третья", "третьей", "третьей", "третью", "третьей", "третьей"}},
      {3, G::neuter, {"третье", "третьего", "третьему", "третье", "третьим", "третьем"}},
      {3, G::plural, {"третьи", "третьих", "третьим", "третьи", "третьими", "третьих"}},
      {40,
       G::masculine,
       {"сороковой", "сорокового", "сороковому", "сороковой", "сороковым", "сороковом"}},
      {40,
       G::neuter,
       {"сороковое", "сорокового", "сороковому", "сороковое", "сороковым", "сороковом"}},
      {40,
       G::plural,
       {"сороковые", "сороковых", "сороковым", "сороковые", "сороковыми", "сороковых"}},
      {2, G::masculine, {"второй", "второго", "второму", "второй", "вторым", "втором"}},
      {6, G::feminine, {"шестая", "шестой", "шестой", "шестую", "шестой", "шестой"}},
      {7, G::neuter, {"седьмое", "седьмого", "седьмому", "седьмое", "седьмым", "седьмом"}},
      {1008,
       G::masculine,
       {"одна тысяча восьмой", "одна тысяча восьмого", "одна тысяча восьмому",
        "одна тысяча восьмой", "одна тысяча восьмым", "одна тысяча восьмом"}},
      {1, G::feminine, {"первая", "первой", "первой", "первую", "первой", "первой"}},
  });
}

// The cardinal's prepositional declines двадцать and тридцать, where ICU's keeps them.
TEST(Numeral_Forms_rus, CardinalPrepositional) {
  // `ordinal` and `gender` keep their defaults here, so the first speller is a masculine cardinal.
  Numeral_Grammar form;
  form.grammatical_case = C::prepositional;
  // Made before the gender is changed below, and used only for the two masculine checks.
  const Numeral_Forms_rus masculine = Forms_Of(form);
  EXPECT_EQ(Spelled(masculine, 21), test::Cp1251("двадцати одном"));
  // The scale's name declines with its count: пяти миллионах, where the nominative would be пять
  // миллионов.
  EXPECT_EQ(Spelled(masculine, 35000000), test::Cp1251("тридцати пяти миллионах"));
  form.gender = G::feminine;
  // Both groups decline, the thousands with their own noun and the units after them. The word двух
  // is the same in every gender in this case, so the feminine must leave the words as the
  // masculine would have them.
  EXPECT_EQ(Spelled(Forms_Of(form), 32032), test::Cp1251("тридцати двух тысячах тридцати двух"));
}

// The masculine nominative cardinal is the report's words, byte for byte.
TEST(Numeral_Forms_rus, MasculineNominativeCardinalIsTheReportsWords) {
  // Empty braces give the default Numeral_Grammar, which this test requires to mean masculine,
  // nominative and cardinal.
  const Numeral_Forms_rus forms = Forms_Of({});
  Translator_rus translator;
  // A constant seed gives the engine the same sequence on every run, so a number that fails can be
  // met again.
  std::mt19937_64 engine(20261226);
  for (int i = 0; i < 300000; ++i) {
    // The first 200000 rounds take every number from 1 to 200000 in turn, covering all the
    // hundreds, tens and units with small thousands; the other 100000 draw from 1 to 9999999999999
    // to reach the higher groups. Zero is left to its own test below.
    const std::int64_t number =
        i < 200000 ? i + 1 : test::Draw(engine, 1, test::Power_Of_Ten(13) - 1);
    std::vector<std::string> ours;
    forms.Append_Number(number, ours);
    // A new list for each number, while the one translator serves them all, so words left over
    // from the number before would show as a difference.
    const Word_List reports = test::Words();
    translator.Translate(test::Digits(std::to_string(number)), reports);
    // The lists are compared word by word, not joined, so a difference in where words are divided
    // fails too. ASSERT stops at the first mismatch instead of printing up to 300000 of them.
    ASSERT_EQ(ours, *reports) << number;
  }
}

TEST(Numeral_Forms_eng, LastWordIsTheOrdinal) {
  // The second argument asks for ordinals. English has no gender or case to pass.
  const Numeral_Forms_eng ordinals(Text_Style{}, true);
  const struct {
    std::int64_t number;
    const char* words;
  } rows[] = {
      {1, "first"},
      {12, "twelfth"},
      {20, "twentieth"},
      {21, "twenty first"},
      {100, "one hundredth"},
      {101, "one hundred first"},
      {1000, "one thousandth"},
      {1001, "one thousand first"},
      {1000000, "one millionth"},
      {2000000000000, "two trillionth"},
      {9999999999999,
       "nine trillion nine hundred ninety nine billion nine hundred ninety nine million nine "
       "hundred ninety nine thousand nine hundred ninety ninth"},
  };
  // The expected words need no conversion to Windows-1251, since ASCII letters have the same bytes
  // there. Unlike the Russian fused words, a count of one stays: 1000 is "one thousandth".
  for (const auto& row : rows) EXPECT_EQ(Spelled(ordinals, row.number), row.words) << row.number;
}

// Zero, in the words alone: ноль in every case, whatever the gender, and the ordinal нулевой.
TEST(Numeral_Forms_rus, Zero) {
  const struct {
    Numeral_Grammar form;
    const char* words;
  } rows[] = {
      {Numeral_Grammar{}, "ноль"},
      {Ordinal(G::masculine, C::nominative), "нулевой"},
      {Ordinal(G::feminine, C::genitive), "нулевой"},
      {Ordinal(G::neuter, C::nominative), "нулевое"},
      {Ordinal(G::plural, C::instrumental), "нулевыми"},
      {Ordinal(G::masculine, C::prepositional), "нулевом"},
  };
  // The number is 0 in every row, so the message shows the expected words instead.
  for (const auto& row : rows) {
    EXPECT_EQ(Spelled(Forms_Of(row.form), 0), test::Cp1251(row.words)) << row.words;
  }
  // The index serves both as the enumerator's value and as the place in `cases`, so the
  // enumeration must keep the order from nominative to prepositional and case_count must not
  // exceed the six words listed.
  for (int c = 0; c < case_count; ++c) {
    Numeral_Grammar form;
    // The feminine is set to show that the gender leaves the cardinal zero unchanged.
    form.gender = G::feminine;
    form.grammatical_case = static_cast<C>(c);
    const char* const cases[] = {"ноль", "ноля", "нолю", "ноль", "нолем", "ноле"};
    EXPECT_EQ(Spelled(Forms_Of(form), 0), test::Cp1251(cases[c])) << c;
  }
  EXPECT_EQ(Spelled(Numeral_Forms_eng(Text_Style{}), 0), "zero");
  EXPECT_EQ(Spelled(Numeral_Forms_eng(Text_Style{}, true), 0), "zeroth");
}

// A negative number is the minus sign's word and the words of its absolute value, in the form.
TEST(Numeral_Forms_rus, NegativeNumbers) {
  // A cardinal whose last word shows both settings at once: 21 ends in одной, where the masculine
  // genitive would have одного.
  Numeral_Grammar feminine_genitive;
  feminine_genitive.gender = G::feminine;
  feminine_genitive.grammatical_case = C::genitive;
  const struct {
    Numeral_Grammar grammar;
    std::int64_t number;
    // The word минус stays as it is while the rest declines: -2000 in the neuter instrumental is
    // минус and двухтысячным. The last row mirrors the largest number used in this test file.
    const char* words;
  } rows[] = {
      {Numeral_Grammar{}, -5, "минус пять"},
      {Ordinal(G::masculine, C::nominative), -1, "минус первый"},
      {feminine_genitive, -21, "минус двадцати одной"},
      {Ordinal(G::neuter, C::instrumental), -2000, "минус двухтысячным"},
      {Numeral_Grammar{}, -9999999999999,
       "минус девять триллионов девятьсот девяносто девять миллиардов девятьсот девяносто девять "
       "миллионов девятьсот девяносто девять тысяч девятьсот девяносто девять"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(Spelled(Forms_Of(row.grammar), row.number), test::Cp1251(row.words)) << row.words;
  }
  EXPECT_EQ(Spelled(Numeral_Forms_eng(Text_Style{}), -21), "minus twenty one");
  EXPECT_EQ(Spelled(Numeral_Forms_eng(Text_Style{}, true), -1), "minus first");
}

}  // namespace
}  // namespace numwords
