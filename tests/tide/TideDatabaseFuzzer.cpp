#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "tide/TideDatabase.h"

// A harmonic database may be any file a user or a package left behind: the
// opener must refuse damage with a message, never end the process or hang.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int fd = ::memfd_create("tide-database", MFD_CLOEXEC);
    if (fd < 0) return 0;
    if (::write(fd, data, size) != static_cast<ssize_t>(size)) {
        ::close(fd);
        return 0;
    }
    const auto opened = corvane::tide::TideDatabase::Open("/proc/self/fd/" + std::to_string(fd));
    if (opened) {
        const auto stations = (*opened)->Stations();
        for (std::size_t i = 0; i < stations.size() && i < 8; ++i) {
            (void)(*opened)->Load(stations[i]);
        }
    }
    ::close(fd);
    return 0;
}
