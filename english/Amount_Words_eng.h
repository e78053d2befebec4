#ifndef NUMWORDS_ENGLISH_AMOUNT_WORDS_ENG_H
#define NUMWORDS_ENGLISH_AMOUNT_WORDS_ENG_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "english/Numeral_Forms_eng.h"
#include "translator/Amount.h"
#include "translator/Speller.h"
#include "translator/Text_Style.h"

namespace numwords {

// An English amount as cheques and invoices write it, in sentence case: the whole part in words,
// its noun, singular after exactly one and plural otherwise, "and", the minor part in two digits
// or in words and its noun: "One thousand two hundred thirty four rubles and 56 kopecks". As a
// cheque's fraction of a hundred the minor part comes before the noun, which is then plural
// whatever the count: "One and 00/100 dollars". Where Writes_Minor_Part says so, the minor part
// is left out, and "and" with it: "Five dollars".
// English has no case: the grammar asks nothing of it.
class Amount_Words_eng : public Speller {
 public:
  Amount_Words_eng(const Text_Style& style, const Amount_Form& amount_form);

  // The words of the value's amount.
  std::size_t Spell(const Operand_Value& value, std::vector<std::string>& words) const override;

  // A currency's noun: its singular and its plural.
  struct Noun {
    const char* singular;
    const char* plural;
  };
  // The nouns of each currency, index the Currency: its unit, then its minor unit; under the
  // names of invoices, and under the full names of contracts ("US dollar", "euro cent"). The
  // plurals are CLDR's. The yen has no minor unit (Has_Minor_Unit): its row's are empty.
  using Currency_Nouns = Noun[2];
  static const Currency_Nouns currency_nouns[currency_count];
  static const Currency_Nouns full_currency_nouns[currency_count];

  // The nouns of the form's currency, under the names it asks for.
  static const Currency_Nouns& Currency_Nouns_Of(const Amount_Form& amount_form);

 private:
  // The words or the two digits of `count`, and `noun` in the number that the count asks.
  void Append(std::int64_t count, bool in_words, const Noun& noun,
              std::vector<std::string>& words) const;
  // `noun` in the number that `count` asks: singular after exactly one.
  static void Append_Noun(std::int64_t count, const Noun& noun, std::vector<std::string>& words);

  Numeral_Forms_eng numeral;
  Amount_Form form;
  const Noun& unit;
  const Noun& minor_unit;
};

}  // namespace numwords

#endif
