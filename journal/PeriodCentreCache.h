#pragma once

// The centres of the moon's periods of each day and place the journal has
// asked about, kept in a cache file. Searching the sky is nearly all the work
// of a long journal's evidence, and what the searches find depends on nothing
// the user sets but the clock offset of the day, so it is kept between runs;
// the settings in force still place the periods around the centres each
// time. Deleting the file costs only time.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/CivilTime.h"
#include "solunar/SolunarPeriods.h"

struct sqlite3;

namespace corvane::journal {

// Raised whenever the moon's searches may find other minutes, so that a
// cache of the earlier searches is emptied rather than believed.
inline constexpr int kPeriodSearchesVersion = 2;

// The cache's file in the user's cache folder.
std::filesystem::path PeriodCentreCacheIn(const std::filesystem::path& cacheFolder);

struct CentreDay {
    LocalDate Date;
    double Latitude = 0;
    double Longitude = 0;
    UtcOffset Offset;  // in force on the date
};

class PeriodCentreCache {
public:
    // A cache kept in memory only.
    PeriodCentreCache();
    // The cache kept in `file`. A file of an earlier version of the searches
    // is emptied; a file that is not such a cache, or a folder that cannot be
    // written, leaves the cache in memory only: a cache is never worth a
    // failure, nor another file's loss.
    static PeriodCentreCache Open(const std::filesystem::path& file);
    // The cache kept in `file`, only read: what is added stays in memory and
    // Save writes nothing. A missing file, or one of another version, gives
    // a cache in memory only.
    static PeriodCentreCache OpenForReading(const std::filesystem::path& file);
    PeriodCentreCache(PeriodCentreCache&&) noexcept;
    ~PeriodCentreCache();

    std::optional<solunar::PeriodCentres> Find(const CentreDay& day);
    void Add(const CentreDay& day, const solunar::PeriodCentres& centres);
    // Writes to the file what was added since it was opened (unless it was
    // opened for reading); a file that cannot take it keeps what it had.
    void Save();

private:
    struct Connection;
    using Coordinates = std::pair<double, double>;
    // The file's days in order (as it keeps them), and the days added since.
    struct DaysAtPlace {
        std::vector<std::pair<std::int64_t, solunar::PeriodCentres>> Kept;
        std::unordered_map<std::int64_t, solunar::PeriodCentres> Added;
    };
    struct Added {
        CentreDay Day;
        solunar::PeriodCentres Centres;
    };

    explicit PeriodCentreCache(std::unique_ptr<Connection> connection);
    DaysAtPlace& DaysAt(const Coordinates& place);

    std::unique_ptr<Connection> connection_;  // none when kept in memory only
    std::map<Coordinates, DaysAtPlace> places_;  // each place read from the file when first asked
    std::vector<Added> added_;
};

}  // namespace corvane::journal
