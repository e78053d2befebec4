/*
 * Spells an amount in Russian in one grammatical case. For the unit and for the minor unit it
 * prepares a Counted, which pairs a numeral agreeing with the noun and the noun's forms for each
 * class of count. Spell then only appends the numeral and looks the noun up by its count.
 */
#include "russian/Amount_Words_rus.h"

#include <cstddef>
#include <vector>

#include "russian/Currency_Nouns_rus.h"
#include "russian/Declension_rus.h"
#include "translator/First_Letter_Case.h"

namespace numwords {
namespace {

namespace table = declension_rus;

// The cardinal that counts `noun` in a case.
Numeral_Grammar Cardinal_Of(const table::Noun& noun, Grammatical_Case grammatical_case) {
  Numeral_Grammar grammar;
  // Russian numerals such as one and two change with the noun's gender, so the unit and the minor
  // unit each need a numeral of their own.
  grammar.gender = noun.gender;
  grammar.grammatical_case = grammatical_case;
  return grammar;
}

}  // namespace

Amount_Words_rus::Counted::Counted(const table::Noun& noun, Grammatical_Case grammatical_case,
                                   const Text_Style& style)
    : numeral(Cardinal_Of(noun, grammatical_case), style) {
  // The forms are stored at the index of their Count_Class, the same index that Append_Noun uses
  // to read them. They are already declined and in Windows-1251, so spelling an amount does no
  // more declension of nouns.
  for (std::size_t i = 0; i < table::count_class_count; ++i) {
    noun_forms[i] = table::Windows_1251_Word(
        table::Counted_Form(noun, static_cast<table::Count_Class>(i), grammatical_case), style.yo);
  }
}

Amount_Words_rus::Amount_Words_rus(Grammatical_Case amount_case, const Text_Style& style,
                                   const Amount_Form& amount_form)
    : grammatical_case(amount_case),
      form(amount_form),
      units(table::Currency_Nouns_Of(amount_form).unit, amount_case, style),
      minor_units(table::Currency_Nouns_Of(amount_form).minor_unit, amount_case, style) {}

void Amount_Words_rus::Append(const Counted& counted, std::int64_t count, bool in_words,
                              std::vector<std::string>& words) const {
  if (!in_words) {
    // The count here is the cents, which fit an int.
    words.push_back(Two_Digits(static_cast<int>(count)));
  } else {
    counted.numeral.Append_Number(count, words);
  }
  Append_Noun(counted, count, words);
}

void Amount_Words_rus::Append_Noun(const Counted& counted, std::int64_t count,
                                   std::vector<std::string>& words) const {
  words.push_back(counted.noun_forms[static_cast<std::size_t>(table::Count_Class_Of(count))]);
}

std::size_t Amount_Words_rus::Spell(const Operand_Value& value,
                                    std::vector<std::string>& words) const {
  const std::size_t first = words.size();
  units.numeral.Append_Number(value.amount.whole, words);
  // Taken before the noun is added, so the result leaves out the nouns and the minor part.
  const std::size_t numeral_words = words.size() - first;
  Append_Noun(units, value.amount.whole, words);
  if (Writes_Minor_Part(value.amount, form)) {
    Append(minor_units, value.amount.cents, form.minor == Minor_Style::words, words);
  }
  // Only the nominative gets a capital; in other cases the first word stays as the numeral gave
  // it. The index first skips words that the vector held before this call.
  if (grammatical_case == Grammatical_Case::nominative) Capitalise(words[first]);
  return numeral_words;
}

}  // namespace numwords
