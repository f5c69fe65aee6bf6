#pragma once

// The one way the tide program is run, for the command line, the printed
// calendar page and the Solunar Effect window (which calls it off its own
// thread). The program starts with its arguments as a list, its standard
// streams on /dev/null, in a process group of its own, which a time-out or
// a stop request ends as a whole, children too. It answers in a private
// folder removed afterwards, so that runs side by side, or one after
// another, never read each other's answers.

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "core/ZoneInForce.h"
#include "solunar/TideRun.h"
#include "solunar/TideTable.h"

namespace corvane::solunar {

// The tide program as the window finds it: CORVANE_TIDE_PROGRAM, else the
// built-in one beside this executable; "" when there is none.
std::string FindTideProgram();

// How long a run may last, and a way to end it sooner from another thread:
// a stop request ends the program at once, and the run answers
// kNoInformation without having timed out.
struct TideRunLimit {
    std::chrono::milliseconds timeout{kTideTimeoutMs};
    std::stop_token stop;
};

// The day's table and curve from its midnight to the next on the clocks of
// `zone` (see solunar/TideDay.h), as the window shows them once the run has
// ended: a status text in WxtideDesc when the program is missing, the year
// is too late, or the program cannot run, fails or does not finish in time.
struct DayTidesRun {
    TideAnswer answer;
    bool timedOut = false;  // the program was ended for not finishing in time
};
DayTidesRun RunDayTides(const std::string& station, const LocalDate& date, const ZoneInForce& zone,
                        const std::string& wxtideExecutable, const TideRunLimit& limit = {});

// The tables of `days` days from `first`, each as RunDayTides gives it, from
// one run for each stretch of up to kMostTideRunDays days; a day the
// stretch's answer cannot give (see SplitTideAnswer) is asked for alone.
// After a run that does not finish in time nothing more is asked: the days
// from the stalled one on have no tides.
struct SpanTides {
    std::vector<TideTable> tables;
    std::optional<LocalDate> stalledFrom;
};
SpanTides RunSpanTides(const std::string& station, const LocalDate& first, int days, const ZoneInForce& zone,
                       const std::string& wxtideExecutable);

}  // namespace corvane::solunar
