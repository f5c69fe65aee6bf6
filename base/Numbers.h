#pragma once

// The one reading of numbers from text. The whole text is the number, with
// '.' as the decimal point whatever the locale, and at most one sign; "inf",
// "nan" and values beyond a double's range are no numbers. Each caller says
// which extras its users may write: blanks around the number, a '+'.

#include <optional>
#include <string_view>

namespace corvane {

enum class Sign { None, Minus, PlusOrMinus };

struct NumberForm {
    Sign sign = Sign::Minus;
    bool blanksAround = false;  // spaces and tabs before and after
    bool exponent = true;       // a decimal may be "2e3" as well as "2000"
};

// Decimal digits and nothing else: the fields of dates, times and zones.
inline constexpr NumberForm kDigitsOnly{Sign::None, false};
// As people edit settings and files by hand: blanks around, either sign.
inline constexpr NumberForm kHandWritten{Sign::PlusOrMinus, true};

std::optional<long long> ParseInteger(std::string_view text, NumberForm form = {});
// A whole number from minimum to maximum.
std::optional<int> ParseIntegerWithin(std::string_view text, int minimum, int maximum, NumberForm form = {});
// Fixed or, unless the form says otherwise, exponent notation ("1.5", ".5", "2e3").
std::optional<double> ParseDecimal(std::string_view text, NumberForm form = {});

// The leading number of the text without its blanks, as a box or a list field
// that holds more than a number is read: an optional sign, digits, an optional
// point and digits ("-3.5", "+5.75", "9.5 h"); 0 when the text starts with none.
double LeadingDecimal(std::string_view text);

}  // namespace corvane
