// The counted noun end to end: --noun and --percent run in the built program as a process of its
// own, with its standard streams on files, what it writes compared byte for byte.
#include <gtest/gtest.h>
#include <locale.h>

#include <string>
#include <vector>

#include "tests/Environment_Setting.h"
#include "tests/Expected_Blocks.h"
#include "tests/Program_Run.h"
#include "tests/Program_Under_Test.h"

namespace {

using numwords::test::Redirected;
using numwords::test::Redirected_Typed;
using numwords::test::Program_Run;
using numwords::test::Run_Program_With;

std::string Shown(const std::vector<std::string>& arguments) {
  std::string shown;
  for (const std::string& argument : arguments) shown += " " + argument;
  return shown;
}

const char* const no_genitive_plural =
    "the noun has no genitive plural, which 0 and whole thousands ask for in this case; add it "
    "to --noun as the fourth form, and the genitive singular as the fifth.";

// Each number with its noun, a line for each, or an empty line and a refusal on standard error
// for a number whose form the noun lacks (status 1), from arguments, lines and the dialogue.
TEST(Count_Nouns_End_To_End, NumbersWithTheirNoun) {
  const std::string prompt = numwords::test::prompt_line;
  const struct {
    std::vector<std::string> arguments;
    std::string input;
    std::string out;
    std::string err;
    int status;
  } cases[] = {
      {{"-l", "ru", "--noun=день,дня,дней", "21", "2", "5", "11", "0", "1000", "-1"},
       "",
       "двадцать один день\nдва дня\nпять дней\nодиннадцать дней\nноль дней\nодна тысяча дней\n"
       "минус один день\n",
       "",
       0},
      {{"-l", "ru", "-c", "gen", "--noun=рабочего дня,рабочих дней,рабочих дней", "10", "1"},
       "",
       "десяти рабочих дней\nодного рабочего дня\n",
       "",
       0},
      {{"-l", "ru", "-g", "f", "--noun=штука,штуки,штук", "2", "21"},
       "",
       "две штуки\nдвадцать одна штука\n",
       "",
       0},
      {{"-l", "ru", "-c", "dat", "--noun=дню,дням,дням,дней,дня", "22", "1000"},
       "",
       "двадцати двум дням\nодной тысяче дней\n",
       "",
       0},
      {{"-o", "-l", "ru", "--noun=день,дня,дней", "21"}, "", "двадцать первый день\n", "", 0},
      {{"-l", "en", "--noun=day,days", "1", "21", "0"},
       "",
       "one day\ntwenty one days\nzero days\n",
       "",
       0},
      {{"-o", "-l", "en", "--noun=day,days", "1"}, "", "first day\n", "", 0},
      {{"--percent", "5", "21", "2"},
       "",
       "пять процентов\nfive percent\nдвадцать один процент\ntwenty one percent\n"
       "два процента\ntwo percent\n",
       "",
       0},
      {{"--percent", "-c", "gen", "-l", "ru", "5"}, "", "пяти процентов\n", "", 0},
      // A count whose genitive the three forms lack in the dative: refused, its line empty.
      {{"-l", "ru", "-c", "dat", "--noun=дню,дням,дням", "5", "1000", "22"},
       "",
       "пяти дням\n\nдвадцати двум дням\n",
       std::string("numwords: '1000': ") + no_genitive_plural + "\n",
       1},
      {{"-l", "ru", "-c", "dat", "--noun=дню,дням,дням", "-"},
       "5\n0\n",
       "пяти дням\n\n",
       std::string("numwords: line 2: '0': ") + no_genitive_plural + "\n",
       1},
      // The dialogue asks for the number, and writes it with its noun.
      {{"--percent"}, "21\n", prompt + "\nдвадцать один процент\ntwenty one percent\n", "", 0},
      {{"--percent", "-l", "ru", "-c", "gen"}, "\n5\n", prompt + "\nпяти процентов\n", "", 0},
      {{"-l", "ru", "-c", "ins", "--noun=днём,днями,днями"},
       "2000\n",
       prompt + no_genitive_plural + "\n",
       "",
       1},
  };
  for (const auto& c : cases) {
    const Program_Run run = Run_Program_With(c.arguments, c.input);
    EXPECT_EQ(run.out, Redirected(c.out)) << Shown(c.arguments);
    EXPECT_EQ(run.err, Redirected(c.err)) << Shown(c.arguments);
    EXPECT_EQ(run.status, c.status) << Shown(c.arguments);
  }
}

// Forms and options that do not go together: one line on standard error, nothing else, status 2.
TEST(Count_Nouns_End_To_End, RefusedForms) {
  const std::string russian_count =
      "; give 3, as the noun stands after 1, 2 and 5, or 5, adding the genitive plural and the "
      "genitive singular.\n";
  const struct {
    std::vector<std::string> arguments;
    std::string err;
  } cases[] = {
      {{"-l", "ru", "--noun=день,дня", "5"},
       "numwords: noun 'день,дня' has 2 forms" + russian_count},
      {{"-l", "ru", "-c", "dat", "--noun=а,б,в,г", "5"},
       "numwords: noun 'а,б,в,г' has 4 forms" + russian_count},
      {{"-l", "en", "--noun=day", "5"},
       "numwords: noun 'day' has 1 form; give 2, the singular and the plural.\n"},
      {{"-l", "ru", "--noun=день,,дней", "5"},
       "numwords: noun 'день,,дней' has an empty form; give each form its letters.\n"},
      {{"-l", "ru", "--noun=日,日,日", "5"},
       "numwords: noun '日,日,日' has a character that the words cannot hold: they are "
       "Windows-1251 text.\n"},
      {{"--noun=day,days", "5"}, "numwords: a noun is in one language; add -l ru or -l en.\n"},
      {{"-l", "ru", "--percent", "--noun=а,б,в", "5"},
       "numwords: a percent has a noun of its own; leave out --noun.\n"},
      {{"-l", "ru", "-a", "--noun=а,б,в", "5"},
       "numwords: an amount has its currency's nouns; leave out --noun.\n"},
      {{"-l", "ru", "--date", "--noun=а,б,в", "5"},
       "numwords: a date has nouns of its own; leave out --noun.\n"},
      {{"-l", "ru", "--year", "--noun=а,б,в", "5"},
       "numwords: a date has nouns of its own; leave out --noun.\n"},
      {{"-l", "ru", "-c", "acc", "--animate", "--noun=а,б,в", "5"},
       "numwords: a noun of your own has no animate forms; leave out --animate.\n"},
  };
  for (const auto& c : cases) {
    const Program_Run run = Run_Program_With(c.arguments);
    EXPECT_EQ(run.out, "") << Shown(c.arguments);
    EXPECT_EQ(run.err, Redirected_Typed(c.err)) << Shown(c.arguments);
    EXPECT_EQ(run.status, 2) << Shown(c.arguments);
  }
}

// A form with a character that the output's code page lacks: written where the output has it
// (UTF-8), refused on Windows where the redirected page lacks it (CP866, CP932), never "?".
TEST(Count_Nouns_End_To_End, FormOutsideTheOutputsCodePage) {
  const std::vector<std::string> arguments = {"-l", "ru", "--noun=€,€,€", "5"};
  const Program_Run run = Run_Program_With(arguments);
  const std::string& code_page = numwords::test::The_Program().code_page;
  std::string converted;
  if (code_page.empty() || numwords::test::Convert("€", code_page, converted)) {
    EXPECT_EQ(run.out, Redirected("пять €\n"));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
  } else {
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, Redirected_Typed("numwords: noun '€,€,€' has a character that the "
                                        "output's code page lacks; write to the console, or to "
                                        "a code page that has it.\n"));
    EXPECT_EQ(run.status, 2);
  }
}

