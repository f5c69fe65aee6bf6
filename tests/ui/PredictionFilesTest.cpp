/*
 * Tests PredictionFiles, which runs the main window's requests to save and open settings files,
 * save and open log files, and print. The scripted desktop answers file and printer dialogs from
 * queued choices, where an empty queue acts as a cancel. It also records each dialog string,
 * message and opened URL for the tests to check. Every test gets its own temporary folder and a
 * store that starts from FixedZoneStore, with reminders and tips off and category colour 0 set to
 * 255. Start builds the model, main window and commands from that store and can be run again after
 * a test edits it. Checks that read PDFs call pdftotext and skip the test when it produces
 * nothing.
 */
#include "tests/ui/FixedZoneStore.h"
#include "ui/PredictionFiles.h"

#include <QAction>
#include <chrono>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <set>

#include "core/SettingKeys.h"
#include "files/PredictionSettingsFile.h"
#include "files/PredictionSheet.h"
#include "files/qt/PrintedSheet.h"
#include "tests/support/PdfWords.h"
#include "tests/ui/ScriptedDesktop.h"
#include "ui/ReportHeadingsWindow.h"
#include "ui/MainWindow.h"

using namespace corvane;
using namespace corvane::ui;

namespace {

// Longer than the main window's deferred redraw.
constexpr int kRedrawWaitMs = 100;

const QByteArray kHuntingFile =
    "\"Hunting\",\"Top\",\" 255\",\"Fine\",\" 65280\",\"Fair\",\" 16711680\",\"Bad\",\" 8421504\"\r\n"
    "\"1111111\",\"\",\"2222222\",\"3333333\",\"N\",\"Y\"\r\n"
    "\"5\",\"30\",\"-\"\r\n"
    "\"Deer Log\",\"Stand\",\"Weather\",\"Up\",\"Down\",\"Seen\"\r\n"
    "1,-70.25,42.5,\"Cape Cod, MA\",\"Cape Cod\"\r\n"
    "\"12\",\"6\",\"-3\",\"15\"\r\n";

class PredictionFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        settings::Write(store, settings::kRemindWeather, "N");
        settings::Write(store, settings::kRemindWxtide, "N");
        settings::Write(store, settings::kTips, "N");
        // Colour 0 is seeded as 255, so the saved file and the expected swatch list both start
        // with 255.
        settings::Write(store, settings::kCategoryColor[0], "255");
        Start();
    }
    // A test may call this again to rebuild everything from a changed store; it makes a new
    // settings model, main window and PredictionFiles each time.
    void Start() {
        settings = std::make_unique<SettingsModel>(store);
        main = std::make_unique<MainWindow>(*settings, desktop, MainWindowEnvironment{});
        commands = new PredictionFiles(*main, *settings, desktop, {});
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        QTest::qWait(kRedrawWaitMs);
    }
    QString PathOf(const QString& name) const { return folder.filePath(name); }
    void WriteFile(const QString& name, const QByteArray& bytes) const {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray Contents(const QString& name) const {
        QFile file(PathOf(name));
        // An unreadable or missing file gives an empty array, so content checks fail cleanly
        // instead of stopping the test.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool PrintEnabled() const { return main->findChild<QPushButton*>("PrintCmd")->isEnabled(); }
    // Reads the category name labels CatName0 to CatName3 on the main window.
    QString CatName(int i) const { return main->findChild<QLabel*>(QStringLiteral("CatName%1").arg(i))->text(); }

    QTemporaryDir folder;
    MemorySettingsStore store = FixedZoneStore();
    std::unique_ptr<SettingsModel> settings;
    ui::testing::ScriptedDesktop desktop;
    std::unique_ptr<MainWindow> main;
    PredictionFiles* commands = nullptr;
};

}  // namespace

