/*
 * Reads numbers that fill the whole text. NumberBody trims blanks and handles the sign as the form
 * allows, ReadWhole has from_chars read the rest and rejects any leftover, and the public readers
 * add range and finiteness checks. LeadingDecimal cuts a text to its numeric prefix and then reads
 * that.
 */
#include "base/Numbers.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "base/ShortText.h"

namespace corvane {

namespace {

// The text from_chars is to read in full, without what the form allows
// around the number; none when the text has a sign the form does not allow.
std::optional<std::string_view> NumberBody(std::string_view text, NumberForm form) {
    if (form.blanksAround) text = TrimBlanks(text);
    // from_chars takes no leading '+', so an allowed one is removed here; a '-' stays for
    // from_chars to read.
    if (text.starts_with('+')) {
        if (form.sign != Sign::PlusOrMinus) return std::nullopt;
        text.remove_prefix(1);
        // from_chars would take the '-' of "+-1".
        if (text.starts_with('-')) return std::nullopt;
    } else if (text.starts_with('-') && form.sign == Sign::None) {
        return std::nullopt;
    }
    return text;
}

template <class T>
std::optional<T> ReadWhole(std::string_view text, NumberForm form) {
    const std::optional<std::string_view> body = NumberBody(text, form);
    // A text of only a sign or only blanks gives no number rather than 0.
    if (!body || body->empty()) return std::nullopt;
    T value{};
    const char* end = body->data() + body->size();
    const auto [last, error] = [&] {
        if constexpr (std::is_floating_point_v<T>) {
            // fixed stops at the 'e' of "2e3", leaving a remainder that fails below.
            return std::from_chars(body->data(), end, value,
                                   form.exponent ? std::chars_format::general : std::chars_format::fixed);
        } else {
            return std::from_chars(body->data(), end, value);
        }
    }();
    if (error != std::errc{} || last != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<long long> ParseInteger(std::string_view text, NumberForm form) {
    return ReadWhole<long long>(text, form);
}

std::optional<int> ParseIntegerWithin(std::string_view text, int minimum, int maximum, NumberForm form) {
    const std::optional<long long> value = ParseInteger(text, form);
    // The range is checked on the long long, so a value past int's range is refused rather than
    // narrowed.
    if (!value || *value < minimum || *value > maximum) return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<double> ParseDecimal(std::string_view text, NumberForm form) {
    const std::optional<double> value = ReadWhole<double>(text, form);
    // from_chars accepts "inf" and "nan"; they are refused here.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

double LeadingDecimal(std::string_view text) {
    text = TrimBlanks(text);
    std::size_t end = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    const auto skipDigits = [&] {
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    };
    skipDigits();
    if (end < text.size() && text[end] == '.') {
        ++end;
        skipDigits();
    }
    // "9.5 h" reads 9.5 and ".5" reads 0.5, while a lone sign or no digits gives 0.
    return ParseDecimal(text.substr(0, end), {Sign::PlusOrMinus, false}).value_or(0);
}

}  // namespace corvane
