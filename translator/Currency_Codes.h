#ifndef NUMWORDS_TRANSLATOR_CURRENCY_CODES_H
#define NUMWORDS_TRANSLATOR_CURRENCY_CODES_H

#include <cstddef>

#include "translator/Amount.h"

namespace numwords {

// A currency's ISO 4217 code: its three letters and its number.
struct Currency_Code {
  Currency currency;
  const char* letters;
  int number;
};

// The code of each currency, index the Currency.
inline constexpr Currency_Code currency_codes[currency_count] = {
    {Currency::rub, "RUB", 643}, {Currency::usd, "USD", 840},      {Currency::eur, "EUR", 978},
    {Currency::uah, "UAH", 980}, {Currency::kzt, "KZT", 398},      {Currency::cny, "CNY", 156},
    {Currency::byn, "BYN", 933}, {Currency::gbp, "GBP", 826},      {Currency::chf, "CHF", 756},
    {Currency::jpy, "JPY", 392}, {Currency::try_lira, "TRY", 949}, {Currency::aed, "AED", 784},
    {Currency::inr, "INR", 356}, {Currency::kgs, "KGS", 417},      {Currency::uzs, "UZS", 860},
    {Currency::amd, "AMD", 51},  {Currency::gel, "GEL", 981},      {Currency::azn, "AZN", 944},
};

// Codes withdrawn from ISO 4217 that still name a currency: the rouble's before 1998, which
// documents and accounting programs keep.
inline constexpr Currency_Code old_currency_codes[] = {{Currency::rub, "RUR", 810}};

inline const Currency_Code& Code_Of(Currency currency) {
  return currency_codes[static_cast<std::size_t>(currency)];
}

}  // namespace numwords

#endif
