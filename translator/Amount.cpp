/*
 * Spells currencies as three-letter codes, ordered as the enumerators of Currency.
 */
#include "translator/Amount.h"

namespace numwords {

const char* const currency_codes[currency_count] = {"RUB", "USD", "EUR", "UAH", "KZT"};

}  // namespace numwords
