#pragma once

#include <filesystem>

#include "base/Result.h"

namespace corvane::report {

// The report's moon picture, as the Sun and Moon window's current phase
// shows it, saved as a BMP file in one step.
Result<void> SaveReportPicture(const std::filesystem::path& file, int ageIndex);

}  // namespace corvane::report
