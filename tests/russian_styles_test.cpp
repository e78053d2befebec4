// Russian as books and speech write it (--literary, --yo) and the animate accusative: hand-checked
// tables, and every form over many numbers against the plain words with exactly the changes that
// the style makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "russian/Amount_Words_rus.h"
#include "russian/Numeral_Forms_rus.h"
#include "tests/Number_Draws.h"
#include "tests/Test_Inputs.h"
#include "tests/Test_Text.h"

namespace numwords {
namespace {

using G = Gender;
using C = Grammatical_Case;

// The tests fill this by position, as in {false, true, false} for --yo alone, so the order of the
// fields must hold.
struct Style {
  bool literary = false;
  bool yo = false;
  // Unlike the other two, this one is a matter of grammar: Form puts it in the Numeral_Grammar,
  // not in the Text_Style.
  bool animate = false;
};

// A numeral's grammar and the style of its text.
struct Numeral_Form {
  Numeral_Grammar grammar;
  Text_Style text;
};

// Splits the style between the two halves of the form and leaves their other fields at their
// defaults. A call without a style gives the plain form that the styled ones are measured against.
Numeral_Form Form(bool ordinal, G gender, C grammatical_case, Style style = {}) {
  Numeral_Form form;
  form.grammar.ordinal = ordinal;
  form.grammar.gender = gender;
  form.grammar.grammatical_case = grammatical_case;
  form.grammar.animate = style.animate;
  form.text.literary = style.literary;
  form.text.yo = style.yo;
  return form;
}

Numeral_Forms_rus Forms_Of(const Numeral_Form& form) { return {form.grammar, form.text}; }

// Gives the list as the speller fills it, piece by piece. Made_Literary relies on a whole word
// carrying its trailing space in this list.
std::vector<std::string> Words_Of(const Numeral_Forms_rus& forms, std::int64_t number) {
  std::vector<std::string> words;
  forms.Append_Number(number, words);
  return words;
}

std::string Spelled(const Numeral_Form& form, std::int64_t number) {
  return test::Joined(Words_Of(Forms_Of(form), number));
}

// One hand-checked line of a table. The words are written as in the source file, and Expect_Rows
// converts them to code page 1251 before it compares them.
struct Row {
  std::int64_t number;
  Numeral_Form form;
  const char* words;
};

// The unconverted words go into the failure message, so that it stays readable where the compared
// bytes are in code page 1251.
void Expect_Rows(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    EXPECT_EQ(Spelled(row.form, row.number), test::Cp1251(row.words)) << row.words;
  }
}

// The "one" goes only where it is the whole count of a scale word: 1001000 loses both of its ones,
// while 21000 and 101000000 keep theirs because "двадцать" or "сто" stands before. A final one, as
// in 1001, counts no scale word and stays. "Тысячью" likewise belongs to the lone thousand, and
// 21000 keeps "тысячей".
TEST(Russian_Styles, Literary) {
  const Style literary{true, false, false};
  const auto cardinal = [&literary](C c, G g = G::masculine) {
    return Form(false, g, c, literary);
  };
  const auto ordinal = [&literary](C c, G g = G::masculine) { return Form(true, g, c, literary); };
  Expect_Rows({
      {1000, cardinal(C::nominative), "тысяча"},
      {1000, cardinal(C::genitive), "тысячи"},
      {1000, cardinal(C::dative), "тысяче"},
      {1000, cardinal(C::accusative), "тысячу"},
      {1000, cardinal(C::instrumental), "тысячью"},
      {1000, cardinal(C::prepositional), "тысяче"},
      {1001, cardinal(C::nominative), "тысяча один"},
      {1001, cardinal(C::genitive), "тысячи одного"},
      {1001, cardinal(C::dative, G::feminine), "тысяче одной"},
      {1001, cardinal(C::accusative, G::feminine), "тысячу одну"},
      {1001, cardinal(C::instrumental), "тысячью одним"},
      {1001, cardinal(C::prepositional, G::neuter), "тысяче одном"},
      {1785, cardinal(C::instrumental), "тысячью семьюстами восемьюдесятью пятью"},
      {2000, cardinal(C::instrumental), "двумя тысячами"},
      {21000, cardinal(C::instrumental), "двадцатью одной тысячей"},
      {1001000, cardinal(C::nominative), "миллион тысяча"},
      {1200000, cardinal(C::nominative), "миллион двести тысяч"},
      {2001000, cardinal(C::nominative), "два миллиона тысяча"},
      {1000000, cardinal(C::instrumental), "миллионом"},
      {21000, cardinal(C::nominative), "двадцать одна тысяча"},
      {101000000, cardinal(C::nominative), "сто один миллион"},
      {1000000001001, cardinal(C::nominative), "триллион тысяча один"},
      {1001, ordinal(C::nominative), "тысяча первый"},
      {1990, ordinal(C::prepositional), "тысяча девятьсот девяностом"},
      {1990, ordinal(C::prepositional, G::plural), "тысяча девятьсот девяностых"},
      {1000, ordinal(C::nominative), "тысячный"},
      {1001000, ordinal(C::nominative), "миллион тысячный"},
      {1000000, ordinal(C::genitive, G::feminine), "миллионной"},
      {21001, ordinal(C::nominative), "двадцать одна тысяча первый"},
  });
}

// The instrumental "тремя" and "четырьмя" and the ordinal "третий" have no ё, so their rows guard
// against changing too much. The fused ordinals, such as that of 23000, show the letter inside a
// longer word.
TEST(Russian_Styles, Yo) {
  const Style yo{false, true, false};
  const auto cardinal = [&yo](C c) { return Form(false, G::masculine, c, yo); };
  const auto ordinal = [&yo](C c, G g = G::masculine) { return Form(true, g, c, yo); };
  Expect_Rows({
      {3, cardinal(C::genitive), "трёх"},
      {3, cardinal(C::dative), "трём"},
      {3, cardinal(C::instrumental), "тремя"},
      {4, cardinal(C::prepositional), "четырёх"},
      {4, cardinal(C::dative), "четырём"},
      {4, cardinal(C::instrumental), "четырьмя"},
      {300, cardinal(C::genitive), "трёхсот"},
      {300, cardinal(C::dative), "трёмстам"},
      {300, cardinal(C::instrumental), "тремястами"},
      {400, cardinal(C::prepositional), "четырёхстах"},
      {400, cardinal(C::dative), "четырёмстам"},
      {343, cardinal(C::genitive), "трёхсот сорока трёх"},
      {4, ordinal(C::nominative), "четвёртый"},
      {4, ordinal(C::instrumental, G::plural), "четвёртыми"},
      {3, ordinal(C::dative), "третьему"},
      {300, ordinal(C::nominative, G::feminine), "трёхсотая"},
      {400, ordinal(C::genitive), "четырёхсотого"},
      {23000, ordinal(C::nominative), "двадцатитрёхтысячный"},
      {4000000, ordinal(C::nominative), "четырёхмиллионный"},
      {1003, ordinal(C::nominative), "одна тысяча третий"},
  });
  // The style must also reach the unit's noun ("рублём") and the zero ("нолём"). Numbers() starts
  // at 1 and Made_With_Yo knows neither word, so the comparison over many numbers does not cover
  // them.
  Text_Style with_yo;
  with_yo.yo = true;
  const Amount_Words_rus words(C::instrumental, with_yo, Amount_Form{});
  std::vector<std::string> list;
  words.Spell(Operand_Value::Of_Amount({1, 0}), list);
  EXPECT_EQ(test::Joined(list), test::Cp1251("одним рублём 00 копеек"));
  // Emptied before it is used again, so that the joined text can hold only the second amount's
  // words.
  list.clear();
  words.Spell(Operand_Value::Of_Amount({0, 0}), list);
  EXPECT_EQ(test::Joined(list), test::Cp1251("нолём рублей 00 копеек"));
}

// "вижу одного студента, двух студенток, двадцать два ученика, первого ученика".
TEST(Russian_Styles, AnimateAccusative) {
  const Style animate{false, false, true};
  const auto cardinal = [&animate](G g) { return Form(false, g, C::accusative, animate); };
  const auto ordinal = [&animate](G g) { return Form(true, g, C::accusative, animate); };
  // A final one changes in the masculine even in a compound (21, 101), but two changes only when
  // it is the whole number: 2 is "двух", 22 stays "двадцать два". The count of thousands is not
  // touched, so 1001 is "одну тысячу одного". Of the ordinals, the masculine and the plural
  // change, the feminine and the neuter do not.
  Expect_Rows({
      {1, cardinal(G::masculine), "одного"},
      {1, cardinal(G::feminine), "одну"},
      {1, cardinal(G::neuter), "одно"},
      {2, cardinal(G::masculine), "двух"},
      {2, cardinal(G::feminine), "двух"},
      {2, cardinal(G::neuter), "двух"},
      {3, cardinal(G::feminine), "трех"},
      {4, cardinal(G::masculine), "четырех"},
      {21, cardinal(G::masculine), "двадцать одного"},
      {21, cardinal(G::feminine), "двадцать одну"},
      {22, cardinal(G::masculine), "двадцать два"},
      {22, cardinal(G::feminine), "двадцать две"},
      {142, cardinal(G::masculine), "сто сорок два"},
      {101, cardinal(G::masculine), "сто одного"},
      {1001, cardinal(G::masculine), "одну тысячу одного"},
      {5, cardinal(G::masculine), "пять"},
      {1000, cardinal(G::masculine), "одну тысячу"},
      {2000, cardinal(G::masculine), "две тысячи"},
      {1, ordinal(G::masculine), "первого"},
      {21, ordinal(G::masculine), "двадцать первого"},
      {90, ordinal(G::plural), "девяностых"},
      {1, ordinal(G::feminine), "первую"},
      {2, ordinal(G::neuter), "второе"},
      {2000, ordinal(G::masculine), "двухтысячного"},
  });
  // Without the animate accusative, and in another case, nothing changes.
  EXPECT_EQ(Spelled(Form(false, G::masculine, C::accusative), 21), test::Cp1251("двадцать один"));
  EXPECT_EQ(Spelled(Form(false, G::masculine, C::genitive, animate), 2), test::Cp1251("двух"));
  EXPECT_EQ(Spelled(Form(false, G::masculine, C::dative, animate), 1), test::Cp1251("одному"));
}

// The numbers that every form is compared over: all up to 10^5, and random ones of every length.
std::vector<std::int64_t> Numbers() {
  std::vector<std::int64_t> numbers;
  for (std::int64_t n = 1; n <= 100000; ++n) numbers.push_back(n);
  // The seed is fixed and the engine is made anew in each call, so every form's test starts from
  // the same sequence and a failure can be repeated.
  std::mt19937_64 engine(20261231);
  for (int i = 0; i < 20000; ++i) {
    const std::int64_t n = test::Draw_Any_Length(engine);
    // Larger draws are dropped, not drawn again, so at most 20000 random numbers are added. Under
    // this bound the trillions are the highest scale, which is also the last one that
    // Made_Literary lists.
    if (n <= 9999999999999) numbers.push_back(n);
  }
  return numbers;
}

// Every cardinal form (3 genders, 6 cases) and every ordinal form (4 genders, 6 cases).
std::vector<Numeral_Form> Every_Form(Style style) {
  // The order is part of the contract, since the tests pick a form by its index: 3 * 6 = 18
  // cardinals come first, then 4 * 6 = 24 ordinals, the case changing fastest. The last one, the
  // ordinal plural prepositional, is 18 + 3 * 6 + 5 = 41. The style does not affect the order, so
  // one index means the same grammar in each list.
  std::vector<Numeral_Form> forms;
  for (int ordinal = 0; ordinal < 2; ++ordinal) {
    // The plural is the fourth gender and is tried for ordinals only, which relies on its place at
    // the end of the enumeration.
    for (int g = 0; g < (ordinal ? 4 : 3); ++g) {
      for (int c = 0; c < case_count; ++c) {
        forms.push_back(Form(ordinal == 1, static_cast<G>(g), static_cast<C>(c), style));
      }
    }
  }
  return forms;
}

bool Begins_With(const std::string& word, const std::string& start) {
  // A word shorter than the start compares unequal, so it needs no check of its length.
  return word.compare(0, start.size(), start) == 0;
}

// The plain words with the "один" or "одна", in any case, before a lone scale word taken out,
// and a thousand's "тысячей" after it made "тысячью".
std::vector<std::string> Made_Literary(const std::vector<std::string>& words) {
  // Whole words with their trailing space, compared exactly. The neuter "одно" is left out because
  // the scale words are masculine or feminine.
  static const std::vector<std::string> ones = test::Cp1251(std::vector<std::string>{
      "один ", "одного ", "одному ", "одним ", "одном ", "одна ", "одной ", "одну "});
  // Beginnings only, so that each case and number matches: "миллиона " in 2001000 counts as a
  // scale word, and the "одна " after it is dropped.
  static const std::vector<std::string> scales =
      test::Cp1251(std::vector<std::string>{"тысяч", "миллион", "миллиард", "триллион"});
  const auto is_scale = [](const std::string& word) {
    for (const std::string& scale : scales) {
      // The space is asked for so that a piece which does not end its word is not taken for a
      // scale word. An empty word fails the first test, so back() is not called on it.
      if (Begins_With(word, scale) && word.back() == ' ') return true;
    }
    return false;
  };
  std::vector<std::string> literary;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const bool one = std::find(ones.begin(), ones.end(), words[i]) != ones.end();
    // The one must have a scale word after it and either nothing or another scale word before it.
    // The bound on i + 1 also keeps a one that ends the number, such as the last word of 1001.
    if (one && i + 1 < words.size() && is_scale(words[i + 1]) &&
        (i == 0 || is_scale(words[i - 1]))) {
      if (words[i + 1] == test::Cp1251("тысячей ")) {
        literary.push_back(test::Cp1251("тысячью "));
        // The thousand has just been added in its new form, so it is stepped over. Otherwise only
        // the one is skipped, and the next turn copies the scale word as it is.
        ++i;
      }
      continue;
    }
    literary.push_back(words[i]);
  }
  return literary;
}

