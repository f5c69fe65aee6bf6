#pragma once

#include <ostream>
#include <span>
#include <string>

#include "core/SettingsStore.h"

namespace corvane::cli {

// Runs corvane-cli with its arguments (without the program name); returns
// the exit status. Reads the user's choices from `store`; only a command
// asked to store something (calculate --apply, settings open) writes it.
int RunCli(std::span<const std::string> args, SettingsStore& store, std::ostream& out, std::ostream& err);

}  // namespace corvane::cli
