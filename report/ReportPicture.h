#pragma once

#include <string>

namespace corvane::report {

// The report's moon picture, as the Sun and Moon window's current phase
// shows it, as the bytes of a BMP file.
std::string ReportPictureBytes(int ageIndex);

}  // namespace corvane::report
