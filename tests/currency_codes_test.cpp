// The codes of --currency: the ISO 4217 letters in any case and shortened to a beginning of one
// currency alone, the numbers matched whole as numbers, the rouble's old codes; and the list of
// --currency=list, each of whose codes names its line's currency.
#include "translator/Currency_Codes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "driver/Command_Line.h"

namespace numwords {
namespace {

using Request = Command_Line::Request;

Command_Line Parsed(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "numwords");
  return Command_Line::Parse(static_cast<int>(arguments.size()), arguments.data());
}

// --currency=`code` and an amount: the currency named, or nothing for a refusal.
struct Parsed_Currency {
  bool named = false;
  Currency currency = Currency::rub;
  std::string refusal;
};

Parsed_Currency Currency_Of(const std::string& code) {
  const std::string option = "--currency=" + code;
  const Command_Line command = Parsed({option.c_str(), "1"});
  Parsed_Currency parsed;
  parsed.named = command.request == Request::numbers;
  parsed.currency = command.options.amount_form.currency;
  parsed.refusal = command.refusal_before + command.refused + command.refusal_after;
  return parsed;
}

std::string Small(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Every currency by its letters in three cases of them, and by its number with and without
// leading zeros: 51 is 051, and 00643 is 643.
TEST(Currency_Codes, EveryCurrencyByItsLettersAndItsNumber) {
  for (const Currency_Code& code : currency_codes) {
    const std::string letters = code.letters;
    const std::string mixed = letters.substr(0, 1) + Small(letters.substr(1));
    const std::string number = std::to_string(code.number);
    for (const std::string& typed : {letters, Small(letters), mixed, number, "0" + number,
                                     "00" + number, std::string(3 - number.size(), '0') + number}) {
      const Parsed_Currency parsed = Currency_Of(typed);
      EXPECT_TRUE(parsed.named) << typed << ": " << parsed.refusal;
      EXPECT_EQ(parsed.currency, code.currency) << typed;
    }
  }
}

TEST(Currency_Codes, OldCodesBeginningsAndRefusals) {
  const struct {
    const char* typed;
    bool named;
    Currency currency;
  } cases[] = {
      // The rouble's codes before 1998.
      {"RUR", true, Currency::rub},
      {"rur", true, Currency::rub},
      {"810", true, Currency::rub},
      {"0810", true, Currency::rub},
      // A beginning that only the codes of one currency share names it.
      {"r", true, Currency::rub},
      {"Ru", true, Currency::rub},
      {"kz", true, Currency::kzt},
      {"kg", true, Currency::kgs},
      {"j", true, Currency::jpy},
      {"t", true, Currency::try_lira},
      {"am", true, Currency::amd},
      {"ge", true, Currency::gel},
      // A beginning of two currencies' codes: KZT and KGS, CNY and CHF, AED, AMD and AZN, GBP and
      // GEL, USD, UAH and UZS.
      {"k", false, Currency::rub},
      {"c", false, Currency::rub},
      {"a", false, Currency::rub},
      {"g", false, Currency::rub},
      {"u", false, Currency::rub},
      // More than a code; a code of no currency here.
      {"rubl", false, Currency::rub},
      {"XAU", false, Currency::rub},
      // A number is whole: never a beginning of one, never more than one, no sign, no blanks.
      {"64", false, Currency::rub},
      {"6", false, Currency::rub},
      {"6430", false, Currency::rub},
      {"81", false, Currency::rub},
      {"0", false, Currency::rub},
      {"000", false, Currency::rub},
      {"1000", false, Currency::rub},
      {"99999999999999999999", false, Currency::rub},
      {"+643", false, Currency::rub},
      {"643 ", false, Currency::rub},
      {"64 3", false, Currency::rub},
      {"643usd", false, Currency::rub},
  };
  for (const auto& c : cases) {
    const Parsed_Currency parsed = Currency_Of(c.typed);
    EXPECT_EQ(parsed.named, c.named) << c.typed << ": " << parsed.refusal;
    if (c.named) {
      EXPECT_EQ(parsed.currency, c.currency) << c.typed;
    } else {
      EXPECT_EQ(parsed.refusal, "unknown currency '" + std::string(c.typed) +
                                    "'; use a code of --currency=list, such as RUB or USD.");
    }
  }
}

// --currency=list asks for the list whatever follows it, as --version does; help still wins.
TEST(Currency_Codes, TheListIsARequestOfItsOwn) {
  const struct {
    std::vector<const char*> arguments;
    Request request;
    bool full_names;
  } cases[] = {
      {{"--currency=list"}, Request::currency_list, false},
      {{"--currency", "LIST", "25", "-"}, Request::currency_list, false},
      {{"-a", "--currency=List", "--full-names"}, Request::currency_list, true},
      {{"--currency=list", "--help"}, Request::help, false},
  };
  for (const auto& c : cases) {
    const Command_Line command = Parsed(c.arguments);
    EXPECT_EQ(command.request, c.request) << c.arguments.size();
    EXPECT_EQ(command.options.amount_form.full_names, c.full_names) << c.arguments.size();
  }
}

// A line for each currency in the Currency's order, four fields apart by tabs: its code and its
// three-digit number, each of which names the line's currency, and two names that are not empty.
TEST(Currency_Codes, EachLineOfTheListNamesItsCurrency) {
  for (const bool full_names : {false, true}) {
    std::istringstream list(Currency_List_Text(full_names));
    std::size_t index = 0;
    for (std::string line; std::getline(list, line); ++index) {
      ASSERT_LT(index, currency_count) << line;
      std::vector<std::string> fields(1);
      for (const char c : line) {
        if (c == '\t') {
          fields.emplace_back();
        } else {
          fields.back() += c;
        }
      }
      ASSERT_EQ(fields.size(), 4u) << line;
      const auto currency = static_cast<Currency>(index);
      EXPECT_EQ(fields[1].size(), 3u) << line;
      for (const std::string& code : {fields[0], fields[1]}) {
        const Parsed_Currency parsed = Currency_Of(code);
        EXPECT_TRUE(parsed.named && parsed.currency == currency) << line;
      }
      EXPECT_FALSE(fields[2].empty() || fields[3].empty()) << line;
    }
    EXPECT_EQ(index, currency_count);
  }
}

}  // namespace
}  // namespace numwords
