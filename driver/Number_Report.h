#ifndef NUMWORDS_DRIVER_NUMBER_REPORT_H
#define NUMWORDS_DRIVER_NUMBER_REPORT_H

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <ostream>

#include "driver/Report_Options.h"
#include "english/Ordinals_eng.h"
#include "russian/Numeral_Forms_rus.h"
#include "storage/Storage_Values.h"
#include "translator/Lists.h"
#include "translator/Translator_base.h"

namespace numwords {

// The three long-lived objects of a run, the Russian and the English translator and the storage,
// and the steps that report one number with them, as `options` ask. One Number_Report serves any
// count of numbers, one after another.
class Number_Report {
 public:
  // Creates the Russian translator, then the English one, then the storage.
  explicit Number_Report(const Report_Options& options = {});

  // Stores `value` and loads the translators of the report with its digits; for the words alone,
  // its decimal digits. Throws std::runtime_error with the refusal's message when the value is
  // not accepted or a translator cannot be loaded.
  void Load(std::int64_t value);

  // Writes what the options ask for the loaded number: each language's block and an empty line
  // after it, or each language's line of words. Throws std::runtime_error when it cannot be
  // written.
  void Write(std::ostream& out);

  // Writes what stands for a line that gives no number: with the words alone, an empty line for
  // each language, so that the words line up with the lines they come from; else nothing.
  void Write_Blank(std::ostream& out);

 private:
  // The words of the decimal number that `spelled` says were made into `words`, one space
  // between them, and a line end, through the translator's Print_Words; with the language's
  // messages when they fail.
  void Write_Words(bool spelled, Translator_base& translator, std::ostream& out,
                   const char* translate_failure, const char* display_failure);

  Report_Options options;
  boost::shared_ptr<Translator_base> russian;
  boost::shared_ptr<Translator_base> english;
  boost::shared_ptr<Storage_Values> storage;
  // The form's words, when the options ask for a form other than the cardinal's own.
  boost::shared_ptr<Numeral_Forms_rus> russian_forms;
  boost::shared_ptr<Ordinals_eng> english_ordinals;
  Digit_List decimal_digits;  // for the words alone
  Word_List words;
};

}  // namespace numwords

#endif
