/*
 * Writes the days of a solunar table as an iCalendar stream. It opens with a calendar header. For
 * each day it writes an all-day event carrying the sun, moon and period times, a timed event for
 * each solunar period, and a start-only event for each tide. The stream ends with a closing
 * footer. Every event shares one DTSTAMP taken from `created` and gets a UID built from the date,
 * an event name and the place. Event texts pass through IcsText and every line passes through
 * Line. A period begun the evening before is left out when the previous day already wrote it.
 */
#include <cctype>
#include <cstdio>
#include <string_view>

#include "format/DayTexts.h"
#include "format/SolunarTable.h"
#include "format/TideTexts.h"

namespace corvane::format {

namespace {

// Text values escape backslash, semicolon, comma and line breaks (LF, CR LF
// or a lone CR); other control characters but tab cannot stand in a value.
std::string IcsText(std::string_view text) {
    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' || c == ';' || c == ',') escaped += '\\';
        // A CR followed by LF is dropped so that the LF alone emits the escape; a CR LF pair, a
        // lone CR and a lone LF therefore each become one backslash-n.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (c == '\n' || c == '\r') {
            escaped += "\\n";
            continue;
        }
        // Line breaks were handled above, so only the remaining control characters are dropped
        // here: codes below 0x20 other than tab, and DEL.
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) continue;
        escaped += c;
    }
    return escaped;
}

// Content lines end in CRLF and fold after 75 octets, never inside a UTF-8 character.
void Line(std::ostream& out, std::string_view line) {
    std::size_t limit = 75;
    while (line.size() > limit) {
        std::size_t cut = limit;
        while (cut > 1 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        out << line.substr(0, cut) << "\r\n ";
        line.remove_prefix(cut);
        // Each later piece is one octet shorter because its leading space counts toward the 75.
        limit = 74;
    }
    out << line << "\r\n";
}

std::string DateValue(const LocalDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.Year, date.Month, date.Day);
    return text;
}

std::string UtcValue(Instant instant) {
    const DateTime t = DateTimeOf(instant);
    char text[24];
    std::snprintf(text, sizeof text, "%sT%02d%02d%02dZ", DateValue(t.Date()).c_str(), t.Hour, t.Minute, t.Second);
    return text;
}

// The same place gives the same UIDs, so a table imported again replaces its events.
std::string Uid(const LocalDate& date, std::string_view event, const UserSettings& place) {
    char text[96];
    // Latitude and longitude are printed with sign and four decimals, so two places share UIDs
    // only when they agree to a ten-thousandth of a degree; the event name tells apart the events
    // of one date.
    std::snprintf(text, sizeof text, "%s-%.*s-%+.4f%+.4f@corvane", DateValue(date).c_str(),
                  static_cast<int>(event.size()), event.data(), place.Place.Latitude, place.Place.Longitude);
    return text;
}

struct Span {
    Instant Start, End;
};

Span PeriodSpan(const solunar::PeriodTimes& period, const LocalDate& date, const ZoneInForce& zone) {
    // A period's minutes count from its own start and end days: one begun the evening before
    // starts on date minus one, and one running past midnight ends on date plus one. StartMinute
    // 1410 with FromDayBefore starts at 23:30 on the previous day.
    const LocalDate startDate = period.Run == solunar::PeriodRun::FromDayBefore ? date.PlusDays(-1) : date;
    const LocalDate endDate = period.Run == solunar::PeriodRun::IntoNextDay ? date.PlusDays(1) : date;
    const auto at = [&](const LocalDate& day, int minute) {
        // Each end is turned into an instant by the zone in force on its own day.
        return zone.UniversalOf(DateTime{day.Year, day.Month, day.Day, minute / 60, minute % 60, 0});
    };
    return Span{at(startDate, period.StartMinute), at(endDate, period.EndMinute)};
}

bool Runs(const std::optional<solunar::PeriodTimes>& period, solunar::PeriodRun run) {
    return period && period->Run == run;
}

std::string Description(const day::TableDay& day) {
    const DayTexts t = TextsOf(day.Result.Day);
    return "Sun rise " + t.SunRise + ", set " + t.SunSet + ", transit " + t.SunTransit + "\nMoon rise " + t.MoonRise +
           ", set " + t.MoonSet + ", transit " + t.MoonTransit + "\n" + t.MoonPhase + ", " + t.MoonAge + "\nMajor " +
           t.Periods.Major1 + ", " + t.Periods.Major2 + "\nMinor " + t.Periods.Minor1 + ", " + t.Periods.Minor2;
}

