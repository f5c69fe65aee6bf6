#include "core/ProgramInformation.h"

#include "core/Version.h"

namespace corvane {

std::optional<int> AnswerInformationOption(std::span<const std::string> args, std::string_view program,
                                           std::string_view usage, std::ostream& out) {
    if (args.empty()) return std::nullopt;
    if (args.front() == "--version") {
        out << program << ' ' << kVersion << '\n';
    } else if (args.front() == "--help") {
        out << usage;
    } else {
        return std::nullopt;
    }
    // A full disk or closed pipe is a failure, not a printed answer.
    out.flush();
    return out ? 0 : 1;
}

}  // namespace corvane
