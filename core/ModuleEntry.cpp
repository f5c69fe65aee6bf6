/*
 * Loads a module's shared library and returns the address of its named entry point. It tries the
 * file beside the program first, then the one in the install folder relative to it. The first
 * candidate that both loads and exports the symbol wins; otherwise the error carries the last
 * failure met, or that neither file exists.
 */
#include "core/ModuleEntry.h"

#include <dlfcn.h>

#include <string>

#include "core/InstallFolders.h"

namespace corvane {

Result<void*> LoadModuleEntry(std::string_view module, const std::filesystem::path& installedFolder,
                              const char* entryPoint) {
    const std::filesystem::path programFolder = ExecutableFolder();
    std::string failure = "the module " + std::string(module) + " is not installed";
    for (const std::filesystem::path& file : {programFolder / module, programFolder / installedFolder / module}) {
        std::error_code error;
        // With an empty program folder both candidates would resolve against the working
        // directory, so both are skipped.
        if (programFolder.empty() || !std::filesystem::is_regular_file(file, error)) continue;
        // Never closed: its functions are used until the end. Loading it
        // again hands back the same.
        void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        // RTLD_NOW resolves every symbol at load time, so a library with a missing dependency
        // fails here rather than at its first call.
        if (handle == nullptr) {
            const char* why = ::dlerror();
            failure = "the module " + file.string() + " cannot be loaded: " + (why ? why : "unknown error");
            continue;
        }
        void* entry = ::dlsym(handle, entryPoint);
        if (entry == nullptr) {
            failure = "the module " + file.string() + " lacks " + entryPoint;
            continue;
        }
        return entry;
    }
    return Fail(ErrorCode::Missing, failure);
}

}  // namespace corvane
