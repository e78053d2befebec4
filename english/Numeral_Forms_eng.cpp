/*
 * Spells whole numbers as cardinals or ordinals through Spell_By_Groups, which calls back for
 * hundreds, tens, teens, units and scale words. The ordinal wraps the cardinal's callbacks and
 * replaces only the word whose place is last, so 21 is "twenty first" and 1000 is "one
 * thousandth".
 */
#include "english/Numeral_Forms_eng.h"

#include <boost/make_shared.hpp>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "english/English_Words.h"
#include "translator/Group_Spelling.h"

namespace numwords {
namespace {

// Every word as the cardinal has it but the last, which is the ordinal's.
struct Ordinal_Words {
  const Numeral_Forms_eng& ordinals;
  // Holds the vector by reference, so the cardinal's words and the ordinal's land in one sequence.
  English_Words cardinal;

  std::vector<std::string>& words() { return cardinal.words; }

  void Append_Hundreds(int hundreds, Word_Place place) {
    if (place != Word_Place::last) return cardinal.Append_Hundreds(hundreds, place);
    words().push_back(cardinal.dictionary.Get_Units(hundreds - 1));
    words().push_back(ordinals.Get_Scales(0));
  }
  void Append_Tens(int tens, Word_Place place) {
    if (place != Word_Place::last) return cardinal.Append_Tens(tens, place);
    // The ordinal tens start at twenty, so 20 gives index 0; ten itself is handled by Append_Teen,
    // whose table starts at "tenth ".
    words().push_back(ordinals.Get_Tens(tens - 2));
  }
  void Append_Teen(int units, Word_Place place) {
    if (place != Word_Place::last) return cardinal.Append_Teen(units, place);
    words().push_back(ordinals.Get_Teens(units));
  }
  void Append_Units(int group, int units, Word_Place place) {
    if (place != Word_Place::last) return cardinal.Append_Units(group, units, place);
    // Goes through the cardinal because it remembers whether a tens word came just before: with
    // hyphens, "twenty " becomes "twenty-" and then "first " follows.
    cardinal.Append_After_Tens(ordinals.Get_Units(units - 1));
  }
  void Append_Scale(int group, int units, bool teen, Word_Place place) {
    if (place != Word_Place::last) return cardinal.Append_Scale(group, units, teen, place);
    words().push_back(ordinals.Get_Scales(group - 1));
  }
};

Word_Table Table(std::initializer_list<const char*> words) {
  return boost::make_shared<std::vector<std::string>>(words.begin(), words.end());
}

}  // namespace

Numeral_Forms_eng::Numeral_Forms_eng(const Text_Style& style, bool ordinal_form)
    : Numeral_Speller(ordinal_form ? "zeroth " : "zero ", "minus "),
      ordinal(ordinal_form),
      hyphens(style.hyphens) {
  // A cardinal leaves the four ordinal tables unset; Append_Digits reads them only when ordinal is
  // true.
  if (!ordinal) return;
  units = Table({"first ", "second ", "third ", "fourth ", "fifth ", "sixth ", "seventh ",
                 "eighth ", "ninth "});
  teens = Table({"tenth ", "eleventh ", "twelfth ", "thirteenth ", "fourteenth ", "fifteenth ",
                 "sixteenth ", "seventeenth ", "eighteenth ", "nineteenth "});
  tens = Table({"twentieth ", "thirtieth ", "fortieth ", "fiftieth ", "sixtieth ", "seventieth ",
                "eightieth ", "ninetieth "});
  scales = Table({"hundredth ", "thousandth ", "millionth ", "billionth ", "trillionth "});
}

void Numeral_Forms_eng::Append_Digits(const int* digits, std::size_t size,
                                      std::vector<std::string>& words) const {
  // Built afresh for each number, so no memory of a tens word carries over from the last one.
  English_Words cardinal{cardinals, words, hyphens};
  if (ordinal) {
    Spell_By_Groups(digits, size, Ordinal_Words{*this, cardinal});
  } else {
    Spell_By_Groups(digits, size, cardinal);
  }
}

}  // namespace numwords