// The save dialog string is caption, default path and filter joined by '|'. The default file name
// joins the category type in force, Fishing, with the location, Sydney, Australia.
TEST_F(PredictionFilesTest, SaveSettingsWritesTheStoreAndTheSwatches) {
    desktop.fileChoices = {PathOf("mine.prd")};
    emit main->saveSettingsFileRequested();
    ASSERT_EQ(desktop.fileDialogs.size(), 1);
    EXPECT_TRUE(desktop.fileDialogs[0].startsWith("Save Prediction Setting|/"));
    EXPECT_TRUE(desktop.fileDialogs[0].endsWith("/Fishing.Sydney, Australia.prd|Prediction Setting (*.prd *.PRD);;All Files (*)"))
        << desktop.fileDialogs[0].toStdString();
    const QByteArray written = Contents("mine.prd");
    // The type in force, as the preset name has it.
    EXPECT_TRUE(written.startsWith("\"Fishing\",\"Highest\",\" 255\",\"Good\",\" 6250335\"")) << written.toStdString();
    EXPECT_EQ(written.toStdString(), files::FormatPredictionSettings(files::CollectPredictionSettings(
                                         *settings, {255, 6250335, 13619151, 16777215}, NowInstant())));

    // A path inside a folder that does not exist cannot be written, so exactly one message starts
    // with that path. After that, an empty choice queue acts as a cancel and adds no message.
    desktop.fileChoices = {PathOf("no-such-folder/mine.prd")};
    commands->SavePredictionSettings();
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(desktop.messages[0].startsWith(PathOf("no-such-folder/mine.prd") + " could not be written"));

    desktop.fileChoices.clear();
    commands->SavePredictionSettings();  // cancelled
    EXPECT_EQ(desktop.messages.size(), 1);
}

TEST_F(PredictionFilesTest, OpenSettingsAppliesEverythingAndClosesTheOtherWindows) {
    commands->ShowReportHeadings();
    QPointer<ReportHeadingsWindow> report = commands->Report();
    ASSERT_TRUE(report && report->isVisible());
    WriteFile("cape.PRD", kHuntingFile);
    desktop.fileChoices = {PathOf("cape.PRD")};
    emit main->openSettingsFileRequested();
    EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join('\n').toStdString();
    // The open dialog has an empty middle field, so it gets no default path, and it offers only
    // the .prd filter, without All Files.
    EXPECT_EQ(desktop.fileDialogs, QStringList{"Open Prediction Setting||Open Prediction Setting (*.prd *.PRD)"});

    EXPECT_EQ(main->windowTitle(), "Corvane - Hunting");
    EXPECT_EQ(main->findChild<QLabel*>("CatType")->text(), "Hunting");
    EXPECT_EQ((QStringList{CatName(0), CatName(1), CatName(2), CatName(3)}), (QStringList{"Top", "Fine", "Fair", "Bad"}));
    EXPECT_EQ(main->SwatchColors()[1], QColor(0, 255, 0));
    EXPECT_EQ(main->StatusText(2), "Cape Cod");
    EXPECT_EQ(main->StatusText(3), "< >");
    EXPECT_EQ(main->StatusText(4), "N");
    EXPECT_EQ(main->StatusText(5), "gmtd-05:30");
    // The file's -05:30 is -330 minutes; the stored fixed zone comes out 60 minutes later, at
    // -270.
    EXPECT_EQ(main->Settings().Values().Place.Zone.Fixed.Total(), std::chrono::minutes{-330 + 60});
    EXPECT_EQ(settings::Read(store, settings::kReportHeading[0]), "Deer Log");
    EXPECT_EQ(settings::Read(store, settings::kCategoryColor[3]), " 8421504");
    // Ratings for March 2006 are computed from the file's settings and from default settings. The
    // NE check shows the two differ, so the EQ check above proves the month was really redrawn.
    const MonthRequest request = CalendarMonthRequest(settings->Values(), 2006, 3);
    const MonthRequest before = CalendarMonthRequest(UserSettings{}, 2006, 3);
    const auto gradient = InitializePhaseGradientArray();
    EXPECT_EQ(main->Prediction().Ratings, PredictMonth(LoadPhaseTable(), gradient, request).Ratings)
        << "the month is redrawn with the file's settings";
    EXPECT_NE(main->Prediction().Ratings, PredictMonth(LoadPhaseTable(), gradient, before).Ratings);
    // The report headings window is closed with deleteLater, so the QPointer is only null once
    // deferred deletes have been flushed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(report.isNull()) << "other windows are closed";
}

TEST_F(PredictionFilesTest, FixedCategoryTypeFromAFileDisablesPrintingAndTheEditorsAndOrdinaryEnablesThem) {
    QByteArray astronomy = kHuntingFile;
    astronomy.replace("\"Hunting\"", "\"Astronomy\"");
    WriteFile("sky.prd", astronomy);
    WriteFile("fish.prd", QByteArray(kHuntingFile).replace("\"Hunting\"", "\"Fishing\""));
    // The actions are found by their menu text, mnemonic '&' included. The size check makes a
    // renamed action fail here rather than let the loops below test nothing.
    QList<QAction*> ordinaryOnly;
    for (QAction* action : main->findChildren<QAction*>()) {
        if (action->text() == "&Print" || action->text() == "Phase &Categories" || action->text() == "Phase S&ettings") {
            ordinaryOnly << action;
        }
    }
    ASSERT_EQ(ordinaryOnly.size(), 3);

    desktop.fileChoices = {PathOf("sky.prd")};
    // Astronomy is a fixed category type, so opening it disables the print button and all three
    // actions. Opening the Fishing file after it turns them back on.
    commands->OpenSettings();
    EXPECT_FALSE(PrintEnabled());
    for (QAction* action : ordinaryOnly) EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    EXPECT_TRUE(IsFixedCategoryType(main->Settings().Values().CategoryType));

    desktop.fileChoices = {PathOf("fish.prd")};
    commands->OpenSettings();
    EXPECT_TRUE(PrintEnabled());
    for (QAction* action : ordinaryOnly) EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
}

