#include "driver/Command_Line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace numwords {
namespace {

using Languages = Report_Options::Languages;
using Request = Command_Line::Request;

Command_Line Parsed(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "numwords");
  return Command_Line::Parse(static_cast<int>(arguments.size()), arguments.data());
}

// The operands as text, standard input as "(standard input)".
std::vector<std::string> Operands(const Command_Line& command) {
  std::vector<std::string> texts(command.operands.size());
  std::transform(command.operands.begin(), command.operands.end(), texts.begin(),
                 [](const Operand& operand) {
                   return operand.standard_input ? "(standard input)" : operand.text;
                 });
  return texts;
}

TEST(Command_Line, ArgumentsAndWhatTheyAskFor) {
  const struct {
    std::vector<const char*> arguments;
    Request request;
    std::vector<std::string> operands;
  } cases[] = {
      {{}, Request::dialogue, {}},
      {{"25"}, Request::numbers, {"25"}},
      {{"8", "1,000", "64"}, Request::numbers, {"8", "1,000", "64"}},
      // Only '-' and a letter, or "--", begins an option, and "-" alone is standard input:
      // every other argument is a number, which its report judges.
      {{"-5"}, Request::numbers, {"-5"}},
      {{"-1,000", "-5 ", "- 5", "-+5"}, Request::numbers, {"-1,000", "-5 ", "- 5", "-+5"}},
      {{"", " 25 ", "+7"}, Request::numbers, {"", " 25 ", "+7"}},
      {{"-"}, Request::numbers, {"(standard input)"}},
      {{"25", "-", "9", "-"},
       Request::numbers,
       {"25", "(standard input)", "9", "(standard input)"}},
      // "--" ends the options; a second one is a number, and so is "-" after it.
      {{"--", "--help", "-x", "--", "-"}, Request::numbers, {"--help", "-x", "--", "-"}},
      {{"--"}, Request::dialogue, {}},
      {{"25", "--", "-5"}, Request::numbers, {"25", "-5"}},
      // Options are looked at first: help wins over the version, both over numbers.
      {{"25", "--version"}, Request::version, {"25"}},
      {{"--version", "-h", "25"}, Request::help, {"25"}},
      {{"--help"}, Request::help, {}},
      {{"-wh"}, Request::help, {}},
      // A long option's name may be shortened to any beginning that no other option's shares.
      {{"--hel"}, Request::help, {}},
      {{"--vers", "25"}, Request::version, {"25"}},
      {{"--v"}, Request::version, {}},
      {{"-w", "-l", "en"}, Request::dialogue, {}},
  };
  for (const auto& c : cases) {
    const Command_Line command = Parsed(c.arguments);
    const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
    EXPECT_EQ(command.request, c.request) << shown;
    EXPECT_EQ(Operands(command), c.operands) << shown;
  }
}

// The long options of the contract's and the count's forms by the beginnings that name each alone:
// --da is --date, --dec --decimal-mark and --di --digit-groups, all of which --d begins;
// --n, --p, --fir and --b are --noun, --percent, --first-letter and --brackets.
TEST(Command_Line, BeginningsOfTheFormsOptions) {
  const struct {
    std::vector<const char*> arguments;
    bool (*named)(const Report_Options&);
  } cases[] = {
      {{"--da", "2026-12-21"},
       [](const Report_Options& o) { return o.kind == Operand_Kind::date; }},
      {{"--dec", ",", "25"},
       [](const Report_Options& o) { return o.decimal_mark == Decimal_Mark::comma; }},
      {{"--di", "nbsp", "25"},
       [](const Report_Options& o) {
         return o.number_form.group_mark == Digit_Group_Mark::no_break_space;
       }},
      {{"--n", "книга,книги,книг", "-l", "ru", "25"},
       [](const Report_Options& o) { return o.number_form.noun.kind == Count_Noun::Kind::own; }},
      {{"--p", "25"},
       [](const Report_Options& o) {
         return o.number_form.noun.kind == Count_Noun::Kind::percent;
       }},
      {{"--fir", "capital", "25"},
       [](const Report_Options& o) { return o.number_form.first_letter == First_Letter::capital; }},
      {{"--b", "25"}, [](const Report_Options& o) { return o.number_form.brackets; }},
  };
  for (const auto& c : cases) {
    const Command_Line command = Parsed(c.arguments);
    EXPECT_EQ(command.request, Request::numbers)
        << c.arguments.front() << ": " << command.refusal_before << command.refused
        << command.refusal_after;
    EXPECT_TRUE(c.named(command.options)) << c.arguments.front();
  }
}

