#include "ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "core/SettingKeys.h"

namespace corvane::ui {

namespace {

// Enough of the title strip to grab the window by.
constexpr int kGrabHeight = 24;
constexpr int kGrabWidth = 64;

}  // namespace

QPoint KeepOnScreen(const QRect& frame, const QList<QRect>& screens) {
    const QRect titleStrip(frame.topLeft(), QSize(frame.width(), kGrabHeight));
    for (const QRect& screen : screens) {
        const QRect visible = screen.intersected(titleStrip);
        if (visible.width() >= std::min(kGrabWidth, frame.width()) && visible.height() >= kGrabHeight / 2) {
            return frame.topLeft();
        }
    }
    if (screens.isEmpty()) return frame.topLeft();
    const QRect& first = screens.front();
    const int x = std::clamp(frame.left(), first.left(), std::max(first.left(), first.right() + 1 - frame.width()));
    const int y = std::clamp(frame.top(), first.top(), std::max(first.top(), first.bottom() + 1 - frame.height()));
    return {x, y};
}

void RestoreWindowPosition(QWidget& window, const SettingsStore& store, std::string_view name) {
    const settings::WindowPosition keys = settings::WindowPositionKeys(name);
    const Twips top{SettingToReal(store.ReadSetting(settings::kWindowPositions, keys.top, keys.fallback))};
    const Twips left{SettingToReal(store.ReadSetting(settings::kWindowPositions, keys.left, keys.fallback))};
    QList<QRect> screens;
    if (QScreen* primary = QGuiApplication::primaryScreen()) screens << primary->availableGeometry();
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen()) screens << screen->availableGeometry();
    }
    const QRect frame(QPoint(PixelsOf(left), PixelsOf(top)), window.frameGeometry().size());
    window.move(KeepOnScreen(frame, screens));
}

void SaveWindowPosition(const QWidget& window, SettingsStore& store, std::string_view name) {
    const settings::WindowPosition keys = settings::WindowPositionKeys(name);
    const QPoint corner = window.pos();
    store.WriteSetting(settings::kWindowPositions, keys.top, RealToSetting(TwipsOf(corner.y()).value));
    store.WriteSetting(settings::kWindowPositions, keys.left, RealToSetting(TwipsOf(corner.x()).value));
}

void BringUp(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace corvane::ui
