/*
 * Builds the right-hand column: the category type label, four swatch and name rows, the Open,
 * Print and Exit buttons, and four moon pictures. A HoverClickFilter watches these widgets and
 * reports hovers and clicks; HoverWidget turns hovers into hint text, and ClickWidget turns clicks
 * into colour changes or requests for the category editor. colors_ mirrors what the swatches show.
 * A colour pick repeats until the user chooses an unused colour or cancels, then it is written to
 * the settings and colorChanged is emitted. A fixed category type blocks colour changes and
 * disables printing.
 */
#include "ui/CategoryPanel.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <utility>

#include "core/UserSettings.h"
#include "ui/Desktop.h"
#include "ui/HoverClickFilter.h"
#include "ui/MoonPictureWidget.h"
#include "ui/StoredColor.h"

namespace corvane::ui {

namespace {

const QString kColorTitle = QStringLiteral("Phase Category Color");

// A linear search over a fixed array of widget pointers.
template <typename Widgets>
bool Holds(const Widgets& widgets, const QWidget* widget) {
    return std::find(widgets.begin(), widgets.end(), widget) != widgets.end();
}

}  // namespace

CategoryPanel::CategoryPanel(SettingsModel& settings, Desktop& desktop, QWidget* parent)
    : QWidget(parent), settings_(settings), desktop_(desktop), colors_(FirstRunColors()) {
    setObjectName(QStringLiteral("RightColumn"));
    hints_ = new HoverClickFilter(this);
    connect(hints_, &HoverClickFilter::hovered, this, &CategoryPanel::HoverWidget);
    connect(hints_, &HoverClickFilter::clicked, this, &CategoryPanel::ClickWidget);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    typeLabel_ = new QLabel(this);
    typeLabel_->setObjectName(QStringLiteral("CatType"));
    QFont typeFont = typeLabel_->font();
    typeFont.setBold(true);
    typeLabel_->setFont(typeFont);
    typeLabel_->setCursor(Qt::PointingHandCursor);
    hints_->Watch(typeLabel_);
    layout->addWidget(typeLabel_);

    static constexpr std::array<const char*, 4> kSwatchNames{"HighColor", "MediumColor", "LowColor", "PoorColor"};
    auto* categories = new QGridLayout;
    categories->setHorizontalSpacing(8);
    categories->setVerticalSpacing(6);
    for (std::size_t i = 0; i < swatches_.size(); ++i) {
        auto* swatch = new QLabel(this);
        swatch->setObjectName(QString::fromLatin1(kSwatchNames[i]));
        swatch->setFrameShape(QFrame::Box);
        swatch->setAlignment(Qt::AlignCenter);
        swatch->setFixedSize(34, 18);
        swatch->setAutoFillBackground(true);
        swatch->setCursor(Qt::PointingHandCursor);
        hints_->WatchWithKeys(swatch);
        swatches_[i] = swatch;

        auto* name = new QLabel(this);
        name->setObjectName(QStringLiteral("CatName%1").arg(i));
        name->setCursor(Qt::PointingHandCursor);
        hints_->Watch(name);
        names_[i] = name;

        categories->addWidget(swatch, static_cast<int>(i), 0);
        categories->addWidget(name, static_cast<int>(i), 1);
    }
    layout->addLayout(categories);
    layout->addSpacing(8);

    openButton_ = new QPushButton(tr("&Open"), this);
    openButton_->setObjectName(QStringLiteral("OpenFile"));
    printButton_ = new QPushButton(tr("&Print"), this);
    printButton_->setObjectName(QStringLiteral("PrintCmd"));
    exitButton_ = new QPushButton(tr("E&xit"), this);
    exitButton_->setObjectName(QStringLiteral("Exit"));
    for (QPushButton* button : {openButton_, printButton_, exitButton_}) {
        hints_->Watch(button);
        layout->addWidget(button);
    }
    connect(openButton_, &QPushButton::clicked, this, &CategoryPanel::openRequested);
    connect(printButton_, &QPushButton::clicked, this, &CategoryPanel::printRequested);
    connect(exitButton_, &QPushButton::clicked, this, &CategoryPanel::exitRequested);

    layout->addStretch(1);
    auto* pictures = new QHBoxLayout;
    pictures->setSpacing(4);
    // The half-lit pictures' tooltips name both hemispheres, because which quarter each one shows
    // depends on the hemisphere.
    const std::array<std::pair<report::MoonPicture, QString>, 4> kPictures{{
        {report::MoonPicture::Full, tr("Full Moon")},
        {report::MoonPicture::HalfLitRight, tr("Half moon lit on the right: first quarter in the northern hemisphere, "
                                               "last quarter in the southern")},
        {report::MoonPicture::New, tr("New Moon")},
        {report::MoonPicture::HalfLitLeft, tr("Half moon lit on the left: last quarter in the northern hemisphere, "
                                              "first quarter in the southern")},
    }};
    for (const auto& [picture, tip] : kPictures) {
        auto* image = new MoonPictureWidget(this, 18);
        image->SetPicture(picture);
        image->setToolTip(tip);
        pictures->addWidget(image);
    }
    layout->addLayout(pictures);
    // Paints the first-run colours onto the new swatches; SetSwatch writes them back into colors_
    // on the way.
    SetColors(colors_);
}

void CategoryPanel::SetCategoryType(const QString& type, bool fixed) {
    typeLabel_->setText(type);
    fixed_ = fixed;
    // A fixed category type also disables the Print button until a non-fixed type is set.
    printButton_->setEnabled(!fixed);
}

void CategoryPanel::SetName(int category, const QString& name) {
    names_[static_cast<std::size_t>(category)]->setText(name);
    swatches_[static_cast<std::size_t>(category)]->setAccessibleName(tr("Colour of %1").arg(name));
}

void CategoryPanel::SetLetters(const CategoryLetters& letters) {
    for (std::size_t i = 0; i < letters.size(); ++i) swatches_[i]->setText(letters[i]);
}

void CategoryPanel::SetDayCounts(const std::array<int, 4>& days, int monthDays) {
    for (std::size_t i = 0; i < days.size(); ++i) {
        const QString share = tr("%1 of %2 days this month").arg(days[i]).arg(monthDays);
        swatches_[i]->setAccessibleDescription(share);
        names_[i]->setAccessibleDescription(share);
    }
}

void CategoryPanel::SetColors(const CategoryColors& colors) {
    for (std::size_t i = 0; i < colors.size(); ++i) SetSwatch(static_cast<int>(i), colors[i]);
}


void CategoryPanel::SetSwatch(int category, const QColor& color) {
    colors_[static_cast<std::size_t>(category)] = color;
    QLabel* swatch = swatches_[static_cast<std::size_t>(category)];
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::WindowText, InkOn(color));
    swatch->setPalette(palette);
}

