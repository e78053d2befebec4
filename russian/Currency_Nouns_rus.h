#ifndef NUMWORDS_RUSSIAN_CURRENCY_NOUNS_RUS_H
#define NUMWORDS_RUSSIAN_CURRENCY_NOUNS_RUS_H

#include "russian/Declension_rus.h"
#include "translator/Amount.h"

namespace numwords {
namespace declension_rus {

// The nouns of a currency: its unit and its minor unit (рубль, копейка).
struct Currency_Nouns {
  const Noun& unit;
  const Noun& minor_unit;
};

// The nouns of each currency, index the Currency: under the names that payment documents use
// (рубль, доллар, белорусский рубль), and under the full names of the Общероссийский
// классификатор валют, which contracts use where a currency could be mistaken (российский рубль,
// доллар США), with the country's adjective where its name has none (казахстанский тенге). The
// yen's minor unit is a row of empty words, never written: it has none (Has_Minor_Unit).
extern const Currency_Nouns currency_nouns[currency_count];
extern const Currency_Nouns full_currency_nouns[currency_count];

// The nouns of the form's currency, under the names it asks for.
const Currency_Nouns& Currency_Nouns_Of(const Amount_Form& amount_form);

}  // namespace declension_rus
}  // namespace numwords

#endif
