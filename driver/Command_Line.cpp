#include "driver/Command_Line.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "console/Console_Text.h"
#include "english/Amount_Words_eng.h"
#include "russian/Currency_Nouns_rus.h"
#include "russian/Own_Noun_rus.h"
#include "translator/Currency_Codes.h"

namespace numwords {
namespace {

const char* const see_help = "'; see 'numwords --help'.";

bool Is_Letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The options, each with its letter (none for '\0') and its long name, the name of the value it
// takes, and the kind of operand it asks for; what else they do is Apply's.
enum class Option : std::uint8_t {
  help,
  version,
  words,
  language,
  ordinal,
  gender,
  grammatical_case,
  amount,
  currency,
  minor,
  hyphens,
  literary,
  yo,
  animate,
  date,
  year,
  brackets,
  digit_groups,
  noun,
  decimal_mark,
  percent,
  first_letter,
  full_names,
  field,
  delimiter,
  header,
  title,
  currency_field
};

using Kind = Operand_Kind;

struct Option_Name {
  Option option;
  char letter;
  const char* name;   // after "--"
  const char* value;  // "language", or nullptr for an option without a value
  // What every operand is then; the report's number, which no option asks for, for none.
  Kind asks;
};

const Option_Name option_names[] = {
    {Option::help, 'h', "help", nullptr, Kind::report_number},
    {Option::version, '\0', "version", nullptr, Kind::report_number},
    {Option::words, 'w', "words", nullptr, Kind::words},
    {Option::language, 'l', "language", "language", Kind::report_number},
    // The forms and the styles are of the words alone.
    {Option::ordinal, 'o', "ordinal", nullptr, Kind::words},
    {Option::gender, 'g', "gender", "gender", Kind::words},
    {Option::grammatical_case, 'c', "case", "case", Kind::words},
    // An amount is written in words alone too; its currency and its minor part ask for one.
    {Option::amount, 'a', "amount", nullptr, Kind::amount},
    {Option::currency, '\0', "currency", "currency", Kind::amount},
    {Option::minor, '\0', "minor", "minor", Kind::amount},
    {Option::hyphens, '\0', "hyphens", nullptr, Kind::words},
    {Option::literary, '\0', "literary", nullptr, Kind::words},
    {Option::yo, '\0', "yo", nullptr, Kind::words},
    {Option::animate, '\0', "animate", nullptr, Kind::words},
    {Option::date, '\0', "date", nullptr, Kind::date},
    {Option::year, '\0', "year", nullptr, Kind::year},
    // The forms of a contract and of a count: the words alone too.
    {Option::brackets, '\0', "brackets", nullptr, Kind::words},
    {Option::digit_groups, '\0', "digit-groups", "separator", Kind::words},
    {Option::noun, '\0', "noun", "noun", Kind::words},
    {Option::decimal_mark, '\0', "decimal-mark", "mark", Kind::words},
    {Option::percent, '\0', "percent", nullptr, Kind::words},
    {Option::first_letter, '\0', "first-letter", "letter", Kind::words},
    {Option::full_names, '\0', "full-names", nullptr, Kind::amount},
    // The fields of standard input's records: the words alone, added to each record. The
    // delimiter, the header and its titles are of the fields, and ask for no kind.
    {Option::field, '\0', "field", "field", Kind::words},
    {Option::delimiter, 'd', "delimiter", "delimiter", Kind::report_number},
    {Option::header, '\0', "header", "count", Kind::report_number},
    {Option::title, '\0', "title", "title", Kind::report_number},
    {Option::currency_field, '\0', "currency-field", "field", Kind::amount},
};

// The kinds that are of the words alone and more than a number: an operand is one of them.
const Kind own_kinds[] = {Kind::amount, Kind::date, Kind::year};

// The option that asks for `kind` as it is shown: its letter, or else its long name.
std::string Shown_Option(Kind kind) {
  for (const Option_Name& option : option_names) {
    if (option.asks != kind) continue;
    if (option.letter != '\0') return std::string("-") + option.letter;
    return std::string("--") + option.name;
  }
  return "";
}

// The names of a value of an option: for a gender or a case a short one and a long one in
// English, then the same in Russian, in UTF-8; nullptr after the last. A name is matched in any
// case of its letters.
template <class Value>
struct Value_Names {
  Value value;
  const char* names[4];
};

const Value_Names<Report_Options::Languages> language_names[] = {
    {Report_Options::Languages::russian, {"ru", nullptr}},
    {Report_Options::Languages::english, {"en", nullptr}},
};

const Value_Names<Gender> gender_names[] = {
    {Gender::masculine, {"m", "masculine", "м", "мужской"}},
    {Gender::feminine, {"f", "feminine", "ж", "женский"}},
    {Gender::neuter, {"n", "neuter", "с", "средний"}},
    {Gender::plural, {"pl", "plural", "мн", "множественное"}},
};

const Value_Names<Grammatical_Case> case_names[] = {
    {Grammatical_Case::nominative, {"nom", "nominative", "им", "именительный"}},
    {Grammatical_Case::genitive, {"gen", "genitive", "род", "родительный"}},
    {Grammatical_Case::dative, {"dat", "dative", "дат", "дательный"}},
    {Grammatical_Case::accusative, {"acc", "accusative", "вин", "винительный"}},
    {Grammatical_Case::instrumental, {"ins", "instrumental", "тв", "творительный"}},
    {Grammatical_Case::prepositional, {"pre", "prepositional", "пр", "предложный"}},
};

const Value_Names<Minor_Style> minor_names[] = {
    {Minor_Style::digits, {"digits", nullptr}},
    {Minor_Style::words, {"words", nullptr}},
    {Minor_Style::none, {"none", nullptr}},
    {Minor_Style::fraction, {"fraction", nullptr}},
};

const Value_Names<Digit_Group_Mark> group_mark_names[] = {
    {Digit_Group_Mark::space, {"space", nullptr}},
    {Digit_Group_Mark::no_break_space, {"nbsp", nullptr}},
    {Digit_Group_Mark::narrow_no_break_space, {"narrow", nullptr}},
};

const Value_Names<Decimal_Mark> decimal_mark_names[] = {
    {Decimal_Mark::comma, {",", nullptr}},
    {Decimal_Mark::point, {".", nullptr}},
};

const Value_Names<First_Letter> first_letter_names[] = {
    {First_Letter::automatic, {"auto", nullptr}},
    {First_Letter::capital, {"capital", nullptr}},
    {First_Letter::small, {"small", nullptr}},
};

// The names of column `column` of `values`, as a refusal lists them: "m, f, n or pl", or each
// between `quote`s.
template <class Value, std::size_t count>
std::string Listed(const Value_Names<Value> (&values)[count], std::size_t column,
                   const std::string& quote = "") {
  std::string list;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) list += i + 1 == count ? " or " : ", ";
    list += quote;
    list += values[i].names[column];
    list += quote;
  }
  return list;
}

