// The forms of the words alone that contracts and sentences ask for, written by the built
// program as a process of its own: --brackets with its digits and their --digit-groups, in a
// UTF-8 locale and in single-byte ones, and --first-letter in every mode of the words alone.
#include <gtest/gtest.h>
#include <locale.h>

#include <cstddef>
#include <string>
#include <vector>

#include "tests/Environment_Setting.h"
#include "tests/Program_Run.h"
#include "tests/Program_Under_Test.h"

namespace {

using numwords::test::Emulated;
using numwords::test::Redirected_Typed;
using numwords::test::Program_Run;
using numwords::test::Run_Program_With;

const std::string nbsp = "\u00A0";
const std::string narrow = "\u202F";

const std::string million_ru = "один миллион двести тридцать четыре тысячи пятьсот шестьдесят семь";
const std::string million_en =
    "one million two hundred thirty four thousand five hundred sixty seven";
const std::string capital_million_ru =
    "Один миллион двести тридцать четыре тысячи пятьсот шестьдесят семь";
const std::string capital_million_en =
    "One million two hundred thirty four thousand five hundred sixty seven";

// In each mode and language: the digits as the number is read, not as it was typed, grouped
// from five digits up in Russian and from four in English, by the separator that --digit-groups
// chooses in Russian; the numeral's words in brackets and the nouns after them. The output is
// written where a character set lacks U+202F with '?' for it (a Windows console's code page).
TEST(Number_Forms, BracketsInEachModeAndLanguage) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    std::string out;
  } cases[] = {
      {"a whole number", {"--brackets", "21"}, "", "21 (двадцать один)\n21 (twenty one)\n"},
      {"zero", {"--brackets", "0"}, "", "0 (ноль)\n0 (zero)\n"},
      {"four digits stay whole in Russian",
       {"--brackets", "5000"},
       "",
       "5000 (пять тысяч)\n5,000 (five thousand)\n"},
      {"five digits are grouped",
       {"--brackets", "12500"},
       "",
       "12 500 (двенадцать тысяч пятьсот)\n12,500 (twelve thousand five hundred)\n"},
      {"seven digits",
       {"--brackets", "1234567"},
       "",
       "1 234 567 (" + million_ru + ")\n1,234,567 (" + million_en + ")\n"},
      {"the canonical digits, not those typed",
       {"--brackets", "+0012", "1 234 567", "12" + nbsp + "345"},
       "",
       "12 (двенадцать)\n12 (twelve)\n1 234 567 (" + million_ru + ")\n1,234,567 (" + million_en +
           ")\n12 345 (двенадцать тысяч триста сорок пять)\n"
           "12,345 (twelve thousand three hundred forty five)\n"},
      {"negative numbers take '-'",
       {"--brackets", "-5", "-12345"},
       "",
       "-5 (минус пять)\n-5 (minus five)\n-12 345 (минус двенадцать тысяч триста сорок пять)\n"
       "-12,345 (minus twelve thousand three hundred forty five)\n"},
      {"the largest and the smallest",
       {"--brackets", "-l", "ru", "9999999999999", "-9999999999999"},
       "",
       "9 999 999 999 999 (девять триллионов девятьсот девяносто девять миллиардов девятьсот "
       "девяносто девять миллионов девятьсот девяносто девять тысяч девятьсот девяносто девять)\n"
       "-9 999 999 999 999 (минус девять триллионов девятьсот девяносто девять миллиардов "
       "девятьсот девяносто девять миллионов девятьсот девяносто девять тысяч девятьсот "
       "девяносто девять)\n"},
      {"-o", {"--brackets", "-o", "21"}, "", "21 (двадцать первый)\n21 (twenty first)\n"},
      {"-o -c gen, four digits",
       {"--brackets", "-o", "-c", "gen", "-l", "ru", "1000"},
       "",
       "1000 (тысячного)\n"},
      {"-c gen", {"--brackets", "-c", "gen", "-l", "ru", "10"}, "", "10 (десяти)\n"},
      {"--literary and --hyphens",
       {"--brackets", "--literary", "--hyphens", "1021"},
       "",
       "1021 (тысяча двадцать один)\n1,021 (one thousand twenty-one)\n"},
      {"-a",
       {"--brackets", "-a", "1234567,89"},
       "",
       "1 234 567 (" + capital_million_ru + ") рублей 89 копеек\n1,234,567 (" + capital_million_en +
           ") rubles and 89 kopecks\n"},
      {"-a -c gen",
       {"--brackets", "-a", "-c", "gen", "-l", "ru", "1234567.89"},
       "",
       "1 234 567 (одного миллиона двухсот тридцати четырех тысяч пятисот шестидесяти семи) "
       "рублей 89 копеек\n"},
      {"-a --minor=words",
       {"--brackets", "-a", "--minor=words", "12345,21"},
       "",
       "12 345 (Двенадцать тысяч триста сорок пять) рублей двадцать одна копейка\n"
       "12,345 (Twelve thousand three hundred forty five) rubles and twenty one kopecks\n"},
      {"-a, one and no whole part",
       {"--brackets", "-a", "1", "0,05"},
       "",
       "1 (Один) рубль 00 копеек\n1 (One) ruble and 00 kopecks\n"
       "0 (Ноль) рублей 05 копеек\n0 (Zero) rubles and 05 kopecks\n"},
      {"-a in dollars, grouped as typed",
       {"--brackets", "-a", "--currency=USD", "-l", "en", "1,234,567.89"},
       "",
       "1,234,567 (" + capital_million_en + ") dollars and 89 cents\n"},
      {"--digit-groups=space",
       {"--brackets", "--digit-groups=space", "1234567"},
       "",
       "1 234 567 (" + million_ru + ")\n1,234,567 (" + million_en + ")\n"},
      {"--digit-groups=nbsp, English with commas",
       {"--brackets", "--digit-groups=nbsp", "1234567"},
       "",
       "1" + nbsp + "234" + nbsp + "567 (" + million_ru + ")\n1,234,567 (" + million_en + ")\n"},
      {"--digit-groups=narrow",
       {"--brackets", "--digit-groups=narrow", "1234567", "5000"},
       "",
       "1" + narrow + "234" + narrow + "567 (" + million_ru + ")\n1,234,567 (" + million_en +
           ")\n5000 (пять тысяч)\n5,000 (five thousand)\n"},
      {"--digit-groups=narrow, -a",
       {"--brackets", "--digit-groups=narrow", "-a", "-l", "ru", "12345"},
       "",
       "12" + narrow + "345 (Двенадцать тысяч триста сорок пять) рублей 00 копеек\n"},
      {"standard input's lines, a blank one kept",
       {"--brackets", "-w", "-l", "ru", "-"},
       "5\n\n12345\n",
       "5 (пять)\n\n12 345 (двенадцать тысяч триста сорок пять)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Program_Run result = Run_Program_With(c.arguments, c.input);
    EXPECT_EQ(result.out, Redirected_Typed(c.out));
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
  }
  const Program_Run date = Run_Program_With({"--brackets", "--date", "1.12.2024"});
  EXPECT_EQ(date.out, "");
  EXPECT_EQ(date.err, Redirected_Typed(
                          "numwords: a date has no digits in brackets; leave out --brackets.\n"));
  EXPECT_EQ(date.status, 2);
}

