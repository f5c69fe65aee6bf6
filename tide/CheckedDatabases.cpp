#include "tide/CheckedDatabases.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "tide/TideFile.h"

namespace corvane::tide {

namespace {

// Far beyond kMostCheckedDatabases lines of five numbers.
constexpr std::size_t kLargestMemory = 16 * 1024;

template <typename Number>
bool ReadNumber(std::string_view& text, Number& value) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

// The memory's text; empty unless it is a regular file (a pipe put in its
// place must not hold the run up).
std::string ReadMemory(const std::filesystem::path& memoryFile) {
    const int fd = ::open(memoryFile.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat status {};
    std::string text;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        text.resize(kLargestMemory);
        std::size_t have = 0;
        while (have < text.size()) {
            const ssize_t got = ::read(fd, text.data() + have, text.size() - have);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            have += static_cast<std::size_t>(got);
        }
        text.resize(have);
    }
    ::close(fd);
    return text;
}

}  // namespace

FileIdentity IdentityOf(const struct stat& status) {
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::int64_t>(status.st_size), static_cast<std::int64_t>(status.st_mtim.tv_sec),
            static_cast<std::int64_t>(status.st_mtim.tv_nsec)};
}

std::vector<FileIdentity> ReadCheckedDatabases(std::string_view text) {
    std::vector<FileIdentity> files;
    for (std::size_t lines = 0; !text.empty() && lines < kMostCheckedDatabases * 4; ++lines) {
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        FileIdentity file;
        if (ReadNumber(line, file.device) && ReadNumber(line, file.inode) && ReadNumber(line, file.size) &&
            ReadNumber(line, file.modifiedSeconds) && ReadNumber(line, file.modifiedNanoseconds) && line.empty()) {
            files.push_back(file);
        }
    }
    return files;
}

std::string FormatCheckedDatabases(const std::vector<FileIdentity>& files) {
    std::string text;
    for (const FileIdentity& file : files) {
        text += std::to_string(file.device) + ' ' + std::to_string(file.inode) + ' ' + std::to_string(file.size) +
                ' ' + std::to_string(file.modifiedSeconds) + ' ' + std::to_string(file.modifiedNanoseconds) + '\n';
    }
    return text;
}

bool RememberedAsUsable(const std::filesystem::path& memoryFile, const FileIdentity& identity) {
    const std::vector<FileIdentity> files = ReadCheckedDatabases(ReadMemory(memoryFile));
    return std::find(files.begin(), files.end(), identity) != files.end();
}

void RememberAsUsable(const std::filesystem::path& memoryFile, const FileIdentity& identity) {
    std::vector<FileIdentity> files = ReadCheckedDatabases(ReadMemory(memoryFile));
    std::erase(files, identity);
    files.push_back(identity);
    if (files.size() > kMostCheckedDatabases) {
        files.erase(files.begin(), files.end() - static_cast<std::ptrdiff_t>(kMostCheckedDatabases));
    }
    (void)WriteWholeFile(memoryFile, FormatCheckedDatabases(files));
}

}  // namespace corvane::tide
