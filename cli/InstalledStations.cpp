/*
 * Reads the tide program's station list from the installed data folder. When a tide lookup
 * answered with an error for a name that no station bears, it writes one hint line naming the
 * closest station names. The list is read anew on each call, and an empty list means nothing is
 * hinted.
 */
#include "cli/InstalledStations.h"

#include "core/InstallFolders.h"
#include "base/ShortText.h"
#include "files/StationSearch.h"
#include "files/WxtideStationList.h"

namespace corvane::cli {

namespace {

// At most this many closest names are offered in a hint.
constexpr std::size_t kHintedNames = 3;

}  // namespace

files::PlaceList ReadInstalledStations() {
    return files::ReadWxtideStations(ResolveInstallFolders(ExecutableFolder(), {}).dataFolder / "WXTIDE32.DAT");
}

void HintAtStationNames(const solunar::TideTable& tides, std::string_view place, std::ostream& err) {
    // Only a table whose description starts with "ERROR" gets a hint; any other returns at once.
    if (!tides.WxtideDesc.starts_with("ERROR")) return;
    const files::PlaceList stations = ReadInstalledStations();
    // No hint when no list is installed or the name is a station's own, since nearby names would
    // not help then.
    if (stations.empty() || files::HasStationNamed(place, stations)) return;
    err << "corvane-cli: no tide station is named " << Quoted(place) << "; the closest names:";
    const char* separator = " ";
    for (const std::string_view name : files::ClosestStationNames(place, stations, kHintedNames)) {
        err << separator << Quoted(name);
        separator = ", ";
    }
    err << " (corvane-cli stations TEXT lists the stations whose name holds TEXT)\n";
}

}  // namespace corvane::cli
