// The iCalendar export read back line by line: the framing (CRLF, folding at
// 75 octets, never inside a UTF-8 character), the text escapes, and the
// events of the worked example.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "core/SettingKeys.h"
#include "day/DayComputation.h"
#include "format/SolunarTable.h"

using namespace corvane;

namespace {

using Event = std::map<std::string, std::string>;  // name with its parameters -> value as written

// The store's own place, Sydney, so that a name stored for it stays its name.
const std::vector<std::string> kSydney{"--zone", "+10:00", "--dst", "0", "--hemisphere", "S", "--time", "12:00"};

// Runs days over first..last inclusive as iCalendar at Sydney's fixed +10:00, expects status 0 and
// returns the raw text.
std::string Calendar(SettingsStore& store, const std::string& first, const std::string& last) {
    std::vector<std::string> args{"days", first, last, "--format", "ics"};
    args.insert(args.end(), kSydney.begin(), kSydney.end());
    std::ostringstream out, err;
    EXPECT_EQ(cli::RunCli(args, store, out, err), 0) << err.str();
    return out.str();
}

// A UTF-8 continuation byte has 10 as its top two bits, which the 0xC0 mask isolates.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The content lines with their folds joined again; checks the framing on the way.
std::vector<std::string> ContentLines(const std::string& raw) {
    EXPECT_TRUE(raw.ends_with("\r\n"));
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < raw.size()) {
        const std::size_t end = raw.find("\r\n", at);
        if (end == std::string::npos) break;
        const std::string line = raw.substr(at, end - at);
        at = end + 2;
        // The limit of 75 is counted in bytes before the CRLF, not in characters.
        EXPECT_LE(line.size(), 75U) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << "a bare line feed in " << line;
        EXPECT_EQ(line.find('\r'), std::string::npos) << "a bare carriage return in " << line;
        // A line starting with a space continues the previous one; the space is dropped and the
        // rest appended, so values can be compared whole.
        if (line.starts_with(' ')) {
            EXPECT_FALSE(lines.empty());
            // line[1] is the first byte after the fold; a continuation byte there means a
            // character was split.
            EXPECT_FALSE(line.size() > 1 && IsContinuationByte(line[1])) << "folded inside a character: " << line;
            if (!lines.empty()) lines.back() += line.substr(1);
        } else {
            lines.push_back(line);
        }
    }
    // The loop stops after the last CRLF, so at falls short of the size when bytes follow it.
    EXPECT_EQ(at, raw.size()) << "the text ends without CRLF";
    return lines;
}

// Keys are the text before the first colon, so parameters such as ";VALUE=DATE" stay in the key
// while values may hold colons. Lines outside VEVENT blocks are ignored.
std::vector<Event> Events(const std::vector<std::string>& lines) {
    std::vector<Event> events;
    bool inEvent = false;
    for (const std::string& line : lines) {
        if (line == "BEGIN:VEVENT") {
            events.emplace_back();
            inEvent = true;
        } else if (line == "END:VEVENT") {
            inEvent = false;
        } else if (inEvent) {
            const std::size_t colon = line.find(':');
            events.back()[line.substr(0, colon)] = line.substr(colon + 1);
        }
    }
    return events;
}

// A TEXT value with its escapes undone.
std::string Unescaped(const std::string& value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash before n becomes a line feed, and before any other byte it stands for that
        // byte, so "\\," gives "," and "\\\\" one backslash. A backslash at the very end is kept
        // as it is.
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const char next = value[++i];
        text += next == 'n' ? '\n' : next;
    }
    return text;
}

TEST(CalendarFile, LinesEndInCrLfAndFoldBetweenCharacters) {
    MemorySettingsStore store;
    // After "LOCATION:x" every second byte starts an "é", so octet 76 falls inside one.
    const std::string place = "x" + [] {
        std::string accents;
        for (int i = 0; i < 40; ++i) accents += "\xC3\xA9";
        return accents;
    }() + ", Bay; Point \\ End";
    settings::Write(store, settings::kLocationDesc, place);
    const std::string raw = Calendar(store, "2006-03-15", "2006-03-15");
    EXPECT_NE(raw.find("\r\n "), std::string::npos) << "the place's line is folded";

    const std::vector<std::string> lines = ContentLines(raw);
    ASSERT_GE(lines.size(), 6U);
    EXPECT_EQ(lines.front(), "BEGIN:VCALENDAR");
    EXPECT_EQ(lines[1], "VERSION:2.0");
    EXPECT_EQ(lines.back(), "END:VCALENDAR");
    const std::vector<Event> events = Events(lines);
    ASSERT_FALSE(events.empty());
    for (const Event& event : events) {
        // The first 81 bytes are unchanged, and the tail has a backslash before each comma,
        // semicolon and backslash.
        EXPECT_EQ(event.at("LOCATION"), "x" + place.substr(1, 80) + "\\, Bay\\; Point \\\\ End");
        EXPECT_EQ(event.at("TRANSP"), "TRANSPARENT");
        EXPECT_EQ(event.at("DTSTAMP").size(), 16U) << event.at("DTSTAMP");  // yyyymmddThhmmssZ
    }
    // Undoing the escapes gives back the stored place byte for byte.
    EXPECT_EQ(Unescaped(events.front().at("LOCATION")), place);
}