// As getopt takes them: a letter's value in the rest of its argument or in the next one, letters
// together, long options with "=" or a space; the last language given counts.
TEST(Command_Line, OptionsOfTheReport) {
  const struct {
    std::vector<const char*> arguments;
    Languages languages;
    bool words_only;
    std::vector<std::string> operands;
  } cases[] = {
      {{"25"}, Languages::both, false, {"25"}},
      {{"-l", "ru", "25"}, Languages::russian, false, {"25"}},
      {{"-lru", "25"}, Languages::russian, false, {"25"}},
      {{"--language=en", "25"}, Languages::english, false, {"25"}},
      {{"--language", "en", "25"}, Languages::english, false, {"25"}},
      {{"-l", "ru", "-l", "en", "25"}, Languages::english, false, {"25"}},
      {{"-w", "25"}, Languages::both, true, {"25"}},
      {{"--words", "25"}, Languages::both, true, {"25"}},
      {{"-wl", "en", "25"}, Languages::english, true, {"25"}},
      {{"-wlen", "-"}, Languages::english, true, {"(standard input)"}},
      // Shortened names; language codes in any case.
      {{"--lang=en", "25"}, Languages::english, false, {"25"}},
      {{"--la", "ru", "25"}, Languages::russian, false, {"25"}},
      {{"-l", "E", "25"}, Languages::english, false, {"25"}},
      {{"--wor", "25"}, Languages::both, true, {"25"}},
      {{"-l", "RU", "25"}, Languages::russian, false, {"25"}},
      {{"-lEn", "25"}, Languages::english, false, {"25"}},
      {{"--language=eN", "25"}, Languages::english, false, {"25"}},
      {{"25", "-w", "8", "-l", "ru"}, Languages::russian, true, {"25", "8"}},
      // The value is taken whatever it looks like; after "--", -w is a number.
      {{"-l", "en", "--", "-w"}, Languages::english, false, {"-w"}},
  };
  for (const auto& c : cases) {
    const Command_Line command = Parsed(c.arguments);
    const std::string shown = c.arguments.front();
    EXPECT_EQ(command.request, Request::numbers) << shown;
    EXPECT_EQ(command.options.languages, c.languages) << shown;
    EXPECT_EQ(command.options.kind,
              c.words_only ? Operand_Kind::words : Operand_Kind::report_number)
        << shown;
    EXPECT_EQ(Operands(command), c.operands) << shown;
  }
}

