// Writes, for each line of standard input, the words of its number in one language on a line of
// their own, with ICU's spellout making them: what `numwords -w -l LANG -` writes, done by a
// small ICU program; with a rule set of ICU's, that form's words, as numwords writes them with
// -o, -g and -c. English hyphens ("twenty-one") are written as spaces, as numwords writes them.
// Lines are read with fgets and the words go out with fwrite, with stdio's default buffering.
//
//   icu_words LANG [RULE_SET] < NUMBERS   (LANG: en or ru; RULE_SET: one of ICU's for LANG,
//                                          such as %spellout-ordinal; one number a line, each
//                                          of 1 to 9999999999999, plain digits)
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "bench/Accepted_Numbers.h"

namespace {

// The number of a line of plain digits and its line end, or 0 when it is not one numwords takes.
std::int64_t Number_Of(const char* line) {
  const char* end = line + std::strlen(line);
  if (end != line && end[-1] == '\n') --end;
  std::int64_t number = 0;
  const auto parsed = std::from_chars(line, end, number);
  if (end == line || parsed.ec != std::errc() || parsed.ptr != end || *line == '-') return 0;
  return numwords::bench::Is_Accepted(number) ? number : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string language = argc == 2 || argc == 3 ? argv[1] : "";
  if (language != "en" && language != "ru") {
    std::fputs("usage: icu_words en|ru [RULE_SET] < NUMBERS\n", stderr);
    return 2;
  }
  const char* const rule_set = argc == 3 ? argv[2] : "";
  UErrorCode status = U_ZERO_ERROR;
  icu::RuleBasedNumberFormat speller(icu::URBNF_SPELLOUT, icu::Locale(language.c_str()), status);
  if (U_SUCCESS(status) && argc == 3) {
    speller.setDefaultRuleSet(icu::UnicodeString::fromUTF8(rule_set), status);
  }
  if (U_FAILURE(status)) {
    std::fprintf(stderr, "icu_words: no ICU spellout for %s %s: %s\n", language.c_str(), rule_set,
                 u_errorName(status));
    return 1;
  }
  char line[64];
  icu::UnicodeString spelled;
  std::string words;
  for (long number_of_line = 1; std::fgets(line, sizeof line, stdin) != nullptr; ++number_of_line) {
    const std::int64_t number = Number_Of(line);
    if (number == 0) {
      std::fprintf(stderr, "icu_words: line %ld is not a number from 1 to 9999999999999\n",
                   number_of_line);
      return 2;
    }
    spelled.truncate(0);
    speller.format(static_cast<int64_t>(number), spelled);
    words.clear();
    spelled.toUTF8String(words);
    if (language == "en") std::replace(words.begin(), words.end(), '-', ' ');
    words += '\n';
    // A short write leaves stdout's error indicator set, which the end reports.
    if (std::fwrite(words.data(), 1, words.size(), stdout) != words.size()) break;
  }
  if (std::ferror(stdin) != 0) {
    std::fputs("icu_words: could not read standard input\n", stderr);
    return 1;
  }
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    std::fputs("icu_words: could not write to standard output\n", stderr);
    return 1;
  }
  return 0;
}
