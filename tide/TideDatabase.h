#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Result.h"
#include "tide/HarmonicStation.h"
#include "tide/SubordinateOffsets.h"

namespace corvane::tide {

// A station as listed in the database: name (ISO-8859-1) and position.
struct StationEntry {
    int record = 0;
    std::string name;
    double latitudeDeg = 0;
    double longitudeDeg = 0;
};

// A station with what the station list needs to choose among stations and
// to describe them.
struct CatalogueEntry {
    StationEntry entry;
    StationKind kind = StationKind::Tide;
    bool subordinate = false;
    std::string zoneName;  // as the database names it, without libtcd's leading ":"
};

// Everything needed to predict at one station: the reference station's
// harmonic constants and, for a subordinate station, its offsets.
struct PredictionStation {
    StationEntry entry;
    HarmonicStation reference;
    std::optional<SubordinateOffsets> offsets;
};

// The harmonic constants database, read through libtcd. libtcd keeps one
// open database per process, so at most one TideDatabase may exist at a time.
class TideDatabase {
public:
    // The database, or why the file cannot be used as one. checkedDatabases
    // names the memory of files whose records all read (tide/CheckedDatabases.h):
    // such a file is not read through again; empty, every file is.
    static Result<std::unique_ptr<TideDatabase>> Open(const std::filesystem::path& file,
                                                      const std::filesystem::path& checkedDatabases = {});
    ~TideDatabase();
    TideDatabase(const TideDatabase&) = delete;
    TideDatabase& operator=(const TideDatabase&) = delete;

    std::vector<StationEntry> Stations() const;

    // The station of one record, or nothing when there is no such record.
    std::optional<StationEntry> Entry(int record) const;

    // Every station with its kind; reads each record, so slower than Stations.
    std::vector<CatalogueEntry> Catalogue() const;

    // The station whose name matches ignoring case (then ignoring
    // punctuation and spacing too), or nothing.
    std::optional<StationEntry> FindStation(const std::string& latin1Name) const;

    // For a place name "<place>, ..., <country>" that names no station: a
    // station in that country that answers to <place> (see MatchPlace), the
    // best match first, then reference stations, then in record order.
    // Nothing when the name has no country part.
    std::optional<StationEntry> FindByPlace(const std::string& latin1Name) const;

    // Whether the station answers to the name as FindStation or FindByPlace
    // would take it (not whether it is the best of those that do): a record
    // number remembered from an earlier search is believed only then.
    bool Answers(const StationEntry& entry, const std::string& latin1Name) const;

    // The station's constants, or why the record cannot be used (unknown
    // units, missing reference station).
    Result<PredictionStation> Load(const StationEntry& entry) const;

private:
    TideDatabase() = default;
    int records_ = 0;
};

}  // namespace corvane::tide
