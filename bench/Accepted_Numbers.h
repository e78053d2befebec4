#ifndef NUMWORDS_BENCH_ACCEPTED_NUMBERS_H
#define NUMWORDS_BENCH_ACCEPTED_NUMBERS_H

#include <cstdint>

namespace numwords {
namespace bench {

// Whether numwords reports `number`: 1 to 9999999999999, whose octal digits (at most 15) read as
// a decimal numeral still fit in 64 bits. A report is made of these numbers only.
inline bool Is_Accepted(std::int64_t number) { return number >= 1 && number <= 9999999999999; }

}  // namespace bench
}  // namespace numwords

#endif
