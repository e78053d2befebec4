#ifndef NUMWORDS_TRANSLATOR_DIGIT_REVERSAL_H
#define NUMWORDS_TRANSLATOR_DIGIT_REVERSAL_H

#include <algorithm>
#include <vector>

namespace numwords {

// Reverses a digit list for its lifetime, so that spelling can walk it from the units digit,
// and puts it back in its order on every way out, an exception included.
class Digit_Reversal {
 public:
  explicit Digit_Reversal(std::vector<int>& digits) : digits(digits) {
    std::reverse(digits.begin(), digits.end());
  }
  ~Digit_Reversal() { std::reverse(digits.begin(), digits.end()); }
  Digit_Reversal(const Digit_Reversal&) = delete;
  Digit_Reversal& operator=(const Digit_Reversal&) = delete;

 private:
  std::vector<int>& digits;
};

}  // namespace numwords

#endif
