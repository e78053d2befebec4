// The currencies through the built program as its own process: amounts in each kind of name and
// case, the numeric codes, the yen's whole amounts and the list, standard output and standard
// error compared byte for byte in the console's code page, and the exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Program_Run.h"
#include "tests/Program_Under_Test.h"

namespace {

using numwords::test::Expect_Runs;

// A phrase agrees with its count in every case: its adjective in the plural after 2 to 4, the
// genitive after a masculine and the nominative after a feminine. The Belarusian amount goes out
// through the console's code page where the program is a Windows build.
TEST(Currency_End_To_End, PhrasesAgreeWithTheirCounts) {
  Expect_Runs({
      {{"--currency=BYN", "2", "21,01"},
       "",
       "Два белорусских рубля 00 копеек\nTwo Belarusian rubles and 00 kopecks\n"
       "Двадцать один белорусский рубль 01 копейка\n"
       "Twenty one Belarusian rubles and 01 kopeck\n",
       "",
       0},
      {{"--currency=byn", "-c", "ins", "-l", "ru", "--minor=words", "5.22"},
       "",
       "пятью белорусскими рублями двадцатью двумя копейками\n",
       "",
       0},
      {{"--currency=try", "-l", "ru", "21", "2", "1000"},
       "",
       "Двадцать одна турецкая лира 00 курушей\nДве турецкие лиры 00 курушей\n"
       "Одна тысяча турецких лир 00 курушей\n",
       "",
       0},
      {{"--currency=try", "-c", "gen", "-l", "ru", "2"},
       "",
       "двух турецких лир 00 курушей\n",
       "",
       0},
      {{"--currency=chf", "-c", "gen", "-l", "ru", "5.01"},
       "",
       "пяти швейцарских франков 01 сантима\n",
       "",
       0},
      {{"--currency=inr", "--currency=gbp", "-c", "acc", "-l", "ru", "3.02"},
       "",
       "три фунта стерлингов 02 пенса\n",
       "",
       0},
      {{"--currency=gel", "--minor=words", "2.21"},
       "",
       "Два лари двадцать один тетри\nTwo lari and twenty one tetri\n",
       "",
       0},
  });
}

// --full-names: the names of contracts, phrases in every case too.
TEST(Currency_End_To_End, FullNames) {
  Expect_Runs({
      {{"--full-names", "2"},
       "",
       "Два российских рубля 00 копеек\nTwo Russian rubles and 00 kopecks\n",
       "",
       0},
      {{"--full-names", "-c", "dat", "-l", "ru", "1"},
       "",
       "одному российскому рублю 00 копеек\n",
       "",
       0},
      {{"--full-names", "--currency=usd", "-c", "gen", "21"},
       "",
       "двадцати одного доллара США 00 центов\nTwenty one US dollars and 00 cents\n",
       "",
       0},
      {{"--full-names", "--currency=eur", "5.05"},
       "",
       "Пять евро 05 евроцентов\nFive euros and 05 euro cents\n",
       "",
       0},
      {{"--full-names", "--currency=kzt", "-l", "ru", "3", "5"},
       "",
       "Три казахстанских тенге 00 тиынов\nПять казахстанских тенге 00 тиынов\n",
       "",
       0},
      {{"--full-names", "--currency=uah", "-l", "ru", "22", "5"},
       "",
       "Двадцать две украинские гривны 00 копеек\nПять украинских гривен 00 копеек\n",
       "",
       0},
      {{"--full-names", "--currency=gel", "-c", "pre", "-l", "ru", "5"},
       "",
       "пяти грузинских лари 00 тетри\n",
       "",
       0},
  });
}

// A number names a currency whole, leading zeros aside; RUR and 810 name the rouble; a beginning
// of two currencies' codes, or of a number, names none.
TEST(Currency_End_To_End, NumericAndOldCodes) {
  const std::string refused = "'; use a code of --currency=list, such as RUB or USD.\n";
  Expect_Runs({
      {{"--currency=051", "-l", "ru", "3"}, "", "Три армянских драма 00 лум\n", "", 0},
      {{"--currency=51", "-l", "en", "3"}, "", "Three drams and 00 luma\n", "", 0},
      {{"--currency", "933", "-l", "ru", "1"}, "", "Один белорусский рубль 00 копеек\n", "", 0},
      {{"--currency=rur", "-l", "en", "1"}, "", "One ruble and 00 kopecks\n", "", 0},
      {{"--currency=810", "-l", "en", "1"}, "", "One ruble and 00 kopecks\n", "", 0},
      {{"--currency=ru", "-l", "en", "1"}, "", "One ruble and 00 kopecks\n", "", 0},
      {{"--currency=k", "1"}, "", "", "numwords: unknown currency 'k" + refused, 2},
      {{"--currency=64", "1"}, "", "", "numwords: unknown currency '64" + refused, 2},
  });
}

// The yen has no minor unit: a whole amount, ".00" included, is written without one in every
// style of it; any other minor part is refused as any amount is, a line on standard error and an
// empty line out for each language.
TEST(Currency_End_To_End, TheYenIsWhole) {
  const std::string twelve = "Двенадцать иен\nTwelve yen\n";
  const char* const no_minor_unit = "JPY has no minor unit; write a whole amount.\n";
  Expect_Runs({
      {{"--currency=jpy", "12.00", "12"}, "", twelve + twelve, "", 0},
      {{"--currency=jpy", "--minor=words", "12,00"}, "", twelve, "", 0},
      {{"--currency=jpy", "--minor=none", "12"}, "", twelve, "", 0},
      {{"--currency=jpy", "--minor=fraction", "-l", "en", "12"}, "", "Twelve yen\n", "", 0},
      {{"--currency=392", "--full-names", "-c", "gen", "-l", "ru", "2"},
       "",
       "двух японских иен\n",
       "",
       0},
      {{"--currency=jpy", "--brackets", "21"},
       "",
       "21 (Двадцать одна) иена\n21 (Twenty one) yen\n",
       "",
       0},
      {{"--currency=jpy", "12.50", "3"},
       "",
       "\n\nТри иены\nThree yen\n",
       std::string("numwords: '12.50': ") + no_minor_unit,
       1},
      {{"--currency=jpy", "-l", "en", "-"},
       "0.01\n7\n",
       "\nSeven yen\n",
       std::string("numwords: line 1: '0.01': ") + no_minor_unit,
       1},
  });
}

const char* const short_list =
    "RUB\t643\tрубль\truble\n"
    "USD\t840\tдоллар\tdollar\n"
    "EUR\t978\tевро\teuro\n"
    "UAH\t980\tгривна\thryvnia\n"
    "KZT\t398\tтенге\ttenge\n"
    "CNY\t156\tюань\tyuan\n"
    "BYN\t933\tбелорусский рубль\tBelarusian ruble\n"
    "GBP\t826\tфунт стерлингов\tpound\n"
    "CHF\t756\tшвейцарский франк\tSwiss franc\n"
    "JPY\t392\tиена\tyen\n"
    "TRY\t949\tтурецкая лира\tTurkish lira\n"
    "AED\t784\tдирхам ОАЭ\tUAE dirham\n"
    "INR\t356\tиндийская рупия\tIndian rupee\n"
    "KGS\t417\tсом\tsom\n"
    "UZS\t860\tузбекский сум\tsum\n"
    "AMD\t051\tармянский драм\tdram\n"
    "GEL\t981\tлари\tlari\n"
    "AZN\t944\tазербайджанский манат\tmanat\n";

const char* const full_list =
    "RUB\t643\tроссийский рубль\tRussian ruble\n"
    "USD\t840\tдоллар США\tUS dollar\n"
    "EUR\t978\tевро\teuro\n"
    "UAH\t980\tукраинская гривна\tUkrainian hryvnia\n"
    "KZT\t398\tказахстанский тенге\tKazakhstani tenge\n"
    "CNY\t156\tкитайский юань\tChinese yuan\n"
    "BYN\t933\tбелорусский рубль\tBelarusian ruble\n"
    "GBP\t826\tфунт стерлингов\tpound sterling\n"
    "CHF\t756\tшвейцарский франк\tSwiss franc\n"
    "JPY\t392\tяпонская иена\tJapanese yen\n"
    "TRY\t949\tтурецкая лира\tTurkish lira\n"
    "AED\t784\tдирхам ОАЭ\tUAE dirham\n"
    "INR\t356\tиндийская рупия\tIndian rupee\n"
    "KGS\t417\tкиргизский сом\tKyrgyzstani som\n"
    "UZS\t860\tузбекский сум\tUzbekistani sum\n"
    "AMD\t051\tармянский драм\tArmenian dram\n"
    "GEL\t981\tгрузинский лари\tGeorgian lari\n"
    "AZN\t944\tазербайджанский манат\tAzerbaijani manat\n";

// --currency=list, like --version, writes its text and ends with status 0 whatever operands
// follow, refused ones too; --full-names lists the full names.
TEST(Currency_End_To_End, TheList) {
  Expect_Runs({
      {{"--currency=list"}, "", short_list, "", 0},
      {{"--currency=list", "12.50", "abc", "-"}, "7\n", short_list, "", 0},
      {{"--currency", "LIST", "--full-names"}, "", full_list, "", 0},
  });
}

}  // namespace
