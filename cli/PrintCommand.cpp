/*
 * Runs the `print` command, writing a month's predictions to a PDF file as a list sheet or as a
 * one-page calendar. RunPrintCommand takes the month through StartMonthCommand and applies the
 * place options to the settings model. It checks --pdf, --layout and --paper, and only then loads
 * the drawing code. The sheet layout prints the lines of the stored month sheet. The calendar
 * layout builds its page in StoredCalendarPage from the month prediction, each day's table row
 * with tides, and the swatch colours.
 */
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/DayOptions.h"
#include "cli/Drawing.h"
#include "core/SettingKeys.h"
#include "core/SwatchColors.h"
#include "day/DayComputation.h"
#include "files/PredictionSheet.h"
#include "files/PrintLayout.h"
#include "format/CalendarPageOfMonth.h"

namespace corvane::cli {

namespace {

const std::vector<KnownOption> kOptions = PlaceOptionsWith({{"--pdf", true}, {"--layout", true}, {"--paper", true}});

const std::string kUsage =
    "usage: corvane-cli print YYYY-MM --pdf FILE [--layout sheet|calendar] [--paper a4|letter]\n"
    "                         " + std::string(kPlaceOptionsUsage) + "\n"
    "The month's printed predictions, from the user's settings and the place options, as\n"
    "a PDF file with 15 mm margins. No display is needed.\n"
    "  --layout sheet     the printed sheet: the month's days as a list with their\n"
    "                     categories and room for comments (the default)\n"
    "  --layout calendar  the month as a calendar on one landscape page: each day in its\n"
    "                     category colour with the moon phase pictures, sunrise and\n"
    "                     sunset, the major and minor periods and, where the place is a\n"
    "                     tide station, the high and low waters (time, metres)\n"
    "  --paper            A4 (the default) or US Letter\n" +
    std::string(kPlaceOptionsHelp);

// The calendar page of the month with the stored settings, tides where the
// place has them, and the category colours the main window draws.
Result<files::CalendarPage> StoredCalendarPage(const SettingsModel& settings, const LocalDate& month,
                                               std::ostream& err) {
    // Empty arguments: the day settings are those of the model, place options included.
    const Result<day::DaySettings> read = ReadDaySettings(ParsedArguments{}, settings);
    if (!read) return read.error();
    const day::DaySettings& options = *read;
    const MonthPrediction prediction = PredictMonth(LoadPhaseTable(), InitializePhaseGradientArray(),
                                                    CalendarMonthRequest(options.Settings, month.Year, month.Month));
    const LocalDate first{month.Year, month.Month, 1};
    // The month prediction supplies the month's length, so the table covers exactly its days.
    const LocalDate last{month.Year, month.Month, prediction.DaysInMonth};
    std::vector<day::TableDay> days = *day::ComputeTable(options, first, last);
    // AddSpanTides gets err, so what it reports goes to standard error, not into the PDF.
    AddSpanTides(days, options, err);
    const SwatchColorValues colors = LoadSwatchColorValues(settings, settings::kFirstRunColor);
    return format::CalendarPageOf(prediction, days, options.Settings, colors);
}

}  // namespace

int RunPrintCommand(std::span<const std::string> args, SettingsModel& settings, std::ostream& out, std::ostream& err) {
    const MonthCommandStart start = StartMonthCommand(args, kOptions, "print", kUsage, out, err);
    if (start.exitStatus) return *start.exitStatus;
    const LocalDate& month = start.month;
    if (auto placed = ApplyPlaceOptions(start.parsed, settings); !placed) {
        err << "corvane-cli print: " << placed.error().message << '\n';
        return kExitUsage;
    }
    const auto file = start.parsed.Value("--pdf");
    // An absent or empty --pdf is a usage error; nothing is written to standard output instead.
    if (!file || file->empty()) {
        err << "corvane-cli print: missing --pdf FILE\n";
        return kExitUsage;
    }
    // Without --layout the sheet layout is used.
    const std::string layoutName = start.parsed.Value("--layout").value_or("sheet");
    const std::optional<files::PrintLayout> layout = files::PrintLayoutNamed(layoutName);
    if (!layout) {
        err << "corvane-cli print: --layout must be sheet or calendar, not " << Quoted(layoutName) << '\n';
        return kExitUsage;
    }
    const std::string paperName = start.parsed.Value("--paper").value_or("a4");
    // Only the lowercase names are accepted, so "A4" is refused.
    if (paperName != "a4" && paperName != "letter") {
        err << "corvane-cli print: --paper must be a4 or letter, not " << Quoted(paperName) << '\n';
        return kExitUsage;
    }
    const Paper paper = paperName == "letter" ? Paper::Letter : Paper::A4;

    // Loaded after every argument is checked, so argument errors are reported without it; a load
    // failure exits with kExitFailure.
    const Result<const Drawing*> drawing = LoadDrawing();
    if (!drawing) {
        err << "corvane-cli print: " << drawing.error().message << '\n';
        return kExitFailure;
    }
    Result<void> written;
    if (*layout == files::PrintLayout::Calendar) {
        const Result<files::CalendarPage> page = StoredCalendarPage(settings, month, err);
        // A page that cannot be built is a failure, not a usage error.
        if (!page) {
            err << "corvane-cli print: " << page.error().message << '\n';
            return kExitFailure;
        }
        written = (*drawing)->writeCalendarPdf(*file, *page, paper);
    } else {
        // The sheet lines come from the settings model with the place options applied.
        const std::vector<std::string> lines =
            files::PrintedSheetLines(files::StoredMonthSheet(settings, month.Year, month.Month));
        written = (*drawing)->writeSheetPdf(*file, lines, paper);
    }
    // Both layouts share this check of the write.
    if (!written) {
        err << "corvane-cli print: " << Quoted(*file) << " could not be written: " << Quoted(written.error().message)
            << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace corvane::cli