TEST_F(PredictionFilesTest, RefusedFilesChangeNothingAndSayWhy) {
    QByteArray badZone = kHuntingFile;
    badZone.replace("\"5\",\"30\"", "\"15\",\"30\"");
    WriteFile("cape.txt", kHuntingFile);
    WriteFile("zone.prd", badZone);
    desktop.fileChoices = {PathOf("cape.txt"), PathOf("zone.prd"), PathOf("missing.prd")};
    for (int i = 0; i < 3; ++i) commands->OpenSettings();
    ASSERT_EQ(desktop.messages.size(), 3);
    EXPECT_EQ(desktop.messages[0], "This is not a valid Prediction Setting File");
    EXPECT_TRUE(desktop.messages[1].startsWith(PathOf("zone.prd") + ", line 3: the time zone hours"))
        << desktop.messages[1].toStdString();
    EXPECT_TRUE(desktop.messages[1].endsWith("Nothing was changed."));
    EXPECT_TRUE(desktop.messages[2].contains("missing.prd"));
    // Reading with the default "unset" shows that no refused file wrote these keys. The title also
    // stays at the Fishing type.
    EXPECT_EQ(settings::Read(store, settings::kCategoryType, "unset"), "unset");
    EXPECT_EQ(settings::Read(store, settings::kLocationDesc, "unset"), "unset");
    EXPECT_EQ(main->windowTitle(), "Corvane - Fishing");
}

TEST_F(PredictionFilesTest, SaveWritesTheLogFileOfTheMonthOnShowEvenForAFixedType) {
    settings::Write(store, settings::kCategoryType, "Astronomy");
    // Start runs again so the model is rebuilt with Astronomy stored before the save.
    Start();
    desktop.fileChoices = {PathOf("march.txt")};
    emit main->savePredictionFileRequested();
    ASSERT_EQ(desktop.fileDialogs.size(), 1);
    EXPECT_TRUE(desktop.fileDialogs[0].startsWith("Save Prediction/Log File|"));
    EXPECT_TRUE(desktop.fileDialogs[0].contains("/2006_03_MAR.Astronomy.Sydney, Australia.txt|"));
    const QByteArray log = Contents("march.txt");
    EXPECT_TRUE(log.startsWith("C O R V A N E  -  MARCH, 2006  [GMT +10:00] \r\n")) << log.left(80).toStdString();
    EXPECT_EQ(log.toStdString(),
              files::FormatPredictionLog(files::PredictionSheetOf(*settings, main->Prediction())));
    // For a fixed type the day line is only padding after "WED 01" up to CRLF, with no category
    // words.
    EXPECT_TRUE(log.contains("WED 01                   \r\n")) << "no category text for a fixed type";
}

TEST_F(PredictionFilesTest, OpenShowsTheChosenLogFileInTheDesktopsProgram) {
    desktop.fileChoices = {PathOf("march.txt")};
    emit main->openPredictionFileRequested();
    EXPECT_EQ(desktop.fileDialogs,
              QStringList{"Open Prediction/Log File||Prediction/Log Files (*.txt *.TXT);;All Files (*)"});
    EXPECT_EQ(desktop.openedUrls, QList<QUrl>{QUrl::fromLocalFile(PathOf("march.txt"))});
    // With no file queued the dialog counts as cancelled, so no second URL is opened.
    commands->OpenLogFile();  // cancelled
    EXPECT_EQ(desktop.openedUrls.size(), 1);
}