void CategoryPanel::ChangeCategoryColor(int category) {
    // With fixed colours no chooser opens; a hint explains why instead.
    if (fixed_) {
        emit hint(tr("Illumination Color is fixed"));
        return;
    }
    // SelectColor leaves the accepted colour in lastChosenColor_, which is then shown on the
    // swatch and stored as its integer form.
    if (!SelectColor(colors_[static_cast<std::size_t>(category)])) return;
    SetSwatch(category, lastChosenColor_);
    const int chosen = StoredFromColor(lastChosenColor_);
    settings_.Change([&](UserSettings& s) { s.CategoryColors[static_cast<std::size_t>(category)] = chosen; });
    emit colorChanged();
}

bool CategoryPanel::SelectColor(const QColor& initial) {
    QColor shown = initial;
    // Each retry opens the chooser on the colour just rejected, not on the original colour.
    for (;;) {
        // Cancel is no choice: nothing to test, nothing to say.
        const std::optional<QColor> chosen = desktop_.ChooseColor(window(), shown);
        if (!chosen) return false;
        lastChosenColor_ = shown = *chosen;
        // The test covers all four colours, including this category's own, so choosing its current
        // colour again also counts as in use.
        if (!IsColorInUse(lastChosenColor_, colors_)) return true;
        const Desktop::Answer answer =
            desktop_.ShowMessage(window(), kColorTitle, tr("This Color is already in use, please select another"),
                                 Desktop::Icon::Warning, Desktop::Buttons::OkCancel);
        // Cancel on the warning abandons the pick; OK reopens the chooser.
        if (answer == Desktop::Answer::Cancel) return false;
    }
}

void CategoryPanel::HoverWidget(QWidget* widget) {
    if (widget == exitButton_) {
        emit hint(tr("Exit Corvane"));
    } else if (widget == openButton_) {
        emit hint(tr("Open a saved Prediction/Log File"));
    } else if (Holds(names_, widget)) {
        emit hint(tr("Click to Change Category"));
    } else if (Holds(swatches_, widget) && !fixed_) {
        emit hint(tr("Click to Change Color"));
    }
}

void CategoryPanel::ClickWidget(QWidget* widget) {
    // The position of a swatch in swatches_ is its category index, 0 for best to 3 for poorest.
    const auto swatch = std::find(swatches_.begin(), swatches_.end(), widget);
    if (swatch != swatches_.end()) {
        ChangeCategoryColor(static_cast<int>(swatch - swatches_.begin()));
    } else if (widget == typeLabel_ || Holds(names_, widget)) {
        emit categoriesRequested();
    }
}

}  // namespace corvane::ui
