/*
 * Drives a LocationWindow through its widgets, found by object name, over an in-memory settings
 * store and a scripted desktop that records messages instead of showing them. Each test calls
 * Open, which builds a fresh SettingsModel over the shared store, shows the window and counts
 * setting changes and requests for the time zone window; TearDown deletes whichever window the
 * QPointer still tracks. Results are read both from the window's labels and from the store through
 * Read, so what a pick shows and what OK writes are checked apart. ZonedLocationTest reuses the
 * fixture with a temporary folder of place lists written for each test and removed afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "core/SettingKeys.h"
#include "format/PlaceTexts.h"
#include "tests/support/TestFolder.h"
#include "tests/ui/ScriptedDesktop.h"
#include "tests/ui/ZonedPlaceLists.h"
#include "ui/LocationWindow.h"

using namespace corvane;
using namespace corvane::ui;
using namespace corvane::settings;

namespace {

// Folder holding the place files, given by the build through CORVANE_FILES_FIXTURES; Open reads
// from it unless a test passes another folder.
const std::filesystem::path kFixtures = CORVANE_FILES_FIXTURES;
// Rows of tests/files/fixtures/location.csv and WXTIDE32.DAT.
constexpr int kSydney = 0;
constexpr int kEquator = 3;
constexpr int kStJohns = 4;
// Row 0 of the station list, the same index as kSydney but read only after the station check box
// is on.
constexpr int kSydneyStation = 0;

class LocationWindowTest : public ::testing::Test {
protected:
    // A non-empty tide program makes the station check box visible; an empty one means the program
    // is absent. The model is built here, so anything a test writes to the store before calling
    // Open is what the model starts from.
    void Open(bool tideProgramInstalled = false, std::filesystem::path folder = kFixtures) {
        settings = std::make_unique<SettingsModel>(store);
        const std::string tideProgram = tideProgramInstalled ? "\"/opt/wxtide32/wxtide32.exe\"" : "";
        window = new LocationWindow(*settings, tideProgram, desktop, folder);
        // Hooked up after the window is built, so the counter covers only changes made once the
        // window is open.
        settings->OnChange([this] { ++settingChanges; });
        QObject::connect(window, &LocationWindow::timeZoneWindowRequested, [this] { ++zoneWindowRequests; });
        window->show();
        // A fatal assertion inside a void helper ends only this helper, not the calling test, so a
        // window that never shows leaves the test running against it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // Lets work queued during show run before the test starts checking widgets.
        QCoreApplication::processEvents();
    }
    // data() is null once the window has deleted itself after OK, and deleting null does nothing,
    // so this is harmless after any test.
    void TearDown() override { delete window.data(); }

    // Reads the text of the named child as a QLabel by default; pass QLineEdit or QPushButton for
    // those widgets. A wrong name gives a null widget and a crash, not a failed check.
    template <typename Widget = QLabel>
    std::string Text(const char* name) const {
        return window->findChild<Widget*>(name)->text().toStdString();
    }
    QLineEdit* Edit(const char* name) const { return window->findChild<QLineEdit*>(name); }
    QPushButton* Button(const char* name) const { return window->findChild<QPushButton*>(name); }
    QComboBox* List() const { return window->findChild<QComboBox*>("SelectLocation"); }
    // Each direction button flips its letter when clicked, so it is clicked only when it differs:
    // asking for "S" while it shows "N" costs exactly one click.
    void Type(const char* latitude, const char* latDir, const char* longitude, const char* lonDir) {
        Edit("LatitudeSetting")->setText(latitude);
        if (Text<QPushButton>("LatSetDirCmd") != latDir) Button("LatSetDirCmd")->click();
        Edit("LongitudeSetting")->setText(longitude);
        if (Text<QPushButton>("LonSetDirCmd") != lonDir) Button("LonSetDirCmd")->click();
    }
    // OK deletes the window with deleteLater; sending the posted DeferredDelete events here lets
    // the next line see window.isNull() at once.
    void PressOk() {
        Button("OKCommand")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    MemorySettingsStore store;
    std::unique_ptr<SettingsModel> settings;
    ui::testing::ScriptedDesktop desktop;
    // QPointer so the fixture notices when the window deletes itself rather than keeping a
    // dangling pointer.
    QPointer<LocationWindow> window;
    int settingChanges = 0;  // each tells the windows to draw again
    // Counts timeZoneWindowRequested signals, sent when OK leaves the zone to be chosen by the
    // user.
    int zoneWindowRequests = 0;
};

}  // namespace

TEST_F(LocationWindowTest, OpensWithTheListAndTheCurrentPlace) {
    Open();
    EXPECT_EQ(window->windowTitle(), "Location");
    // Five rows, the places in the fixture's location file.
    EXPECT_EQ(List()->count(), 5);
    EXPECT_EQ(List()->currentText(), " Select or Enter a location, click arrow");
    EXPECT_FALSE(window->findChild<QCheckBox*>("WXTIDE_Locations")->isVisible());
    EXPECT_EQ(Text<QLineEdit>("LatitudeSetting"), "33.8667");
    EXPECT_EQ(Text<QPushButton>("LatSetDirCmd"), "S");
    EXPECT_EQ(Text<QLineEdit>("LongitudeSetting"), "151.2167");
    EXPECT_EQ(Text<QPushButton>("LonSetDirCmd"), "E");
    EXPECT_EQ(Text<QLineEdit>("LocationName"), "Sydney, Australia");
    EXPECT_EQ(Text<QLineEdit>("LocationAbbrev"), "Sydney");
}

TEST_F(LocationWindowTest, MissingPlaceFileGivesAnEmptyList) {
    // A folder without place files gives empty lists for both the places and the stations, and no
    // message to the user.
    Open(true, kFixtures / "no-such-folder");
    EXPECT_EQ(List()->count(), 0);
    window->findChild<QCheckBox*>("WXTIDE_Locations")->setChecked(true);
    EXPECT_EQ(List()->count(), 0);
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(LocationWindowTest, PickingSydneyFillsEverything) {
    Open();
    // PickPlace takes a list row; the pick fills both the read-only labels and the editable fields
    // and moves the focus to OK, so Enter confirms.
    window->PickPlace(kSydney);
    EXPECT_EQ(Text("LatitudeTxt"), "33.8667");
    EXPECT_EQ(Text("LocLatDir"), "S");
    EXPECT_EQ(Text("LongitudeTxt"), "151.2167");
    EXPECT_EQ(Text("LocLonDir"), "E");
    EXPECT_EQ(Text("HemisphereTxt"), "Southern Hemisphere");
    EXPECT_EQ(Text("TimeZnTxt"), "gmt +10:00");
    EXPECT_EQ(Text<QLineEdit>("LatitudeSetting"), "33.8667");
    EXPECT_EQ(Text<QPushButton>("LatSetDirCmd"), "S");
    EXPECT_EQ(Text<QLineEdit>("LocationName"), "Sydney, Australia");
    EXPECT_EQ(Text<QLineEdit>("LocationAbbrev"), "Sydney");
    // A pick puts the place's zone into the settings at once, before OK.
    EXPECT_EQ(settings->Values().Place.Zone.Fixed.Hours(), 10);
    EXPECT_TRUE(Button("OKCommand")->hasFocus());
}

TEST_F(LocationWindowTest, EquatorCountsAsSouthWhenPickedButNorthWhenShown) {
    Open();
    // Latitude 0 is written "S" when picked from the list, yet the current-place view shows it as
    // "N".
    window->PickPlace(kEquator);
    EXPECT_EQ(Text("LocLatDir"), "S");
    EXPECT_EQ(Text("HemisphereTxt"), "Southern Hemisphere");
    // Sets the model's latitude directly, then asks the window to show the place in force.
    settings->Change([](UserSettings& values) { values.Place.Latitude = 0; });
    window->ShowCurrentLocation();
    EXPECT_EQ(Text<QPushButton>("LatSetDirCmd"), "N");
}

TEST_F(LocationWindowTest, HalfHourZoneWestOfGreenwich) {
    Open();
    window->PickPlace(kStJohns);
    EXPECT_TRUE(settings->Values().Place.Zone.Fixed.West());
    EXPECT_EQ(settings->Values().Place.Zone.Fixed.Hours(), 3);
    EXPECT_EQ(settings->Values().Place.Zone.Fixed.Minutes(), 30);
    EXPECT_EQ(Text("TimeZnTxt"), "gmt -03:30");
}

// Typing a place and pressing Enter, then Enter again, takes the typed place
// rather than the one in force, from either list.
TEST_F(LocationWindowTest, EnterTwiceAfterTypingTakesTheTypedPlace) {
    // Runs once for the place list and once for the station list, each with its own window that is
    // deleted at the end of the pass.
    for (const bool stations : {false, true}) {
        SCOPED_TRACE(stations ? "stations" : "places");
        Open(stations);
        if (stations) window->findChild<QCheckBox*>("WXTIDE_Locations")->setChecked(true);
        List()->setFocus();
        QTest::keyClicks(List()->lineEdit(), stations ? "Dover, England" : "Adelaide");
        // The focus widget is read again before each Enter because the first Enter can move the
        // focus to OK; the loop stops early if that Enter already closed or hid the window.
        for (int enter = 0; enter < 2 && !window.isNull() && window->isVisible(); ++enter) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(Read(store, kLocationDesc, "unset"), stations ? "Dover, England" : "Adelaide");
        // Latitudes are stored signed, south negative, so Adelaide reads "-34.9285".
        EXPECT_EQ(Read(store, kLatitude, "unset"), stations ? "51.1167" : "-34.9285");
        delete window.data();
    }
}

TEST_F(LocationWindowTest, OkStoresThePickedPlaceAndTurnsDaylightSavingOff) {
    // Written before Open, so the model starts with daylight saving on.
    Write(store, kDayLightSaving, "1");
    Open();
    ASSERT_TRUE(settings->Values().Place.Zone.Fixed.DaylightSaving);
    window->PickPlace(kStJohns);  // stores the place's zone at once
    // Cleared after the pick, so the count below holds only what OK changes: one notification.
    settingChanges = 0;
    PressOk();
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_EQ(Read(store, kLatitude), "47.5649");
    EXPECT_EQ(Read(store, kLongitude), "-52.7093");
    EXPECT_EQ(Read(store, kLocationDesc), "St. John's, Newfoundland");
    // The short name is the first nine characters: "St. John'" is S, t, dot, space, J, o, h, n,
    // apostrophe.
    EXPECT_EQ(Read(store, kLocationAbbrev), "St. John'");
    EXPECT_EQ(Read(store, kDayLightSaving), "0");
    // The zone is stored as hours, minutes and a sign apart: -210 minutes is 3 h 30 min west of
    // Greenwich.
    EXPECT_EQ(Read(store, kTimeZoneHrs), "3");
    EXPECT_EQ(Read(store, kTimeZoneMin), "30");
    EXPECT_EQ(Read(store, kTimeZoneSgn), "-");
    EXPECT_EQ(Read(store, kHemisphere), "N");
    EXPECT_EQ(Read(store, kLocationWxtide), "0");
    EXPECT_FALSE(settings->Values().Place.Zone.Fixed.DaylightSaving);
    // -210 is -(3 × 60 + 30) minutes, with daylight saving off.
    EXPECT_EQ(settings->Values().Place.Zone.Fixed, (UtcOffset{-210, false}));
    EXPECT_EQ(DescribeTimeZone(settings->Values().Place.Zone.Fixed).TimeZoneStatus, "gmt-03:30");
    EXPECT_EQ(HemisphereName(settings->Values().Hemisphere), "Northern");
    EXPECT_EQ(LatitudeTextOf(settings->Values().Place.Latitude), "47.5649 N");
    EXPECT_EQ(LongitudeTextOf(settings->Values().Place.Longitude), "52.7093 W");
    EXPECT_EQ(settingChanges, 1);
    EXPECT_EQ(zoneWindowRequests, 0);
}

TEST_F(LocationWindowTest, DegreesMinutesSecondsAreConvertedOnOk) {
    struct Case {
        const char *latitude, *direction, *stored;
    };
    // Degrees:minutes:seconds are summed onto the signed degrees: 33:52:30 S is 33 + 52/60 +
    // 30/3600 = 33.875, stored negative; "-33:30" N is -33 + 30/60 = -32.5; a plain decimal is
    // stored as typed, and longitude 151:12 becomes 151.2.
    const Case cases[] = {{"33:52:30", "S", "-33.875"}, {"-33:30", "N", "-32.5"}, {"12.5", "N", "12.5"}};
    for (const auto& c : cases) {
        Open();
        Type(c.latitude, c.direction, "151:12", "E");
        PressOk();
        EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join("|").toStdString();
        EXPECT_EQ(Read(store, kLatitude), c.stored) << c.latitude;
        EXPECT_EQ(Read(store, kLongitude), "151.2") << c.latitude;
    }
}

TEST_F(LocationWindowTest, ChecksRefuseInOrderAndStoreNothing) {
    struct Case {
        const char *name, *latitude, *longitude, *message, *focus;
    };
    // Each case fails only the first check it reaches, which shows the order: a blank name, then
    // longitude not numeric, longitude out of range, latitude not numeric, latitude out of range,
    // and an empty latitude counted as not numeric.
    const Case cases[] = {
        {"  ", "91", "east", " Select or Enter a location", "SelectLocation"},
        {"Here", "91", "east", "Longitude must be numeric", "LongitudeSetting"},
        {"Here", "91", "181", "Not a valid Longitude", "LongitudeSetting"},
        {"Here", "north", "180", "Latitude must be numeric", "LatitudeSetting"},
        {"Here", "91", "180", "Not a valid Latitude", "LatitudeSetting"},
        {"Here", "", "180", "Latitude must be numeric", "LatitudeSetting"},
    };
    // One window serves every case, since a refused OK leaves it open.
    Open();
    for (const auto& c : cases) {
        desktop.messages.clear();
        Edit("LocationName")->setText(c.name);
        Type(c.latitude, "N", c.longitude, "E");
        PressOk();
        ASSERT_FALSE(window.isNull());
        EXPECT_EQ(desktop.messages, QStringList{c.message});
        // The focus moves to the field that failed so the user can correct it.
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.focus) << c.message;
    }
    // After all six refusals, neither the place nor its name was written.
    EXPECT_EQ(Read(store, kLatitude, "unset"), "unset");
    EXPECT_EQ(Read(store, kLocationDesc, "unset"), "unset");
}

TEST_F(LocationWindowTest, BlankShortNameBecomesTheNamesFirstNineCharacters) {
    Open();
    // The short name is taken from the name with its leading spaces dropped: "Port Linc", nine
    // characters; the full name is stored with its spaces.
    Edit("LocationName")->setText("  Port Lincoln, SA");
    Edit("LocationAbbrev")->clear();
    PressOk();
    EXPECT_EQ(Read(store, kLocationAbbrev), "Port Linc");
    EXPECT_EQ(Read(store, kLocationDesc), "  Port Lincoln, SA");
}

TEST_F(LocationWindowTest, CancelOnlyHidesAndStoresNothing) {
    Open();
    window->PickPlace(kStJohns);
    Button("CancelCommand")->click();
    // Posted deletions are run so that a deferred delete would show; Cancel only hides, so the
    // window survives.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(List()->count(), 5);
    EXPECT_EQ(Read(store, kLocationDesc, "unset"), "unset");
    EXPECT_EQ(settings->Values().Place.Zone.Fixed.Hours(), 3);  // the picked zone stays in force
}

TEST_F(LocationWindowTest, StationListPickAndOkAsksForTheTimeZone) {
    Open(true);
    auto* box = window->findChild<QCheckBox*>("WXTIDE_Locations");
    ASSERT_TRUE(box->isVisible());
    box->setChecked(true);
    // The station fixture also has five rows.
    EXPECT_EQ(List()->count(), 5);
    // The prompt is a placeholder: what the user types is all the list holds.
    EXPECT_EQ(List()->currentText(), "");
    EXPECT_EQ(List()->lineEdit()->placeholderText(), " Select a location, click arrow");
    QTest::keyClicks(List()->lineEdit(), "Syd");
    EXPECT_EQ(List()->currentText(), "Syd");
    // With stations the name is a read-only label and the zone text is hidden, since a station's
    // name comes from its record.
    EXPECT_FALSE(Edit("LocationName")->isVisible());
    EXPECT_TRUE(window->findChild<QLabel*>("NameLabel")->isVisible());
    EXPECT_FALSE(window->findChild<QLabel*>("TimeZnTxt")->isVisible());

    window->PickPlace(kSydneyStation);
    EXPECT_EQ(Text("NameLabel"), "Sydney (Fort Denison), New South Wales ");
    // The short name stops just before the first "(", keeping the space before it.
    EXPECT_EQ(Text<QLineEdit>("LocationAbbrev"), "Sydney ");  // cut at the "(", the space kept
    PressOk();
    EXPECT_TRUE(window.isNull());
    // A station without a zone on record leaves the zone as it was.
    EXPECT_EQ(settings->Values().Place.Zone, ZoneChoice{});
    // No zone hours are written for such a station.
    EXPECT_EQ(Read(store, kTimeZoneHrs, "unset"), "unset");
    // "1" records that the place came from the station list.
    EXPECT_EQ(Read(store, kLocationWxtide), "1");
    EXPECT_EQ(Read(store, kLatitude), "-33.85");
    EXPECT_EQ(Read(store, kLocationDesc), "Sydney (Fort Denison), New South Wales");
    // With no zone from the station, OK asks once for the time zone window.
    EXPECT_EQ(zoneWindowRequests, 1);
}

TEST_F(LocationWindowTest, StoredStationChoiceOpensWithTheStationList) {
    Write(store, kLocationWxtide, "1");
    Open(true);
    EXPECT_TRUE(window->findChild<QCheckBox*>("WXTIDE_Locations")->isChecked());
    // Row 1 differs between the two lists, so it tells which list was loaded.
    EXPECT_EQ(List()->itemText(1).toStdString(), "San Francisco, San Francisco Bay, California");
    window->findChild<QCheckBox*>("WXTIDE_Locations")->setChecked(false);
    EXPECT_EQ(List()->itemText(1).toStdString(), "Adelaide");
    EXPECT_TRUE(Edit("LocationName")->isVisible());
}

TEST_F(LocationWindowTest, StoredStationChoiceIsIgnoredWithoutTheTideProgram) {
    // The stored station choice is set but the tide program is absent, so the place list opens.
    Write(store, kLocationWxtide, "1");
    Open(false);
    EXPECT_FALSE(window->findChild<QCheckBox*>("WXTIDE_Locations")->isChecked());
    EXPECT_EQ(List()->itemText(1).toStdString(), "Adelaide");
}

TEST_F(LocationWindowTest, TypingANameNotInTheListKeepsEveryCharacter) {
    Open();
    // The window must be active for the list's line edit to take the typed keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    List()->setFocus();
    List()->lineEdit()->clear();
    QTest::keyClicks(List()->lineEdit(), QStringLiteral("Sydney"));
    // The completer's list closes once nothing matches and hands the focus back.
    QFocusEvent back(QEvent::FocusIn, Qt::PopupFocusReason);
    // Imitates the focus coming back from the completer's popup, as in use, so the next keys must
    // add to the text rather than replace it.
    QApplication::sendEvent(List(), &back);
    QCoreApplication::processEvents();
    QTest::keyClicks(List()->lineEdit(), QStringLiteral(" Harbour"));
    EXPECT_EQ(List()->currentText(), "Sydney Harbour");
}

namespace {

// Rows of the zoned lists (tests/ui/ZonedPlaceLists.h).
constexpr int kManly = 1;
constexpr int kCanberra = 2;
constexpr int kLordHowe = 3;
constexpr int kFortDenison = 0;
constexpr int kPortKembla = 2;

class ZonedLocationTest : public LocationWindowTest {
protected:
    void SetUp() override {
        // Each test gets a fresh folder with the zoned place lists written into it.
        folder = FreshTestFolder("corvane-zoned-places");
        WriteZonedPlaceLists(folder);
    }
    void TearDown() override {
        // The window is deleted first, then its folder removed.
        LocationWindowTest::TearDown();
        std::filesystem::remove_all(folder);
    }
    void OpenZoned(bool tideProgramInstalled = false) { Open(tideProgramInstalled, folder); }
    void ShowStations() const { window->findChild<QCheckBox*>("WXTIDE_Locations")->setChecked(true); }

    std::filesystem::path folder;
};

}  // namespace

// Before a pick, the window says what the place in force has.
TEST_F(ZonedLocationTest, OpensWithTheZoneAndTidesOfThePlaceInForce) {
    OpenZoned();
    EXPECT_EQ(Text("ZoneNameTxt"), "Australia/Sydney");
    // Before any pick, the nearest tide station to the place in force is shown with its distance.
    EXPECT_EQ(Text("TideStationTxt"), "Sydney Fort Denison, New South Wales, 3 km");
}

// A town no station is named after gets the nearest station that predicts
// heights (a current station nearer does not count), within 30 km.
TEST_F(ZonedLocationTest, ATownGetsTheNearestTideStationWithin30Km) {
    struct Case {
        int row;
        const char* tides;
    };
    const Case cases[] = {
        {kManly, "Sydney Fort Denison, New South Wales, 8 km"},
        {kCanberra, "No tide station within 30 km"},
    };
    OpenZoned();
    for (const Case& c : cases) {
        // One window serves both picks; each pick replaces the tide text.
        window->PickPlace(c.row);
        EXPECT_EQ(Text("TideStationTxt"), c.tides) << c.row;
    }
}

TEST_F(ZonedLocationTest, ATownBringsItsZoneAndOkStoresIt) {
    // Tokyo with daylight saving on is stored first, so the pick visibly replaces both the zone
    // name and the daylight flag.
    SaveZone({"Asia/Tokyo", {540, true}}, store);
    OpenZoned();
    window->PickPlace(kLordHowe);
    EXPECT_EQ(Text("ZoneNameTxt"), "Australia/Lord_Howe");
    // 630 minutes is 10 h 30 min east.
    EXPECT_EQ(Text("TimeZnTxt"), "gmt +10:30");
    // In force at once, with daylight saving off under the name, as a pick has always set it.
    EXPECT_EQ(settings->Values().Place.Zone, (ZoneChoice{"Australia/Lord_Howe", {630, false}}));
    // Enter on the window confirms as OK does, then the posted deletion is run.
    QTest::keyClick(window, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(Read(store, kTimeZoneName), "Australia/Lord_Howe");
    EXPECT_EQ(Read(store, kLocationDesc), "Lord Howe Island, Australia");
    EXPECT_EQ(Read(store, kHemisphere), "S");
    // A town that brings its own zone needs no time zone window.
    EXPECT_EQ(zoneWindowRequests, 0);
}

// A station brings its zone (one without a zone on record, that of its
// nearest town), never +00:00, and needs no Time Zone window after OK.
TEST_F(ZonedLocationTest, AStationKeepsAZoneAndNamesItself) {
    struct Case {
        int row;
        const char* name;
        const char* tides;
    };
    const Case cases[] = {
        {kFortDenison, "Sydney Fort Denison, New South Wales", "Sydney Fort Denison, New South Wales"},
        {kPortKembla, "Port Kembla, New South Wales", "Port Kembla, New South Wales"},
    };
    for (const Case& c : cases) {
        OpenZoned(true);
        // Lord Howe is picked first so a zone other than Sydney's is in force before the station
        // pick.
        window->PickPlace(kLordHowe);
        ShowStations();
        window->PickPlace(c.row);
        // The station's name label ends with a space, like every station name in this window.
        EXPECT_EQ(Text("NameLabel"), std::string(c.name) + " ");
        EXPECT_EQ(Text("TideStationTxt"), c.tides);
        EXPECT_EQ(Text("ZoneNameTxt"), "Australia/Sydney");
        EXPECT_EQ(settings->Values().Place.Zone, (ZoneChoice{"Australia/Sydney", {630, false}})) << c.name;
        PressOk();
        EXPECT_TRUE(window.isNull());
        EXPECT_EQ(Read(store, kTimeZoneName), "Australia/Sydney");
        EXPECT_EQ(Read(store, kTimeZoneHrs), "10");
        EXPECT_EQ(zoneWindowRequests, 0);
    }
}

TEST_F(ZonedLocationTest, EscapeHidesAndStoresNothing) {
    OpenZoned();
    window->PickPlace(kManly);
    // Escape hides the window as Cancel does.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(Read(store, kLocationDesc, "unset"), "unset");
}

// A typed name the list does not hold is looked for as the place finder does:
// one fitting place is picked, several are offered, none offers the closest.
TEST_F(LocationWindowTest, EnterOnATypedNameFindsItAsPeopleTypeIt) {
    // A place file of its own, with three places two of which share a name, written to a fresh
    // folder.
    const std::filesystem::path folder = FreshTestFolder("corvane-typed-places");
    std::ofstream(folder / "location.csv") << "\"Brest, France\",483903,-44861,1,Europe/Paris\n"
                                              "\"Newport, Wales\",515877,-29980,0,Europe/London\n"
                                              "\"Newport, RI, USA\",414901,-713128,-5,America/New_York\n";
    struct Case {
        const char* typed;
        std::vector<std::string> offered;  // empty: picked at once
        const char* picked;
    };
    const Case cases[] = {
        {"  brest ", {}, "Brest, France"},
        {"newport", {"Newport, Wales", "Newport, RI, USA"}, "Newport, RI, USA"},
        {"Nwport", {"Newport, Wales", "Newport, RI, USA", "Brest, France"}, "Newport, Wales"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new window per case, reading the written folder.
        Open(false, folder);
        List()->setFocus();
        QTest::keyClicks(List()->lineEdit(), c.typed);
        // Enter searches: the window stays open and stores nothing.
        QTest::keyClick(List()->lineEdit(), Qt::Key_Return);
        ASSERT_FALSE(window.isNull());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Read(store, kLocationDesc, "unset"), "unset");
        // The choices menu is looked up by name; it exists only when several places are offered.
        auto* choices = window->findChild<QMenu*>("PlaceChoices");
        if (c.offered.empty()) {
            EXPECT_TRUE(choices == nullptr);
        } else {
            ASSERT_TRUE(choices != nullptr);
            EXPECT_TRUE(choices->isVisible());
            std::vector<std::string> offered;
            QAction* chosen = nullptr;
            for (QAction* action : choices->actions()) {
                // Separators and disabled entries are not offers, so only enabled actions are
                // collected.
                if (action->isSeparator() || !action->isEnabled()) continue;
                offered.push_back(action->text().toStdString());
                if (offered.back() == c.picked) chosen = action;
            }
            EXPECT_EQ(offered, c.offered);
            ASSERT_TRUE(chosen != nullptr);
            // Triggering the chosen action picks that place, filling the name field checked below.
            chosen->trigger();
        }
        EXPECT_EQ(Text<QLineEdit>("LocationName"), c.picked);
        // Each case deletes its own window; the folder is removed once after the loop.
        delete window.data();
    }
    std::filesystem::remove_all(folder);
}
