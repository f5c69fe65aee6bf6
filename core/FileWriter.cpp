#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>

#include "core/FileWriter.h"

namespace corvane {

namespace {

Error Failure(const std::filesystem::path& file, int error) {
    return Fail(ErrorCode::WriteFailed, "cannot write " + file.string() + ": " + std::strerror(error), file.string());
}

// Something other than a regular file at the target (a device, a link, a
// folder, a pipe) must survive: renaming over it would destroy it. Gives the
// target's status when it exists, for the new file to keep its mode.
Result<std::optional<struct stat>> RefusalOf(const std::filesystem::path& file) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0) {
        if (errno == ENOENT) return std::optional<struct stat>();
        return Failure(file, errno);
    }
    if (!S_ISREG(status.st_mode)) {
        return Fail(ErrorCode::WriteFailed, "cannot write " + file.string() + ": it exists and is not a regular file",
                    file.string());
    }
    // A rename would replace a file made read-only, even for root.
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return Failure(file, EACCES);
    if (::access(file.c_str(), W_OK) != 0) return Failure(file, errno);
    return std::optional<struct stat>(status);
}

// The replacement keeps what the user set on the file it replaces: its
// owner when the program may give it (as root), then its mode, which a
// change of owner could clear.
bool KeepOwnerAndMode(int fd, const struct stat& replaced) {
    if (::geteuid() == 0 && ::fchown(fd, replaced.st_uid, replaced.st_gid) != 0) return false;
    return ::fchmod(fd, replaced.st_mode & 07777) == 0;
}

// A new file with an unpredictable name that nobody else can have prepared:
// O_EXCL with O_NOFOLLOW fails on anything already there, a planted link too.
// The name is short, whatever the target's, so any target name fits.
int CreateUnique(const std::filesystem::path& folder, std::filesystem::path& created) {
    std::random_device seed;
    std::mt19937_64 random(static_cast<std::uint64_t>(seed()) << 32 | seed());
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = ".corvane-";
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

bool WriteAll(int fd, std::string_view content) {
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

struct Prepared {
    std::filesystem::path file;
    std::filesystem::path temporary;
};

// Writes the content beside the target; the temporary file is removed on
// failure.
Result<Prepared> Prepare(const FileContent& target, Durability durability) {
    const std::filesystem::path& file = target.file;
    const Result<std::optional<struct stat>> replaced = RefusalOf(file);
    if (!replaced) {
        return replaced.error();
    }
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::filesystem::path temporary;
    const int fd = CreateUnique(folder, temporary);
    if (fd < 0) {
        return Failure(file, errno);
    }
    const bool written = (!*replaced || KeepOwnerAndMode(fd, **replaced)) && WriteAll(fd, target.content) &&
                         (durability == Durability::HandedOver || ::fsync(fd) == 0);
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    const int closeError = errno;
    if (!written || !closed) {
        ::unlink(temporary.c_str());
        return Failure(file, !written ? writeError : closeError);
    }
    return Prepared{file, temporary};
}

Result<void> Commit(const Prepared& prepared, Durability durability) {
    const std::filesystem::path& file = prepared.file;
    // Checked again just before the rename, narrowing the window in which
    // something else can appear at the target.
    if (const auto refusal = RefusalOf(file); !refusal) {
        ::unlink(prepared.temporary.c_str());
        return refusal.error();
    }
    if (::rename(prepared.temporary.c_str(), file.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(prepared.temporary.c_str());
        return Failure(file, renameError);
    }
    if (durability == Durability::HandedOver) return {};
    // Makes the new name itself durable; the file is already complete on disk.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return {};
}

Result<void> WriteAllFiles(const std::vector<FileContent>& files, Durability durability) {
    std::vector<Prepared> prepared;
    const auto discard = [&prepared](std::size_t from) {
        for (std::size_t i = from; i < prepared.size(); ++i) ::unlink(prepared[i].temporary.c_str());
    };
    for (const FileContent& target : files) {
        Result<Prepared> written = Prepare(target, durability);
        if (!written) {
            discard(0);
            return written.error();
        }
        prepared.push_back(std::move(*written));
    }
    for (std::size_t i = 0; i < prepared.size(); ++i) {
        if (Result<void> committed = Commit(prepared[i], durability); !committed) {
            discard(i + 1);
            return committed;
        }
    }
    return {};
}

}  // namespace

Result<void> WriteWholeFiles(const std::vector<FileContent>& files) {
    return WriteAllFiles(files, Durability::OnDisk);
}

Result<void> WriteWholeFile(const std::filesystem::path& file, std::string_view content, Durability durability) {
    return WriteAllFiles({FileContent{file, content}}, durability);
}

}  // namespace corvane
