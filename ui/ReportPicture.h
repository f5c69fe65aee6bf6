#pragma once

#include <filesystem>
#include <string>

namespace corvane::ui {

// The report's moon picture, as the Sun and Moon window's current phase
// shows it, saved as a BMP file in one step. Returns why it failed, empty on
// success.
std::string SaveReportPicture(const std::filesystem::path& file, int ageIndex);

}  // namespace corvane::ui
