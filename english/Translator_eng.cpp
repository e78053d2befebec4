#include "english/Translator_eng.h"

#include <algorithm>
#include <boost/make_shared.hpp>

#include "translator/Digit_Reversal.h"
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
  Clear();
  return Stream_Good(out);
}

bool Translator_eng::Clear() { return Clear_Lists(words, decimal_digits, octal_digits); }

// Walks the digits from the units end, three at a time, appending each group's words in reverse
// reading order followed by the scale word of the group above; one reversal at the end puts the
// words in reading order. A group of three zeros takes back the scale word meant for it.
bool Translator_eng::Translate(Digit_List digits, Word_List word_list) {
  std::vector<std::string>& out = *word_list;
  const Digit_Reversal reversal(*digits);
  const std::vector<int>& d = *digits;
  const std::size_t size = d.size();
  std::size_t p = 0;
  for (int group = 1; p < size; ++group) {
    bool all_zero = true;
    const int units = d[p];
    if (units != 0) {
      all_zero = false;
      out.push_back(dictionary->Get_Units(units - 1));
    }
    ++p;
    if (p < size) {
      const int tens = d[p];
      if (tens != 0) all_zero = false;
      if (tens >= 2) {
        out.push_back(dictionary->Get_Tens(tens - 1));
      } else if (tens == 1 && units == 0) {
        out.push_back(dictionary->Get_Tens(0));
      } else if (tens == 1) {
        out.pop_back();  // the units word becomes part of the teen
        out.push_back(dictionary->Get_Teens(units - 1));
      }
      ++p;
    }
    if (p < size) {
      const int hundreds = d[p];
      if (hundreds != 0) {
        all_zero = false;
        out.push_back(dictionary->Get_Scales(0));
        out.push_back(dictionary->Get_Units(hundreds - 1));
      }
      ++p;
    }
    if (p < size && all_zero && group > 1 && !out.empty()) out.pop_back();
    if (p < size) out.push_back(group <= 4 ? dictionary->Get_Scales(group) : std::string());
  }
  std::reverse(out.begin(), out.end());
  return !out.empty();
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
