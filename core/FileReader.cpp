#include "core/FileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace corvane {

namespace {

Error Refusal(const std::filesystem::path& file, const std::string& why) {
    return Fail(ErrorCode::Unreadable, "cannot read " + file.string() + ": " + why, file.string());
}

}  // namespace

Result<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t limit) {
    // O_NONBLOCK: opening a pipe with no writer must not wait for one.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Refusal(file, std::strerror(errno));
    struct stat status {};
    std::string why;
    if (::fstat(fd, &status) != 0) {
        why = std::strerror(errno);
    } else if (S_ISDIR(status.st_mode)) {
        why = "it is a folder";
    } else if (!S_ISREG(status.st_mode)) {
        why = "it is not a regular file";
    } else if (static_cast<std::size_t>(status.st_size) > limit) {
        why = "it is larger than " + std::to_string(limit / 1024) + " KB";
    }
    std::string bytes;
    if (why.empty()) {
        // Room for the size fstat gave and one byte more, grown while the file
        // grows, up to one byte more than the limit, which tells a file that
        // grew past it since fstat. Not the limit at once: clearing that much
        // would cost more than reading a small file.
        const std::size_t most = limit + 1;
        bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
        std::size_t done = 0;
        while (done < most) {
            if (done == bytes.size()) bytes.resize(std::min(most, 2 * bytes.size()));
            const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                why = std::strerror(errno);
                break;
            }
            if (got == 0) break;
            done += static_cast<std::size_t>(got);
        }
        bytes.resize(done);
        if (why.empty() && done > limit) why = "it is larger than " + std::to_string(limit / 1024) + " KB";
    }
    ::close(fd);
    if (!why.empty()) return Refusal(file, why);
    return bytes;
}

}  // namespace corvane
