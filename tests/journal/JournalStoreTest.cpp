/*
 * Exercises the journal's SQLite store through its own calls and, where needed, through sqlite and
 * fork directly: adding, changing, listing and removing outings, all-or-nothing imports, a killed
 * import, reads that touch no file, refusal of other files, setting damaged journals aside,
 * several first uses at once, and upgrades from the first and second schemas. Each test gets a
 * fresh folder from the fixture and opens at kNow, then checks counts, error codes and raw file
 * bytes.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <tuple>

#include "journal/JournalStore.h"
#include "tests/support/TestFolder.h"

namespace corvane::journal {
namespace {

namespace fs = std::filesystem;

// One fixed clock for every open, add and change, so timestamps compare exactly and a set-aside
// file's name carries a known stamp.
const Instant kNow = InstantOf(DateTime{2026, 12, 13, 10, 30, 0});

// One outing on a March day at 06:00 for two and a half hours at Sydney; tests vary only the day,
// the catch and the species.
Outing Trip(int day, int caught, std::string species = "Bream") {
    Outing outing;
    outing.Date = {2026, 3, day};
    outing.StartMinute = 6 * 60;
    outing.Hours = 2.5;
    outing.Place = {"Sydney, Australia", -33.8667, 151.2167};
    outing.Catch = caught;
    outing.Species = std::move(species);
    return outing;
}

// Runs SQL on the file with sqlite itself, as another program would.
void RunSql(const fs::path& file, const std::string& sql) {
    // Goes round the store so a test can build other programs' or older files and test the tables'
    // own rules; sqlite's error message is shown with a failure, then freed.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int status = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    EXPECT_EQ(status, SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

class JournalStoreTest : public ::testing::Test {
protected:
    fs::path folder = FreshTestFolder("journal-store");
    fs::path file = JournalFileIn(folder);

    // Opens the fixture's file with only the path and kNow, as the writing tests do; a refusal's
    // message is added to the failure.
    JournalStore OpenJournal() {
        Result<JournalStore> store = JournalStore::Open(file, kNow);
        if (!store) ADD_FAILURE() << store.error().message;
        return std::move(*store);
    }
};

TEST_F(JournalStoreTest, AddsChangesListsAndRemovesOutings) {
    JournalStore store = OpenJournal();
    // Add returns the new outing's id, which the update and removals below address.
    const std::int64_t first = *store.Add(Trip(14, 3), kNow);
    const std::int64_t second = *store.Add(Trip(2, 0, "Flathead"), kNow);
    Outing changed = Trip(20, 5, "Whiting");
    changed.Id = first;
    changed.Place = {"Botany Bay", -34, 151.2};
    const Instant later = kNow + std::chrono::hours(1);
    // The update names the outing by changed.Id and stamps it an hour later, which must leave
    // Created at kNow and set Changed to later.
    ASSERT_TRUE(store.Update(changed, later));

    const std::vector<Outing> listed = *store.List();
    ASSERT_EQ(listed.size(), 2u);
    // List orders by date, so the day-2 outing comes before the one moved to day 20.
    EXPECT_EQ(listed[0].Id, second);  // by date
    EXPECT_TRUE(listed[1].SameLogAs(changed));
    EXPECT_EQ(listed[1].Created, kNow);
    EXPECT_EQ(listed[1].Changed, later);
    // The bounds 3 to 31 March take only the day-20 outing.
    EXPECT_EQ(store.List(LocalDate{2026, 3, 3}, LocalDate{2026, 3, 31})->size(), 1u);
    // What the evidence reads: the same outings' dates, times, catches and positions.
    std::vector<Outing> evidence = *store.ListForEvidence();
    // Sorted here because only List's order is checked; each evidence row must carry the same
    // fields as its listed row.
    std::ranges::sort(evidence, {}, &Outing::Date);
    ASSERT_EQ(evidence.size(), 2u);
    for (std::size_t i = 0; i < evidence.size(); ++i) {
        EXPECT_EQ(std::tie(evidence[i].Id, evidence[i].Date, evidence[i].StartMinute, evidence[i].Hours,
                           evidence[i].Catch, evidence[i].Place.Latitude, evidence[i].Place.Longitude),
                  std::tie(listed[i].Id, listed[i].Date, listed[i].StartMinute, listed[i].Hours, listed[i].Catch,
                           listed[i].Place.Latitude, listed[i].Place.Longitude));
    }
    EXPECT_EQ(store.ListForEvidence(LocalDate{2026, 3, 3}, LocalDate{2026, 3, 31})->size(), 1u);
    // Species come back once each, in order, and Bream is gone because its only outing became
    // Whiting.
    EXPECT_EQ(*store.SpeciesLogged(), (std::vector<std::string>{"Flathead", "Whiting"}));
    EXPECT_EQ(store.PlaceNamed("Botany Bay")->value(), changed.Place);

    ASSERT_TRUE(store.Remove(second));
    // A second removal of the same id, and an update of an id never added, both fail with
    // NotFound.
    EXPECT_EQ(store.Remove(second).error().code, ErrorCode::NotFound);
    changed.Id = 999;
    EXPECT_EQ(store.Update(changed, kNow).error().code, ErrorCode::NotFound);
    EXPECT_EQ(*store.Count(), 1u);
}

TEST_F(JournalStoreTest, SchemaChecksAndForeignKeysHoldForOtherWriters) {
    { JournalStore store = OpenJournal(); }
    // The store made and closed the file just above; this raw connection tests the rules the
    // tables enforce on any writer.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // SQLite checks foreign keys only on connections that ask for them, so this writer asks as any
    // other program would have to.
    sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    const std::string values = "'2026-03-01', 360, 2, 1, 3, '', '', 'x', 'x')";
    const std::string insert =
        "INSERT INTO outings(date, start_minute, hours, place_id, catch, species, notes, created, changed) VALUES(";
    // The first insert names place 1 before any place exists and must fail; the place inserted
    // next is the first row, takes id 1, and the same insert then goes in.
    EXPECT_NE(sqlite3_exec(db, (insert + values).c_str(), nullptr, nullptr, nullptr), SQLITE_OK);  // no place 1
    sqlite3_exec(db, "INSERT INTO places(name, latitude, longitude) VALUES('P', 1, 2)", nullptr, nullptr, nullptr);
    EXPECT_EQ(sqlite3_exec(db, (insert + values).c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    const std::string negative = "'2026-03-01', 360, 2, 1, -3, '', '', 'x', 'x')";
    // A catch of -3 with a valid place must still be refused by the table.
    EXPECT_NE(sqlite3_exec(db, (insert + negative).c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TEST_F(JournalStoreTest, ImportIsAllOrNothing) {
    JournalStore store = OpenJournal();
    std::vector<Outing> outings{Trip(1, 1), Trip(2, 2), Trip(3, 3)};
    EXPECT_EQ(*store.Import(outings, kNow), 3u);

    // Stopped half way, or refused for one bad outing: none of it stays.
    const Result<std::size_t> stopped =
        store.Import(outings, kNow, [](std::size_t done, std::size_t) { return done < 2; });
    // The progress callback returns false once two outings are done, which must end the import in
    // an error.
    EXPECT_FALSE(stopped);
    // Zero hours on the third outing fails the whole import and names the field in the error's
    // subject; the count stays at the first import's three.
    outings[2].Hours = 0;
    const Result<std::size_t> refused = store.Import(outings, kNow);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().subject, "hours");
    EXPECT_EQ(*store.Count(), 3u);
}

TEST_F(JournalStoreTest, KillDuringImportLeavesEveryCommittedOutingAndNoneOfTheImport) {
    { ASSERT_TRUE(OpenJournal().Add(Trip(1, 7), kNow)); }
    // The child imports 5000 outings and kills itself with SIGKILL at the 2500th progress call, so
    // no cleanup runs; the parent must see it ended by a signal.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Result<JournalStore> store = JournalStore::Open(file, kNow);
        const std::vector<Outing> outings(5000, Trip(5, 1));
        static_cast<void>(store->Import(outings, kNow, [](std::size_t done, std::size_t) {
            if (done == 2500) ::kill(::getpid(), SIGKILL);
            return true;
        }));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // Reopening after the kill finds nothing to set aside and only the outing committed before the
    // fork, with its catch of 7.
    JournalStore store = OpenJournal();
    EXPECT_FALSE(store.SetAside());
    const std::vector<Outing> listed = *store.List();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].Catch, 7);
}

// Every name and every byte in the folder.
std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
    // Keys are paths relative to the folder; directories map to an empty string so their presence
    // still counts.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        files[entry.path().lexically_relative(folder).string()] = entry.is_regular_file() ? FileBytes(entry.path()) : "";
    }
    return files;
}

// A journal of ours whose last page is gone.
void WriteTruncatedJournal(const fs::path& file) {
    {
        Result<JournalStore> store = JournalStore::Open(file, kNow);
        ASSERT_TRUE(store) << store.error().message;
        // Species of 500 bytes over 28 outings make the file long enough that cutting 4096 bytes
        // leaves a damaged database rather than an empty one.
        for (int day = 1; day <= 28; ++day) ASSERT_TRUE(store->Add(Trip(day, day, std::string(500, 'x')), kNow));
    }
    fs::resize_file(file, fs::file_size(file) - 4096);
}

// The journal of the second schema: places without their zones.
constexpr const char* kSecondSchema = R"sql(
    CREATE TABLE places(id INTEGER PRIMARY KEY, name TEXT NOT NULL, latitude REAL NOT NULL,
        longitude REAL NOT NULL, UNIQUE(name, latitude, longitude));
    CREATE TABLE outings(id INTEGER PRIMARY KEY, date TEXT NOT NULL, start_minute INTEGER NOT NULL,
        hours REAL NOT NULL, place_id INTEGER NOT NULL REFERENCES places(id), catch INTEGER NOT NULL,
        species TEXT NOT NULL, notes TEXT NOT NULL, created TEXT NOT NULL, changed TEXT NOT NULL);
    INSERT INTO places VALUES(1, 'Seattle', 47.6, -122.3);
    INSERT INTO outings VALUES(1, '2026-06-21', 360, 2, 1, 4, 'Trout', '', '2026-06-21T20:00:00Z',
        '2026-06-21T20:00:00Z');
    PRAGMA application_id = 1131377270;
    PRAGMA user_version = 2;
)sql";

// Answers every position with the Los Angeles named zone, so a guessed zone is known in advance.
ZoneChoice PacificZone(double, double) { return {"America/Los_Angeles", {}}; }

// One kind of file at the journal's path: how to make it, and whether a reader should be able to
// open and list it.
struct LyingFile {
    const char* kind;
    std::function<void(const fs::path&)> make;
    bool readable;  // a journal a reader can list
};

// Whatever lies at the path, reading it leaves every name and byte of the
// folder as they were: nothing made, upgraded, moved or set aside.
TEST_F(JournalStoreTest, ReadingChangesNoFileWhateverLiesAtThePath) {
    const std::vector<LyingFile> cases{
        {"nothing", [](const fs::path&) {}, false},
        {"a CSV file", [](const fs::path& f) { std::ofstream(f) << "date,start,hours\n2026-03-01,06:00,2\n"; }, false},
        {"an empty file", [](const fs::path& f) { std::ofstream{f}; }, false},
        {"another program's database", [](const fs::path& f) { RunSql(f, "CREATE TABLE accounts(owner TEXT);"); },
         false},
        {"another program's database in WAL mode",
         [](const fs::path& f) { RunSql(f, "PRAGMA journal_mode = WAL; CREATE TABLE accounts(owner TEXT);"); }, false},
        {"a journal missing its last page", WriteTruncatedJournal, false},
        {"a journal of a newer schema",
         [](const fs::path& f) {
             { ASSERT_TRUE(JournalStore::Open(f, kNow)); }
             // Raising user_version past the store's own makes a journal of a newer schema.
             RunSql(f, "PRAGMA user_version = 99");
         },
         false},
        {"a journal of the second schema", [](const fs::path& f) { RunSql(f, kSecondSchema); }, true},
        {"a journal left in WAL mode",
         [](const fs::path& f) {
             { ASSERT_TRUE(JournalStore::Open(f, kNow)->Add(Trip(1, 2), kNow)); }
             // A journal of ours switched to WAL mode afterwards must still read, and reading must
             // leave no WAL files behind.
             RunSql(f, "PRAGMA journal_mode = WAL");
         },
         true},
    };
    for (const LyingFile& lying : cases) {
        SCOPED_TRACE(lying.kind);
        const fs::path caseFolder = FreshTestFolder("journal-read");
        const fs::path path = caseFolder / "journal.sqlite";
        // Each case has its own folder, so the byte snapshot sees only this file and whatever
        // might appear beside it.
        lying.make(path);
        const auto before = FolderBytes(caseFolder);
        {
            // Read use with the zone guess; it counts as listed only if the open, List and
            // ListForEvidence all succeed, and a refusal must name the path.
            Result<JournalStore> reader = JournalStore::Open(path, kNow, JournalUse::Read, PacificZone);
            const bool listed = reader && reader->List() && reader->ListForEvidence();
            EXPECT_EQ(listed, lying.readable);
            if (!reader) {
                EXPECT_NE(reader.error().message.find(path.string()), std::string::npos);
            }
        }
        // The snapshot compares names too, so a -wal or -shm file or a set-aside copy left behind
        // fails the case.
        EXPECT_EQ(FolderBytes(caseFolder), before);
    }
    // A mistyped folder is not made.
    EXPECT_FALSE(JournalStore::Open(folder / "typo" / "jounral.sqlite", kNow, JournalUse::Read));
    EXPECT_FALSE(JournalStore::Open(folder / "typo" / "jounral.sqlite", kNow, JournalUse::Change));
    EXPECT_FALSE(fs::exists(folder / "typo"));
}

TEST_F(JournalStoreTest, AChangeRefusesOtherFilesAndSetsAsideOnlyADamagedJournal) {
    // Two files that are not journals: plain text, and another program's database holding a row.
    for (const auto& make : std::vector<std::function<void()>>{
             [&] { std::ofstream(file) << "not a database at all, but somebody's notes\n"; },
             [&] { RunSql(file, "CREATE TABLE accounts(owner TEXT); INSERT INTO accounts VALUES('x');"); }}) {
        fs::remove(file);
        make();
        const auto before = FolderBytes(folder);
        const Result<JournalStore> refused = JournalStore::Open(file, kNow);
        ASSERT_FALSE(refused);
        EXPECT_NE(refused.error().message.find("not a journal of this program"), std::string::npos);
        // Refusal leaves the folder byte for byte, so the other file is neither moved nor changed.
        EXPECT_EQ(FolderBytes(folder), before);
    }
    fs::remove(file);
    WriteTruncatedJournal(file);
    const std::string damaged = FileBytes(file);
    // Opening the truncated journal for change sets it aside under a name holding kNow's stamp
    // with dashes for colons, keeps its damaged bytes there, and starts an empty journal that
    // takes new outings.
    JournalStore store = OpenJournal();
    ASSERT_TRUE(store.SetAside());
    EXPECT_EQ(FileBytes(*store.SetAside()), damaged);
    EXPECT_NE(store.SetAside()->filename().string().find("2026-12-13T10-30-00"), std::string::npos);
    EXPECT_EQ(*store.Count(), 0u);
    EXPECT_TRUE(store.Add(Trip(1, 1), kNow));
}

// However long the journal's name (the longest SQLite can keep a journal
// beside: 255 bytes less "-journal"), the name it is set aside under fits the
// folder's limit of 255 bytes, and a second one dated alike takes another.
TEST_F(JournalStoreTest, ASetAsideNameFitsTheNameLimit) {
    // 247 is 255 less the 8 bytes of -journal; the name is length - 7 j's plus the 7 bytes of
    // .sqlite, so exactly length bytes long.
    for (const std::size_t length : {240u, 247u}) {
        const fs::path longName = folder / (std::string(length - 7, 'j') + ".sqlite");
        // The second pass, with the same kNow, sets aside a second damaged journal beside the
        // first, and its name must fit as well.
        for (int time = 0; time < 2; ++time) {
            WriteTruncatedJournal(longName);
            Result<JournalStore> store = JournalStore::Open(longName, kNow);
            ASSERT_TRUE(store) << store.error().message;
            ASSERT_TRUE(store->SetAside());
            EXPECT_LE(store->SetAside()->filename().string().size(), 255u);
            fs::remove(longName);
        }
    }
}

// Each at its first use of one new journal: all of them succeed and every
// outing is kept.
TEST_F(JournalStoreTest, SeveralFirstUsesAtOnceAllSucceed) {
    constexpr int kUsers = 6;
    std::vector<pid_t> children;
    // Six children race to open the same new journal and each add one outing; a child exits 0 only
    // if both steps succeeded, and the parent expects six outings.
    for (int user = 0; user < kUsers; ++user) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Result<JournalStore> store = JournalStore::Open(file, kNow);
            ::_exit(store && store->Add(Trip(user + 1, user), kNow) ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(*OpenJournal().Count(), static_cast<std::size_t>(kUsers));
}

// Places logged before places kept their zone take the one their position
// suggests: in memory for a reader, in the file at the first change.
TEST_F(JournalStoreTest, PlacesOfTheSecondSchemaAreGivenTheirZones) {
    RunSql(file, kSecondSchema);
    const Site seattle{"Seattle", 47.6, -122.3, {"America/Los_Angeles", {}}};
    {
        Result<JournalStore> reader = JournalStore::Open(file, kNow, JournalUse::Read, PacificZone);
        ASSERT_TRUE(reader) << reader.error().message;
        // The reader fills the missing zone from PacificZone in memory, since the file holds none.
        EXPECT_EQ(reader->List()->at(0).Place, seattle);
        EXPECT_EQ(reader->ListForEvidence()->at(0).Place.Zone, seattle.Zone);
    }
    {
        // Opening for change with the guess is what upgrades the file; nothing is added here.
        Result<JournalStore> writer = JournalStore::Open(file, kNow, JournalUse::Change, PacificZone);
        ASSERT_TRUE(writer) << writer.error().message;
    }
    // Upgraded in the file: no guess is needed any more.
    EXPECT_EQ(OpenJournal().List()->at(0).Place, seattle);
    // A fixed offset is kept as it was given.
    JournalStore store = OpenJournal();
    Outing atSea = Trip(3, 1);
    // A fixed offset of -600 minutes with daylight saving must come back exactly as given, not
    // replaced by a guess.
    atSea.Place = {"Open sea", 10, -150, FixedZone(UtcOffset{-600, true})};
    ASSERT_TRUE(store.Add(atSea, kNow));
    EXPECT_EQ(store.PlaceNamed("Open sea")->value(), atSea.Place);
}

TEST_F(JournalStoreTest, NewerSchemaIsRefusedAndLeftAsItIs) {
    { OpenJournal(); }
    RunSql(file, "PRAGMA user_version = 99");
    // The bytes are taken after the version is raised, so any write during the refused open would
    // show.
    const std::string before = FileBytes(file);
    const Result<JournalStore> refused = JournalStore::Open(file, kNow);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().message.find("newer version"), std::string::npos) << refused.error().message;
    EXPECT_EQ(FileBytes(file), before);
}

TEST_F(JournalStoreTest, MigratesAJournalOfTheFirstSchema) {
    // The first schema: the place inline, the start as text.
    RunSql(file, R"sql(
        CREATE TABLE outings(id INTEGER PRIMARY KEY, date TEXT NOT NULL, start TEXT NOT NULL, hours REAL NOT NULL,
            location TEXT NOT NULL, latitude REAL NOT NULL, longitude REAL NOT NULL, catch INTEGER NOT NULL,
            species TEXT NOT NULL, notes TEXT NOT NULL, created TEXT NOT NULL, changed TEXT NOT NULL);
        INSERT INTO outings VALUES(4, '2025-01-02', '05:45', 1.5, 'Jetty', -33, 151, 2, 'Tailor', 'windy',
            '2025-01-02T09:00:00Z', '2025-01-03T09:00:00Z');
        INSERT INTO outings VALUES(9, '2025-01-05', '18:10', 3, 'Jetty', -33, 151, 0, '', '',
            '2025-01-05T09:00:00Z', '2025-01-05T09:00:00Z');
        PRAGMA application_id = 1131377270;
        PRAGMA user_version = 1;
    )sql");
    // The first schema's inline place becomes a Site and its text start 05:45 becomes minute 345,
    // with ids 4 and 9 and the stored timestamps kept, and nothing is set aside.
    JournalStore store = OpenJournal();
    EXPECT_FALSE(store.SetAside());
    const std::vector<Outing> listed = *store.List();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].Id, 4);
    EXPECT_EQ(listed[0].StartMinute, 5 * 60 + 45);
    EXPECT_EQ(listed[0].Place, (Site{"Jetty", -33, 151}));
    EXPECT_EQ(listed[0].Notes, "windy");
    EXPECT_EQ(listed[0].Changed, InstantOf(DateTime{2025, 1, 3, 9, 0, 0}));
    EXPECT_EQ(listed[1].StartMinute, 18 * 60 + 10);
    EXPECT_TRUE(store.Add(Trip(1, 1), kNow));
}

TEST_F(JournalStoreTest, RefusesWhatIsNotARegularFile) {
    // A directory at the journal's path must be refused and left in place.
    fs::create_directories(file);
    const Result<JournalStore> refused = JournalStore::Open(file, kNow);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(fs::is_directory(file));
}

}  // namespace
}  // namespace corvane::journal
