#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::files {

// Splits text into lines without their LF or CR LF ends; a leading UTF-8
// byte order mark is dropped.
class TextLines {
public:
    explicit TextLines(std::string_view text);
    std::optional<std::string_view> Next();

private:
    std::string_view rest_;
};

// A whole small text file, or nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);

}  // namespace corvane::files
