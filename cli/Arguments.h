#pragma once

// Command-line parsing shared by the subcommands of corvane-cli.

#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/CivilTime.h"
#include "base/Result.h"
#include "base/ShortText.h"
#include "core/UserSettings.h"

namespace corvane::cli {

// Exit statuses of corvane-cli, one rule for every command.
inline constexpr int kExitOk = 0;
// An answer could not be written, or the program lacks a part of its own.
inline constexpr int kExitFailure = 1;
// What was given cannot be used: the command line, or an input file.
inline constexpr int kExitUsage = 2;
inline constexpr const char* kExitStatusHelp =
    "\nExit status: 0 done; 2 what was given cannot be used: an unknown command or\n"
    "option, a bad value, a place name that fits several places or none, an input file\n"
    "that is missing, cannot be read or is not of its kind (a journal too); 1 the\n"
    "answer could not be written (a full disk, a folder that is not there) or a part of\n"
    "the program itself is missing (its data files, the drawing module).\n";

struct KnownOption {
    std::string_view name;  // with the leading "--"
    bool takesValue = false;
};

struct ParsedArguments {
    std::vector<std::string> positionals;
    std::map<std::string, std::string, std::less<>> values;  // a switch maps to ""

    bool Has(std::string_view option) const { return values.find(option) != values.end(); }
    std::optional<std::string> Value(std::string_view option) const;
};

// "--name value" or "--name=value" for options that take a value; anything
// else starting with "--" must be a known switch, until a "--" ends the
// options and the arguments after it are all positional. An unknown option's message
// names the nearest known one and points at `command`'s --help.
Result<ParsedArguments> ParseArguments(std::span<const std::string> args, std::span<const KnownOption> allowed,
                                       std::string_view command = "");

// The known option nearest to `name` by edit distance (the first of equals).
std::string_view NearestOption(std::string_view name, std::span<const KnownOption> allowed);

// " (the nearest known one is WORD)": the word of `known` nearest to a
// misspelt one by edit distance (the first of equals).
std::string NearestWordHint(std::string_view word, std::span<const std::string_view> known);

// Exactly `count` positional arguments; fewer gives `missing`, more names the
// first one too many.
Result<void> ExpectPositionals(const ParsedArguments& parsed, std::size_t count, std::string_view missing);

// "YYYY-MM" with a year the calendar shows (kSupportedYears): the month's first day.
Result<LocalDate> ParseYearMonth(std::string_view text);

// The one positional argument "YYYY-MM" of a month's command.
Result<LocalDate> MonthArgument(const ParsedArguments& parsed);

// The start of a command whose only positional argument is a month: either
// it is already done (its help shown, or a usage problem reported under its
// name) with `exitStatus`, or it goes on with the arguments and the month.
struct MonthCommandStart {
    std::optional<int> exitStatus;
    ParsedArguments parsed;
    LocalDate month;
};
MonthCommandStart StartMonthCommand(std::span<const std::string> args, std::span<const KnownOption> allowed,
                                    std::string_view name, std::string_view usage, std::ostream& out,
                                    std::ostream& err);

// Seven characters, each "1".."4".
bool IsValidPhaseSetting(std::string_view text);

}  // namespace corvane::cli
