// The amounts' unit nouns against ICU's display names of the currencies, which have a form for
// each plural category: Russian "российский рубль", "российских рубля", "российских рублей", and
// English "Russian ruble", "Russian rubles".
#include <gtest/gtest.h>
#include <unicode/plurrule.h>
#include <unicode/ucurr.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "console/Console_Text.h"
#include "english/Amount_Words_eng.h"
#include "russian/Amount_Words_rus.h"

namespace numwords {
namespace {

const struct {
  Currency currency;
  const char* code;
} currencies[] = {
    {Currency::rub, "RUB"}, {Currency::usd, "USD"}, {Currency::eur, "EUR"},
    {Currency::uah, "UAH"}, {Currency::kzt, "KZT"},
};

// A Windows-1251 text as the console shows it, for a failure's message.
std::string Shown(const std::string& windows_1251_text) {
  std::ostringstream out;
  Console_Write(out, windows_1251_text);
  return out.str();
}

// ICU's name of a currency for a plural category ("one", "few", "many", "other"), its words in
// the program's encoding; one empty word where ICU has none.
std::vector<std::string> Icu_Name(const char* code, const char* locale,
                                  const std::string& category) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString iso_code(code);
  UBool is_choice = false;
  int32_t length = 0;
  const UChar* name = ucurr_getPluralName(iso_code.getTerminatedBuffer(), locale, &is_choice,
                                          category.c_str(), &length, &status);
  EXPECT_TRUE(U_SUCCESS(status)) << code << " " << locale << " " << category;
  std::string utf8;
  if (U_SUCCESS(status)) icu::UnicodeString(name, length).toUTF8String(utf8);
  std::istringstream text(Windows_1251_From_Utf8(utf8));
  std::vector<std::string> words;
  for (std::string word; text >> word;) words.push_back(word);
  if (words.empty()) words.emplace_back();
  return words;
}

// The unit's noun in the words of an amount: the word `from_end` words before the last.
std::string Unit_Noun(const Speller& speller, std::int64_t whole, std::size_t from_end) {
  std::vector<std::string> words;
  Amount amount;
  amount.whole = whole;
  speller.Spell(Operand_Value::Of_Amount(amount), words);
  std::string noun = words.at(words.size() - 1 - from_end);
  if (!noun.empty() && noun.back() == ' ') noun.pop_back();
  return noun;
}

bool Has_Word(const std::vector<std::string>& words, const std::string& word) {
  for (const std::string& each : words) {
    if (each == word) return true;
  }
  return false;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

Amount_Form Amount_In(Currency currency) {
  Amount_Form form;
  form.currency = currency;
  return form;
}

// In the nominative the noun after a count is the one of ICU's name in the count's plural
// category, by ICU's own rules: the nominative singular after "one", the genitive singular after
// "few", the genitive plural after "many". A whole thousand is "many" there too ("тысяча
// рублей"). ICU's "other", the name after a fraction, is the genitive singular ("1,5 российского
// рубля"), which the genitive of one has ("одного рубля").
TEST(Icu_Currency_Names, RussianUnitAfterEachCategory) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::PluralRules> rules(
      icu::PluralRules::forLocale(icu::Locale("ru"), status));
  ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
  std::vector<std::int64_t> counts;
  for (std::int64_t count = 0; count <= 125; ++count) counts.push_back(count);
  for (const std::int64_t count : {1000, 1001, 1002, 2000, 5000, 21000, 1000000, 1000021}) {
    counts.push_back(count);
  }
  for (const auto& currency : currencies) {
    const Amount_Words_rus nominative(Grammatical_Case::nominative, Text_Style{},
                                      Amount_In(currency.currency));
    for (const std::int64_t count : counts) {
      std::string category;
      rules->select(static_cast<int32_t>(count)).toUTF8String(category);
      const std::vector<std::string> icus = Icu_Name(currency.code, "ru", category);
      const std::string ours = Unit_Noun(nominative, count, 2);
      EXPECT_TRUE(Has_Word(icus, ours))
          << currency.code << " " << count << " (" << category << "): ours " << Shown(ours)
          << ", ICU's " << Shown(Joined(icus));
    }
    const Amount_Words_rus genitive(Grammatical_Case::genitive, Text_Style{},
                                    Amount_In(currency.currency));
    const std::vector<std::string> icus = Icu_Name(currency.code, "ru", "other");
    const std::string ours = Unit_Noun(genitive, 1, 2);
    EXPECT_TRUE(Has_Word(icus, ours)) << currency.code << " genitive of 1: ours " << Shown(ours)
                                      << ", ICU's " << Shown(Joined(icus));
  }
}

// The English unit after 1 is the last word of ICU's "one" name ("Russian ruble"), after 2 that
// of its "other" name ("Russian rubles"). English writes the tenge unchanged in the plural, where
// ICU has "tenges": its plural is left to amount_nouns_test's table.
TEST(Icu_Currency_Names, EnglishUnitSingularAndPlural) {
  for (const auto& currency : currencies) {
    const Amount_Words_eng words(Text_Style{}, Amount_In(currency.currency));
    EXPECT_EQ(Unit_Noun(words, 1, 3), Icu_Name(currency.code, "en", "one").back()) << currency.code;
    if (currency.currency == Currency::kzt) continue;
    EXPECT_EQ(Unit_Noun(words, 2, 3), Icu_Name(currency.code, "en", "other").back())
        << currency.code;
  }
}

}  // namespace
}  // namespace numwords
