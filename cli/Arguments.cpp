#include "cli/Arguments.h"

#include <algorithm>

namespace corvane::cli {

namespace {

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int Number(std::string_view digits) {
    int value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

bool IsControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

}  // namespace

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) quoted += IsControl(c) ? '?' : c;
    return quoted + "\"";
}

bool IsPrintable(std::string_view text) {
    return std::none_of(text.begin(), text.end(), IsControl);
}

std::optional<std::string> ParsedArguments::Value(std::string_view option) const {
    const auto found = values.find(option);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

ParsedArguments ParseArguments(std::span<const std::string> args, std::span<const KnownOption> allowed) {
    ParsedArguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!arg.starts_with("--")) {
            parsed.positionals.push_back(arg);
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const auto known = std::find_if(allowed.begin(), allowed.end(),
                                       [&](const KnownOption& option) { return option.name == name; });
        if (known == allowed.end()) {
            parsed.error = "unknown option " + Quoted(name);
            return parsed;
        }
        if (parsed.Has(name)) {
            parsed.error = "option " + name + " given twice";
            return parsed;
        }
        if (!known->takesValue) {
            if (equals != std::string::npos) {
                parsed.error = "option " + name + " takes no value";
                return parsed;
            }
            parsed.values[name] = "";
        } else if (equals != std::string::npos) {
            parsed.values[name] = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            parsed.values[name] = args[++i];
        } else {
            parsed.error = "option " + name + " needs a value";
            return parsed;
        }
    }
    return parsed;
}

std::optional<YearMonth> ParseYearMonth(std::string_view text, std::string& error) {
    if (text.size() != 7 || text[4] != '-' || !AllDigits(text.substr(0, 4)) || !AllDigits(text.substr(5, 2))) {
        error = "month must be YYYY-MM, not " + Quoted(text);
        return std::nullopt;
    }
    const YearMonth result{Number(text.substr(0, 4)), Number(text.substr(5, 2))};
    if (result.month < 1 || result.month > 12) {
        error = "month must be 01..12 in " + Quoted(text);
        return std::nullopt;
    }
    if (result.year < 2001 || result.year > 2100) {
        error = "year must be 2001..2100 in " + Quoted(text);
        return std::nullopt;
    }
    return result;
}

std::optional<ZoneBias> ParseZone(std::string_view text, std::string& error) {
    const bool shaped = text.size() == 6 && (text[0] == '+' || text[0] == '-') && text[3] == ':' &&
                        AllDigits(text.substr(1, 2)) && AllDigits(text.substr(4, 2));
    if (!shaped || Number(text.substr(1, 2)) > 12 || Number(text.substr(4, 2)) > 59) {
        error = "zone must be +HH:MM or -HH:MM with hours 00..12 and minutes 00..59, not " + Quoted(text);
        return std::nullopt;
    }
    return ZoneBias{Number(text.substr(1, 2)), Number(text.substr(4, 2)), std::string(1, text[0])};
}

bool IsValidPhaseSetting(std::string_view text) {
    return text.size() == 7 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '4'; });
}

std::string ApplyZoneOptions(const ParsedArguments& parsed, SharedState& state) {
    std::string error;
    if (const auto text = parsed.Value("--zone")) {
        const std::optional<ZoneBias> bias = ParseZone(*text, error);
        if (!bias) return error;
        state.TimeZoneHrs = bias->hours;
        state.TimeZoneMin = bias->minutes;
        state.TimeZoneSgn = bias->sign;
    } else if (state.TimeZoneHrs < 0 || state.TimeZoneHrs > 12 || state.TimeZoneMin < 0 || state.TimeZoneMin > 59) {
        return "the stored time zone is out of range; give --zone";
    }
    if (const auto text = parsed.Value("--dst")) {
        if (*text != "0" && *text != "1") return "--dst must be 0 or 1, not " + Quoted(*text);
        state.DayLightSaving = *text == "1" ? 1 : 0;
    } else if (state.DayLightSaving != 0 && state.DayLightSaving != 1) {
        return "the stored daylight saving is neither 0 nor 1; give --dst";
    }
    ComputeZoneOffset(state);
    DescribeTimeZone(state);
    return {};
}

}  // namespace corvane::cli
