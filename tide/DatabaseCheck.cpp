/*
 * Decides, in two stages, whether a harmonic database file can be handed to libtcd.
 * CheckDatabaseFile reads up to kDatabaseHeaderLimit bytes and passes them to CheckDatabaseHeader.
 * That parses the "[KEY] = value" lines before the end marker and checks the counts and sizes
 * against the file's size. TryDatabaseRecords then runs libtcd over every record in a forked child
 * and judges the file by how the child ends. Each check returns a DatabaseCheck whose default
 * value means usable.
 */
#include "tide/DatabaseCheck.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tcd.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <map>
#include <optional>

namespace corvane::tide {

namespace {

constexpr std::string_view kFirstKey = "[VERSION]";
constexpr std::string_view kEndMarker = "[END OF ASCII HEADER DATA]";
// The header is followed by a 32-bit checksum.
constexpr std::uint64_t kChecksumBytes = 4;
// A full read of the installed database takes well under a second.
constexpr int kTrialMilliseconds = 30000;

DatabaseCheck Damaged(std::string reason) {
    return {DatabaseVerdict::Damaged, std::move(reason)};
}

DatabaseCheck Unreadable(int error) {
    // The reason is the system's text for the errno value passed in.
    return {DatabaseVerdict::Unreadable, std::strerror(error)};
}

std::optional<std::int64_t> IntegerOf(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number, so "12 " or "12x" gives nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool Printable(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Control bytes other than tab make a line unreadable; bytes of 0x80 and above pass.
        if (byte < 0x20 && c != '\t') return false;
    }
    return true;
}

// "[KEY] = value" lines before the end marker, keyed by KEY.
std::optional<std::map<std::string, std::string, std::less<>>> HeaderLines(std::string_view text) {
    std::map<std::string, std::string, std::less<>> lines;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        // Text after the last newline has no line end. Because the text passed in stops where the
        // end marker starts, this also rejects a marker that does not begin a line.
        if (newline == std::string_view::npos) return std::nullopt;
        std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t close = line.find(']');
        const std::size_t equals = line.find('=', close == std::string_view::npos ? 0 : close);
        // Each line needs a leading '[', a ']' and an '=' after that ']'; an empty line fails as
        // well.
        if (line.empty() || line.front() != '[' || close == std::string_view::npos || equals == std::string_view::npos ||
            !Printable(line)) {
            return std::nullopt;
        }
        std::string_view value = line.substr(equals + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
        // The key is the text between '[' and the first ']'. A key given twice keeps its last
        // value.
        lines[std::string(line.substr(1, close - 1))] = std::string(value);
    }
    return lines;
}

struct Range {
    std::string_view key;
    std::int64_t lowest;
    std::int64_t highest;
};

}  // namespace

DatabaseCheck CheckDatabaseHeader(std::string_view start, std::uint64_t fileSize) {
    if (start.substr(0, kFirstKey.size()) != kFirstKey) {
        return {DatabaseVerdict::NotADatabase, "it does not start with a database header"};
    }
    // The marker must lie within the first kDatabaseHeaderLimit bytes, even when more bytes were
    // passed.
    const std::size_t marker = start.substr(0, kDatabaseHeaderLimit).find(kEndMarker);
    if (marker == std::string_view::npos) {
        return Damaged("its header is incomplete");
    }
    const auto lines = HeaderLines(start.substr(0, marker));
    if (!lines) {
        return Damaged("its header has an unreadable line");
    }
    const auto number = [&](std::string_view key) -> std::optional<std::int64_t> {
        const auto found = lines->find(key);
        return found == lines->end() ? std::nullopt : IntegerOf(found->second);
    };
    // Clamping keeps an unsigned size above INT64_MAX from turning negative.
    const auto fileBytes = static_cast<std::int64_t>(std::min<std::uint64_t>(fileSize, INT64_MAX));
    // For a 1000-byte file whose marker starts at byte 500, headerEnd is 526. [HEADER SIZE] must
    // then be 526 to 996, leaving room for the checksum, and [END OF FILE] must be exactly 1000.
    const std::int64_t headerEnd = static_cast<std::int64_t>(marker + kEndMarker.size());
    const Range required[] = {
        {"MAJOR REV", 1, 2},
        {"HEADER SIZE", headerEnd, fileBytes - static_cast<std::int64_t>(kChecksumBytes)},
        {"END OF FILE", fileBytes, fileBytes},
        {"NUMBER OF RECORDS", 0, fileBytes},
        {"START YEAR", 0, 9999},
        {"NUMBER OF YEARS", 1, 9999},
        {"CONSTITUENTS", 1, MAX_CONSTITUENTS},
    };
    for (const Range& range : required) {
        const auto value = number(range.key);
        if (!value) {
            return Damaged("its header lacks a readable [" + std::string(range.key) + "]");
        }
        // A mismatched length gets its own reason naming both sizes, ahead of the general range
        // message.
        if (range.key == "END OF FILE" && *value != fileBytes) {
            return Damaged("it is " + std::to_string(fileBytes) + " bytes long, not the " + std::to_string(*value) +
                           " its header gives");
        }
        if (*value < range.lowest || *value > range.highest) {
            return Damaged("its header's [" + std::string(range.key) + "] is out of range");
        }
    }
    // Fields are unpacked from a bit stream: widths beyond 32 bits are
    // undefined there.
    for (const auto& [key, value] : *lines) {
        // The length test requires some name before " BITS", so a key that is " BITS" alone is not
        // checked.
        if (key.size() > 5 && key.ends_with(" BITS")) {
            const auto bits = IntegerOf(value);
            if (!bits || *bits < 1 || *bits > 32) {
                return Damaged("its header's [" + key + "] is out of range");
            }
        }
    }
    return {};
}

DatabaseCheck CheckDatabaseFile(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return Unreadable(errno);
    }
    if (!S_ISREG(status.st_mode)) {
        return Damaged("it is not a regular file");
    }
    // pread reads at explicit offsets and leaves the descriptor's own offset where it was. A file
    // shorter than the limit stops at end of file, and only the bytes it has are checked.
    std::string start(kDatabaseHeaderLimit, '\0');
    std::size_t have = 0;
    while (have < start.size()) {
        const ssize_t got = ::pread(fd, start.data() + have, start.size() - have, static_cast<off_t>(have));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Unreadable(errno);
        if (got == 0) break;
        have += static_cast<std::size_t>(got);
    }
    start.resize(have);
    return CheckDatabaseHeader(start, static_cast<std::uint64_t>(status.st_size));
}

