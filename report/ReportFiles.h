#pragma once

#include <filesystem>
#include <string_view>

#include "base/Result.h"

namespace corvane::report {

// A filled report page and, beside it, the moon picture it shows, each
// replaced in one step; the picture first, so that no new page points at a
// missing one. The page gets a final line end. The error's message names the
// file that failed.
Result<void> SaveReportFiles(const std::filesystem::path& page, std::string_view html, int ageIndex);

}  // namespace corvane::report
