/*
 * Reads one tab-separated station line of the generator's source into a SourceStation, and picks
 * the datum its predictions are given above. ParseSourceLine splits the line on tabs, decides from
 * the first field whether it is a reference or a subordinate station, and reads the fields both
 * kinds share. It then reads either the datum levels and the "NAME:amplitude:phase" terms, or the
 * offsets from a reference. The small helpers split text, read strict numbers, read terms and
 * check zone names. The first fault found ends the parse, and its message names the station.
 */
#include "HarmonicSource.h"

#include <charconv>
#include <cmath>

namespace corvane::tide::worldwide {

namespace {

// Always yields at least one part, and an empty part for each doubled, leading or trailing
// separator: "a::b" gives "a", "" and "b", and "" gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// from_chars must consume the whole text, so "1.5m", " 1.5" and "" are refused; infinities and NaN
// are refused too.
std::optional<double> NumberOf(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// An empty field is a value the source does not give; anything else must
// be a number.
bool OptionalNumber(std::string_view text, std::optional<double>& value) {
    if (text.empty()) {
        value.reset();
        return true;
    }
    // A non-empty field that is no number leaves the value empty and reports failure.
    value = NumberOf(text);
    return value.has_value();
}

// "M2:1.23:45.6" gives M2 with 1.23 m at 45.6°. A term with more or fewer than two colons, no name
// or a negative amplitude is refused; the phase is taken as given, without reducing it to a turn.
std::optional<SourceTerm> TermOf(std::string_view text) {
    const auto parts = Split(text, ':');
    if (parts.size() != 3 || parts[0].empty()) return std::nullopt;
    const auto amplitude = NumberOf(parts[1]);
    const auto phase = NumberOf(parts[2]);
    if (!amplitude || !phase || *amplitude < 0) return std::nullopt;
    return SourceTerm{std::string(parts[0]), *amplitude, *phase};
}

// A zone database name: letters, digits and "/_+-", as "America/Port-au-Prince"
// or "Etc/GMT+2".
bool IsZoneName(std::string_view text) {
    // An empty name passes, because the loop never runs; that is how a station with no zone gets
    // through.
    if (text.size() > kLongestZoneName) return false;
    for (const char c : text) {
        const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '/' && c != '_' && c != '+' && c != '-') return false;
    }
    return true;
}

}  // namespace

Result<SourceStation> ParseSourceLine(std::string_view line) {
    const auto fields = Split(line, '\t');
    // Only an exact "R" or "S" is accepted.
    const bool reference = !fields.empty() && fields[0] == "R";
    const bool subordinate = !fields.empty() && fields[0] == "S";
    if (!reference && !subordinate) return Fail(ErrorCode::BadSyntax, "the line is neither a reference nor a subordinate station");
    // Because Split keeps empty fields, a stray or trailing tab changes the count and the line is
    // refused.
    if (fields.size() != (reference ? 13u : 15u)) return Fail(ErrorCode::BadSyntax, "the line has the wrong number of fields");

    SourceStation station;
    station.name = fields[1];
    const auto latitude = NumberOf(fields[2]);
    const auto longitude = NumberOf(fields[3]);
    if (station.name.empty()) return Fail(ErrorCode::BadSyntax, "the station has no name");
    // The bounds are inclusive, so the poles and ±180° are accepted.
    if (!latitude || !longitude || *latitude < -90 || *latitude > 90 || *longitude < -180 || *longitude > 180) {
        return Fail(ErrorCode::BadSyntax, "the position of " + station.name + " is not valid");
    }
    station.latitudeDeg = *latitude;
    station.longitudeDeg = *longitude;
    station.country = fields[4];
    station.licence = fields[5];
    station.source = fields[6];
    station.locality = fields[7];
    if (!IsZoneName(fields[8])) return Fail(ErrorCode::BadSyntax, "the zone of " + station.name + " is not a zone name");
    station.zoneName = fields[8];

    if (reference) {
        station.chartDatum = fields[9];
        if (!OptionalNumber(fields[10], station.meanSeaLevel) || !OptionalNumber(fields[11], station.chartDatumLevel)) {
            return Fail(ErrorCode::BadSyntax, "the datum levels of " + station.name + " are not numbers");
        }
        // Runs of blanks leave empty parts, which the next line skips.
        for (const std::string_view text : Split(fields[12], ' ')) {
            if (text.empty()) continue;
            const auto term = TermOf(text);
            if (!term) return Fail(ErrorCode::BadSyntax, "the constituent \"" + std::string(text) + "\" of " + station.name + " is not valid");
            station.terms.push_back(*term);
        }
        // A reference station needs at least one term, even if every term parses.
        if (station.terms.empty()) return Fail(ErrorCode::BadSyntax, station.name + " has no constituents");
        return station;
    }

    SourceOffsets offsets;
    offsets.referenceName = fields[9];
    const auto high = NumberOf(fields[10]);
    const auto low = NumberOf(fields[11]);
    const auto highLevel = NumberOf(fields[13]);
    const auto lowLevel = NumberOf(fields[14]);
    // Unlike a reference's datum levels, no offset may be left empty, and the height mode must be
    // exactly "fixed" or "ratio".
    if (offsets.referenceName.empty() || !high || !low || !highLevel || !lowLevel ||
        (fields[12] != "fixed" && fields[12] != "ratio")) {
        return Fail(ErrorCode::BadSyntax, "the offsets of " + station.name + " are not valid");
    }
    offsets.highMinutes = *high;
    offsets.lowMinutes = *low;
    offsets.ratio = fields[12] == "ratio";
    offsets.high = *highLevel;
    offsets.low = *lowLevel;
    station.offsets = offsets;
    return station;
}

StationDatum DatumOf(const SourceStation& station) {
    // All three values are needed: with a mean sea level of 2.1 and a chart datum level of 0.3,
    // mean sea level lies 1.8 m above the chart datum.
    if (!station.chartDatum.empty() && station.meanSeaLevel && station.chartDatumLevel) {
        return {station.chartDatum, *station.meanSeaLevel - *station.chartDatumLevel};
    }
    return {"Mean Sea Level", 0.0};
}

}  // namespace corvane::tide::worldwide
