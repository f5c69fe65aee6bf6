#pragma once

#include <QString>
#include <QWidget>
#include <array>

#include "report/MoonPainter.h"

namespace corvane::ui {

// One phase slot as the strip shows it.
struct PhaseSlotView {
    QString dayText;      // two digits, or empty for an empty slot
    QString timeText;     // local "HH:MM", shown while the slot is hovered
    QString timingMark;   // "<", ">" or empty
    QString phaseName;
    report::MoonPicture picture = report::MoonPicture::None;
    bool today = false;       // the slot falls on today
    bool afterMonth = false;  // the event after the month, in grey
};

// The month's principal phases: a picture, the day, the timing mark, and the
// time under the slot the pointer is over. Slots are numbered 1..5.
class PhaseStrip final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSlots = 5;
    using Slots = std::array<PhaseSlotView, kSlots + 1>;  // [0] unused

    explicit PhaseStrip(QWidget* parent = nullptr);

    void SetSlots(const Slots& views);
    const PhaseSlotView& Slot(int j) const { return slots_[static_cast<std::size_t>(j)]; }
    // Shows slot j's time and hides the others (0: none shown).
    void ShowTimeOf(int j);
    int ShownTime() const { return shownTime_; }
    // Where slot j's time is written, under its picture.
    QRectF TimeRect(int j) const;
    QRectF SlotRect(int j) const;
    // Slot j's phase, day and time in words, empty for an empty slot: its
    // tooltip, and what a screen reader says of it.
    QString SlotText(int j) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void slotHovered(int slot);
    void backgroundHovered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // A slot's tooltip names its phase and gives its local time.
    bool event(QEvent* event) override;

private:
    int SlotAt(const QPointF& point) const;

    Slots slots_;
    int shownTime_ = 0;
    int hovered_ = 0;
};

}  // namespace corvane::ui