// What a refusal of a value of `values` says to use: the short names, and with `russian` the
// Russian ones too.
template <class Value, std::size_t count>
std::string Choices(const Value_Names<Value> (&values)[count], bool russian = false) {
  return "use " + Listed(values, 0) + (russian ? ", or " + Listed(values, 2) : "") + ".";
}

std::string Choices_Of(Option option) {
  switch (option) {
    case Option::language:
      return Choices(language_names);
    case Option::gender:
      return Choices(gender_names, true);
    case Option::grammatical_case:
      return Choices(case_names, true);
    case Option::currency:
      // Too many codes for one line: the list shows them all.
      return "use a code of --currency=list, such as RUB or USD.";
    case Option::minor:
      return Choices(minor_names);
    case Option::digit_groups:
      return Choices(group_mark_names);
    case Option::decimal_mark:
      // Quoted, since a bare mark would run into the sentence's own: "use ',' or '.'."
      return "use " + Listed(decimal_mark_names, 0, "'") + ".";
    case Option::first_letter:
      return Choices(first_letter_names);
    case Option::noun:
      return "give its forms after 1, 2 and 5, separated by commas.";
    case Option::field:
    case Option::currency_field:
      return "give its number, counted from 1.";
    case Option::delimiter:
      return "give one byte other than a quote or a line end, such as ';'.";
    case Option::header:
      return "give the number of its lines, 1 or more, after '='.";
    default:
      return "";
  }
}

// A UTF-8 text with its Latin and Cyrillic capitals made small.
std::string Small_Letters(const std::string& text) {
  std::string small;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const unsigned next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0U;
    if (c >= 'A' && c <= 'Z') {
      small += static_cast<char>(c - 'A' + 'a');
    } else if (c == 0xD0 && next >= 0x90 && next <= 0xAF) {
      // А to П become а to п, in the same block; Р to Я, р to я in the next one.
      small += static_cast<char>(next <= 0x9F ? 0xD0 : 0xD1);
      small += static_cast<char>(next <= 0x9F ? next + 0x20 : next - 0x20);
      ++i;
    } else if (c == 0xD0 && next == 0x81) {  // Ё
      small += "\xD1\x91";
      ++i;
    } else {
      small += static_cast<char>(c);
    }
  }
  return small;
}

// The value that `typed` (UTF-8) names among `values`, into `value`; false for none. A name is
// matched in any case of its letters, whole, or else shortened to a beginning that names one
// value alone, as a long option is; a whole name wins over the beginning of another ("м", the
// masculine, though "мн" and "мужской" begin with it).
template <class Value, std::size_t count>
bool Named_Value(const std::string& typed, const Value_Names<Value> (&values)[count],
                 Value& value) {
  const std::string small = Small_Letters(typed);
  if (small.empty()) return false;
  for (const Value_Names<Value>& named : values) {
    for (const char* name : named.names) {
      if (name != nullptr && small == Small_Letters(name)) {
        value = named.value;
        return true;
      }
    }
  }
  const Value_Names<Value>* found = nullptr;
  for (const Value_Names<Value>& named : values) {
    for (const char* name : named.names) {
      if (name == nullptr || Small_Letters(name).compare(0, small.size(), small) != 0) continue;
      if (found != nullptr && found != &named) return false;
      found = &named;
    }
  }
  if (found == nullptr) return false;
  value = found->value;
  return true;
}

