#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace corvane::files {

// Replaces `file` with `bytes` in one step, so that a failure leaves the old
// file as it was. Returns why it failed, empty on success.
std::string SaveFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace corvane::files