// -o, -g and -c ask for a form of the words alone; a gender or a case by its short or full name,
// English in any case or Russian, the last one given counting.
TEST(Command_Line, FormsOfTheWords) {
  using G = Gender;
  using C = Grammatical_Case;
  const struct {
    std::vector<const char*> arguments;
    bool ordinal;
    G gender;
    C grammatical_case;
  } cases[] = {
      {{"-o", "25"}, true, G::masculine, C::nominative},
      {{"--ordinal", "25"}, true, G::masculine, C::nominative},
      {{"--ord", "25"}, true, G::masculine, C::nominative},
      {{"-g", "f", "25"}, false, G::feminine, C::nominative},
      {{"-gF", "25"}, false, G::feminine, C::nominative},
      {{"--gender=Feminine", "25"}, false, G::feminine, C::nominative},
      {{"--gen", "n", "25"}, false, G::neuter, C::nominative},
      {{"-g", "ж", "25"}, false, G::feminine, C::nominative},
      {{"-g", "средний", "25"}, false, G::neuter, C::nominative},
      {{"-g", "м", "25"}, false, G::masculine, C::nominative},
      {{"-o", "-g", "pl", "25"}, true, G::plural, C::nominative},
      {{"-g", "PL", "-o", "25"}, true, G::plural, C::nominative},
      {{"-og", "мн", "25"}, true, G::plural, C::nominative},
      {{"-g", "множественное", "-o", "25"}, true, G::plural, C::nominative},
      {{"-g", "pl", "-o", "-g", "f", "25"}, true, G::feminine, C::nominative},
      {{"-g", "pl", "-g", "f", "25"}, false, G::feminine, C::nominative},
      {{"-c", "gen", "25"}, false, G::masculine, C::genitive},
      {{"-cDAT", "25"}, false, G::masculine, C::dative},
      {{"--case", "accusative", "25"}, false, G::masculine, C::accusative},
      {{"--ca=ins", "25"}, false, G::masculine, C::instrumental},
      {{"-c", "пр", "25"}, false, G::masculine, C::prepositional},
      {{"-c", "творительный", "25"}, false, G::masculine, C::instrumental},
      {{"-c", "им", "25"}, false, G::masculine, C::nominative},
      {{"-c", "род", "-c", "вин", "25"}, false, G::masculine, C::accusative},
      {{"-o", "-g", "n", "-c", "pre", "-l", "ru", "25"}, true, G::neuter, C::prepositional},
      // A value shortened to a beginning that names it alone, Cyrillic in any case too; a whole
      // short name wins over the beginning of a longer one.
      {{"-g", "fem", "25"}, false, G::feminine, C::nominative},
      {{"-g", "Ж", "25"}, false, G::feminine, C::nominative},
      {{"-g", "ЖЕН", "25"}, false, G::feminine, C::nominative},
      {{"-g", "Средн", "25"}, false, G::neuter, C::nominative},
      {{"-g", "м", "25"}, false, G::masculine, C::nominative},
      {{"-g", "му", "25"}, false, G::masculine, C::nominative},
      {{"-o", "-g", "мно", "25"}, true, G::plural, C::nominative},
      {{"-c", "prep", "25"}, false, G::masculine, C::prepositional},
      {{"-c", "p", "25"}, false, G::masculine, C::prepositional},
      {{"--case=genitiv", "25"}, false, G::masculine, C::genitive},
      {{"-c", "Род", "25"}, false, G::masculine, C::genitive},
      {{"-c", "РОДИТЕЛЬНЫЙ", "25"}, false, G::masculine, C::genitive},
      {{"-c", "предл", "25"}, false, G::masculine, C::prepositional},
      {{"-c", "ТВ", "25"}, false, G::masculine, C::instrumental},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const char* argument : c.arguments) shown += std::string(" ") + argument;
    const Command_Line command = Parsed(c.arguments);
    EXPECT_EQ(command.request, Request::numbers) << shown;
    EXPECT_EQ(command.options.kind, Operand_Kind::words) << shown;
    EXPECT_EQ(command.options.grammar.ordinal, c.ordinal) << shown;
    EXPECT_EQ(command.options.grammar.gender, c.gender) << shown;
    EXPECT_EQ(command.options.grammar.grammatical_case, c.grammatical_case) << shown;
    EXPECT_EQ(Operands(command), std::vector<std::string>{"25"}) << shown;
  }
}

// Every name of a gender and of a case that the manual lists: short and long, Latin (in any
// case of its letters) and Russian.
template <class Value>
struct Names_Of {
  Value value;
  std::vector<const char*> names;
};

// `name` in capitals: its Latin letters, and its Cyrillic ones (two bytes each in UTF-8) by the
// alphabet's two rows.
std::string Upper_Case(const std::string& name) {
  const std::string small = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
  const std::string capitals = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
  std::string upper_case;
  for (std::size_t i = 0; i < name.size();) {
    const char c = name[i];
    if (static_cast<unsigned char>(c) < 0x80) {
      upper_case += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
      ++i;
      continue;
    }
    const std::size_t letter = small.find(name.substr(i, 2));
    EXPECT_NE(letter, std::string::npos) << name;
    if (letter == std::string::npos) return name;
    upper_case += capitals.substr(letter, 2);
    i += 2;
  }
  return upper_case;
}

