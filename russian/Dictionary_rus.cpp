/*
 * Fills the Russian word tables, converting each UTF-8 literal to Windows-1251 as the constructor
 * runs, so lookups afterwards just index ready strings.
 */
#include "russian/Dictionary_rus.h"

#include <boost/make_shared.hpp>
#include <initializer_list>
#include <vector>

#include "console/Console_Text.h"

namespace numwords {
namespace {

// The words are written here in UTF-8 and kept in Windows-1251, converted once.
Word_Table Table(std::initializer_list<const char*> utf8_words) {
  Word_Table table = boost::make_shared<std::vector<std::string>>();
  for (const char* word : utf8_words) table->push_back(Windows_1251_From_Utf8(word));
  return table;
}

}  // namespace

// The callers' index arithmetic relies on the order of the words. Ten stands first among the tens
// and the teens begin at eleven, so 13 is entry 2 of the teens. Each scale table lists its forms
// as Scale_Form numbers them: 0 after 1, 1 after 2 to 4, 2 otherwise.
Dictionary_rus::Dictionary_rus()
    : units(Table(
          {"один ", "два ", "три ", "четыре ", "пять ", "шесть ", "семь ", "восемь ", "девять "})),
      feminine_units(Table({"одна ", "две "})),
      teens(Table({"одиннадцать ", "двенадцать ", "тринадцать ", "четырнадцать ", "пятнадцать ",
                   "шестнадцать ", "семнадцать ", "восемнадцать ", "девятнадцать "})),
      tens(Table({"десять ", "двадцать ", "тридцать ", "сорок ", "пятьдесят ", "шестьдесят ",
                  "семьдесят ", "восемьдесят ", "девяносто "})),
      hundreds(Table({"сто ", "двести ", "триста ", "четыреста ", "пятьсот ", "шестьсот ",
                      "семьсот ", "восемьсот ", "девятьсот "})),
      thousands(Table({"тысяча ", "тысячи ", "тысяч "})),
      millions(Table({"миллион ", "миллиона ", "миллионов "})),
      billions(Table({"миллиард ", "миллиарда ", "миллиардов "})),
      trillions(Table({"триллион ", "триллиона ", "триллионов "})) {}

}  // namespace numwords
