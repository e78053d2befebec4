#include "driver/Number_Report.h"

#include <boost/make_shared.hpp>
#include <stdexcept>

#include "english/Translator_eng.h"
#include "russian/Translator_rus.h"

namespace numwords {

Number_Report::Number_Report()
    : russian(boost::make_shared<Translator_rus>()),
      english(boost::make_shared<Translator_eng>()),
      storage(boost::make_shared<Storage_Values>()) {}

void Number_Report::Load(std::int64_t value) {
  storage->Set_Value(value);
  if (!russian->Init(storage)) {
    throw std::runtime_error("Error in initialization in class Translator_rus.");
  }
  if (!english->Init(storage)) {
    throw std::runtime_error("Error in initialization in class Translator_eng.");
  }
}

void Number_Report::Write(std::ostream& out) {
  russian->Display(out);
  out << '\n';
  english->Display(out);
  out << '\n';
}

}  // namespace numwords
