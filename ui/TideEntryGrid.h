#pragma once

#include <QWidget>
#include <array>

#include "core/TideCalculator.h"

class QLineEdit;

namespace corvane::ui {

class Desktop;

// The calculator's entry grid: the tide levels A1, A2, B1, B2 of the seven
// days after a phase, with each day's average. Boxes keep only digits, "."
// and "-"; Enter, Up and Down check the row (range and average) and move on.
// Boxes are named "Day<d>Tide<c>" (d 1..7, c 1..5).
class TideEntryGrid final : public QWidget {
    Q_OBJECT
public:
    TideEntryGrid(Desktop& desktop, QWidget* parent = nullptr);

    QLineEdit* Box(int day, int column) const;
    void FocusFirstBox();

    // Shows a stored entry; a zero level shows as an empty box.
    void ShowEntry(const TideEntry& entry);
    // Stores the rows into `entry` up to and including the first day without
    // both A levels or with one B level alone; false, after a message, when
    // there was such a day.
    bool ValidateAndStore(TideEntry& entry);

    // Whether the last row check found a level in its row.
    bool LastCheckedRowHasLevels() const { return lastCheckedRowHasLevels_; }
    void ForgetLastCheckedRow() { lastCheckedRowHasLevels_ = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Checks the levels of a row and shows its average; false, after a
    // message, when a level is out of range.
    bool CheckRow(int day, int column);
    // The day's average as the row check shows it, for the key in `column`.
    void ShowRowAverage(int day, int column);
    void MoveAfterKey(int day, int column, int key);
    DayTides LevelsOfRow(int day) const;
    void ShowMessage(const QString& text);

    Desktop& desktop_;
    std::array<std::array<QLineEdit*, 5>, kTideDays> boxes_{};
    bool lastCheckedRowHasLevels_ = false;
};

}  // namespace corvane::ui