// The currency that `typed` (UTF-8) names by one of its codes (Currency_Codes.h), into
// `currency`; false for none. Letters are matched as Named_Value matches a name: in any case, and
// shortened to a beginning that names one currency alone ("ru" begins RUB and RUR, both the
// rouble's). Digits are matched as a number, so that 51 is AMD's 051, and whole: "64", which
// begins 643, names none.
bool Currency_Named(const std::string& typed, Currency& currency) {
  if (typed.empty()) return false;
  const bool number =
      std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; });
  int value = 0;
  if (number) {
    // No code has more than three digits after its leading zeros.
    const std::size_t first = typed.find_first_not_of('0');
    if (first == std::string::npos || typed.size() - first > 3) return false;
    for (std::size_t i = first; i < typed.size(); ++i) value = value * 10 + (typed[i] - '0');
  }
  const std::string small = Small_Letters(typed);
  int found = 0;
  Currency named = currency;
  const auto match = [&](const Currency_Code& code) {
    const bool matched = number ? code.number == value
                                : Small_Letters(code.letters).compare(0, small.size(), small) == 0;
    if (!matched || (found > 0 && named == code.currency)) return;
    named = code.currency;
    ++found;
  };
  for (const Currency_Code& code : currency_codes) match(code);
  for (const Currency_Code& code : old_currency_codes) match(code);
  if (found != 1) return false;
  currency = named;
  return true;
}

// The option that `name` names, as getopt_long finds it: its whole name, or else a beginning of
// it that no other option's name shares; nullptr for any other name.
const Option_Name* Long_Option_Named(const std::string& name) {
  const Option_Name* found = nullptr;
  int beginnings = 0;
  for (const Option_Name& option : option_names) {
    const std::string full = option.name;
    if (full == name) return &option;
    if (!name.empty() && full.compare(0, name.size(), name) == 0) {
      found = &option;
      ++beginnings;
    }
  }
  return beginnings == 1 ? found : nullptr;
}

const Option_Name* Letter_Option(char letter) {
  for (const Option_Name& option : option_names) {
    if (option.letter == letter) return &option;
  }
  return nullptr;
}

// Takes the command line argument by argument, as getopt would; the first refusal ends it.
class Parser {
 public:
  Parser(int count, const char* const arguments[]) : argc(count), argv(arguments) {}

  Command_Line Parse() {
    for (next = 1; next < argc && command.request != Request::refused;) {
      const char* const argument = argv[next++];
      const std::string text = argument;
      if (options_ended) {
        command.operands.emplace_back(argument);
        continue;
      }
      if (text == "--") {
        options_ended = true;
      } else if (text == "-") {
        command.operands.push_back(Operand::Standard_Input());
#ifdef _WIN32
      } else if (text == "/?") {
        help = true;
#endif
      } else if (text.compare(0, 2, "--") == 0) {
        Long_Option(text);
      } else if (text.size() >= 2 && text[0] == '-' && Is_Letter(text[1])) {
        Letters(text);
      } else {
        // -5, -1,000, "- 5" and "" included: numbers, which their reports judge.
        command.operands.emplace_back(argument);
      }
    }
    if (command.request != Request::refused) Refuse_Options_Apart();
    if (command.request != Request::refused) Refuse_Fields_Apart();
    if (command.request != Request::refused) Choose_Kind();
    if (command.request != Request::refused) {
      // Every argument is looked at before any is acted on; help wins over the version, and
      // both over numbers.
      if (help) {
        command.request = Request::help;
      } else if (version) {
        command.request = Request::version;
      } else if (currency_list) {
        command.request = Request::currency_list;
      } else if (!command.operands.empty()) {
        command.request = Request::numbers;
      }
    }
    return command;
  }

 private:
  using Request = Command_Line::Request;

  // "--NAME", "--NAME=VALUE" or "--NAME VALUE", NAME whole or shortened.
  void Long_Option(const std::string& text) {
    const std::size_t equals = text.find('=');
    const Option_Name* const option = Long_Option_Named(text.substr(2, equals - 2));
    if (option == nullptr) {
      Refuse("unknown option '", text, see_help);
      return;
    }
    const std::string name = std::string("--") + option->name;
    if (option->option == Option::header) {
      // Its value is optional, and so only after '=', as getopt takes one: "--header 2" is the
      // header and an operand.
      Header_Lines(*option, equals == std::string::npos ? nullptr : text.c_str() + equals + 1);
    } else if (option->value != nullptr) {
      Take_Value(*option, name, equals == std::string::npos ? nullptr : text.c_str() + equals + 1);
    } else if (equals != std::string::npos) {
      Refuse("option '", name, "' takes no value; see 'numwords --help'.");
    } else {
      Apply(*option, "");
    }
  }

