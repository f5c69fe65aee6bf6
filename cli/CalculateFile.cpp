/*
 * Turns the text of a calculate file into per-phase lists of seven-day tide entries, or into the
 * first error found. ParseCalculateFile parses the JSON with a callback that records a repeated
 * key. It then checks the top-level shape, refuses keys outside kCalculatorPhaseNames, and reads
 * each phase's list in that array's order, passing each entry to ReadEntry. ReadEntry checks one
 * entry's days and levels and builds the TideEntry. Where forms the location that both functions
 * put in their messages.
 */
#include "cli/CalculateFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/ShortText.h"

namespace corvane::cli {

namespace {

using nlohmann::json;

// Each day must hold exactly this many numbers; the message names them A1, A2, B1, B2 in that
// order.
constexpr std::size_t kLevelsPerDay = 4;

// Entry numbers are shown from 1 although indexes count from 0. A day of 0 means the message is
// about the whole entry, which is why ReadEntry passes d + 1 for days. Example: entry index 2 and
// day 3 give the quoted phase followed by " entry 3 day 3".
std::string Where(std::string_view phase, std::size_t entry, std::size_t day) {
    std::string where = Quoted(phase) + " entry " + std::to_string(entry + 1);
    if (day > 0) where += " day " + std::to_string(day);
    return where;
}

// The entry must be an array with as many days as TideEntry holds. Every level of a day is
// range-checked before the day is stored. The first failure returns at once and discards the days
// filled so far.
Result<TideEntry> ReadEntry(const json& value, std::string_view phase, std::size_t index) {
    TideEntry entry;
    if (!value.is_array() || value.size() != entry.size()) {
        return Fail(ErrorCode::BadSyntax, Where(phase, index, 0) + " must be seven days");
    }
    for (std::size_t d = 0; d < entry.size(); ++d) {
        const json& day = value[d];
        const bool shaped = day.is_array() && day.size() == kLevelsPerDay &&
                            std::all_of(day.begin(), day.end(), [](const json& level) { return level.is_number(); });
        if (!shaped) return Fail(ErrorCode::BadSyntax, Where(phase, index, d + 1) + " must be four numbers [A1, A2, B1, B2]");
        for (const json& level : day) {
            if (!IsTideLevelInRange(level.get<double>())) {
                return Fail(ErrorCode::OutOfRange,
                            Where(phase, index, d + 1) + ": the level " + level.dump() + " is outside -9999..9999");
            }
        }
        entry[d] = {day[0].get<double>(), day[1].get<double>(), day[2].get<double>(), day[3].get<double>()};
    }
    return entry;
}

}  // namespace

Result<PhaseTideEntries> ParseCalculateFile(std::string_view text) {
    json document;
    // The library keeps the last of two equal keys; a file that names a phase
    // twice is a mistake the user should hear of.
    std::vector<std::set<std::string>> openObjects;
    std::optional<std::string> repeated;
    const json::parser_callback_t noteRepeats = [&](int, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::object_start) openObjects.emplace_back();
        if (event == json::parse_event_t::object_end && !openObjects.empty()) openObjects.pop_back();
        // Keys are compared only within the innermost open object, so the same key in two
        // different objects is not a repeat. Only the first repeat is kept for the message.
        if (event == json::parse_event_t::key && !openObjects.empty() &&
            !openObjects.back().insert(parsed.get<std::string>()).second && !repeated) {
            repeated = parsed.get<std::string>();
        }
        // Returning true keeps every value, so the callback only observes the document and never
        // filters it.
        return true;
    };
    try {
        document = json::parse(text.begin(), text.end(), noteRepeats);
    } catch (const json::parse_error& error) {
        return Fail(ErrorCode::BadSyntax, "not valid JSON (at byte " + std::to_string(error.byte) + ")");
    } catch (const json::out_of_range&) {
        return Fail(ErrorCode::BadSyntax, "not valid JSON (a number beyond the range of numbers)");
    }
    // A repeated key is reported before any shape check, even when the document is not an object.
    if (repeated) return Fail(ErrorCode::BadSyntax, "the key " + Quoted(*repeated) + " is given twice");
    if (!document.is_object()) {
        return Fail(ErrorCode::BadSyntax, "must be a JSON object with the keys \"Full Moon\", \"Last Quarter\", "
                                          "\"New Moon\" and \"First Quarter\"");
    }
    // Unknown keys are refused before missing ones are looked for, so a misspelled phase is named
    // as unknown rather than reported as missing.
    for (const auto& item : document.items()) {
        if (std::find(kCalculatorPhaseNames.begin(), kCalculatorPhaseNames.end(), item.key()) ==
            kCalculatorPhaseNames.end()) {
            return Fail(ErrorCode::BadSyntax, "unknown key " + Quoted(item.key()));
        }
    }
    PhaseTideEntries entries;
    // entries[p] belongs to kCalculatorPhaseNames[p], so the result follows that array's order. An
    // empty list is accepted and leaves its phase with no entries.
    for (std::size_t p = 0; p < kCalculatorPhaseNames.size(); ++p) {
        const std::string phase(kCalculatorPhaseNames[p]);
        const auto found = document.find(phase);
        if (found == document.end()) return Fail(ErrorCode::Missing, "missing " + Quoted(phase));
        if (!found->is_array()) return Fail(ErrorCode::BadSyntax, Quoted(phase) + " must be a list of entries");
        if (found->size() > static_cast<std::size_t>(kMaxTideEntries)) {
            return Fail(ErrorCode::OutOfRange,
                        Quoted(phase) + " has " + std::to_string(found->size()) + " entries, at most 15");
        }
        for (std::size_t k = 0; k < found->size(); ++k) {
            Result<TideEntry> entry = ReadEntry((*found)[k], phase, k);
            if (!entry) return entry.error();
            entries[p].push_back(*entry);
        }
    }
    return entries;
}

}  // namespace corvane::cli
