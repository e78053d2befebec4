/*
 * Turns one number into a block of text per language. Load fills the storage that the translators
 * share and passes it to each one's Init; Write then has them print in the same order, so Load
 * comes first.
 */
#include "driver/Block_Report.h"

#include <boost/make_shared.hpp>
#include <stdexcept>

#include "driver/Output_Error.h"
#include "english/Translator_eng.h"
#include "russian/Translator_rus.h"

namespace numwords {

Block_Report::Block_Report(Report_Options::Languages asked) {
  const Report_Options options(asked);
  if (options.Russian()) {
    languages.push_back(
        {boost::make_shared<Translator_rus>(), "Error in initialization in class Translator_rus."});
  }
  if (options.English()) {
    languages.push_back(
        {boost::make_shared<Translator_eng>(), "Error in initialization in class Translator_eng."});
  }
  storage = boost::make_shared<Storage_Values>();
}

void Block_Report::Load(const Operand_Value& value) {
  // Set before the loop, since every Init below is handed this same storage.
  storage->Set_Value(value.number);
  for (const Language& language : languages) {
    if (!language.translator->Init(storage)) throw std::runtime_error(language.init_failure);
  }
}

void Block_Report::Write(std::ostream& out) {
  for (const Language& language : languages) {
    try {
      language.translator->Display(out);
    } catch (const std::runtime_error&) {
      // The block's failure to be written is the stream's.
      Check_Written(out);
      // Reached only when Check_Written returns; the translator's own exception then goes on
      // unchanged.
      throw;
    }
    out << '\n';
    Check_Written(out);
  }
}

// Adds no text itself, not even the empty line that Write puts after a block.
void Block_Report::Write_Blank(std::ostream& out) { Check_Written(out); }

}  // namespace numwords
