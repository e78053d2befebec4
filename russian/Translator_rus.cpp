#include "russian/Translator_rus.h"

#include <algorithm>
#include <boost/make_shared.hpp>

#include "console/Console_Text.h"
#include "translator/Digit_Reversal.h"
#include "translator/Report_Block.h"
#include "translator/Shared_Operations.h"

namespace numwords {
namespace {

// Which form of a scale word follows a count, from the count's last two digits: form 0 after
// 1 (тысяча), form 1 after 2 to 4 (тысячи), form 2 after anything else and after 11 to 19 (тысяч).
int Scale_Form(int units, bool teen) {
  if (teen) return 2;
  if (units == 1) return 0;
  if (units >= 2 && units <= 4) return 1;
  return 2;
}

// The scale word that stands after group `group` + 1: 1 thousands, 2 millions, 3 billions,
// 4 trillions. Nothing is known above the trillions.
std::string Scale_Word(const Dictionary_rus& dictionary, int group, int form) {
  switch (group) {
    case 1:
      return dictionary.Get_Thousands(form);
    case 2:
      return dictionary.Get_Millions(form);
    case 3:
      return dictionary.Get_Billions(form);
    case 4:
      return dictionary.Get_Trillions(form);
    default:
      return std::string();
  }
}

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
  Clear();
  return Stream_Good(out);
}

bool Translator_rus::Clear() { return Clear_Lists(words, decimal_digits, octal_digits); }

// Walks the digits from the units end, three at a time, appending each group's words in reverse
// reading order followed by the scale word of the group above, whose form the next group's last
// two digits decide; one reversal at the end puts the words in reading order. A group of three
// zeros takes back the scale word meant for it.
bool Translator_rus::Translate(Digit_List digits, Word_List word_list) {
  std::vector<std::string>& out = *word_list;
  const Digit_Reversal reversal(*digits);
  const std::vector<int>& d = *digits;
  const std::size_t size = d.size();
  std::size_t p = 0;
  for (int group = 1; p < size; ++group) {
    const bool teen = p + 1 < size && d[p + 1] == 1;
    bool all_zero = true;
    const int units = d[p];
    if (units != 0) all_zero = false;
    if (group == 2 && !teen && (units == 1 || units == 2)) {
      out.push_back(dictionary->Get_Feminine_Units(units - 1));  // одна тысяча, две тысячи
    } else if (units != 0) {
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
        out.push_back(dictionary->Get_Hundreds(hundreds - 1));
      }
      ++p;
    }
    if (p < size && all_zero && group > 1 && !out.empty()) out.pop_back();
    if (p < size) {
      const bool next_teen = p + 1 < size && d[p + 1] == 1;
      out.push_back(Scale_Word(*dictionary, group, Scale_Form(d[p], next_teen)));
    }
  }
  std::reverse(out.begin(), out.end());
  return !out.empty();
}

void Translator_rus::Display(std::ostream& out) {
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
