// Any arguments to corvane-cli, split at NUL bytes: no crash, and every
// refusal is one line on the error stream; nothing printed carries a control
// character that could rewrite the terminal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"

namespace {

bool HasControl(const std::string& text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n') || byte == 0x7F) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back() += static_cast<char>(data[i]);
        }
    }
    // Every built-in phase is a long answer that only repeats a fixed table.
    if (args[0] == "table" && args.size() == 1) return 0;
    // The journal stays in a file of the fuzzer's own (a second --journal is
    // refused), since opening a file that is not a journal moves it aside;
    // an export would replace whatever file it names.
    if (args[0] == "journal") {
        if (args.size() > 1 && args[1] == "export") return 0;
        args.push_back("--journal");
        args.push_back((std::filesystem::temp_directory_path() / "corvane-fuzz-journal.sqlite").string());
    }
    corvane::MemorySettingsStore store;
    std::ostringstream out, err;
    const int status = corvane::cli::RunCli(args, store, out, err);
    if (status == 2 && err.str().find('\n') != err.str().size() - 1) {
        std::abort();
    }
    if (HasControl(out.str()) || HasControl(err.str())) std::abort();
    return 0;
}
