#ifndef NUMWORDS_DRIVER_NUMBER_REPORT_H
#define NUMWORDS_DRIVER_NUMBER_REPORT_H

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <ostream>
#include <vector>

#include "driver/Number_Line.h"
#include "driver/Report_Options.h"
#include "storage/Storage_Values.h"
#include "translator/Amount.h"
#include "translator/Date.h"
#include "translator/Lists.h"
#include "translator/Numeral_Words.h"
#include "translator/Translator_base.h"

namespace numwords {

// The report of one number after another, as `options` ask, and the objects it needs for the
// whole run: for the blocks, the translator of each language asked, Russian first, and the
// storage; for the words alone, each language's numeral in the asked form. A language that is not
// asked makes nothing, so that an English report never needs the Russian words.
class Number_Report {
 public:
  // For the blocks, creates the Russian translator, then the English one, then the storage.
  explicit Number_Report(const Report_Options& options = {});

  // Stores the number of the report and loads the translators with its digits; for the words
  // alone, keeps the number (its decimal digits and its sign), the amount or the date. Throws
  // std::runtime_error with the refusal's message when the report's number is not accepted or a
  // translator cannot be loaded.
  void Load(const Operand_Value& value);

  // Writes what the options ask for the loaded number: each language's block and an empty line
  // after it, or each language's line of words. Throws Output_Error when `out` fails, and
  // std::runtime_error when the words cannot be made.
  void Write(std::ostream& out);

  // Writes what stands for a line that gives no number: with the words alone, an empty line for
  // each language, so that the words line up with the lines they come from; else nothing. Throws
  // Output_Error when `out` fails.
  void Write_Blank(std::ostream& out);

 private:
  // One language of the report: its translator, or its numeral's words in the asked form, or its
  // amount's words, and the message of the failure to load the one or to spell with the other.
  struct Language {
    boost::shared_ptr<Translator_base> translator;
    boost::shared_ptr<const Numeral_Words> numeral;
    boost::shared_ptr<const Amount_Words> amount;
    boost::shared_ptr<const Date_Words> date;
    const char* failure;
  };

  Report_Options options;
  std::vector<Language> languages;  // those asked, Russian first
  boost::shared_ptr<Storage_Values> storage;
  // For the words alone.
  Digit_List decimal_digits;
  bool negative = false;
  Amount amount;
  Date date;
  Word_List words;
};

}  // namespace numwords

#endif
