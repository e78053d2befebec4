/*
 * Holds the digit and word lists of the Russian report and supplies its texts. Init fills the
 * digit lists, which start empty, so it must come before Display. Display hands the lists and this
 * object to the shared report code, and Translate and Print_Words each handle one list.
 */
#include "russian/Translator_rus.h"

#include <boost/make_shared.hpp>

#include "console/Console_Text.h"
#include "russian/Cardinal_Words_rus.h"
#include "translator/Group_Spelling.h"
#include "translator/Report_Block.h"
#include "translator/Shared_Operations.h"

namespace numwords {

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
  // Runs even after a failed write, and acts on this object's own lists, whichever list was
  // printed.
  Clear();
  return !out.fail();  // neither failbit nor badbit; eofbit does not matter
}

bool Translator_rus::Clear() { return Clear_Lists(words, decimal_digits, octal_digits); }

bool Translator_rus::Translate(Digit_List digits, Word_List word_list) {
  Spell_By_Groups(*digits, Cardinal_Words_rus(*dictionary, {}, *word_list));
  // Tests the whole list, so words already in it before the call also give true.
  return !word_list->empty();
}

void Translator_rus::Display(std::ostream& out) {
  // Made on the first call and kept, so the conversions run once; the English messages are ASCII
  // and need none.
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
