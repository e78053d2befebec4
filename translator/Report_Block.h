#ifndef NUMWORDS_TRANSLATOR_REPORT_BLOCK_H
#define NUMWORDS_TRANSLATOR_REPORT_BLOCK_H

#include <ostream>
#include <string>

#include "translator/Lists.h"
#include "translator/Translator_base.h"

namespace numwords {

// The fixed texts of one language's report block; Windows-1251 where they are Russian.
struct Report_Texts {
  std::string header;
  // Russian: the header goes through the console text write; English: as it is.
  bool header_in_console_code_page;
  std::string decimal_suffix;
  std::string octal_suffix;
  std::string decimal_failure;
  std::string octal_failure;
  std::string display_failure;
};

// Spells both digit lists with the translator's own Translate and writes the five lines of its
// block to `out`: header, decimal digits, octal digits, decimal words, octal words. The words go
// out through Print_Words, which empties the translator; nothing is written when a Translate
// fails. Throws std::runtime_error with one of the failure texts.
void Display_Report(Translator_base& translator, std::ostream& out, const Report_Texts& texts,
                    const Digit_List& decimal_digits, const Digit_List& octal_digits);

}  // namespace numwords

#endif
