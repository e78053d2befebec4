#include "driver/Number_Line.h"

#include <algorithm>
#include <cstring>

#include "driver/Amount_Grammar.h"
#include "driver/Date_Grammar.h"
#include "driver/Digit_Groups.h"
#include "driver/Number_Grammar.h"
#include "driver/Words_Grammar.h"
#include "russian/Own_Noun_rus.h"
#include "storage/Storage_Values.h"

namespace numwords {
namespace {

const int end_of_input = Input_Buffer::end;

// Refuses a number of the words alone whose count asks for a form that the noun of --noun lacks.
void Check_Noun_Form(const Operand_Value& value, const Reading& reading) {
  if (!reading.noun_lacks_forms || reading.kind != Operand_Kind::words) return;
  const auto count_class = declension_rus::Count_Class_Of(value.number, value.Has_Fraction());
  const char* const refusal = reading.lacking_noun_forms[static_cast<std::size_t>(count_class)];
  if (refusal != nullptr) throw std::runtime_error(refusal);
}

// The rule of a number of the words alone that `reading` asks for.
Words_Rule Words_Rule_Of(const Reading& reading) {
  Words_Rule rule;
  rule.no_break_space = reading.no_break_space;
  rule.decimal_mark = reading.decimal_mark;
  rule.fraction_refusal = reading.fraction_refusal;
  rule.percent = reading.percent;
  return rule;
}

// What `reading` asks for, from `next()`, which gives one byte (0 to 255) after another and then
// end_of_input, each kind by its own rule.
template <class Next>
Operand_Value Read_Operand(Next next, const Reading& reading, bool* only_blanks = nullptr) {
  const int end = end_of_input;
  const int no_break_space = reading.no_break_space;
  Operand_Value value;
  switch (reading.kind) {
    case Operand_Kind::report_number:
      value.number = Read_Report_Number(next, end, only_blanks);
      break;
    case Operand_Kind::words:
      value = Read_Words_Value(next, end, Words_Rule_Of(reading), only_blanks);
      break;
    case Operand_Kind::amount:
      value.amount = Read_Amount(next, end, no_break_space, only_blanks, reading.decimal_mark);
      break;
    case Operand_Kind::date:
      value.date = Read_Date(next, end, only_blanks);
      break;
    case Operand_Kind::year:
      value.date.year = Read_Year(next, end, no_break_space, only_blanks);
      break;
  }
  Check_Noun_Form(value, reading);
  return value;
}

// The bytes from `next` to `last`, one at a time, and then end_of_input.
struct Bytes {
  const char* next;
  const char* last;

