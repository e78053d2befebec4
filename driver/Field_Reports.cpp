#include "driver/Field_Reports.h"

#include <algorithm>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <cstddef>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/Console_Text.h"
#include "driver/Command_Line.h"
#include "driver/Number_Line.h"
#include "driver/Output_Error.h"
#include "driver/Record_Scanner.h"
#include "driver/Words_Report.h"

namespace numwords {
namespace {

// The first bytes of a field's content, some more than a quote shows, so that the character at
// the cut can be judged whole; and the count of all its bytes.
struct Field_Bytes {
  char first[Input_Line::shown_bytes + longest_character];
  std::size_t size = 0;

  void Keep(int c) {
    if (size < sizeof first) first[size] = static_cast<char>(c);
    ++size;
  }
  void Keep(const char* from, const char* to) {
    size = static_cast<std::size_t>(to - from);
    std::memcpy(first, from, std::min(size, sizeof first));
  }
  bool Whole() const { return size <= sizeof first; }
  std::string Held() const { return std::string(first, std::min(size, sizeof first)); }
};

// The content of the field read, as its reader takes it. A line feed, which a quoted field may
// hold, would end a line's operand: it is given as a byte that no operand has, so that such a
// field is refused, as an argument with a line feed is.
class Field_Content : public Byte_Source {
 public:
  Field_Content(Record_Scanner& record_scanner, Field_Bytes& kept)
      : scanner(record_scanner), bytes(kept) {}

  int Next() override {
    if (ending != 0) return Input_Buffer::end;
    const int c = scanner.Next();
    if (c < 0) {
      ending = c;
      return Input_Buffer::end;
    }
    bytes.Keep(c);
    return c == '\n' ? 0 : c;
  }

  // Reads what the reader left of the field: how it ended, in field_end or record_end.
  int Rest() {
    while (ending == 0) Next();
    return ending;
  }

 private:
  Record_Scanner& scanner;
  Field_Bytes& bytes;
  int ending = 0;
};

class Field_Reports {
 public:
  Field_Reports(Input_Buffer& input, std::ostream& report_out, std::ostream& error_out,
                const Report_Options& report_options)
      : in(input),
        out(report_out),
        errors(error_out),
        options(report_options),
        choice(report_options.fields),
        scanner(input, report_out, report_options.fields.delimiter),
        reading(Reading_Of(report_options)),
        reports(currency_count) {}

  // Throws Output_Error when the output has failed, and Input_Error when the input has.
  void Run() {
    // A byte-order mark is copied, and the field that it begins is read without it.
    if (in.Skip_Byte_Order_Mark()) out.write(byte_order_mark, byte_order_mark_size);
    std::size_t header_left = choice.header_lines;
    while (scanner.Begin()) {
      if (header_left > 0) {
        --header_left;
        Copy_Header();
      } else {
        Report_Record();
      }
      Check_Written(out);
    }
  }

  int Status() const { return status; }

  // The reports before a line on `errors` go out first, so that the line keeps its place among
  // them where both streams lead to one file.
  void Before_Error_Line() {
    status = 1;
    out.flush();
    Check_Written(out);
  }

 private:
  // Reads the record's fields one after another: the operand's by its reader, the currency's
  // kept, every other one only copied.
  void Read_Fields() {
    int ending = Record_Scanner::field_end;
    while (ending != Record_Scanner::record_end) {
      const std::size_t field = scanner.Field();
      if (field == choice.field) {
        ending = Read_Field();
        continue;
      }
      const bool currency = field == choice.currency_field;
      for (ending = scanner.Next(); ending >= 0; ending = scanner.Next()) {
        if (currency) currency_bytes.Keep(ending);
      }
    }
  }

  // Reads the field of the operand, at whose first byte the scanner stands: how it ended.
  int Read_Field() {
    field_bytes = Field_Bytes();
    Field_Content content(scanner, field_bytes);
    try {
      value = Read_Operand_From(content, reading, &blank);
    } catch (const std::runtime_error& refusal) {
      refusal_message = refusal.what();
    }
    return content.Rest();
  }

  // The fields of a record that the buffer holds whole and that has no quote, where they stand.
  void Read_Held_Fields(const char* first, const char* last) {
    fields = 1;
    for (const char* field = first;; ++fields) {
      const auto* delimiter = static_cast<const char*>(
          std::memchr(field, choice.delimiter, static_cast<std::size_t>(last - field)));
      const char* const end = delimiter != nullptr ? delimiter : last;
      if (fields == choice.field) {
        field_bytes.Keep(field, end);
        try {
          value = Read_Operand_From(field, end, reading, &blank);
        } catch (const std::runtime_error& refusal) {
          refusal_message = refusal.what();
        }
      } else if (fields == choice.currency_field) {
        currency_bytes.Keep(field, end);
      }
      if (delimiter == nullptr) return;
      field = delimiter + 1;
    }
  }