// The plain words with ё where each has it: трёх-, трём- (not тремя), четырёх-, четырём-,
// четвёрт-, in a word or inside a fused one.
std::vector<std::string> Made_With_Yo(const std::vector<std::string>& words) {
  const struct {
    std::string plain;
    std::string with_yo;
  } changes[] = {
      {test::Cp1251("четырех"), test::Cp1251("четырёх")},
      {test::Cp1251("четырем"), test::Cp1251("четырём")},
      {test::Cp1251("трех"), test::Cp1251("трёх")},
      {test::Cp1251("трем"), test::Cp1251("трём")},
      {test::Cp1251("четверт"), test::Cp1251("четвёрт")},
  };
  const std::string ya = test::Cp1251("я");
  std::vector<std::string> result;
  for (std::string word : words) {
    for (const auto& change : changes) {
      // Goes on after each find, as a fused ordinal can hold two: that of 343000 has "трех" in
      // both its hundreds and its units. In code page 1251 each letter is one byte, so a
      // replacement keeps the length and the positions.
      for (std::size_t at = word.find(change.plain); at != std::string::npos;
           at = word.find(change.plain, at + 1)) {
        // Leaves "тремя" and "тремястами" alone, which contain "трем" but have no ё.
        if (word.compare(at + change.plain.size(), ya.size(), ya) == 0) continue;
        word.replace(at, change.plain.size(), change.with_yo);
      }
    }
    result.push_back(word);
  }
  return result;
}

