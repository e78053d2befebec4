#include "english/Translator_eng.h"

#include <boost/make_shared.hpp>

#include "translator/Group_Spelling.h"
#include "translator/Report_Block.h"
#include "translator/Shared_Operations.h"

namespace numwords {
namespace {

// English reads "one hundred twenty three thousand": no joining word, no hyphen, and "one"
// before "hundred" and before every scale word.
struct English_Words {
  const Dictionary_eng& dictionary;
  std::vector<std::string>& words;

  void Append_Hundreds(int hundreds) {
    words.push_back(dictionary.Get_Units(hundreds - 1));
    words.push_back(dictionary.Get_Scales(0));
  }
  void Append_Tens(int tens) { words.push_back(dictionary.Get_Tens(tens - 1)); }
  void Append_Teen(int units) {
    words.push_back(units == 0 ? dictionary.Get_Tens(0) : dictionary.Get_Teens(units - 1));
  }
  void Append_Units(int, int units) {
    if (units != 0) words.push_back(dictionary.Get_Units(units - 1));
  }
  // The word after group `group`: 2 thousand, 3 million, 4 billion, 5 trillion.
  void Append_Scale(int group, int, bool) { words.push_back(dictionary.Get_Scales(group - 1)); }
};

}  // namespace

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
  Clear();
  return !out.fail();  // neither failbit nor badbit; eofbit does not matter
}

bool Translator_eng::Clear() { return Clear_Lists(words, decimal_digits, octal_digits); }

bool Translator_eng::Translate(Digit_List digits, Word_List word_list) {
  Spell_By_Groups(*digits, English_Words{*dictionary, *word_list});
  return !word_list->empty();
}

void Translator_eng::Display(std::ostream& out) {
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
