#include <iostream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "core/InstallFolders.h"
#include "core/qt/QSettingsStore.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (const corvane::Result<void> home = corvane::SettleHomeVariable(); !home) {
        std::cerr << "corvane-cli: " << home.error().message << '\n';
        return 1;
    }
    corvane::IgnoreRelativeXdgFolders();
    corvane::QSettingsStore store;
    const int status = corvane::cli::RunCli(args, store, std::cout, std::cerr);
    // Settings that could not be read, or a change that could not be kept,
    // must not pass for success.
    if (!store.Problem().empty()) {
        std::cerr << "corvane-cli: the stored settings could not be used: " << store.Problem() << '\n';
        return status == 0 ? 1 : status;
    }
    return status;
}
