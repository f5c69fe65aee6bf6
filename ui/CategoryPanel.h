#pragma once

#include <QColor>
#include <QWidget>
#include <array>
#include <optional>

#include "core/SettingsModel.h"
#include "ui/CategoryColors.h"

class QLabel;
class QPushButton;

namespace corvane::ui {

class Desktop;
class HoverClickFilter;

// The category type and the names of categories 1..4, as shown.
struct CategoryTexts {
    QString type;
    std::array<QString, 4> names;
};

// The column beside the calendar: the category type, one colour swatch and
// name per category, the Open, Print and Exit buttons. A swatch click picks
// a new colour for its category and stores it.
class CategoryPanel final : public QWidget {
    Q_OBJECT
public:
    CategoryPanel(SettingsModel& settings, Desktop& desktop, QWidget* parent = nullptr);

    // A fixed type colours by illumination: its colours and printing are not
    // the user's to change.
    void SetCategoryType(const QString& type, bool fixed);
    void SetName(int category, const QString& name);
    void SetColors(const CategoryColors& colors);
    // Letters on the swatches (empty ones: none), as on the day bars.
    void SetLetters(const CategoryLetters& letters);
    // How many of the month's days each category has, for screen readers.
    void SetDayCounts(const std::array<int, 4>& days, int monthDays);
    const CategoryColors& Colors() const { return colors_; }
    // The category whose colour a day's bar has.

    // A swatch click: a new colour for category 0 (best) .. 3 (poorest), stored.
    void ChangeCategoryColor(int category);
    // Shows the colour dialog, opening at `initial`, until a colour no
    // swatch has is picked (true) or the user cancels (false); the pick is
    // LastChosenColor().
    bool SelectColor(const QColor& initial);
    QColor LastChosenColor() const { return lastChosenColor_; }

signals:
    void colorChanged();
    void hint(const QString& text);
    void categoriesRequested();
    void openRequested();
    void printRequested();
    void exitRequested();

private:
    void SetSwatch(int category, const QColor& color);
    void HoverWidget(QWidget* widget);
    void ClickWidget(QWidget* widget);

    SettingsModel& settings_;
    Desktop& desktop_;
    CategoryColors colors_;
    QColor lastChosenColor_;
    bool fixed_ = false;

    HoverClickFilter* hints_ = nullptr;
    QLabel* typeLabel_ = nullptr;
    std::array<QLabel*, 4> swatches_{};
    std::array<QLabel*, 4> names_{};
    QPushButton* openButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
};

}  // namespace corvane::ui
