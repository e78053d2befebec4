#ifndef NUMWORDS_DRIVER_BLOCK_REPORT_H
#define NUMWORDS_DRIVER_BLOCK_REPORT_H

#include <boost/shared_ptr.hpp>
#include <ostream>
#include <vector>

#include "driver/Number_Report.h"
#include "driver/Report_Options.h"
#include "storage/Storage_Values.h"
#include "translator/Translator_base.h"

namespace numwords {

// The report of a number: each language's block, Russian first, and an empty line after it. It
// holds the translator of each language asked and the storage that they share; a language that
// is not asked makes nothing, so that an English report never needs the Russian words.
class Block_Report : public Number_Report {
 public:
  // Creates the Russian translator, then the English one, then the storage.
  explicit Block_Report(Report_Options::Languages languages);

  // Stores the number and loads each translator with its digits. Throws std::runtime_error with
  // the refusal's message when the number is not accepted or a translator cannot be loaded.
  void Load(const Operand_Value& value) override;

  // Writes each language's block and an empty line after it.
  void Write(std::ostream& out) override;

  // A line that gives no number has no block.
  void Write_Blank(std::ostream& out) override;

 private:
  struct Language {
    boost::shared_ptr<Translator_base> translator;
    const char* init_failure;
  };

  std::vector<Language> languages;  // those asked, Russian first
  boost::shared_ptr<Storage_Values> storage;
};

}  // namespace numwords

#endif
