#ifndef NUMWORDS_DRIVER_REPORT_OPTIONS_H
#define NUMWORDS_DRIVER_REPORT_OPTIONS_H

#include <cstdint>

namespace numwords {

// What is written for each number: its whole report, or the words of its decimal number alone, a
// line for each language; in both languages, Russian first, or in one.
struct Report_Options {
  enum class Languages : std::uint8_t { both, russian, english };

  Languages languages = Languages::both;
  bool words_only = false;

  bool Russian() const { return languages != Languages::english; }
  bool English() const { return languages != Languages::russian; }
};

}  // namespace numwords

#endif
