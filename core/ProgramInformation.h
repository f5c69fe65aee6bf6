#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace corvane {

// --version and --help, answered alike by every program: when the first
// argument is one of them, prints "PROGRAM VERSION" or the usage text to out
// and returns the exit status (1 when the text could not be written);
// otherwise returns nothing and prints nothing.
std::optional<int> AnswerInformationOption(std::span<const std::string> args, std::string_view program,
                                           std::string_view usage, std::ostream& out);

}  // namespace corvane
