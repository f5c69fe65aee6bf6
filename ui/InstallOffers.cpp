#include "ui/InstallOffers.h"

#include <QUrl>
#include <QWidget>

#include "core/SettingKeys.h"
#include "ui/Desktop.h"
#include "ui/DownloadPages.h"

namespace corvane::ui {

namespace {

const QString kInstallTitle = QStringLiteral("Corvane - Installation");

void OpenLater(QTimer& timer, QObject* context, Desktop& desktop, const char* page) {
    timer.setInterval(InstallOffers::kDownloadTimerMs);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, context,
                     [&desktop, page] { desktop.OpenUrl(QUrl(QString::fromLatin1(page))); });
}

}  // namespace

InstallOffers::InstallOffers(QWidget& window, SettingsStore& store, Desktop& desktop, std::string weatherExecutable,
                             std::string wxtideExecutable)
    : QObject(&window), window_(window), store_(store), desktop_(desktop),
      weatherExecutable_(std::move(weatherExecutable)), wxtideExecutable_(std::move(wxtideExecutable)) {
    OpenLater(downloadNimbraTimer_, this, desktop_, kWeatherDownloadPage);
    OpenLater(downloadWxtideTimer_, this, desktop_, kWxtideDownloadPage);
}

void InstallOffers::Offer() {
    using namespace settings;
    bool offerWxtide = true;
    if (Read(store_, kRemindWeather) == "Y" && weatherExecutable_.empty()) {
        switch (desktop_.ShowMessage(&window_, kInstallTitle, tr("Nimbra is not installed, would you like to download?"),
                                     Desktop::Icon::Question, Desktop::Buttons::YesNoCancel)) {
            case Desktop::Answer::Yes:
                downloadNimbraTimer_.start();
                offerWxtide = false;
                break;
            case Desktop::Answer::Cancel:
                Write(store_, kRemindWeather, "N");
                offerWxtide = false;
                break;
            default: break;
        }
    }
    if (offerWxtide && Read(store_, kRemindWxtide) == "Y" && wxtideExecutable_.empty()) {
        switch (desktop_.ShowMessage(&window_, kInstallTitle, tr("WXTIDE32 is not installed, would you like to download?"),
                                     Desktop::Icon::Question, Desktop::Buttons::YesNoCancel)) {
            case Desktop::Answer::Yes: downloadWxtideTimer_.start(); break;
            case Desktop::Answer::Cancel: Write(store_, kRemindWxtide, "N"); break;
            default: break;
        }
    }
}

}  // namespace corvane::ui
