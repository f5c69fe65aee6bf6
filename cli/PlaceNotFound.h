#pragma once

#include <string_view>

#include "base/Result.h"
#include "files/PlaceFinder.h"

namespace corvane::cli {

// Why a typed name found no one place, with the names the user may have
// meant: those it fits when it fits several, else the closest ones.
Error PlaceNotFound(std::string_view typed, const files::PlaceSearch& search);

}  // namespace corvane::cli
