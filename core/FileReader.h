#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "base/Result.h"

namespace corvane {

// A file the user hands us, read whole. Only a regular file is read, and
// never one larger than `limit` bytes: a device, a pipe or a folder is
// refused without blocking, and endless input is never taken in. Errors
// (ErrorCode::Unreadable) name the file and the system's reason.
Result<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t limit);

// Limits no real file of its kind reaches.
inline constexpr std::size_t kSettingsFileLimit = 64 * 1024;
inline constexpr std::size_t kDocumentFileLimit = 1024 * 1024;  // a calculate file, a report template

}  // namespace corvane