namespace {

// Every libtcd call the predictions make, over every record and constituent.
[[noreturn]] void ReadEverything(const std::string& path) {
    std::string name = path;
    // _exit ends the child without running exit handlers or flushing the stdio buffers copied at
    // fork. Its exit code, 0 or 1, is all the parent learns.
    if (!open_tide_db(name.data())) ::_exit(1);
    const DB_HEADER_PUBLIC header = get_tide_db_header();
    for (int i = 0; i < static_cast<int>(header.constituents); ++i) {
        (void)get_speed(i);
        (void)get_equilibriums(i);
        (void)get_node_factors(i);
    }
    TIDE_STATION_HEADER station;
    static TIDE_RECORD record;
    for (int i = 0; i < static_cast<int>(header.number_of_records); ++i) {
        // Any record that cannot be read fails the whole check.
        if (!get_partial_tide_record(i, &station) || read_tide_record(i, &record) < 0) ::_exit(1);
        (void)get_level_units(record.level_units);
    }
    ::_exit(0);
}

}  // namespace

DatabaseCheck TryDatabaseRecords(const std::string& path) {
    int done[2];
    if (::pipe2(done, O_CLOEXEC) != 0) {
        return Unreadable(errno);
    }
    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        ::close(done[0]);
        ::close(done[1]);
        return Unreadable(error);
    }
    // The child never returns from ReadEverything, and its copy of the write end stays open until
    // it ends.
    if (child == 0) {
        // libtcd's own complaints would only repeat ours.
        const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // If /dev/null cannot be opened, the child keeps the stderr it inherited.
        if (quiet >= 0) ::dup2(quiet, STDERR_FILENO);
        ::close(done[0]);
        ReadEverything(path);
    }
    ::close(done[1]);
    // The pipe's far end closes when the child ends, however it ends.
    pollfd watch{done[0], POLLIN, 0};
    // Nothing is ever written to the pipe, so poll wakes only on the hang-up at the child's end. A
    // result of 0 means the 30-second wait ran out.
    int ready = 0;
    do {
        ready = ::poll(&watch, 1, kTrialMilliseconds);
    } while (ready < 0 && errno == EINTR);
    ::close(done[0]);
    // A child still running at the deadline is killed, then reaped like any other child.
    if (ready == 0) {
        ::kill(child, SIGKILL);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (ready == 0) {
        return Damaged("reading its records does not finish");
    }
    // A child ended by a signal, such as an abort inside libtcd, or one that exits with 1 lands
    // here.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return Damaged("its records cannot be read");
    }
    return {};
}

}  // namespace corvane::tide
