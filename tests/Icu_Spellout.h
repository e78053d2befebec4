#ifndef NUMWORDS_TESTS_ICU_SPELLOUT_H
#define NUMWORDS_TESTS_ICU_SPELLOUT_H

// ICU's rule-based spellout, an independent speller to hold our words against.

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace numwords {
namespace test {

class Icu_Spellout {
 public:
  // "en" or "ru", with the rule set named `rule_set` ("%spellout-ordinal"), or the locale's
  // default. Throws std::runtime_error when ICU has no such spellout.
  explicit Icu_Spellout(const char* locale, const char* rule_set = nullptr)
      : english(std::string(locale) == "en") {
    UErrorCode status = U_ZERO_ERROR;
    speller = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale(locale),
                                                           status);
    if (U_SUCCESS(status) && rule_set != nullptr) {
      speller->setDefaultRuleSet(icu::UnicodeString::fromUTF8(rule_set), status);
    }
    if (U_FAILURE(status)) {
      throw std::runtime_error(std::string("no ICU spellout for ") + locale + " " +
                               (rule_set != nullptr ? rule_set : "") + ": " + u_errorName(status));
    }
  }

  // The words in UTF-8, one space between them. English hyphens ("twenty-one") become spaces,
  // as we write those numbers.
  std::string Words(std::int64_t number) const {
    icu::UnicodeString spelled;
    speller->format(static_cast<int64_t>(number), spelled);
    std::string text;
    spelled.toUTF8String(text);
    if (english) std::replace(text.begin(), text.end(), '-', ' ');
    return text;
  }

 private:
  bool english;
  std::unique_ptr<icu::RuleBasedNumberFormat> speller;
};

}  // namespace test
}  // namespace numwords

#endif