// Each of `rows`' names given to `option` names its value, which `field` reads off the form.
template <class Value, class Field>
void Expect_Named(const char* option, const std::vector<Names_Of<Value>>& rows, Field field) {
  for (const Names_Of<Value>& row : rows) {
    for (const char* name : row.names) {
      const std::string upper_case = Upper_Case(name);
      for (const std::string& typed : {std::string(name), upper_case}) {
        const Command_Line command = Parsed({"-o", option, typed.c_str(), "25"});
        EXPECT_EQ(command.request, Request::numbers) << option << " " << typed;
        EXPECT_EQ(field(command.options.grammar), row.value) << option << " " << typed;
      }
    }
  }
}

TEST(Command_Line, EveryDocumentedNameOfAGenderAndACase) {
  using G = Gender;
  using C = Grammatical_Case;
  Expect_Named<G>("-g",
                  {{G::masculine, {"m", "masculine", "м", "мужской"}},
                   {G::feminine, {"f", "feminine", "ж", "женский"}},
                   {G::neuter, {"n", "neuter", "с", "средний"}},
                   {G::plural, {"pl", "plural", "мн", "множественное"}}},
                  [](const Numeral_Grammar& form) { return form.gender; });
  Expect_Named<C>("-c",
                  {{C::nominative, {"nom", "nominative", "им", "именительный"}},
                   {C::genitive, {"gen", "genitive", "род", "родительный"}},
                   {C::dative, {"dat", "dative", "дат", "дательный"}},
                   {C::accusative, {"acc", "accusative", "вин", "винительный"}},
                   {C::instrumental, {"ins", "instrumental", "тв", "творительный"}},
                   {C::prepositional, {"pre", "prepositional", "пр", "предложный"}}},
                  [](const Numeral_Grammar& form) { return form.grammatical_case; });
}

// The Cyrillic capitals fold to the small letters across the whole of their range: А to П are
// a block apart from а to п, and Р to Я from р to я, which are in the next block of UTF-8; Ё
// stands outside both. No name holds я or ё, so Я and Ё name nothing, and a refused value is
// quoted as it was typed, in its capitals.
TEST(Command_Line, CyrillicCapitalsAtBothEndsOfTheirRange) {
  using G = Gender;
  using C = Grammatical_Case;
  const struct {
    const char* option;
    const char* typed;
    G gender;
    C grammatical_case;
  } named[] = {
      // П and Р, on either side of the blocks' border, together and alone.
      {"-c", "ПР", G::masculine, C::prepositional},
      {"-c", "П", G::masculine, C::prepositional},
      {"-c", "ПРЕДЛ", G::masculine, C::prepositional},
      {"-c", "пРЕДЛОЖНЫЙ", G::masculine, C::prepositional},
      {"-c", "Р", G::masculine, C::genitive},
      {"-c", "РОД", G::masculine, C::genitive},
      {"-c", "рОДИТЕЛЬН", G::masculine, C::genitive},
      {"-c", "ТвОр", G::masculine, C::instrumental},
      // А, the first of the capitals, and letters of both blocks mixed.
      {"-c", "ДАТ", G::masculine, C::dative},
      {"-c", "ДА", G::masculine, C::dative},
      {"-c", "ВИН", G::masculine, C::accusative},
      {"-c", "ВинИТ", G::masculine, C::accusative},
      {"-c", "ИМЕН", G::masculine, C::nominative},
      {"-g", "МН", G::plural, C::nominative},
      {"-g", "МНОЖЕСТВЕННОЕ", G::plural, C::nominative},
      {"-g", "ЖЕНСКИЙ", G::feminine, C::nominative},
      {"-g", "МужскоЙ", G::masculine, C::nominative},
      {"-g", "СРЕД", G::neuter, C::nominative},
      // The small letters at the ends of the range stay as they are.
      {"-c", "п", G::masculine, C::prepositional},
      {"-c", "р", G::masculine, C::genitive},
      {"-c", "да", G::masculine, C::dative},
  };
  for (const auto& c : named) {
    const std::string shown = std::string(c.option) + " " + c.typed;
    const Command_Line command = Parsed({"-o", c.option, c.typed, "25"});
    EXPECT_EQ(command.request, Request::numbers) << shown;
    EXPECT_EQ(command.options.grammar.gender, c.gender) << shown;
    EXPECT_EQ(command.options.grammar.grammatical_case, c.grammatical_case) << shown;
  }
  const std::string cases =
      "'; use nom, gen, dat, acc, ins or pre, or им, род, дат, вин, тв or пр.";
  const std::string genders = "'; use m, f, n or pl, or м, ж, с or мн.";
  const struct {
    const char* option;
    const char* typed;
    std::string line;  // the parts of the refusal's line, with the typed part in brackets
  } refused[] = {
      {"-c", "А", "unknown case '[А]" + cases},
      {"-c", "Я", "unknown case '[Я]" + cases},
      {"-c", "я", "unknown case '[я]" + cases},
      {"-c", "ПРЯ", "unknown case '[ПРЯ]" + cases},
      {"-g", "Ё", "unknown gender '[Ё]" + genders},
      {"-g", "ё", "unknown gender '[ё]" + genders},
      // Ё is not Е: "жён" begins no name, though "жен" does.
      {"-g", "ЖЁН", "unknown gender '[ЖЁН]" + genders},
      {"-g", "жён", "unknown gender '[жён]" + genders},
  };
  for (const auto& c : refused) {
    const Command_Line command = Parsed({"-o", c.option, c.typed, "25"});
    EXPECT_EQ(command.request, Request::refused) << c.line;
    EXPECT_EQ(command.refusal_before + "[" + command.refused + "]" + command.refusal_after, c.line);
  }
}

