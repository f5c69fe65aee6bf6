#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace corvane {

// Whether the process has ended within a few seconds: gone, or a zombie
// that its new parent has yet to reap.
inline bool ProcessEnded(pid_t process) {
    const std::filesystem::path state = "/proc/" + std::to_string(process) + "/stat";
    for (int wait = 0; wait < 200; ++wait) {
        std::ifstream stat(state);
        std::string pid, name, status;
        if (!(stat >> pid >> name >> status) || status == "Z") return true;
        ::usleep(50000);
    }
    return false;
}

}  // namespace corvane
