// Renders each of Corvane's windows into a PNG for the help pages, the
// README and the AppStream metainfo, from the program's own widgets on a
// fixed day at a new user's place, so that the pictures can be made again
// whenever the windows change:
//   window_pictures OUTPUT-FOLDER DATA-FOLDER TIDE-PROGRAM
// scripts/render_pictures.sh runs it offscreen with a private home.
#include <QApplication>
#include <QEventLoop>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/InstallFolders.h"
#include "core/SettingKeys.h"
#include "core/SettingsModel.h"
#include "core/SettingsStore.h"
#include "report/ReportTemplate.h"
#include "tools/window_pictures/StillDesktop.h"
#include "ui/MainWindow.h"
#include "ui/PhaseCategoriesWindow.h"
#include "ui/PhaseSettingsOpener.h"
#include "ui/PhaseSettingsWindow.h"
#include "ui/PlaceWindows.h"
#include "ui/PredictionFiles.h"
#include "ui/ReportHeadingsWindow.h"
#include "ui/SecondaryWindows.h"
#include "ui/SetupGuide.h"
#include "ui/SetupGuideWindow.h"
#include "ui/SolunarEffectWindow.h"
#include "ui/SolunarInfoWindow.h"
#include "ui/SolunarWindows.h"
#include "ui/TimeZoneWindow.h"
#include "ui/LocationWindow.h"
#include "ui/WindowCoordinator.h"

namespace {

namespace fs = std::filesystem;
using namespace corvane;

// A December full moon at Sydney, a new user's place, in summer time.
const QDate kDay(2026, 12, 24);
const QTime kClock(10, 30);
constexpr const char* kMachineZone = "Australia/Sydney";
// Long enough for layouts and the deferred redraws to settle.
constexpr int kSettleMs = 300;
constexpr int kTideWaitMs = 20000;

void Settle(int ms = kSettleMs) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The calendar's cell of a day: six weeks from the Sunday on or before the first.
int CellOf(const QDate& day) { return QDate(day.year(), day.month(), 1).dayOfWeek() % 7 + day.day(); }

// A new user's settings, without the guide and the install offers in front.
MemorySettingsStore NewUserStore() {
    MemorySettingsStore store;
    settings::Write(store, settings::kTips, "N");
    settings::Write(store, settings::kRemindWxtide, "N");
    settings::Write(store, settings::kRemindWeather, "N");
    return store;
}

class PictureSession {
public:
    PictureSession(fs::path output, const fs::path& data, const std::string& tideProgram)
        : output_(std::move(output)), desktop_(QDateTime(kDay, kClock)) {
        main_ = std::make_unique<ui::MainWindow>(
            settings_, desktop_, ui::MainWindowEnvironment{data, {}, "\"" + tideProgram + "\""});
        windows_ = new ui::WindowCoordinator(*main_, settings_, desktop_,
                                             InstallFolders{data, writable_.path().toStdString()});
        main_->show();
        Settle();
    }

