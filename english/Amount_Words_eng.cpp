/*
 * Turns an amount of money into English words appended to the caller's vector, where each word
 * carries its own trailing space. The constructor picks the currency's two nouns from one of two
 * static tables, and Spell then writes the whole part, the noun and, where Writes_Minor_Part
 * allows it, the minor part. That minor part takes one of two routes: a fraction of a hundred goes
 * before the unit's noun, while digits or words go after it with a noun of their own. Both nouns
 * go through the same singular or plural choice, except in the fraction, which takes the plural
 * directly.
 */
#include "english/Amount_Words_eng.h"

#include <cstddef>
#include <string>

#include "translator/First_Letter_Case.h"

namespace numwords {
namespace {

// The minor part as a cheque writes it, a fraction of a hundred, and a space: "05/100 ".
std::string Hundredths(int cents) { return Two_Digits(cents).insert(2, "/100"); }

}  // namespace

// The rows must stay in the order of the Currency values, since Currency_Nouns_Of uses the value
// itself as the index. Each noun ends in a space because the words are joined as they stand. A row
// left out at the end would compile and leave null pointers.
const Amount_Words_eng::Currency_Nouns Amount_Words_eng::currency_nouns[currency_count] = {
    {{"ruble ", "rubles "}, {"kopeck ", "kopecks "}},                        // RUB
    {{"dollar ", "dollars "}, {"cent ", "cents "}},                          // USD
    {{"euro ", "euros "}, {"cent ", "cents "}},                              // EUR
    {{"hryvnia ", "hryvnias "}, {"kopiyka ", "kopiykas "}},                  // UAH
    {{"tenge ", "tenge "}, {"tiyn ", "tiyn "}},                              // KZT
    {{"yuan ", "yuan "}, {"fen ", "fen "}},                                  // CNY
    {{"Belarusian ruble ", "Belarusian rubles "}, {"kopeck ", "kopecks "}},  // BYN
    {{"pound ", "pounds "}, {"penny ", "pence "}},                           // GBP
    {{"Swiss franc ", "Swiss francs "}, {"centime ", "centimes "}},          // CHF
    {{"yen ", "yen "}, {"", ""}},                                            // JPY
    {{"Turkish lira ", "Turkish lira "}, {"kurus ", "kurus "}},              // TRY
    {{"UAE dirham ", "UAE dirhams "}, {"fils ", "fils "}},                   // AED
    {{"Indian rupee ", "Indian rupees "}, {"paisa ", "paise "}},             // INR
    {{"som ", "soms "}, {"tyiyn ", "tyiyn "}},                               // KGS
    {{"sum ", "sum "}, {"tiyin ", "tiyin "}},                                // UZS
    {{"dram ", "drams "}, {"luma ", "luma "}},                               // AMD
    {{"lari ", "lari "}, {"tetri ", "tetri "}},                              // GEL
    {{"manat ", "manats "}, {"qapik ", "qapik "}},                           // AZN
};

// The same order of rows as above, so a new currency needs a row at the same place in both tables.
// Only the euro has a different minor unit here, "euro cent" for "cent".
const Amount_Words_eng::Currency_Nouns Amount_Words_eng::full_currency_nouns[currency_count] = {
    {{"Russian ruble ", "Russian rubles "}, {"kopeck ", "kopecks "}},            // RUB
    {{"US dollar ", "US dollars "}, {"cent ", "cents "}},                        // USD
    {{"euro ", "euros "}, {"euro cent ", "euro cents "}},                        // EUR
    {{"Ukrainian hryvnia ", "Ukrainian hryvnias "}, {"kopiyka ", "kopiykas "}},  // UAH
    {{"Kazakhstani tenge ", "Kazakhstani tenge "}, {"tiyn ", "tiyn "}},          // KZT
    {{"Chinese yuan ", "Chinese yuan "}, {"fen ", "fen "}},                      // CNY
    {{"Belarusian ruble ", "Belarusian rubles "}, {"kopeck ", "kopecks "}},      // BYN
    {{"pound sterling ", "pounds sterling "}, {"penny ", "pence "}},             // GBP
    {{"Swiss franc ", "Swiss francs "}, {"centime ", "centimes "}},              // CHF
    {{"Japanese yen ", "Japanese yen "}, {"", ""}},                              // JPY
    {{"Turkish lira ", "Turkish lira "}, {"kurus ", "kurus "}},                  // TRY
    {{"UAE dirham ", "UAE dirhams "}, {"fils ", "fils "}},                       // AED
    {{"Indian rupee ", "Indian rupees "}, {"paisa ", "paise "}},                 // INR
    {{"Kyrgyzstani som ", "Kyrgyzstani soms "}, {"tyiyn ", "tyiyn "}},           // KGS
    {{"Uzbekistani sum ", "Uzbekistani sum "}, {"tiyin ", "tiyin "}},            // UZS
    {{"Armenian dram ", "Armenian drams "}, {"luma ", "luma "}},                 // AMD
    {{"Georgian lari ", "Georgian lari "}, {"tetri ", "tetri "}},                // GEL
    {{"Azerbaijani manat ", "Azerbaijani manats "}, {"qapik ", "qapik "}},       // AZN
};

const Amount_Words_eng::Currency_Nouns& Amount_Words_eng::Currency_Nouns_Of(
    const Amount_Form& amount_form) {
  const auto index = static_cast<std::size_t>(amount_form.currency);
  // The index is not checked: a currency value outside the tables would read past their end.
  return amount_form.full_names ? full_currency_nouns[index] : currency_nouns[index];
}

// unit and minor_unit are references into the static tables, not copies, so they stay valid for as
// long as the object lives. Index 0 of a row is the unit and 1 the minor unit.
Amount_Words_eng::Amount_Words_eng(const Text_Style& style, const Amount_Form& amount_form)
    : numeral(style),
      form(amount_form),
      unit(Currency_Nouns_Of(amount_form)[0]),
      minor_unit(Currency_Nouns_Of(amount_form)[1]) {}

// Spell calls this for the minor part alone; the whole part's numeral and noun are appended
// separately, because a fraction may have to come between them.
void Amount_Words_eng::Append(std::int64_t count, bool in_words, const Noun& noun,
                              std::vector<std::string>& words) const {
  if (!in_words) {
    // Narrowing to int loses nothing for cents, the one count that is passed here.
    words.push_back(Two_Digits(static_cast<int>(count)));
  } else {
    numeral.Append_Number(count, words);
  }
  Append_Noun(count, noun, words);
}

void Amount_Words_eng::Append_Noun(std::int64_t count, const Noun& noun,
                                   std::vector<std::string>& words) {
  // Zero takes the plural, as in "zero cents", and so would a negative count, minus one included.
  words.emplace_back(count == 1 ? noun.singular : noun.plural);
}

std::size_t Amount_Words_eng::Spell(const Operand_Value& value,
                                    std::vector<std::string>& words) const {
  const Amount& amount = value.amount;
  // The vector may already hold words from the caller, so the start of this amount is remembered
  // as an index; a reference to the word could be left dangling when the vector grows.
  const std::size_t first_word = words.size();
  numeral.Append_Number(amount.whole, words);
  // Counted before any noun or minor part is added: the result covers the whole part's numeral
  // only, so for "One thousand rubles" it is 2.
  const std::size_t numeral_words = words.size() - first_word;
  const bool minor = Writes_Minor_Part(amount, form);
  // With a whole part of 1 and 0 cents this gives "one ", "and ", "00/100 ", "dollars ": the noun
  // follows the fraction, so the count of one does not make it singular.
  if (minor && form.minor == Minor_Style::fraction) {
    words.emplace_back("and ");
    words.push_back(Hundredths(amount.cents));
    words.emplace_back(unit.plural);
  } else {
    Append_Noun(amount.whole, unit, words);
    if (minor) {
      words.emplace_back("and ");
      // Digits and words differ only in the flag passed here; the noun agrees with the cents
      // either way, "01 cent" and "one cent".
      Append(amount.cents, form.minor == Minor_Style::words, minor_unit, words);
    }
  }
  // Done last, on the first word of this amount and not of the vector. It relies on the numeral
  // having appended at least one word, which for zero is "zero ".
  Capitalise(words[first_word]);
  return numeral_words;
}

}  // namespace numwords
