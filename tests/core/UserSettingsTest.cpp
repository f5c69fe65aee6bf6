/*
 * Checks that LoadUserSettings, SaveUserSettings and the single-value save functions round-trip
 * UserSettings through a SettingsStore. Loading an empty store gives the defaults. A stored text
 * that breaks its key's rule is replaced by a fallback, and a SettingProblem records the section,
 * key, stored text, reason and value used. CheckSetting applies the same rule to one key's text on
 * its own. Each single-value save must write exactly its own keys, so a window that saves one
 * value leaves every other key reading as its fallback.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "core/SettingKeys.h"
#include "core/UserSettings.h"

using namespace corvane;

TEST(UserSettings, EmptyStoreGivesEveryDefaultAndNoProblems) {
    // A key that was never written is not a problem, so an empty store must give an empty report
    // as well as default settings.
    const LoadedSettings loaded = LoadUserSettings(MemorySettingsStore{});
    EXPECT_TRUE(loaded.report.empty());
    EXPECT_EQ(loaded.settings, UserSettings{});
    EXPECT_EQ(loaded.settings.Place.Zone.Name, "Australia/Sydney") << "a new user keeps the place's clock";
    EXPECT_EQ(loaded.settings.Hemisphere, Hemisphere::South);
    EXPECT_FALSE(loaded.settings.CategoryColors[0].has_value());
}

TEST(UserSettings, StoredValuesThatBreakTheirRuleFallBackAndAreReported) {
    using namespace settings;
    // Each row names a key, the bad text stored under it, the reason expected in the report, and
    // the text the loader reports it used instead.
    const struct {
        Key key;
        const char* stored;
        const char* why;
        const char* used;
    } cases[] = {
        {kTimeZoneHrs, "99", "is outside 0..12", "10"},
        {kTimeZoneMin, "half", "is not a number", "0"},
        {kTimeZoneSgn, "w", "is not + or -", "+"},
        {kTimeZoneName, "Australia/Gotham", "is not a zone name", "Australia/Sydney"},
        {kHemisphere, "north", "is not N or S", "S"},
        {kFullSetting, "1223345", "is not seven digits 1..4", "1223344"},
        {kLatitude, "-90.5", "is outside -90..90", "-33.8667"},
        {kDayLightSaving, "2", "is outside 0..1", "0"},
        {kCategoryColor[1], "red", "is not a number", ""},
        {kTips, "", "is not Y or N", "Y"},
        {kCategoryLetters, "yes", "is not Y or N", "N"},
        {kCategoryType, "Fish\x1b[2Jing", "has a control character", "Fishing"},
        // Slider values are held at the nearest end, as the slider would hold them.
        {kActivityMajorPeriod, "40", "is outside 8..24", "24"},
        {kActivityTimeAdjustment, "-12.4", "is outside -10..10", "-10"},
        {kSensitivity[0], "5", "is outside 10..19", "10"},
    };
    // Each case starts from a fresh store holding only the one bad key, so the report can be
    // matched field by field against that key alone.
    for (const auto& c : cases) {
        MemorySettingsStore store;
        Write(store, c.key, c.stored);
        const LoadedSettings loaded = LoadUserSettings(store);
        // Exactly one problem is expected because every other key is absent and absent keys fall
        // back silently.
        ASSERT_EQ(loaded.report.size(), 1u) << c.key.key;
        const SettingProblem& problem = loaded.report.front();
        EXPECT_EQ(problem.section, c.key.section);
        EXPECT_EQ(problem.key, c.key.key);
        EXPECT_EQ(problem.stored, c.stored);
        EXPECT_EQ(problem.why, c.why) << c.key.key;
        EXPECT_EQ(problem.used, c.used) << c.key.key;
        EXPECT_TRUE(FellBack(loaded.report, c.key));
    }

    // With two bad keys the TimeZoneHrs problem comes first in the report. Its fallback of 10
    // hours gives 10 × 60 = 600 minutes east, and the major period of 40 is held at the slider's
    // top of 24.
    MemorySettingsStore store;
    Write(store, kTimeZoneHrs, "13");
    Write(store, kActivityMajorPeriod, "40");
    const LoadedSettings loaded = LoadUserSettings(store);
    EXPECT_EQ(loaded.settings.Place.Zone.Fixed.MinutesEast, 600);
    EXPECT_EQ(loaded.settings.ActivityMajorPeriod, 24);
    EXPECT_EQ(DescribeProblem(loaded.report.front()), R"(Moon Phase/TimeZoneHrs: "13" is outside 0..12; using "10")");
}

TEST(UserSettings, HandEditedNumbersAndOddPhaseTimingAreRead) {
    using namespace settings;
    MemorySettingsStore store;
    Write(store, kTimeZoneHrs, " +5 ");
    Write(store, kTimeZoneMin, "29.6");  // integers round to the nearest
    Write(store, kTimeZoneSgn, "-");
    Write(store, kDayLightSaving, "1");
    Write(store, kPhaseTiming, "yes");  // anything but "N" is on
    Write(store, kHemisphere, "N");
    const LoadedSettings loaded = LoadUserSettings(store);
    EXPECT_TRUE(loaded.report.empty());
    // Worked case: " +5 " reads as 5 hours, "29.6" rounds to 30 minutes, and the "-" sign makes
    // the zone -(5 × 60 + 30) = -330 minutes east, with daylight saving on from the "1".
    EXPECT_EQ(loaded.settings.Place.Zone, FixedZone({-330, true}));
    EXPECT_EQ(loaded.settings.PhaseTiming, PhaseTiming::On);
    EXPECT_EQ(loaded.settings.Hemisphere, Hemisphere::North);
}

TEST(UserSettings, SavedSettingsLoadAsTheyWere) {
    UserSettings chosen;
    chosen.Place.Zone = FixedZone({-210, true});
    chosen.Hemisphere = Hemisphere::North;
    chosen.CategoryType = "Hunting";
    chosen.CategoryNames = {"Best", "Good", "Fair", "Poor"};
    chosen.Phases = {"1111111", "2222222", "3333333", "4444444"};
    chosen.Place.Longitude = -52.7;
    chosen.Place.Latitude = 47.56;
    chosen.Place.Name = "St. John's, Canada";
    chosen.WxtideLocations = true;
    chosen.ShowSetupAtStart = false;
    chosen.PhaseTiming = PhaseTiming::On;
    chosen.Sensitivity = {10, 25, 39};
    chosen.CategoryColors = {255, std::nullopt, 0, 16777215};
    chosen.ReportHeadings[0] = "Trip log";
    chosen.ActivityMajorPeriod = 12;
    chosen.ActivityTimeAdjustment = -3;
    chosen.LunitidalAdjustment = 45;
    chosen.RemindWeather = false;
    chosen.DisplayColor = 8421504;
    chosen.MainWindowWidthTwips = 5835;

    MemorySettingsStore store;
    // Every field of chosen is set away from its default so that a value lost in either the save
    // or the load would break the equality below.
    SaveUserSettings(chosen, store);
    const LoadedSettings loaded = LoadUserSettings(store);
    EXPECT_TRUE(loaded.report.empty());
    EXPECT_EQ(loaded.settings, chosen);
    // The fixed zone -210 minutes is stored as the sign "-" plus its parts, so the minutes key
    // holds 210 - 3 × 60 = 30.
    EXPECT_EQ(settings::Read(store, settings::kTimeZoneSgn), "-");
    EXPECT_EQ(settings::Read(store, settings::kTimeZoneMin), "30");

    // A zone name keeps the fixed offset beside it for the day it is chosen again.
    chosen.Place.Zone = {"Pacific/Apia", {-210, true}};
    // Saving again over the same store must replace the zone, with the zone name and the fixed
    // offset both coming back unchanged.
    SaveUserSettings(chosen, store);
    EXPECT_EQ(LoadUserSettings(store).settings.Place.Zone, chosen.Place.Zone);
}

TEST(UserSettings, OneKeysTextCanBeCheckedOnItsOwn) {
    using namespace settings;
    EXPECT_TRUE(CheckSetting(kTimeZoneHrs, "12"));
    // "12.6" is not a syntax error: it rounds to 13, which lies outside 0..12, so the code is
    // OutOfRange.
    EXPECT_EQ(CheckSetting(kTimeZoneHrs, "12.6").error().code, ErrorCode::OutOfRange);
    EXPECT_EQ(CheckSetting(kLongitude, "east").error().code, ErrorCode::BadSyntax);
    EXPECT_TRUE(CheckSetting(kLocationDesc, ""));
    EXPECT_TRUE(CheckSetting(kCategoryColor[0], ""));  // never chosen
    // 16777216 is one past 0xFFFFFF, so it fails, while the empty text above passes as a colour
    // never chosen.
    EXPECT_FALSE(CheckSetting(kCategoryColor[0], "16777216"));
}

// The windows store one value at a time: each save writes its own keys and no
// others (a key never written keeps reading as its fallback), and loads back
// as the value saved.
TEST(UserSettings, EachValueSavedAloneWritesOnlyItsKeysAndLoadsBack) {
    using namespace settings;
    // Passes every read and write through to a MemorySettingsStore, and records each written key
    // as "section/key" so the test can compare exactly which keys a save touched.
    struct RecordingStore final : SettingsStore {
        std::string ReadSetting(std::string_view section, std::string_view key,
                                std::string_view fallback) const override {
            return values.ReadSetting(section, key, fallback);
        }
        void WriteSetting(std::string_view section, std::string_view key, std::string_view text) override {
            written.insert(std::string(section) + "/" + std::string(key));
            values.WriteSetting(section, key, text);
        }
        MemorySettingsStore values;
        std::set<std::string> written;
    };
    // Builds the same "section/key" form that RecordingStore records, so the expected sets compare
    // directly with what was written.
    const auto name = [](const Key& key) { return std::string(key.section) + "/" + std::string(key.key); };
    const struct {
        std::function<void(SettingsStore&)> save;
        std::function<void(UserSettings&)> change;
        std::set<std::string> keys;
    } cases[] = {
        {[](SettingsStore& s) { SaveZone(FixedZone({-570, true}), s); },
         [](UserSettings& u) { u.Place.Zone = FixedZone({-570, true}); },
         {name(kTimeZoneName), name(kTimeZoneHrs), name(kTimeZoneMin), name(kTimeZoneSgn), name(kDayLightSaving)}},
        {[](SettingsStore& s) { SaveHemisphere(Hemisphere::North, s); },
         [](UserSettings& u) { u.Hemisphere = Hemisphere::North; }, {name(kHemisphere)}},
        {[](SettingsStore& s) { SaveCategoryTexts("Golf", {"A", "B", "C", "D"}, s); },
         [](UserSettings& u) {
             u.CategoryType = "Golf";
             u.CategoryNames = {"A", "B", "C", "D"};
         },
         {name(kCategoryType), name(kCategoryName[0]), name(kCategoryName[1]), name(kCategoryName[2]),
          name(kCategoryName[3])}},
        {[](SettingsStore& s) { SaveLocation({"London, England", 51.25, -0.5}, "London", s); },
         [](UserSettings& u) {
             u.Place.Longitude = -0.5;
             u.Place.Latitude = 51.25;
             u.Place.Name = "London, England";
             u.LocationAbbrev = "London";
         },
         {name(kLongitude), name(kLatitude), name(kLocationDesc), name(kLocationAbbrev)}},
        {[](SettingsStore& s) { SavePhaseTiming(PhaseTiming::On, s); },
         [](UserSettings& u) { u.PhaseTiming = PhaseTiming::On; }, {name(kPhaseTiming)}},
        {[](SettingsStore& s) { SaveCategoryColor(2, 65280, s); }, [](UserSettings& u) { u.CategoryColors[2] = 65280; },
         {name(kCategoryColor[2])}},
        {[](SettingsStore& s) { SaveActivityPeriods(12, 6, -2, s); },
         [](UserSettings& u) {
             u.ActivityMajorPeriod = 12;
             u.ActivityMinorPeriod = 6;
             u.ActivityTimeAdjustment = -2;
         },
         {name(kActivityMajorPeriod), name(kActivityMinorPeriod), name(kActivityTimeAdjustment)}},
        {[](SettingsStore& s) { SaveRemindWxtide(false, s); }, [](UserSettings& u) { u.RemindWxtide = false; },
         {name(kRemindWxtide)}},
        {[](SettingsStore& s) { SaveMainWindowWidth(5835, s); }, [](UserSettings& u) { u.MainWindowWidthTwips = 5835; },
         {name(kVantorWidth)}},
    };
    // For each case, the save runs alone on an empty recording store. The load must then equal the
    // defaults with only that case's change applied, and the written set must match exactly, with
    // no extra or missing key.
    for (const auto& c : cases) {
        RecordingStore store;
        c.save(store);
        UserSettings expected;
        c.change(expected);
        const LoadedSettings loaded = LoadUserSettings(store);
        EXPECT_TRUE(loaded.report.empty()) << *c.keys.begin();
        EXPECT_EQ(loaded.settings, expected) << *c.keys.begin();
        EXPECT_EQ(store.written, c.keys);
    }
}
