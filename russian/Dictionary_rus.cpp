#include "russian/Dictionary_rus.h"

#include <boost/make_shared.hpp>
#include <cstddef>
#include <initializer_list>

#include "console/Console_Text.h"

namespace numwords {
namespace {

// The words are written here in UTF-8 and kept in Windows-1251, converted once.
void Fill(std::vector<std::string>& table, std::initializer_list<const char*> utf8_words) {
  table.reserve(utf8_words.size());
  for (const char* word : utf8_words) table.push_back(Windows_1251_From_Utf8(word));
}

const std::string& Word(const boost::shared_ptr<std::vector<std::string>>& table, int index) {
  return table->at(static_cast<std::size_t>(index));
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
  Fill(*units, {"один ", "два ", "три ", "четыре ", "пять ", "шесть ", "семь ", "восемь ",
                "девять "});
  Fill(*feminine_units, {"одна ", "две "});
  Fill(*teens, {"одиннадцать ", "двенадцать ", "тринадцать ", "четырнадцать ", "пятнадцать ",
                "шестнадцать ", "семнадцать ", "восемнадцать ", "девятнадцать "});
  Fill(*tens, {"десять ", "двадцать ", "тридцать ", "сорок ", "пятьдесят ", "шестьдесят ",
               "семьдесят ", "восемьдесят ", "девяносто "});
  Fill(*hundreds, {"сто ", "двести ", "триста ", "четыреста ", "пятьсот ", "шестьсот ",
                   "семьсот ", "восемьсот ", "девятьсот "});
  Fill(*thousands, {"тысяча ", "тысячи ", "тысяч "});
  Fill(*millions, {"миллион ", "миллиона ", "миллионов "});
  Fill(*billions, {"миллиард ", "миллиарда ", "миллиардов "});
  Fill(*trillions, {"триллион ", "триллиона ", "триллионов "});
}

const std::string& Dictionary_rus::Get_Units(int index) const { return Word(units, index); }
const std::string& Dictionary_rus::Get_Feminine_Units(int index) const {
  return Word(feminine_units, index);
}
const std::string& Dictionary_rus::Get_Teens(int index) const { return Word(teens, index); }
const std::string& Dictionary_rus::Get_Tens(int index) const { return Word(tens, index); }
const std::string& Dictionary_rus::Get_Hundreds(int index) const { return Word(hundreds, index); }
const std::string& Dictionary_rus::Get_Thousands(int index) const { return Word(thousands, index); }
const std::string& Dictionary_rus::Get_Millions(int index) const { return Word(millions, index); }
const std::string& Dictionary_rus::Get_Billions(int index) const { return Word(billions, index); }
const std::string& Dictionary_rus::Get_Trillions(int index) const { return Word(trillions, index); }

}  // namespace numwords
