// Amounts in words: the nouns' agreement with their counts in every case, for the words and the
// two digits alike, and each currency in both languages.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "english/Amount_Words_eng.h"
#include "russian/Amount_Words_rus.h"
#include "tests/Test_Inputs.h"
#include "tests/Test_Text.h"

namespace numwords {
namespace {

using C = Grammatical_Case;

// Changes one field of a default Text_Style, so a row that turns hyphens on or off differs from
// the Text_Style{} of the other tests in nothing else.
Text_Style With_Hyphens(bool hyphens) {
  Text_Style style;
  style.hyphens = hyphens;
  return style;
}

// The default for minor_in_words keeps the minor part in two digits, so a caller that names only a
// currency gets 5 cents as "05", with the leading zero.
Amount_Form Amount_In(Currency currency, bool minor_in_words = false) {
  Amount_Form form;
  form.currency = currency;
  form.minor = minor_in_words ? Minor_Style::words : Minor_Style::digits;
  return form;
}

// Each kind of count (ending in 1, in 2 to 4, in 5 to 9 or 0, in 11 to 14, a whole thousand or
// million, zero) in each case, in words and in digits, with the masculine рубль and the feminine
// копейка and гривна.
TEST(Amount_Words_rus, NounsAgreeWithTheirCountsInEveryCase) {
  const struct {
    // The whole part and the cents are counted separately, each noun following its own number: 5
    // and 1 in the accusative give "пять рублей" but "01 копейку".
    std::int64_t whole;
    int cents;
    // The case also settles the first letter: the nominative rows begin with a capital, as a
    // sentence does, and the rows of the other cases with a small letter.
    C grammatical_case;
    // Digits do not excuse the noun from declining: 4 in the dative is "04 копейкам", the form it
    // would take after the number in words.
    bool minor_in_words;
    Currency currency;
    // Written in UTF-8 and with е in place of ё ("рублем", "четырех"), because the rows are
    // spelled with a default Text_Style. Turning yo on for them would break these expectations.
    const char* words;
  } rows[] = {
      {21, 1, C::nominative, false, Currency::rub, "Двадцать один рубль 01 копейка"},
      {22, 3, C::nominative, true, Currency::rub, "Двадцать два рубля три копейки"},
      {25, 14, C::nominative, false, Currency::rub, "Двадцать пять рублей 14 копеек"},
      {111, 11, C::nominative, true, Currency::rub, "Сто одиннадцать рублей одиннадцать копеек"},
      {0, 0, C::nominative, false, Currency::rub, "Ноль рублей 00 копеек"},
      {0, 0, C::nominative, true, Currency::rub, "Ноль рублей ноль копеек"},
      {1000, 21, C::nominative, true, Currency::rub, "Одна тысяча рублей двадцать одна копейка"},
      {1001, 0, C::nominative, false, Currency::rub, "Одна тысяча один рубль 00 копеек"},
      {2000000, 2, C::nominative, false, Currency::rub, "Два миллиона рублей 02 копейки"},
      {21, 1, C::genitive, true, Currency::rub, "двадцати одного рубля одной копейки"},
      {22, 22, C::genitive, false, Currency::rub, "двадцати двух рублей 22 копеек"},
      {21000, 0, C::genitive, false, Currency::rub, "двадцати одной тысячи рублей 00 копеек"},
      {0, 5, C::genitive, true, Currency::rub, "ноля рублей пяти копеек"},
      {21, 21, C::dative, true, Currency::rub, "двадцати одному рублю двадцати одной копейке"},
      {12, 4, C::dative, false, Currency::rub, "двенадцати рублям 04 копейкам"},
      {1000, 0, C::dative, false, Currency::rub, "одной тысяче рублей 00 копеек"},
      {21, 21, C::accusative, true, Currency::rub, "двадцать один рубль двадцать одну копейку"},
      {2, 2, C::accusative, false, Currency::rub, "два рубля 02 копейки"},
      {5, 1, C::accusative, false, Currency::rub, "пять рублей 01 копейку"},
      {13, 0, C::accusative, false, Currency::rub, "тринадцать рублей 00 копеек"},
      {21, 1, C::instrumental, false, Currency::rub, "двадцатью одним рублем 01 копейкой"},
      {3, 3, C::instrumental, true, Currency::rub, "тремя рублями тремя копейками"},
      {0, 0, C::instrumental, false, Currency::rub, "нолем рублей 00 копеек"},
      {2000000, 0, C::instrumental, false, Currency::rub, "двумя миллионами рублей 00 копеек"},
      {1000, 0, C::instrumental, false, Currency::rub, "одной тысячей рублей 00 копеек"},
      {21, 1, C::prepositional, true, Currency::rub, "двадцати одном рубле одной копейке"},
      {44, 44, C::prepositional, false, Currency::rub, "сорока четырех рублях 44 копейках"},
      {0, 0, C::prepositional, false, Currency::rub, "ноле рублей 00 копеек"},
      {21, 0, C::nominative, false, Currency::uah, "Двадцать одна гривна 00 копеек"},
      {2, 0, C::nominative, false, Currency::uah, "Две гривны 00 копеек"},
      {5, 0, C::nominative, false, Currency::uah, "Пять гривен 00 копеек"},
      {1, 0, C::accusative, false, Currency::uah, "одну гривну 00 копеек"},
      {2, 0, C::genitive, false, Currency::uah, "двух гривен 00 копеек"},
      {22, 0, C::dative, false, Currency::uah, "двадцати двум гривнам 00 копеек"},
  };
  for (const auto& row : rows) {
    // Case, style and form are fixed when the object is built and only the counts are passed
    // later, so each row needs an object of its own.
    const Amount_Words_rus words(row.grammatical_case, Text_Style{},
                                 Amount_In(row.currency, row.minor_in_words));
    // The Russian words come out in Windows-1251, so the expected text is converted before the
    // comparison. The failure message takes the row's unconverted UTF-8 text, which also tells
    // which row failed.
    EXPECT_EQ(test::Spelled(words, row.whole, row.cents), test::Cp1251(row.words)) << row.words;
  }
}

// Each currency's nouns in both languages, after one, after two and after five; the English noun
// is singular after exactly one.
TEST(Amount_Words, EachCurrencyInBothLanguages) {
  // One pair of counts serves both languages, whose rules part ways: 21 ends in 1 and takes the
  // Russian singular "тиын", 11 takes "тиынов", while the English "tiyn" stays the same after
  // both.
  const struct {
    Currency currency;
    std::int64_t whole;
    int cents;
    const char* russian;
    // English puts "and" between the two parts where the Russian line has only a space. A zero
    // whole part takes the plural, as in "Zero euros".
    const char* english;
  } rows[] = {
      {Currency::rub, 1, 1, "Один рубль 01 копейка", "One ruble and 01 kopeck"},
      {Currency::rub, 2, 2, "Два рубля 02 копейки", "Two rubles and 02 kopecks"},
      {Currency::rub, 1234, 56, "Одна тысяча двести тридцать четыре рубля 56 копеек",
       "One thousand two hundred thirty four rubles and 56 kopecks"},
      {Currency::usd, 1, 1, "Один доллар 01 цент", "One dollar and 01 cent"},
      {Currency::usd, 3, 2, "Три доллара 02 цента", "Three dollars and 02 cents"},
      {Currency::usd, 5, 5, "Пять долларов 05 центов", "Five dollars and 05 cents"},
      {Currency::eur, 1, 5, "Один евро 05 центов", "One euro and 05 cents"},
      {Currency::eur, 0, 50, "Ноль евро 50 центов", "Zero euros and 50 cents"},
      {Currency::uah, 1, 1, "Одна гривна 01 копейка", "One hryvnia and 01 kopiyka"},
      {Currency::uah, 2, 2, "Две гривны 02 копейки", "Two hryvnias and 02 kopiykas"},
      {Currency::kzt, 5, 21, "Пять тенге 21 тиын", "Five tenge and 21 tiyn"},
      {Currency::kzt, 2, 2, "Два тенге 02 тиына", "Two tenge and 02 tiyn"},
      {Currency::kzt, 1, 11, "Один тенге 11 тиынов", "One tenge and 11 tiyn"},
  };
  for (const auto& row : rows) {
    // The same form goes to both languages, so they share the currency and the two-digit minor
    // part.
    const Amount_Form form = Amount_In(row.currency);
    EXPECT_EQ(
        test::Spelled(Amount_Words_rus(C::nominative, Text_Style{}, form), row.whole, row.cents),
        test::Cp1251(row.russian));
    // No conversion here, unlike the Russian comparison: the English words are plain ASCII, whose
    // bytes are the same in UTF-8 and Windows-1251. There is no case to pass either.
    EXPECT_EQ(test::Spelled(Amount_Words_eng(Text_Style{}, form), row.whole, row.cents),
              row.english);
  }
}

// Hyphens join tens to units alone, in both parts of the amount: 134000 becomes "One hundred
// thirty-four thousand", with spaces everywhere else. A minor part in digits has nothing to join,
// so 99 stays "99".
TEST(Amount_Words_eng, MinorInWordsAndHyphens) {
  const struct {
    // Needs 64 bits: the largest row, 9999999999999, does not fit in 32.
    std::int64_t whole;
    int cents;
    bool minor_in_words;
    // Set apart from minor_in_words, so that 34.21 can be spelled twice with only the hyphens
    // changed.
    bool hyphens;
    const char* words;
  } rows[] = {
      {34, 21, true, true, "Thirty-four dollars and twenty-one cents"},
      {34, 21, true, false, "Thirty four dollars and twenty one cents"},
      {1, 1, true, false, "One dollar and one cent"},
      {0, 0, true, false, "Zero dollars and zero cents"},
      {134000, 99, false, true, "One hundred thirty-four thousand dollars and 99 cents"},
      {9999999999999, 99, true, true,
       "Nine trillion nine hundred ninety-nine billion nine hundred ninety-nine million nine "
       "hundred ninety-nine thousand nine hundred ninety-nine dollars and ninety-nine cents"},
  };
  for (const auto& row : rows) {
    // The currency is the dollar throughout, which leaves the hyphens, the minor style and the
    // counts as the only things that vary between rows.
    const Amount_Words_eng words(With_Hyphens(row.hyphens),
                                 Amount_In(Currency::usd, row.minor_in_words));
    EXPECT_EQ(test::Spelled(words, row.whole, row.cents), row.words);
  }
}

}  // namespace
}  // namespace numwords