bool Locale_Exists(const char* name) {
  const locale_t locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return false;
  freelocale(locale);
  return true;
}

// In a single-byte locale the digits' separator is the set's own: a space, the set's byte of
// U+00A0, and '?' for U+202F, which neither CP1251 nor KOI8-R has; the words are in the set.
TEST(Number_Forms, DigitGroupsInASingleByteLocale) {
  if (Emulated()) GTEST_SKIP() << "a Windows build takes its code pages from Windows";
  const struct {
    const char* locale;
    const char* written;  // iconv's name for its character set
  } locales[] = {{"ru_RU.CP1251", "CP1251"}, {"ru_RU.KOI8-R", "KOI8-R"}};
  const struct {
    const char* value;
    std::string separator;  // as UTF-8 writes it, or '?'
  } marks[] = {{"space", " "}, {"nbsp", nbsp}, {"narrow", "?"}};
  const std::string words =
      " (" + capital_million_ru + ") рублей 00 копеек\n5000 (Пять тысяч) рублей 00 копеек\n";
  int tried = 0;
  for (const auto& locale : locales) {
    if (!Locale_Exists(locale.locale)) {
      std::cout << "the locale " << locale.locale << " is missing: scripts/install-test-locales\n";
      continue;
    }
    ++tried;
    const numwords::test::Environment_Setting setting("LC_ALL", locale.locale);
    for (const auto& mark : marks) {
      SCOPED_TRACE(std::string(locale.locale) + " " + mark.value);
      const Program_Run result =
          Run_Program_With({"--brackets", std::string("--digit-groups=") + mark.value, "-a", "-l", "ru",
                        "1234567", "5000"});
      std::string expected = "1";
      expected += mark.separator;
      expected += "234";
      expected += mark.separator;
      expected += "567";
      expected += words;
      std::string in_set;
      EXPECT_TRUE(numwords::test::Convert(expected, locale.written, in_set));
      EXPECT_EQ(result.out, in_set);
      EXPECT_EQ(result.err, "");
      EXPECT_EQ(result.status, 0);
    }
  }
  if (tried == 0) GTEST_SKIP() << "neither locale is here: scripts/install-test-locales";
}

