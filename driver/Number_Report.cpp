#include "driver/Number_Report.h"

#include <boost/make_shared.hpp>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "english/Translator_eng.h"
#include "russian/Translator_rus.h"

namespace numwords {

Number_Report::Number_Report(const Report_Options& report_options)
    : options(report_options),
      russian(boost::make_shared<Translator_rus>()),
      english(boost::make_shared<Translator_eng>()),
      storage(boost::make_shared<Storage_Values>()),
      decimal_digits(boost::make_shared<std::vector<int>>()),
      words(boost::make_shared<std::vector<std::string>>()) {
  // Made only for the run that asks for them: their tables take a moment to make.
  if (options.Russian() && !options.form.Plain()) {
    russian_forms = boost::make_shared<Numeral_Forms_rus>(options.form);
  }
  if (options.English() && options.form.ordinal) {
    english_ordinals = boost::make_shared<Ordinals_eng>();
  }
}

void Number_Report::Load(std::int64_t value) {
  if (options.words_only) {
    // Only the decimal number is spelled, and without a block: neither the storage's texts, the
    // octal one above all, nor the translators' lists are needed, and making them would take a
    // quarter of the time of the words.
    Storage_Values::Check_Value(value);
    // The digits from the last, into the list made as long as the number.
    int digits[19];
    int* first = std::end(digits);
    for (std::int64_t rest = value; rest > 0; rest /= 10) *--first = static_cast<int>(rest % 10);
    decimal_digits->assign(first, std::end(digits));
    return;
  }
  storage->Set_Value(value);
  if (options.Russian() && !russian->Init(storage)) {
    throw std::runtime_error("Error in initialization in class Translator_rus.");
  }
  if (options.English() && !english->Init(storage)) {
    throw std::runtime_error("Error in initialization in class Translator_eng.");
  }
}

void Number_Report::Write(std::ostream& out) {
  if (options.words_only) {
    if (options.Russian()) {
      words->clear();
      const bool spelled = russian_forms ? russian_forms->Translate(decimal_digits, words)
                                         : russian->Translate(decimal_digits, words);
      Write_Words(spelled, *russian, out,
                  "Can't translate input decimal value in russian language.",
                  "Can't display the result in russian language.");
    }
    if (options.English()) {
      words->clear();
      const bool spelled = english_ordinals ? english_ordinals->Translate(decimal_digits, words)
                                            : english->Translate(decimal_digits, words);
      Write_Words(spelled, *english, out,
                  "Can't translate input decimal value in english language.",
                  "Can't display the result in english language.");
    }
    return;
  }
  if (options.Russian()) {
    russian->Display(out);
    out << '\n';
  }
  if (options.English()) {
    english->Display(out);
    out << '\n';
  }
}

void Number_Report::Write_Blank(std::ostream& out) {
  if (!options.words_only) return;
  if (options.Russian()) out << '\n';
  if (options.English()) out << '\n';
}

void Number_Report::Write_Words(bool spelled, Translator_base& translator, std::ostream& out,
                                const char* translate_failure, const char* display_failure) {
  if (!spelled) throw std::runtime_error(translate_failure);
  // Every word ends in its space: the line's last one ends the line instead.
  words->back().back() = '\n';
  if (!translator.Print_Words(out, words)) throw std::runtime_error(display_failure);
}

}  // namespace numwords
