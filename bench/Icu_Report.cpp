/*
 * Builds one report, Russian block first and then English, with ICU making the words. The
 * constructor prepares a speller and fixed texts for each language. Append works out the decimal
 * and octal digits once and passes them to Append_Block for each language, which has Append_Words
 * spell both numbers. The report grows in the caller's string, while the word buffer is shared and
 * overwritten, so one object must not serve two threads at once.
 */
#include "bench/Icu_Report.h"

#include <unicode/locid.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

namespace numwords {
namespace bench {

Icu_Report::Icu_Report()
    : russian(
          Make_Language("ru", "по-русски: ", "в десятичной системе.", "в восьмеричной системе.")),
      english(Make_Language("en", "in english: ", "in decimal system.", "in octal system.")) {}

Icu_Report::Language Icu_Report::Make_Language(const char* locale, const char* header,
                                               const char* decimal_suffix,
                                               const char* octal_suffix) {
  UErrorCode status = U_ZERO_ERROR;
  auto speller = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT,
                                                              icu::Locale(locale), status);
  if (U_FAILURE(status)) {
    throw std::runtime_error(std::string("no ICU spellout for ") + locale + ": " +
                             u_errorName(status));
  }
  const bool english = std::string(locale) == "en";  // English alone writes hyphens
  // The three texts are kept as pointers, so they must outlive the object; the constructor passes
  // string literals.
  return Language{std::move(speller), header, decimal_suffix, octal_suffix, english};
}

void Icu_Report::Append(std::int64_t number, std::string& report) {
  // 13 decimal digits at most, and 15 octal ones; read as a decimal numeral, the octal digits
  // are the second number spelled.
  char decimal[16];
  char octal[16];
  // to_chars writes no terminating null, so the end pointers carry the lengths.
  const char* const decimal_end = std::to_chars(decimal, decimal + sizeof decimal, number).ptr;
  const char* const octal_end = std::to_chars(octal, octal + sizeof octal, number, 8).ptr;
  std::int64_t octal_numeral = 0;
  // Read in base 10 on purpose: 25 has the octal digits 31, which come back as 31 and are spelled
  // "thirty one".
  std::from_chars(octal, octal_end, octal_numeral);

  const std::string_view decimal_text(decimal, static_cast<std::size_t>(decimal_end - decimal));
  const std::string_view octal_text(octal, static_cast<std::size_t>(octal_end - octal));
  Append_Block(russian, number, decimal_text, octal_text, octal_numeral, report);
  report += '\n';
  Append_Block(english, number, decimal_text, octal_text, octal_numeral, report);
  report += '\n';
}

void Icu_Report::Append_Block(const Language& language, std::int64_t number,
                              std::string_view decimal, std::string_view octal,
                              std::int64_t octal_numeral, std::string& report) {
  report.append(language.header).append("\n");
  report.append(decimal).append(" ").append(language.decimal_suffix).append("\n");
  report.append(octal).append(" ").append(language.octal_suffix).append("\n");
  // The words end in a space, so the suffix can follow directly: "twenty five in decimal system."
  Append_Words(language, number, report);
  report.append(language.decimal_suffix).append("\n");
  Append_Words(language, octal_numeral, report);
  report.append(language.octal_suffix).append("\n");
}

void Icu_Report::Append_Words(const Language& language, std::int64_t number, std::string& report) {
  // format appends, so the previous number's words must go first.
  spelled.truncate(0);
  language.speller->format(static_cast<int64_t>(number), spelled);
  // An offset stays valid when the string reallocates. Replacing from there on spares the earlier
  // text, where the Russian header has a hyphen that must stay.
  const std::size_t start = report.size();
  spelled.toUTF8String(report);  // appends
  if (language.hyphens_as_spaces) {
    std::replace(report.begin() + static_cast<std::ptrdiff_t>(start), report.end(), '-', ' ');
  }
  report += ' ';
}

}  // namespace bench
}  // namespace numwords
