#pragma once

#include "base/CivilTime.h"
#include "core/ZoneInForce.h"
#include "ui/Desktop.h"

namespace corvane::ui {

// The current instant read on the place's clocks, whatever zone the
// computer keeps.
DateTime PlaceNow(const Desktop& desktop, const ZoneChoice& zone);

}  // namespace corvane::ui
