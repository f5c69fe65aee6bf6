#include "ui/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <string>

#include "core/SettingKeys.h"

namespace corvane::ui {

namespace {

constexpr int kGap = 8;

std::optional<QPoint> StoredPosition(const SettingsStore& store, std::string_view name) {
    const WindowPosition keys = WindowPositionKeys(name);
    const std::string top = store.ReadSetting(settings::kWindowPositions, keys.top, "");
    const std::string left = store.ReadSetting(settings::kWindowPositions, keys.left, "");
    if (top.empty() || left.empty()) return std::nullopt;
    return QPoint(PixelsOf(Twips{SettingToReal(left)}), PixelsOf(Twips{SettingToReal(top)}));
}

void StorePosition(SettingsStore& store, std::string_view name, QPoint frame) {
    const WindowPosition keys = WindowPositionKeys(name);
    store.WriteSetting(settings::kWindowPositions, keys.top, RealToSetting(TwipsOf(frame.y()).value));
    store.WriteSetting(settings::kWindowPositions, keys.left, RealToSetting(TwipsOf(frame.x()).value));
}

QList<QRect> AvailableScreens() {
    QList<QRect> screens;
    if (QScreen* primary = QGuiApplication::primaryScreen()) screens << primary->availableGeometry();
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen()) screens << screen->availableGeometry();
    }
    return screens;
}

// The frame the window manager puts round a window, as far as it is known
// before the window is shown: that of the owner, which has the same kind.
QMargins FrameMargins(const QWidget* shown) {
    if (shown == nullptr || !shown->isVisible()) return {};
    const QRect frame = shown->frameGeometry();
    const QRect client = shown->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// Keeps the frame where it was put and stores its position on every hide.
// A window resized before the window manager has framed it is placed by its
// client area, so the first exposure moves the frame back where it belongs.
class PositionKeeper final : public QObject {
public:
    PositionKeeper(QWidget& window, SettingsStore& store, std::string_view name, QPoint frame)
        : QObject(&window), window_(window), store_(store), name_(name), frame_(frame) {
        window.installEventFilter(this);
    }

    // A move the program makes: kept as the frame's place, also before framing.
    void MoveTo(QPoint frame) {
        frame_ = frame;
        window_.move(frame);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show && !platformWindow_ && window_.windowHandle()) {
            platformWindow_ = window_.windowHandle();
            platformWindow_->installEventFilter(this);
        }
        if (watched == platformWindow_ && event->type() == QEvent::Expose && platformWindow_->isExposed() &&
            !settled_) {
            settled_ = true;
            // The window may have grown since it was placed.
            frame_ = FitOnScreen(QRect(frame_, window_.frameGeometry().size()), AvailableScreens());
            if (window_.frameGeometry().topLeft() != frame_) window_.move(frame_);
        }
        // The window manager tells the frame's size after the first
        // exposure; with it, a stored position (or one kept from a larger
        // scale) may leave the frame's bottom or right off screen. Fitted
        // once, so that the user may later move the window where they like.
        if (watched == &window_ && !fitted_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
            window_.isVisible() && window_.frameGeometry() != window_.geometry()) {
            fitted_ = true;
            const QPoint fitted = FitOnScreen(window_.frameGeometry(), AvailableScreens());
            if (fitted != window_.frameGeometry().topLeft()) {
                frame_ = fitted;
                window_.move(fitted);
            }
        }
        if (watched == &window_ && event->type() == QEvent::Hide) {
            // Until it is framed, the window is where it was put.
            if (settled_) frame_ = window_.frameGeometry().topLeft();
            StorePosition(store_, name_, frame_);
        }
        return false;
    }

private:
    QWidget& window_;
    SettingsStore& store_;
    std::string name_;
    QPoint frame_;
    QWindow* platformWindow_ = nullptr;
    bool settled_ = false;
    bool fitted_ = false;
};

}  // namespace

