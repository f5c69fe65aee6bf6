#pragma once

// A computed day as the captions the report windows would show for it.

#include <string>

#include "format/DayFormat.h"
#include "report/ReportTemplate.h"

namespace corvane::report {

// `mainCaption` is the main window's, "Corvane - Fishing".
ReportCaptions ReportCaptionsOf(const day::DayResult& result, std::string mainCaption);

}  // namespace corvane::report
