#pragma once

// Command-line parsing shared by the subcommands of corvane-cli.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/SharedState.h"

namespace corvane::cli {

// Exit statuses of corvane-cli.
inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitCannotWrite = 1;

struct KnownOption {
    std::string_view name;  // with the leading "--"
    bool takesValue = false;
};

struct ParsedArguments {
    std::vector<std::string> positionals;
    std::map<std::string, std::string, std::less<>> values;  // a switch maps to ""
    std::string error;                                       // empty when the arguments parse

    bool Has(std::string_view option) const { return values.find(option) != values.end(); }
    std::optional<std::string> Value(std::string_view option) const;
};

// "--name value" or "--name=value" for options that take a value; anything
// else starting with "--" must be a known switch.
ParsedArguments ParseArguments(std::span<const std::string> args, std::span<const KnownOption> allowed);

struct YearMonth {
    int year = 0;
    int month = 0;
};
// "YYYY-MM" with a year the calendar shows (2001..2100).
std::optional<YearMonth> ParseYearMonth(std::string_view text, std::string& error);

struct ZoneBias {
    int hours = 0;    // 0..12
    int minutes = 0;  // 0..59
    std::string sign;  // "+" or "-"
};
// "+HH:MM" or "-HH:MM".
std::optional<ZoneBias> ParseZone(std::string_view text, std::string& error);

// The zone fields of `state` from --zone and --dst, or as stored when not
// given (refusing a stored value out of range), then its offset and texts.
// Returns an error message, empty on success.
std::string ApplyZoneOptions(const ParsedArguments& parsed, SharedState& state);

// The user's text in double quotes, control characters shown as "?", so that
// a message stays on one line.
std::string Quoted(std::string_view text);

// No control characters, which could rewrite what the terminal shows.
bool IsPrintable(std::string_view text);

// Seven characters, each "1".."4".
bool IsValidPhaseSetting(std::string_view text);

}  // namespace corvane::cli
