#include "russian/Numeral_Forms_rus.h"

#include <boost/make_shared.hpp>
#include <cstddef>
#include <string>
#include <vector>

#include "console/Console_Text.h"
#include "russian/Cardinal_Words_rus.h"
#include "russian/Declension_rus.h"
#include "translator/Group_Spelling.h"

namespace numwords {
namespace {

namespace table = declension_rus;

// The words in Windows-1251, each followed by `after`.
Word_Table Words(const std::vector<std::string>& utf8_words, const char* after = " ") {
  Word_Table words = boost::make_shared<std::vector<std::string>>();
  for (const std::string& word : utf8_words) words->push_back(Windows_1251_From_Utf8(word + after));
  return words;
}

// The number's own units in a gender and case: 1 and 2 take their forms of the gender.
Word_Table Own_Units(Gender gender, int case_index) {
  std::vector<std::string> words;
  for (const table::Case_Row& row : table::units) words.emplace_back(row[case_index]);
  if (gender == Gender::feminine) {
    words[0] = table::one_feminine[case_index];
    words[1] = table::two_feminine[case_index];
  } else if (gender == Gender::neuter) {
    words[0] = table::one_neuter[case_index];
  }
  return Words(words);
}

// Each stem with its ending of the gender and case.
std::string With_Ending(const table::Ordinal_Stem& stem, int gender_index, int case_index) {
  const auto ending = static_cast<std::size_t>(stem.ending);
  return std::string(stem.stem) + table::endings[ending][gender_index][case_index];
}

template <std::size_t count>
Word_Table Ordinals(const table::Ordinal_Stem (&stems)[count], int gender_index, int case_index) {
  std::vector<std::string> words;
  for (const table::Ordinal_Stem& stem : stems) {
    words.push_back(With_Ending(stem, gender_index, case_index));
  }
  return Words(words);
}

template <std::size_t count>
Word_Table Combining(const table::Case_Row (&rows)[count]) {
  std::vector<std::string> words;
  for (const table::Case_Row& row : rows) words.emplace_back(table::Combining_Form(row));
  return Words(words, "");
}

// The ordinal's words: the cardinal's where more words follow, the ordinal's last word, and the
// count in its combining forms before a scale's ordinal.
struct Ordinal_Words_rus {
  const Numeral_Forms_rus::Tables& ordinals;
  const Numeral_Forms_rus::Tables& combining;
  Cardinal_Words_rus cardinal;

  std::vector<std::string>& words() { return cardinal.words; }
  // The table of a word that is not inner.
  const Numeral_Forms_rus::Tables& Of(Word_Place place) const {
    return place == Word_Place::last ? ordinals : combining;
  }

  void Append_Hundreds(int hundreds, Word_Place place) {
    if (place == Word_Place::inner) return cardinal.Append_Hundreds(hundreds, place);
    words().push_back(Word_At(Of(place).hundreds, hundreds - 1));
  }
  void Append_Tens(int tens, Word_Place place) {
    if (place == Word_Place::inner) return cardinal.Append_Tens(tens, place);
    words().push_back(Word_At(Of(place).tens, tens - 2));
  }
  void Append_Teen(int units, Word_Place place) {
    if (place == Word_Place::inner) return cardinal.Append_Teen(units, place);
    words().push_back(Word_At(Of(place).teens, units));
  }
  void Append_Units(int group, int units, Word_Place place) {
    if (place == Word_Place::inner) return cardinal.Append_Units(group, units, place);
    // A fused word leaves out a count of one: тысячный, миллионный.
    if (place == Word_Place::one_before_last) return;
    words().push_back(Word_At(Of(place).units, units - 1));
  }
  void Append_Scale(int group, int units, bool teen, Word_Place place) {
    if (place != Word_Place::last) return cardinal.Append_Scale(group, units, teen, place);
    words().push_back(Word_At(ordinals.scales, group - 2));
  }
};

}  // namespace

Numeral_Forms_rus::Numeral_Forms_rus(const Numeral_Form& form)
    : ordinal(form.ordinal),
      cardinals(boost::make_shared<Dictionary_rus>(form.ordinal ? Grammatical_Case::nominative
                                                                : form.grammatical_case)) {
  const int case_index = static_cast<int>(form.grammatical_case);
  if (!ordinal) {
    if (form.gender != Gender::masculine) own_units = Own_Units(form.gender, case_index);
    return;
  }
  const int gender_index = static_cast<int>(form.gender);
  ordinals.units = Ordinals(table::unit_ordinals, gender_index, case_index);
  ordinals.teens = Ordinals(table::teen_ordinals, gender_index, case_index);
  ordinals.tens = Ordinals(table::ten_ordinals, gender_index, case_index);
  std::vector<std::string> hundreds;
  for (std::size_t i = 0; i < 9; ++i) {
    hundreds.push_back(With_Ending(table::Hundred_Ordinal(i), gender_index, case_index));
  }
  ordinals.hundreds = Words(hundreds);
  ordinals.scales = Ordinals(table::scale_ordinals, gender_index, case_index);
  combining.units = Combining(table::units);
  combining.teens = Combining(table::teens);
  combining.tens = Combining(table::tens);
  combining.hundreds = Combining(table::hundreds);
}

bool Numeral_Forms_rus::Translate(const Digit_List& digits, const Word_List& word_list) const {
  Append_Words(*digits, *word_list);
  return !word_list->empty();
}

void Numeral_Forms_rus::Append_Words(const std::vector<int>& digits,
                                     std::vector<std::string>& words) const {
  Cardinal_Words_rus cardinal{*cardinals, own_units.get(), words};
  if (ordinal) {
    Spell_By_Groups(digits, Ordinal_Words_rus{ordinals, combining, cardinal});
  } else {
    Spell_By_Groups(digits, cardinal);
  }
}

}  // namespace numwords
