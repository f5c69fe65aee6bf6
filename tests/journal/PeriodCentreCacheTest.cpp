#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "journal/PeriodCentreCache.h"
#include "solunar/Day.h"
#include "tests/support/TestFolder.h"

namespace corvane::journal {
namespace {

namespace fs = std::filesystem;

const CentreDay kSydney{{2026, 4, 5}, -33.8667, 151.2167, {660, true}};
const solunar::PeriodCentres kCentres{{{312, std::nullopt}}, {{45, 1130}}};

void SaveOneDay(const fs::path& file) {
    PeriodCentreCache cache = PeriodCentreCache::Open(file);
    cache.Add(kSydney, kCentres);
    cache.Save();
}

TEST(PeriodCentreCache, KeepsEachDayUnderItsOffsetBetweenRuns) {
    const fs::path file = PeriodCentreCacheIn(FreshTestFolder("centres"));
    SaveOneDay(file);
    PeriodCentreCache kept = PeriodCentreCache::Open(file);
    EXPECT_EQ(kept.Find(kSydney), kCentres);
    // Searched under another offset, or on another day or at another place, it is not that day.
    const auto changed = [](auto change) {
        CentreDay day = kSydney;
        change(day);
        return day;
    };
    const CentreDay others[] = {
        changed([](CentreDay& day) { day.Offset = {600, false}; }),
        changed([](CentreDay& day) { day.Offset.DaylightSaving = false; }),
        changed([](CentreDay& day) { day.Date = {2026, 4, 6}; }),
        changed([](CentreDay& day) { day.Longitude += 1e-9; }),
    };
    for (const CentreDay& other : others) EXPECT_FALSE(kept.Find(other)) << &other - others;
}

// A row is four 11-bit minutes, 2047 for none: one past the day is
// damage, and the day is searched again and the row replaced.
TEST(PeriodCentreCache, ARowWithAMinuteOutsideTheDayIsSearchedAgain) {
    constexpr std::int64_t kOthersNone = std::int64_t{2047} << 11 | std::int64_t{2047} << 22 | std::int64_t{2047} << 33;
    const struct {
        std::int64_t row;
        bool believed;
    } cases[] = {
        {kOthersNone | 1440, true},  // the day's last minute
        {kOthersNone | 0, true},
        {kOthersNone | 1441, false},
        {kOthersNone | 2046, false},
        {std::int64_t{1441} << 33 | 2047, false},  // in the last centre
        {-1, false},
        {std::int64_t{1} << 44, false},  // bits beyond the four centres
    };
    const fs::path file = PeriodCentreCacheIn(FreshTestFolder("centres"));
    for (const auto& c : cases) {
        SaveOneDay(file);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        const std::string damage = "UPDATE centres SET centres = " + std::to_string(c.row);
        ASSERT_EQ(sqlite3_exec(db, damage.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        PeriodCentreCache damaged = PeriodCentreCache::Open(file);
        EXPECT_EQ(damaged.Find(kSydney).has_value(), c.believed) << c.row;
        if (c.believed) continue;
        damaged.Add(kSydney, kCentres);
        damaged.Save();
        EXPECT_EQ(PeriodCentreCache::Open(file).Find(kSydney), kCentres) << c.row;
    }
}

TEST(PeriodCentreCache, AnEarlierVersionIsEmptiedAndAnotherFileLeftAlone) {
    const fs::path folder = FreshTestFolder("centres");
    const fs::path file = PeriodCentreCacheIn(folder);
    SaveOneDay(file);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 0", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    EXPECT_FALSE(PeriodCentreCache::Open(file).Find(kSydney));

    // Somebody's file where the cache belongs, and a folder that cannot be made:
    // the cache works in memory and the file keeps every byte.
    fs::remove(file);
    { std::ofstream(file, std::ios::binary) << "somebody's notes\n"; }
    for (const fs::path& where : {file, folder / "notes.txt" / "cache.sqlite"}) {
        { std::ofstream(folder / "notes.txt") << "a file, not a folder\n"; }
        PeriodCentreCache cache = PeriodCentreCache::Open(where);
        cache.Add(kSydney, kCentres);
        EXPECT_EQ(cache.Find(kSydney), kCentres);
        cache.Save();
    }
    EXPECT_EQ(FileBytes(file), "somebody's notes\n");
}

// A cache believes what an earlier run found, so the version it is kept
// under must change whenever the searches come to find other minutes: this
// digest of theirs changes with them, and then the version and the digest
// are raised together.
TEST(PeriodCentreCache, ItsVersionFollowsWhatTheSearchesFind) {
    std::uint64_t digest = 14695981039346656037u;  // FNV-1a over every centre found
    for (LocalDate date{2001, 1, 1}; date.Year <= 2100; date = date.PlusDays(73)) {
        for (const auto& [where, offset] : {std::pair{astro::Observer{-33.8667, 151.2167}, UtcOffset{660, true}},
                                            std::pair{astro::Observer{69.6492, 18.9553}, UtcOffset{60, false}}}) {
            const solunar::PeriodCentres centres = solunar::ComputePeriodCentres(date, where, offset);
            for (const auto& kind : {centres.Major, centres.Minor}) {
                for (const std::optional<int>& centre : kind) {
                    digest = (digest ^ static_cast<std::uint64_t>(centre.value_or(-1) + 1)) * 1099511628211u;
                }
            }
        }
    }
    EXPECT_EQ(std::pair(kPeriodSearchesVersion, digest), std::pair(2, std::uint64_t{13568812443691879532u}))
        << "the searches find other minutes: raise kPeriodSearchesVersion and set the digest";
}

}  // namespace
}  // namespace corvane::journal
