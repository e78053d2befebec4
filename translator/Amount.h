#ifndef NUMWORDS_TRANSLATOR_AMOUNT_H
#define NUMWORDS_TRANSLATOR_AMOUNT_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace numwords {

// An amount of money, exactly as it was written: its whole part (0 to 9999999999999) and its
// minor part in hundredths (0 to 99).
struct Amount {
  std::int64_t whole = 0;
  int cents = 0;
};

// The currencies an amount may be in. Each is a row, in this order, of the command line's table
// of codes and of each language's table of nouns.
enum class Currency : std::uint8_t { rub, usd, eur, uah, kzt };

const std::size_t currency_count = 5;

// How an amount is written: its currency, and its minor part in two digits (as payment
// documents write it) or in words.
struct Amount_Form {
  Currency currency = Currency::rub;
  bool minor_in_words = false;
};

// The minor part in two digits, as payment documents write it, and a space: "05 ".
inline std::string Two_Digits(int cents) {
  return {static_cast<char>('0' + cents / 10), static_cast<char>('0' + cents % 10), ' '};
}

}  // namespace numwords

#endif