// The line with the first letter of its words, the first word in brackets, made a capital or
// small: Latin and Russian letters in UTF-8, a model of the rule apart from the program's own.
std::string With_First_Letter(const std::string& line, bool capital) {
  std::string text = line;
  const std::size_t bracket = text.find(" (");
  std::size_t i = bracket == std::string::npos ? 0 : bracket + 2;
  const auto c = static_cast<unsigned char>(text[i]);
  const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0U;
  if (capital && c >= 'a' && c <= 'z') {
    text[i] = static_cast<char>(c - 'a' + 'A');
  } else if (!capital && c >= 'A' && c <= 'Z') {
    text[i] = static_cast<char>(c - 'A' + 'a');
  } else if (capital && c == 0xD0 && next >= 0xB0 && next <= 0xBF) {  // а to п
    text[i + 1] = static_cast<char>(next - 0x20);
  } else if (capital && c == 0xD1 && next >= 0x80 && next <= 0x8F) {  // р to я
    text.replace(i, 2, {'\xD0', static_cast<char>(next + 0x20)});
  } else if (capital && c == 0xD1 && next == 0x91) {  // ё
    text.replace(i, 2, "Ё");
  } else if (!capital && c == 0xD0 && next >= 0x90 && next <= 0x9F) {  // А to П
    text[i + 1] = static_cast<char>(next + 0x20);
  } else if (!capital && c == 0xD0 && next >= 0xA0 && next <= 0xAF) {  // Р to Я
    text.replace(i, 2, {'\xD1', static_cast<char>(next - 0x20)});
  } else if (!capital && c == 0xD0 && next == 0x81) {  // Ё
    text.replace(i, 2, "ё");
  }
  return text;
}

