#pragma once

// The journal of outings in one SQLite file. Every change is a transaction
// of its own and an import is one transaction, so that a killed process or a
// full disk leaves every committed outing and never half an import. Reading
// never writes: no file is made, upgraded or moved. A file that is not a
// journal of this program (another program's database, a CSV, text) is
// refused and left as it is; only a journal of this program that is damaged
// is set aside under a dated name, when it is to be written, and a new
// journal begun. A journal from a newer schema is refused and left as it is.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "journal/Outing.h"

struct sqlite3;

namespace corvane::journal {

// The schema this program writes, kept in the file's user_version.
inline constexpr int kSchemaVersion = 3;

// journal.sqlite in the folder where the program writes its own files.
std::filesystem::path JournalFileIn(const std::filesystem::path& writableFolder);

// What SQLite names the files it keeps beside a journal while working on it.
inline constexpr std::array<const char*, 3> kCompanionSuffixes{"-journal", "-wal", "-shm"};

// Whether `target` is the journal `journal` or one of its companion files,
// so that writing it would overwrite what the journal is read from.
bool IsJournalFile(const std::filesystem::path& target, const std::filesystem::path& journal);

// Told the outings stored so far and the total; returning false abandons
// the import and keeps none of it.
using ImportProgress = std::function<bool(std::size_t done, std::size_t total)>;

// What the opener will do with the journal. The whole file is checked before
// anything is written to it; a reader checks only what marks it as a journal,
// and a damaged page shows as an error when it is read.
enum class JournalUse { Change, Read };

// The clock of a place logged before places kept theirs, from its position.
using ZoneOfPosition = std::function<ZoneChoice(double latitude, double longitude)>;

class JournalStore {
public:
    // Opens the journal at `file`. To change it, a missing file is made (its
    // folder must exist); to read it, a missing file is an error. An earlier
    // schema is upgraded in the file for a change and in memory for a read,
    // its places given the zone `zoneOfOldPlace` says (the default zone when
    // none is given). `now` dates the name of a file set aside.
    static Result<JournalStore> Open(const std::filesystem::path& file, Instant now,
                                     JournalUse use = JournalUse::Change, const ZoneOfPosition& zoneOfOldPlace = {});

    JournalStore(JournalStore&&) noexcept;
    JournalStore& operator=(JournalStore&&) noexcept;
    ~JournalStore();

    // Where a damaged journal was moved, when opening for a change found one.
    const std::optional<std::filesystem::path>& SetAside() const { return setAside_; }

    // The new outing's id; its Created and Changed are `now`.
    Result<std::int64_t> Add(const Outing& outing, Instant now);
    // The outing with the same id takes the new fields; Changed becomes `now`.
    Result<void> Update(const Outing& outing, Instant now);
    Result<void> Remove(std::int64_t id);

    // By date and start, then by id; the dates inclusive when given.
    Result<std::vector<Outing>> List(std::optional<LocalDate> from = {}, std::optional<LocalDate> to = {}) const;
    Result<std::size_t> Count() const;
    // The outings with only what their evidence needs (date, start, hours,
    // catch and the place's position and zone), in no particular order:
    // quicker to read than List for a long journal.
    Result<std::vector<Outing>> ListForEvidence(std::optional<LocalDate> from = {},
                                                std::optional<LocalDate> to = {}) const;

    // All the outings or none; the number stored.
    Result<std::size_t> Import(std::span<const Outing> outings, Instant now, const ImportProgress& progress = {});

    // The place of that name the journal has seen last, if any.
    Result<std::optional<Site>> PlaceNamed(std::string_view name) const;
    // Every species logged, each once, in order.
    Result<std::vector<std::string>> SpeciesLogged() const;

private:
    struct Connection;
    explicit JournalStore(std::unique_ptr<Connection> connection, std::optional<std::filesystem::path> setAside);

    std::unique_ptr<Connection> connection_;
    std::optional<std::filesystem::path> setAside_;
};

}  // namespace corvane::journal
