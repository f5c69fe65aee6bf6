/*
 * Works out where the program's read-only data lives and adjusts the environment that later
 * per-user folder lookups read. ExecutableFolder reads the kernel's link to the running binary,
 * and ResolveInstallFolders uses it to prefer a staged data folder beside the program over the
 * installed share layout. SettleHomeVariable and IgnoreRelativeXdgFolders rewrite HOME and the XDG
 * variables of this process, so they must run before anything reads them.
 */
#include "core/InstallFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

namespace corvane {

namespace fs = std::filesystem;

fs::path ExecutableFolder() {
    std::error_code error;
    // On Linux /proc/self/exe links to the running binary; any error (no /proc, say) yields an
    // empty path, which callers test for.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : self.parent_path();
}

InstallFolders ResolveInstallFolders(const fs::path& executableFolder, const fs::path& userDataFolder) {
    std::error_code error;
    InstallFolders folders;
    const fs::path staged = executableFolder / "data";
    // The error_code overload returns false instead of throwing, so an unreadable staged folder
    // also falls back; lexically_normal folds the ".." without touching the disk, e.g. /usr/bin
    // gives /usr/share/corvane.
    folders.dataFolder = fs::is_directory(staged, error)
                             ? staged
                             : (executableFolder / ".." / "share" / "corvane").lexically_normal();
    folders.writableFolder = userDataFolder;
    return folders;
}

Result<void> SettleHomeVariable() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return {};
    // Only reached when HOME is unset or empty; setenv's overwrite flag then replaces an empty
    // HOME as well.
    const passwd* user = ::getpwuid(::getuid());
    if (user == nullptr || user->pw_dir == nullptr || *user->pw_dir == '\0') {
        return Fail(ErrorCode::Missing, "HOME is not set and the user has no home folder in the password database");
    }
    ::setenv("HOME", user->pw_dir, 1);
    return {};
}

void IgnoreRelativeXdgFolders() {
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
        const char* value = std::getenv(name);
        // An empty value is left alone; only a non-empty value not starting with '/' is unset.
        if (value != nullptr && *value != '\0' && *value != '/') ::unsetenv(name);
    }
    for (const char* name : {"XDG_DATA_DIRS", "XDG_CONFIG_DIRS"}) {
        const char* value = std::getenv(name);
        if (value == nullptr) continue;
        std::string kept;
        std::string_view rest = value;
        // Splits on ':' keeping absolute entries only, e.g. "/usr/share::rel:/opt" becomes
        // "/usr/share:/opt"; the min stops remove_prefix overrunning on the last entry, which has
        // no trailing colon.
        while (!rest.empty()) {
            const std::string_view entry = rest.substr(0, rest.find(':'));
            rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
            if (entry.starts_with('/')) kept += (kept.empty() ? "" : ":") + std::string(entry);
        }
        // A list with no absolute entry left is unset, and an unchanged list is not written back.
        if (kept.empty()) {
            ::unsetenv(name);
        } else if (kept != value) {
            ::setenv(name, kept.c_str(), 1);
        }
    }
}

}  // namespace corvane
