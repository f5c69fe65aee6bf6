/*
 * Checks the report buttons of the information and effect windows from click to written page. Each
 * test makes a fresh folder, a tide script that answers two tides and quiet settings. Start then
 * builds the main window and coordinator on a chosen data folder and selects 15 March 2006. Tests
 * read back the HTML page and bitmap in the writable folder, the URLs the scripted desktop was
 * asked to open and the messages it showed. Start must run before any window is touched, and
 * TearDown destroys the main window before removing the folder.
 */
#include <unistd.h>

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <regex>

#include "tests/ui/FixedZoneStore.h"
#include "core/SettingKeys.h"
#include "tests/ui/ScriptedDesktop.h"
#include "ui/KeyedStatusBar.h"
#include "ui/SolunarEffectWindow.h"
#include "ui/SolunarWindows.h"
#include "ui/SolunarInfoWindow.h"
#include "ui/MainWindow.h"
#include "ui/WindowCoordinator.h"
#include "tests/support/TestFolder.h"

namespace corvane::ui {
namespace {

namespace fs = std::filesystem;
namespace keys = settings;
using testing::ScriptedDesktop;

// This is the upper bound for the tide script's answer to arrive.
constexpr int kAnswerWaitMs = 10000;
// Installed templates come from the folder the build names in CORVANE_DATA_FOLDER.
const fs::path kInstalledData = CORVANE_DATA_FOLDER;

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty string.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The program as a new user starts it, with the installed templates, a
// private writable folder, a place whose name needs escaping and a tide
// program that answers two tides. 15 March 2006 is picked in the calendar.
class SolunarReportButtons : public ::testing::Test {
protected:
    void SetUp() override {
        folder = FreshTestFolder("corvane-report-buttons");
        // The writable folder is left uncreated, so report code must make it.
        writable = folder / "share" / "corvane";  // not there yet, as for a new user
        keys::Write(store, keys::kRemindWeather, "N");
        keys::Write(store, keys::kRemindWxtide, "N");
        keys::Write(store, keys::kTips, "N");
        // The &, < and > in this name must reach the page escaped as &amp;, &lt; and &gt;.
        keys::Write(store, keys::kLocationDesc, "Fish & Chips <Bay>");
    }
    void TearDown() override {
        main.reset();
        fs::remove_all(folder);
    }

    void Start(const fs::path& dataFolder = kInstalledData) {
        const fs::path tides = folder / "tide.sh";
        // The loop leaves out holding the last argument, so the script writes two CRLF-ended tide
        // rows to whichever file is passed last.
        std::ofstream(tides) << "#!/bin/sh\nfor out; do :; done\nprintf '"
                             << "Somewhere,1,2\\r\\nYear,Month,Day,Hour,Minute,Height (m),Type\\r\\n"
                             << "2006,03,15,06,12,1.50,H\\r\\n2006,03,15,12,30,0.4,L\\r\\n' > \"$out\"\n";
        // owner_all makes the script executable.
        fs::permissions(tides, fs::perms::owner_all);
        settings = std::make_unique<SettingsModel>(store);
        // The tide command is passed in double quotes so that a folder path with spaces stays one
        // word.
        main = std::make_unique<MainWindow>(*settings, desktop, MainWindowEnvironment{dataFolder, {}, '"' + tides.string() + '"'});
        windows = new WindowCoordinator(*main, *settings, desktop, InstallFolders{dataFolder, writable});
        main->show();
        QTest::qWait(100);
        // Cell 18 is 15 March, because the 1st sits in cell 4.
        main->SelectDay(18);  // March 2006 starts on a Wednesday
        sunMoon = windows->SunMoon();
        ASSERT_NE(sunMoon, nullptr);
    }
    SolunarEffectWindow& OpenEffect() {
        Button(*sunMoon, "EffectButton").click();
        SolunarEffectWindow* effect = windows->Solunar().SolunarEffect();
        // The effect report reads tide rows, so the test waits for tidesShown if the script has
        // not answered yet.
        if (effect->IsTideRunning()) {
            QSignalSpy shown(effect, &SolunarEffectWindow::tidesShown);
            EXPECT_TRUE(shown.wait(kAnswerWaitMs));
        }
        return *effect;
    }

