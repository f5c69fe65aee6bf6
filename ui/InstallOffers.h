#pragma once

#include <QObject>
#include <QTimer>
#include <string>

#include "core/SettingsModel.h"

class QWidget;

namespace corvane::ui {

class Desktop;

// At start, offers to download the tide program when it is not installed,
// until the user declines for good (Cancel). The weather program has no
// download to offer: without it its status panel simply stays hidden.
class InstallOffers final : public QObject {
    Q_OBJECT
public:
    // The download page opens this long after a Yes, once the question has gone.
    static constexpr int kDownloadTimerMs = 1500;

    // An empty executable means not installed; the question is asked over
    // `window` while the stored settings still remind of it.
    InstallOffers(QWidget& window, SettingsModel& settings, Desktop& desktop, std::string wxtideExecutable,
                  bool remindWxtide);

    void Offer();

private:
    QWidget& window_;
    SettingsModel& settings_;
    Desktop& desktop_;
    std::string wxtideExecutable_;
    bool remindWxtide_;
    QTimer downloadWxtideTimer_;
};

}  // namespace corvane::ui
