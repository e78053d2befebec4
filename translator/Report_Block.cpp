#include "translator/Report_Block.h"

#include <boost/make_shared.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/Console_Text.h"

namespace numwords {
namespace {

// The digits, each 0 to 9, a space and the suffix. Translate has refused a list that holds any
// other value.
void Write_Digit_Line(std::ostream& out, const std::vector<int>& digits,
                      const std::string& suffix) {
  std::string text;
  for (const int digit : digits) text += static_cast<char>('0' + digit);
  text += ' ';
  out << text;
  Console_Write(out, suffix);
  out << '\n';
}

}  // namespace

void Display_Report(Translator_base& translator, std::ostream& out, const Report_Texts& texts,
                    const Digit_List& decimal_digits, const Digit_List& octal_digits) {
  const Word_List decimal_words = boost::make_shared<std::vector<std::string>>();
  const Word_List octal_words = boost::make_shared<std::vector<std::string>>();
  // Room for the longest list at once, so that a list never grows word by word: 15 digits spell
  // at most 25 words.
  decimal_words->reserve(32);
  octal_words->reserve(32);

  if (!translator.Translate(decimal_digits, decimal_words)) {
    throw std::runtime_error(texts.decimal_failure);
  }
  if (!translator.Translate(octal_digits, octal_words)) {
    throw std::runtime_error(texts.octal_failure);
  }

  if (texts.header_in_console_code_page) {
    Console_Write(out, texts.header);
  } else {
    out << texts.header;
  }
  out << '\n';
  Write_Digit_Line(out, *decimal_digits, texts.decimal_suffix);
  Write_Digit_Line(out, *octal_digits, texts.octal_suffix);

  // The two word lines go out as one list: the decimal words, with the rest appended.
  const Word_List& result = decimal_words;
  result->push_back(texts.decimal_suffix);
  result->push_back("\n");
  result->insert(result->end(), octal_words->begin(), octal_words->end());
  result->push_back(texts.octal_suffix);
  result->push_back("\n");
  if (!translator.Print_Words(out, result)) throw std::runtime_error(texts.display_failure);
}

}  // namespace numwords
