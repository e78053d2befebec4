// The fields of records, end to end: the built program on a file of records, standard output
// compared byte for byte, which is the file itself with the words added before each line's end.
#include <gtest/gtest.h>
#include <locale.h>

#include <string>
#include <vector>

#include "tests/Environment_Setting.h"
#include "tests/Program_Run.h"

namespace {

using numwords::test::Program_Run;
using numwords::test::Run_Program_With;

// A run and what it must give. The records are copied as they are, in whatever encoding and
// with their own line ends, so `out` is compared as it is; standard error is the program's own
// text, and goes out as that does.
struct Fields_Case {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  std::string out;
  std::string err;
  int status;
};

void Expect_Fields(const std::vector<Fields_Case>& cases) {
  for (const Fields_Case& c : cases) {
    const Program_Run run = Run_Program_With(c.arguments, c.input);
    EXPECT_EQ(run.out, c.out) << c.name;
    EXPECT_EQ(run.err, numwords::test::Redirected(c.err)) << c.name;
    EXPECT_EQ(run.status, c.status) << c.name;
  }
}

const std::string not_digits =
    "There are not all symbols are digits. Please enter the correct value.";

// English words alone, which every console's code page holds, so that a Windows build proves
// its line ends too.
TEST(Fields_End_To_End, RecordsKeepTheirBytesAndTakeTheWordsBeforeTheirLineEnd) {
  Expect_Fields({
      {"a tab by default, LF",
       {"-l", "en", "--field=2", "-"},
       "a\t5\nb\t21\n",
       "a\t5\tfive\nb\t21\ttwenty one\n",
       "",
       0},
      {"CRLF and LF in one file, and the last line without its end",
       {"-l", "en", "--field=1", "-d", ";", "-"},
       "7;x\r\n8;y\n9",
       "7;x;seven\r\n8;y;eight\n9;nine",
       "",
       0},
      {"a field in quotes holds the delimiter, a doubled quote and a line end; a record is "
       "numbered by the line where it begins",
       {"-l", "en", "--field=2", "-d", ";", "-"},
       "\"a;b\";1\n\"c\nd\";2\n\"e\"\"f\";x\n",
       "\"a;b\";1;one\n\"c\nd\";2;two\n\"e\"\"f\";x;\n",
       "numwords: line 4, field 2: 'x': " + not_digits + "\n",
       1},
      {"the field read in quotes, and a quote inside an unquoted field",
       {"-l", "en", "-a", "--field=1", "-d", ",", "-"},
       "\"1,234.50\",a\"b\n",
       "\"1,234.50\",a\"b,One thousand two hundred thirty four rubles and 50 kopecks\n",
       "",
       0},
      {"a quoted field that holds a line feed is refused, as an argument with one is",
       {"-l", "en", "--field=1", "-d", ";", "-"},
       "\"1\n2\";a\n3;b\n",
       "\"1\n2\";a;\n3;b;three\n",
       "numwords: line 1, field 1: '1\\x0a2': " + not_digits + "\n",
       1},
      {"an empty and a blank field take an empty field, an empty line stays empty",
       {"-l", "en", "--field=2", "-d", ";", "-"},
       "a;\r\n\r\n\nb; \n",
       "a;;\r\n\r\n\nb; ;\n",
       "",
       0},
      {"fewer fields than --field names",
       {"-l", "en", "--field=3", "-d", ";", "-"},
       "a;1;2\nb\nc;d\n",
       "a;1;2;two\nb;\nc;d;\n",
       "numwords: line 2: only 1 field.\nnumwords: line 3: only 2 fields.\n",
       1},
      {"an added field holds the delimiter: in quotes",
       {"-l", "en", "--field=2", "-d", " ", "-"},
       "a 21\nb 5\n",
       "a 21 \"twenty one\"\nb 5 five\n",
       "",
       0},
      {"the header, with its title; a title with the delimiter and a quote is quoted",
       {"-l", "en", "--field=2", "-d", ";", "--header", "--title=in \"words\"; English", "-"},
       "name;n\r\nx;3\r\n",
       "name;n;\"in \"\"words\"\"; English\"\r\nx;3;three\r\n",
       "",
       0},
      {"two lines of header, without titles",
       {"-l", "en", "--field=1", "-d", ";", "--header=2", "-"},
       "n;m\nx;y\n4;z\n",
       "n;m;\nx;y;\n4;z;four\n",
       "",
       0},
      {"each line's currency from its field; an unknown one refuses the line",
       {"-l", "en", "--field=2", "-d", ";", "--currency-field=1", "-"},
       "usd;5\n978;1.01\nXYZ;3\njpy;12.50\n",
       "usd;5;Five dollars and 00 cents\n978;1.01;One euro and 01 cent\nXYZ;3;\njpy;12.50;\n",
       "numwords: line 3, field 1: unknown currency 'XYZ'; use a code of --currency=list, such "
       "as RUB or USD.\n"
       "numwords: line 4, field 2: '12.50': JPY has no minor unit; write a whole amount.\n",
       1},
      {"a date",
       {"-l", "en", "--date", "--field=2", "-"},
       "due\t2026-12-21\n",
       "due\t2026-12-21\tDecember twenty first, twenty twenty six\n",
       "",
       0},
  });
}

// A byte-order mark at the input's start is copied, and the field it begins is read without it;
// the refused field is quoted as a refused line is, its controls as \xHH.
TEST(Fields_End_To_End, AByteOrderMarkIsCopiedAndAFieldQuotedSafely) {
  Expect_Fields({
      {"a byte-order mark",
       {"-l", "en", "--field=1", "-d", ";", "-"},
       "\xEF\xBB\xBF" "5;a\n",
       "\xEF\xBB\xBF" "5;a;five\n",
       "",
       0},
      {"a control character in the field",
       {"-l", "en", "--field=1", "-d", ";", "-"},
       "\x1b[2J5;a\n",
       "\x1b[2J5;a;\n",
       "numwords: line 1, field 1: '\\x1b[2J5': " + not_digits + "\n",
       1},
  });
}

// Both languages, Russian first, each a field, and the titles: in the set of the program's other
// output, on Windows the console's code page, where the records' ASCII bytes and their LF line
// ends stay as they are.
TEST(Fields_End_To_End, AFieldForEachLanguage) {
  Expect_Fields({
      {"both languages",
       {"-a", "--field=2", "-d", ";", "--header", "--title=Сумма", "--title=Amount", "-"},
       "n;s\n1;1 234,56\n",
       numwords::test::In_Code_Page(
           "n;s;Сумма;Amount\n1;1 234,56;Одна тысяча двести тридцать четыре рубля 56 копеек;One "
           "thousand two hundred thirty four rubles and 56 kopecks\n",
           numwords::test::The_Program().code_page),
       "",
       0},
  });
}

// The options of fields that do not go together, each refused before anything is read.
TEST(Fields_End_To_End, OptionsOfFieldsApart) {
  const std::string add_field = "; add --field=N.\n";
  Expect_Fields({
      {"an operand", {"--field=2", "5"}, "", "",
       "numwords: --field reads the lines of standard input; give - as the only operand.\n", 2},
      {"no operand", {"--field=2"}, "1\t2\n", "",
       "numwords: --field reads the lines of standard input; give - as the only operand.\n", 2},
      {"--header 2 is the header and an operand", {"--field=2", "--header", "2", "-"}, "", "",
       "numwords: --field reads the lines of standard input; give - as the only operand.\n", 2},
      {"-d alone", {"-d", ";", "-"}, "", "", "numwords: -d is for --field" + add_field, 2},
      {"--header alone", {"--header", "-"}, "", "", "numwords: --header is for --field" + add_field,
       2},
      {"--title alone", {"--title=x", "-"}, "", "", "numwords: --title is for --field" + add_field,
       2},
      {"--currency-field alone", {"--currency-field=1", "-"}, "", "",
       "numwords: --currency-field is for --field" + add_field, 2},
      {"a title without the header", {"--field=1", "--title=x", "-"}, "", "",
       "numwords: --title is for the header; add --header.\n", 2},
      {"more titles than fields", {"--field=1", "-l", "en", "--header", "--title=a", "--title=b", "-"},
       "", "", "numwords: more titles than added fields; give one --title for each language.\n",
       2},
      {"the currency in the amount's field", {"--field=2", "--currency-field=2", "-"}, "", "",
       "numwords: --currency-field names the field of the amount; give another field.\n", 2},
      {"no field 0", {"--field=0", "-"}, "", "",
       "numwords: unknown field '0'; give its number, counted from 1.\n", 2},
      {"a delimiter of two bytes", {"--field=1", "-d", "ab", "-"}, "", "",
       "numwords: unknown delimiter 'ab'; give one byte other than a quote or a line end, such "
       "as ';'.\n",
       2},
      {"a quote as the delimiter", {"--field=1", "--delimiter=\"", "-"}, "", "",
       "numwords: unknown delimiter '\"'; give one byte other than a quote or a line end, such "
       "as ';'.\n",
       2},
      {"a header of no lines", {"--field=1", "--header=0", "-"}, "", "",
       "numwords: unknown count '0'; give the number of its lines, 1 or more, after '='.\n", 2},
  });
}

// A bank's export as Russian Excel saves it: Windows-1251, CRLF, ';' between the fields, a
// header, an amount with a no-break space (0xA0 in the set), an empty cell, a refused cell, a
// quoted field that holds a ';' and a doubled quote. In a CP1251 locale the file comes back byte
// for byte with a field added to each line, the title passed in the locale's bytes.
TEST(Fields_End_To_End, ABanksExportInItsOwnBytes) {
  if (numwords::test::Emulated()) GTEST_SKIP() << "a Windows build has no POSIX locale";
  const locale_t locale = newlocale(LC_ALL_MASK, "ru_RU.CP1251", static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) {
    GTEST_SKIP() << "no locale ru_RU.CP1251: scripts/install-test-locales makes it";
  }
  freelocale(locale);
  const auto cp1251 = [](const std::string& utf8) {
    std::string converted;
    EXPECT_TRUE(numwords::test::Convert(utf8, "CP1251", converted)) << utf8;
    return converted;
  };
  const std::string nbsp = "\xA0";
  const std::string rows[][2] = {
      {cp1251("Дата;Плательщик;Назначение;Счёт;Сумма"), cp1251(";Сумма прописью")},
      {cp1251("03.01.2027;\"ООО \"\"Ромашка\"\"\";\"Оплата; по счёту 5\";40702;1") + nbsp +
           "234,56",
       cp1251(";Одна тысяча двести тридцать четыре рубля 56 копеек")},
      {cp1251("03.01.2027;ИП Петров;Аванс;40703;"), ";"},
      {cp1251("03.01.2027;ИП Сидоров;Возврат;40704;12,3,4"), ";"},
      {cp1251("04.01.2027;АО Лес;Штраф;40705;500"), cp1251(";Пятьсот рублей 00 копеек")},
  };
  std::string bank;
  std::string expected;
  for (const auto& row : rows) {
    bank += row[0] + "\r\n";
    expected += row[0] + row[1] + "\r\n";
  }
  const numwords::test::Environment_Setting setting("LC_ALL", "ru_RU.CP1251");
  const Program_Run run =
      Run_Program_With({"-a", "-l", "ru", "--field=5", "-d", ";", "--header",
                        "--title=" + cp1251("Сумма прописью"), "-"},
                       bank);
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(run.err,
            "numwords: line 4, field 5: '12,3,4': not an amount; write it as 1234.56 or 1 234,56.\n");
  EXPECT_EQ(run.status, 1);
}

}  // namespace