    static QToolButton& Button(QWidget& window, const char* name) {
        return *window.findChild<QToolButton*>(QString::fromLatin1(name));
    }
    static std::string Text(QWidget& window, const char* name) {
        return window.findChild<QLabel*>(QString::fromLatin1(name))->text().toStdString();
    }
    static QString Hint(QWidget& window) { return window.findChild<KeyedStatusBar*>()->PanelText(1); }
    // Builds the local-file URL that the desktop is expected to be asked to open.
    QUrl PageUrl(const char* name) const { return QUrl::fromLocalFile(QString::fromStdString((writable / name).string())); }

    fs::path folder, writable;
    MemorySettingsStore store = FixedZoneStore();
    std::unique_ptr<SettingsModel> settings;
    ScriptedDesktop desktop;  // 15 March 2006, noon
    std::unique_ptr<MainWindow> main;
    WindowCoordinator* windows = nullptr;
    SolunarInfoWindow* sunMoon = nullptr;
};

TEST_F(SolunarReportButtons, SunMoonReportFillsTheUsersOwnTemplateWithTheShownCaptions) {
    // The user's template, beside where the page goes, wins over the installed one.
    fs::create_directories(writable);
    // The #fNN# and #tNN# placeholders are filled in template order. #f11# and #t13# are not
    // filled by this report and stay, and the page gains a final newline the template lacks.
    std::ofstream(writable / "solunar_info_report.template")
        << "#page_title#|#f01#|#f02#|#f03#|#f04#|#f05#|#f06#|#f07#|#f08#|#f09#|#f10#|\n"
           "#t01#|#t02#|#t03#|#t04#|#t05#|#t06#|#t07#|#t08#|#t09#|#t10#|#t11#|#t12#|#f11#|#t13#";
    Start();
    ASSERT_TRUE(Button(*sunMoon, "GenerateReport").isEnabled());
    Button(*sunMoon, "GenerateReport").click();

    ASSERT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join('\n').toStdString();
    ASSERT_EQ(desktop.openedUrls, QList<QUrl>{PageUrl("solunar_info_report.html")});
    // The expected line is built from the main window title, the place and zone, then the captions
    // the window currently shows.
    std::string expected = "Solunar Report for 15 March 2006|" + main->windowTitle().toStdString() +
                           " |15 March 2006|Fish &amp; Chips &lt;Bay&gt;|gmt+10:00|33.8667 S|151.2167 E|Southern|";
    for (const char* name : {"MoonAgeTxt", "MoonDescTxt", "MoonDistTxt"}) expected += Text(*sunMoon, name) + '|';
    for (const char* name : {"SunRiseTxt", "SunSetTxt", "SunTransitTxt", "SunRiseCivilTxt", "SunSetCivilTxt",
                             "SunRiseNautTxt", "SunSetNautTxt", "SunRiseAstroTxt", "SunSetAstroTxt", "MoonRiseTxt",
                             "MoonSetTxt", "MoonTransitTxt"}) {
        expected += Text(*sunMoon, name) + '|';
    }
    EXPECT_EQ(Read(writable / "solunar_info_report.html"), expected + "#f11#|#t13#\n");
    // "BM" is the bitmap file signature.
    EXPECT_EQ(Read(writable / "solunar_report_01.bmp").substr(0, 2), "BM");
    EXPECT_EQ(Hint(*sunMoon), "");
    // The button stays down after the report until a timer releases it.
    EXPECT_TRUE(Button(*sunMoon, "GenerateReport").isDown());
    QTRY_VERIFY(!Button(*sunMoon, "GenerateReport").isDown());
}

TEST_F(SolunarReportButtons, SolunarEffectReportFillsTheInstalledTemplate) {
    Start();
    SolunarEffectWindow& effect = OpenEffect();
    ASSERT_TRUE(Button(effect, "GenerateReport").isEnabled());
    Button(effect, "GenerateReport").click();

    ASSERT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join('\n').toStdString();
    ASSERT_EQ(desktop.openedUrls, QList<QUrl>{PageUrl("solunar_report.html")});
    const std::string page = Read(writable / "solunar_report.html");
    // The page must be one line: its only newline is the last character.
    EXPECT_EQ(page.find('\n'), page.size() - 1) << "one line";
    EXPECT_NE(page.find("<title>Solunar Report for 15 March 2006</title>"), std::string::npos);
    EXPECT_NE(page.find(Text(effect, "WxtideDesc")), std::string::npos) << "the station or the tide program's status";
    EXPECT_NE(page.find("Fish &amp; Chips &lt;Bay&gt;"), std::string::npos);
    EXPECT_NE(page.find("Tidal range: Maximum"), std::string::npos);
    const std::string major1 = Text(effect, "MajorTime1");
    // The first and last five characters of MajorTime1 must appear as two cells followed by a cell
    // holding 2.
    EXPECT_NE(page.find("<td>" + major1.substr(0, 5) + "</td><td>" + major1.substr(major1.size() - 5) + "</td><td>2</td>"),
              std::string::npos)
        << major1;
    // The script's 1.50 m is shown as 1.5m and 1.5 / 0.3048 ≈ 4.92ft; 0.4 m gives 1.31ft.
    EXPECT_NE(page.find("<td>06:12 H</td><td>1.5m 4.92ft</td>"), std::string::npos);
    EXPECT_NE(page.find("<td>12:30 L</td><td>0.4m 1.31ft</td>"), std::string::npos);
    // Only two tides were answered, so a third row reads N.A. with an empty height.
    EXPECT_NE(page.find("<td>N.A.</td><td></td>"), std::string::npos);
    // Any unreplaced placeholder would match this pattern.
    EXPECT_FALSE(std::regex_search(page, std::regex("#(page_title|f\\d\\d|t\\d\\d)#")));
    EXPECT_TRUE(fs::exists(writable / "solunar_report_01.bmp"));
    auto* progress = effect.findChild<QProgressBar*>("ReportProgressBar");
    // The progress bar reaches 100 and then hides.
    EXPECT_EQ(progress->value(), 100);
    QTRY_VERIFY(!progress->isVisible());
}

TEST_F(SolunarReportButtons, FailureIsToldAndLeavesNoNewPage) {
    // Without a template anywhere: the earlier page stays as it was.
    const fs::path noTemplates = folder / "empty";
    fs::create_directories(noTemplates);
    fs::create_directories(writable);
    std::ofstream(writable / "solunar_info_report.html") << "earlier page\n";
    // A data folder without templates makes the information report fail.
    Start(noTemplates);
    Button(*sunMoon, "GenerateReport").click();
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(desktop.messages[0].startsWith("Solunar Report failure, contact support")) << desktop.messages[0].toStdString();
    EXPECT_EQ(desktop.titles[0], "Corvane - Solunar Report");
    EXPECT_TRUE(desktop.openedUrls.isEmpty());
    EXPECT_EQ(Read(writable / "solunar_info_report.html"), "earlier page\n");
    EXPECT_FALSE(Button(*sunMoon, "GenerateReport").isDown());
    EXPECT_EQ(Hint(*sunMoon), "");

    // A writable folder that cannot be made: nothing is written.
    fs::remove_all(writable);
    // A plain file in the writable folder's place makes creating that folder fail, so the effect
    // report fails too and the file is untouched.
    std::ofstream(writable) << "a file where the folder should be";
    SolunarEffectWindow& effect = OpenEffect();
    Button(effect, "GenerateReport").click();
    ASSERT_EQ(desktop.messages.size(), 2);
    EXPECT_TRUE(desktop.messages[1].startsWith("Solunar Report failure, contact support"));
    EXPECT_TRUE(desktop.openedUrls.isEmpty());
    EXPECT_EQ(Read(writable), "a file where the folder should be");
}

TEST_F(SolunarReportButtons, PageWithoutABrowserIsNamedInAMessage) {
    // With URL opening refused, the page is still written, and the message names its path instead.
    desktop.urlsOpen = false;
    Start();
    Button(*sunMoon, "GenerateReport").click();
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(desktop.messages[0].contains(PageUrl("solunar_info_report.html").toLocalFile()));
    EXPECT_TRUE(fs::exists(writable / "solunar_info_report.html"));
}

}  // namespace
}  // namespace corvane::ui