  void Report_Record() {
    blank = true;
    refusal_message.clear();
    currency_bytes = Field_Bytes();
    const char* first = nullptr;
    const char* last = nullptr;
    if (scanner.Take_Held_Record(first, last)) {
      Read_Held_Fields(first, last);
      out.write(first, static_cast<std::streamsize>(last - first));
    } else {
      Read_Fields();
      fields = scanner.Field();
    }
    if (scanner.Empty()) return End_Line();

    Currency currency = options.amount_form.currency;
    const bool currency_known =
        choice.currency_field == 0 ||
        (currency_bytes.Whole() && Currency_Of_Name(currency_bytes.Held(), currency));
    Words_Report& report = Report_In(currency);
    bool written = false;
    if (fields >= choice.field && fields >= choice.currency_field && !blank &&
        refusal_message.empty() && currency_known) {
      try {
        report.Load(value);
        report.Write_Fields(out, choice.delimiter);
        written = true;
      } catch (const std::runtime_error& refusal) {
        refusal_message = refusal.what();
      }
    }
    if (!written) report.Write_Blank_Fields(out, choice.delimiter);
    End_Line();

    if (fields < choice.field || fields < choice.currency_field) {
      Before_Error_Line();
      errors << "numwords: line " << scanner.Line() << ": only " << fields
             << (fields == 1 ? " field." : " fields.") << std::endl;
    } else if (blank) {
      return;
    } else if (!refusal_message.empty()) {
      Before_Error_Line();
      errors << "numwords: line " << scanner.Line() << ", field " << choice.field << ": '";
      Console_Write_Input(errors, field_bytes.Held(), Input_Line::shown_bytes);
      errors << "': " << refusal_message << std::endl;
    } else if (!currency_known) {
      Before_Error_Line();
      errors << "numwords: line " << scanner.Line() << ", field " << choice.currency_field
             << ": unknown currency '";
      Console_Write_Input(errors, currency_bytes.Held(), Input_Line::shown_bytes);
      errors << "'; " << Currency_Choices() << std::endl;
    }
  }

  // Copies a record of the header, with the titles in the fields added.
  void Copy_Header() {
    while (scanner.Next() != Record_Scanner::record_end) {
    }
    if (scanner.Empty()) return End_Line();
    const std::size_t added = Report_In(options.amount_form.currency).Languages();
    for (std::size_t i = 0; i < added; ++i) {
      out.put(choice.delimiter);
      if (i < choice.titles.size()) Write_Title(choice.titles[i]);
    }
    End_Line();
  }

  // A title as typed, in double quotes, each of its quotes doubled, where it holds the
  // delimiter, a quote or a line end.
  void Write_Title(const std::string& title) {
    if (title.find_first_of(std::string{choice.delimiter, '"', '\n', '\r'}) == std::string::npos) {
      Console_Write_Typed(out, title);
      return;
    }
    std::string quoted = "\"";
    for (const char c : title) {
      quoted += c;
      if (c == '"') quoted += '"';
    }
    quoted += '"';
    Console_Write_Typed(out, quoted);
  }

  void End_Line() {
    const char* const line_end = scanner.Line_End();
    out.write(line_end, static_cast<std::streamsize>(std::strlen(line_end)));
  }

  // The words of a record in `currency`, made at its first record.
  Words_Report& Report_In(Currency currency) {
    boost::shared_ptr<Words_Report>& report = reports[static_cast<std::size_t>(currency)];
    if (!report) {
      Report_Options in_currency = options;
      in_currency.amount_form.currency = currency;
      report = boost::make_shared<Words_Report>(in_currency);
    }
    return *report;
  }

  Input_Buffer& in;
  std::ostream& out;
  std::ostream& errors;
  const Report_Options& options;
  const Field_Choice& choice;
  Record_Scanner scanner;
  Reading reading;
  std::vector<boost::shared_ptr<Words_Report>> reports;  // by currency
  // Of the record being read: its operand and how it was judged, and the fields' bytes.
  Operand_Value value;
  bool blank = true;
  std::string refusal_message;
  Field_Bytes field_bytes;
  Field_Bytes currency_bytes;
  std::size_t fields = 0;
  int status = 0;
};

}  // namespace

int Report_Fields(Input_Buffer& input, std::ostream& out, std::ostream& errors,
                  const Report_Options& options) {
  Field_Reports reports(input, out, errors, options);
  try {
    reports.Run();
  } catch (const Input_Error& error) {
    reports.Before_Error_Line();
    errors << "numwords: could not read standard input: " << error.what() << std::endl;
  }
  return reports.Status();
}

}  // namespace numwords
