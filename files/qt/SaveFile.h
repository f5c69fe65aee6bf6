#pragma once

#include <filesystem>
#include <string_view>

#include "base/Result.h"

namespace corvane::files {

// Replaces `file` with `bytes` in one step, so that a failure leaves the old
// file as it was.
Result<void> SaveFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace corvane::files
