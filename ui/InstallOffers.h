#pragma once

#include <QObject>
#include <QTimer>
#include <string>

#include "core/SettingsStore.h"

class QWidget;

namespace corvane::ui {

class Desktop;

// At start, offers to download the weather and tide programs that are not
// installed, until the user declines an offer for good (Cancel).
class InstallOffers final : public QObject {
    Q_OBJECT
public:
    // The download page opens this long after a Yes, once the question has gone.
    static constexpr int kDownloadTimerMs = 1500;

    // Empty executables mean not installed; questions are asked over `window`.
    InstallOffers(QWidget& window, SettingsStore& store, Desktop& desktop, std::string weatherExecutable,
                  std::string wxtideExecutable);

    void Offer();

private:
    QWidget& window_;
    SettingsStore& store_;
    Desktop& desktop_;
    std::string weatherExecutable_;
    std::string wxtideExecutable_;
    QTimer downloadNimbraTimer_;
    QTimer downloadWxtideTimer_;
};

}  // namespace corvane::ui
