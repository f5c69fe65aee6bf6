#pragma once

// The tide program run as the Solunar Effect window runs it, but waited for:
// the tides of the command line and of the printed calendar page.

#include <optional>
#include <string>
#include <vector>

#include "core/ZoneInForce.h"
#include "solunar/TideQuery.h"
#include "solunar/TideTable.h"

namespace corvane::solunar {

// The tide program as the window finds it: CORVANE_TIDE_PROGRAM, else the
// built-in one beside this executable; "" when there is none.
std::string FindTideProgram();

// The day's table from its midnight to the next on the clocks of `zone`
// (see solunar/TideDay.h), as the window shows it once the run has ended: a
// status text in WxtideDesc when the program is missing, the year is too
// late, or the program cannot run, fails or does not finish in time. The
// program answers in a private folder that is removed afterwards, so that
// runs side by side do not read each other's answers. It runs in a process
// group of its own, which a time-out ends as a whole, children too.
struct DayTidesRun {
    solunar::TideTable table;
    bool timedOut = false;  // the program was ended for not finishing in time
};
DayTidesRun RunDayTides(const std::string& station, const LocalDate& date, const ZoneInForce& zone,
                        const std::string& wxtideExecutable);

// The tables of `days` days from `first`, each as RunDayTides gives it, from
// one run for each stretch of up to solunar::kMostTideRunDays days; a day
// the stretch's answer cannot give (see solunar::SplitTideAnswer) is asked
// for alone. After a run that does not finish in time nothing more is
// asked: the days from the stalled one on have no tides.
struct SpanTides {
    std::vector<solunar::TideTable> tables;
    std::optional<LocalDate> stalledFrom;
};
SpanTides RunSpanTides(const std::string& station, const LocalDate& first, int days, const ZoneInForce& zone,
                       const std::string& wxtideExecutable);

}  // namespace corvane::solunar
