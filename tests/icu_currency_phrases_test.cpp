// Every currency's names and codes against ICU's data, an independent source: its Russian plural
// names are the full names in the nominative after each plural category ("российский рубль",
// "российских рубля", "российских рублей", and "российского рубля" after a fraction), its
// English ones CLDR's ("Russian ruble", "Russian rubles"), and its numbers ISO 4217's. Where a
// name of ours is not ICU's, the test says which, so that no other one drifts from it.
#include <gtest/gtest.h>
#include <unicode/ucurr.h>
#include <unicode/unistr.h>

#include <string>

#include "english/Amount_Words_eng.h"
#include "russian/Currency_Nouns_rus.h"
#include "russian/Declension_rus.h"
#include "translator/Currency_Codes.h"

namespace numwords {
namespace {

using declension_rus::Count_Class;

// ICU's name of a currency for a plural category, in UTF-8; empty where it has none.
std::string Icu_Name(const char* code, const char* locale, const char* category) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString iso_code(code);
  UBool is_choice = false;
  int32_t length = 0;
  const UChar* name = ucurr_getPluralName(iso_code.getTerminatedBuffer(), locale, &is_choice,
                                          category, &length, &status);
  std::string utf8;
  if (U_SUCCESS(status)) icu::UnicodeString(name, length).toUTF8String(utf8);
  return utf8;
}

Amount_Form Form_Of(Currency currency, bool full_names) {
  Amount_Form form;
  form.currency = currency;
  form.full_names = full_names;
  return form;
}

// The names that are not ICU's, by choice: the short names of documents, where a name is not
// the full one (евро and the phrases are); the full name of the tenge, which the ОКВ calls
// казахстанский, where ICU has казахский; and the pound, whose ОКВ name has no country, where ICU's
// has британский.
bool Russian_Differs(Currency currency, bool full_names) {
  if (full_names) return currency == Currency::kzt || currency == Currency::gbp;
  switch (currency) {
    case Currency::eur:
    case Currency::byn:
    case Currency::chf:
    case Currency::try_lira:
    case Currency::aed:
    case Currency::inr:
    case Currency::uzs:
    case Currency::amd:
    case Currency::azn:
      return false;
    default:
      return true;
  }
}

// In the nominative, the unit's name after a count of each class is ICU's name in that class's
// plural category: after 1, after 2 to 4, after 5 and after a whole thousand ("many" in ICU),
// after a fraction ("other"). The names that differ from ICU's by choice differ in every form.
TEST(Icu_Currency_Phrases, RussianUnitsAfterEachCategory) {
  const struct {
    Count_Class count_class;
    const char* category;
  } categories[] = {{Count_Class::one, "one"},
                    {Count_Class::few, "few"},
                    {Count_Class::many, "many"},
                    {Count_Class::whole_group, "many"},
                    {Count_Class::fraction, "other"}};
  for (const Currency_Code& code : currency_codes) {
    for (const bool full_names : {false, true}) {
      // A named form: GCC 14 takes a reference into a temporary argument for a dangling one.
      const Amount_Form form = Form_Of(code.currency, full_names);
      const declension_rus::Noun& unit = declension_rus::Currency_Nouns_Of(form).unit;
      const bool differs = Russian_Differs(code.currency, full_names);
      for (const auto& category : categories) {
        const std::string ours =
            declension_rus::Counted_Form(unit, category.count_class, Grammatical_Case::nominative);
        const std::string icus = Icu_Name(code.letters, "ru", category.category);
        EXPECT_EQ(ours == icus, !differs)
            << code.letters << (full_names ? " --full-names " : " ") << category.category
            << ": ours " << ours << ", ICU's " << icus;
      }
    }
  }
}

std::string Small_Letters(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// `name`, its last space taken away, and small letters: CLDR writes "Turkish Lira" in the plural.
bool Same_Name(std::string name, const std::string& icus) {
  name.pop_back();
  return Small_Letters(name) == Small_Letters(icus);
}

// A short name is the end of ICU's ("pound" of "British pound"), a full name the whole of it, in
// the singular and in the plural, but where English usage or the ОКВ's name is taken: the tenge,
// the lari and the sum, which English leaves unchanged, where ICU has "tenges", "laris" and
// "som"; the som of Kyrgyzstan, which ICU misspells "Kyrgystani"; the pound sterling.
TEST(Icu_Currency_Phrases, EnglishUnitsSingularAndPlural) {
  for (const Currency_Code& code : currency_codes) {
    for (const bool full_names : {false, true}) {
      const Amount_Form form = Form_Of(code.currency, full_names);
      const Amount_Words_eng::Noun& unit = Amount_Words_eng::Currency_Nouns_Of(form)[0];
      const struct {
        const char* ours;
        const char* category;
        bool plural;
      } numbers[] = {{unit.singular, "one", false}, {unit.plural, "other", true}};
      for (const auto& number : numbers) {
        const std::string icus = Icu_Name(code.letters, "en", number.category);
        const std::string ours = number.ours;
        const std::size_t space = icus.rfind(' ');
        const bool same = Same_Name(ours, icus) || (!full_names && space != std::string::npos &&
                                                    Same_Name(ours, icus.substr(space + 1)));
        const bool differs =
            code.currency == Currency::uzs ||
            (full_names && (code.currency == Currency::kgs || code.currency == Currency::gbp)) ||
            (number.plural && (code.currency == Currency::kzt || code.currency == Currency::gel));
        EXPECT_EQ(same, !differs) << code.letters << (full_names ? " --full-names " : " ")
                                  << number.category << ": ours " << ours << ", ICU's " << icus;
      }
    }
  }
}

// Each currency's number, and the rouble's old one, are ISO 4217's as ICU has them.
TEST(Icu_Currency_Phrases, NumericCodes) {
  const auto expect_icus = [](const Currency_Code& code) {
    icu::UnicodeString letters(code.letters);
    EXPECT_EQ(code.number, ucurr_getNumericCode(letters.getTerminatedBuffer())) << code.letters;
  };
  for (const Currency_Code& code : currency_codes) expect_icus(code);
  for (const Currency_Code& code : old_currency_codes) expect_icus(code);
}

}  // namespace
}  // namespace numwords
