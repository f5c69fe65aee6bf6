/*
 * Opens each database named on the command line in turn and joins their catalogues in argument
 * order. It writes the station list to the last argument and the details text into the same
 * folder. The exit status is 2 for a usage error and 1 for a failed open, a failed write or an
 * exception.
 */
#include <exception>
#include <filesystem>
#include <iostream>
#include <utility>
#include <vector>

#include "files/WxtideStationList.h"
#include "tide/StationList.h"
#include "tide/TideDatabase.h"
#include "tide/TideFile.h"

// corvane-station-list DATABASE... OUTPUT: writes the Location window's list
// of tide stations from the harmonic databases, and beside it the stations'
// details (kinds and zones).
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: corvane-station-list DATABASE... OUTPUT\n";
        return 2;
    }
    try {
        std::vector<corvane::tide::CatalogueEntry> catalogue;
        // libtcd holds one open database at a time.
        for (int i = 1; i < argc - 1; ++i) {
            // Each database's stations are copied into the catalogue before the next one is
            // opened. Argument order decides which of two same-named tide stations gets listed.
            const auto opened = corvane::tide::TideDatabase::Open(argv[i]);
            if (!opened) {
                std::cerr << "corvane-station-list: " << opened.error().message << '\n';
                return 1;
            }
            const auto stations = (*opened)->Catalogue();
            catalogue.insert(catalogue.end(), stations.begin(), stations.end());
        }
        const std::filesystem::path output = argv[argc - 1];
        for (const auto& [file, text] :
             {std::pair{output, corvane::tide::StationListText(catalogue)},
              std::pair{output.parent_path() / corvane::files::kStationDetailsFile,
                        corvane::tide::StationDetailsText(catalogue)}}) {
            // The list is written first, so a failed details write stops the run with the list
            // already on disk.
            const corvane::Result<void> written = corvane::WriteWholeFile(file, text);
            if (!written) {
                std::cerr << "corvane-station-list: " << written.error().message << '\n';
                return 1;
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "corvane-station-list: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
