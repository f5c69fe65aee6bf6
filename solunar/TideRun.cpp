#include "solunar/TideRun.h"

#include "solunar/TideDay.h"

#include <fstream>

namespace corvane::solunar {

namespace fs = std::filesystem;

namespace {

// Far beyond any day's answer; a larger file is cut there.
constexpr std::streamsize kLargestAnswer = 1 << 20;

std::optional<std::string> ReadSmallFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(static_cast<std::size_t>(kLargestAnswer), '\0');
    in.read(text.data(), kLargestAnswer);
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

}  // namespace

TideRunFiles TideRunFilesIn(const fs::path& writableFolder) {
    return {writableFolder / kTideFileName, writableFolder / kTideLevelsFileName};
}

bool RemoveTideOutput(const TideRunFiles& files) {
    bool removed = true;
    for (const fs::path& file : {files.textFile, files.levelsFile}) {
        std::error_code error;
        fs::remove(file, error);
        removed = removed && !error && !fs::exists(file, error);
    }
    return removed;
}

std::optional<std::string> ReadTideAnswerText(const TideRunFiles& files) { return ReadSmallFile(files.textFile); }

TideAnswer ReadTideAnswer(const TideRunFiles& files, const LocalDate& date, const ZoneInForce& zone) {
    TideAnswer answer;
    const TideDayClock clock = TideDaysClockOf(date, 1, zone);
    const std::optional<std::string> text = ReadTideAnswerText(files);
    if (!text) {
        answer.table = NoTideInformation();
    } else {
        const auto days = SplitTideAnswer(*text, date, 1, clock, zone);
        answer.table = ReadTideTable(days && days->front() ? *days->front() : *text);
    }
    if (const std::optional<std::string> levels = ReadSmallFile(files.levelsFile)) {
        answer.curve = ReadTideLevels(*levels);
        answer.curve.DayMinutes = clock.Minutes();
        std::erase_if(answer.curve.levels, [&](const TideLevel& level) { return level.Minutes > clock.Minutes(); });
        if (zone.Rules()) {
            for (const ZoneChange& change : zone.Rules()->Day(date).Changes) {
                const auto shift = change.After.East - change.Before.East;
                answer.curve.Shifts.push_back({static_cast<int>((change.At - clock.Start).count() / 60),
                                               static_cast<int>(shift.count() / 60)});
            }
        }
    }
    return answer;
}

}  // namespace corvane::solunar
