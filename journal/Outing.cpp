/*
 * Checks an outing's fields and turns the text forms of its start time, date, hours, catch and
 * store times into values and back. Each parser returns BadSyntax when the text does not have its
 * shape and OutOfRange when the shape is right but the value is impossible. CheckOuting returns
 * only the first failing field, with a message of the form "field: why" and the field as the
 * subject.
 */
#include "journal/Outing.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "base/Numbers.h"
#include "base/ShortText.h"
#include "files/TextEncoding.h"

namespace corvane::journal {

namespace {

// The date, time and catch fields: six digits at most.
std::optional<int> Digits(std::string_view text) { return ParseIntegerWithin(text, 0, 999999, kDigitsOnly); }

// The subject repeats the field, so ParseOutingCsv can remove the "field: " prefix and show the
// field only once.
Error FieldError(std::string_view field, std::string message) {
    return Fail(ErrorCode::OutOfRange, std::string(field) + ": " + std::move(message), std::string(field));
}

// The limit counts bytes, not characters, so text in multi-byte characters holds fewer characters.
bool ValidText(std::string_view text) { return text.size() <= kMaxTextBytes; }

// UTF-8 without control characters (C0, DEL, C1) but tab, and line feeds
// where a text may run over lines.
bool PlainText(std::string_view text, bool lineBreaks) {
    // Validity is checked first, so the scan below sees only well-formed sequences: after lead
    // byte 0xC2 comes a continuation byte 0x80..0xBF, and one below 0xA0 encodes a C1 control.
    if (!files::IsValidUtf8(text)) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A carriage return is refused even where line breaks are allowed; the CSV reader turns
        // any line break inside a quoted field into one line feed, so imported notes pass.
        if ((c < 0x20 && c != '\t' && !(lineBreaks && c == '\n')) || c == 0x7F) return false;
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0) return false;
    }
    return true;
}

}  // namespace

// Id, Created and Changed are left out, so an outing compares equal to its stored copy.
bool Outing::SameLogAs(const Outing& other) const {
    return Date == other.Date && StartMinute == other.StartMinute && Hours == other.Hours && Place == other.Place &&
           Catch == other.Catch && Species == other.Species && Notes == other.Notes;
}

// The order is fixed: date, start, hours, catch, place name, position, species, then notes.
Result<void> CheckOuting(const Outing& outing) {
    if (!outing.Date.IsValid() || !kSupportedYears.Contains(outing.Date.Year)) {
        return FieldError("date",
                          "must be a day within " + std::to_string(kSupportedYears.First) + ".." + std::to_string(kSupportedYears.Last));
    }
    if (outing.StartMinute < 0 || outing.StartMinute >= 24 * 60) return FieldError("start", "must be 00:00..23:59");
    // NaN fails both comparisons.
    if (!(outing.Hours >= kMinHours && outing.Hours <= kMaxHours)) {
        return FieldError("hours", "must be 0.01..24");
    }
    if (outing.Catch < 0 || outing.Catch > kMaxCatch) {
        return FieldError("catch", "must be a whole number 0.." + std::to_string(kMaxCatch));
    }
    const Site& place = outing.Place;
    // A name of only blanks is not empty but fails here after trimming.
    if (TrimBlanks(place.Name).empty() || !ValidText(place.Name) || !PlainText(place.Name, false)) {
        return FieldError("location", "must name a place on one line, without control characters");
    }
    // The negated form also refuses a NaN coordinate.
    if (!(std::abs(place.Latitude) <= 90 && std::abs(place.Longitude) <= 180)) {
        return FieldError("location", "has no position on the earth");
    }
    // Species may be empty, unlike the place's name.
    if (!ValidText(outing.Species) || !PlainText(outing.Species, false)) {
        return FieldError("species", "must be one line of at most " + std::to_string(kMaxTextBytes) +
                                         " bytes, without control characters");
    }
    if (!ValidText(outing.Notes) || !PlainText(outing.Notes, true)) {
        return FieldError("notes", "must be at most " + std::to_string(kMaxTextBytes) +
                                       " bytes, without control characters but tabs and line breaks");
    }
    return {};
}

