#include "english/Amount_Words_eng.h"

namespace numwords {
namespace {

Numeral_Form Cardinal_Of(const Numeral_Form& form) {
  Numeral_Form cardinal;
  cardinal.hyphens = form.hyphens;
  return cardinal;
}

}  // namespace

const Amount_Words_eng::Noun Amount_Words_eng::currency_nouns[currency_count][2] = {
    {{"ruble ", "rubles "}, {"kopeck ", "kopecks "}},        // RUB
    {{"dollar ", "dollars "}, {"cent ", "cents "}},          // USD
    {{"euro ", "euros "}, {"cent ", "cents "}},              // EUR
    {{"hryvnia ", "hryvnias "}, {"kopiyka ", "kopiykas "}},  // UAH
    {{"tenge ", "tenge "}, {"tiyn ", "tiyn "}},              // KZT
};

Amount_Words_eng::Amount_Words_eng(const Numeral_Form& form, const Amount_Form& amount_form)
    : numeral(Cardinal_Of(form)),
      minor_in_words(amount_form.minor_in_words),
      unit(currency_nouns[static_cast<int>(amount_form.currency)][0]),
      minor_unit(currency_nouns[static_cast<int>(amount_form.currency)][1]) {}

void Amount_Words_eng::Append(std::int64_t count, bool in_words, const Noun& noun,
                              std::vector<std::string>& words) const {
  if (!in_words) {
    words.push_back(Two_Digits(static_cast<int>(count)));
  } else {
    numeral.Append_Number(count, words);
  }
  words.emplace_back(count == 1 ? noun.singular : noun.plural);
}

void Amount_Words_eng::Translate(const Amount& amount, const Word_List& word_list) const {
  std::vector<std::string>& words = *word_list;
  Append(amount.whole, true, unit, words);
  words.emplace_back("and ");
  Append(amount.cents, minor_in_words, minor_unit, words);
  char& first = words.front()[0];
  if (first >= 'a' && first <= 'z') first = static_cast<char>(first - 'a' + 'A');
}

}  // namespace numwords
