#ifndef NUMWORDS_BENCH_ICU_REPORT_H
#define NUMWORDS_BENCH_ICU_REPORT_H

#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace numwords {
namespace bench {

// The report numwords writes for a number argument, made with ICU's rule-based spellout instead
// of our translators: the same UTF-8 bytes, laid out by this class. Both spellers are made once;
// a report is appended to a string the caller keeps, so that its memory serves every number.
class Icu_Report {
 public:
  // Throws std::runtime_error when ICU has no spellout for English or Russian.
  Icu_Report();

  // Appends the report of `number`, which Is_Accepted (bench/Accepted_Numbers.h): the Russian
  // block, an empty line, the English block and an empty line.
  void Append(std::int64_t number, std::string& report);

 private:
  // One language's speller and the fixed texts of its block, in UTF-8.
  struct Language {
    std::unique_ptr<icu::RuleBasedNumberFormat> speller;
    const char* header;
    const char* decimal_suffix;
    const char* octal_suffix;
    bool hyphens_as_spaces;  // English: "twenty-one" is written "twenty one"
  };

  static Language Make_Language(const char* locale, const char* header, const char* decimal_suffix,
                                const char* octal_suffix);

  // Header, decimal digits, octal digits, decimal words, octal words, each on its own line.
  void Append_Block(const Language& language, std::int64_t number, std::string_view decimal,
                    std::string_view octal, std::int64_t octal_numeral, std::string& report);

  // The words of `number`, one space between them, and a space.
  void Append_Words(const Language& language, std::int64_t number, std::string& report);

  Language russian;
  Language english;
  icu::UnicodeString spelled;  // one number's words, its buffer kept from number to number
};

}  // namespace bench
}  // namespace numwords

#endif
