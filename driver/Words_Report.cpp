#include "driver/Words_Report.h"

#include <boost/make_shared.hpp>
#include <stdexcept>
#include <string>

#include "console/Console_Text.h"
#include "driver/Output_Error.h"
#include "english/Amount_Words_eng.h"
#include "english/Date_Words_eng.h"
#include "english/Number_Words_eng.h"
#include "russian/Amount_Words_rus.h"
#include "russian/Date_Words_rus.h"
#include "russian/Number_Words_rus.h"
#include "translator/Currency_Codes.h"
#include "translator/First_Letter_Case.h"

namespace numwords {
namespace {

// The speller of each language for the kind of operand that `options` ask for; a year is a year
// alone of the date's words.
boost::shared_ptr<const Speller> Russian_Speller(const Report_Options& options) {
  const Grammatical_Case grammatical_case = options.grammar.grammatical_case;
  switch (options.kind) {
    case Operand_Kind::amount:
      return boost::make_shared<Amount_Words_rus>(grammatical_case, options.style,
                                                  options.amount_form);
    case Operand_Kind::date:
    case Operand_Kind::year:
      return boost::make_shared<Date_Words_rus>(grammatical_case, options.style);
    case Operand_Kind::report_number:
    case Operand_Kind::words:
      break;
  }
  return boost::make_shared<Number_Words_rus>(options.grammar, options.style,
                                              options.number_form.noun);
}

boost::shared_ptr<const Speller> English_Speller(const Report_Options& options) {
  switch (options.kind) {
    case Operand_Kind::amount:
      return boost::make_shared<Amount_Words_eng>(options.style, options.amount_form);
    case Operand_Kind::date:
    case Operand_Kind::year:
      return boost::make_shared<Date_Words_eng>(options.style);
    case Operand_Kind::report_number:
    case Operand_Kind::words:
      break;
  }
  return boost::make_shared<Number_Words_eng>(options.style, options.grammar.ordinal,
                                              options.number_form.noun);
}

// Whether the words may hold `delimiter`: the program's own are letters, digits, spaces and the
// marks of brackets, fractions and hyphens, where a noun of the user's own may hold any byte.
bool Words_May_Hold(char delimiter, const Report_Options& options) {
  const auto byte = static_cast<unsigned char>(delimiter);
  if (byte >= 0x80 || options.number_form.noun.kind == Count_Noun::Kind::own) return true;
  const bool letter_or_digit =
      (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
  return letter_or_digit || std::string(" ()-,./%'").find(delimiter) != std::string::npos;
}

}  // namespace

Words_Report::Words_Report(const Report_Options& options)
    : delimiter_in_words(Words_May_Hold(options.fields.delimiter, options)),
      formed(options.number_form.brackets ||
             options.number_form.first_letter != First_Letter::automatic),
      brackets(options.number_form.brackets),
      first_letter(options.number_form.first_letter),
      amount(options.kind == Operand_Kind::amount),
      currency(options.amount_form.currency),
      whole_amounts(amount && !Has_Minor_Unit(currency)) {
  if (options.Russian()) {
    languages.push_back({Russian_Speller(options),
                         "Can't translate input decimal value in russian language.",
                         Number_Digits::Russian(options.number_form.group_mark)});
  }
  if (options.English()) {
    languages.push_back({English_Speller(options),
                         "Can't translate input decimal value in english language.",
                         Number_Digits::English()});
  }
  // Room for the longest line at once, so that the list never grows word by word.
  words.reserve(64);
}

void Words_Report::Load(const Operand_Value& operand) {
  // An amount in a currency without a minor unit is whole: "12.00" is twelve yen, "12.50" none.
  if (whole_amounts && operand.amount.cents != 0) {
    throw std::runtime_error(std::string(Code_Of(currency).letters) +
                             " has no minor unit; write a whole amount.");
  }
  value = operand;
}

void Words_Report::Write(std::ostream& out) { Write_Each<false>(out, '\0'); }

void Words_Report::Write_Fields(std::ostream& out, char delimiter) {
  Write_Each<true>(out, delimiter);
}

template <bool as_fields>
void Words_Report::Write_Each(std::ostream& out, char delimiter) {
  for (const Language& language : languages) {
    words.clear();
    const std::size_t numeral_words = language.speller->Spell(value, words);
    if (words.empty()) throw std::runtime_error(language.failure);
    if (formed) Form(language, numeral_words);
    bool quoted = false;
    if (as_fields) {
      words.back().pop_back();
      quoted = Needs_Quotes(delimiter);
      out.put(delimiter);
      if (quoted) out.put('"');
    } else {
      // Every word ends in its space: the line's last one ends the line instead.
      words.back().back() = '\n';
    }
    // The digits and the words in one write, so that a line is never cut short between them.
    if (brackets) {
      Console_Write_With_Lead(out, digits, words);
    } else {
      Console_Write(out, words);
    }
    if (quoted) out.put('"');
    Check_Written(out);
  }
}

void Words_Report::Form(const Language& language, std::size_t numeral_words) {
  if (first_letter != First_Letter::automatic && !language.speller->Begins_With_Name(value)) {
    if (first_letter == First_Letter::capital) {
      Capitalise(words.front());
    } else {
      Make_Small(words.front());
    }
  }
  if (brackets) {
    digits.clear();
    if (amount) {
      language.digits.Append_Whole(value.amount.whole, digits);
    } else {
      language.digits.Append_Number(value, digits);
    }
    digits += " (";
    // The numeral's last word ends in its space, which the bracket takes, and a space after it.
    std::string& last = words[numeral_words - 1];
    last.back() = ')';
    last += ' ';
  }
}

bool Words_Report::Needs_Quotes(char delimiter) const {
  // A byte of another character set may stand for a byte of a converted word: such a field is
  // always quoted. The words hold no quote.
  if (static_cast<unsigned char>(delimiter) >= 0x80) return true;
  if (!delimiter_in_words) return false;
  if (brackets && digits.find(delimiter) != std::string::npos) return true;
  for (const std::string& word : words) {
    if (word.find(delimiter) != std::string::npos) return true;
  }
  return false;
}

void Words_Report::Write_Blank(std::ostream& out) {
  for (std::size_t i = 0; i < languages.size(); ++i) out << '\n';
  Check_Written(out);
}

void Words_Report::Write_Blank_Fields(std::ostream& out, char delimiter) {
  for (std::size_t i = 0; i < languages.size(); ++i) out.put(delimiter);
  Check_Written(out);
}

}  // namespace numwords
