// Dates and years against ICU: the months' names of its calendar data, the days' and the years'
// ordinals of its spellout, the English years of its spellout of years, and the length of every
// month by its Gregorian calendar.
#include <gtest/gtest.h>
#include <unicode/dtfmtsym.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/Console_Text.h"
#include "driver/Date_Grammar.h"
#include "driver/Number_Line.h"
#include "english/Date_Words_eng.h"
#include "russian/Date_Words_rus.h"
#include "tests/Icu_Russian_Ordinals.h"
#include "tests/Icu_Spellout.h"
#include "tests/Test_Text.h"

namespace numwords {
namespace {

const std::size_t shown_differences = 10;

// ICU's names of the cases, nominative first: its ablative is the instrumental, its locative the
// prepositional.
const char* const case_names[] = {"",          "-genitive", "-dative", "-accusative",
                                  "-ablative", "-locative"};

// The noun of a year alone in each case, the prepositional the locative ("в 2026 году").
const char* const year_nouns[] = {"год", "года", "году", "год", "годом", "году"};

// A year of each month for its dates: common and leap years, the first and the last, and years
// whose ordinals end in every kind of word ("восьмидесятого", "сорокового", "тысячного").
const int years_of_months[12] = {2026, 2024, 1, 1980, 1943, 2000, 1812, 9999, 1001, 40, 1783, 2100};

std::string Utf8(const icu::UnicodeString& text) {
  std::string utf8;
  text.toUTF8String(utf8);
  return utf8;
}

// A Windows-1251 text as the console shows it, for a difference's message.
std::string Shown(const std::string& windows_1251_text) {
  std::ostringstream out;
  Console_Write(out, windows_1251_text);
  return out.str();
}

// ICU's wide names of the months as a date has them, its format context: in Russian the genitive
// ("января"), in English the names.
std::vector<std::string> Icu_Months(const char* locale) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::DateFormatSymbols symbols{icu::Locale(locale), status};
  int32_t count = 0;
  const icu::UnicodeString* names =
      symbols.getMonths(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::WIDE);
  if (U_FAILURE(status) || count != 12) {
    throw std::runtime_error(std::string("no ICU month names for ") + locale);
  }
  std::vector<std::string> months;
  months.reserve(12);
  // ICU's array holds UnicodeStrings themselves, of no other dynamic type.
  for (int32_t i = 0; i < count; ++i) {
    months.push_back(Utf8(names[i]));  // NOLINT(bugprone-pointer-arithmetic-on-polymorphic-object)
  }
  return months;
}

// ICU's Gregorian calendar, taken back to the year 1 (proleptic: no Julian years before 1582).
class Icu_Calendar {
 public:
  Icu_Calendar() {
    UErrorCode status = U_ZERO_ERROR;
    calendar = std::make_unique<icu::GregorianCalendar>(*icu::TimeZone::getGMT(), status);
    calendar->setGregorianChange(-8.64e15, status);  // the earliest time ICU has
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
  }

  // The days of `month` (1 to 12) of `year`.
  int Days_In_Month(int year, int month) const {
    UErrorCode status = U_ZERO_ERROR;
    calendar->clear();
    calendar->set(year, month - 1, 1);
    const int32_t days = calendar->getActualMaximum(UCAL_DATE, status);
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    return days;
  }

 private:
  std::unique_ptr<icu::GregorianCalendar> calendar;
};

// ICU's Russian ordinal of one form, mended where ICU's words are wrong, in Windows-1251.
class Icu_Russian_Ordinal {
 public:
  Icu_Russian_Ordinal(Gender gender, Grammatical_Case grammatical_case)
      : speller("ru", Rule_Set(gender, grammatical_case).c_str()) {
    form.ordinal = true;
    form.gender = gender;
    form.grammatical_case = grammatical_case;
  }

  std::string Words(int number) const {
    std::istringstream words(speller.Words(number));
    std::string mended;
    for (std::string word; words >> word;) {
      mended += (mended.empty() ? "" : " ") + test::Ordinal_Mended(word, form);
    }
    return Windows_1251_From_Utf8(mended);
  }

 private:
  static std::string Rule_Set(Gender gender, Grammatical_Case grammatical_case) {
    return std::string("%spellout-ordinal-") + (gender == Gender::neuter ? "neuter" : "masculine") +
           case_names[static_cast<int>(grammatical_case)];
  }

