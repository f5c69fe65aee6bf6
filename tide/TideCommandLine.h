#pragma once

#include <string>
#include <vector>

#include "base/Result.h"
#include "tide/EpochSeconds.h"

namespace corvane::tide {

// What the tide program is asked for:
//   -nowarn -gstart YYYY:MM:DD:HH:MM -tz +HH:MM -location "NAME"
//   -units m -text 1 -csv -textfile "PATH"
struct TideRequest {
    DateTime start;             // clock time in the requested zone
    UtcOffset zone;             // -tz, daylight saving already included
    std::string location;       // as given
    bool heightsInFeet = false; // -units ft
    int days = 1;               // -text: days of events from the start
    std::string textFile;
};

// The request, or why not. The text file is reported even when something
// else is wrong, so the error can be written into it.
struct ParsedTideCommandLine {
    Result<TideRequest> request{Error{}};
    std::string textFile;
};

ParsedTideCommandLine ParseTideCommandLine(const std::vector<std::string>& arguments);

}  // namespace corvane::tide
