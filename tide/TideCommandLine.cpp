/*
 * Turns the tide program's argument list into a TideRequest. One pass reads each option and its
 * value, small helpers check the numbers and the colon-separated start time, and the first problem
 * met becomes the error. The text file name is returned alongside the result whether or not
 * parsing succeeded.
 */
#include "tide/TideCommandLine.h"

#include <cctype>
#include <optional>
#include <string_view>

#include "base/CivilTime.h"

namespace corvane::tide {

namespace {

constexpr int kMostDays = 31;

// Only a digit count within the bounds is accepted, so with at most four digits the value cannot
// overflow int. Empty text fails whenever fewestDigits is at least 1, as in every call here.
std::optional<int> Number(std::string_view text, std::size_t fewestDigits, std::size_t mostDigits) {
    if (text.size() < fewestDigits || text.size() > mostDigits) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// The result always has one more part than there are separators. A doubled or trailing separator
// yields an empty part, which Number then rejects.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator, begin)) {
        parts.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    parts.push_back(text.substr(begin));
    return parts;
}

// Exactly four colons are needed, and seconds are always 0. Month and day are checked together
// through LocalDate::IsValid, the hour against 23 and the minute against 59.
std::optional<DateTime> StartOf(std::string_view text) {
    const auto parts = Split(text, ':');
    if (parts.size() != 5) {
        return std::nullopt;
    }
    const auto year = Number(parts[0], 4, 4);
    const auto month = Number(parts[1], 1, 2);
    const auto day = Number(parts[2], 1, 2);
    const auto hour = Number(parts[3], 1, 2);
    const auto minute = Number(parts[4], 1, 2);
    if (!year || !month || !day || !hour || !minute || !LocalDate{*year, *month, *day}.IsValid() || *hour > 23 ||
        *minute > 59) {
        return std::nullopt;
    }
    return DateTime{*year, *month, *day, *hour, *minute, 0};
}

bool TakesValue(std::string_view option) {
    return option == "-gstart" || option == "-tz" || option == "-location" || option == "-units" ||
           option == "-text" || option == "-textfile";
}

}  // namespace

ParsedTideCommandLine ParseTideCommandLine(const std::vector<std::string>& arguments) {
    ParsedTideCommandLine parsed;
    TideRequest request;
    bool haveStart = false;
    bool haveLocation = false;
    std::string error;
    // Only the first message is kept, so later checks cannot hide the earliest problem.
    auto fail = [&](std::string message) {
        if (error.empty()) {
            error = std::move(message);
        }
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // These flags are accepted and ignored.
        if (option == "-nowarn" || option == "-csv") {
            continue;
        }
        // "--" ends the options; the program takes no other arguments.
        if (option == "--") {
            if (i + 1 < arguments.size()) fail("unexpected argument \"" + arguments[i + 1].substr(0, 40) + "\"");
            break;
        }
        // An unknown option does not stop the scan, but if it comes first its message is the one
        // reported.
        if (!TakesValue(option)) {
            fail("unknown option \"" + option.substr(0, 40) + "\"");
            continue;
        }
        // A value-taking option at the end of the list ends the scan.
        if (i + 1 >= arguments.size()) {
            fail("the option " + option + " needs a value");
            break;
        }
        // i is advanced past the value, so a value such as "-csv" is never read as an option. A
        // repeated option overwrites the earlier value.
        const std::string& value = arguments[++i];
        if (option == "-textfile") {
            parsed.textFile = value;
        } else if (option == "-location") {
            request.location = value;
            haveLocation = true;
        } else if (option == "-gstart") {
            if (const auto start = StartOf(value)) {
                request.start = *start;
                haveStart = true;
            } else {
                fail("the start time must read YYYY:MM:DD:HH:MM");
            }
        } else if (option == "-tz") {
            if (const Result<UtcOffset> zone = ParseZone(value, kTideZone)) {
                request.zone = *zone;
            } else {
                fail("the time zone must read +HH:MM or -HH:MM");
            }
        } else if (option == "-units") {
            if (value == "m" || value == "ft") {
                request.heightsInFeet = value == "ft";
            } else {
                fail("the units must be m or ft");
            }
        } else {
            // Only -text reaches here, the last option TakesValue lists.
            const auto days = Number(value, 1, 2);
            if (days && *days >= 1 && *days <= kMostDays) {
                request.days = *days;
            } else {
                fail("the -text value must be a number of days from 1 to 31");
            }
        }
    }
    if (parsed.textFile.empty()) {
        fail("no output file was given (-textfile)");
    }
    // A location made only of blanks and tabs counts as none.
    if (!haveLocation || request.location.find_first_not_of(" \t") == std::string::npos) {
        fail("no location was given (-location)");
    }
    if (!haveStart) {
        fail("no start time was given (-gstart)");
    }
    // textFile is copied into the request only on success; parsed.textFile was already set when
    // the option was read.
    if (error.empty()) {
        request.textFile = parsed.textFile;
        parsed.request = request;
    } else {
        parsed.request = Fail(ErrorCode::BadSyntax, error);
    }
    return parsed;
}

}  // namespace corvane::tide
