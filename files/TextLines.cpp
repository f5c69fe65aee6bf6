/*
 * Walks text one line at a time through a string_view and reads a whole file into a string for it.
 * TextLines points into the caller's text, which must outlive it. ReadTextFile reads in binary, so
 * CR LF reaches Next unchanged.
 */
#include "files/TextLines.h"

#include <fstream>
#include <sstream>

namespace corvane::files {

TextLines::TextLines(std::string_view text) : rest_(text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (rest_.starts_with(kByteOrderMark)) rest_.remove_prefix(kByteOrderMark.size());
}

std::optional<std::string_view> TextLines::Next() {
    // A final "\n" leaves the rest empty, so it yields no extra empty line.
    if (rest_.empty()) return std::nullopt;
    const auto end = rest_.find('\n');
    std::string_view line = rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
    // Removing a trailing CR makes CR LF and LF endings alike.
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream contents;
    contents << in.rdbuf();
    // Only a read failure counts; an empty file gives an empty string.
    if (in.bad()) return std::nullopt;
    return std::move(contents).str();
}

}  // namespace corvane::files
