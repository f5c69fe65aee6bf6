/*
 * Locates the companion tide and weather programs. Both go through FindCompanion, which prefers an
 * executable named by the environment and otherwise looks beside the main program. On Windows the
 * tide program is looked for only at a fixed install path. The tide program's path is returned in
 * double quotes, and TideProgramPath strips them again for starting it with an argument list.
 */
#include "core/CompanionPrograms.h"

#include <unistd.h>

namespace corvane {

namespace {

namespace fs = std::filesystem;

bool IsExecutableFile(const fs::path& file) {
    std::error_code error;
    // The error_code overload keeps a missing or unreadable path from throwing; such a path simply
    // counts as not executable.
    return fs::is_regular_file(file, error) && ::access(file.c_str(), X_OK) == 0;
}

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

// The executable the environment names, else `installedName` in the
// executable folder; "" when neither is an executable file.
std::string FindCompanion(const fs::path& executableFolder, const std::string& environmentValue,
                          const char* installedName) {
    // An environment value that is not executable is skipped without notice here, and the
    // installed program is tried instead; PassedOverCompanion words the notice.
    if (!environmentValue.empty() && IsExecutableFile(environmentValue)) return environmentValue;
    const fs::path installed = executableFolder / installedName;
    return IsExecutableFile(installed) ? installed.string() : "";
}

}  // namespace

std::string ResolveWxtideExecutable(CompanionPlatform platform, const fs::path& executableFolder,
                                    const std::string& environmentValue, char installDrive) {
    if (platform == CompanionPlatform::Windows) {
        // Only existence as a regular file is checked, and the environment value is ignored; e.g.
        // drive 'D' gives D:\Program Files\WXTide32\wxtide32.exe.
        const std::string fixed = std::string(1, installDrive) + ":\\Program Files\\WXTide32\\wxtide32.exe";
        std::error_code error;
        return fs::is_regular_file(fixed, error) ? Quoted(fixed) : "";
    }
    const std::string program = FindCompanion(executableFolder, environmentValue, kBuiltInTideProgram);
    return program.empty() ? "" : Quoted(program);
}

std::string PassedOverCompanion(const char* variable, const std::string& environmentValue) {
    if (environmentValue.empty() || IsExecutableFile(environmentValue)) return {};
    return std::string(variable) + " names " + Quoted(environmentValue) +
           ", which is not an executable file; it is not used";
}

std::string ResolveWeatherExecutable(const fs::path& executableFolder, const std::string& environmentValue) {
    return FindCompanion(executableFolder, environmentValue, kWeatherProgram);
}

std::string TideProgramPath(const std::string& wxtideExecutable) {
    // Strips one pair of surrounding quotes only; an unquoted path, or a lone quote character,
    // comes back unchanged.
    if (wxtideExecutable.size() >= 2 && wxtideExecutable.front() == '"' && wxtideExecutable.back() == '"') {
        return wxtideExecutable.substr(1, wxtideExecutable.size() - 2);
    }
    return wxtideExecutable;
}

}  // namespace corvane
