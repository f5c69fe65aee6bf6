#pragma once

// Where the install offer sends the user for the tide program. The weather
// program is never offered: there is no download of it to point at.
namespace corvane::ui {

inline constexpr const char* kWxtideDownloadPage = "http://www.wxtide32.com/";

}  // namespace corvane::ui
