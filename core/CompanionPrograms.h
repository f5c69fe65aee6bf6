#pragma once

#include <filesystem>
#include <string>

namespace corvane {

enum class CompanionPlatform { Windows, Unix };

#ifdef _WIN32
inline constexpr CompanionPlatform kThisPlatform = CompanionPlatform::Windows;
#else
inline constexpr CompanionPlatform kThisPlatform = CompanionPlatform::Unix;
#endif

// Names a tide program to run instead of the built-in one (tests, or a user's
// own program that answers the same command line).
inline constexpr const char* kTideProgramVariable = "CORVANE_TIDE_PROGRAM";

// Asks the built-in tide program to write the day's levels at 10-minute steps
// to the file it names. Given through the environment so that the command
// line stays the one every tide program answers; others ignore it.
inline constexpr const char* kTideLevelsVariable = "CORVANE_TIDE_LEVELS_FILE";

// The built-in tide program, installed beside the main program.
inline constexpr const char* kBuiltInTideProgram = "corvane-tide";

// Names the companion weather program; without it, the one installed beside
// the main program under kWeatherProgram, if any.
inline constexpr const char* kWeatherProgramVariable = "CORVANE_WEATHER_PROGRAM";
inline constexpr const char* kWeatherProgram = "corvane-weather";

// WxtideExecutable: the tide program's full path in double quotes, or ""
// when there is none. On Windows only the fixed install path on the install
// drive counts. Elsewhere: the program the environment variable names, when
// it is an executable file, else the built-in program in the executable
// folder.
std::string ResolveWxtideExecutable(CompanionPlatform platform, const std::filesystem::path& executableFolder,
                                    const std::string& environmentValue, char installDrive);

// What to tell the user when an environment variable names a companion
// program that is not an executable file and is therefore passed over;
// empty when the variable is unset or usable.
std::string PassedOverCompanion(const char* variable, const std::string& environmentValue);

// The companion weather program's full path, or "" when there is none: the
// program the environment variable names, when it is an executable file,
// else kWeatherProgram in the executable folder.
std::string ResolveWeatherExecutable(const std::filesystem::path& executableFolder,
                                     const std::string& environmentValue);

// The path inside WxtideExecutable's double quotes, to start the program
// with its arguments as a list (never through a shell).
std::string TideProgramPath(const std::string& wxtideExecutable);

}  // namespace corvane
