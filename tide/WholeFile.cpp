#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <random>

#include "tide/TideFile.h"

namespace corvane::tide {

namespace {

Error Failure(const std::filesystem::path& file, int error) {
    return Fail(ErrorCode::WriteFailed, "cannot write " + file.string() + ": " + std::strerror(error), file.string());
}

// Something other than a regular file at the target (a device, a link, a
// folder, a pipe) must survive: renaming over it would destroy it.
Result<void> RefusalOf(const std::filesystem::path& file) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0) {
        if (errno == ENOENT) return {};
        return Failure(file, errno);
    }
    if (S_ISREG(status.st_mode)) return {};
    return Fail(ErrorCode::WriteFailed, "cannot write " + file.string() + ": it exists and is not a regular file",
                file.string());
}

// A new file with an unpredictable name that nobody else can have prepared:
// O_EXCL with O_NOFOLLOW fails on anything already there, a planted link too.
int CreateUnique(const std::filesystem::path& folder, const std::string& stem, std::filesystem::path& created) {
    std::random_device seed;
    std::mt19937_64 random(static_cast<std::uint64_t>(seed()) << 32 | seed());
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = "." + stem + ".";
        for (int i = 0; i < 12; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
        created = folder / name;
        const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, const std::string& content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t written = ::write(fd, content.data() + done, content.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

Result<void> WriteWholeFile(const std::filesystem::path& file, const std::string& content) {
    if (Result<void> refusal = RefusalOf(file); !refusal) {
        return refusal;
    }
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::filesystem::path temporary;
    const int fd = CreateUnique(folder, file.filename().string(), temporary);
    if (fd < 0) {
        return Failure(file, errno);
    }
    const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    const int closeError = errno;
    if (!written || !closed) {
        ::unlink(temporary.c_str());
        return Failure(file, !written ? writeError : closeError);
    }
    // Checked again just before the rename, narrowing the window in which
    // something else can appear at the target.
    if (Result<void> refusal = RefusalOf(file); !refusal) {
        ::unlink(temporary.c_str());
        return refusal;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return Failure(file, renameError);
    }
    // Makes the new name itself durable; the file is already complete on disk.
    if (const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return {};
}

}  // namespace corvane::tide
