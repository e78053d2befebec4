/*
 * Spells Russian numerals in a chosen gender and case from tables prepared in advance. The
 * constructor picks forms from the declension tables, converts them to Windows-1251 and stores
 * them; Translate then wraps the stored tables in a Form_Words, whose methods Spell_By_Groups
 * calls to append the words. A cardinal uses just the cardinal tables. An ordinal draws inner
 * words from those, its last word from the ordinal tables, and the count fused to a scale word
 * from the combining tables.
 */
#include "russian/Numeral_Forms_rus.h"

#include <boost/make_shared.hpp>
#include <cstddef>
#include <vector>

#include "console/Console_Text.h"
#include "russian/Declension_rus.h"
#include "translator/Group_Spelling.h"

namespace numwords {
namespace {

namespace table = declension_rus;

// The words in Windows-1251, each followed by `after`.
Word_Table Words(const std::vector<std::string>& utf8_words, const char* after = " ") {
  Word_Table words = boost::make_shared<std::vector<std::string>>();
  // The suffix joins the word before conversion; an empty one lets the next word attach directly.
  for (const std::string& word : utf8_words) words->push_back(Windows_1251_From_Utf8(word + after));
  return words;
}

// Picks one case out of every row; the row count is deduced from the array, so 8 tens and 9 units
// go through the same code.
template <std::size_t count>
std::vector<std::string> In_Case(const table::Case_Row (&rows)[count], int case_index) {
  std::vector<std::string> words;
  for (const table::Case_Row& row : rows) words.emplace_back(row[case_index]);
  return words;
}

// The units, with 1 and 2 replaced by their forms of a gender.
std::vector<std::string> Units_Of(Gender gender, int case_index) {
  std::vector<std::string> words = In_Case(table::units, case_index);
  if (gender == Gender::feminine) {
    words[0] = table::one_feminine[case_index];
    words[1] = table::two_feminine[case_index];
  } else if (gender == Gender::neuter) {
    // Neuter differs from masculine at 1 alone, so 2 keeps the masculine word.
    words[0] = table::one_neuter[case_index];
  }
  return words;
}

Numeral_Forms_rus::Cardinal_Tables Cardinals(Gender gender, int case_index) {
  // The 4 scale words with 3 forms each are laid out flat, 12 entries in all, which Append_Scale
  // indexes as 3 * word + form.
  std::vector<std::string> scales;
  for (const auto& forms : table::scales) {
    for (const table::Case_Row& form : forms) scales.emplace_back(form[case_index]);
  }
  Numeral_Forms_rus::Cardinal_Tables tables;
  tables.units = Words(In_Case(table::units, case_index));
  tables.teens = Words(In_Case(table::teens, case_index));
  tables.tens = Words(In_Case(table::tens, case_index));
  tables.hundreds = Words(In_Case(table::hundreds, case_index));
  tables.scales = Words(scales);
  tables.units_of_number = Words(Units_Of(gender, case_index));
  tables.units_of_thousands = Words(Units_Of(Gender::feminine, case_index));
  return tables;
}

// Each stem with its ending of the gender and case.
template <std::size_t count>
std::vector<std::string> Ordinals(const table::Ordinal_Stem (&stems)[count], int gender_index,
                                  int case_index) {
  std::vector<std::string> words;
  for (const table::Ordinal_Stem& stem : stems) {
    const auto ending = static_cast<std::size_t>(stem.ending);
    // The enumerator's value picks the row of endings, so the order of Ending and that of the rows
    // have to agree.
    words.push_back(std::string(stem.stem) + table::endings[ending][gender_index][case_index]);
  }
  return words;
}

template <std::size_t count>
std::vector<std::string> Listed(const char* const (&words)[count]) {
  return std::vector<std::string>(std::begin(words), std::end(words));
}

// The words for Spell_By_Groups: the cardinal's, or the ordinal's where the place asks.
struct Form_Words {
  bool ordinal;
  const Numeral_Forms_rus::Cardinal_Tables& cardinals;
  const Numeral_Forms_rus::Tables& ordinals;
  const Numeral_Forms_rus::Tables& combining;
  std::vector<std::string>& words;