  test::Icu_Spellout speller;
  Numeral_Grammar form;
};

std::string Written(const Speller& words, const Date& date) {
  std::vector<std::string> list;
  words.Spell(Operand_Value::Of_Date(date), list);
  return test::Joined(list);
}

// Counts the differences of `ours` from `icus` for `what`, and shows the first of them.
void Compare(const std::string& what, const std::string& ours, const std::string& icus,
             std::size_t& differences) {
  if (ours == icus || ++differences > shown_differences) return;
  ADD_FAILURE() << what << "\n  ours: " << Shown(ours) << "\n  ICU:  " << Shown(icus);
}

// Every day of every month in every case: the day's neuter ordinal in the case, the month's
// genitive and the year's ordinal in the genitive, "года".
TEST(Icu_Dates, RussianDatesOfEveryMonthInEveryCase) {
  const std::vector<std::string> months = Icu_Months("ru");
  const Icu_Calendar calendar;
  const Icu_Russian_Ordinal year_of_date(Gender::masculine, Grammatical_Case::genitive);
  const std::string of_year = test::Cp1251(" года");
  std::size_t differences = 0;
  std::size_t count = 0;
  for (int grammatical_case = 0; grammatical_case < case_count; ++grammatical_case) {
    const auto form = static_cast<Grammatical_Case>(grammatical_case);
    const Date_Words_rus words(form, Text_Style{});
    const Icu_Russian_Ordinal day(Gender::neuter, form);
    for (int month = 1; month <= 12; ++month) {
      const int year = years_of_months[static_cast<std::size_t>(month - 1)];
      ASSERT_TRUE(test::Icu_Ordinal_Sound(year)) << year;
      const std::string rest = " " + test::Cp1251(months[static_cast<std::size_t>(month - 1)]) +
                               " " + year_of_date.Words(year) + of_year;
      for (int d = 1; d <= calendar.Days_In_Month(year, month); ++d) {
        ++count;
        Compare(std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(d) +
                    ", case " + std::to_string(grammatical_case),
                Written(words, {year, month, d}), day.Words(d) + rest, differences);
      }
    }
  }
  EXPECT_EQ(differences, 0u) << "of " << count << " dates";
  EXPECT_GT(count, 6u * 365u);
}

// Every year alone in every case, its ordinal with "год" in the case, and every year of a date,
// its ordinal in the genitive with "года"; where ICU's ordinals are sound.
TEST(Icu_Dates, RussianYearsInEveryCase) {
  const std::string of_first_january = test::Cp1251("первое января ");
  const Date_Words_rus date_words(Grammatical_Case::nominative, Text_Style{});
  std::size_t differences = 0;
  std::size_t count = 0;
  for (int grammatical_case = 0; grammatical_case < case_count; ++grammatical_case) {
    const auto form = static_cast<Grammatical_Case>(grammatical_case);
    const Date_Words_rus words(form, Text_Style{});
    const Icu_Russian_Ordinal ordinal(Gender::masculine, form);
    const std::string noun = test::Cp1251(std::string(" ") + year_nouns[grammatical_case]);
    for (int year = 1; year <= 9999; ++year) {
      if (!test::Icu_Ordinal_Sound(year)) continue;
      ++count;
      const std::string icus = ordinal.Words(year) + noun;
      Compare(std::to_string(year) + ", case " + std::to_string(grammatical_case),
              Written(words, {year, 0, 0}), icus, differences);
      if (form == Grammatical_Case::genitive) {
        Compare("1 January " + std::to_string(year), Written(date_words, {year, 1, 1}),
                of_first_january + icus, differences);
      }
    }
  }
  EXPECT_EQ(differences, 0u) << "of " << count << " years";
  EXPECT_GT(count, 6u * 9000u);
}

// Every year 1 to 9999, alone and in a date.
TEST(Icu_Dates, EnglishYearsAsIcuSpeaksThem) {
  const test::Icu_Spellout years("en", "%spellout-numbering-year");
  const Date_Words_eng words(Text_Style{});
  std::size_t differences = 0;
  for (int year = 1; year <= 9999; ++year) {
    const std::string icus = years.Words(year);
    Compare(std::to_string(year), Written(words, {year, 0, 0}), icus, differences);
    Compare("31 December " + std::to_string(year), Written(words, {year, 12, 31}),
            "December thirty first, " + icus, differences);
  }
  EXPECT_EQ(differences, 0u);
}

// The first nine years of every thousand are its cardinal, as ICU's rule set of years and its
// cardinal both read them: "one thousand one", "three thousand five", "nine thousand nine".
TEST(Icu_Dates, EnglishFirstYearsOfEveryThousandAreCardinals) {
  const test::Icu_Spellout years("en", "%spellout-numbering-year");
  const test::Icu_Spellout cardinal("en", "%spellout-numbering");
  const Date_Words_eng words(Text_Style{});
  for (int thousand = 1000; thousand <= 9000; thousand += 1000) {
    for (int year = thousand + 1; year <= thousand + 9; ++year) {
      ASSERT_EQ(years.Words(year), cardinal.Words(year)) << year;
      EXPECT_EQ(Written(words, {year, 0, 0}), cardinal.Words(year)) << year;
      EXPECT_EQ(Written(words, {year, 1, 1}), "January first, " + cardinal.Words(year)) << year;
    }
  }
}

// Every day of every month: the month's name, the day's ordinal, a comma and the year.
TEST(Icu_Dates, EnglishDatesOfEveryMonth) {
  const std::vector<std::string> months = Icu_Months("en");
  const Icu_Calendar calendar;
  const test::Icu_Spellout ordinal("en", "%spellout-ordinal");
  const test::Icu_Spellout years("en", "%spellout-numbering-year");
  const Date_Words_eng words(Text_Style{});
  std::size_t differences = 0;
  std::size_t count = 0;
  for (int month = 1; month <= 12; ++month) {
    const int year = years_of_months[static_cast<std::size_t>(month - 1)];
    for (int day = 1; day <= calendar.Days_In_Month(year, month); ++day) {
      ++count;
      Compare(std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day),
              Written(words, {year, month, day}),
              months[static_cast<std::size_t>(month - 1)] + " " + ordinal.Words(day) + ", " +
                  years.Words(year),
              differences);
    }
  }
  EXPECT_EQ(differences, 0u) << "of " << count << " dates";
  EXPECT_GT(count, 365u);
}

