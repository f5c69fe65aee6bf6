#pragma once

// The day that `day` computes, shared with `report` so that both give the
// same captions for the same options.

#include <span>
#include <string>

#include "cli/Arguments.h"
#include "core/SettingsStore.h"
#include "core/UserSettings.h"
#include "format/DayFormat.h"

namespace corvane::cli {

// The place, zone, time-of-day and period options and their help.
inline constexpr KnownOption kDayOptions[] = {
    {"--lat", true},        {"--lon", true},   {"--zone", true},  {"--dst", true},
    {"--hemisphere", true}, {"--time", true},  {"--major", true}, {"--minor", true},
    {"--shift", true},      {"--location", true},
};
inline constexpr const char* kDayOptionsUsage =
    "[--lat DEG] [--lon DEG] [--zone +HH:MM] [--dst 0|1]\n"
    "        [--hemisphere N|S] [--time HH:MM[:SS]] [--major N] [--minor N]\n"
    "        [--shift N] [--location NAME]";

struct ComputedDay {
    format::DayResult day;
    UserSettings settings;
};

// The day named by the one positional argument, with the tide program's
// table when `tides` is set.
Result<ComputedDay> ComputeDay(const ParsedArguments& parsed, const SettingsStore& store, bool tides);

}  // namespace corvane::cli
