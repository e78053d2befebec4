#include "russian/Dictionary_rus.h"

#include <boost/make_shared.hpp>
#include <initializer_list>

#include "console/Console_Text.h"

namespace numwords {
namespace {

// The words are written here in UTF-8 and kept in Windows-1251, converted once.
void Fill(std::vector<std::string>& table, std::initializer_list<const char*> utf8_words) {
  table.reserve(utf8_words.size());
  for (const char* word : utf8_words) table.push_back(Windows_1251_From_Utf8(word));
}

}  // namespace

Dictionary_rus::Dictionary_rus()
    : units(boost::make_shared<std::vector<std::string>>()),
      feminine_units(boost::make_shared<std::vector<std::string>>()),
      teens(boost::make_shared<std::vector<std::string>>()),
      tens(boost::make_shared<std::vector<std::string>>()),
      hundreds(boost::make_shared<std::vector<std::string>>()),
      thousands(boost::make_shared<std::vector<std::string>>()),
      millions(boost::make_shared<std::vector<std::string>>()),
      billions(boost::make_shared<std::vector<std::string>>()),
      trillions(boost::make_shared<std::vector<std::string>>()) {
  Fill(*units,
       {"один ", "два ", "три ", "четыре ", "пять ", "шесть ", "семь ", "восемь ", "девять "});
  Fill(*feminine_units, {"одна ", "две "});
  Fill(*teens, {"одиннадцать ", "двенадцать ", "тринадцать ", "четырнадцать ", "пятнадцать ",
                "шестнадцать ", "семнадцать ", "восемнадцать ", "девятнадцать "});
  Fill(*tens, {"десять ", "двадцать ", "тридцать ", "сорок ", "пятьдесят ", "шестьдесят ",
               "семьдесят ", "восемьдесят ", "девяносто "});
  Fill(*hundreds, {"сто ", "двести ", "триста ", "четыреста ", "пятьсот ", "шестьсот ", "семьсот ",
                   "восемьсот ", "девятьсот "});
  Fill(*thousands, {"тысяча ", "тысячи ", "тысяч "});
  Fill(*millions, {"миллион ", "миллиона ", "миллионов "});
  Fill(*billions, {"миллиард ", "миллиарда ", "миллиардов "});
  Fill(*trillions, {"триллион ", "триллиона ", "триллионов "});
}

}  // namespace numwords
