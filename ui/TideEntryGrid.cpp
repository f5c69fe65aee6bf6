/*
 * Builds the seven-day grid of line edits and keeps them in boxes_ at [day-1][column-1], each
 * tagged with its day and column. Level boxes filter what is typed and refresh the row's average
 * at each edit. Their key presses reach eventFilter, where Enter, Up and Down run CheckRow and
 * then move the focus. ShowEntry fills the boxes from a TideEntry and ValidateAndStore reads them
 * back, stopping at the first incomplete day.
 */
#include "ui/TideEntryGrid.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "core/TideLevelText.h"
#include "ui/Desktop.h"
#include "ui/ExposeHook.h"
#include "ui/QtText.h"

namespace corvane::ui {

namespace {

constexpr int kLevelColumns = 4;
constexpr int kAverageColumn = 5;
constexpr int kLevelMaxLength = 5;
constexpr int kAverageMaxLength = 8;

// Read back by eventFilter to learn which box a key was pressed in.
const char* const kDayProperty = "tideDay";
const char* const kColumnProperty = "tideColumn";

QString LevelBoxText(double level) { return level == 0 ? QString() : Q(LevelText(level)); }

}  // namespace

TideEntryGrid::TideEntryGrid(Desktop& desktop, QWidget* parent) : QWidget(parent), desktop_(desktop) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(4);

    static constexpr std::array<const char*, 5> kHeadings{"A1", "A2", "B1", "B2", "Average"};
    static constexpr std::array<const char*, 5> kHeadingNames{"Label8", "Label9", "Label10", "Label11", "Label19"};
    for (std::size_t c = 0; c < kHeadings.size(); ++c) {
        auto* heading = new QLabel(QString::fromLatin1(kHeadings[c]), this);
        heading->setObjectName(QString::fromLatin1(kHeadingNames[c]));
        // Headings take columns 1 to 5 of row 0; column 0 holds the day labels.
        layout->addWidget(heading, 0, static_cast<int>(c) + 1, Qt::AlignHCenter);
    }

    // Fixed widths from the widest text each box can hold plus room for the frame: five characters
    // for a level, eight for an average.
    const int levelWidth = fontMetrics().horizontalAdvance(QStringLiteral("-99999")) + 12;
    const int averageWidth = fontMetrics().horizontalAdvance(QStringLiteral("19998.000")) + 12;
    for (int d = 1; d <= kTideDays; ++d) {
        auto* dayLabel = new QLabel(tr("Day %1").arg(d), this);
        dayLabel->setObjectName(QStringLiteral("Label%1").arg(19 - d));  // Label18 is day 1 .. Label12 day 7
        layout->addWidget(dayLabel, d, 0);
        for (int c = 1; c <= kAverageColumn; ++c) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("Day%1Tide%2").arg(d).arg(c));
            box->setProperty(kDayProperty, d);
            box->setProperty(kColumnProperty, c);
            box->setAlignment(Qt::AlignRight);
            if (c == kAverageColumn) {
                box->setMaxLength(kAverageMaxLength);
                box->setEnabled(false);
                // Not for typing, but there to be read.
                QPalette readable = box->palette();
                // The copied colour keeps the disabled figure from looking greyed out.
                readable.setColor(QPalette::Disabled, QPalette::Text, readable.color(QPalette::Active, QPalette::Text));
                box->setPalette(readable);
                box->setFixedWidth(averageWidth);
            } else {
                box->setMaxLength(kLevelMaxLength);
                box->setFixedWidth(levelWidth);
                // Only level boxes get the filter, so only they answer Enter, Up and Down.
                box->installEventFilter(this);
                SelectAllOnFocus(*box);
                // Typed, pasted or dropped: a box keeps only what a level is made of.
                connect(box, &QLineEdit::textEdited, this, [this, box, d, c](const QString& text) {
                    const QString kept = Q(KeepLevelCharacters(text.toStdString()));
                    // Only when something was dropped: setText moves the cursor to the end, so it
                    // is put back after the kept characters that stood before it; "1a2" with the
                    // cursor after "a" becomes "12" with the cursor after "1".
                    if (kept != text) {
                        const QString beforeCursor =
                            Q(KeepLevelCharacters(text.left(box->cursorPosition()).toStdString()));
                        box->setText(kept);
                        box->setCursorPosition(static_cast<int>(beforeCursor.size()));
                    }
                    // The average follows the levels as they are typed, not
                    // only at Enter: a stored entry shown by Back or Next
                    // and then changed never shows its old average.
                    ShowRowAverage(d, c);
                });
            }
            boxes_[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(c - 1)] = box;
            layout->addWidget(box, d, c);
        }
    }
}

// day must be 1..kTideDays and column 1..5; std::array's operator[] does not check them.
QLineEdit* TideEntryGrid::Box(int day, int column) const {
    return boxes_[static_cast<std::size_t>(day - 1)][static_cast<std::size_t>(column - 1)];
}

