#include "core/InstallFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace corvane {

namespace fs = std::filesystem;

fs::path ExecutableFolder() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : self.parent_path();
}

InstallFolders ResolveInstallFolders(const fs::path& executableFolder, const fs::path& userDataFolder) {
    std::error_code error;
    InstallFolders folders;
    const fs::path staged = executableFolder / "data";
    folders.dataFolder = fs::is_directory(staged, error)
                             ? staged
                             : (executableFolder / ".." / "share" / "corvane").lexically_normal();
    folders.writableFolder = userDataFolder;
    return folders;
}

Result<void> SettleHomeVariable() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return {};
    const passwd* user = ::getpwuid(::getuid());
    if (user == nullptr || user->pw_dir == nullptr || *user->pw_dir == '\0') {
        return Fail(ErrorCode::Missing, "HOME is not set and the user has no home folder in the password database");
    }
    ::setenv("HOME", user->pw_dir, 1);
    return {};
}

}  // namespace corvane
