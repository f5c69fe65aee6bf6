#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "core/SettingsStore.h"

namespace corvane::testing_support {

// One run of corvane-cli in-process with `store` as the user's settings.
struct CliRun {
    int status = 0;
    std::string out, err;
};

inline CliRun RunCliWith(SettingsStore& store, const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = cli::RunCli(args, store, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace corvane::testing_support
