// A payment order's amounts: "1234-56" and "1234=" read, with each grouping and decimal mark, and
// their refusals; the minor part that the words leave out ("1234=", --minor=none) or write as a
// cheque's fraction (--minor=fraction), in both languages and every case.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "driver/Amount_Grammar.h"
#include "driver/Number_Line.h"
#include "english/Amount_Words_eng.h"
#include "russian/Amount_Words_rus.h"
#include "tests/Test_Inputs.h"
#include "tests/Test_Text.h"

namespace numwords {
namespace {

using C = Grammatical_Case;
using Mark = Decimal_Mark;

Reading Amount_Reading(Mark mark) {
  Reading reading;
  reading.kind = Operand_Kind::amount;
  reading.decimal_mark = mark;
  return reading;
}

// The amount of `text` as an argument is read (plain digits by a shorter way than the rule's) and
// as the dialogue's line is: both must agree.
Amount Amount_Read(const std::string& text, Mark mark) {
  const Amount argument = Operand_Of_Argument(text, Amount_Reading(mark)).amount;
  Input_Buffer in(test::Reading(text + "\n"));
  const Amount line = Read_Operand_Line(in, Amount_Reading(mark)).amount;
  EXPECT_EQ(line.whole, argument.whole) << text;
  EXPECT_EQ(line.cents, argument.cents) << text;
  EXPECT_EQ(line.whole_only, argument.whole_only) << text;
  return argument;
}

TEST(Payment_Amount, ReadsTheFormsOfAPaymentOrder) {
  const struct {
    const char* text;
    Mark mark;
    std::int64_t whole;
    int cents;
    bool whole_only;
  } rows[] = {
      {"1234-56", Mark::either, 1234, 56, false},
      {"1234-00", Mark::either, 1234, 0, false},
      {"0-05", Mark::either, 0, 5, false},
      {"12-34", Mark::either, 12, 34, false},
      {"1234=", Mark::either, 1234, 0, true},
      {"0=", Mark::either, 0, 0, true},
      {" \t1234-56 \r", Mark::either, 1234, 56, false},
      {"\t1234=  ", Mark::either, 1234, 0, true},
      // Grouped by threes with each separator of an amount; a lone dot or comma groups, the
      // dash or '=' giving the minor part.
      {"1 234-56", Mark::either, 1234, 56, false},
      {"1 234=", Mark::either, 1234, 0, true},
      {"1\u00a0234\u00a0567-89", Mark::either, 1234567, 89, false},
      {"1\u202f234=", Mark::either, 1234, 0, true},
      {"1'234'567-01", Mark::either, 1234567, 1, false},
      {"1,234-56", Mark::either, 1234, 56, false},
      {"1.234=", Mark::either, 1234, 0, true},
      {"1.234.567-89", Mark::either, 1234567, 89, false},
      {"12,345,678=", Mark::either, 12345678, 0, true},
      // With --decimal-mark, the mark it does not name groups.
      {"1234-56", Mark::comma, 1234, 56, false},
      {"1234=", Mark::point, 1234, 0, true},
      {"1.234-56", Mark::comma, 1234, 56, false},
      {"1,234=", Mark::point, 1234, 0, true},
      {"1 234-56", Mark::point, 1234, 56, false},
      {"9999999999999-99", Mark::either, 9999999999999, 99, false},
      {"9 999 999 999 999=", Mark::either, 9999999999999, 0, true},
  };
  for (const auto& row : rows) {
    try {
      const Amount amount = Amount_Read(row.text, row.mark);
      EXPECT_EQ(amount.whole, row.whole) << row.text;
      EXPECT_EQ(amount.cents, row.cents) << row.text;
      EXPECT_EQ(amount.whole_only, row.whole_only) << row.text;
    } catch (const std::runtime_error& refusal) {
      ADD_FAILURE() << row.text << ": " << refusal.what();
    }
  }
}

TEST(Payment_Amount, RefusesWhatIsNotExactlyThoseForms) {
  const struct {
    const char* text;
    Mark mark;
    const char* message;
  } rows[] = {
      // Exactly two digits after the dash, and blanks alone after them.
      {"1234-5", Mark::either, not_an_amount_message},
      {"1234-567", Mark::either, not_an_amount_message},
      {"12-3", Mark::either, not_an_amount_message},
      {"12-345", Mark::either, not_an_amount_message},
      {"1234-", Mark::either, not_an_amount_message},
      {"1234-5x", Mark::either, not_an_amount_message},
      {"1234- 56", Mark::either, not_an_amount_message},
      {"1234-5 6", Mark::either, not_an_amount_message},
      {"1234-56=", Mark::either, not_an_amount_message},
      {"1234-56-78", Mark::either, not_an_amount_message},
      // Nothing after '='.
      {"1234=56", Mark::either, not_an_amount_message},
      {"1234==", Mark::either, not_an_amount_message},
      {"1234=-56", Mark::either, not_an_amount_message},
      // Right after the digits: no blank before the dash or '='.
      {"1234 -56", Mark::either, not_an_amount_message},
      {"1234 =", Mark::either, not_an_amount_message},
      {"1 234 =", Mark::either, not_an_amount_message},
      {"1234\t=", Mark::either, not_an_amount_message},
      {"=", Mark::either, not_an_amount_message},
      // A dash that is no hyphen-minus: an en dash and the minus sign.
      {"1234\u2013"
       "56",
       Mark::either, not_an_amount_message},
      {"1234\u2212"
       "56",
       Mark::either, not_an_amount_message},
      // A sign before the digits keeps its own refusal.
      {"-1234", Mark::either, signed_amount_message},
      {"-1234-56", Mark::either, signed_amount_message},
      {"+1234=", Mark::either, signed_amount_message},
      // Decimals and the payment order's form at once.
      {"12.34-56", Mark::either, not_an_amount_message},
      {"1234.56=", Mark::either, not_an_amount_message},
      {"1234,00-00", Mark::either, not_an_amount_message},
      {"1.234-56", Mark::point, not_an_amount_message},
      {"1,234=", Mark::comma, not_an_amount_message},
      // Digits that are not grouped by threes with one separator.
      {"1 23-45", Mark::either, not_an_amount_message},
      {"12 3456=", Mark::either, not_an_amount_message},
      {"0 123-45", Mark::either, not_an_amount_message},
      {"1 234,567=", Mark::either, not_an_amount_message},
      {"1,234.567-89", Mark::either, not_an_amount_message},
      {"1 234 -56", Mark::either, not_an_amount_message},
      {"12,=", Mark::either, not_an_amount_message},
      // Above the largest whole part.
      {"10000000000000-00", Mark::either, amount_above_message},
      {"10 000 000 000 000=", Mark::either, amount_above_message},
  };
  for (const auto& row : rows) {
    try {
      const Amount amount = Amount_Read(row.text, row.mark);
      ADD_FAILURE() << "'" << row.text << "' was taken as " << amount.whole << "." << amount.cents;
    } catch (const std::runtime_error& refusal) {
      EXPECT_STREQ(refusal.what(), row.message) << "'" << row.text << "'";
    }
  }
}

Amount_Form Form_Of(Minor_Style minor, Currency currency = Currency::rub) {
  Amount_Form form;
  form.currency = currency;
  form.minor = minor;
  return form;
}

Operand_Value Amount_Of(std::int64_t whole, int cents, bool whole_only = false) {
  Amount amount;
  amount.whole = whole;
  amount.cents = cents;
  amount.whole_only = whole_only;
  return Operand_Value::Of_Amount(amount);
}

// "1234=" leaves the minor part out in every style, --minor=none only where it is zero; a minor
// part that is not zero is written whole, in digits.
TEST(Payment_Amount, RussianWordsLeaveTheMinorPartOut) {
  const struct {
    Operand_Value value;
    Minor_Style minor;
    C grammatical_case;
    const char* words;
  } rows[] = {
      {Amount_Of(1234, 0, true), Minor_Style::digits, C::nominative,
       "Одна тысяча двести тридцать четыре рубля"},
      {Amount_Of(1234, 0, true), Minor_Style::words, C::nominative,
       "Одна тысяча двести тридцать четыре рубля"},
      {Amount_Of(1234, 0, true), Minor_Style::none, C::nominative,
       "Одна тысяча двести тридцать четыре рубля"},
      {Amount_Of(21, 0, true), Minor_Style::digits, C::genitive, "двадцати одного рубля"},
      {Amount_Of(1234, 56), Minor_Style::digits, C::nominative,
       "Одна тысяча двести тридцать четыре рубля 56 копеек"},
      {Amount_Of(1234, 0), Minor_Style::digits, C::nominative,
       "Одна тысяча двести тридцать четыре рубля 00 копеек"},
      {Amount_Of(5, 0), Minor_Style::none, C::nominative, "Пять рублей"},
      {Amount_Of(0, 0), Minor_Style::none, C::nominative, "Ноль рублей"},
      {Amount_Of(5, 1), Minor_Style::none, C::nominative, "Пять рублей 01 копейка"},
      {Amount_Of(5, 0), Minor_Style::none, C::instrumental, "пятью рублями"},
      {Amount_Of(1000, 0), Minor_Style::none, C::dative, "одной тысяче рублей"},
      {Amount_Of(22, 21), Minor_Style::none, C::prepositional, "двадцати двух рублях 21 копейке"},
      {Amount_Of(1, 0, true), Minor_Style::words, C::accusative, "один рубль"},
  };
  for (const auto& row : rows) {
    const Amount_Words_rus words(row.grammatical_case, Text_Style{}, Form_Of(row.minor));
    EXPECT_EQ(test::Spelled(words, row.value), test::Cp1251(row.words)) << row.words;
  }
}

TEST(Payment_Amount, EnglishWordsLeaveTheMinorPartOutOrWriteAFraction) {
  const struct {
    Operand_Value value;
    Minor_Style minor;
    Currency currency;
    const char* words;
  } rows[] = {
      {Amount_Of(1234, 0, true), Minor_Style::digits, Currency::rub,
       "One thousand two hundred thirty-four rubles"},
      {Amount_Of(1, 0, true), Minor_Style::words, Currency::usd, "One dollar"},
      {Amount_Of(5, 0), Minor_Style::none, Currency::usd, "Five dollars"},
      {Amount_Of(5, 50), Minor_Style::none, Currency::usd, "Five dollars and 50 cents"},
      {Amount_Of(1, 1), Minor_Style::none, Currency::eur, "One euro and 01 cent"},
      // A cheque's fraction before the noun, which is plural after One too.
      {Amount_Of(1234, 56), Minor_Style::fraction, Currency::usd,
       "One thousand two hundred thirty-four and 56/100 dollars"},
      {Amount_Of(5, 0), Minor_Style::fraction, Currency::usd, "Five and 00/100 dollars"},
      {Amount_Of(1, 0), Minor_Style::fraction, Currency::usd, "One and 00/100 dollars"},
      {Amount_Of(1, 1), Minor_Style::fraction, Currency::eur, "One and 01/100 euros"},
      {Amount_Of(0, 99), Minor_Style::fraction, Currency::kzt, "Zero and 99/100 tenge"},
      {Amount_Of(21, 5), Minor_Style::fraction, Currency::uah, "Twenty-one and 05/100 hryvnias"},
      // Whole units write no fraction.
      {Amount_Of(1234, 0, true), Minor_Style::fraction, Currency::usd,
       "One thousand two hundred thirty-four dollars"},
      {Amount_Of(1, 0, true), Minor_Style::fraction, Currency::usd, "One dollar"},
  };
  Text_Style style;
  style.hyphens = true;
  for (const auto& row : rows) {
    const Amount_Words_eng words(style, Form_Of(row.minor, row.currency));
    EXPECT_EQ(test::Spelled(words, row.value), row.words);
  }
}

// What --brackets encloses: the numeral's words alone, the fraction after them.
TEST(Payment_Amount, TheNumeralsWordsAreCountedBeforeTheMinorPart) {
  const Amount_Words_eng english(Text_Style{}, Form_Of(Minor_Style::fraction, Currency::usd));
  const Amount_Words_rus russian(C::nominative, Text_Style{}, Form_Of(Minor_Style::none));
  std::vector<std::string> words;
  EXPECT_EQ(english.Spell(Amount_Of(1234, 56), words), 6U);
  EXPECT_EQ(test::Joined(words), "One thousand two hundred thirty four and 56/100 dollars");
  words.clear();
  EXPECT_EQ(russian.Spell(Amount_Of(5, 0), words), 1U);
  EXPECT_EQ(words.size(), 2U);
}

}  // namespace
}  // namespace numwords
