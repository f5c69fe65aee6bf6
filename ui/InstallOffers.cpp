/*
 * Asks over the main window whether to download the tide program, but only when its executable
 * path is empty and reminders are on. Yes starts a single-shot timer whose timeout opens the
 * download page. Cancel turns reminders off both in this object and in the stored settings. No, or
 * any other answer, leaves them on.
 */
#include "ui/InstallOffers.h"

#include <QUrl>
#include <QWidget>

#include "core/UserSettings.h"
#include "ui/Desktop.h"
#include "ui/DownloadPages.h"

namespace corvane::ui {

namespace {

const QString kInstallTitle = QStringLiteral("Corvane - Installation");

}  // namespace

InstallOffers::InstallOffers(QWidget& window, SettingsModel& settings, Desktop& desktop, std::string wxtideExecutable,
                             bool remindWxtide)
    : QObject(&window), window_(window), settings_(settings), desktop_(desktop),
      wxtideExecutable_(std::move(wxtideExecutable)), remindWxtide_(remindWxtide) {
    downloadWxtideTimer_.setInterval(kDownloadTimerMs);
    downloadWxtideTimer_.setSingleShot(true);
    connect(&downloadWxtideTimer_, &QTimer::timeout, this,
            [this] { desktop_.OpenUrl(QUrl(QString::fromLatin1(kWxtideDownloadPage))); });
}

void InstallOffers::Offer() {
    if (!remindWxtide_ || !wxtideExecutable_.empty()) return;
    switch (desktop_.ShowMessage(&window_, kInstallTitle, tr("WXTIDE32 is not installed, would you like to download?"),
                                 Desktop::Icon::Question, Desktop::Buttons::YesNoCancel)) {
        case Desktop::Answer::Yes: downloadWxtideTimer_.start(); break;
        case Desktop::Answer::Cancel:
            // Clearing the member too keeps any later Offer call in this run silent.
            remindWxtide_ = false;
            settings_.Change([](UserSettings& s) { s.RemindWxtide = false; });
            break;
        default: break;
    }
}

}  // namespace corvane::ui