  // One or more letters after '-', a letter that takes a value with it in the rest of the
  // argument or in the next one.
  void Letters(const std::string& text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
      const Option_Name* const option = Letter_Option(text[i]);
      const std::string name = std::string("-") + text[i];
      if (option == nullptr) {
        Refuse("unknown option '", name, see_help);
        return;
      }
      if (option->value != nullptr) {
        Take_Value(*option, name, i + 1 < text.size() ? text.c_str() + i + 1 : nullptr);
        return;
      }
      Apply(*option, "");
    }
  }

  // The value of `option`, named `name` as it was given: `value`, or without one the next
  // argument.
  void Take_Value(const Option_Name& option, const std::string& name, const char* value) {
    if (value == nullptr) {
      if (next == argc) {
        Refuse("option '", name,
               std::string("' needs a ") + option.value + "; " + Choices_Of(option.option));
        return;
      }
      value = argv[next++];
    }
    Apply(option, value);
  }

  // The lines of --header: `value`, or one without a value.
  void Header_Lines(const Option_Name& option, const char* value) {
    asked[static_cast<std::size_t>(option.asks)] = true;
    std::size_t& lines = command.options.fields.header_lines;
    if (value == nullptr) {
      lines = 1;
    } else if (!Positive_Number(value, lines)) {
      Refuse_Value(option, value);
    }
  }

  // `typed` as a number from 1, of decimal digits alone, into `number`; false for anything else.
  static bool Positive_Number(const std::string& typed, std::size_t& number) {
    const std::size_t most_digits = 9;
    if (typed.empty() || typed.size() > most_digits) return false;
    std::size_t value = 0;
    for (const char c : typed) {
      if (c < '0' || c > '9') return false;
      value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    if (value == 0) return false;
    number = value;
    return true;
  }

  // A value that names nothing of `option`'s.
  void Refuse_Value(const Option_Name& option, const std::string& value) {
    Refuse(std::string("unknown ") + option.value + " '", value, "'; " + Choices_Of(option.option));
  }

  // `value` as typed: in the locale's character set, to be shown as it is.
  void Apply(const Option_Name& option, const std::string& value) {
    Numeral_Grammar& grammar = command.options.grammar;
    Text_Style& style = command.options.style;
    Amount_Form& amount_form = command.options.amount_form;
    Number_Form& number_form = command.options.number_form;
    Field_Choice& fields = command.options.fields;
    const std::string typed = option.value == nullptr ? value : Utf8_From_Typed(value);
    asked[static_cast<std::size_t>(option.asks)] = true;
    switch (option.option) {
      case Option::help:
        help = true;
        break;
      case Option::version:
        version = true;
        break;
      case Option::language:
        if (!Named_Value(typed, language_names, command.options.languages)) {
          Refuse_Value(option, value);
        }
        break;
      case Option::ordinal:
        grammar.ordinal = true;
        break;
      case Option::gender:
        if (!Named_Value(typed, gender_names, grammar.gender)) Refuse_Value(option, value);
        plural_typed = value;
        command.options.gender_given = true;
        break;
      case Option::grammatical_case:
        if (!Named_Value(typed, case_names, grammar.grammatical_case)) Refuse_Value(option, value);
        break;
      case Option::currency:
        if (Small_Letters(typed) == "list") {
          currency_list = true;
        } else if (!Currency_Named(typed, amount_form.currency)) {
          Refuse_Value(option, value);
        }
        break;
      case Option::minor:
        if (!Named_Value(typed, minor_names, amount_form.minor)) {
          Refuse_Value(option, value);
        }
        break;
      case Option::hyphens:
        style.hyphens = true;
        break;
      case Option::literary:
        style.literary = true;
        break;
      case Option::yo:
        style.yo = true;
        break;
      case Option::animate:
        grammar.animate = true;
        break;
      case Option::brackets:
        number_form.brackets = true;
        break;
      case Option::digit_groups:
        if (!Named_Value(typed, group_mark_names, number_form.group_mark)) {
          Refuse_Value(option, value);
        }
        break;
      case Option::noun:
        noun_typed = value;
        noun_given = true;
        break;
      case Option::decimal_mark:
        if (!Named_Value(typed, decimal_mark_names, command.options.decimal_mark)) {
          Refuse_Value(option, value);
        }
        break;
      case Option::percent:
        number_form.noun.kind = Count_Noun::Kind::percent;
        break;
      case Option::first_letter:
        if (!Named_Value(typed, first_letter_names, number_form.first_letter)) {
          Refuse_Value(option, value);
        }
        break;
      case Option::full_names:
        amount_form.full_names = true;
        break;
      case Option::field:
        if (!Positive_Number(value, fields.field)) Refuse_Value(option, value);
        break;
      case Option::currency_field:
        if (!Positive_Number(value, fields.currency_field)) Refuse_Value(option, value);
        break;
      case Option::delimiter:
        // One byte as typed, in whatever character set the records are.
        if (value.size() != 1 || value[0] == '"' || value[0] == '\n' || value[0] == '\r') {
          Refuse_Value(option, value);
        } else {
          fields.delimiter = value[0];
          delimiter_given = true;
        }
        break;
      case Option::title:
        fields.titles.push_back(value);
        break;
      // These ask for their kind alone, and --header's lines are taken where it is read.
      case Option::header:
      case Option::words:
      case Option::amount:
      case Option::date:
      case Option::year:
        break;
    }
  }

  bool Asked(Kind kind) const { return asked[static_cast<std::size_t>(kind)]; }

  // Options that do not go together, wherever each stands: the first pair found is refused.
  void Refuse_Options_Apart() {
    const Numeral_Grammar& grammar = command.options.grammar;
    const bool amount = Asked(Kind::amount);
    // An amount's words are a cardinal's, in its currency's genders.
    if (amount && grammar.ordinal) {
      return Refuse("an amount has no ordinal; leave out -o.", "", "");
    }
    if (amount && command.options.gender_given) {
      return Refuse("an amount takes its gender from its currency; leave out -g.", "", "");
    }
    // A date's words are ordinals of their own genders; an operand is of one kind.
    if (Asked(Kind::date) || Asked(Kind::year)) {
      const auto own_kinds_asked = std::count_if(std::begin(own_kinds), std::end(own_kinds),
                                                 [this](Kind kind) { return Asked(kind); });
      if (own_kinds_asked > 1) return Refuse(Choose_One_Message(), "", "");
      if (grammar.ordinal) return Refuse("a date is already ordinal; leave out -o.", "", "");
      if (command.options.gender_given) {
        return Refuse("a date takes its genders from its words; leave out -g.", "", "");
      }
    }
    // Only the accusative tells an animate noun from an inanimate one.
    if (grammar.animate && grammar.grammatical_case != Grammatical_Case::accusative) {
      return Refuse("--animate is for the accusative; add -c acc.", "", "");
    }
    if (grammar.animate && amount) {
      return Refuse("money is not animate; leave out --animate.", "", "");
    }
    // The plural is an ordinal's gender only.
    if (grammar.gender == Gender::plural && !grammar.ordinal) {
      return Refuse("gender '", plural_typed, "' is only for ordinals; add -o.");
    }
    Refuse_Number_Forms_Apart();
    if (command.request != Request::refused) Refuse_Amount_Forms_Apart();
  }

  // The forms of an amount's minor part, with the languages they are not of.
  void Refuse_Amount_Forms_Apart() {
    const Report_Options& options = command.options;
    // A cheque's "56/100" is English; Russian documents write the kopecks in digits or words.
    if (options.amount_form.minor == Minor_Style::fraction &&
        options.languages != Report_Options::Languages::english) {
      return Refuse("the minor part as a fraction is English; add -l en.", "", "");
    }
  }

  // The forms of a contract and of a count, with the options they do not go with.
  void Refuse_Number_Forms_Apart() {
    const Report_Options& options = command.options;
    const bool date = Asked(Kind::date) || Asked(Kind::year);
    const bool amount = Asked(Kind::amount);
    const bool percent = options.number_form.noun.kind == Count_Noun::Kind::percent;
    if (date && options.number_form.brackets) {
      return Refuse("a date has no digits in brackets; leave out --brackets.", "", "");
    }
    if (percent) {
      if (amount) return Refuse("an amount is no percent; leave out --percent.", "", "");
      if (date) return Refuse("a date is no percent; leave out --percent.", "", "");
      // Its count is a cardinal in the gender of процент, as an amount's is in its currency's.
      if (options.gender_given) {
        return Refuse("a percent takes its gender from its noun; leave out -g.", "", "");
      }
    }
    if (!noun_given) {
      if (percent && options.grammar.animate) {
        return Refuse("a percent is not animate; leave out --animate.", "", "");
      }
      return;
    }
    if (amount) return Refuse("an amount has its currency's nouns; leave out --noun.", "", "");
    if (date) return Refuse("a date has nouns of its own; leave out --noun.", "", "");
    if (percent) return Refuse("a percent has a noun of its own; leave out --noun.", "", "");
    if (options.grammar.animate) {
      return Refuse("a noun of your own has no animate forms; leave out --animate.", "", "");
    }
    if (options.languages == Report_Options::Languages::both) {
      return Refuse("a noun is in one language; add -l ru or -l en.", "", "");
    }
    Take_Noun_Forms();
  }

  // The options of a record's fields, which read standard input's lines alone, and without
  // --field.
  void Refuse_Fields_Apart() {
    const Field_Choice& fields = command.options.fields;
    if (fields.field == 0) {
      if (delimiter_given) return Refuse("-d is for --field; add --field=N.", "", "");
      if (fields.header_lines > 0) return Refuse("--header is for --field; add --field=N.", "", "");
      if (!fields.titles.empty()) return Refuse("--title is for --field; add --field=N.", "", "");
      if (fields.currency_field > 0) {
        return Refuse("--currency-field is for --field; add --field=N.", "", "");
      }
      return;
    }
    const std::vector<Operand>& operands = command.operands;
    if (operands.size() != 1 || !operands.front().standard_input) {
      return Refuse("--field reads the lines of standard input; give - as the only operand.", "",
                    "");
    }
    if (!fields.titles.empty() && fields.header_lines == 0) {
      return Refuse("--title is for the header; add --header.", "", "");
    }
    const std::size_t added = command.options.languages == Report_Options::Languages::both ? 2 : 1;
    if (fields.titles.size() > added) {
      return Refuse("more titles than added fields; give one --title for each language.", "", "");
    }
    if (fields.currency_field == fields.field) {
      return Refuse("--currency-field names the field of the amount; give another field.", "", "");
    }
  }

  // The forms of --noun: separated by commas, "\," a comma inside a form. They are split in
  // UTF-8, where no byte of another character is a comma or a backslash, as one of GB18030 can be.
  void Take_Noun_Forms() {
    std::string utf8;
    if (!Utf8_Text_From_Typed(noun_typed, utf8)) {
      return Refuse("noun '", noun_typed, "' is no text of the locale's character set.");
    }
    std::vector<std::string> forms(1);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
      if (utf8[i] == '\\' && i + 1 < utf8.size() && utf8[i + 1] == ',') {
        forms.back() += ',';
        ++i;
      } else if (utf8[i] == ',') {
        forms.emplace_back();
      } else {
        forms.back() += utf8[i];
      }
    }
    Count_Noun& noun = command.options.number_form.noun;
    noun.kind = Count_Noun::Kind::own;
    noun.forms = forms;
    Check_Noun_Forms();
  }

  // Refuses forms of --noun that are too few or too many for the language, empty, or with a
  // character that the words cannot hold or the output cannot show; takes the others from UTF-8
  // into Windows-1251.
  void Check_Noun_Forms() {
    std::vector<std::string>& forms = command.options.number_form.noun.forms;
    const std::size_t count = forms.size();
    if (command.options.Russian()) {
      if (count != Own_Noun_rus::least_forms && count != Own_Noun_rus::most_forms) {
        return Refuse("noun '", noun_typed,
                      "' has " + Forms_Counted(count) +
                          "; give 3, as the noun stands after 1, 2 and 5, or 5, adding the "
                          "genitive plural and the genitive singular.");
      }
    } else if (count != 2) {
      return Refuse("noun '", noun_typed,
                    "' has " + Forms_Counted(count) + "; give 2, the singular and the plural.");
    }
    for (std::string& form : forms) {
      if (form.empty()) {
        return Refuse("noun '", noun_typed, "' has an empty form; give each form its letters.");
      }
      if (!Windows_1251_From_Typed(form, form)) {
        return Refuse("noun '", noun_typed,
                      "' has a character that the words cannot hold: they are Windows-1251 "
                      "text.");
      }
      if (!Standard_Output_Holds(form)) {
        return Refuse("noun '", noun_typed,
                      "' has a character that the output's code page lacks; write to the "
                      "console, or to a code page that has it.");
      }
    }
  }

  // "1 form", "4 forms".
  static std::string Forms_Counted(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " form" : " forms");
  }

  // The kind of every operand, of options that go together: an amount, a date or a year if one
  // was asked for, else the words alone if they were, else the report's number.
  void Choose_Kind() {
    Kind& kind = command.options.kind;
    kind = Asked(Kind::words) ? Kind::words : Kind::report_number;
    for (const Kind own : own_kinds) {
      if (Asked(own)) kind = own;
    }
  }

  // "choose one of -a, --date and --year."
  static std::string Choose_One_Message() {
    std::string message = "choose one of ";
    const std::size_t count = sizeof own_kinds / sizeof own_kinds[0];
    for (std::size_t i = 0; i < count; ++i) {
      if (i > 0) message += i + 1 == count ? " and " : ", ";
      message += Shown_Option(own_kinds[i]);
    }
    return message + ".";
  }

  void Refuse(const std::string& before, const std::string& typed, const std::string& after) {
    command.request = Request::refused;
    command.refusal_before = before;
    command.refused = typed;
    command.refusal_after = after;
  }

  const int argc;
  const char* const* const argv;
  int next = 1;
  Command_Line command;
  bool help = false;
  bool version = false;
  bool currency_list = false;  // --currency=list
  bool delimiter_given = false;
  bool options_ended = false;
  std::string plural_typed;  // the last gender's value, as typed
  std::string noun_typed;  // the last value of --noun, as typed
  bool noun_given = false;
  bool asked[operand_kind_count] = {};  // by the kind of operand: whether an option asked for it
};

}  // namespace