// The stored settings hold no control characters, but a place list's name may.
TEST(CalendarFile, EveryLineBreakInATextIsEscapedAndOtherControlsDropped) {
    day::DaySettings settings;
    // Set directly, not through the CLI, so CR, CRLF, LF, a control byte and a tab all reach the
    // writer.
    settings.Settings.Place.Name = "Bay\rPoint\r\nEnd\nPier\x01\t2";
    const LocalDate day{2006, 3, 15};
    const auto days = day::ComputeTable(settings, day, day);
    ASSERT_TRUE(days);
    std::ostringstream raw;
    format::WriteTableIcs(*days, settings, Instant{}, raw);
    const std::vector<Event> events = Events(ContentLines(raw.str()));
    ASSERT_FALSE(events.empty());
    // CR, CRLF and LF each become one "\n" escape, the CRLF not two. The 0x01 byte is dropped and
    // the tab kept.
    EXPECT_EQ(events.front().at("LOCATION"), "Bay\\nPoint\\nEnd\\nPier\t2");
}

TEST(CalendarFile, TheWorkedExamplesDaysAndPeriods) {
    MemorySettingsStore store;
    const std::vector<Event> events = Events(ContentLines(Calendar(store, "2006-03-10", "2006-03-20")));

    std::set<std::string> uids;
    std::vector<const Event*> days;
    // A multiset counts a period written twice, which the check on the 14th relies on.
    std::multiset<std::pair<std::string, std::string>> majors;
    for (const Event& event : events) {
        EXPECT_TRUE(uids.insert(event.at("UID")).second) << "duplicate UID " << event.at("UID");
        if (event.contains("DTSTART;VALUE=DATE")) days.push_back(&event);
        if (event.at("SUMMARY") == "Major solunar period") majors.insert({event.at("DTSTART"), event.at("DTEND")});
    }
    // Eleven all-day events, the 10th to the 20th, in date order, so index 5 is the 15th.
    ASSERT_EQ(days.size(), 11U);
    const Event& the15th = *days[5];
    EXPECT_EQ(the15th.at("DTSTART;VALUE=DATE"), "20060315");
    EXPECT_EQ(the15th.at("DTEND;VALUE=DATE"), "20060316");
    EXPECT_EQ(the15th.at("SUMMARY"), "Fishing: 1 Highest");
    EXPECT_NE(Unescaped(the15th.at("DESCRIPTION")).find("\nMajor 11:10 - 13:10, No Moon\n"), std::string::npos)
        << the15th.at("DESCRIPTION");

    // 11:10 - 13:10 at +10:00, and the 16th's "23:29 < 01:29" begun on the 15th.
    EXPECT_EQ(majors.count({"20060315T011000Z", "20060315T031000Z"}), 1U);
    // The 16th's period begins at 23:29 local on the 15th, ten hours ahead of UTC, hence 13:29Z
    // the same date.
    EXPECT_EQ(majors.count({"20060315T132900Z", "20060315T152900Z"}), 1U);
    // The 14th's "22:50 > 00:50" is not written again as the 15th's continuation.
    std::size_t from14th = 0;
    // 22:50 on the 14th at +10:00 is 12:50Z; matching on the start alone also catches a copy with
    // another end.
    for (const auto& [start, end] : majors) from14th += start == "20060314T125000Z" ? 1 : 0;
    EXPECT_EQ(from14th, 1U);
}

TEST(CalendarFile, OverlappingExportsNameTheSameEventsAlike) {
    MemorySettingsStore store;
    std::map<std::string, Event> first;
    for (const Event& event : Events(ContentLines(Calendar(store, "2006-03-10", "2006-03-20")))) {
        first[event.at("UID")] = event;
    }
    std::size_t shared = 0;
    for (const Event& event : Events(ContentLines(Calendar(store, "2006-03-15", "2006-03-25")))) {
        // Events only in the second export are skipped; a shared UID must carry the same fields
        // with the same values.
        const auto same = first.find(event.at("UID"));
        if (same == first.end()) continue;
        ++shared;
        for (const std::string field : {"DTSTART", "DTEND", "DTSTART;VALUE=DATE", "DTEND;VALUE=DATE", "SUMMARY"}) {
            EXPECT_EQ(same->second.contains(field), event.contains(field)) << event.at("UID") << " " << field;
            if (event.contains(field)) {
                EXPECT_EQ(same->second.at(field), event.at(field)) << event.at("UID");
            }
        }
    }
    // The exports overlap on six days, the 15th to the 20th, and at least 18 shared events means
    // three per day on average.
    EXPECT_GE(shared, 6U * 3);
}

}  // namespace
