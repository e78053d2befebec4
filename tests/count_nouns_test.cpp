// The noun that a number of the words alone counts: the user's own forms and the percent, after
// every class of count in every case, against a model of the Russian rule written here from the
// count's digits apart from the program's; the English noun against a table of English usage;
// the refusals of --noun's forms, and of the numbers whose form the noun lacks.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/Console_Text.h"
#include "driver/Command_Line.h"
#include "driver/Number_Line.h"
#include "english/Number_Words_eng.h"
#include "russian/Declension_rus.h"
#include "russian/Number_Words_rus.h"
#include "tests/Every_Case.h"
#include "tests/Test_Text.h"

namespace numwords {
namespace {

using C = Grammatical_Case;

using test::every_case;
using test::case_names;

// Every ending: 1, 2 to 4, 5 to 9 and 0, 11 to 14 after any hundred, zero, whole thousands,
// millions, billions and trillions and the counts just past them, negative counts, the largest.
std::vector<std::int64_t> Counts() {
  std::vector<std::int64_t> counts;
  for (std::int64_t count = 0; count <= 250; ++count) counts.push_back(count);
  for (const std::int64_t count :
       {1000LL,    1001LL,    1002LL,       1005LL,          1011LL,          1012LL,
        1100LL,    2000LL,    3000LL,       5000LL,          10000LL,         11000LL,
        21000LL,   22000LL,   100000LL,     101000LL,        1000000LL,       1000001LL,
        2000000LL, 5000000LL, 1000000000LL, 1000000000000LL, 9999999999999LL, -1LL,
        -2LL,      -5LL,      -11LL,        -21LL,           -1000LL,         -2000000LL}) {
    counts.push_back(count);
  }
  return counts;
}

std::string Shown(const std::string& windows_1251_text) {
  std::ostringstream out;
  Console_Write(out, windows_1251_text);
  return out.str();
}

// The model: which of the five forms a count asks for, read off its decimal digits as grammars
// state the rule. A fraction asks for the genitive singular; zero and a number that ends in 000,
// for the genitive plural; a number whose tens digit is 1, for the form after 5; else its last
// digit: 1 the form after 1, 2 to 4 the form after 2, the others the form after 5.
enum Model_Form : std::uint8_t { after_1, after_2, after_5, genitive_plural, genitive_singular };

Model_Form Model_Of(std::int64_t count, bool fraction) {
  if (fraction) return genitive_singular;
  std::string digits = std::to_string(count);
  if (digits[0] == '-') digits.erase(0, 1);
  const std::size_t size = digits.size();
  if (digits == "0" || (size > 3 && digits.compare(size - 3, 3, "000") == 0)) {
    return genitive_plural;
  }
  if (size >= 2 && digits[size - 2] == '1') return after_5;
  const char last = digits[size - 1];
  if (last == '1') return after_1;
  if (last >= '2' && last <= '4') return after_2;
  return after_5;
}

// Where only the three forms are given, the one that stands for a genitive in a case, or -1 in
// the cases where none does: the forms after 2 and 5 of the nominative and the accusative are the
// genitive singular and plural; the genitive's forms are the genitive's own; in the other cases
// the forms after 2 and 5 are the plural of the case.
int Standing_For(Model_Form genitive, C grammatical_case) {
  switch (grammatical_case) {
    case C::nominative:
    case C::accusative:
      return genitive == genitive_plural ? after_5 : after_2;
    case C::genitive:
      return genitive == genitive_plural ? after_5 : after_1;
    case C::dative:
    case C::instrumental:
    case C::prepositional:
      break;
  }
  return -1;
}

// Five forms that tell which one was taken; the first three alone are the user's three.
const std::vector<std::string> five_forms = {"после одного", "после двух", "после пяти",
                                             "родительный множественного",
                                             "родительный единственного"};

Count_Noun Own_Noun(std::size_t forms) {
  Count_Noun noun;
  noun.kind = Count_Noun::Kind::own;
  for (std::size_t i = 0; i < forms; ++i) noun.forms.push_back(test::Cp1251(five_forms[i]));
  return noun;
}

Numeral_Grammar Grammar_In(C grammatical_case, bool ordinal = false) {
  Numeral_Grammar grammar;
  grammar.grammatical_case = grammatical_case;
  grammar.ordinal = ordinal;
  return grammar;
}

// What the speller writes after the numeral's words, which the count of Spell tells: the noun's
// word, or "" where it writes none.
std::string Noun_After(const Speller& speller, const Operand_Value& value) {
  std::vector<std::string> words;
  const std::size_t numeral_words = speller.Spell(value, words);
  EXPECT_GE(words.size(), numeral_words);
  EXPECT_LE(words.size(), numeral_words + 1);
  return words.size() > numeral_words ? words.back() : "";
}

// The three and the five forms in every case after every count, whole or a fraction: the model's
// form, and none where the three lack it (a number that reading refuses, below).
TEST(Count_Nouns, OwnRussianFormsAfterEveryCountInEveryCase) {
  const Operand_Value fractions[] = {Operand_Value::Of_Fraction(false, 0, 1, 1),
                                     Operand_Value::Of_Fraction(false, 21, 5, 1),
                                     Operand_Value::Of_Fraction(true, 2, 25, 2)};
  for (const std::size_t given : {std::size_t{3}, std::size_t{5}}) {
    for (const C grammatical_case : every_case) {
      const Number_Words_rus words(Grammar_In(grammatical_case), Text_Style{}, Own_Noun(given));
      const auto expected = [&](Model_Form model) -> std::string {
        int form = model;
        if (model >= genitive_plural && given == 3) form = Standing_For(model, grammatical_case);
        return form < 0 ? "" : test::Cp1251(five_forms[static_cast<std::size_t>(form)] + " ");
      };
      const std::string shown = std::string(case_names[static_cast<int>(grammatical_case)]) + ", " +
                                std::to_string(given) + " forms, ";
      for (const std::int64_t count : Counts()) {
        const std::string noun = Noun_After(words, Operand_Value::Of_Number(count));
        EXPECT_EQ(noun, expected(Model_Of(count, false))) << shown << count << ": " << Shown(noun);
      }
      for (const Operand_Value& fraction : fractions) {
        const std::string noun = Noun_After(words, fraction);
        EXPECT_EQ(noun, expected(genitive_singular))
            << shown << fraction.number << " and a fraction: " << Shown(noun);
      }
    }
  }
}

// The examples of the noun's use, whole: the numeral in -g's gender, the forms as they are.
TEST(Count_Nouns, OwnRussianNounAfterItsNumeral) {
  const struct {
    std::vector<std::string> forms;
    Gender gender;
    C grammatical_case;
    bool ordinal;
    std::int64_t count;
    const char* words;
  } cases[] = {
      {{"день", "дня", "дней"}, Gender::masculine, C::nominative, false, 21, "двадцать один день"},
      {{"рабочего дня", "рабочих дней", "рабочих дней"},
       Gender::masculine,
       C::genitive,
       false,
       10,
       "десяти рабочих дней"},
      {{"штука", "штуки", "штук"}, Gender::feminine, C::nominative, false, 2, "две штуки"},
      {{"рабочему дню", "рабочим дням", "рабочим дням"},
       Gender::masculine,
       C::dative,
       false,
       22,
       "двадцати двум рабочим дням"},
      {{"дню", "дням", "дням", "дней", "дня"},
       Gender::masculine,
       C::dative,
       false,
       1000,
       "одной тысяче дней"},
      {{"рабочий день", "рабочих дня", "рабочих дней", "рабочих дней", "рабочего дня"},
       Gender::masculine,
       C::nominative,
       false,
       1000000,
       "один миллион рабочих дней"},
      {{"сутки", "суток", "суток"},
       Gender::plural,
       C::nominative,
       true,
       21,
       "двадцать первые сутки"},
      // An ordinal takes the form after 1, whatever its number.
      {{"день", "дня", "дней"}, Gender::masculine, C::nominative, true, 21, "двадцать первый день"},
      {{"день", "дня", "дней"}, Gender::masculine, C::nominative, true, 1000, "тысячный день"},
      {{"дню", "дням", "дням"}, Gender::masculine, C::dative, true, 5, "пятому дню"},
      {{"дню", "дням", "дням"}, Gender::masculine, C::dative, true, 0, "нулевому дню"},
      {{"Мая, года", "x", "y"},
       Gender::masculine,
       C::nominative,
       false,
       -1,
       "минус один Мая, года"},
  };
  for (const auto& c : cases) {
    Numeral_Grammar grammar = Grammar_In(c.grammatical_case, c.ordinal);
    grammar.gender = c.gender;
    Count_Noun noun;
    noun.kind = Count_Noun::Kind::own;
    noun.forms = test::Cp1251(c.forms);
    const Number_Words_rus words(grammar, Text_Style{}, noun);
    const std::string spelled = test::Spelled(words, Operand_Value::Of_Number(c.count));
    EXPECT_EQ(spelled, test::Cp1251(c.words)) << Shown(spelled);
  }
}

// The percent's rows as the model of the hard masculine declension makes them: the stem
// "процент" and the endings of доллар and цент.
const char* const hard_masculine[2][case_count] = {{"", "а", "у", "", "ом", "е"},
                                                   {"ы", "ов", "ам", "ы", "ами", "ах"}};

std::string Percent_Form(bool plural, C grammatical_case) {
  return std::string("процент") +
         hard_masculine[plural ? 1 : 0][static_cast<int>(grammatical_case)];
}

TEST(Count_Nouns, PercentRowsAreTheHardMasculineDeclension) {
  EXPECT_EQ(declension_rus::percent.gender, Gender::masculine);
  for (const C grammatical_case : every_case) {
    const auto c = static_cast<int>(grammatical_case);
    EXPECT_EQ(declension_rus::percent.singular[c], Percent_Form(false, grammatical_case))
        << case_names[c];
    EXPECT_EQ(declension_rus::percent.plural[c], Percent_Form(true, grammatical_case))
        << case_names[c];
  }
}

// The percent after a count, as the model's rule gives its form: after 1 the singular of the
// case; after 2 and after 5 in the nominative and the accusative the genitive, singular and
// plural, in the other cases the plural of the case; the genitive plural after zero and whole
// groups, the genitive singular after a fraction, in every case.
std::string Counted_Percent(Model_Form model, C grammatical_case) {
  const bool by_genitive = grammatical_case == C::nominative || grammatical_case == C::accusative;
  switch (model) {
    case after_1:
      return Percent_Form(false, grammatical_case);
    case after_2:
      return by_genitive ? Percent_Form(false, C::genitive) : Percent_Form(true, grammatical_case);
    case after_5:
      return Percent_Form(true, by_genitive ? C::genitive : grammatical_case);
    case genitive_plural:
      return Percent_Form(true, C::genitive);
    case genitive_singular:
      break;
  }
  return Percent_Form(false, C::genitive);
}

TEST(Count_Nouns, PercentAfterEveryCountInEveryCase) {
  Count_Noun percent;
  percent.kind = Count_Noun::Kind::percent;
  for (const C grammatical_case : every_case) {
    const Number_Words_rus words(Grammar_In(grammatical_case), Text_Style{}, percent);
    const char* const shown = case_names[static_cast<int>(grammatical_case)];
    for (const std::int64_t count : Counts()) {
      const std::string noun = Noun_After(words, Operand_Value::Of_Number(count));
      EXPECT_EQ(noun, test::Cp1251(Counted_Percent(Model_Of(count, false), grammatical_case) + " "))
          << shown << " " << count << ": " << Shown(noun);
    }
    const std::string noun = Noun_After(words, Operand_Value::Of_Fraction(false, 0, 1, 1));
    EXPECT_EQ(noun, test::Cp1251("процента ")) << shown << " 0,1: " << Shown(noun);
  }
  const struct {
    C grammatical_case;
    std::int64_t count;
    const char* words;
  } examples[] = {
      {C::nominative, 5, "пять процентов"},     {C::nominative, 21, "двадцать один процент"},
      {C::nominative, 2, "два процента"},       {C::genitive, 5, "пяти процентов"},
      {C::instrumental, 2, "двумя процентами"}, {C::nominative, 1000, "одна тысяча процентов"},
  };
  for (const auto& c : examples) {
    const Number_Words_rus words(Grammar_In(c.grammatical_case), Text_Style{}, percent);
    const std::string spelled = test::Spelled(words, Operand_Value::Of_Number(c.count));
    EXPECT_EQ(spelled, test::Cp1251(c.words)) << Shown(spelled);
  }
}

TEST(Count_Nouns, EnglishSingularAndPlural) {
  Count_Noun days;
  days.kind = Count_Noun::Kind::own;
  days.forms = {"day", "days"};
  Count_Noun percent;
  percent.kind = Count_Noun::Kind::percent;
  const struct {
    const Count_Noun& noun;
    bool ordinal;
    Operand_Value value;
    const char* words;
  } cases[] = {
      {days, false, Operand_Value::Of_Number(1), "one day"},
      {days, false, Operand_Value::Of_Number(-1), "minus one day"},
      {days, false, Operand_Value::Of_Number(21), "twenty one days"},
      {days, false, Operand_Value::Of_Number(0), "zero days"},
      {days, false, Operand_Value::Of_Number(2), "two days"},
      {days, false, Operand_Value::Of_Number(1000), "one thousand days"},
      {days, true, Operand_Value::Of_Number(1), "first day"},
      {days, true, Operand_Value::Of_Number(21), "twenty first day"},
      {days, true, Operand_Value::Of_Number(0), "zeroth day"},
      {percent, false, Operand_Value::Of_Number(5), "five percent"},
      {percent, false, Operand_Value::Of_Number(1), "one percent"},
      {percent, false, Operand_Value::Of_Number(0), "zero percent"},
  };
  for (const auto& c : cases) {
    const Number_Words_eng words(Text_Style{}, c.ordinal, c.noun);
    EXPECT_EQ(test::Spelled(words, c.value), c.words);
  }
  // After a fraction, the plural, whatever the fraction's whole part.
  for (const std::int64_t whole : {0, 1, 2}) {
    const Number_Words_eng words(Text_Style{}, false, days);
    EXPECT_EQ(Noun_After(words, Operand_Value::Of_Fraction(false, whole, 5, 1)), "days ") << whole;
    const Number_Words_eng percents(Text_Style{}, false, percent);
    EXPECT_EQ(Noun_After(percents, Operand_Value::Of_Fraction(false, whole, 1, 1)), "percent ")
        << whole;
  }
}

Command_Line Parsed(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "numwords");
  return Command_Line::Parse(static_cast<int>(arguments.size()), arguments.data());
}

// The forms as they are taken, in Windows-1251: split on the commas, "\," a comma of a form.
TEST(Count_Nouns, FormsTakenFromTheCommandLine) {
  const struct {
    std::vector<const char*> arguments;
    std::vector<std::string> forms;  // in UTF-8
  } cases[] = {
      {{"-l", "ru", "--noun=день,дня,дней"}, {"день", "дня", "дней"}},
      {{"-l", "ru", "--noun", "дню,дням,дням,дней,дня"}, {"дню", "дням", "дням", "дней", "дня"}},
      {{"-lru", "--noun=рабочий день,рабочих дня,рабочих дней"},
       {"рабочий день", "рабочих дня", "рабочих дней"}},
      {{"-l", "ru", "--noun=а\\,б,в\\,,\\г"}, {"а,б", "в,", "\\г"}},
      {{"-l", "en", "--noun=day,days"}, {"day", "days"}},
      {{"-l", "en", "--nou=Day\\, Night,DAYS"}, {"Day, Night", "DAYS"}},
  };
  for (const auto& c : cases) {
    const Command_Line command = Parsed(c.arguments);
    ASSERT_EQ(command.request, Command_Line::Request::dialogue) << command.refusal_before;
    EXPECT_EQ(command.options.number_form.noun.kind, Count_Noun::Kind::own);
    EXPECT_EQ(command.options.number_form.noun.forms, test::Cp1251(c.forms));
  }
}

TEST(Count_Nouns, FormsRefusedWithWhatToGive) {
  const std::string russian_count =
      "; give 3, as the noun stands after 1, 2 and 5, or 5, adding the genitive plural and the "
      "genitive singular.";
  const std::string english_count = "; give 2, the singular and the plural.";
  const struct {
    std::vector<const char*> arguments;
    const char* typed;
    std::string after;
  } cases[] = {
      {{"-l", "ru", "--noun=день,дня"}, "день,дня", "' has 2 forms" + russian_count},
      {{"-l", "ru", "--noun=день,дня,дней,дней"},
       "день,дня,дней,дней",
       "' has 4 forms" + russian_count},
      {{"-l", "ru", "-c", "dat", "--noun=а,б,в,г,д,е"},
       "а,б,в,г,д,е",
       "' has 6 forms" + russian_count},
      {{"-l", "ru", "--noun=день\\,дня\\,дней"},
       "день\\,дня\\,дней",
       "' has 1 form" + russian_count},
      {{"-l", "ru", "--noun="}, "", "' has 1 form" + russian_count},
      {{"-l", "en", "--noun=day"}, "day", "' has 1 form" + english_count},
      {{"-l", "en", "--noun=day,days,days"}, "day,days,days", "' has 3 forms" + english_count},
      {{"-l", "ru", "--noun=день,,дней"},
       "день,,дней",
       "' has an empty form; give each form its letters."},
      {{"-l", "en", "--noun=day,"}, "day,", "' has an empty form; give each form its letters."},
      {{"-l", "ru", "--noun=день,дня,日"},
       "день,дня,日",
       "' has a character that the words cannot hold: they are Windows-1251 text."},
      {{"-l", "en", "--noun=day,d\xFF"},
       "day,d\xFF",
       "' is no text of the locale's character set."},
  };
  for (const auto& c : cases) {
    const Command_Line command = Parsed(c.arguments);
    ASSERT_EQ(command.request, Command_Line::Request::refused) << c.typed;
    EXPECT_EQ(command.refusal_before, "noun '") << c.typed;
    EXPECT_EQ(command.refused, c.typed);
    EXPECT_EQ(command.refusal_after, c.after) << c.typed;
  }
}

Report_Options Options_Of(const std::vector<const char*>& arguments) {
  const Command_Line command = Parsed(arguments);
  EXPECT_NE(command.request, Command_Line::Request::refused) << command.refusal_before;
  return command.options;
}

const char* const no_genitive_plural =
    "the noun has no genitive plural, which 0 and whole thousands ask for in this case; add it "
    "to --noun as the fourth form, and the genitive singular as the fifth.";
const char* const no_genitive_singular =
    "the noun has no genitive singular, which a fraction asks for in this case; add it to --noun "
    "as the fifth form, after the genitive plural.";

// A number whose count asks for a genitive that the three forms lack is refused as it is read,
// with what to add; every other number, and every number of the options that lack nothing, reads.
TEST(Count_Nouns, NumberRefusedWhereTheNounLacksItsForm) {
  const std::vector<std::vector<const char*>> lacking = {
      {"-l", "ru", "-c", "dat", "--noun=дню,дням,дням"},
      {"-l", "ru", "-c", "ins", "--noun=днём,днями,днями"},
      {"-l", "ru", "-c", "pre", "--noun=дне,днях,днях"},
  };
  for (const auto& arguments : lacking) {
    const Reading reading = Reading_Of(Options_Of(arguments));
    for (const char* number : {"0", "1000", "-2000", "21 000", "1000000", "9999999999000"}) {
      try {
        Operand_Of_Argument(number, reading);
        ADD_FAILURE() << arguments[3] << " " << number << " is read";
      } catch (const std::runtime_error& refusal) {
        EXPECT_STREQ(refusal.what(), no_genitive_plural) << arguments[3] << " " << number;
      }
    }
    for (const char* number : {"1", "2", "5", "11", "1001", "-21", "1100"}) {
      EXPECT_NO_THROW(Operand_Of_Argument(number, reading)) << arguments[3] << " " << number;
    }
    const auto fraction = static_cast<std::size_t>(declension_rus::Count_Class::fraction);
    EXPECT_STREQ(reading.lacking_noun_forms[fraction], no_genitive_singular) << arguments[3];
  }
  const std::vector<std::vector<const char*>> whole = {
      {"-l", "ru", "-c", "dat", "--noun=дню,дням,дням,дней,дня"},
      {"-l", "ru", "-c", "dat", "-o", "--noun=дню,дням,дням"},
      {"-l", "ru", "--noun=день,дня,дней"},
      {"-l", "ru", "-c", "gen", "--noun=дня,дней,дней"},
      {"-l", "ru", "-c", "acc", "--noun=день,дня,дней"},
      {"-l", "en", "--noun=day,days"},
      {"-c", "dat", "--percent"},
  };
  for (const auto& arguments : whole) {
    const Reading reading = Reading_Of(Options_Of(arguments));
    EXPECT_FALSE(reading.noun_lacks_forms) << arguments.back();
    for (const char* number : {"0", "1000", "5"}) {
      EXPECT_NO_THROW(Operand_Of_Argument(number, reading)) << arguments.back() << " " << number;
    }
  }
}

}  // namespace
}  // namespace numwords