  int operator()() { return next != last ? static_cast<unsigned char>(*next++) : end_of_input; }
};

// An operand of plain digits, the most common of all, into `value` without the rule's walk: 1 to
// 13 digits, perhaps with the CR of a CRLF line end, which every kind but the date takes as they
// stand. False for anything else, which its rule reads.
bool Read_Plain_Digits(const char* first, const char* last, const Reading& reading,
                       Operand_Value& value) {
  if (last != first && last[-1] == '\r') --last;
  if (first == last || last - first > 13 || reading.kind == Operand_Kind::date) return false;
  std::int64_t number = 0;
  for (const char* digit = first; digit != last; ++digit) {
    if (!Is_Digit(*digit)) return false;
    number = number * 10 + (*digit - '0');
  }
  value = Operand_Value();
  switch (reading.kind) {
    case Operand_Kind::report_number:
    case Operand_Kind::words:
      value.number = number;
      break;
    case Operand_Kind::amount:
      value.amount.whole = number;
      break;
    case Operand_Kind::year:
      value.date.year = Year_Of(number);
      break;
    case Operand_Kind::date:
      break;
  }
  return true;
}

// What the bytes from `first` to `last` stand for, without a line end, as `reading` asks.
Operand_Value Read_Bytes(const char* first, const char* last, const Reading& reading,
                         bool* only_blanks = nullptr) {
  Operand_Value value;
  if (Read_Plain_Digits(first, last, reading, value)) {
    if (only_blanks != nullptr) *only_blanks = false;
    Check_Noun_Form(value, reading);
    return value;
  }
  return Read_Operand(Bytes{first, last}, reading, only_blanks);
}

// The refusal of what is no operand of `kind` at all, such as an argument that holds a line feed.
const char* Not_Of_Kind_Message(Operand_Kind kind) {
  switch (kind) {
    case Operand_Kind::amount:
      return not_an_amount_message;
    case Operand_Kind::date:
      return not_a_date_message;
    case Operand_Kind::year:
      return not_a_year_message;
    case Operand_Kind::report_number:
    case Operand_Kind::words:
      break;
  }
  return not_digits_message;
}

// The bytes of a byte-order mark at the start of an argument, which are skipped.
std::size_t Byte_Order_Mark_Size(const std::string& argument) {
  return argument.compare(0, byte_order_mark_size, byte_order_mark) == 0 ? byte_order_mark_size : 0;
}

// The characters of `in` one at a time, so that no length of the line is held, and the lines
// after it stay in the buffer; a read that fails throws Input_Error.
auto Characters_Of(Input_Buffer& in) {
  return [&in] {
    const int c = in.Get();
    if (c == end_of_input && in.Error() != 0) throw Input_Error(in.Error());
    return c;
  };
}

// Judges the line from `first` to its line feed at `feed`, which the buffer holds whole.
void Judge_Held_Line(const char* first, const char* feed, Input_Line& line,
                     const Reading& reading) {
  const auto size = static_cast<std::size_t>(feed - first);
  std::memcpy(line.first_bytes, first, std::min(size, sizeof line.first_bytes));
  // A CR before the line feed is part of the line end.
  line.size = size > 0 && feed[-1] == '\r' ? size - 1 : size;
  try {
    line.value = Read_Bytes(first, feed, reading, &line.blank);
  } catch (const std::runtime_error& refusal) {
    line.refusal = refusal.what();
  }
}

// Judges the line that `in` gives from where it stands, one byte at a time, up to its line end
// or the input's end: a line that the buffer does not hold whole, of any length.
void Judge_Line_Read(Input_Buffer& in, Input_Line& line, const Reading& reading) {
  std::size_t size = 0;  // the bytes of the line before its line feed
  int last = end_of_input;
  bool ended = false;
  // The rules take no byte after the line's end; the rest of a refused line is read after it.
  const auto next = [&in, &line, &size, &last, &ended]() -> int {
    const int c = in.Get();
    if (c == end_of_input || c == '\n') {
      if (c == end_of_input && in.Error() != 0) throw Input_Error(in.Error());
      ended = true;
      return end_of_input;
    }
    if (size < sizeof line.first_bytes) line.first_bytes[size] = static_cast<char>(c);
    ++size;
    last = c;
    return c;
  };
  try {
    line.value = Read_Operand(next, reading, &line.blank);
  } catch (const std::runtime_error& refusal) {
    line.refusal = refusal.what();
  }
  while (!ended) next();
  line.size = last == '\r' ? size - 1 : size;
}

}  // namespace

Reading Reading_Of(const Report_Options& options) {
  Reading reading;
  reading.kind = options.kind;
  if (options.kind != Operand_Kind::report_number) reading.no_break_space = Typed_No_Break_Space();
  const Count_Noun& noun = options.number_form.noun;
  // An ordinal takes the form after 1, which every noun has.
  if (noun.kind == Count_Noun::Kind::own && options.Russian() && !options.grammar.ordinal) {
    const Own_Noun_rus own(noun.forms, options.grammar.grammatical_case);
    for (std::size_t i = 0; i < declension_rus::count_class_count; ++i) {
      const auto count_class = static_cast<declension_rus::Count_Class>(i);
      if (own.After(count_class) != nullptr) continue;
      reading.lacking_noun_forms[i] = Own_Noun_rus::Lacking_Message(count_class);
      reading.noun_lacks_forms = true;
    }
  }
  reading.decimal_mark = options.decimal_mark;
  // A fraction's whole part and numerator are cardinals, always feminine (одна целая).
  if (options.grammar.ordinal) {
    reading.fraction_refusal = fraction_ordinal_message;
  } else if (options.gender_given) {
    reading.fraction_refusal = fraction_gender_message;
  }
  reading.percent = options.number_form.noun.kind == Count_Noun::Kind::percent;
  return reading;
}

Operand_Value Read_Operand_Line(Input_Buffer& in, const Reading& reading) {
  in.Skip_Byte_Order_Mark();
  return Read_Operand(Characters_Of(in), reading);
}

bool Read_Input_Line(Input_Buffer& in, Input_Line& line, const Reading& reading) {
  if (in.Peek() == end_of_input) {
    if (in.Error() != 0) throw Input_Error(in.Error());
    return false;
  }
  line.refusal.clear();
  line.blank = false;
  // Most lines stand whole in the buffer, and are judged where they stand.
  const char* const first = in.Held();
  const auto* const feed = static_cast<const char*>(std::memchr(first, '\n', in.Held_Size()));
  if (feed != nullptr) {
    Judge_Held_Line(first, feed, line, reading);
    in.Skip(static_cast<std::size_t>(feed + 1 - first));
  } else {
    Judge_Line_Read(in, line, reading);
  }
  return true;
}

Operand_Value Read_Operand_From(Byte_Source& source, const Reading& reading, bool* only_blanks) {
  return Read_Operand([&source] { return source.Next(); }, reading, only_blanks);
}

Operand_Value Read_Operand_From(const char* first, const char* last, const Reading& reading,
                                bool* only_blanks) {
  return Read_Bytes(first, last, reading, only_blanks);
}

Operand_Value Operand_Of_Argument(const std::string& argument, const Reading& reading) {
  if (argument.find('\n') != std::string::npos) {
    throw std::runtime_error(Not_Of_Kind_Message(reading.kind));
  }
  const char* const first = argument.data() + Byte_Order_Mark_Size(argument);
  return Read_Bytes(first, argument.data() + argument.size(), reading);
}

}  // namespace numwords
