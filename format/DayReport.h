#pragma once

// A computed day as the captions the report windows would show for it.

#include <string>

#include "format/DayFormat.h"
#include "solunar/SolunarReport.h"

namespace corvane::format {

// `mainCaption` is the main window's, "Corvane - Fishing".
solunar::ReportCaptions ReportCaptionsOf(const day::DayResult& result, std::string mainCaption);

}  // namespace corvane::format
