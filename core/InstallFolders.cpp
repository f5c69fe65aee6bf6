#include "core/InstallFolders.h"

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

}  // namespace corvane
