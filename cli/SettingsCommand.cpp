#include <filesystem>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "core/SettingKeys.h"
#include "core/SwatchColors.h"
#include "files/PredictionSettingsFile.h"
#include "files/TextLines.h"
#include "files/qt/SaveFile.h"

namespace corvane::cli {

namespace {

constexpr KnownOption kOptions[] = {{"--help", false}};

constexpr const char* kUsage =
    "usage: corvane-cli settings save FILE\n"
    "       corvane-cli settings open FILE\n"
    "Writes the user's prediction settings to a prediction setting file (.prd), or\n"
    "stores every value of such a file as the user's settings. A file that is not\n"
    "a prediction setting file in every line changes nothing.\n";

int Save(const std::string& file, const SettingsStore& store, std::ostream& err) {
    const SharedState state = DeriveSharedState(store, "");
    const SwatchColorValues colors = LoadSwatchColorValues(store, settings::kFirstRunColor);
    const std::string text = files::FormatPredictionSettings(files::CollectPredictionSettings(store, state, colors));
    if (const Result<void> saved = files::SaveFileAtomically(file, text); !saved) {
        err << "corvane-cli settings save: " << Quoted(file) << " could not be written: "
            << Quoted(saved.error().message) << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

int Open(const std::string& file, SettingsStore& store, std::ostream& err) {
    const auto refuse = [&](const std::string& where, std::string_view message) {
        err << "corvane-cli settings open: " << where << ": " << message << '\n';
        return kExitUsage;
    };
    if (!files::HasPredictionSettingsExtension(file)) return refuse(Quoted(file), files::kNotPredictionSettingsFile);
    const std::optional<std::string> bytes = files::ReadTextFile(file);
    if (!bytes || std::filesystem::is_directory(file)) return refuse(Quoted(file), "the file cannot be read");
    const Result<files::PredictionSettings> parsed = files::ParsePredictionSettings(*bytes);
    if (!parsed) {
        const Error& error = parsed.error();
        return refuse(Quoted(file) + (error.subject.empty() ? "" : ", " + error.subject), error.message);
    }
    SharedState state = DeriveSharedState(store, "");
    files::ApplyPredictionSettings(*parsed, store, state);
    return kExitOk;
}

}  // namespace

int RunSettingsCommand(std::span<const std::string> args, SettingsStore& store, std::ostream& out,
                       std::ostream& err) {
    const Result<ParsedArguments> parsed = ParseArguments(args, kOptions);
    if (parsed && parsed->Has("--help")) {
        out << kUsage;
        return kExitOk;
    }
    std::string error = parsed ? "" : parsed.error().message;
    const std::vector<std::string> words = parsed ? parsed->positionals : std::vector<std::string>{};
    if (error.empty() && (words.empty() || (words[0] != "save" && words[0] != "open"))) {
        error = words.empty() ? "missing save or open" : "expected save or open, not " + Quoted(words[0]);
    } else if (error.empty() && words.size() != 2) {
        error = words.size() < 2 ? "missing FILE" : "unexpected argument " + Quoted(words[2]);
    }
    if (!error.empty()) {
        err << "corvane-cli settings: " << error << '\n';
        return kExitUsage;
    }
    return words[0] == "save" ? Save(words[1], store, err) : Open(words[1], store, err);
}

}  // namespace corvane::cli
