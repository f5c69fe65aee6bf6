#pragma once

#include <filesystem>
#include <fstream>

// A data folder of the coast about Sydney as the installed lists give it:
// towns with their zone names, and stations with their kinds and zones in
// the details file beside the station list.

namespace corvane {

inline constexpr const char* kSydneyFortDenison = "Sydney Fort Denison, New South Wales";

inline void WriteZonedPlaceLists(const std::filesystem::path& folder) {
    std::ofstream(folder / "location.csv")
        << "\"Sydney, Australia\",-338678,1512073,10,Australia/Sydney\n"
           "\"Manly, NSW, Australia\",-337969,1512856,10,Australia/Sydney\n"
           "\"Canberra, Australia\",-352835,1491281,10,Australia/Sydney\n"
           "\"Lord Howe Island, Australia\",-315500,1590833,10.5,Australia/Lord_Howe\n";
    std::ofstream(folder / "WXTIDE32.DAT")
        << "151.2333 E  33.8500 S       Sydney Fort Denison, New South Wales\n"
           "151.2800 E  33.8100 S       Sydney Heads (current), New South Wales\n"
           "150.9000 E  34.4667 S       Port Kembla, New South Wales\n";
    std::ofstream(folder / "station-details.tsv")
        << "tide\tAustralia/Sydney\tSydney Fort Denison, New South Wales\n"
           "current\tAustralia/Sydney\tSydney Heads (current), New South Wales\n"
           "tide\t\tPort Kembla, New South Wales\n";
}

}  // namespace corvane