// One test for each of the 42 forms, so that they run side by side.
class Russian_Styles_Of_A_Form : public testing::TestWithParam<std::size_t> {};

TEST_P(Russian_Styles_Of_A_Form, DiffersFromThePlainOneByExactlyItsChanges) {
  // The same index into the three lists gives one grammar in three styles.
  const std::size_t f = GetParam();
  const Numeral_Forms_rus plain_words = Forms_Of(Every_Form({})[f]);
  const Numeral_Forms_rus literary_words = Forms_Of(Every_Form({true, false, false})[f]);
  const Numeral_Forms_rus yo_words = Forms_Of(Every_Form({false, true, false})[f]);
  for (const std::int64_t number : Numbers()) {
    const std::vector<std::string> words = Words_Of(plain_words, number);
    // The lists are compared, not the joined text, so the division into pieces must agree too.
    // ASSERT ends this form's test at its first wrong number, where EXPECT could report many
    // thousands.
    ASSERT_EQ(Words_Of(literary_words, number), Made_Literary(words)) << number;
    ASSERT_EQ(Words_Of(yo_words, number), Made_With_Yo(words)) << number;
  }
}

// The form's name: Cardinal_Masculine_Nominative, Ordinal_Plural_Prepositional, ...
std::string Form_Name(const testing::TestParamInfo<std::size_t>& info) {
  // Both arrays are indexed by the values of the enumerations and must keep their order. A new
  // gender or case needs a name here, or the index runs past the end.
  const char* const genders[] = {"Masculine", "Feminine", "Neuter", "Plural"};
  const char* const cases[] = {"Nominative", "Genitive",     "Dative",
                               "Accusative", "Instrumental", "Prepositional"};
  const Numeral_Grammar grammar = Every_Form({})[info.param].grammar;
  // The prefix keeps the names unique, as googletest requires: cardinals and ordinals share three
  // genders and all the cases.
  return std::string(grammar.ordinal ? "Ordinal_" : "Cardinal_") +
         genders[static_cast<int>(grammar.gender)] + "_" +
         cases[static_cast<int>(grammar.grammatical_case)];
}

// Range leaves out its end, so the parameters are 0 to 41, and their count follows Every_Form.
INSTANTIATE_TEST_SUITE_P(Every_Form, Russian_Styles_Of_A_Form,
                         testing::Range(std::size_t{0}, Every_Form({}).size()), Form_Name);

}  // namespace
}  // namespace numwords
