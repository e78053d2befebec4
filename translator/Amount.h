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
  // Written as a payment order's "1234=": whole units, whose words leave the minor part out.
  bool whole_only = false;
};

// The currencies an amount may be in. Each is a row, in this order, of the table of codes
// (Currency_Codes.h) and of each language's tables of nouns. The Turkish lira's name is not its
// code, which is a keyword.
enum class Currency : std::uint8_t {
  rub,
  usd,
  eur,
  uah,
  kzt,
  cny,
  byn,
  gbp,
  chf,
  jpy,
  try_lira,
  aed,
  inr,
  kgs,
  uzs,
  amd,
  gel,
  azn
};

const std::size_t currency_count = 18;

// Whether a currency is divided into a minor unit: the yen is not, and an amount in it is whole,
// its words without a minor part.
inline bool Has_Minor_Unit(Currency currency) { return currency != Currency::jpy; }

// How the minor part of an amount is written: in two digits, as payment documents write it; in
// words; left out where it is zero; or in English as a cheque's fraction of a hundred ("56/100").
enum class Minor_Style : std::uint8_t { digits, words, none, fraction };

// How an amount is written: its currency, under its short name or the full one that contracts
// use where it could be mistaken ("долларов США"), and its minor part's style.
struct Amount_Form {
  Currency currency = Currency::rub;
  Minor_Style minor = Minor_Style::digits;
  bool full_names = false;
};

// Whether an amount's words write its minor part: not for whole units ("1234="), nor with
// --minor=none where it is zero, nor in a currency that has none (the yen). Each rule that
// leaves it out is a line of its own.
inline bool Writes_Minor_Part(const Amount& amount, const Amount_Form& form) {
  if (amount.whole_only) return false;
  if (form.minor == Minor_Style::none && amount.cents == 0) return false;
  if (!Has_Minor_Unit(form.currency)) return false;
  return true;
}

// The minor part in two digits, as payment documents write it, and a space: "05 ".
inline std::string Two_Digits(int cents) {
  return {static_cast<char>('0' + cents / 10), static_cast<char>('0' + cents % 10), ' '};
}

}  // namespace numwords

#endif