// In a KOI8-R and a CP1251 locale the forms are read in the locale's bytes and written in them
// as typed; bytes that are no text of the set refuse the forms, shown as the quoting shows them.
TEST(Count_Nouns_End_To_End, FormsInTheLocalesCharacterSet) {
  if (numwords::test::Emulated()) GTEST_SKIP() << "a Windows build takes UTF-16 arguments";
  const struct {
    const char* locale;
    const char* character_set;  // iconv's name
  } sets[] = {{"ru_RU.KOI8-R", "KOI8-R"}, {"ru_RU.CP1251", "CP1251"}};
  for (const auto& set : sets) {
    if (!numwords::test::Locale_Installed(set.locale)) {
      GTEST_SKIP() << "no locale " << set.locale << ": scripts/install-test-locales makes it";
    }
  }
  for (const auto& set : sets) {
    const numwords::test::Environment_Setting setting("LC_ALL", set.locale);
    const auto in_set = [&set](const std::string& utf8) {
      std::string converted;
      EXPECT_TRUE(numwords::test::Convert(utf8, set.character_set, converted)) << utf8;
      return converted;
    };
    const Program_Run run =
        Run_Program_With({"-l", "ru", "--noun=" + in_set("Рабочий день,рабочих дня,дней"), "21", "3"});
    EXPECT_EQ(run.out, in_set("двадцать один Рабочий день\nтри рабочих дня\n")) << set.locale;
    EXPECT_EQ(run.err, "") << set.locale;
    EXPECT_EQ(run.status, 0) << set.locale;
  }
  const numwords::test::Environment_Setting setting("LC_ALL", "ru_RU.CP1251");
  const Program_Run run = Run_Program_With({"-l", "ru", "--noun=\xE4\xE5\xED\xFC,\x98,x", "5"});
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "numwords: noun '\xE4\xE5\xED\xFC,\\x98,x' is no text of the locale's "
            "character set.\n");
  EXPECT_EQ(run.status, 2);
}

}  // namespace
