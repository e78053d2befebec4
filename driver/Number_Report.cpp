#include "driver/Number_Report.h"

#include <boost/make_shared.hpp>
#include <stdexcept>
#include <string>

#include "console/Console_Text.h"
#include "driver/Output_Error.h"
#include "english/Amount_Words_eng.h"
#include "english/Date_Words_eng.h"
#include "english/Numeral_Forms_eng.h"
#include "english/Translator_eng.h"
#include "russian/Amount_Words_rus.h"
#include "russian/Date_Words_rus.h"
#include "russian/Numeral_Forms_rus.h"
#include "russian/Translator_rus.h"

namespace numwords {

Number_Report::Number_Report(const Report_Options& report_options)
    : options(report_options),
      decimal_digits(boost::make_shared<std::vector<int>>()),
      words(boost::make_shared<std::vector<std::string>>()) {
  if (options.amount) {
    if (options.Russian()) {
      languages.push_back({nullptr, nullptr,
                           boost::make_shared<Amount_Words_rus>(options.form, options.amount_form),
                           nullptr, nullptr});
    }
    if (options.English()) {
      languages.push_back({nullptr, nullptr,
                           boost::make_shared<Amount_Words_eng>(options.form, options.amount_form),
                           nullptr, nullptr});
    }
    return;
  }
  if (options.date || options.year) {
    if (options.Russian()) {
      languages.push_back(
          {nullptr, nullptr, nullptr, boost::make_shared<Date_Words_rus>(options.form), nullptr});
    }
    if (options.English()) {
      languages.push_back(
          {nullptr, nullptr, nullptr, boost::make_shared<Date_Words_eng>(options.form), nullptr});
    }
    return;
  }
  if (options.words_only) {
    if (options.Russian()) {
      languages.push_back({nullptr, boost::make_shared<Numeral_Forms_rus>(options.form), nullptr,
                           nullptr, "Can't translate input decimal value in russian language."});
    }
    if (options.English()) {
      languages.push_back({nullptr, boost::make_shared<Numeral_Forms_eng>(options.form), nullptr,
                           nullptr, "Can't translate input decimal value in english language."});
    }
    return;
  }
  if (options.Russian()) {
    languages.push_back({boost::make_shared<Translator_rus>(), nullptr, nullptr, nullptr,
                         "Error in initialization in class Translator_rus."});
  }
  if (options.English()) {
    languages.push_back({boost::make_shared<Translator_eng>(), nullptr, nullptr, nullptr,
                         "Error in initialization in class Translator_eng."});
  }
  storage = boost::make_shared<Storage_Values>();
}

void Number_Report::Load(const Operand_Value& value) {
  if (options.amount) {
    amount = value.amount;
    return;
  }
  if (options.date || options.year) {
    date = value.date;
    return;
  }
  if (options.words_only) {
    // Only the decimal number is spelled, and without a block: neither the storage's texts, the
    // octal one above all, nor the translators' lists are needed.
    negative = value.number < 0;
    Assign_Digits(negative ? -value.number : value.number, *decimal_digits);
    return;
  }
  storage->Set_Value(value.number);
  for (const Language& language : languages) {
    if (!language.translator->Init(storage)) {
      throw std::runtime_error(language.failure);
    }
  }
}

void Number_Report::Write(std::ostream& out) {
  for (const Language& language : languages) {
    if (options.words_only) {
      words->clear();
      if (language.amount) {
        language.amount->Translate(amount, words);
      } else if (language.date) {
        language.date->Translate(date, words);
      } else {
        if (negative) words->push_back(language.numeral->Minus());
        if (!language.numeral->Translate(decimal_digits, words)) {
          throw std::runtime_error(language.failure);
        }
      }
      // Every word ends in its space: the line's last one ends the line instead.
      words->back().back() = '\n';
      Console_Write(out, *words);
    } else {
      try {
        language.translator->Display(out);
      } catch (const std::runtime_error&) {
        // The block's failure to be written is the stream's.
        Check_Written(out);
        throw;
      }
      out << '\n';
    }
    Check_Written(out);
  }
}

void Number_Report::Write_Blank(std::ostream& out) {
  if (options.words_only) {
    for (std::size_t i = 0; i < languages.size(); ++i) out << '\n';
  }
  Check_Written(out);
}

}  // namespace numwords
