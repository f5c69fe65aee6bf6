/*
 * Converts between an entry box's text and tide levels. LevelOfText reads a level from text.
 * LevelText and AverageText format values through FixedText: LevelText drops the leading zero, and
 * AverageText rounds to three decimals by hand on the digit string. KeepLevelCharacters filters
 * what is typed or pasted.
 */
#include "core/TideLevelText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "base/Numbers.h"

namespace corvane {

namespace {

// The cast to unsigned char keeps std::isdigit away from negative char values, for which it is
// undefined.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Fifteen significant digits, the precision the boxes have always shown,
// in plain decimal notation.
std::string FixedText(double value) {
    char buffer[64];
    // %.15g switches to exponent form for small values, for example "1e-05" for 0.00001.
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::string text = buffer;
    if (text.find('e') == std::string::npos) return text;
    // Only values below 1e-4 get here (levels never reach 1e15).
    std::snprintf(buffer, sizeof buffer, "%.15f", value);
    text = buffer;
    // Trailing zeros are stripped: "0.000010000000000" becomes "0.00001".
    text.erase(text.find_last_not_of('0') + 1);
    // A value that rounds to all zeros, such as 1e-20, leaves "0." and ends as "0".
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

double LevelOfText(std::string_view text) { return LeadingDecimal(text); }

std::string LevelText(double level) {
    std::string text = FixedText(level);
    // The sign is skipped so that "-0.5" becomes "-.5"; a bare "0" does not match "0." and stays
    // "0".
    const std::size_t zero = text.front() == '-' ? 1 : 0;
    if (text.compare(zero, 2, "0.") == 0) text.erase(zero, 1);
    return text;
}

std::string AverageText(double average) {
    std::string text = FixedText(average);
    std::string sign;
    if (text.front() == '-') {
        sign = "-";
        text.erase(0, 1);
    }
    const std::size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    // Padding to four digits makes fraction[3] exist: 2 gives whole "2" and fraction "0000".
    fraction.resize(std::max<std::size_t>(fraction.size(), 4), '0');
    // Only the fourth decimal decides, and the sign was removed first, so rounding is half away
    // from zero: 2.1245 becomes 2.125.
    const bool roundUp = fraction[3] >= '5';
    fraction.resize(3);
    if (roundUp) {
        // The carry runs through whole and fraction together: 9.9996 gives "9999", every digit
        // turns to 0, a 1 is put in front, and "10000" splits into "10" and "000", shown as
        // "10.0".
        std::string digits = whole + fraction;
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
        whole = digits.substr(0, digits.size() - 3);
        fraction = digits.substr(digits.size() - 3);
    }
    while (fraction.size() > 1 && fraction.back() == '0') fraction.pop_back();
    // A small negative value such as -0.0004 rounds to "0.0" and is shown without a sign.
    if (sign == "-" && whole == "0" && fraction == "0") sign.clear();
    return sign + whole + "." + fraction;
}

std::string KeepLevelCharacters(std::string_view text) {
    std::string kept;
    for (char c : text) {
        // Every "-" and "." is kept wherever it appears; LevelOfText later reads only the leading
        // number.
        if (IsDigit(c) || c == '.' || c == '-') kept += c;
    }
    return kept;
}

}  // namespace corvane
