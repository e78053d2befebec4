/*
 * Spells a stored number's decimal and octal digits in Russian and reports the result. Init has
 * the digit lists loaded, Display passes them with the report phrases to Display_Report, and
 * Translate has Spell_By_Groups call Russian_Words, which appends dictionary words to the caller's
 * list. The digit lists start empty, so Init has to run before Display.
 */
#include "russian/Translator_rus.h"

#include <boost/make_shared.hpp>

#include "console/Console_Text.h"
#include "russian/Declension_rus.h"
#include "translator/Group_Spelling.h"
#include "translator/Report_Block.h"
#include "translator/Shared_Operations.h"

namespace numwords {
namespace {

// Russian puts "одна" and "две" before the word for a thousand, and after every count the form
// of the scale word that Scale_Form picks.
struct Russian_Words {
  const Dictionary_rus& dictionary;
  std::vector<std::string>& words;

  void Append_Hundreds(int hundreds, Word_Place) {
    words.push_back(dictionary.Get_Hundreds(hundreds - 1));
  }
  void Append_Tens(int tens, Word_Place) { words.push_back(dictionary.Get_Tens(tens - 1)); }
  void Append_Teen(int units, Word_Place) {
    // Ten is entry 0 of the tens, as the teens begin at eleven: units 3 gives index 2, "тринадцать
    // ".
    words.push_back(units == 0 ? dictionary.Get_Tens(0) : dictionary.Get_Teens(units - 1));
  }
  void Append_Units(int group, int units, Word_Place) {
    // Gender changes the words for 1 and 2 alone, so a 5 before thousands falls through to the
    // common units.
    if (group == 2 && (units == 1 || units == 2)) {
      words.push_back(dictionary.Get_Feminine_Units(units - 1));
    } else if (units != 0) {
      words.push_back(dictionary.Get_Units(units - 1));
    }
  }
  // The word after group `group`: 2 thousands, 3 millions, 4 billions, 5 trillions.
  void Append_Scale(int group, int units, bool teen, Word_Place) {
    // 21 thousand comes with units 1 and gives form 0, "тысяча "; 11 thousand comes as a teen and
    // gives form 2, "тысяч ".
    const int form = declension_rus::Scale_Form(units, teen);
    if (group == 2) words.push_back(dictionary.Get_Thousands(form));
    if (group == 3) words.push_back(dictionary.Get_Millions(form));
    if (group == 4) words.push_back(dictionary.Get_Billions(form));
    if (group == 5) words.push_back(dictionary.Get_Trillions(form));
  }
};

}  // namespace

Translator_rus::Translator_rus()
    : decimal_digits(boost::make_shared<std::vector<int>>()),
      octal_digits(boost::make_shared<std::vector<int>>()),
      dictionary(boost::make_shared<Dictionary_rus>()),
      words(boost::make_shared<std::vector<std::string>>()) {}

bool Translator_rus::Init(boost::shared_ptr<Storage_Values> storage) {
  return Load_Digit_Lists(*storage, decimal_digits, octal_digits);
}

bool Translator_rus::Print_Words(std::ostream& out, Word_List word_list) {
  Write_Word_List(out, word_list);
  // Acts on this object's own lists, digits included, even when `word_list` is another list.
  Clear();
  return !out.fail();  // neither failbit nor badbit; eofbit does not matter
}

bool Translator_rus::Clear() { return Clear_Lists(words, decimal_digits, octal_digits); }

bool Translator_rus::Translate(Digit_List digits, Word_List word_list) {
  Spell_By_Groups(*digits, Russian_Words{*dictionary, *word_list});
  return !word_list->empty();
}

void Translator_rus::Display(std::ostream& out) {
  // Converted on the first call and kept; the refusals are ASCII, the same bytes in both
  // encodings.
  static const Report_Texts texts = {
      Windows_1251_From_Utf8("по-русски: "),
      true,
      Windows_1251_From_Utf8("в десятичной системе."),
      Windows_1251_From_Utf8("в восьмеричной системе."),
      "Can't translate input decimal value in russian language.",
      "Can't translate input octal value in russian language.",
      "Can't display the result in russian language.",
  };
  Display_Report(*this, out, texts, decimal_digits, octal_digits);
}

}  // namespace numwords
