#include "driver/Dialogue.h"

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "console/Console_Text.h"
#include "english/Translator_eng.h"
#include "russian/Translator_rus.h"
#include "storage/Storage_Values.h"

namespace numwords {
namespace {

const std::int64_t largest_value = 9999999999999;

const char* const size_message =
    "Size of value is more than 13 symbols or not all symbols are digits. Please enter less value.";

// A blank that may stand on the number's line besides it; a line feed ends the line.
bool Blank_On_Line(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The number is the whole line. The stream's formatted extraction skips leading white space and
// empty lines and takes a sign and the digits; the rest of the number's line may hold blanks
// alone, and is read a character at a time, so that no length of it is held. The lines after it
// are never read. A character of any other kind on the line refuses the input before its value
// is looked at.
std::int64_t Read_Value(std::istream& in) {
  std::int64_t value = 0;
  const bool extracted = static_cast<bool>(in >> value);
  in.clear();
  for (int c = in.get(); c != '\n' && c != std::istream::traits_type::eof(); c = in.get()) {
    if (!Blank_On_Line(c)) throw std::runtime_error(not_digits_message);
  }
  if (extracted) return value;
  // A failed extraction leaves the largest value after a positive overflow, the smallest after
  // a negative one and 0 when there was no number at all.
  if (value == std::numeric_limits<std::int64_t>::max()) throw std::runtime_error(size_message);
  throw std::runtime_error(not_digits_message);
}

void Run(std::istream& in, std::ostream& out,
         const std::function<void(std::ostream&)>& wait_for_key) {
  const boost::shared_ptr<Translator_base> russian = boost::make_shared<Translator_rus>();
  const boost::shared_ptr<Translator_base> english = boost::make_shared<Translator_eng>();
  const boost::shared_ptr<Storage_Values> storage = boost::make_shared<Storage_Values>();

  Console_Write(out, Windows_1251_From_Utf8("Введите число: "));
  out << std::endl;

  const std::int64_t value = Read_Value(in);
  if (value > largest_value) throw std::runtime_error(size_message);
  storage->Set_Value(value);
  if (!russian->Init(storage)) {
    throw std::runtime_error("Error in initialization in class Translator_rus.");
  }
  if (!english->Init(storage)) {
    throw std::runtime_error("Error in initialization in class Translator_eng.");
  }

  out << std::endl;
  russian->Display(out);
  out << std::endl;
  english->Display(out);
  out << std::endl;
  wait_for_key(out);
}

}  // namespace

int Run_Dialogue(std::istream& in, std::ostream& out,
                 const std::function<void(std::ostream&)>& wait_for_key) {
  try {
    Run(in, out, wait_for_key);
    return 0;
  } catch (const std::runtime_error& error) {
    out << error.what() << std::endl;
  } catch (...) {
    out << "Unknown error." << std::endl;
  }
  wait_for_key(out);
  return 1;
}

}  // namespace numwords
