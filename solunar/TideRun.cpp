#include "solunar/TideRun.h"

#include <fstream>
#include <optional>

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

TideAnswer ReadTideAnswer(const TideRunFiles& files) {
    TideAnswer answer;
    const std::optional<std::string> text = ReadSmallFile(files.textFile);
    answer.table = text ? ReadTideTable(*text) : NoTideInformation();
    if (const std::optional<std::string> levels = ReadSmallFile(files.levelsFile)) {
        answer.curve = ReadTideLevels(*levels);
    }
    return answer;
}

}  // namespace corvane::solunar
