#include "cli/CalculateFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "cli/Arguments.h"

namespace corvane::cli {

namespace {

using nlohmann::json;

constexpr std::size_t kLevelsPerDay = 4;

std::string Where(std::string_view phase, std::size_t entry, std::size_t day) {
    std::string where = Quoted(phase) + " entry " + std::to_string(entry + 1);
    if (day > 0) where += " day " + std::to_string(day);
    return where;
}

// Reads one entry into `entry`; returns an error message, empty on success.
std::string ReadEntry(const json& value, std::string_view phase, std::size_t index, TideEntry& entry) {
    if (!value.is_array() || value.size() != entry.size()) return Where(phase, index, 0) + " must be seven days";
    for (std::size_t d = 0; d < entry.size(); ++d) {
        const json& day = value[d];
        const bool shaped = day.is_array() && day.size() == kLevelsPerDay &&
                            std::all_of(day.begin(), day.end(), [](const json& level) { return level.is_number(); });
        if (!shaped) return Where(phase, index, d + 1) + " must be four numbers [A1, A2, B1, B2]";
        for (const json& level : day) {
            if (!IsTideLevelInRange(level.get<double>())) {
                return Where(phase, index, d + 1) + ": the level " + level.dump() + " is outside -9999..9999";
            }
        }
        entry[d] = {day[0].get<double>(), day[1].get<double>(), day[2].get<double>(), day[3].get<double>()};
    }
    return {};
}

}  // namespace

CalculateFile ParseCalculateFile(std::string_view text) {
    CalculateFile file;
    json document;
    try {
        document = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& error) {
        file.error = "not valid JSON (at byte " + std::to_string(error.byte) + ")";
        return file;
    } catch (const json::out_of_range&) {
        file.error = "not valid JSON (a number beyond the range of numbers)";
        return file;
    }
    if (!document.is_object()) {
        file.error = "must be a JSON object with the keys \"Full Moon\", \"Last Quarter\", \"New Moon\" and "
                     "\"First Quarter\"";
        return file;
    }
    for (const auto& item : document.items()) {
        if (std::find(kCalculatorPhaseNames.begin(), kCalculatorPhaseNames.end(), item.key()) ==
            kCalculatorPhaseNames.end()) {
            file.error = "unknown key " + Quoted(item.key());
            return file;
        }
    }
    for (std::size_t p = 0; p < kCalculatorPhaseNames.size(); ++p) {
        const std::string phase(kCalculatorPhaseNames[p]);
        const auto found = document.find(phase);
        if (found == document.end()) {
            file.error = "missing " + Quoted(phase);
            return file;
        }
        if (!found->is_array()) {
            file.error = Quoted(phase) + " must be a list of entries";
            return file;
        }
        if (found->size() > static_cast<std::size_t>(kMaxTideEntries)) {
            file.error = Quoted(phase) + " has " + std::to_string(found->size()) + " entries, at most 15";
            return file;
        }
        std::vector<TideEntry>& entries = file.entries[p];
        entries.resize(found->size());
        for (std::size_t k = 0; k < entries.size(); ++k) {
            file.error = ReadEntry((*found)[k], phase, k, entries[k]);
            if (!file.error.empty()) return file;
        }
    }
    return file;
}

}  // namespace corvane::cli