Result<int> ParseStartTime(std::string_view text) {
    // Only five characters with a colon third are tried, so "7:30" is BadSyntax. "07:45" gives
    // 7*60+45 = 465, and "24:00" parses but is OutOfRange.
    const std::optional<int> hour = text.size() == 5 && text[2] == ':' ? Digits(text.substr(0, 2)) : std::nullopt;
    const std::optional<int> minute = hour ? Digits(text.substr(3, 2)) : std::nullopt;
    if (!hour || !minute) return Fail(ErrorCode::BadSyntax, "start must be HH:MM, not " + Quoted(text), "start");
    if (*hour > 23 || *minute > 59) return Fail(ErrorCode::OutOfRange, "no such time " + Quoted(text), "start");
    return *hour * 60 + *minute;
}

// For 0..1439 this reverses ParseStartTime: 465 gives 7 and 45, so "07:45".
std::string StartTimeText(int startMinute) { return TwoDigits(startMinute / 60) + ":" + TwoDigits(startMinute % 60); }

Result<LocalDate> ParseOutingDate(std::string_view text) {
    // A day 30 of month 2 passes the shape check and fails IsValid, so it is OutOfRange, not
    // BadSyntax.
    const bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-';
    const std::optional<int> year = shaped ? Digits(text.substr(0, 4)) : std::nullopt;
    const std::optional<int> month = shaped ? Digits(text.substr(5, 2)) : std::nullopt;
    const std::optional<int> day = shaped ? Digits(text.substr(8, 2)) : std::nullopt;
    if (!year || !month || !day) {
        return Fail(ErrorCode::BadSyntax, "date must be YYYY-MM-DD, not " + Quoted(text), "date");
    }
    const LocalDate date{*year, *month, *day};
    if (!date.IsValid()) return Fail(ErrorCode::OutOfRange, "no such day " + Quoted(text), "date");
    if (!kSupportedYears.Contains(date.Year)) {
        return Fail(ErrorCode::OutOfRange,
                    "dates must be within " + std::to_string(kSupportedYears.First) + ".." + std::to_string(kSupportedYears.Last) + ", not " +
                        Quoted(text),
                    "date");
    }
    return date;
}


Result<double> ParseHours(std::string_view text) {
    const std::optional<double> parsed = ParseDecimal(text, {Sign::Minus, true, false});
    if (!parsed) return Fail(ErrorCode::BadSyntax, "hours must be a number such as 2.5, not " + Quoted(text), "hours");
    const double hours = *parsed;
    // These are the same bounds CheckOuting applies, so hours parsed here pass it.
    if (hours < kMinHours || hours > kMaxHours) {
        return Fail(ErrorCode::OutOfRange, "hours must be 0.01..24, not " + Quoted(text), "hours");
    }
    return hours;
}

std::string HoursText(double hours) {
    char text[32];
    // Fixed notation without a precision gives the shortest digits that read back as the same
    // double, so 2.5 is written "2.5", not "2.500000".
    const auto [end, failure] = std::to_chars(text, text + sizeof text, hours, std::chars_format::fixed);
    return failure == std::errc() ? std::string(text, end) : std::string("0");
}

std::string InstantText(Instant instant) {
    const DateTime t = DateTimeOf(instant);
    char text[32];
    // The modulos limit how many digits each field can take, so the text fits the 32-byte buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.Year % 10000, t.Month % 100, t.Day % 100,
                  t.Hour % 100, t.Minute % 100, t.Second % 100);
    return text;
}

Result<int> ParseCatch(std::string_view text) {
    const std::string_view trimmed = TrimBlanks(text);
    // Blanks around the number are allowed. A trimmed text longer than six characters is
    // BadSyntax, so "1000000" is a syntax error, while "100001" parses and is OutOfRange against
    // kMaxCatch.
    const std::optional<int> count = trimmed.size() <= 6 ? Digits(trimmed) : std::nullopt;
    if (!count) return Fail(ErrorCode::BadSyntax, "catch must be a whole number, not " + Quoted(text), "catch");
    if (*count > kMaxCatch) {
        return Fail(ErrorCode::OutOfRange,
                    "catch must be at most " + std::to_string(kMaxCatch) + ", not " + Quoted(text), "catch");
    }
    return *count;
}

}  // namespace corvane::journal
