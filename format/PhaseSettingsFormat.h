#pragma once

// The four phase settings written for people and programs.

#include <ostream>

#include "core/UserSettings.h"

namespace corvane::format {

// One line of JSON: {"full":"1223344","last":...,"new":...,"first":...}.
void WritePhaseSettingsJson(const PhaseSettings& phaseSettings, std::ostream& out);

// One line a phase: its name, then its seven digits.
void WritePhaseSettingsText(const PhaseSettings& phaseSettings, std::ostream& out);

}  // namespace corvane::format
