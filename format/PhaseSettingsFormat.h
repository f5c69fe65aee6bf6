#pragma once

// The four phase settings written for people and programs.

#include <nlohmann/json.hpp>
#include <ostream>

#include "core/UserSettings.h"

namespace corvane::format {

// {"full":"1223344","last":...,"new":...,"first":...}, phases in that order.
nlohmann::ordered_json PhaseSettingsJson(const PhaseSettings& phaseSettings);

// PhaseSettingsJson as one line.
void WritePhaseSettingsJson(const PhaseSettings& phaseSettings, std::ostream& out);

// One line a phase: its name, then its seven digits.
void WritePhaseSettingsText(const PhaseSettings& phaseSettings, std::ostream& out);

}  // namespace corvane::format