TEST_F(PredictionFilesTest, PrintToFileWritesTheSheetAsPdfWithItsCopies) {
    const QString pdf = PathOf("sheet.pdf");
    // Returning true accepts the print dialog; the printer then writes a PDF with two copies to
    // the temporary folder.
    desktop.printerChoices.push_back([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setCopyCount(2);
        return true;
    });
    emit main->printRequested();
    EXPECT_EQ(desktop.printerDialogs, 1);
    EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join('\n').toStdString();
    ASSERT_TRUE(Contents("sheet.pdf").startsWith("%PDF-"));

    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    if (!text.waitForFinished() || text.exitCode() != 0) GTEST_SKIP() << "pdftotext is not installed";
    const QString sheet = QString::fromUtf8(text.readAllStandardOutput());
    // The heading appears once per page, so two matches mean two copies were printed.
    EXPECT_EQ(sheet.count("C O R V A N E"), 2) << "two copies";
    EXPECT_TRUE(sheet.contains("WED 01")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("HIGHEST"));

    // No callback is queued, so this dialog is cancelled. It still counts as a second printer
    // dialog.
    commands->Print();  // cancelled
    EXPECT_EQ(desktop.printerDialogs, 2);
}

// A printer whose dialog leaves 3.5 mm margins: both layouts keep the
// sheet's 15 mm; the calendar is one landscape page with every day.
TEST_F(PredictionFilesTest, BothLayoutsPrintInsideTheMarginsAndTheCalendarOnOnePage) {
    // 15 mm is 15 / 25.4 * 72, about 42.5 points. Words are searched for 0.5 points inside that
    // line, to allow for rounding.
    constexpr double kMarginPoints = 15 / 25.4 * 72;
    for (const files::PrintLayout layout : {files::PrintLayout::Sheet, files::PrintLayout::Calendar}) {
        const bool calendar = layout == files::PrintLayout::Calendar;
        SCOPED_TRACE(calendar ? "calendar" : "sheet");
        const QString pdf = PathOf(calendar ? "calendar.pdf" : "sheet.pdf");
        desktop.printLayout = layout;
        // The callback runs during the emit below, while pdf from this pass is still in scope.
        desktop.printerChoices.push_back([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::Letter));
            printer.setFullPage(false);
            printer.setPageMargins(QMarginsF(3.5, 3.5, 3.5, 3.5), QPageLayout::Millimeter);
            return true;
        });
        emit main->printRequested();
        ASSERT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join('\n').toStdString();
        const testing_support::PdfWords words = testing_support::ReadPdfWords(pdf.toStdString());
        // A skip here ends the whole test, so if the sheet pass skips, the calendar pass never
        // runs.
        if (words.pages.empty()) GTEST_SKIP() << "pdftotext is not installed";
        for (const testing_support::PdfWord& word : testing_support::WordsInMargin(words, kMarginPoints - 0.5)) {
            ADD_FAILURE() << '"' << word.text << "\" at " << word.xMin << "," << word.yMin;
        }
        if (!calendar) continue;
        ASSERT_EQ(words.pages.size(), 1u);
        EXPECT_GT(words.pages[0].width, words.pages[0].height) << "landscape";
        std::set<std::string> texts;
        for (const testing_support::PdfWord& word : words.words) texts.insert(word.text);
        const MonthPrediction& month = main->Prediction();
        // Every day number from 1 to DaysInMonth has to appear as a word on the one landscape
        // page.
        for (int day = 1; day <= month.DaysInMonth; ++day) EXPECT_TRUE(texts.contains(std::to_string(day))) << day;
        for (const char* shown : {"Highest", "Good", "Poor", "Lowest", "Sun", "Maj"}) {
            EXPECT_TRUE(texts.contains(shown)) << shown;
        }
    }
}

TEST_F(PredictionFilesTest, ALongSheetGoesOnNewPagesLineByLine) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 200; ++i) lines.push_back("line " + std::to_string(i));
    const QString pdf = PathOf("long.pdf");
    // The sheet writer is called directly with 200 short lines and the default layout, so no
    // dialog is used.
    const Result<void> written = files::WriteSheetPdf(pdf.toStdString(), lines, files::DefaultSheetLayout());
    ASSERT_TRUE(written) << written.error().message;
    const QString text = [&] {
        QProcess process;
        process.start("pdftotext", {"-layout", pdf, "-"});
        process.waitForFinished();
        return QString::fromUtf8(process.readAllStandardOutput());
    }();
    if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    // pdftotext puts a form feed between pages; SkipEmptyParts drops the empty piece after the
    // last page.
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].trimmed().startsWith("line 1\n"));
    EXPECT_TRUE(pages[0].contains("\nline 60\n")) << "at 8 points an A4 page holds more than 60 lines";
    const int lastOnFirst = pages[0].trimmed().split('\n').last().mid(5).toInt();
    EXPECT_TRUE(pages[1].trimmed().startsWith(QStringLiteral("line %1\n").arg(lastOnFirst + 1)));
    EXPECT_TRUE(text.contains("line 200"));
}
