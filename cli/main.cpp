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
    corvane::QSettingsStore store;
    return corvane::cli::RunCli(args, store, std::cout, std::cerr);
}
