#include "russian/Numeral_Forms_rus.h"

#include <boost/make_shared.hpp>
#include <cstddef>
#include <string>
#include <vector>

#include "russian/Cardinal_Words_rus.h"
#include "russian/Declension_rus.h"
#include "translator/Group_Spelling.h"

namespace numwords {
namespace {

namespace table = declension_rus;

// The words in Windows-1251, with ё where they have it if `yo`, each followed by `after`.
Word_Table Words(const std::vector<std::string>& utf8_words, bool yo, const char* after = " ") {
  Word_Table words = boost::make_shared<std::vector<std::string>>();
  for (const std::string& word : utf8_words) {
    words->push_back(table::Windows_1251_Word(word, yo, after));
  }
  return words;
}

// The number's own units in a gender and case: 1 and 2 take their forms of the gender; an
// animate accusative's masculine 1 is its genitive, одного.
Word_Table Own_Units(Gender gender, int case_index, bool animate, bool yo) {
  std::vector<std::string> words;
  for (const table::Case_Row& row : table::units) words.emplace_back(row[case_index]);
  if (gender == Gender::feminine) {
    words[0] = table::one_feminine[case_index];
    words[1] = table::two_feminine[case_index];
  } else if (gender == Gender::neuter) {
    words[0] = table::one_neuter[case_index];
  } else if (animate) {
    words[0] = table::units[0][static_cast<int>(Grammatical_Case::genitive)];
  }
  return Words(words, yo);
}

template <std::size_t count>
Word_Table Ordinals(const table::Ordinal_Stem (&stems)[count], int gender_index, int case_index,
                    bool yo) {
  std::vector<std::string> words;
  for (const table::Ordinal_Stem& stem : stems) {
    words.push_back(table::With_Ending(stem, gender_index, case_index));
  }
  return Words(words, yo);
}

template <std::size_t count>
Word_Table Combining(const table::Case_Row (&rows)[count], bool yo) {
  std::vector<std::string> words;
  for (const table::Case_Row& row : rows) words.emplace_back(table::Combining_Form(row));
  return Words(words, yo, "");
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

// The case whose endings the grammar's last word takes: the animate accusative of a masculine or
// plural ordinal is its genitive ("первого ученика").
Grammatical_Case Ending_Case(const Numeral_Grammar& grammar) {
  const bool like_genitive =
      grammar.ordinal && grammar.Animate_Accusative() &&
      (grammar.gender == Gender::masculine || grammar.gender == Gender::plural);
  return like_genitive ? Grammatical_Case::genitive : grammar.grammatical_case;
}

// The word of zero in the grammar: ноль in the case, or нулевой in the gender and case.
std::string Zero_Word(const Numeral_Grammar& grammar, bool yo) {
  const int case_index = static_cast<int>(Ending_Case(grammar));
  if (!grammar.ordinal) return table::Windows_1251_Word(table::zero[case_index], yo);
  return table::Windows_1251_Word(table::With_Ending({table::zero_ordinal, table::Ending::stressed},
                                                     static_cast<int>(grammar.gender), case_index),
                                  yo);
}

}  // namespace

Numeral_Forms_rus::Numeral_Forms_rus(const Numeral_Grammar& grammar, const Text_Style& text_style)
    : Numeral_Speller(Zero_Word(grammar, text_style.yo),
                      table::Windows_1251_Word(table::minus, text_style.yo)),
      ordinal(grammar.ordinal),
      cardinals(boost::make_shared<Dictionary_rus>(
          grammar.ordinal ? Grammatical_Case::nominative : grammar.grammatical_case,
          text_style.yo)) {
  using C = Grammatical_Case;
  const bool yo = text_style.yo;
  const bool animate = grammar.Animate_Accusative();
  style.literary = text_style.literary;
  if (!ordinal) {
    const int case_index = static_cast<int>(grammar.grammatical_case);
    if (grammar.gender != Gender::masculine || animate) {
      own_units = Own_Units(grammar.gender, case_index, animate, yo);
      style.own_units = own_units.get();
    }
    // 2, 3 and 4 alone count animate nouns in the genitive: "вижу двух студентов".
    if (animate) {
      alone_units = Own_Units(grammar.gender, static_cast<int>(C::genitive), false, yo);
      style.alone_units = alone_units.get();
    }
    if (text_style.literary && grammar.grammatical_case == C::instrumental) {
      bare_thousand = boost::make_shared<std::string>(
          table::Windows_1251_Word(table::bare_thousand_instrumental, yo));
      style.bare_thousand = bare_thousand.get();
    }
    return;
  }
  const int case_index = static_cast<int>(Ending_Case(grammar));
  const int gender_index = static_cast<int>(grammar.gender);
  ordinals.units = Ordinals(table::unit_ordinals, gender_index, case_index, yo);
  ordinals.teens = Ordinals(table::teen_ordinals, gender_index, case_index, yo);
  ordinals.tens = Ordinals(table::ten_ordinals, gender_index, case_index, yo);
  std::vector<std::string> hundreds;
  hundreds.reserve(9);
  for (std::size_t i = 0; i < 9; ++i) {
    hundreds.push_back(table::With_Ending(table::Hundred_Ordinal(i), gender_index, case_index));
  }
  ordinals.hundreds = Words(hundreds, yo);
  ordinals.scales = Ordinals(table::scale_ordinals, gender_index, case_index, yo);
  combining.units = Combining(table::units, yo);
  combining.teens = Combining(table::teens, yo);
  combining.tens = Combining(table::tens, yo);
  combining.hundreds = Combining(table::hundreds, yo);
}

void Numeral_Forms_rus::Append_Digits(const int* digits, std::size_t size,
                                      std::vector<std::string>& words) const {
  Cardinal_Words_rus cardinal(*cardinals, style, words);
  if (ordinal) {
    Spell_By_Groups(digits, size, Ordinal_Words_rus{ordinals, combining, cardinal});
  } else {
    Spell_By_Groups(digits, size, cardinal);
  }
}

}  // namespace numwords
