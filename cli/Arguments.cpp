/*
 * Parses corvane-cli command lines into positional arguments and option values, checked against
 * each command's list of known options, and turns a lone "YYYY-MM" argument into that month's
 * first day. ParseArguments feeds ExpectPositionals, MonthArgument and StartMonthCommand. Unknown
 * options get a hint from NearestOption through UnknownOptionMessage. Failures come back as Result
 * errors with BadSyntax, Missing or OutOfRange codes; only StartMonthCommand writes to streams and
 * picks an exit status.
 */
#include "cli/Arguments.h"

#include <algorithm>

#include "base/CalendarDate.h"
#include "base/Numbers.h"
#include "format/NumberTexts.h"

namespace corvane::cli {

namespace {

// The fields of "YYYY-MM" hold four and two digits.
std::optional<int> Digits(std::string_view text) { return ParseIntegerWithin(text, 0, 9999, kDigitsOnly); }

// For "--jsn" given to calculate, whose options include "--json", the message names --json as
// nearest and ends with "corvane-cli calculate --help lists every option".
std::string UnknownOptionMessage(std::string_view name, std::span<const KnownOption> allowed,
                                 std::string_view command) {
    std::string message = "unknown option " + Quoted(name);
    if (const std::string_view nearest = NearestOption(name, allowed); !nearest.empty()) {
        message += " (the nearest known one is " + std::string(nearest) + ")";
    }
    // With no command name, the hint points at plain "--help".
    const std::string help = command.empty() ? "--help" : "corvane-cli " + std::string(command) + " --help";
    return message + "; " + help + " lists every option";
}

}  // namespace

std::string_view NearestOption(std::string_view name, std::span<const KnownOption> allowed) {
    std::string_view nearest;
    // Starting at npos lets the first candidate always win, and the strict less-than keeps the
    // first of equal distances. Because "--help" is skipped it is never suggested, and with no
    // other option the result is empty, so the message leaves the hint out.
    std::size_t best = std::string_view::npos;
    for (const KnownOption& option : allowed) {
        if (option.name == "--help") continue;
        if (const std::size_t distance = EditDistance(name, option.name); distance < best) {
            best = distance;
            nearest = option.name;
        }
    }
    return nearest;
}

std::string NearestWordHint(std::string_view word, std::span<const std::string_view> known) {
    // The strict comparison makes min_element keep the first of equal distances. An empty list
    // gives end() and so an empty hint.
    const auto nearest = std::min_element(known.begin(), known.end(), [&](std::string_view a, std::string_view b) {
        return EditDistance(word, a) < EditDistance(word, b);
    });
    return nearest == known.end() ? std::string() : " (the nearest known one is " + std::string(*nearest) + ")";
}

std::optional<std::string> ParsedArguments::Value(std::string_view option) const {
    const auto found = values.find(option);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

Result<ParsedArguments> ParseArguments(std::span<const std::string> args, std::span<const KnownOption> allowed,
                                       std::string_view command) {
    ParsedArguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only the first "--" ends the options; a later "--" is kept as a positional.
        if (arg == "--" && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        // Anything without a leading "--", such as "-x" or a bare file name, is positional.
        if (optionsEnded || !arg.starts_with("--")) {
            parsed.positionals.push_back(arg);
            continue;
        }
        // For "--sensitivity=12,25,31" the name is "--sensitivity" and the value is "12,25,31";
        // with no '=', substr keeps the whole argument as the name.
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const auto known = std::find_if(allowed.begin(), allowed.end(),
                                       [&](const KnownOption& option) { return option.name == name; });
        if (known == allowed.end()) return Fail(ErrorCode::BadSyntax, UnknownOptionMessage(name, allowed, command));
        // A repeated option is refused even if it repeats the same value.
        if (parsed.Has(name)) return Fail(ErrorCode::BadSyntax, "option " + name + " given twice");
        if (!known->takesValue) {
            if (equals != std::string::npos) return Fail(ErrorCode::BadSyntax, "option " + name + " takes no value");
            // A switch is stored with an empty value, so Has finds it.
            parsed.values[name] = "";
        } else if (equals != std::string::npos) {
            parsed.values[name] = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            parsed.values[name] = args[++i];
        } else {
            return Fail(ErrorCode::Missing, "option " + name + " needs a value");
        }
    }
    return parsed;
}

Result<LocalDate> ParseYearMonth(std::string_view text) {
    // A length of 7 and a dash at index 4 are checked before any digits are parsed. Digits accepts
    // only digit characters, so "2026-3x" fails as BadSyntax. "2026-13" parses, and the month
    // range check below then rejects it with OutOfRange.
    const std::optional<int> year = text.size() == 7 && text[4] == '-' ? Digits(text.substr(0, 4)) : std::nullopt;
    const std::optional<int> month = year ? Digits(text.substr(5, 2)) : std::nullopt;
    if (!year || !month) return Fail(ErrorCode::BadSyntax, "month must be YYYY-MM, not " + Quoted(text));
    const LocalDate first{*year, *month, 1};
    if (first.Month < 1 || first.Month > 12) {
        return Fail(ErrorCode::OutOfRange, "month must be 01..12 in " + Quoted(text));
    }
    if (!kSupportedYears.Contains(first.Year)) {
        return Fail(ErrorCode::OutOfRange,
                    "year must be " + format::YearRangeText(kSupportedYears) + " in " + Quoted(text));
    }
    return first;
}

Result<void> ExpectPositionals(const ParsedArguments& parsed, std::size_t count, std::string_view missing) {
    // Too many positionals are also reported with the Missing code, naming the first extra one.
    if (parsed.positionals.size() < count) return Fail(ErrorCode::Missing, std::string(missing));
    if (parsed.positionals.size() > count) {
        return Fail(ErrorCode::Missing, "unexpected argument " + Quoted(parsed.positionals[count]));
    }
    return {};
}

Result<LocalDate> MonthArgument(const ParsedArguments& parsed) {
    if (auto counted = ExpectPositionals(parsed, 1, "missing month YYYY-MM"); !counted) return counted.error();
    return ParseYearMonth(parsed.positionals[0]);
}

MonthCommandStart StartMonthCommand(std::span<const std::string> args, std::span<const KnownOption> allowed,
                                    std::string_view name, std::string_view usage, std::ostream& out,
                                    std::ostream& err) {
    MonthCommandStart start;
    const Result<ParsedArguments> parsed = ParseArguments(args, allowed, name);
    // --help wins only when parsing succeeded; an unknown option next to --help is reported as an
    // error instead.
    if (parsed && parsed->Has("--help")) {
        out << usage;
        start.exitStatus = kExitOk;
        return start;
    }
    // A parse error is carried into the month's Result, so both kinds of failure share the one
    // report below.
    const Result<LocalDate> month = parsed ? MonthArgument(*parsed) : Result<LocalDate>(parsed.error());
    if (!month) {
        err << "corvane-cli " << name << ": " << month.error().message << '\n';
        start.exitStatus = kExitUsage;
        return start;
    }
    // exitStatus stays empty here, which tells the caller to go on with parsed and month.
    start.parsed = *parsed;
    start.month = *month;
    return start;
}

bool IsValidPhaseSetting(std::string_view text) {
    // "1234123" passes; "1234120" fails on its 0, and a string of six or eight characters fails on
    // its length.
    return text.size() == 7 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '4'; });
}

}  // namespace corvane::cli
