#include <filesystem>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "core/SettingsModel.h"
#include "core//SettingKeys.h"
#include "core/SwatchColors.h"
#include "files/PredictionSettingsFile.h"
#include "files/TextLines.h"
#include "core/FileReader.h"
#include "core/FileWriter.h"

namespace corvane::cli {

namespace {

constexpr KnownOption kOptions[] = {{"--help", false}};

constexpr const char* kUsage =
    "usage: corvane-cli settings save FILE\n"
    "       corvane-cli settings open FILE\n"
    "Writes the user's prediction settings to a prediction setting file (.prd), or\n"
    "stores every value of such a file as the user's settings. A file that is not\n"
    "a prediction setting file in every line changes nothing.\n";

int Save(const std::string& file, const SettingsModel& settings, std::ostream& err) {
    const SwatchColorValues colors = LoadSwatchColorValues(settings, settings::kFirstRunColor);
    const std::string text = files::FormatPredictionSettings(files::CollectPredictionSettings(settings, colors, NowInstant()));
    if (const Result<void> saved = WriteWholeFile(file, text); !saved) {
        err << "corvane-cli settings save: " << Quoted(file) << " could not be written: "
            << Quoted(saved.error().message) << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

int Open(const std::string& file, SettingsModel& settings, std::ostream& err) {
    const auto refuse = [&](const std::string& where, std::string_view message) {
        err << "corvane-cli settings open: " << where << ": " << message << '\n';
        return kExitUsage;
    };
    if (!files::HasPredictionSettingsExtension(file)) {
        return refuse(Quoted(file), std::string(files::kNotPredictionSettingsFile) + ": its name must end in .prd");
    }
    const Result<std::string> bytes = ReadWholeFile(file, kSettingsFileLimit);
    if (!bytes) {
        err << "corvane-cli settings open: " << bytes.error().message << '\n';
        return kExitUsage;
    }
    const Result<files::PredictionSettings> parsed = files::ParsePredictionSettings(*bytes);
    if (!parsed) {
        const Error& error = parsed.error();
        return refuse(Quoted(file) + (error.subject.empty() ? "" : ", " + error.subject), error.message);
    }
    files::ApplyPredictionSettings(*parsed, settings);
    return kExitOk;
}

// "save" or "open" and the file, or why the words are not that.
Result<std::vector<std::string>> CommandWords(const Result<ParsedArguments>& parsed) {
    if (!parsed) return parsed.error();
    const std::vector<std::string>& words = parsed->positionals;
    if (words.empty()) return Fail(ErrorCode::Missing, "missing save or open");
    if (words[0] != "save" && words[0] != "open") {
        return Fail(ErrorCode::BadSyntax, "expected save or open, not " + Quoted(words[0]));
    }
    if (words.size() < 2) return Fail(ErrorCode::Missing, "missing FILE");
    if (words.size() > 2) return Fail(ErrorCode::BadSyntax, "unexpected argument " + Quoted(words[2]));
    return words;
}

}  // namespace

int RunSettingsCommand(std::span<const std::string> args, SettingsModel& settings, std::ostream& out,
                       std::ostream& err) {
    const Result<ParsedArguments> parsed = ParseArguments(args, kOptions, "settings");
    if (parsed && parsed->Has("--help")) {
        out << kUsage;
        return kExitOk;
    }
    const Result<std::vector<std::string>> words = CommandWords(parsed);
    if (!words) {
        err << "corvane-cli settings: " << words.error().message << '\n';
        return kExitUsage;
    }
    const std::string& file = (*words)[1];
    return (*words)[0] == "save" ? Save(file, settings, err) : Open(file, settings, err);
}

}  // namespace corvane::cli
