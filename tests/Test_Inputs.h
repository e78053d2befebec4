#ifndef NUMWORDS_TESTS_TEST_INPUTS_H
#define NUMWORDS_TESTS_TEST_INPUTS_H

#include <algorithm>
#include <boost/make_shared.hpp>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "console/Input_Buffer.h"
#include "storage/Storage_Values.h"
#include "translator/Lists.h"

namespace numwords {
namespace test {

// What tests hand to the code under test, made from short texts.

inline Digit_List Digits(const std::string& text) {
  Digit_List digits = boost::make_shared<std::vector<int>>();
  for (const char c : text) digits->push_back(c - '0');
  return digits;
}

inline Word_List Words(std::vector<std::string> words = {}) {
  return boost::make_shared<std::vector<std::string>>(std::move(words));
}

// `text`, `count` times over.
inline std::string Repeated(const std::string& text, int count) {
  std::string result;
  for (int i = 0; i < count; ++i) result += text;
  return result;
}

// "twenty one" -> {"twenty ", "one "}: the words as a dictionary keeps them.
inline std::vector<std::string> Split_Words(const std::string& text) {
  std::vector<std::string> words;
  std::string::size_type start = 0;
  while (start < text.size()) {
    std::string::size_type end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    words.push_back(text.substr(start, end - start) + " ");
    start = end + 1;
  }
  return words;
}

inline boost::shared_ptr<Storage_Values> Storage(std::int64_t value) {
  auto storage = boost::make_shared<Storage_Values>();
  storage->Set_Value(value);
  return storage;
}

// The reads of an input that holds `text`: at most `piece` bytes each, as a pipe may give them,
// and then the end; or, with `error`, a read that fails with that errno where the end would be.
inline Input_Buffer::Read_Function Reading(std::string text, int error = 0,
                                           std::size_t piece = 4096) {
  return [text = std::move(text), error, piece, offset = std::size_t{0}](char* into,
                                                                         std::size_t size) mutable {
    if (offset == text.size() && error != 0) {
      errno = error;
      return -1L;
    }
    const std::size_t count = std::min({size, piece, text.size() - offset});
    text.copy(into, count, offset);
    offset += count;
    return static_cast<long>(count);
  };
}

// The reads of an input that gives one of `reads` for each read, in turn: an empty one is an
// end, as a terminal's Ctrl-D, after which the input may go on.
inline Input_Buffer::Read_Function Reads(std::vector<std::string> reads) {
  return [reads = std::move(reads), next = std::size_t{0}](char* into, std::size_t) mutable {
    const std::string& text = reads.at(next++);
    text.copy(into, text.size());
    return static_cast<long>(text.size());
  };
}

// Everything `in` gives up to its next end.
inline std::string Rest_Of(Input_Buffer& in) {
  std::string text;
  for (int c = in.Get(); c != Input_Buffer::end; c = in.Get()) text += static_cast<char>(c);
  return text;
}

// Takes the first `room_in_bytes` bytes and then refuses every write, as a full disk does.
class Full_After : public std::streambuf {
 public:
  explicit Full_After(std::size_t room_in_bytes) : room(room_in_bytes) {}
  std::string taken;

 protected:
  int_type overflow(int_type c) override {
    if (c == traits_type::eof() || taken.size() >= room) return traits_type::eof();
    taken.push_back(traits_type::to_char_type(c));
    return c;
  }

 private:
  std::size_t room;
};

}  // namespace test
}  // namespace numwords

#endif
