/*
 * Keeps a small text file listing the identities of database files that passed the full record
 * check, so that a later run can skip that check for the same unchanged file. RememberedAsUsable
 * and RememberAsUsable each read the file through ReadMemoryFile and parse it with
 * ReadCheckedDatabases. RememberAsUsable then rewrites the whole list with FormatCheckedDatabases,
 * putting the newest identity last. Nothing is kept in memory between calls.
 */
#include "tide/CheckedDatabases.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "tide/TideFile.h"

namespace corvane::tide {

namespace {

// Far beyond kMostCheckedDatabases lines of five numbers.
constexpr std::size_t kLargestMemory = 16 * 1024;

}  // namespace

std::string ReadMemoryFile(const std::filesystem::path& memoryFile, std::size_t limit) {
    // O_NONBLOCK keeps open from waiting when a FIFO sits at the path, and the fstat test then
    // drops anything that is not a regular file. A failed open gives empty text, which reads as
    // nothing remembered.
    const int fd = ::open(memoryFile.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat status {};
    std::string text;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        text.resize(limit);
        std::size_t have = 0;
        while (have < text.size()) {
            const ssize_t got = ::read(fd, text.data() + have, text.size() - have);
            if (got < 0 && errno == EINTR) continue;
            // A read error or end of file ends the loop, and the bytes already read are kept.
            if (got <= 0) break;
            have += static_cast<std::size_t>(got);
        }
        text.resize(have);
    }
    ::close(fd);
    return text;
}

std::string IdentityText(const FileIdentity& file) {
    return std::to_string(file.device) + ' ' + std::to_string(file.inode) + ' ' + std::to_string(file.size) + ' ' +
           std::to_string(file.modifiedSeconds) + ' ' + std::to_string(file.modifiedNanoseconds);
}

bool TakeIdentity(std::string_view& text, FileIdentity& file) {
    return TakeNumber(text, file.device) && TakeNumber(text, file.inode) && TakeNumber(text, file.size) &&
           TakeNumber(text, file.modifiedSeconds) && TakeNumber(text, file.modifiedNanoseconds);
}

FileIdentity IdentityOf(const struct stat& status) {
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::int64_t>(status.st_size), static_cast<std::int64_t>(status.st_mtim.tv_sec),
            static_cast<std::int64_t>(status.st_mtim.tv_nsec)};
}

std::vector<FileIdentity> ReadCheckedDatabases(std::string_view text) {
    std::vector<FileIdentity> files;
    // The cap bounds the work on a large or foreign file. With 16 files, at most 64 lines are
    // looked at, so good lines after many bad ones are ignored.
    for (std::size_t lines = 0; !text.empty() && lines < kMostCheckedDatabases * 4; ++lines) {
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        FileIdentity file;
        // A line counts only if it holds five numbers and nothing after them, so "1 2 3 4 5 6" or
        // a trailing blank is skipped.
        if (TakeIdentity(line, file) && line.empty()) files.push_back(file);
    }
    return files;
}

std::string FormatCheckedDatabases(const std::vector<FileIdentity>& files) {
    std::string text;
    for (const FileIdentity& file : files) text += IdentityText(file) + '\n';
    return text;
}

bool RememberedAsUsable(const std::filesystem::path& memoryFile, const FileIdentity& identity) {
    const std::vector<FileIdentity> files = ReadCheckedDatabases(ReadMemoryFile(memoryFile, kLargestMemory));
    return std::find(files.begin(), files.end(), identity) != files.end();
}

void RememberAsUsable(const std::filesystem::path& memoryFile, const FileIdentity& identity) {
    std::vector<FileIdentity> files = ReadCheckedDatabases(ReadMemoryFile(memoryFile, kLargestMemory));
    // Dropping an earlier copy moves a re-checked file to the end instead of listing it twice.
    // With 16 remembered and one added, the 17 are cut to 16 by dropping the oldest at the front.
    std::erase(files, identity);
    files.push_back(identity);
    if (files.size() > kMostCheckedDatabases) {
        files.erase(files.begin(), files.end() - static_cast<std::ptrdiff_t>(kMostCheckedDatabases));
    }
    (void)WriteWholeFile(memoryFile, FormatCheckedDatabases(files));
}

}  // namespace corvane::tide
