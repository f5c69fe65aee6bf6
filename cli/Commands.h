/*
 * Declares the common signature of the corvane-cli subcommands and one entry function per
 * subcommand. Cli.cpp stores these functions as CommandFunction pointers in its command table, so
 * each must match that type exactly. Each takes the arguments after the command name, the settings
 * model Dispatch created for the run, and the output and error streams, and returns an exit
 * status.
 */
#pragma once

// The subcommands of corvane-cli, each in its own file. A subcommand gets its
// own arguments (after its name) and returns the exit status.

#include <ostream>
#include <span>
#include <string>

#include "core/SettingsModel.h"

namespace corvane::cli {

using CommandFunction = int (*)(std::span<const std::string> args, SettingsModel& settings, std::ostream& out,
                                std::ostream& err);

// Adding a subcommand means declaring it here with this same parameter list and adding a row to
// the table in Cli.cpp. A function with a different signature will not convert to CommandFunction.
int RunTableCommand(std::span<const std::string> args, SettingsModel& settings, std::ostream& out, std::ostream& err);
int RunMonthCommand(std::span<const std::string> args, SettingsModel& settings, std::ostream& out, std::ostream& err);
int RunSettingsCommand(std::span<const std::string> args, SettingsModel& settings, std::ostream& out, std::ostream& err);
int RunLogCommand(std::span<const std::string> args, SettingsModel& settings, std::ostream& out, std::ostream& err);
int RunPrintCommand(std::span<const std::string> args, SettingsModel& settings, std::ostream& out, std::ostream& err);
int RunDayCommand(std::span<const std::string> args, SettingsModel& settings, std::ostream& out, std::ostream& err);
int RunDaysCommand(std::span<const std::string> args, SettingsModel& settings, std::ostream& out, std::ostream& err);
int RunReportCommand(std::span<const std::string> args, SettingsModel& settings, std::ostream& out,
                     std::ostream& err);
int RunPlacesCommand(std::span<const std::string> args, SettingsModel& settings, std::ostream& out, std::ostream& err);
int RunStationsCommand(std::span<const std::string> args, SettingsModel& settings, std::ostream& out,
                       std::ostream& err);
int RunJournalCommand(std::span<const std::string> args, SettingsModel& settings, std::ostream& out, std::ostream& err);
int RunCalculateCommand(std::span<const std::string> args, SettingsModel& settings, std::ostream& out,
                        std::ostream& err);

}  // namespace corvane::cli
