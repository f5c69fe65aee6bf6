#include <exception>
#include <iostream>

#include "tide/StationList.h"
#include "tide/TideDatabase.h"
#include "tide/TideFile.h"

// corvane-station-list DATABASE OUTPUT: writes the Location window's list of
// tide stations from the harmonic database.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: corvane-station-list DATABASE OUTPUT\n";
        return 2;
    }
    try {
        const auto opened = corvane::tide::TideDatabase::Open(argv[1]);
        if (!opened.database) {
            std::cerr << "corvane-station-list: " << opened.error << '\n';
            return 1;
        }
        const std::string error =
            corvane::tide::WriteWholeFile(argv[2], corvane::tide::StationListText(opened.database->Catalogue()));
        if (!error.empty()) {
            std::cerr << "corvane-station-list: " << error << '\n';
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "corvane-station-list: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
