/*
 * Spells a stored number's decimal and octal digits in English and reports the result. Init has
 * both digit lists loaded from the storage, Display hands them to Display_Report together with the
 * phrases, and Translate appends words to the list its caller passes. The digit lists start out
 * empty, so Init has to come before Display.
 */
#include "english/Translator_eng.h"

#include <boost/make_shared.hpp>

#include "english/English_Words.h"
#include "translator/Group_Spelling.h"
#include "translator/Report_Block.h"
#include "translator/Shared_Operations.h"

namespace numwords {

Translator_eng::Translator_eng()
    : decimal_digits(boost::make_shared<std::vector<int>>()),
      octal_digits(boost::make_shared<std::vector<int>>()),
      dictionary(boost::make_shared<Dictionary_eng>()),
      words(boost::make_shared<std::vector<std::string>>()) {}

bool Translator_eng::Init(boost::shared_ptr<Storage_Values> storage) {
  return Load_Digit_Lists(*storage, decimal_digits, octal_digits);
}

bool Translator_eng::Print_Words(std::ostream& out, Word_List word_list) {
  Write_Word_List(out, word_list);
  // Clear acts on this object's own lists, digits included, whichever list was passed to be
  // printed.
  Clear();
  return !out.fail();  // neither failbit nor badbit; eofbit does not matter
}

bool Translator_eng::Clear() { return Clear_Lists(words, decimal_digits, octal_digits); }

bool Translator_eng::Translate(Digit_List digits, Word_List word_list) {
  Spell_By_Groups(*digits, English_Words{*dictionary, *word_list});
  return !word_list->empty();
}

void Translator_eng::Display(std::ostream& out) {
  // Built on the first call and reused by later ones.
  static const Report_Texts texts = {
      "in english: ",
      false,
      "in decimal system.",
      "in octal system.",
      "Can't translate input decimal value in english language.",
      "Can't translate input octal value in english language.",
      "Can't display the result in english language.",
  };
  Display_Report(*this, out, texts, decimal_digits, octal_digits);
}

}  // namespace numwords
