#ifndef NUMWORDS_TRANSLATOR_AMOUNT_H
#define NUMWORDS_TRANSLATOR_AMOUNT_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "translator/Lists.h"

namespace numwords {

// An amount of money, exactly as it was written: its whole part (0 to 9999999999999) and its
// minor part in hundredths (0 to 99).
struct Amount {
  std::int64_t whole = 0;
  int cents = 0;
};

// The currencies an amount may be in, each a row of the tables of currencies, in this order:
// currency_codes here, and each language's nouns.
enum class Currency : std::uint8_t { rub, usd, eur, uah, kzt };

const std::size_t currency_count = 5;

// The ISO 4217 codes, index the Currency.
extern const char* const currency_codes[currency_count];

// How an amount is written: its currency, and its minor part in two digits (as payment
// documents write it) or in words. The words take the case and the style of a Numeral_Form.
struct Amount_Form {
  Currency currency = Currency::rub;
  bool minor_in_words = false;
};

// The minor part in two digits, as payment documents write it, and a space: "05 ".
inline std::string Two_Digits(int cents) {
  return {static_cast<char>('0' + cents / 10), static_cast<char>('0' + cents % 10), ' '};
}

// A language's amount in words, made for one form.
class Amount_Words {
 public:
  virtual ~Amount_Words() {}

  // Appends the words of `amount` to the empty `word_list`, each ending in one space, the first
  // one capitalised where the language begins a sentence with it.
  virtual void Translate(const Amount& amount, const Word_List& word_list) const = 0;
};

}  // namespace numwords

#endif
