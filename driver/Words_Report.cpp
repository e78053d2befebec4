#include "driver/Words_Report.h"

#include <boost/make_shared.hpp>
#include <stdexcept>

#include "console/Console_Text.h"
#include "driver/Output_Error.h"
#include "english/Amount_Words_eng.h"
#include "english/Date_Words_eng.h"
#include "english/Number_Words_eng.h"
#include "russian/Amount_Words_rus.h"
#include "russian/Date_Words_rus.h"
#include "russian/Number_Words_rus.h"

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

}  // namespace

Words_Report::Words_Report(const Report_Options& options) {
  if (options.Russian()) {
    languages.push_back(
        {Russian_Speller(options), "Can't translate input decimal value in russian language."});
  }
  if (options.English()) {
    languages.push_back(
        {English_Speller(options), "Can't translate input decimal value in english language."});
  }
  // Room for the longest line at once, so that the list never grows word by word.
  words.reserve(64);
}

void Words_Report::Load(const Operand_Value& operand) { value = operand; }

void Words_Report::Write(std::ostream& out) {
  for (const Language& language : languages) {
    words.clear();
    language.speller->Spell(value, words);
    if (words.empty()) throw std::runtime_error(language.failure);
    // Every word ends in its space: the line's last one ends the line instead.
    words.back().back() = '\n';
    Console_Write(out, words);
    Check_Written(out);
  }
}

void Words_Report::Write_Blank(std::ostream& out) {
  for (std::size_t i = 0; i < languages.size(); ++i) out << '\n';
  Check_Written(out);
}

}  // namespace numwords
