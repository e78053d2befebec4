// The amounts' nouns, each form of each currency's unit and minor unit after every kind of count
// in every case, against a model of Russian declension and of counted nouns written here apart
// from the program's rows; and the English nouns against a table of English usage.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "console/Console_Text.h"
#include "english/Amount_Words_eng.h"
#include "russian/Amount_Words_rus.h"
#include "russian/Currency_Nouns_rus.h"
#include "russian/Declension_rus.h"
#include "russian/Numeral_Forms_rus.h"
#include "tests/Every_Case.h"
#include "tests/Test_Text.h"

namespace numwords {
namespace {

using C = Grammatical_Case;

using test::every_case;
using test::case_names;

// One of each kind of count: ending in 1, in 2 to 4, in 5 to 9 or 0, in 11 to 14, a hundred and
// more, a whole thousand or million and one past it, zero.
const std::int64_t counts[] = {0,  1,   2,   3,   4,    5,    11,   12,    14,      21,     22,
                               25, 100, 101, 111, 1000, 1001, 2000, 21000, 1000000, 2000000};
// Those of them that a minor part can be.
const int minor_counts[] = {0, 1, 2, 3, 4, 5, 11, 12, 14, 21, 22, 25};

// A Windows-1251 text as the console shows it, for a failure's message.
std::string Shown(const std::string& windows_1251_text) {
  std::ostringstream out;
  Console_Write(out, windows_1251_text);
  return out.str();
}

std::string Two_Digits_Of(int cents) {
  return std::to_string(cents / 10) + std::to_string(cents % 10);
}

// A model of the Russian noun: its lemma and the declension that grammars class it in, which
// give every form and the gender.
enum class Declension : std::uint8_t {
  // доллар: a hard consonant stem; -а, -у, -ом, -е; -ы, -ов, -ам.
  hard_masculine,
  // рубль: soft in -ь, its endings stressed; -я, -ю, -ём, -е; -и, -ей, -ям.
  soft_masculine_stressed,
  // гривна: -а, -ы, -е, -у, -ой, -е; -ы, a bare genitive plural, -ам.
  feminine_a,
  // евро, тенге: one form throughout, counted as masculine.
  indeclinable_masculine,
};

struct Model_Noun {
  const char* lemma;
  Declension declension;
  // Where the bare genitive plural takes a fleeting vowel (копеек, гривен), the word itself.
  const char* genitive_plural;
};

const Model_Noun rouble{"рубль", Declension::soft_masculine_stressed, nullptr};
const Model_Noun kopeck{"копейка", Declension::feminine_a, "копеек"};
const Model_Noun dollar{"доллар", Declension::hard_masculine, nullptr};
const Model_Noun cent{"цент", Declension::hard_masculine, nullptr};
const Model_Noun euro{"евро", Declension::indeclinable_masculine, nullptr};
const Model_Noun hryvnia{"гривна", Declension::feminine_a, "гривен"};
const Model_Noun tenge{"тенге", Declension::indeclinable_masculine, nullptr};
const Model_Noun tiyn{"тиын", Declension::hard_masculine, nullptr};

const struct {
  Currency currency;
  const char* code;
  const Model_Noun& unit;
  const Model_Noun& minor_unit;
} model_currencies[] = {
    {Currency::rub, "RUB", rouble, kopeck}, {Currency::usd, "USD", dollar, cent},
    {Currency::eur, "EUR", euro, cent},     {Currency::uah, "UAH", hryvnia, kopeck},
    {Currency::kzt, "KZT", tenge, tiyn},
};
// The currencies whose nouns are single words: currency_phrases_test models every currency's,
// phrases and full names too.
static_assert(sizeof model_currencies / sizeof model_currencies[0] == 5,
              "a model for each currency of single words");

// The endings of the declining classes, index the Declension: the singular's six cases, then the
// plural's. The accusative is the inanimate one: a masculine's is its nominative.
const char* const endings[3][2][case_count] = {
    {{"", "а", "у", "", "ом", "е"}, {"ы", "ов", "ам", "ы", "ами", "ах"}},
    {{"ь", "я", "ю", "ь", "ём", "е"}, {"и", "ей", "ям", "и", "ями", "ях"}},
    {{"а", "ы", "е", "у", "ой", "е"}, {"ы", "", "ам", "ы", "ами", "ах"}},
};

Gender Gender_Of(const Model_Noun& noun) {
  return noun.declension == Declension::feminine_a ? Gender::feminine : Gender::masculine;
}

bool Ends_With(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A form of the model noun in UTF-8: its stem and the class's ending, ы written и after a velar
// or a hushing consonant (копейки), ё written е unless `yo`.
std::string Form_Of(const Model_Noun& noun, bool plural, C grammatical_case, bool yo) {
  const std::string lemma = noun.lemma;
  if (noun.declension == Declension::indeclinable_masculine) return noun.lemma;
  if (plural && grammatical_case == C::genitive && noun.genitive_plural != nullptr) {
    return noun.genitive_plural;
  }
  const auto declension = static_cast<int>(noun.declension);
  const std::string lemma_ending = endings[declension][0][0];
  const std::string stem = lemma.substr(0, lemma.size() - lemma_ending.size());
  std::string ending = endings[declension][plural ? 1 : 0][static_cast<int>(grammatical_case)];
  if (ending.compare(0, 2, "ы") == 0) {
    for (const char* consonant : {"г", "к", "х", "ж", "ч", "ш", "щ"}) {
      if (Ends_With(stem, consonant)) ending.replace(0, 2, "и");
    }
  }
  if (!yo && ending.compare(0, 2, "ё") == 0) ending.replace(0, 2, "е");
  return stem + ending;
}

// The rule of Russian counted nouns, as money documents follow it: after a count that ends in 1
// but not in 11, the singular of the case; in the nominative and the accusative after 2 to 4 but
// not 12 to 14, the genitive singular, after the rest the genitive plural; in the other cases the
// plural of the case. After zero and after a whole thousand, million, billion or trillion the
// genitive plural in every case ("тысячей рублей", "нолем рублей").
std::string Counted_Form(const Model_Noun& noun, std::int64_t count, C grammatical_case, bool yo) {
  const std::int64_t last_two = count % 100;
  const std::int64_t last = count % 10;
  if (count == 0 || count % 1000 == 0) return Form_Of(noun, true, C::genitive, yo);
  if (last == 1 && last_two != 11) return Form_Of(noun, false, grammatical_case, yo);
  if (grammatical_case == C::nominative || grammatical_case == C::accusative) {
    const bool few = last >= 2 && last <= 4 && !(last_two >= 12 && last_two <= 14);
    return Form_Of(noun, !few, C::genitive, yo);
  }
  return Form_Of(noun, true, grammatical_case, yo);
}

// The words of a count in a gender and a case, in Windows-1251 with a space between words. The
// counts whose words agree with the gender, 1, 2, 21 and 22, are written here; the others come
// from the program's numeral, which has its own tests against ICU.
class Count_Words {
 public:
  Count_Words(Gender count_gender, C count_case, bool yo)
      : gender(count_gender), grammatical_case(count_case), numeral(Grammar(), Style(yo)) {}

  std::string operator()(std::int64_t count) const {
    static const char* const one[2][case_count] = {
        {"один", "одного", "одному", "один", "одним", "одном"},
        {"одна", "одной", "одной", "одну", "одной", "одной"}};
    static const char* const two[2][case_count] = {{"два", "двух", "двум", "два", "двумя", "двух"},
                                                   {"две", "двух", "двум", "две", "двумя", "двух"}};
    static const char* const twenty[case_count] = {"двадцать", "двадцати",  "двадцати",
                                                   "двадцать", "двадцатью", "двадцати"};
    const int g = gender == Gender::feminine ? 1 : 0;
    const auto c = static_cast<int>(grammatical_case);
    switch (count) {
      case 1:
        return test::Cp1251(one[g][c]);
      case 2:
        return test::Cp1251(two[g][c]);
      case 21:
        return test::Cp1251(std::string(twenty[c]) + " " + one[g][c]);
      case 22:
        return test::Cp1251(std::string(twenty[c]) + " " + two[g][c]);
      default: {
        std::vector<std::string> words;
        numeral.Append_Number(count, words);
        return test::Joined(words);
      }
    }
  }

 private:
  Numeral_Grammar Grammar() const {
    Numeral_Grammar grammar;
    grammar.gender = gender;
    grammar.grammatical_case = grammatical_case;
    return grammar;
  }
  static Text_Style Style(bool yo) {
    Text_Style style;
    style.yo = yo;
    return style;
  }

  Gender gender;
  C grammatical_case;
  Numeral_Forms_rus numeral;
};

// The first letter of a Windows-1251 text made a capital: а to я and ё.
void Capitalise(std::string& text) {
  auto& first = reinterpret_cast<unsigned char&>(text[0]);
  if (first >= 0xE0) {
    first = static_cast<unsigned char>(first - 0x20);
  } else if (first == 0xB8) {
    first = 0xA8;
  }
}

// The line the model builds, in Windows-1251: the whole part's words and its noun, the minor
// part's words or digits and its noun; capitalised in the nominative, where it begins a sentence.
std::string Model_Line(const std::string& whole_words, std::int64_t whole, const Model_Noun& unit,
                       const std::string& minor_words, int cents, const Model_Noun& minor_unit,
                       C grammatical_case, bool yo) {
  std::string line =
      whole_words + " " + test::Cp1251(Counted_Form(unit, whole, grammatical_case, yo)) + " " +
      minor_words + " " + test::Cp1251(Counted_Form(minor_unit, cents, grammatical_case, yo));
  if (grammatical_case == C::nominative) Capitalise(line);
  return line;
}

Amount_Words_rus Program_Words(C grammatical_case, bool yo, Currency currency,
                               bool minor_in_words) {
  Text_Style style;
  style.yo = yo;
  Amount_Form form;
  form.currency = currency;
  form.minor = minor_in_words ? Minor_Style::words : Minor_Style::digits;
  return Amount_Words_rus(grammatical_case, style, form);
}

// Each of the twelve forms and the gender of every currency's unit and minor unit as the rows
// keep them, with ё, the model's: the nominative and the accusative plural too, which no count
// asks for ("рубли", "центы").
TEST(Amount_Nouns_rus, EveryFormAndGenderOfEachCurrencysNouns) {
  for (const auto& currency : model_currencies) {
    const declension_rus::Currency_Nouns& nouns =
        declension_rus::currency_nouns[static_cast<int>(currency.currency)];
    const struct {
      const declension_rus::Noun& ours;
      const Model_Noun& model;
    } pairs[] = {{nouns.unit, currency.unit}, {nouns.minor_unit, currency.minor_unit}};
    for (const auto& pair : pairs) {
      EXPECT_EQ(pair.ours.gender, Gender_Of(pair.model))
          << currency.code << " " << pair.model.lemma;
      for (const C grammatical_case : every_case) {
        const auto c = static_cast<int>(grammatical_case);
        EXPECT_EQ(std::string(pair.ours.singular[c]),
                  Form_Of(pair.model, false, grammatical_case, true))
            << currency.code << " " << pair.model.lemma << ", singular " << case_names[c];
        EXPECT_EQ(std::string(pair.ours.plural[c]),
                  Form_Of(pair.model, true, grammatical_case, true))
            << currency.code << " " << pair.model.lemma << ", plural " << case_names[c];
      }
    }
  }
}

// Every currency in every case, with ё and without, with the minor part in digits and in words,
// after every kind of count of the unit and of the minor unit: the whole line against the model's.
TEST(Amount_Nouns_rus, EveryCurrencyCaseAndKindOfCount) {
  const std::size_t shown_differences = 10;
  std::size_t compared = 0;
  std::size_t differences = 0;
  for (const auto& currency : model_currencies) {
    for (const C grammatical_case : every_case) {
      for (const bool yo : {false, true}) {
        const Count_Words unit_words(Gender_Of(currency.unit), grammatical_case, yo);
        const Count_Words minor_words(Gender_Of(currency.minor_unit), grammatical_case, yo);
        for (const bool minor_in_words : {false, true}) {
          const Amount_Words_rus words =
              Program_Words(grammatical_case, yo, currency.currency, minor_in_words);
          for (const std::int64_t whole : counts) {
            for (const int cents : minor_counts) {
              ++compared;
              const std::string ours = test::Spelled(words, whole, cents);
              const std::string model =
                  Model_Line(unit_words(whole), whole, currency.unit,
                             minor_in_words ? minor_words(cents) : Two_Digits_Of(cents), cents,
                             currency.minor_unit, grammatical_case, yo);
              if (ours == model) continue;
              if (++differences <= shown_differences) {
                ADD_FAILURE() << currency.code << " -c "
                              << case_names[static_cast<int>(grammatical_case)]
                              << (yo ? " --yo" : "") << (minor_in_words ? " --minor=words " : " ")
                              << whole << "." << Two_Digits_Of(cents)
                              << "\n  ours:  " << Shown(ours) << "\n  model: " << Shown(model);
              }
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(differences, 0u) << "lines that differ, of " << compared;
}

// A whole hundred, thousand and million in every case, counting the masculine рубль and the
// feminine гривна: the numeral's words written out here ("одной тысяче", "двумстам"), the noun
// the model's ("ста рублям", "одним миллионом рублей", "двух тысяч гривен").
TEST(Amount_Nouns_rus, WholeHundredsThousandsAndMillionsInEveryCase) {
  const struct {
    std::int64_t whole;
    const char* words[case_count];
  } rows[] = {
      {100, {"сто", "ста", "ста", "сто", "ста", "ста"}},
      {200, {"двести", "двухсот", "двумстам", "двести", "двумястами", "двухстах"}},
      {1000,
       {"одна тысяча", "одной тысячи", "одной тысяче", "одну тысячу", "одной тысячей",
        "одной тысяче"}},
      {2000,
       {"две тысячи", "двух тысяч", "двум тысячам", "две тысячи", "двумя тысячами",
        "двух тысячах"}},
      {5000,
       {"пять тысяч", "пяти тысяч", "пяти тысячам", "пять тысяч", "пятью тысячами",
        "пяти тысячах"}},
      {1000000,
       {"один миллион", "одного миллиона", "одному миллиону", "один миллион", "одним миллионом",
        "одном миллионе"}},
      {2000000,
       {"два миллиона", "двух миллионов", "двум миллионам", "два миллиона", "двумя миллионами",
        "двух миллионах"}},
  };
  for (const auto& currency : model_currencies) {
    if (currency.currency != Currency::rub && currency.currency != Currency::uah) continue;
    for (const C grammatical_case : every_case) {
      const Count_Words minor_words(Gender_Of(currency.minor_unit), grammatical_case, false);
      for (const bool minor_in_words : {false, true}) {
        const Amount_Words_rus words =
            Program_Words(grammatical_case, false, currency.currency, minor_in_words);
        const int cents = minor_in_words ? 1 : 0;
        for (const auto& row : rows) {
          const std::string model =
              Model_Line(test::Cp1251(row.words[static_cast<int>(grammatical_case)]), row.whole,
                         currency.unit, minor_in_words ? minor_words(cents) : Two_Digits_Of(cents),
                         cents, currency.minor_unit, grammatical_case, false);
          EXPECT_EQ(Shown(test::Spelled(words, row.whole, cents)), Shown(model))
              << currency.code << " -c " << case_names[static_cast<int>(grammatical_case)]
              << (minor_in_words ? " --minor=words " : " ") << row.whole;
        }
      }
    }
  }
}

// Each currency's English nouns after 0, 1, 2 and 21, in digits and in words: singular after
// exactly 1, plural after everything else. ICU's names say "Russian rubles" and "US dollars" and
// make "tenges" of the tenge, and have no minor units, so this table is English usage written by
// hand; numwords_icu_tests holds the units against ICU where its last word agrees.
TEST(Amount_Nouns_eng, SingularAfterExactlyOne) {
  const struct {
    Currency currency;
    const char* unit[2];  // singular, plural
    const char* minor_unit[2];
  } rows[] = {
      {Currency::rub, {"ruble", "rubles"}, {"kopeck", "kopecks"}},
      {Currency::usd, {"dollar", "dollars"}, {"cent", "cents"}},
      {Currency::eur, {"euro", "euros"}, {"cent", "cents"}},
      {Currency::uah, {"hryvnia", "hryvnias"}, {"kopiyka", "kopiykas"}},
      {Currency::kzt, {"tenge", "tenge"}, {"tiyn", "tiyn"}},
  };
  const struct {
    int count;
    const char* words;
  } english_counts[] = {{0, "zero"}, {1, "one"}, {2, "two"}, {21, "twenty one"}};
  for (const auto& row : rows) {
    for (const bool minor_in_words : {false, true}) {
      Amount_Form form;
      form.currency = row.currency;
      form.minor = minor_in_words ? Minor_Style::words : Minor_Style::digits;
      const Amount_Words_eng words(Text_Style{}, form);
      for (const auto& whole : english_counts) {
        for (const auto& cents : english_counts) {
          std::string model = std::string(whole.words) + " " + row.unit[whole.count == 1 ? 0 : 1] +
                              " and " +
                              (minor_in_words ? cents.words : Two_Digits_Of(cents.count)) + " " +
                              row.minor_unit[cents.count == 1 ? 0 : 1];
          model[0] = static_cast<char>(model[0] - 'a' + 'A');
          EXPECT_EQ(test::Spelled(words, whole.count, cents.count), model);
        }
      }
    }
  }
}

}  // namespace
}  // namespace numwords