QPoint FitOnScreen(const QRect& frame, const QList<QRect>& screens) {
    if (screens.isEmpty()) return frame.topLeft();
    // The screen holding most of the window, else the first.
    const QRect* best = &screens.front();
    qint64 bestArea = 0;
    for (const QRect& screen : screens) {
        const QRect shared = screen.intersected(frame);
        const qint64 area = shared.isEmpty() ? 0 : qint64{shared.width()} * shared.height();
        if (area > bestArea) {
            best = &screen;
            bestArea = area;
        }
    }
    // A window larger than the screen keeps its top-left corner, and so its title strip, on it.
    const int x = std::clamp(frame.left(), best->left(), std::max(best->left(), best->right() + 1 - frame.width()));
    const int y = std::clamp(frame.top(), best->top(), std::max(best->top(), best->bottom() + 1 - frame.height()));
    return {x, y};
}

WindowPosition WindowPositionKeys(std::string_view windowName) {
    const std::string name(windowName);
    return {name + " Top", name + " Left"};
}

QPoint BesideOwner(const QRect& owner, const QSize& size, const QRect& screen) {
    const int top = std::clamp(owner.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height()));
    if (owner.right() + kGap + size.width() <= screen.right() + 1) return {owner.right() + 1 + kGap, top};
    if (owner.left() - kGap - size.width() >= screen.left()) return {owner.left() - kGap - size.width(), top};
    return owner.center() - QPoint(size.width() / 2, size.height() / 2);
}

void RestoreWindowPosition(QWidget& window, SettingsStore& store, std::string_view name, FirstPlacement first) {
    window.adjustSize();
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    const QMargins margins = FrameMargins(owner);
    const QSize frameSize = window.size().grownBy(margins);
    const QList<QRect> screens = AvailableScreens();
    const QRect screen = screens.isEmpty() ? QRect(QPoint(0, 0), frameSize) : screens.front();

    QPoint frame;
    std::optional<QPoint> stored = StoredPosition(store, name);
    if (first == FirstPlacement::ScreenCentre && stored && stored->isNull()) stored.reset();
    if (stored) {
        frame = FitOnScreen(QRect(*stored, frameSize), screens);
    } else if (first == FirstPlacement::BesideOwner && owner != nullptr && owner->isVisible()) {
        frame = FitOnScreen(QRect(BesideOwner(owner->frameGeometry(), frameSize, screen), frameSize), screens);
    } else {
        frame = screen.center() - QPoint(frameSize.width() / 2, frameSize.height() / 2);
    }
    if (margins.isNull()) {
        // Unknown frame: the window manager puts the frame's corner there.
        window.move(frame);
    } else {
        // By the client area, which a resize before the window is framed keeps.
        window.setGeometry(QRect(frame + QPoint(margins.left(), margins.top()), window.size()));
    }
    new PositionKeeper(window, store, name, frame);
}

void SaveWindowPosition(const QWidget& window, SettingsStore& store, std::string_view name) {
    StorePosition(store, name, window.frameGeometry().topLeft());
}

void KeepClearOf(QWidget& window, const QRect& area) {
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (owner == nullptr || area.isEmpty() || !window.frameGeometry().intersects(area)) return;
    const QList<QRect> screens = AvailableScreens();
    const QSize size = window.frameGeometry().size();
    const QRect screen = screens.isEmpty() ? QRect(QPoint(0, 0), size) : screens.front();
    QPoint beside = FitOnScreen(QRect(BesideOwner(owner->frameGeometry(), size, screen), size), screens);
    // No room beside the owner: over it, but left (else right) of the area.
    if (QRect(beside, size).intersects(area)) {
        if (area.left() - kGap - size.width() >= screen.left()) {
            beside.setX(area.left() - kGap - size.width());
        } else if (area.right() + 1 + kGap + size.width() <= screen.right() + 1) {
            beside.setX(area.right() + 1 + kGap);
        }
    }
    for (QObject* child : window.children()) {
        if (auto* keeper = dynamic_cast<PositionKeeper*>(child)) {
            keeper->MoveTo(beside);
            return;
        }
    }
    window.move(beside);
}

void BringUp(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace corvane::ui