// `value`'s digits, with zeros before them to make `width` digits.
std::string Padded(int value, std::size_t width) {
  const std::string digits = std::to_string(value);
  return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

// The refusal of `text` as a date; empty when it is taken as `expected`.
std::string Reading_Of(const std::string& text, const Date& expected) {
  try {
    const Date date = Operand_Of_Argument(text, {Operand_Kind::date, -1}).date;
    const bool same =
        date.year == expected.year && date.month == expected.month && date.day == expected.day;
    return same ? "" : "another day";
  } catch (const std::runtime_error& refusal) {
    return refusal.what();
  }
}

// The last day of every month of every year, as ICU's calendar counts the days, is taken and the
// day after it refused as no such day.
TEST(Icu_Dates, EveryMonthEndsWhereIcusCalendarSays) {
  const Icu_Calendar calendar;
  // Proleptic: a Julian leap year that is none of the Gregorian calendar.
  ASSERT_EQ(calendar.Days_In_Month(1500, 2), 28);
  std::size_t differences = 0;
  for (int year = 1; year <= 9999; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const int last = calendar.Days_In_Month(year, month);
      const std::string last_day = Padded(last, 2) + "." + Padded(month, 2) + "." + Padded(year, 4);
      const std::string day_after =
          Padded(year, 4) + "-" + Padded(month, 2) + "-" + Padded(last + 1, 2);
      const std::string last_reading = Reading_Of(last_day, {year, month, last});
      const std::string after_reading = Reading_Of(day_after, {year, month, last + 1});
      if ((last_reading != "" || after_reading != no_such_day_message) &&
          ++differences <= shown_differences) {
        ADD_FAILURE() << last_day << ": " << (last_reading.empty() ? "taken" : last_reading) << "; "
                      << day_after << ": " << (after_reading.empty() ? "taken" : after_reading);
      }
    }
  }
  EXPECT_EQ(differences, 0u);
}

}  // namespace
}  // namespace numwords
