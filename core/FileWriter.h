#pragma once

#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Result.h"

namespace corvane {

// The one way every file the programs make is written. The content goes into
// a new file beside the target, every write is checked, the file is flushed
// to disk and closed with its status checked, and only then renamed into
// place: on any failure the old file stays whole. A target that exists and is
// not a regular file (a device, a pipe, a link, a folder) is refused, as is a
// read-only one. Messages name the file and the system's reason.
// A file handed to another process that reads it at once and then removes
// it (a tide run's answer) needs the rename's wholeness but not the disk:
// waiting for the disk would be most of such a run's time.
enum class Durability { OnDisk, HandedOver };
Result<void> WriteWholeFile(const std::filesystem::path& file, std::string_view content,
                            Durability durability = Durability::OnDisk);

// Several files that belong together (a page and its picture): all are
// written beside their targets first, then renamed into place, so a failure
// while writing leaves every old file as it was and no new one.
struct FileContent {
    std::filesystem::path file;
    std::string_view content;
};
Result<void> WriteWholeFiles(const std::vector<FileContent>& files);

}  // namespace corvane
