#pragma once

#include <QColor>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "base/CivilTime.h"
#include "core/MonthPrediction.h"
#include "core/SettingsModel.h"
#include "ui/CalendarModel.h"
#include "ui/CategoryColors.h"

class QLabel;
class QScrollBar;

namespace corvane::ui {

class CalendarGrid;
class PhaseStrip;

// The calendar model's month on show: its name and year with their scroll
// bars, the phase strip and the day grid, and the prediction drawn on them.
class MonthCalendar final : public QWidget {
    Q_OBJECT
public:
    // Steps of the scroll bars within this time are drawn once, after the last.
    static constexpr int kScrollTimerMs = 250;

    MonthCalendar(CalendarModel& calendar, const SettingsModel& settings, QWidget* parent = nullptr);

    // Draws the month on show as predicted; `letters` (empty when not
    // wanted) go on the bars so that the categories read without colour.
    void Draw(const LocalDate& today, const CategoryColors& colors, const CategoryLetters& letters,
              bool fixedCategoryType);
    // The category a day cell's bar shows, by name, for what a screen
    // reader says of the day; empty for none.
    void SetCategoryName(std::function<QString(int cell)> categoryName) { categoryName_ = std::move(categoryName); }
    // A day cell as a screen reader says it: "Thursday 24 December 2026, Highest, Full Moon".
    QString SpokenDay(int cell) const;
    // Sinks day cell `cell` and makes its day the model's selected day.
    void SelectDay(int cell);
    // The category the month gives the day of cell `cell` (0 best .. 3
    // poorest), or nothing when the cell holds no day.
    std::optional<int> CategoryOfCell(int cell) const;
    // The first cell shown sunken, if any.
    std::optional<int> SunkenCell() const;
    void ClearHover();
    // The tooltip of a day's bar, by cell.
    void SetBarTip(std::function<QString(int cell)> barTip);

    // The month as last drawn; empty before the first drawing.
    const MonthPrediction& DrawnMonth() const { return drawnMonth_; }

    // The days of a month with trips in the journal, marked at each redraw.
    using TripDays = std::function<std::vector<int>(int year, int month)>;
    void SetTripDays(TripDays tripDays) { tripDays_ = std::move(tripDays); }

protected:
    // The month bar's keys: Right, Down and Page Down show a later month,
    // Left, Up and Page Up an earlier one, Home and End January and December;
    // on the days Page Down and Page Up. Ctrl+Page Down and Ctrl+Page Up
    // step the year from anywhere in the window.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A scroll bar moved and has been still for the scroll time.
    void monthChosen();
    void dayClicked(int cell);
    void barClicked(int cell);
    void dayHovered(int cell);
    void barHovered(int cell);
    void hint(const QString& text);


private:
    void ShowYearAndMonth();
    // The scroll bars moved: the model shows the month, drawn once they are still.
    void ShowMonth(int month, int year);
    void ShowScrolledMonth(int value);
    void ShowScrolledYear(int value);
    void HoverPhaseSlot(int slot);
    // The arrows went past the month's edge: the month of the day they reach.
    void StepPastMonth(int days);
    // The page keys keep the day of the month the keys are on.
    void KeepFocusedDay();

    CalendarModel& calendar_;
    const SettingsModel& settings_;
    // The month the grid shows, which the scroll bars run ahead of until they are still.
    MonthPrediction drawnMonth_;

    QLabel* monthLabel_ = nullptr;
    QLabel* yearLabel_ = nullptr;
    QScrollBar* monthScroll_ = nullptr;
    QScrollBar* yearScroll_ = nullptr;
    PhaseStrip* phaseStrip_ = nullptr;
    CalendarGrid* dayGrid_ = nullptr;
    QTimer scrollTimer_;
    TripDays tripDays_;
    std::function<QString(int cell)> categoryName_;
};

}  // namespace corvane::ui
