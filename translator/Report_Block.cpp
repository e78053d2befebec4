#include "translator/Report_Block.h"

#include <boost/make_shared.hpp>
#include <cstddef>
#include <stdexcept>

namespace numwords {
namespace {

std::size_t Text_Size(const std::vector<std::string>& pieces) {
  std::size_t size = 0;
  for (const std::string& piece : pieces) size += piece.size();
  return size;
}

void Append_Digits(std::string& block, const std::vector<int>& digits) {
  for (const int digit : digits) {
    if (digit >= 0 && digit <= 9) {
      block += static_cast<char>('0' + digit);
    } else {
      block += std::to_string(digit);  // as a stream writes an int; not seen from Init's lists
    }
  }
}

void Append_Words(std::string& block, const std::vector<std::string>& words) {
  for (const std::string& word : words) block += word;
}

}  // namespace

void Display_Report(Translator_base& translator, std::ostream& out, const Report_Texts& texts,
                    const Digit_List& decimal_digits, const Digit_List& octal_digits) {
  const Word_List decimal_words = boost::make_shared<std::vector<std::string>>();
  const Word_List octal_words = boost::make_shared<std::vector<std::string>>();

  if (!translator.Translate(decimal_digits, decimal_words)) {
    throw std::runtime_error(texts.decimal_failure);
  }
  if (!translator.Translate(octal_digits, octal_words)) {
    throw std::runtime_error(texts.octal_failure);
  }

  // The whole block goes out in one piece, so that it costs one conversion rather than one per
  // word; the header is left out of it when it is written as it is.
  std::string block;
  block.reserve(texts.header.size() + decimal_digits->size() + octal_digits->size() +
                2 * (texts.decimal_suffix.size() + texts.octal_suffix.size()) +
                Text_Size(*decimal_words) + Text_Size(*octal_words) + 8);
  if (texts.header_needs_conversion) {
    block += texts.header;
  } else {
    out << texts.header;
  }
  block += '\n';
  Append_Digits(block, *decimal_digits);
  block += ' ';
  block += texts.decimal_suffix;
  block += '\n';
  Append_Digits(block, *octal_digits);
  block += ' ';
  block += texts.octal_suffix;
  block += '\n';
  Append_Words(block, *decimal_words);
  block += texts.decimal_suffix;
  block += '\n';
  Append_Words(block, *octal_words);
  block += texts.octal_suffix;
  block += '\n';

  const Word_List result = boost::make_shared<std::vector<std::string>>();
  result->push_back(std::move(block));
  if (!translator.Print_Words(out, result)) throw std::runtime_error(texts.display_failure);
}

}  // namespace numwords
