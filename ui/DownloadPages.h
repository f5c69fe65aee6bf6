#pragma once

// Where the install offers send the user for the companion programs.
namespace corvane::ui {

inline constexpr const char* kWeatherDownloadPage = "https://corvane.sourceforge.io/nimbra/";
inline constexpr const char* kWxtideDownloadPage = "http://www.wxtide32.com/download.html";

}  // namespace corvane::ui