// "High tide 1.52 m", "Slack water", "Max flood 2.1 knots".
std::string TideSummary(const solunar::TideRow& tide) {
    if (tide.Kind == solunar::TideEventKind::Slack) return "Slack water";
    std::string kind = TideKindText(tide);
    if (!kind.empty()) kind[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(kind[0])));
    char text[64];
    if (solunar::IsHeight(tide.Kind)) {
        std::snprintf(text, sizeof text, "%s tide %.2f m", kind.c_str(), tide.Value);
    } else {
        std::snprintf(text, sizeof text, "%s %.1f knots", kind.c_str(), tide.Value);
    }
    return text;
}

// True when either period of the given kind runs past midnight.
bool RunsIntoNextDay(const day::TableDay& day, bool major) {
    const solunar::SolunarPeriods& p = day.Result.Day.Periods;
    constexpr auto kNext = solunar::PeriodRun::IntoNextDay;
    return major ? Runs(p.Major1, kNext) || Runs(p.Major2, kNext) : Runs(p.Minor1, kNext) || Runs(p.Minor2, kNext);
}

}  // namespace

void WriteTableIcs(std::span<const day::TableDay> days, const day::DaySettings& settings, Instant created, std::ostream& out) {
    const UserSettings& user = settings.Settings;
    const ZoneInForce zone(user.Place.Zone);
    // One stamp is shared by every event in the file.
    const std::string stamp = "DTSTAMP:" + UtcValue(created);
    Line(out, "BEGIN:VCALENDAR");
    Line(out, "VERSION:2.0");
    Line(out, "PRODID:-//Corvane//Solunar Table//EN");
    Line(out, "CALSCALE:GREGORIAN");
    const auto event = [&](const std::string& uid, const std::string& start, const std::string& end,
                           const std::string& summary, const std::string& description) {
        Line(out, "BEGIN:VEVENT");
        Line(out, "UID:" + uid);
        Line(out, stamp);
        Line(out, start);
        // Tide events pass an empty end, so they get no DTEND line.
        if (!end.empty()) Line(out, end);
        Line(out, "SUMMARY:" + IcsText(summary));
        if (!description.empty()) Line(out, "DESCRIPTION:" + IcsText(description));
        Line(out, "LOCATION:" + IcsText(user.Place.Name));
        Line(out, "TRANSP:TRANSPARENT");
        Line(out, "END:VEVENT");
    };
    for (std::size_t n = 0; n < days.size(); ++n) {
        const day::TableDay& t = days[n];
        const LocalDate& date = t.Result.Day.Date;
        // The all-day event's DTEND is the next date because a DATE end is not part of the event.
        event(Uid(date, "day", user), "DTSTART;VALUE=DATE:" + DateValue(date),
              "DTEND;VALUE=DATE:" + DateValue(date.PlusDays(1)),
              user.CategoryType + ": " + std::to_string(t.Category) + " " + t.CategoryName, Description(t));
        const solunar::SolunarPeriods& p = t.Result.Day.Periods;
        const std::pair<const std::optional<solunar::PeriodTimes>*, const char*> periods[] = {
            {&p.Major1, "major1"}, {&p.Major2, "major2"}, {&p.Minor1, "minor1"}, {&p.Minor2, "minor2"}};
        for (const auto& [period, name] : periods) {
            if (!*period) continue;
            // The two names differ at index 1: 'a' in major, 'i' in minor.
            const bool major = name[1] == 'a';
            // A period begun the evening before is already the previous day's
            // event when that day runs one of the kind into this one.
            if (n > 0 && Runs(*period, solunar::PeriodRun::FromDayBefore) && RunsIntoNextDay(days[n - 1], major)) {
                continue;
            }
            const Span span = PeriodSpan(**period, date, zone);
            event(Uid(date, name, user), "DTSTART:" + UtcValue(span.Start), "DTEND:" + UtcValue(span.End),
                  std::string(major ? "Major" : "Minor") + " solunar period", "");
        }
        // A tide is a moment: a start without an end (RFC 5545, 3.6.1).
        if (!t.Result.Tide) continue;
        const std::vector<solunar::TideRow>& tides = t.Result.Tide->rows;
        for (std::size_t k = 0; k < tides.size(); ++k) {
            const solunar::TideRow& tide = tides[k];
            // Tide minutes count from this date's local midnight; minute 754 is 12:34 local before
            // conversion to universal time.
            const Instant at =
                zone.UniversalOf(DateTime{date.Year, date.Month, date.Day, tide.Minute / 60, tide.Minute % 60, 0});
            // Tides are numbered from 1 in row order, so tide2 is the day's second row and keeps
            // its UID on a repeat export.
            event(Uid(date, "tide" + std::to_string(k + 1), user), "DTSTART:" + UtcValue(at), "", TideSummary(tide),
                  t.Result.Tide->WxtideDesc);
        }
    }
    Line(out, "END:VCALENDAR");
}

}  // namespace corvane::format