Command_Line Command_Line::Parse(int argc, const char* const argv[]) {
  return Parser(argc, argv).Parse();
}

std::string Usage_Text() {
#ifdef _WIN32
  const char* const help_options = "--help | -h | /? | --version";
  const char* const manual = "The manual is README.md, beside numwords.exe.";
#else
  const char* const help_options = "--help | -h | --version";
  const char* const manual = "The manual: man numwords";
#endif
  return std::string(
             "Usage: numwords [-w] [-l LANG] [-o] [-g GENDER] [-c CASE] [--] NUMBER...\n"
             "       numwords [-w] [-l LANG] [-o] [-g GENDER] [-c CASE] -\n"
             "       numwords [-w] [-l LANG] [-o] [-g GENDER] [-c CASE]\n"
             "       numwords -a [-l LANG] [-c CASE] [--currency=CODE] [--minor=FORM]\n"
             "                [--full-names] [--hyphens] [AMOUNT... | -]\n"
             "       numwords --field=N [-d DELIM] [--header[=N]] [--title=TEXT]...\n"
             "                [--currency-field=M] [OPTION...] -\n"
             "       numwords --brackets | --noun=FORMS | --percent [-l LANG] [-c CASE]\n"
             "                [-g GENDER] [-o] [--digit-groups=SEP] [NUMBER... | -]\n"
             "       numwords --date | --year [-l LANG] [-c CASE] [DATE... | -]\n"
             "       numwords --currency=list\n"
             "       numwords ") +
         help_options +
         "\n"
         "\n"
         "Writes a whole number from 1 to 9999999999999 out in words, in Russian and in\n"
         "English: once the decimal number, and once its octal digits read as a decimal\n"
         "numeral (8 is \"eight\"; its octal digits 10 are read \"ten\").\n"
         "The words alone take 0 and negative numbers too: numwords -o -1 writes \"minus\n"
         "first\" and its Russian.\n"
         "\n"
         "With NUMBER arguments it writes the report of each, in order: numwords 25\n"
         "A refused argument gets a line on standard error; the others are still written.\n"
         "The argument - stands for the numbers of standard input, one a line, reported\n"
         "at its place; a refused line gets a line on standard error with its line\n"
         "number. With -w every argument and line gives a line for each language, an\n"
         "empty one for a refused argument and for a blank or refused line, so that the\n"
         "words keep their places: seq 5 | numwords -w -\n"
         "\n"
         "With -a each number is an amount of money, written as payment documents write\n"
         "it: numwords -a -l en 1234.56 writes \"One thousand two hundred thirty four\n"
         "rubles and 56 kopecks\", and -l ru its Russian, with the nouns in the forms\n"
         "that the numbers ask; -c declines the Russian amount (-c gen after a word that\n"
         "asks the genitive). A payment order's 1234-56 is 1234.56, and 1234= whole\n"
         "units, written without the minor part.\n"
         "\n"
         "With --field=N each line of - is a record of fields, separated by a tab or\n"
         "by the byte of -d, perhaps in double quotes as CSV has them: field N is read,\n"
         "and the line is written back with the words added as one more field for\n"
         "each language, every other byte as it came: numwords -a -l ru --field=5\n"
         "-d ';' --header - < bank.csv > out.csv\n"
         "\n"
         "Numbers as contracts write them: --brackets writes the digits, then the\n"
         "words in round brackets, then the nouns: numwords --brackets -a -l en 1234567\n"
         "writes \"1,234,567 (One million two hundred thirty four thousand five hundred\n"
         "sixty seven) rubles and 00 kopecks\". --noun=FORMS writes a noun of your own\n"
         "after the number, in the form that the number asks, and --percent the noun\n"
         "percent: numwords --noun=day,days -l en 21 writes \"twenty one days\". The\n"
         "words alone take a decimal fraction, 1 to 6 digits after a . or a ,: 2,5 is\n"
         "\"two point five\" and \"dve tselykh pyat' desyatykh\".\n"
         "\n"
         "With --date each number is a date, 2026-12-21 or 21.12.2026 (1.1.2027 too), or\n"
         "a year alone, 2026, of the Gregorian calendar: numwords --date -l en 21.12.2026\n"
         "writes \"December twenty first, twenty twenty six\", and -l ru the Russian of a\n"
         "notarial act, its day in the case of -c. With --year each number is a year,\n"
         "1 to 9999, read as English speaks it: 1990 is \"nineteen ninety\".\n"
         "\n"
         "Without arguments it asks at the Russian prompt \"Vvedite chislo\" (\"enter a\n"
         "number\"): type the number and press Enter, or pipe it in: echo 25 | numwords\n"
         "When both standard input and standard output are the terminal, it then waits\n"
         "for one key press.\n"
         "\n"
         "Options:\n"
         "  -w, --words            only the words of the decimal number, a line for each\n"
         "                         language: numwords -w 25 writes \"twenty five\" and its\n"
         "                         Russian\n"
         "  -l, --language=LANG    only the language LANG, ru or en, in any case; the\n"
         "                         last one given counts\n"
         "  -o, --ordinal          the ordinal numeral: numwords -o 21 writes \"twenty\n"
         "                         first\" and its Russian\n"
         "  -g, --gender=GENDER    the gender of the Russian words: m (the default), f,\n"
         "                         n, or for an ordinal pl, the plural\n"
         "  -c, --case=CASE        the case of the Russian words: nom (the default),\n"
         "                         gen, dat, acc (of an inanimate noun), ins or pre\n"
         "  -a, --amount           each number is an amount of money, in words\n"
         "      --currency=CODE    the amount's currency by its code or number: RUB (the\n"
         "                         default), USD, EUR, UAH, KZT, CNY, BYN, GBP, CHF, JPY,\n"
         "                         TRY, AED, INR, KGS, UZS, AMD, GEL or AZN, in any\n"
         "                         case, or 643, 840...; list prints them; implies -a\n"
         "      --minor=FORM       the minor part (kopecks, cents): digits (the\n"
         "                         default), words, none (left out where it is zero)\n"
         "                         or fraction (English: and 56/100 dollars); implies -a\n"
         "      --full-names       each currency's full name: dollarov SShA, US dollars;\n"
         "                         implies -a\n"
         "      --hyphens          the English compounds of tens and units with a\n"
         "                         hyphen: twenty-one, twenty-first\n"
         "      --animate          with -c acc, the accusative of an animate noun, as\n"
         "                         in \"dvadtsat' odnogo studenta\" (21)\n"
         "      --literary         the Russian of books: a thousand, million, billion\n"
         "                         or trillion counted by 1 alone without \"odna\" or\n"
         "                         \"odin\", as in \"tysyacha pervyy\" (-o 1001)\n"
         "      --yo               the letter yo in every Russian word that has it, for\n"
         "                         speech synthesis, where it decides the stress\n"
         "      --brackets         the digits, then the words in brackets, then the\n"
         "                         nouns: 5 (pyat') protsentov; not for a date\n"
         "      --digit-groups=SEP the separator of the digit groups of --brackets from\n"
         "                         five digits up: space (the default), nbsp (U+00A0)\n"
         "                         or narrow (U+202F); English groups with commas\n"
         "      --noun=FORMS       a noun of your own after the number, in the form\n"
         "                         that the number asks, with -l ru or -l en: in\n"
         "                         Russian its forms after 1, 2 and 5 in the case, and\n"
         "                         perhaps then the genitive plural and the genitive\n"
         "                         singular; in English the singular and the plural;\n"
         "                         separated by commas, \\, for a comma in a form\n"
         "      --percent          the number is a percent, and the noun follows it; a\n"
         "                         % after the number is taken\n"
         "      --decimal-mark=MARK\n"
         "                         , or . : that mark is always the decimal mark of a\n"
         "                         number or an amount, and the other one groups\n"
         "      --first-letter=WHICH\n"
         "                         the first letter of the words: auto (the default: a\n"
         "                         capital for an amount in the nominative and an\n"
         "                         English amount), capital or small\n"
         "      --date             each number is a date, or a year alone\n"
         "      --year             each number is a year, 1 to 9999\n"
         "      --field=N          the number of field N of each line of -, the words\n"
         "                         added as more fields at the line's end\n"
         "  -d, --delimiter=DELIM  the one byte between fields: a tab by default\n"
         "      --header[=N]       copy the first line, or N lines, as a header\n"
         "      --title=TEXT       the header's title of an added field; once for each\n"
         "      --currency-field=M the currency of each line is in field M; implies -a\n"
         "  -h, --help             this text\n"
         "      --version          the version\n"
         "  --                     every argument after it is a number, - too\n"
         "\n"
         "Each of -o, -g, -c, -a, --hyphens, --animate, --literary, --yo, --date,\n"
         "--year and the options of numbers as contracts write them writes the words\n"
         "alone, as -w does; an amount or a date takes neither -o nor -g. A gender or\n"
         "a case may also be named in full (feminine, genitive) or in Russian; English\n"
         "words have neither. A value may be written in any case and shortened to a\n"
         "beginning that names it alone: -g fem, -c prep.\n"
         "An option's value may also be the next argument: -l en, --language en.\n"
         "A long option may be shortened to any beginning that names it alone:\n"
         "--lang=en, --wor.\n"
         "\n"
         "A number of the report is an optional + or - sign and the digits 0 to 9, with\n"
         "blanks around them if you like, from 1 to 9999999999999; anything else (a\n"
         "letter, a comma, a dot, a second number) refuses it. The words alone also\n"
         "take 0, negative numbers, the minus sign U+2212 and digits grouped by threes\n"
         "with one separator: 0, -5, 21 000, 1,000,000; and a decimal fraction, 1 to 6\n"
         "digits after a . or a , that groups no thousands: 2.5, 0,125, 1 234,5 (but\n"
         "not with -o or -g). A lone . or , before three digits after 1 to 3 digits\n"
         "groups thousands (1,125 is 1125; 1.125 is refused) unless --decimal-mark\n"
         "names it. An option is -- or begins with - and a letter or a second -; any\n"
         "other argument is a number (-5 too).\n"
         "\n"
         "An amount is digits, grouped by threes if you like (1 234 567, 1,234,567,\n"
         "1'234), and perhaps a decimal mark, . or , with one or two digits: 1234.5,\n"
         "1 234,56, 1.234,56; or a payment order's 1234-56 or 1234=. It has no sign; a\n"
         "lone . or , before three digits (1,234) is refused as ambiguous.\n"
         "\n"
         "Exit status: 0 after complete reports; 1 when a number, an amount or a date is\n"
         "refused (a field of --field too), standard input cannot be read or the report\n"
         "cannot be written; 2 for a wrong option, or for options that do not go\n"
         "together (-o with an amount, --animate without -c acc, --noun without one\n"
         "language, --minor=fraction without -l en).\n"
         "\n" +
         manual + "\n";
}

bool Currency_Of_Name(const std::string& typed, Currency& currency) {
  return Currency_Named(typed, currency);
}

std::string Currency_Choices() { return Choices_Of(Option::currency); }

std::string Currency_List_Text(bool full_names) {
  std::string list;
  Amount_Form form;
  form.full_names = full_names;
  for (const Currency_Code& code : currency_codes) {
    form.currency = code.currency;
    const std::string number = std::to_string(code.number);
    const std::string english = Amount_Words_eng::Currency_Nouns_Of(form)[0].singular;
    list += code.letters;
    list += '\t';
    list.append(3 - number.size(), '0');
    list += number;
    list += '\t';
    list += declension_rus::Currency_Nouns_Of(form).unit.singular[0];
    list += '\t';
    list.append(english, 0, english.size() - 1);  // without its space
    list += '\n';
  }
  return list;
}

std::string Version_Text() { return std::string("numwords ") + NUMWORDS_VERSION + "\n"; }

}  // namespace numwords
