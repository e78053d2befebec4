// Writes, for each argument, the report numwords writes for it, with ICU's spellout making the
// words: what a small ICU program doing the user's whole job would do. The reports go out through
// stdio with its default buffering, one fwrite a number.
//
//   icu_report NUMBER...   (each of 1 to 9999999999999, plain digits)
#include "bench/Icu_Report.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "bench/Accepted_Numbers.h"

namespace {

// The number an argument of plain digits names, or 0 when it is not one numwords accepts.
std::int64_t Number_Of(const char* argument) {
  const char* const end = argument + std::strlen(argument);
  if (argument == end || !std::all_of(argument, end, [](char c) { return c >= '0' && c <= '9'; })) {
    return 0;
  }
  std::int64_t number = 0;
  const auto parsed = std::from_chars(argument, end, number);
  if (parsed.ec != std::errc() || parsed.ptr != end) return 0;
  return numwords::bench::Is_Accepted(number) ? number : 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::int64_t> numbers;
  for (int i = 1; i < argc; ++i) {
    const std::int64_t number = Number_Of(argv[i]);
    if (number == 0) {
      std::fprintf(stderr,
                   "icu_report: '%s' is not a number from 1 to 9999999999999\n"
                   "usage: icu_report NUMBER...\n",
                   argv[i]);
      return 2;
    }
    numbers.push_back(number);
  }
  if (numbers.empty()) {
    std::fputs("usage: icu_report NUMBER...\n", stderr);
    return 2;
  }

  try {
    numwords::bench::Icu_Report icu;
    std::string report;
    for (const std::int64_t number : numbers) {
      report.clear();
      icu.Append(number, report);
      // A short write leaves stdout's error indicator set, which the end reports.
      if (std::fwrite(report.data(), 1, report.size(), stdout) != report.size()) break;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "icu_report: %s\n", error.what());
    return 1;
  }
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    std::fputs("icu_report: could not write to standard output\n", stderr);
    return 1;
  }
  return 0;
}