void TideEntryGrid::FocusFirstBox() { Box(1, 1)->setFocus(); }

DayTides TideEntryGrid::LevelsOfRow(int day) const {
    const auto level = [&](int column) { return LevelOfText(Box(day, column)->text().toStdString()); };
    return {level(1), level(2), level(3), level(4)};
}

void TideEntryGrid::ShowEntry(const TideEntry& entry) {
    for (int d = 1; d <= kTideDays; ++d) {
        const DayTides& day = entry[static_cast<std::size_t>(d - 1)];
        Box(d, 1)->setText(LevelBoxText(day.a1));
        Box(d, 2)->setText(LevelBoxText(day.a2));
        Box(d, 3)->setText(LevelBoxText(day.b1));
        Box(d, 4)->setText(LevelBoxText(day.b2));
        Box(d, kAverageColumn)->setText(LevelBoxText(AverageTides(day)));
    }
}

bool TideEntryGrid::ValidateAndStore(TideEntry& entry) {
    // Each row is stored before it is judged. A1 3, A2 5 and B1 2 with B2 empty fails through the
    // B pair, while both B boxes empty passes; a box holding only spaces counts as empty.
    for (int d = 1; d <= kTideDays; ++d) {
        const auto empty = [&](int column) { return Box(d, column)->text().trimmed().isEmpty(); };
        const bool missing = empty(1) || empty(2) || empty(3) != empty(4);
        entry[static_cast<std::size_t>(d - 1)] = LevelsOfRow(d);
        if (missing) {
            ShowMessage(tr("Enter a Minimum of 2 Tidal Levels for each Day."));
            return false;
        }
    }
    return true;
}

bool TideEntryGrid::CheckRow(int day, int column) {
    // Every non-empty level in the row must be in range, not only the one where the key was
    // pressed; on failure focus and selection go back to that box for retyping.
    bool inRange = true;
    for (int c = 1; c <= kLevelColumns; ++c) {
        const std::string text = Box(day, c)->text().trimmed().toStdString();
        if (!text.empty() && !IsTideLevelInRange(LevelOfText(text))) inRange = false;
    }
    if (!inRange) {
        QLineEdit* box = Box(day, column);
        box->setFocus();
        box->selectAll();
        ShowMessage(tr("Enter a value in range [ -9999 thru 9999 ] for Day: %1").arg(day));
        return false;
    }
    const DayTides levels = LevelsOfRow(day);
    // Zero levels count as none, so a row of zeros sets this false.
    lastCheckedRowHasLevels_ = levels.a1 != 0 || levels.a2 != 0 || levels.b1 != 0 || levels.b2 != 0;
    ShowRowAverage(day, column);
    return true;
}

void TideEntryGrid::ShowRowAverage(int day, int column) {
    // All four empty clears the average; a full A pair or full B pair computes it with
    // RowCheckAverage for the key's column; any other mix, such as A1 alone, shows "0.0".
    const auto filled = [&](int c) { return !Box(day, c)->text().trimmed().isEmpty(); };
    QLineEdit* average = Box(day, kAverageColumn);
    if (!filled(1) && !filled(2) && !filled(3) && !filled(4)) {
        average->clear();  // as an empty stored day shows
        return;
    }
    const bool pair = (filled(1) && filled(2)) || (filled(3) && filled(4));
    average->setText(pair ? Q(AverageText(RowCheckAverage(LevelsOfRow(day), column))) : QStringLiteral("0.0"));
}

void TideEntryGrid::MoveAfterKey(int day, int column, int key) {
    // A failed check leaves the focus where CheckRow put it.
    if (!CheckRow(day, column)) return;
    // Up and Down wrap: Down on the last day goes to day 1, Up on day 1 to the last day; Enter
    // moves right, and from B2 to A1 of the next day.
    const int nextDay = day == kTideDays ? 1 : day + 1;
    const int previousDay = day == 1 ? kTideDays : day - 1;
    if (key == Qt::Key_Up) {
        Box(previousDay, column)->setFocus();
    } else if (key == Qt::Key_Down) {
        Box(nextDay, column)->setFocus();
    } else if (column < kLevelColumns) {
        Box(day, column + 1)->setFocus();
    } else {
        Box(nextDay, 1)->setFocus();
    }
}

bool TideEntryGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool checksRow = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                           key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
    // A shifted key is never one of the row keys.
    if (!checksRow || (key->modifiers() & Qt::ShiftModifier)) return QWidget::eventFilter(watched, event);
    // Returning true eats the key, so the line edit never sees Enter or the arrow.
    MoveAfterKey(watched->property(kDayProperty).toInt(), watched->property(kColumnProperty).toInt(), key->key());
    return true;
}

void TideEntryGrid::ShowMessage(const QString& text) {
    // Shown over the top-level window, titled as it is.
    desktop_.ShowMessage(window(), window()->windowTitle(), text, Desktop::Icon::Question, Desktop::Buttons::Ok);
}

}  // namespace corvane::ui