// -a, and each of the amount's options, which imply it; --hyphens, which implies the words alone.
TEST(Command_Line, AmountsAndHyphens) {
  const struct {
    std::vector<const char*> arguments;
    bool amount;
    Currency currency;
    bool minor_in_words;
    bool hyphens;
  } cases[] = {
      {{"-a", "1"}, true, Currency::rub, false, false},
      {{"--amount", "1"}, true, Currency::rub, false, false},
      {{"--am", "1"}, true, Currency::rub, false, false},
      {{"--currency=usd", "1"}, true, Currency::usd, false, false},
      {{"--currency", "EUR", "1"}, true, Currency::eur, false, false},
      {{"--currency=Uah", "1"}, true, Currency::uah, false, false},
      {{"--currency=kzt", "--currency=rub", "1"}, true, Currency::rub, false, false},
      {{"--currency=KZT", "1"}, true, Currency::kzt, false, false},
      {{"--minor=words", "1"}, true, Currency::rub, true, false},
      {{"--minor", "Words", "--minor=digits", "1"}, true, Currency::rub, false, false},
      {{"--hyphens", "1"}, false, Currency::rub, false, true},
      {{"--hy", "-a", "-c", "gen", "1"}, true, Currency::rub, false, true},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const char* argument : c.arguments) shown += std::string(" ") + argument;
    const Command_Line command = Parsed(c.arguments);
    EXPECT_EQ(command.request, Request::numbers) << shown;
    EXPECT_EQ(command.options.kind, c.amount ? Operand_Kind::amount : Operand_Kind::words) << shown;
    EXPECT_EQ(command.options.amount_form.currency, c.currency) << shown;
    EXPECT_EQ(command.options.amount_form.minor,
              c.minor_in_words ? Minor_Style::words : Minor_Style::digits)
        << shown;
    EXPECT_EQ(command.options.style.hyphens, c.hyphens) << shown;
  }
}

