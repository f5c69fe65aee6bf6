/*
 * Checks SettingsModel over an in-memory store. An empty store gives the built-in defaults and an
 * empty load report. Stored values are read, and an unreadable one falls back with a report entry
 * for its key. Change writes only the groups that changed and then calls the listeners. Apply
 * holds a value without storing it until RevertToStored or Reload. Category names in the editor
 * fall back to the editor's own names.
 */
#include <gtest/gtest.h>

#include "core/SettingKeys.h"
#include "core/SettingsModel.h"

using namespace corvane;

TEST(SettingsModel, FirstRunWithAnEmptyStore) {
    MemorySettingsStore empty;
    const SettingsModel model(empty);
    const UserSettings& values = model.Values();
    EXPECT_EQ(values.Place.Name, "Sydney, Australia");
    EXPECT_EQ(values.LocationAbbrev, "Sydney");
    EXPECT_DOUBLE_EQ(values.Place.Latitude, -33.8667);
    EXPECT_DOUBLE_EQ(values.Place.Longitude, 151.2167);
    EXPECT_EQ(values.Place.Zone.Name, "Australia/Sydney");
    EXPECT_EQ(values.Place.Zone.Fixed, (UtcOffset{600, false}));
    EXPECT_EQ(values.Hemisphere, Hemisphere::South);
    EXPECT_EQ(HemisphereName(values.Hemisphere), "Southern");
    EXPECT_EQ(values.PhaseTiming, PhaseTiming::Off);
    EXPECT_TRUE(values.ShowSetupAtStart);
    EXPECT_TRUE(model.LoadReport().empty());
}

TEST(SettingsModel, StoredValuesAndOddPhaseTiming) {
    MemorySettingsStore store;
    using namespace settings;
    // "yes" counts as On for phase timing.
    Write(store, kPhaseTiming, "yes");
    Write(store, kHemisphere, "N");
    Write(store, kLatitude, "51.5");
    Write(store, kLongitude, "-0.1167");
    // The hours text is unreadable, so the zone keeps its default offset, and the report names
    // this key.
    Write(store, kTimeZoneHrs, "not a number");
    const SettingsModel model(store);
    const UserSettings& values = model.Values();
    EXPECT_EQ(values.PhaseTiming, PhaseTiming::On);
    EXPECT_EQ(HemisphereName(values.Hemisphere), "Northern");
    EXPECT_DOUBLE_EQ(values.Place.Latitude, 51.5);
    EXPECT_DOUBLE_EQ(values.Place.Longitude, -0.1167);
    // An unreadable value falls back to its default, and the load says so.
    EXPECT_EQ(values.Place.Zone, FixedZone({600, false})) << "a store with an offset and no zone name keeps the offset";
    EXPECT_TRUE(FellBack(model.LoadReport(), kTimeZoneHrs));
}

TEST(SettingsModel, ChangeStoresOnlyWhatChangedAndTellsListeners) {
    MemorySettingsStore store;
    SettingsModel model(store);
    int told = 0;
    model.OnChange([&told] { ++told; });
    // Change writes the new hemisphere to the store at once and calls each registered listener
    // once.
    model.Change([](UserSettings& s) { s.Hemisphere = Hemisphere::North; });
    EXPECT_EQ(settings::Read(store, settings::kHemisphere), "N");
    EXPECT_FALSE(model.Holds(settings::kLocationDesc)) << "an unchanged group is not written";
    EXPECT_EQ(model.Values().Hemisphere, Hemisphere::North);
    EXPECT_EQ(told, 1);
}

TEST(SettingsModel, ApplyHoldsAValueUntilRevertedOrReloaded) {
    MemorySettingsStore store;
    SettingsModel model(store);
    model.Apply([](UserSettings& s) { s.Place.Zone = FixedZone({-300, true}); });
    EXPECT_EQ(model.Values().Place.Zone, FixedZone({-300, true}));
    EXPECT_FALSE(model.Holds(settings::kTimeZoneHrs)) << "Apply stores nothing";
    model.RevertToStored();
    // Reverting drops the applied zone and gives back what the store holds, which here equals a
    // default ZoneChoice.
    EXPECT_EQ(model.Values().Place.Zone, ZoneChoice{});

    // A store replaced from outside reads in on Reload.
    settings::Write(store, settings::kLocationDesc, "Hobart, Australia");
    // A direct write to the store is not seen until Reload reads the store again.
    EXPECT_EQ(model.Values().Place.Name, "Sydney, Australia");
    model.Reload();
    EXPECT_EQ(model.Values().Place.Name, "Hobart, Australia");
}

TEST(SettingsModel, EditorNamesFallBackToTheEditorsOwn) {
    MemorySettingsStore store;
    SettingsModel model(store);
    // While the stored name is the default "Highest", the editor shows its own "Best". Once the
    // name is changed, the editor shows the new value.
    EXPECT_EQ(EditorCategoryName(model, 0), "Best");
    EXPECT_EQ(model.Values().CategoryNames[0], "Highest");
    model.Change([](UserSettings& s) { s.CategoryNames[0] = "Top"; });
    EXPECT_EQ(EditorCategoryName(model, 0), "Top");
}