    // Every picture, in an order where each window opens from where the user
    // would open it; false when any could not be made.
    bool RenderAll() {
        main_->SetDisplayMode(false);
        Settle();
        Save("main-window-compact", main_.get());
        main_->SetDisplayMode(true);
        Settle();
        Save("main-window", main_.get());

        main_->SelectDay(CellOf(kDay));
        Settle();
        Save("sun-and-moon", windows_->SunMoon());
        Save("solunar-effect", ShowSolunarEffectWithTides());
        KeepReport("day-report");
        Restart();

        windows_->ShowPhaseCategories();
        Settle();
        Save("categories", windows_->PhaseCategories());
        Restart();

        windows_->PhaseSettings().Show();
        Settle();
        ui::PhaseSettingsWindow* phaseSettings = windows_->PhaseSettings().Window();
        Save("phase-settings", phaseSettings);
        auto* calculate =
            phaseSettings == nullptr ? nullptr : phaseSettings->findChild<QPushButton*>(QStringLiteral("Mode"));
        if (calculate != nullptr) {
            calculate->click();
            Settle();
            Save("phase-settings-calculate", phaseSettings);
        } else {
            Fail("phase-settings-calculate: no Calculate button");
        }
        Restart();

        windows_->Places().ShowTimeZone();
        Settle();
        Save("time-zone", windows_->Places().TimeZone());
        Restart();
        windows_->Places().ShowLocation();
        Settle();
        Save("location", windows_->Places().Location());
        Restart();

        windows_->Files().ShowReportHeadings();
        Settle();
        Save("report-headings", main_->findChild<ui::ReportHeadingsWindow*>());
        Restart();

        windows_->Guide().Show();
        Settle();
        Save("setup-guide", windows_->Guide().Window());
        Restart();

        for (const QString& message : desktop_.Messages()) Fail("a message box came up: " + message.toStdString());
        return ok_;
    }

private:
    QWidget* ShowSolunarEffectWithTides() {
        windows_->Solunar().ShowSolunarEffect();
        ui::SolunarEffectWindow* effect = windows_->Solunar().SolunarEffect();
        if (effect == nullptr) return nullptr;
        if (effect->IsTideRunning()) {
            QEventLoop loop;
            QObject::connect(effect, &ui::SolunarEffectWindow::tidesShown, &loop, &QEventLoop::quit);
            QTimer::singleShot(kTideWaitMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
        if (effect->IsTideRunning()) Fail("the tide program did not answer");
        Settle();
        return effect;
    }

    // The Solunar Effect window's report page with its moon picture, for a
    // browser to show as the user sees it: Qt's rich text lacks too much of
    // the page's style sheet to stand in for one.
    void KeepReport(const char* name) {
        ui::SolunarEffectWindow* effect = windows_->Solunar().SolunarEffect();
        if (effect == nullptr) return Fail(std::string(name) + ": no Solunar Effect window");
        effect->GenerateReport();
        Settle();
        const QUrl page = desktop_.OpenedUrl();
        if (!page.isLocalFile()) return Fail(std::string(name) + ": no report was written");
        const fs::path written = page.toLocalFile().toStdString();
        const fs::path folder = output_ / name;
        std::error_code error;
        fs::create_directories(folder, error);
        for (const fs::path& file : {written, written.parent_path() / report::kReportPictureFileName}) {
            if (!error) fs::copy_file(file, folder / file.filename(), fs::copy_options::overwrite_existing, error);
        }
        if (error) return Fail(std::string(name) + ": " + error.message());
        std::printf("%s\n", (folder / written.filename()).string().c_str());
    }

    void Save(const char* name, QWidget* window) {
        if (window == nullptr || !window->isVisible()) return Fail(std::string(name) + ": the window did not open");
        const QPixmap picture = window->grab();
        // Pictures for high-density screens carry the ratio in their name.
        const qreal ratio = picture.devicePixelRatio();
        const std::string suffix = ratio > 1.0 ? "@" + std::to_string(qRound(ratio)) + "x" : "";
        const fs::path file = output_ / (std::string(name) + suffix + ".png");
        if (!picture.save(QString::fromStdString(file.string()), "PNG")) return Fail("cannot write " + file.string());
        std::printf("%s\n", file.string().c_str());
    }

    // Each picture shows its window alone, as just opened.
    void Restart() {
        ui::CloseSecondaryWindows(*main_);
        Settle();
    }

    void Fail(const std::string& what) {
        std::fprintf(stderr, "window_pictures: %s\n", what.c_str());
        ok_ = false;
    }

    fs::path output_;
    QTemporaryDir writable_;
    MemorySettingsStore store_ = NewUserStore();
    SettingsModel settings_{store_};
    tools::StillDesktop desktop_;
    std::unique_ptr<ui::MainWindow> main_;
    ui::WindowCoordinator* windows_ = nullptr;
    bool ok_ = true;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: window_pictures OUTPUT-FOLDER DATA-FOLDER TIDE-PROGRAM\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The computer's own zone, which the Time Zone window shows beside the
    // program's, is the place's, whichever machine makes the pictures.
    qputenv("TZ", kMachineZone);
    QApplication app(argc, argv);
    // A caret that does not blink is in the same state in every picture.
    QApplication::setCursorFlashTime(0);
    const fs::path output = argv[1];
    std::error_code error;
    fs::create_directories(output, error);
    if (error) {
        std::fprintf(stderr, "window_pictures: cannot make %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    PictureSession session(output, argv[2], argv[3]);
    return session.RenderAll() ? 0 : 1;
}