TEST(Command_Line, AWrongOptionRefusesTheWholeCommandLine) {
  const std::string see_help = "'; see 'numwords --help'.";
  const struct {
    std::vector<const char*> arguments;
    std::string line;  // the parts of the refusal's line, with the typed part in brackets
  } cases[] = {
      // Every letter after '-', from the first to the last of each case; in a group of letters,
      // the unknown one alone, as getopt names it.
      {{"-x"}, "unknown option '[-x]" + see_help},
      {{"-b"}, "unknown option '[-b]" + see_help},
      // A beginning that two names share: --help and --hyphens; three: --date, --decimal-mark
      // and --digit-groups.
      {{"--h"}, "unknown option '[--h]" + see_help},
      {{"--d", "2026-12-21"}, "unknown option '[--d]" + see_help},
      // Beginnings that two options share: --help and --header, --decimal-mark and --delimiter,
      // --currency and --currency-field, --first-letter, --full-names and --field.
      {{"--he"}, "unknown option '[--he]" + see_help},
      {{"--de=,", "2,5"}, "unknown option '[--de=,]" + see_help},
      {{"--cu=usd", "1"}, "unknown option '[--cu=usd]" + see_help},
      {{"--curren=usd", "1"}, "unknown option '[--curren=usd]" + see_help},
      {{"--f", "capital", "25"}, "unknown option '[--f]" + see_help},
      {{"-z"}, "unknown option '[-z]" + see_help},
      {{"-A"}, "unknown option '[-A]" + see_help},
      {{"-Z5"}, "unknown option '[-Z]" + see_help},
      {{"-wx"}, "unknown option '[-x]" + see_help},
      {{"-hwW"}, "unknown option '[-W]" + see_help},
      // The first wrong option is the one named.
      {{"-x", "-y"}, "unknown option '[-x]" + see_help},
      {{"--bogus", "-l", "xx"}, "unknown option '[--bogus]" + see_help},
      {{"25", "--bogus"}, "unknown option '[--bogus]" + see_help},
      // The amount's options, and the forms an amount has not.
      {{"--currency=XAU", "1"},
       "unknown currency '[XAU]'; use a code of --currency=list, such as RUB or USD."},
      {{"--currency"},
       "option '[--currency]' needs a currency; use a code of --currency=list, such as RUB or "
       "USD."},
      {{"--minor=cent", "1"}, "unknown minor '[cent]'; use digits, words, none or fraction."},
      // The forms of contracts and counts: their values, and the options they do not go with.
      {{"--decimal-mark=5", "1"}, "unknown mark '[5]'; use ',' or '.'."},
      {{"--decimal-mark"}, "option '[--decimal-mark]' needs a mark; use ',' or '.'."},
      {{"--digit-groups=tab", "1"}, "unknown separator '[tab]'; use space, nbsp or narrow."},
      {{"--first-letter=upper", "1"}, "unknown letter '[upper]'; use auto, capital or small."},
      {{"--noun"},
       "option '[--noun]' needs a noun; give its forms after 1, 2 and 5, separated by commas."},
      {{"--brackets", "--date", "1"}, "a date has no digits in brackets; leave out --brackets.[]"},
      {{"--year", "--brackets", "1"}, "a date has no digits in brackets; leave out --brackets.[]"},
      {{"--percent", "-a", "1"}, "an amount is no percent; leave out --percent.[]"},
      {{"--date", "--percent", "1"}, "a date is no percent; leave out --percent.[]"},
      {{"-g", "f", "--percent", "21"},
       "a percent takes its gender from its noun; leave out -g.[]"},
      {{"--percent", "-c", "acc", "--animate", "1"},
       "a percent is not animate; leave out --animate.[]"},
      {{"--noun=a,b", "-l", "en", "-a", "1"},
       "an amount has its currency's nouns; leave out --noun.[]"},
      {{"--year", "--noun=a,b", "-l", "en", "1"},
       "a date has nouns of its own; leave out --noun.[]"},
      {{"--noun=a,b", "--percent", "-l", "en", "1"},
       "a percent has a noun of its own; leave out --noun.[]"},
      {{"--noun=a,b", "-l", "en", "-c", "acc", "--animate", "1"},
       "a noun of your own has no animate forms; leave out --animate.[]"},
      {{"--noun=a,b", "1"}, "a noun is in one language; add -l ru or -l en.[]"},
      {{"-a", "-o", "1"}, "an amount has no ordinal; leave out -o.[]"},
      {{"-o", "--currency=eur", "1"}, "an amount has no ordinal; leave out -o.[]"},
      {{"--minor=words", "-g", "f", "1"},
       "an amount takes its gender from its currency; leave out -g.[]"},
      {{"--help", "--helpme"}, "unknown option '[--helpme]" + see_help},
      {{"--5"}, "unknown option '[--5]" + see_help},
      {{"--=en"}, "unknown option '[--=en]" + see_help},
      {{"--languages=en"}, "unknown option '[--languages=en]" + see_help},
      {{"-v", "--"}, "unknown option '[-v]" + see_help},
      // A language is ru or en, and nothing else: no other word, no beginning of either.
      {{"-l", "xx", "25"}, "unknown language '[xx]'; use ru or en."},
      {{"--language=xx"}, "unknown language '[xx]'; use ru or en."},
      {{"--language="}, "unknown language '[]'; use ru or en."},
      {{"-l", ""}, "unknown language '[]'; use ru or en."},
      {{"-l", "rus"}, "unknown language '[rus]'; use ru or en."},
      {{"-lx"}, "unknown language '[x]'; use ru or en."},
      {{"--lang=rus"}, "unknown language '[rus]'; use ru or en."},
      {{"-l", "RUS"}, "unknown language '[RUS]'; use ru or en."},
      {{"25", "-l"}, "option '[-l]' needs a language; use ru or en."},
      {{"-wl"}, "option '[-l]' needs a language; use ru or en."},
      {{"--language"}, "option '[--language]' needs a language; use ru or en."},
      {{"--lan"}, "option '[--language]' needs a language; use ru or en."},
      {{"--words=x"}, "option '[--words]' takes no value; see 'numwords --help'."},
      {{"--wo=x"}, "option '[--words]' takes no value; see 'numwords --help'."},
      {{"--help=x"}, "option '[--help]' takes no value; see 'numwords --help'."},
      {{"--ordinal=x"}, "option '[--ordinal]' takes no value; see 'numwords --help'."},
      // A gender or a case is one of its names or a beginning of one, and nothing else.
      {{"-g", "x"}, "unknown gender '[x]'; use m, f, n or pl, or м, ж, с or мн."},
      {{"-g", "feminin3"}, "unknown gender '[feminin3]'; use m, f, n or pl, or м, ж, с or мн."},
      {{"-g", ""}, "unknown gender '[]'; use m, f, n or pl, or м, ж, с or мн."},
      {{"-g", "жк"}, "unknown gender '[жк]'; use m, f, n or pl, or м, ж, с or мн."},
      {{"-c", "x"},
       "unknown case '[x]'; use nom, gen, dat, acc, ins or pre, or им, род, дат, вин, тв or пр."},
      {{"--case=genitives"},
       "unknown case '[genitives]'; use nom, gen, dat, acc, ins or pre, or им, род, дат, вин, тв "
       "or пр."},
      {{"-c", "родит2"},
       "unknown case '[родит2]'; use nom, gen, dat, acc, ins or pre, or им, род, дат, вин, тв or "
       "пр."},
      {{"-g"}, "option '[-g]' needs a gender; use m, f, n or pl, or м, ж, с or мн."},
      {{"--gender"}, "option '[--gender]' needs a gender; use m, f, n or pl, or м, ж, с or мн."},
      {{"-oc"},
       "option '[-c]' needs a case; use nom, gen, dat, acc, ins or pre, or им, род, дат, вин, тв "
       "or пр."},
      // A beginning that two values share.
      {{"--currency=u", "1"},
       "unknown currency '[u]'; use a code of --currency=list, such as RUB or USD."},
      // The plural is an ordinal's gender alone, wherever -o would stand.
      {{"-g", "pl", "25"}, "gender '[pl]' is only for ordinals; add -o."},
      {{"-g", "мн", "-c", "gen"}, "gender '[мн]' is only for ordinals; add -o."},
      {{"-g", "Plural", "25"}, "gender '[Plural]' is only for ordinals; add -o."},
      // A wrong option before it is the one named.
      {{"-g", "pl", "-x"}, "unknown option '[-x]" + see_help},
  };
  for (const auto& c : cases) {
    const Command_Line command = Parsed(c.arguments);
    EXPECT_EQ(command.request, Request::refused) << c.line;
    EXPECT_EQ(command.refusal_before + "[" + command.refused + "]" + command.refusal_after, c.line);
  }
}

}  // namespace
}  // namespace numwords
