#ifndef NUMWORDS_DRIVER_WORDS_REPORT_H
#define NUMWORDS_DRIVER_WORDS_REPORT_H

#include <boost/shared_ptr.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "driver/Number_Report.h"
#include "driver/Report_Options.h"
#include "translator/Amount.h"
#include "translator/Number_Digits.h"
#include "translator/Number_Form.h"
#include "translator/Operand_Value.h"
#include "translator/Speller.h"

namespace numwords {

// The words alone: for each operand a line for each language asked, Russian first, written by
// that language's speller of the operand's kind, made once for the options' form. A language
// that is not asked makes nothing. With --brackets a line is the number in digits, then the
// numeral's words in round brackets, then the words that follow them; --first-letter sets the
// first letter of the numeral's words.
class Words_Report : public Number_Report {
 public:
  explicit Words_Report(const Report_Options& options);

  // Keeps the value: whatever its kind read, its words can be made, but an amount with a minor
  // part in a currency that has none, which is refused (std::runtime_error).
  void Load(const Operand_Value& value) override;

  // Writes each language's line of words.
  void Write(std::ostream& out) override;

  // An empty line for each language, so that the words line up with the lines they come from.
  void Write_Blank(std::ostream& out) override;

  // The words of each language as a field of a record, after `delimiter`, and without a line
  // end: in double quotes where they hold the delimiter; or an empty field for each.
  void Write_Fields(std::ostream& out, char delimiter);
  void Write_Blank_Fields(std::ostream& out, char delimiter);

  // The count of the languages asked, each a line or a field.
  std::size_t Languages() const { return languages.size(); }

 private:
  struct Language {
    boost::shared_ptr<const Speller> speller;
    const char* failure;  // of a speller that made no words, which none does
    Number_Digits digits;
  };

  // The words of each language: a line, or as a field after `delimiter`; one function for each,
  // so that a line's costs nothing of a field's.
  template <bool as_fields>
  void Write_Each(std::ostream& out, char delimiter);
  // Forms `words`, of which the first `numeral_words` are the numeral's, as --brackets and
  // --first-letter ask, with the digits of --brackets in `digits`.
  void Form(const Language& language, std::size_t numeral_words);
  // Whether the field of the formed words must be quoted.
  bool Needs_Quotes(char delimiter) const;

  // Whether the words may hold the delimiter of fields, which then quotes the field that does.
  bool delimiter_in_words;
  std::vector<Language> languages;  // those asked, Russian first
  Operand_Value value;
  std::vector<std::string> words;
  // Whether --brackets or --first-letter forms the words; without either they are the
  // speller's as they are.
  bool formed;
  bool brackets;
  First_Letter first_letter;
  bool amount;         // the digits are of an amount's whole part
  Currency currency;   // of an amount
  bool whole_amounts;  // an amount in a currency without a minor unit
  std::string digits;  // the digits of a line with --brackets, in UTF-8
};

}  // namespace numwords

#endif
