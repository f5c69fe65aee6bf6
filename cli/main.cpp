#include <iostream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "core/qt/QSettingsStore.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    corvane::QSettingsStore store;
    return corvane::cli::RunCli(args, store, std::cout, std::cerr);
}
