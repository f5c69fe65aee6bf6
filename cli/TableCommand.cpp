/*
 * Prints the built-in moon phase table. For each year from kFirstYear to kLastYear and each month,
 * every filled slot becomes one line prefixed with the zero-padded year and month, e.g. year 5,
 * month 3 gives "0005 03 ".
 */
#include <cstdio>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "core/PhaseTable.h"
#include "format/PhaseTexts.h"

namespace corvane::cli {

int RunTableCommand(std::span<const std::string> args, SettingsModel&, std::ostream& out, std::ostream& err) {
    constexpr KnownOption kOptions[] = {{"--help", false}};
    const Result<ParsedArguments> parsed = ParseArguments(args, kOptions, "table");
    // Stray words are checked before a parse error and before --help, so `table --help x` is
    // refused.
    if (parsed && !parsed->positionals.empty()) {
        err << "corvane-cli table: unexpected argument " << Quoted(parsed->positionals.front()) << "\n";
        return kExitUsage;
    }
    if (!parsed) {
        err << "corvane-cli table: " << parsed.error().message << "\n";
        return kExitUsage;
    }
    if (parsed->Has("--help")) {
        out << "usage: corvane-cli table\n"
               "Every built-in principal moon phase in UT, in time order: year, month and the\n"
               "event (letter M full, L last quarter, N new, F first quarter; day, hour, minute).\n";
        return kExitOk;
    }

    const PhaseTable table = LoadPhaseTable();
    for (int year = PhaseTable::kFirstYear; year <= PhaseTable::kLastYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            char prefix[16];
            std::snprintf(prefix, sizeof prefix, "%04d %02d ", year, month);
            for (int slot = 1; slot <= PhaseTable::kSlots; ++slot) {
                const std::optional<PhaseEvent>& event = table.Event(slot, month, year);
                // Slots are read in order and stop at the first empty one, so any event after a
                // gap is not printed.
                if (!event) break;
                out << prefix << format::PhaseTableText(*event) << '\n';
            }
        }
    }
    return kExitOk;
}

}  // namespace corvane::cli
