#pragma once

// A computed day as the captions the report windows would show for it.

#include <string>

#include "format/DayFormat.h"
#include "solunar/SolunarReport.h"

namespace corvane::format {

solunar::ReportCaptions ReportCaptionsOf(const DayResult& day, const std::string& categoryType);

}  // namespace corvane::format
