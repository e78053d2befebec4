#include "translator/Report_Block.h"

#include <boost/make_shared.hpp>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace numwords {
namespace {

// As a stream writes the ints; Init's lists hold 0 to 9 only.
std::string Digit_Text(const std::vector<int>& digits) {
  std::string text;
  text.reserve(digits.size());
  for (const int digit : digits) {
    if (digit >= 0 && digit <= 9) {
      text += static_cast<char>('0' + digit);
    } else {
      text += std::to_string(digit);
    }
  }
  return text;
}

// The pieces of a block after its header, in order, each handed to `take`.
template <class Take>
void For_Each_Piece(const Report_Texts& texts, const std::string& decimal_text,
                    const std::string& octal_text, const std::vector<std::string>& decimal_words,
                    const std::vector<std::string>& octal_words, Take&& take) {
  const std::string_view line_end = "\n";
  const std::string_view space = " ";
  take(line_end);
  take(decimal_text);
  take(space);
  take(texts.decimal_suffix);
  take(line_end);
  take(octal_text);
  take(space);
  take(texts.octal_suffix);
  take(line_end);
  for (const std::string& word : decimal_words) take(word);
  take(texts.decimal_suffix);
  take(line_end);
  for (const std::string& word : octal_words) take(word);
  take(texts.octal_suffix);
  take(line_end);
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
  // word; the header is left out of it when it is written as it is. It is measured first and
  // then filled, with a single allocation.
  const std::string decimal_text = Digit_Text(*decimal_digits);
  const std::string octal_text = Digit_Text(*octal_digits);
  const std::string_view header =
      texts.header_needs_conversion ? std::string_view(texts.header) : std::string_view();
  std::size_t size = header.size();
  For_Each_Piece(texts, decimal_text, octal_text, *decimal_words, *octal_words,
                 [&size](std::string_view piece) { size += piece.size(); });
  std::string block(size, '\0');
  char* at = &block[0];
  const auto put = [&at](std::string_view piece) {
    piece.copy(at, piece.size());
    at += piece.size();
  };
  put(header);
  For_Each_Piece(texts, decimal_text, octal_text, *decimal_words, *octal_words, put);

  if (!texts.header_needs_conversion) out << texts.header;
  // The decimal words are in the block now; their list, with its memory, carries the block.
  const Word_List& result = decimal_words;
  result->clear();
  result->push_back(std::move(block));
  if (!translator.Print_Words(out, result)) throw std::runtime_error(texts.display_failure);
}

}  // namespace numwords