// Each mode of the words alone with --first-letter=auto, capital and small. auto writes what each
// kind writes; capital and small set the first letter of the numeral's words, in brackets of the
// first word in them, in every line; an English date begins with its month, which keeps its own.
TEST(Number_Forms, FirstLetterInEachMode) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string automatic;  // the line that auto writes
    bool name_first;        // the line begins with a name, which every value leaves
  } cases[] = {
      {"words ru", {"-l", "ru", "21"}, "двадцать один", false},
      {"words en", {"-l", "en", "21"}, "twenty one", false},
      {"a negative number", {"-l", "ru", "-5"}, "минус пять", false},
      {"-o ru", {"-o", "-l", "ru", "21"}, "двадцать первый", false},
      {"-o en", {"-o", "-l", "en", "21"}, "twenty first", false},
      {"-c gen", {"-c", "gen", "-l", "ru", "7"}, "семи", false},
      {"-c ins, whose first letter is р",
       {"-c", "ins", "-l", "ru", "1000000"},
       "одним миллионом",
       false},
      {"--yo -c gen", {"--yo", "-c", "gen", "-l", "ru", "3"}, "трёх", false},
      {"-a ru", {"-a", "-l", "ru", "21"}, "Двадцать один рубль 00 копеек", false},
      {"-a -c nom",
       {"-a", "-c", "nom", "-l", "ru", "1000000"},
       "Один миллион рублей 00 копеек",
       false},
      {"-a -c gen",
       {"-a", "-c", "gen", "-l", "ru", "21"},
       "двадцати одного рубля 00 копеек",
       false},
      {"-a --minor=words",
       {"-a", "--minor=words", "-l", "ru", "2,01"},
       "Два рубля одна копейка",
       false},
      {"-a en", {"-a", "-l", "en", "21"}, "Twenty one rubles and 00 kopecks", false},
      {"-a -c gen en", {"-a", "-c", "gen", "-l", "en", "8"}, "Eight rubles and 00 kopecks", false},
      {"--date ru",
       {"--date", "-l", "ru", "1.12.2024"},
       "первое декабря две тысячи двадцать четвертого года",
       false},
      {"--date en",
       {"--date", "-l", "en", "1.12.2024"},
       "December first, twenty twenty four",
       true},
      {"--year ru",
       {"--year", "-l", "ru", "1984"},
       "одна тысяча девятьсот восемьдесят четвертый год",
       false},
      {"--year en", {"--year", "-l", "en", "1984"}, "nineteen eighty four", false},
      {"--brackets ru",
       {"--brackets", "-l", "ru", "12345"},
       "12 345 (двенадцать тысяч триста сорок пять)",
       false},
      {"--brackets en",
       {"--brackets", "-l", "en", "12345"},
       "12,345 (twelve thousand three hundred forty five)",
       false},
      {"--brackets -a ru",
       {"--brackets", "-a", "-l", "ru", "8"},
       "8 (Восемь) рублей 00 копеек",
       false},
      {"--brackets -a en",
       {"--brackets", "-a", "-l", "en", "8"},
       "8 (Eight) rubles and 00 kopecks",
       false},
  };
  const struct {
    const char* option;
    int letter;  // -1 auto, 1 capital, 0 small
  } values[] = {
      {"--first-letter=auto", -1}, {"--first-letter=capital", 1}, {"--first-letter=small", 0}};
  for (const auto& c : cases) {
    for (const auto& value : values) {
      SCOPED_TRACE(std::string(c.name) + " " + value.option);
      std::vector<std::string> arguments = c.arguments;
      arguments.insert(arguments.begin(), value.option);
      // The same operand twice, on two lines from standard input: each line takes the letter.
      const std::string operand = arguments.back();
      arguments.back() = "-";
      const std::string line = value.letter < 0 || c.name_first
                                   ? c.automatic
                                   : With_First_Letter(c.automatic, value.letter == 1);
      const std::string input = operand + "\n";
      const std::string shown = line + "\n";
      const Program_Run result = Run_Program_With(arguments, input + input);
      EXPECT_EQ(result.out, Redirected_Typed(shown + shown));
      EXPECT_EQ(result.err, "");
      EXPECT_EQ(result.status, 0);
    }
  }
  // Without the option, as auto.
  EXPECT_EQ(Run_Program_With({"-a", "-l", "ru", "21"}).out,
            Redirected_Typed("Двадцать один рубль 00 копеек\n"));
}

}  // namespace