  // The table that a word of `place` comes from.
  const Numeral_Forms_rus::Tables& Of(Word_Place place) const {
    // Testing `ordinal` first keeps a cardinal away from the ordinal and combining tables, which
    // the constructor leaves unfilled for it.
    if (!ordinal || place == Word_Place::inner) return cardinals;
    return place == Word_Place::last ? ordinals : combining;
  }

  void Append_Hundreds(int hundreds, Word_Place place) {
    words.push_back(Word_At(Of(place).hundreds, hundreds - 1));
  }
  void Append_Tens(int tens, Word_Place place) {
    // Tens start at 20 in the declension tables, and ten itself is entry 0 of the teens.
    words.push_back(Word_At(Of(place).tens, tens - 2));
  }
  void Append_Teen(int units, Word_Place place) {
    words.push_back(Word_At(Of(place).teens, units));
  }
  void Append_Units(int group, int units, Word_Place place) {
    if (units == 0) return;
    // A fused word leaves out a count of one: тысячный, миллионный.
    if (ordinal && place == Word_Place::one_before_last) return;
    // Cardinal counts depend on the group: in the nominative, 2 is "две" before thousands but
    // "два" before millions.
    const Word_Table& table = ordinal && place != Word_Place::inner ? Of(place).units
                              : group == 1                          ? cardinals.units_of_number
                              : group == 2                          ? cardinals.units_of_thousands
                                                                    : cardinals.units;
    words.push_back(Word_At(table, units - 1));
  }
  void Append_Scale(int group, int units, bool teen, Word_Place place) {
    if (ordinal && place == Word_Place::last) {
      words.push_back(Word_At(ordinals.scales, group - 2));
    } else {
      // For 2 million, group 3 with units 2 gives 3 * 1 + 1 = 4, "миллиона " in the nominative.
      words.push_back(Word_At(cardinals.scales, 3 * (group - 2) + table::Scale_Form(units, teen)));
    }
  }
};

}  // namespace

Numeral_Forms_rus::Numeral_Forms_rus(const Numeral_Form& form)
    : ordinal(form.ordinal),
      cardinals(Cardinals(form.ordinal ? Gender::masculine : form.gender,
                          form.ordinal ? 0 : static_cast<int>(form.grammatical_case))) {
  if (!ordinal) return;
  // Both enums serve as indexes here, so gender must run masculine, feminine, neuter, plural, and
  // case must follow the order of a Case_Row.
  const int gender_index = static_cast<int>(form.gender);
  const int case_index = static_cast<int>(form.grammatical_case);
  ordinals.units = Words(Ordinals(table::unit_ordinals, gender_index, case_index));
  ordinals.teens = Words(Ordinals(table::teen_ordinals, gender_index, case_index));
  ordinals.tens = Words(Ordinals(table::ten_ordinals, gender_index, case_index));
  ordinals.hundreds = Words(Ordinals(table::hundred_ordinals, gender_index, case_index));
  ordinals.scales = Words(Ordinals(table::scale_ordinals, gender_index, case_index));
  // No space follows these words, so for 21000 "двадцати", "одно" and "тысячный " run together.
  combining.units = Words(Listed(table::combining_units), "");
  combining.teens = Words(Listed(table::combining_teens), "");
  combining.tens = Words(Listed(table::combining_tens), "");
  combining.hundreds = Words(Listed(table::combining_hundreds), "");
}

bool Numeral_Forms_rus::Translate(const Digit_List& digits, const Word_List& word_list) const {
  Spell_By_Groups(*digits, Form_Words{ordinal, cardinals, ordinals, combining, *word_list});
  return !word_list->empty();
}

}  // namespace numwords
