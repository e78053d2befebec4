// Every currency's Russian nouns, under its short name and its full one, against a model of
// Russian declension written here apart from the program's rows: the noun by its declension, an
// adjective before it by the endings of a hard stem, the spelling rule that makes ы an и after a
// velar or a hushing consonant, and the rule of a phrase after 2 to 4 ("два белорусских рубля",
// "две турецкие лиры"). The names are those that payment documents and contracts use; the
// English nouns are checked against a table of them.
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
#include "translator/Currency_Codes.h"

namespace numwords {
namespace {

using C = Grammatical_Case;
using test::case_names;
using test::every_case;

// The declensions of the currencies' nouns, as grammars class them.
enum class Declension : std::uint8_t {
  hard,           // доллар, франк: -а, -у, -ом, -е; -ы, -ов, -ам
  soft_stressed,  // рубль: -я, -ю, -ём, -е; -и, -ей, -ям
  soft,           // юань, its stem stressed: -я, -ю, -ем, -е; -и, -ей, -ям
  hushing,        // куруш, its stem stressed: -а, -у, -ем, -е; -и, -ей, -ам
  feminine_a,     // лира: -ы, -е, -у, -ой, -е; -ы, a bare genitive plural, -ам
  feminine_ia,    // рупия: -ии, -ии, -ию, -ией, -ии; -ии, -ий, -иям
  indeclinable,   // лари, тенге: one form throughout, masculine as the currencies are
};

// Each declension's ending of the lemma, then the singular's six cases and the plural's.
const char* const lemma_endings[] = {"", "ь", "ь", "", "а", "ия"};
const char* const noun_endings[6][2][case_count] = {
    {{"", "а", "у", "", "ом", "е"}, {"ы", "ов", "ам", "ы", "ами", "ах"}},
    {{"ь", "я", "ю", "ь", "ём", "е"}, {"и", "ей", "ям", "и", "ями", "ях"}},
    {{"ь", "я", "ю", "ь", "ем", "е"}, {"и", "ей", "ям", "и", "ями", "ях"}},
    {{"", "а", "у", "", "ем", "е"}, {"и", "ей", "ам", "и", "ами", "ах"}},
    {{"а", "ы", "е", "у", "ой", "е"}, {"ы", "", "ам", "ы", "ами", "ах"}},
    {{"ия", "ии", "ии", "ию", "ией", "ии"}, {"ии", "ий", "иям", "ии", "иями", "иях"}},
};

// A hard adjective's endings (белый), by masculine, feminine and plural, the accusative the
// inanimate one.
const char* const adjective_endings[3][case_count] = {
    {"ый", "ого", "ому", "ый", "ым", "ом"},
    {"ая", "ой", "ой", "ую", "ой", "ой"},
    {"ые", "ых", "ым", "ые", "ыми", "ых"},
};

struct Model_Noun {
  const char* lemma;
  Declension declension;
  // Where the bare genitive plural takes a fleeting vowel (гривен), the word itself.
  const char* genitive_plural;
};

// A currency's name: a noun, perhaps an adjective's stem before it and words after it that
// never change ("доллар США").
struct Model_Name {
  const char* adjective_stem;
  Model_Noun noun;
  const char* after;
};

Gender Gender_Of(const Model_Name& name) {
  const Declension declension = name.noun.declension;
  const bool feminine =
      declension == Declension::feminine_a || declension == Declension::feminine_ia;
  return feminine ? Gender::feminine : Gender::masculine;
}

bool Ends_With(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// `stem` and `ending`, ы written и after г, к, х, ж, ч, ш, щ.
std::string Spelled_Ending(const std::string& stem, std::string ending) {
  if (ending.compare(0, 2, "ы") == 0) {
    for (const char* consonant : {"г", "к", "х", "ж", "ч", "ш", "щ"}) {
      if (Ends_With(stem, consonant)) ending.replace(0, 2, "и");
    }
  }
  return stem + ending;
}

std::string Noun_Form(const Model_Noun& noun, bool plural, C grammatical_case) {
  if (noun.declension == Declension::indeclinable) return noun.lemma;
  if (plural && grammatical_case == C::genitive && noun.genitive_plural != nullptr) {
    return noun.genitive_plural;
  }
  const auto declension = static_cast<std::size_t>(noun.declension);
  const std::string lemma = noun.lemma;
  const std::string stem =
      lemma.substr(0, lemma.size() - std::string(lemma_endings[declension]).size());
  return Spelled_Ending(
      stem, noun_endings[declension][plural ? 1 : 0][static_cast<int>(grammatical_case)]);
}

// The name in a number and a case; `adjective_plural_case`, where the adjective stands in the
// plural of another case than its noun, as after 2 to 4.
std::string Name_Form(const Model_Name& name, bool plural, C grammatical_case,
                      const C* adjective_plural_case = nullptr) {
  std::string form;
  if (name.adjective_stem != nullptr) {
    const bool adjective_plural = plural || adjective_plural_case != nullptr;
    const int row = adjective_plural ? 2 : Gender_Of(name) == Gender::feminine ? 1 : 0;
    const C adjective_case =
        adjective_plural_case != nullptr ? *adjective_plural_case : grammatical_case;
    form = Spelled_Ending(name.adjective_stem,
                          adjective_endings[row][static_cast<int>(adjective_case)]) +
           " ";
  }
  form += Noun_Form(name.noun, plural, grammatical_case);
  if (name.after != nullptr) form += std::string(" ") + name.after;
  return form;
}

// After 2 to 4 in the nominative and the accusative: the noun's genitive singular, and the
// adjective's plural, genitive after a masculine, nominative after a feminine (Розенталь §193).
std::string Few_Form(const Model_Name& name) {
  const C adjective_case = Gender_Of(name) == Gender::feminine ? C::nominative : C::genitive;
  return Name_Form(name, false, C::genitive, &adjective_case);
}

// The rule of counted nouns in documents: after 1 (not 11) the singular of the case; after 2 to
// 4 (not 12 to 14) in the nominative and the accusative the few form, after the rest the
// genitive plural; in the other cases the plural of the case. After zero and a whole thousand,
// million, billion or trillion the genitive plural; after a fraction the genitive singular.
std::string Counted(const Model_Name& name, declension_rus::Count_Class count_class,
                    C grammatical_case) {
  using K = declension_rus::Count_Class;
  const bool nominative = grammatical_case == C::nominative || grammatical_case == C::accusative;
  switch (count_class) {
    case K::one:
      return Name_Form(name, false, grammatical_case);
    case K::few:
      return nominative ? Few_Form(name) : Name_Form(name, true, grammatical_case);
    case K::many:
      return Name_Form(name, true, nominative ? C::genitive : grammatical_case);
    case K::whole_group:
      return Name_Form(name, true, C::genitive);
    case K::fraction:
      return Name_Form(name, false, C::genitive);
  }
  return "";
}

const Model_Noun rouble{"рубль", Declension::soft_stressed, nullptr};
const Model_Noun kopeck{"копейка", Declension::feminine_a, "копеек"};
const Model_Noun yuan{"юань", Declension::soft, nullptr};
const Model_Noun yen{"иена", Declension::feminine_a, nullptr};
const Model_Noun tenge{"тенге", Declension::indeclinable, nullptr};
const Model_Noun hryvnia{"гривна", Declension::feminine_a, "гривен"};
const Model_Noun som{"сом", Declension::hard, nullptr};
const Model_Noun lari{"лари", Declension::indeclinable, nullptr};

Model_Name Plain(const Model_Noun& noun) { return {nullptr, noun, nullptr}; }

// The names of each currency's unit and minor unit, short and full; the yen has no minor unit,
// and its row's minor names stand for none, never compared.
const struct {
  Currency currency;
  Model_Name unit;
  Model_Name minor_unit;
  Model_Name full_unit;
  Model_Name full_minor_unit;
} names[] = {
    {Currency::rub, Plain(rouble), Plain(kopeck), {"российск", rouble, nullptr}, Plain(kopeck)},
    {Currency::usd,
     Plain({"доллар", Declension::hard, nullptr}),
     Plain({"цент", Declension::hard, nullptr}),
     {nullptr, {"доллар", Declension::hard, nullptr}, "США"},
     Plain({"цент", Declension::hard, nullptr})},
    {Currency::eur, Plain({"евро", Declension::indeclinable, nullptr}),
     Plain({"цент", Declension::hard, nullptr}), Plain({"евро", Declension::indeclinable, nullptr}),
     Plain({"евроцент", Declension::hard, nullptr})},
    {Currency::uah, Plain(hryvnia), Plain(kopeck), {"украинск", hryvnia, nullptr}, Plain(kopeck)},
    {Currency::kzt,
     Plain(tenge),
     Plain({"тиын", Declension::hard, nullptr}),
     {"казахстанск", tenge, nullptr},
     Plain({"тиын", Declension::hard, nullptr})},
    {Currency::cny,
     Plain(yuan),
     Plain({"фэнь", Declension::soft, nullptr}),
     {"китайск", yuan, nullptr},
     Plain({"фэнь", Declension::soft, nullptr})},
    {Currency::byn,
     {"белорусск", rouble, nullptr},
     Plain(kopeck),
     {"белорусск", rouble, nullptr},
     Plain(kopeck)},
    {Currency::gbp,
     {nullptr, {"фунт", Declension::hard, nullptr}, "стерлингов"},
     Plain({"пенс", Declension::hard, nullptr}),
     {nullptr, {"фунт", Declension::hard, nullptr}, "стерлингов"},
     Plain({"пенс", Declension::hard, nullptr})},
    {Currency::chf,
     {"швейцарск", {"франк", Declension::hard, nullptr}, nullptr},
     Plain({"сантим", Declension::hard, nullptr}),
     {"швейцарск", {"франк", Declension::hard, nullptr}, nullptr},
     Plain({"сантим", Declension::hard, nullptr})},
    {Currency::jpy, Plain(yen), Plain(yen), {"японск", yen, nullptr}, Plain(yen)},
    {Currency::try_lira,
     {"турецк", {"лира", Declension::feminine_a, nullptr}, nullptr},
     Plain({"куруш", Declension::hushing, nullptr}),
     {"турецк", {"лира", Declension::feminine_a, nullptr}, nullptr},
     Plain({"куруш", Declension::hushing, nullptr})},
    {Currency::aed,
     {nullptr, {"дирхам", Declension::hard, nullptr}, "ОАЭ"},
     Plain({"филс", Declension::hard, nullptr}),
     {nullptr, {"дирхам", Declension::hard, nullptr}, "ОАЭ"},
     Plain({"филс", Declension::hard, nullptr})},
    {Currency::inr,
     {"индийск", {"рупия", Declension::feminine_ia, nullptr}, nullptr},
     Plain({"пайса", Declension::feminine_a, nullptr}),
     {"индийск", {"рупия", Declension::feminine_ia, nullptr}, nullptr},
     Plain({"пайса", Declension::feminine_a, nullptr})},
    {Currency::kgs,
     Plain(som),
     Plain({"тыйын", Declension::hard, nullptr}),
     {"киргизск", som, nullptr},
     Plain({"тыйын", Declension::hard, nullptr})},
    {Currency::uzs,
     {"узбекск", {"сум", Declension::hard, nullptr}, nullptr},
     Plain({"тийин", Declension::hard, nullptr}),
     {"узбекск", {"сум", Declension::hard, nullptr}, nullptr},
     Plain({"тийин", Declension::hard, nullptr})},
    {Currency::amd,
     {"армянск", {"драм", Declension::hard, nullptr}, nullptr},
     Plain({"лума", Declension::feminine_a, nullptr}),
     {"армянск", {"драм", Declension::hard, nullptr}, nullptr},
     Plain({"лума", Declension::feminine_a, nullptr})},
    {Currency::gel,
     Plain(lari),
     Plain({"тетри", Declension::indeclinable, nullptr}),
     {"грузинск", lari, nullptr},
     Plain({"тетри", Declension::indeclinable, nullptr})},
    {Currency::azn,
     {"азербайджанск", {"манат", Declension::hard, nullptr}, nullptr},
     Plain({"гяпик", Declension::hard, nullptr}),
     {"азербайджанск", {"манат", Declension::hard, nullptr}, nullptr},
     Plain({"гяпик", Declension::hard, nullptr})},
};
static_assert(sizeof names / sizeof names[0] == currency_count, "names of every currency");

const declension_rus::Count_Class every_class[] = {
    declension_rus::Count_Class::one, declension_rus::Count_Class::few,
    declension_rus::Count_Class::many, declension_rus::Count_Class::whole_group,
    declension_rus::Count_Class::fraction};

// A Windows-1251 text as the console shows it, for a failure's message.
std::string Shown(const std::string& windows_1251_text) {
  std::ostringstream out;
  Console_Write(out, windows_1251_text);
  return out.str();
}

Amount_Form Form_Of(Currency currency, bool full_names, bool minor_in_words = false) {
  Amount_Form form;
  form.currency = currency;
  form.full_names = full_names;
  form.minor = minor_in_words ? Minor_Style::words : Minor_Style::digits;
  return form;
}

// Each row's gender, its twelve forms (the nominative and accusative plural too, which no count
// asks for: "белорусские рубли") and its form after every class of count in every case, as
// Counted_Form gives it, against the model: for every currency's unit and minor unit, short and
// full.
TEST(Currency_Phrases_rus, EveryFormOfEachCurrencysNames) {
  for (const auto& currency : names) {
    for (const bool full_names : {false, true}) {
      // A named form: GCC 14 takes a reference into a temporary argument for a dangling one.
      const Amount_Form form = Form_Of(currency.currency, full_names);
      const declension_rus::Currency_Nouns& nouns = declension_rus::Currency_Nouns_Of(form);
      const struct {
        const declension_rus::Noun& ours;
        const Model_Name& model;
      } pairs[] = {{nouns.unit, full_names ? currency.full_unit : currency.unit},
                   {nouns.minor_unit, full_names ? currency.full_minor_unit : currency.minor_unit}};
      for (const auto& pair : pairs) {
        if (&pair.ours == &nouns.minor_unit && !Has_Minor_Unit(currency.currency)) continue;
        const std::string shown = std::string(Code_Of(currency.currency).letters) +
                                  (full_names ? " full " : " ") +
                                  Name_Form(pair.model, false, C::nominative);
        EXPECT_EQ(pair.ours.gender, Gender_Of(pair.model)) << shown;
        for (const C grammatical_case : every_case) {
          const auto c = static_cast<int>(grammatical_case);
          EXPECT_EQ(pair.ours.singular[c], Name_Form(pair.model, false, grammatical_case))
              << shown << ", singular " << case_names[c];
          EXPECT_EQ(pair.ours.plural[c], Name_Form(pair.model, true, grammatical_case))
              << shown << ", plural " << case_names[c];
          for (const auto count_class : every_class) {
            EXPECT_EQ(declension_rus::Counted_Form(pair.ours, count_class, grammatical_case),
                      Counted(pair.model, count_class, grammatical_case))
                << shown << ", count class " << static_cast<int>(count_class) << " "
                << case_names[c];
          }
        }
      }
    }
  }
}

// One of each kind of count: ending in 1, in 2 to 4, in 5 to 9 or 0, in 11 to 14, a whole
// thousand or million and one past it, zero.
const std::int64_t counts[] = {0, 1, 2, 4, 5, 11, 12, 21, 22, 25, 101, 1000, 1001, 2000000};
const int minor_counts[] = {0, 1, 3, 5, 12, 21, 22};

// The first letter of a Windows-1251 text made a capital, а to я: a line in the nominative
// begins a sentence.
void Capitalise(std::string& text) {
  auto& first = reinterpret_cast<unsigned char&>(text[0]);
  if (first >= 0xE0) first = static_cast<unsigned char>(first - 0x20);
}

// The words of a count in the gender and the case, in Windows-1251, by the program's numeral,
// which has its own tests against ICU; the gender is the model's.
Numeral_Forms_rus Count_Words(const Model_Name& name, C grammatical_case, bool yo) {
  Numeral_Grammar grammar;
  grammar.gender = Gender_Of(name);
  grammar.grammatical_case = grammatical_case;
  Text_Style style;
  style.yo = yo;
  return Numeral_Forms_rus(grammar, style);
}

// ё as е, as documents write it.
std::string Without_Yo(std::string text) {
  for (std::size_t at = text.find("ё"); at != std::string::npos; at = text.find("ё", at)) {
    text.replace(at, 2, "е");
  }
  return text;
}

// The words or the two digits of `count` and the model's name after it.
std::string Model_Part(const Numeral_Forms_rus& count_words, const Model_Name& name,
                       std::int64_t count, bool in_words, C grammatical_case, bool yo) {
  const std::string noun = Counted(name, declension_rus::Count_Class_Of(count), grammatical_case);
  std::string digits = std::to_string(count);
  if (digits.size() == 1) digits.insert(0, "0");
  if (in_words) {
    std::vector<std::string> words;
    count_words.Append_Number(count, words);
    digits = test::Joined(words);
  }
  return digits + " " + test::Cp1251(yo ? noun : Without_Yo(noun));
}

// Every currency, short and full, in every case, with ё and without, the minor part in digits
// and in words, after each kind of count of the unit and of the minor unit: the whole line
// against the model's. The yen's line has no minor part.
TEST(Currency_Phrases_rus, EveryCurrencyCaseAndKindOfCount) {
  const std::size_t shown_differences = 10;
  std::size_t compared = 0;
  std::size_t differences = 0;
  for (const auto& currency : names) {
    for (const bool full_names : {false, true}) {
      const Model_Name& unit = full_names ? currency.full_unit : currency.unit;
      const Model_Name& minor_unit = full_names ? currency.full_minor_unit : currency.minor_unit;
      for (const C grammatical_case : every_case) {
        for (const bool yo : {false, true}) {
          const Numeral_Forms_rus unit_words = Count_Words(unit, grammatical_case, yo);
          const Numeral_Forms_rus minor_words = Count_Words(minor_unit, grammatical_case, yo);
          for (const bool minor_in_words : {false, true}) {
            Text_Style style;
            style.yo = yo;
            const Amount_Words_rus words(grammatical_case, style,
                                         Form_Of(currency.currency, full_names, minor_in_words));
            for (const std::int64_t whole : counts) {
              for (const int cents : minor_counts) {
                if (!Has_Minor_Unit(currency.currency) && cents != 0) continue;
                ++compared;
                const std::string ours = test::Spelled(words, whole, cents);
                std::string model = Model_Part(unit_words, unit, whole, true, grammatical_case, yo);
                if (Has_Minor_Unit(currency.currency)) {
                  model += " " + Model_Part(minor_words, minor_unit, cents, minor_in_words,
                                            grammatical_case, yo);
                }
                if (grammatical_case == C::nominative) Capitalise(model);
                if (ours == model) continue;
                if (++differences <= shown_differences) {
                  ADD_FAILURE() << Code_Of(currency.currency).letters
                                << (full_names ? " --full-names" : "") << " -c "
                                << case_names[static_cast<int>(grammatical_case)]
                                << (yo ? " --yo" : "") << (minor_in_words ? " --minor=words " : " ")
                                << whole << "." << cents << "\n  ours:  " << Shown(ours)
                                << "\n  model: " << Shown(model);
                }
              }
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(differences, 0u) << "lines that differ, of " << compared;
}

// The English nouns of every currency after 0, 1, 2 and 21: singular after exactly 1, the plural
// (CLDR's, where it has one) after everything else; the yen's line has no minor part. ICU's
// names have no minor units, and differ from these in a few units (numwords_icu_tests has the
// others): this table is English usage written by hand.
TEST(Currency_Phrases_eng, SingularAfterExactlyOne) {
  const struct {
    Currency currency;
    bool full_names;
    const char* unit[2];  // singular, plural
    const char* minor_unit[2];
  } rows[] = {
      {Currency::rub, true, {"Russian ruble", "Russian rubles"}, {"kopeck", "kopecks"}},
      {Currency::usd, true, {"US dollar", "US dollars"}, {"cent", "cents"}},
      {Currency::eur, true, {"euro", "euros"}, {"euro cent", "euro cents"}},
      {Currency::uah, true, {"Ukrainian hryvnia", "Ukrainian hryvnias"}, {"kopiyka", "kopiykas"}},
      {Currency::kzt, true, {"Kazakhstani tenge", "Kazakhstani tenge"}, {"tiyn", "tiyn"}},
      {Currency::cny, false, {"yuan", "yuan"}, {"fen", "fen"}},
      {Currency::cny, true, {"Chinese yuan", "Chinese yuan"}, {"fen", "fen"}},
      {Currency::byn, false, {"Belarusian ruble", "Belarusian rubles"}, {"kopeck", "kopecks"}},
      {Currency::byn, true, {"Belarusian ruble", "Belarusian rubles"}, {"kopeck", "kopecks"}},
      {Currency::gbp, false, {"pound", "pounds"}, {"penny", "pence"}},
      {Currency::gbp, true, {"pound sterling", "pounds sterling"}, {"penny", "pence"}},
      {Currency::chf, false, {"Swiss franc", "Swiss francs"}, {"centime", "centimes"}},
      {Currency::chf, true, {"Swiss franc", "Swiss francs"}, {"centime", "centimes"}},
      {Currency::jpy, false, {"yen", "yen"}, {nullptr, nullptr}},
      {Currency::jpy, true, {"Japanese yen", "Japanese yen"}, {nullptr, nullptr}},
      {Currency::try_lira, false, {"Turkish lira", "Turkish lira"}, {"kurus", "kurus"}},
      {Currency::try_lira, true, {"Turkish lira", "Turkish lira"}, {"kurus", "kurus"}},
      {Currency::aed, false, {"UAE dirham", "UAE dirhams"}, {"fils", "fils"}},
      {Currency::aed, true, {"UAE dirham", "UAE dirhams"}, {"fils", "fils"}},
      {Currency::inr, false, {"Indian rupee", "Indian rupees"}, {"paisa", "paise"}},
      {Currency::inr, true, {"Indian rupee", "Indian rupees"}, {"paisa", "paise"}},
      {Currency::kgs, false, {"som", "soms"}, {"tyiyn", "tyiyn"}},
      {Currency::kgs, true, {"Kyrgyzstani som", "Kyrgyzstani soms"}, {"tyiyn", "tyiyn"}},
      {Currency::uzs, false, {"sum", "sum"}, {"tiyin", "tiyin"}},
      {Currency::uzs, true, {"Uzbekistani sum", "Uzbekistani sum"}, {"tiyin", "tiyin"}},
      {Currency::amd, false, {"dram", "drams"}, {"luma", "luma"}},
      {Currency::amd, true, {"Armenian dram", "Armenian drams"}, {"luma", "luma"}},
      {Currency::gel, false, {"lari", "lari"}, {"tetri", "tetri"}},
      {Currency::gel, true, {"Georgian lari", "Georgian lari"}, {"tetri", "tetri"}},
      {Currency::azn, false, {"manat", "manats"}, {"qapik", "qapik"}},
      {Currency::azn, true, {"Azerbaijani manat", "Azerbaijani manats"}, {"qapik", "qapik"}},
  };
  const struct {
    int count;
    const char* words;
  } english_counts[] = {{0, "zero"}, {1, "one"}, {2, "two"}, {21, "twenty one"}};
  for (const auto& row : rows) {
    for (const bool minor_in_words : {false, true}) {
      const Amount_Words_eng words(Text_Style{},
                                   Form_Of(row.currency, row.full_names, minor_in_words));
      for (const auto& whole : english_counts) {
        for (const auto& cents : english_counts) {
          if (row.minor_unit[0] == nullptr && cents.count != 0) continue;
          std::string model = std::string(whole.words) + " " + row.unit[whole.count == 1 ? 0 : 1];
          if (row.minor_unit[0] != nullptr) {
            std::string digits = std::to_string(cents.count);
            if (digits.size() == 1) digits.insert(0, "0");
            model += std::string(" and ") + (minor_in_words ? cents.words : digits) + " " +
                     row.minor_unit[cents.count == 1 ? 0 : 1];
          }
          model[0] = static_cast<char>(model[0] - 'a' + 'A');
          EXPECT_EQ(test::Spelled(words, whole.count, cents.count), model)
              << Code_Of(row.currency).letters << (row.full_names ? " --full-names" : "");
        }
      }
    }
  }
}

}  // namespace
}  // namespace numwords
