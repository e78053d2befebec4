// A payment order's amounts and a cheque's fraction, the dialogue's prompt of each kind, and the
// warning of a missing locale, in the built program as a process of its own: what it writes
// compared byte for byte, with its exit status.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "tests/Child_Process.h"
#include "tests/Environment_Setting.h"
#include "tests/Program_Run.h"
#include "tests/Program_Under_Test.h"
#include "tests/Temporary_File.h"

namespace {

using numwords::test::Emulated;
using numwords::test::Program_Run;
using numwords::test::Redirected;
using numwords::test::Run_Program_With;

struct Run_Case {
  std::vector<std::string> arguments;
  std::string input;
  std::string out;
  std::string err;
  int status;
};

std::string Shown(const std::vector<std::string>& arguments) {
  std::string shown;
  for (const std::string& argument : arguments) shown += " " + argument;
  return shown;
}

void Expect_Runs(const std::vector<Run_Case>& cases) {
  for (const Run_Case& c : cases) {
    const Program_Run run = Run_Program_With(c.arguments, c.input);
    EXPECT_EQ(run.out, Redirected(c.out)) << Shown(c.arguments);
    EXPECT_EQ(run.err, Redirected(c.err)) << Shown(c.arguments);
    EXPECT_EQ(run.status, c.status) << Shown(c.arguments);
  }
}

const std::string not_an_amount = "not an amount; write it as 1234.56 or 1 234,56.";

std::string Refused(const std::string& argument, const std::string& message) {
  return "numwords: '" + argument + "': " + message + "\n";
}

const std::string thousands_ru = "Одна тысяча двести тридцать четыре";
const std::string thousands_en = "One thousand two hundred thirty four";
const std::string million_ru = "Один миллион двести тридцать четыре тысячи пятьсот шестьдесят семь";
const std::string million_en =
    "One million two hundred thirty four thousand five hundred sixty seven";

// "1234-56" is 1234.56 and "1234=" whole units, whose words leave the minor part out; so does
// --minor=none where the minor part is zero. In both languages, in the cases, grouped, with
// --brackets, from arguments, lines and the dialogue.
TEST(Payment_End_To_End, AmountsOfAPaymentOrder) {
  Expect_Runs({
      {{"-a", "1234-56", "1234="},
       "",
       thousands_ru + " рубля 56 копеек\n" + thousands_en + " rubles and 56 kopecks\n" +
           thousands_ru + " рубля\n" + thousands_en + " rubles\n",
       "",
       0},
      {{"-a", "-c", "gen", "-l", "ru", "1 234=", "1 234-56", "21="},
       "",
       "одной тысячи двухсот тридцати четырех рублей\n"
       "одной тысячи двухсот тридцати четырех рублей 56 копеек\nдвадцати одного рубля\n",
       "",
       0},
      {{"--minor=words", "-c", "ins", "-l", "ru", "2=", "2-02"},
       "",
       "двумя рублями\nдвумя рублями двумя копейками\n",
       "",
       0},
      {{"--minor=none", "5", "5.50", "1000000=", "0,00", "1-01"},
       "",
       "Пять рублей\nFive rubles\nПять рублей 50 копеек\nFive rubles and 50 kopecks\n"
       "Один миллион рублей\nOne million rubles\nНоль рублей\nZero rubles\n"
       "Один рубль 01 копейка\nOne ruble and 01 kopeck\n",
       "",
       0},
      {{"--minor=none", "-c", "dat", "-l", "ru", "--currency=usd", "21", "21.21"},
       "",
       "двадцати одному доллару\nдвадцати одному доллару 21 центу\n",
       "",
       0},
      {{"--brackets", "-a", "1 234 567-89", "1234567="},
       "",
       "1 234 567 (" + million_ru + ") рублей 89 копеек\n1,234,567 (" + million_en +
           ") rubles and 89 kopecks\n1 234 567 (" + million_ru + ") рублей\n1,234,567 (" +
           million_en + ") rubles\n",
       "",
       0},
      {{"--brackets", "--minor=none", "-c", "gen", "-l", "ru", "12 345", "12'345-10"},
       "",
       "12 345 (двенадцати тысяч трехсот сорока пяти) рублей\n"
       "12 345 (двенадцати тысяч трехсот сорока пяти) рублей 10 копеек\n",
       "",
       0},
      {{"--brackets", "--minor=none", "-l", "en", "1", "1,000="},
       "",
       "1 (One) ruble\n1,000 (One thousand) rubles\n",
       "",
       0},
      // The dash and '=' whatever the decimal mark; the named mark groups nothing before them.
      {{"-a", "--decimal-mark=,", "-l", "en", "1.234-56", "1,234="},
       "",
       thousands_en + " rubles and 56 kopecks\n\n",
       Refused("1,234=", not_an_amount),
       1},
      {{"-a", "12-3", "1234-567", "1234=56"},
       "",
       "\n\n\n\n\n\n",
       Refused("12-3", not_an_amount) + Refused("1234-567", not_an_amount) +
           Refused("1234=56", not_an_amount),
       1},
      {{"-a", "-l", "en", "-"},
       "1234-56\r\n1 234=\n12-345\n-1234\n",
       thousands_en + " rubles and 56 kopecks\n" + thousands_en + " rubles\n\n\n",
       "numwords: line 3: '12-345': " + not_an_amount +
           "\nnumwords: line 4: '-1234': an amount has no sign; write it without one.\n",
       1},
      {{"-a", "-l", "ru"},
       "\n 1 234= \n",
       "Введите сумму: \n\n" + thousands_ru + " рубля\n",
       "",
       0},
      {{"--minor=none", "-l", "en"}, "7\n", "Введите сумму: \n\nSeven rubles\n", "", 0},
  });
}

const std::string fraction_refused =
    "numwords: the minor part as a fraction is English; add -l en.\n";

// --minor=fraction: the minor part as a cheque's fraction of a hundred, before the unit's plural
// noun, after the brackets; none for whole units. Without -l en it is refused.
TEST(Payment_End_To_End, AChequesFraction) {
  Expect_Runs({
      {{"--minor=fraction", "-l", "en", "--currency=usd", "--hyphens", "1234.56", "5", "1", "0-07",
        "1234="},
       "",
       "One thousand two hundred thirty-four and 56/100 dollars\nFive and 00/100 dollars\n"
       "One and 00/100 dollars\nZero and 07/100 dollars\n"
       "One thousand two hundred thirty-four dollars\n",
       "",
       0},
      {{"--minor=fraction", "--brackets", "-l", "en", "--currency=usd", "1234.56", "1", "1 234="},
       "",
       "1,234 (" + thousands_en + ") and 56/100 dollars\n1 (One) and 00/100 dollars\n1,234 (" +
           thousands_en + ") dollars\n",
       "",
       0},
      {{"--minor=fraction", "--brackets", "--first-letter=small", "-l", "en", "21.5"},
       "",
       "21 (twenty one) and 50/100 rubles\n",
       "",
       0},
      {{"--minor=fraction", "-l", "en", "--currency=eur"},
       "2,5\n",
       "Введите сумму: \n\nTwo and 50/100 euros\n",
       "",
       0},
      {{"--minor=fraction", "5"}, "", "", fraction_refused, 2},
      {{"--minor=fraction", "-l", "ru", "5"}, "", "", fraction_refused, 2},
      {{"-l", "en", "--minor=fraction", "-l", "ru", "5"}, "", "", fraction_refused, 2},
      {{"--minor=fr", "-"}, "5\n", "", fraction_refused, 2},
      {{"--minor=fraction"}, "5\n", "", fraction_refused, 2},
  });
}

// The dialogue asks for what its line is to hold: an amount, a date, a year, or else a number.
TEST(Payment_End_To_End, TheDialoguesPromptOfEachKind) {
  Expect_Runs({
      {{"-a"},
       "1234=\n",
       "Введите сумму: \n\n" + thousands_ru + " рубля\n" + thousands_en + " rubles\n",
       "",
       0},
      {{"--currency=kzt", "-l", "en"}, "abc\n", "Введите сумму: \n" + not_an_amount + "\n", "", 1},
      {{"--date", "-l", "en"},
       "2026-12-21\n",
       "Введите дату: \n\nDecember twenty first, twenty twenty six\n",
       "",
       0},
      {{"--year", "-l", "en"}, "1990\n", "Введите год: \n\nnineteen ninety\n", "", 0},
      {{"-w", "--year", "-l", "en"},
       "10000\n",
       "Введите год: \nnot a year; write a year from 1 to 9999.\n",
       "",
       1},
      // The words alone and their forms keep the number's prompt.
      {{"-w", "-l", "en"}, "25\n", "Введите число: \n\ntwenty five\n", "", 0},
      {{"--percent", "-l", "en"}, "5\n", "Введите число: \n\nfive percent\n", "", 0},
  });
}

// A run's two outputs in one file, standard error a copy of standard output, as "2>&1" makes it.
std::string Run_Into_One_File(const std::vector<std::string>& arguments, const std::string& input) {
  const numwords::test::Temporary_File in(input, 1);
  const numwords::test::Temporary_File both;
  numwords::test::Child_Process child;
  child.Open(STDIN_FILENO, in.Path(), O_RDONLY);
  child.Open(STDOUT_FILENO, both.Path(), O_WRONLY | O_TRUNC);
  child.Dup(STDOUT_FILENO, STDERR_FILENO);
  const pid_t pid = child.Start(arguments);
  int status = 0;
  EXPECT_TRUE(pid > 0 && waitpid(pid, &status, 0) == pid);
  return both.Text();
}

struct Locale_Row {
  const char* name;                                            // of the case
  std::vector<std::pair<const char*, const char*>> variables;  // the others unset
  const char* warned;               // the locale named as missing, or nullptr for no warning
  const char* installed = nullptr;  // a locale that the row needs, skipped without it
};

// The locale that the environment names for the character set (LC_ALL, else LC_CTYPE, else LANG,
// an empty one not counting), where the system cannot load it, is told in one line first on
// standard error; the run goes on in UTF-8, its exit status as it is. The C and POSIX locales, an
// installed one and none named are no warning, nor a missing locale of another category.
TEST(Payment_End_To_End, AMissingLocaleIsTold) {
  if (Emulated()) GTEST_SKIP() << "a Windows build takes its code pages from Windows";
  const Locale_Row rows[] = {
      {"LC_ALL missing", {{"LC_ALL", "xx_XX.CP1251"}}, "xx_XX.CP1251"},
      {"LC_CTYPE before LANG", {{"LC_CTYPE", "xx_XX.CP1251"}, {"LANG", "C.UTF-8"}}, "xx_XX.CP1251"},
      {"LANG after empty ones",
       {{"LC_ALL", ""}, {"LC_CTYPE", ""}, {"LANG", "xx_XX.KOI8-R"}},
       "xx_XX.KOI8-R"},
      {"a control in the name", {{"LANG", "xx\x1b[2J"}}, "xx\\x1b[2J"},
      {"LC_ALL before a missing LANG", {{"LC_ALL", "C.UTF-8"}, {"LANG", "xx_XX.CP1251"}}, nullptr},
      {"C", {{"LC_ALL", "C"}}, nullptr},
      {"POSIX", {{"LC_ALL", "POSIX"}}, nullptr},
      {"unset", {}, nullptr},
      {"only empty ones", {{"LC_ALL", ""}, {"LANG", ""}}, nullptr},
      {"another category missing", {{"LANG", "C.UTF-8"}, {"LC_TIME", "xx_XX.UTF-8"}}, nullptr},
      {"installed", {{"LC_ALL", "C.UTF-8"}}, nullptr},
      {"installed, not UTF-8", {{"LC_ALL", "ru_RU.CP1251"}}, nullptr, "ru_RU.CP1251"},
  };
  int tried = 0;
  for (const Locale_Row& row : rows) {
    if (row.installed != nullptr && !numwords::test::Locale_Installed(row.installed)) {
      std::cout << "the locale " << row.installed << " is missing: scripts/install-test-locales\n";
      continue;
    }
    ++tried;
    SCOPED_TRACE(row.name);
    std::list<numwords::test::Environment_Setting> settings;
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG", "LC_TIME"}) {
      settings.emplace_back(variable, nullptr);
    }
    for (const auto& variable : row.variables) {
      settings.emplace_back(variable.first, variable.second);
    }
    const std::string warning = row.warned == nullptr
                                    ? ""
                                    : std::string("numwords: the locale '") + row.warned +
                                          "' is not installed; writing UTF-8.\n";
    const Program_Run words = Run_Program_With({"-w", "-l", "en", "25"});
    EXPECT_EQ(words.out, "twenty five\n");
    EXPECT_EQ(words.err, warning);
    EXPECT_EQ(words.status, 0);
    const Program_Run refused = Run_Program_With({"-w", "-l", "en", "25x"});
    EXPECT_EQ(refused.err, warning + Refused("25x",
                                             "There are not all symbols are digits. "
                                             "Please enter the correct value."));
    EXPECT_EQ(refused.status, 1);
    const Program_Run wrong_option = Run_Program_With({"-x"});
    EXPECT_EQ(wrong_option.err,
              warning + "numwords: unknown option '-x'; see 'numwords --help'.\n");
    EXPECT_EQ(wrong_option.status, 2);
    if (row.installed == nullptr) {
      // Where no locale of another set loads, the Russian text is UTF-8; the warning comes before
      // the dialogue's prompt, which goes out at once, in one file with it.
      EXPECT_EQ(Run_Into_One_File({"-w", "-l", "ru"}, "25\n"),
                warning + "Введите число: \n\nдвадцать пять\n");
    }
  }
  EXPECT_GT(tried, 0);
}

}  // namespace
