#include "solunar/TideRun.h"

#include <algorithm>
#include <cctype>
#include <charconv>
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

// The text up to and including the line end, and the rest.
std::string_view TakeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
    text.remove_prefix(line.size());
    return line;
}

// Minutes from 01:00 of the first day to an event line's local date and
// time (its first five fields); nothing when they do not read as numbers.
std::optional<long> MinutesIntoSpan(std::string_view line, LocalDate first) {
    int parts[5] = {};
    for (int& part : parts) {
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), part);
        if (error != std::errc()) return std::nullopt;
        line.remove_prefix(static_cast<std::size_t>(end - line.data()));
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        if (line.empty() || line.front() != ',') return std::nullopt;
        line.remove_prefix(1);
    }
    const LocalDate date{parts[0], parts[1], parts[2]};
    if (!date.IsValid() || parts[3] < 0 || parts[3] > 23 || parts[4] < 0 || parts[4] > 59) return std::nullopt;
    const long days = (date.Days() - first.Days()).count();
    return days * 1440 + parts[3] * 60 + parts[4] - 60;
}

}  // namespace

std::optional<std::vector<std::optional<std::string>>> SplitTideAnswer(std::string_view text, LocalDate first,
                                                                       int days) {
    const std::string_view title = TakeLine(text);
    const std::string_view heading = TakeLine(text);
    std::string upper(title.substr(0, 5));
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (heading.empty() || upper == "ERROR" || title.find(',') == std::string_view::npos) return std::nullopt;

    std::vector<std::optional<std::string>> answers(static_cast<std::size_t>(days),
                                                    std::string(title) + std::string(heading));
    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        const std::optional<long> minutes = MinutesIntoSpan(line, first);
        if (!minutes || *minutes < 0 || *minutes > days * 1440L) return std::nullopt;
        // The span ends at 01:00 after its last day: an event shown then is
        // the last day's, rounded up.
        const auto day = static_cast<std::size_t>(std::min<long>(*minutes, days * 1440L - 1) / 1440);
        if (*minutes % 1440 == 0 && *minutes > 0 && *minutes < days * 1440L) {
            // Shown at 01:00: the previous day's when it was rounded up.
            answers[day - 1].reset();
            answers[day].reset();
            continue;
        }
        if (answers[day]) *answers[day] += line;
    }
    return answers;
}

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

TideAnswer ReadTideAnswer(const TideRunFiles& files) {
    TideAnswer answer;
    const std::optional<std::string> text = ReadTideAnswerText(files);
    answer.table = text ? ReadTideTable(*text) : NoTideInformation();
    if (const std::optional<std::string> levels = ReadSmallFile(files.levelsFile)) {
        answer.curve = ReadTideLevels(*levels);
    }
    return answer;
}

}  // namespace corvane::solunar
