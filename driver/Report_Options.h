#ifndef NUMWORDS_DRIVER_REPORT_OPTIONS_H
#define NUMWORDS_DRIVER_REPORT_OPTIONS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "translator/Amount.h"
#include "translator/Number_Form.h"
#include "translator/Numeral_Grammar.h"
#include "translator/Text_Style.h"

namespace numwords {

// What every operand of a run is, each read by its own rule (driver/Number_Line.h) and written
// in its own way: a number of the report, whose blocks spell its decimal and octal digits; a
// whole number of the words alone, in the numeral's form; an amount of money; a date or a year
// alone; a year. All but the report write the words alone, a line for each language.
enum class Operand_Kind : std::uint8_t { report_number, words, amount, date, year };

const std::size_t operand_kind_count = 5;

// The decimal mark of the numbers and amounts read: a point or a comma, each where no group of
// thousands can be read, or the one named alone, the other then grouping.
enum class Decimal_Mark : std::uint8_t { either, comma, point };

// Of standard input read as records of fields, each line's operand in one of them, with the
// words added as more fields: the field's number, counted from 1, or 0 where each line is an
// operand; the delimiter between fields; the lines of the header, copied with the titles of the
// added fields, as typed, in their order; the field of each line's currency, or 0.
struct Field_Choice {
  std::size_t field = 0;
  char delimiter = '\t';
  std::size_t header_lines = 0;
  std::vector<std::string> titles;
  std::size_t currency_field = 0;
};

// What is written for each operand: its kind, in both languages, Russian first, or in one, and
// the form of its words.
struct Report_Options {
  enum class Languages : std::uint8_t { both, russian, english };

  // Written as the list of what it holds: {Languages::english, Operand_Kind::words}.
  Report_Options(Languages chosen = Languages::both, Operand_Kind operand_kind = {})
      : languages(chosen), kind(operand_kind) {}

  Languages languages;
  Operand_Kind kind;
  // Of the words: the numeral's grammar, of which an amount and a date take the case alone.
  Numeral_Grammar grammar;
  bool gender_given = false;  // whether -g named it, a gender that a fraction's words never take
  Text_Style style;
  Amount_Form amount_form;  // of an amount
  Number_Form number_form;  // of a number or an amount
  Decimal_Mark decimal_mark = Decimal_Mark::either;
  Field_Choice fields;  // of standard input

  bool Russian() const { return languages != Languages::english; }
  bool English() const { return languages != Languages::russian; }
};

}  // namespace numwords

#endif
