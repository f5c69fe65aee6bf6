#pragma once

#include <filesystem>
#include <string_view>

#include "base/Result.h"

namespace corvane::report {

// A filled report page and, beside it, the moon picture it shows (replacing
// any picture of that name), both written or neither. The page gets a final
// line end. The error's message names the file that failed.
Result<void> SaveReportFiles(const std::filesystem::path& page, std::string_view html, int ageIndex);

}  // namespace corvane::report
