#pragma once

// The journal's outings and evidence written for people and programs.

#include <array>
#include <ostream>
#include <span>
#include <string>

#include "core/UserSettings.h"
#include "journal/JournalCalibration.h"
#include "journal/JournalStatistics.h"
#include "journal/Outing.h"

namespace corvane::format {

using CategoryNames = std::array<std::string, 4>;

// One outing a line under a heading row.
void WriteOutingsText(std::span<const journal::Outing> outings, std::ostream& out);
// One line of JSON: an array of outings with every stored field.
void WriteOutingsJson(std::span<const journal::Outing> outings, std::ostream& out);

// The verdict in plain words, naming the categories and their rates.
std::string VerdictText(const journal::JournalStatistics& statistics, const CategoryNames& names);

// "better", "worse" or "not_enough_evidence".
std::string_view VerdictKindName(journal::Verdict::Kind kind);

// "major", "minor" or "none".
std::string_view PeriodName(journal::OutingPeriod period);

// One line of JSON: totals, by_category (digits 1..4), by_period, the verdict
// and its verdict_kind.
void WriteStatisticsJson(const journal::JournalStatistics& statistics, const CategoryNames& names, std::ostream& out);
// The same as a table with the verdict below.
void WriteStatisticsText(const journal::JournalStatistics& statistics, const CategoryNames& names, std::ostream& out);

// One line of JSON: the proposed settings as WritePhaseSettingsJson writes
// them, and "slots": each day of each phase's setting with its proposed
// digit, its outings, hours, catch and rate with its interval, and its rate
// relative to the journal's overall rate with that interval.
void WriteCalibrationJson(const PhaseSettings& proposed, const journal::SlotRates& rates, std::ostream& out);

}  // namespace corvane::format
