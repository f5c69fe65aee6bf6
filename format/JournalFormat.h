#pragma once

// The journal's outings and evidence written for people and programs.

#include <array>
#include <ostream>
#include <span>
#include <string>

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

// "major", "minor" or "none".
std::string_view PeriodName(journal::OutingPeriod period);

// One line of JSON: totals, by_category (digits 1..4), by_period and the verdict.
void WriteStatisticsJson(const journal::JournalStatistics& statistics, const CategoryNames& names, std::ostream& out);
// The same as a table with the verdict below.
void WriteStatisticsText(const journal::JournalStatistics& statistics, const CategoryNames& names, std::ostream& out);

}  // namespace corvane::format
