#include "ui/LocationWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStringDecoder>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "core/UserSettings.h"
#include "files/LocationCsv.h"
#include "files/LocationEntry.h"
#include "files/WxtideStationList.h"
#include "ui/Desktop.h"
#include "ui/ExposeHook.h"
#include "ui/QtText.h"
#include "ui/WindowPlacement.h"

namespace corvane::ui {

namespace {

constexpr std::string_view kPositionName = "Location";
const QString kProgramTitle = QStringLiteral("Corvane");
const QString kLocationPrompt = QStringLiteral(" Select or Enter a location, click arrow");
const QString kStationPrompt = QStringLiteral(" Select a location, click arrow");
constexpr int kCoordinateLength = 9;

// Place files are UTF-8 or, when written on an older system, Latin-1.
QString FromFileText(const std::string& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return utf8.hasError() ? QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())) : text;
}

QLabel* NamedLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

QLineEdit* NamedEdit(const QString& name, int maxLength, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    if (maxLength > 0) {
        edit->setMaxLength(maxLength);
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(maxLength + 2, QLatin1Char('0'))));
    }
    SelectAllOnFocus(*edit);
    return edit;
}

// A button whose caption flips between two letters.
QPushButton* DirectionButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFixedWidth(button->sizeHint().height() * 3 / 2);
    return button;
}

}  // namespace

LocationWindow::LocationWindow(SettingsModel& settings, SharedState& state, Desktop& desktop,
                               std::filesystem::path dataFolder, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      settings_(settings),
      state_(state),
      desktop_(desktop),
      dataFolder_(std::move(dataFolder)) {
    setObjectName(QStringLiteral("Location"));
    setWindowTitle(QStringLiteral("Location"));
    setAttribute(Qt::WA_DeleteOnClose);
    BuildWidgets();
    wxtideLocations_->setVisible(!state_.WxtideExecutable.empty());
    LoadLocationList();
    RestoreWindowPosition(*this, settings_.Store(), kPositionName);
    CallOnExpose(*this, [this] { Form_Paint(); });
}

void LocationWindow::BuildWidgets() {
    auto* frame2 = new QGroupBox(QStringLiteral("Locations"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    selectLocation_ = new QComboBox(frame2);
    selectLocation_->setObjectName(QStringLiteral("SelectLocation"));
    selectLocation_->setEditable(true);
    selectLocation_->setInsertPolicy(QComboBox::NoInsert);
    selectLocation_->setMaxVisibleItems(20);
    selectLocation_->setMinimumContentsLength(36);
    selectLocation_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Typing part of a name offers the places that contain it.
    selectLocation_->completer()->setFilterMode(Qt::MatchContains);
    selectLocation_->completer()->setCompletionMode(QCompleter::PopupCompletion);
    selectLocation_->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    SelectAllOnFocus(*selectLocation_);
    wxtideLocations_ = new QCheckBox(QStringLiteral(" WXTIDE32"), frame2);
    wxtideLocations_->setObjectName(QStringLiteral("WXTIDE_Locations"));
    latitudeTxt_ = NamedLabel(QStringLiteral("LatitudeTxt"), frame2);
    locLatDir_ = NamedLabel(QStringLiteral("LocLatDir"), frame2);
    longitudeTxt_ = NamedLabel(QStringLiteral("LongitudeTxt"), frame2);
    locLonDir_ = NamedLabel(QStringLiteral("LocLonDir"), frame2);
    hemisphereTxt_ = NamedLabel(QStringLiteral("HemisphereTxt"), frame2);
    timeZnTxt_ = NamedLabel(QStringLiteral("TimeZnTxt"), frame2);
    timeZnLabel_ = NamedLabel(QStringLiteral("TimeZnLabel"), frame2);
    timeZnLabel_->setText(QStringLiteral("TmZone"));
    for (QLabel* value : {latitudeTxt_, longitudeTxt_}) {
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("000.00000")));
    }
    for (QLabel* value : {latitudeTxt_, locLatDir_, longitudeTxt_, locLonDir_, timeZnTxt_}) {
        value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    timeZnTxt_->setMinimumWidth(timeZnTxt_->fontMetrics().horizontalAdvance(QStringLiteral("gmt +00:00 ")));
    for (QLabel* direction : {locLatDir_, locLonDir_}) {
        direction->setAlignment(Qt::AlignCenter);
        direction->setMinimumWidth(direction->fontMetrics().horizontalAdvance(QStringLiteral("WW")));
    }

    auto* picked = new QGridLayout;
    picked->addWidget(new QLabel(QStringLiteral("Latitude"), frame2), 0, 0);
    picked->addWidget(latitudeTxt_, 0, 1);
    picked->addWidget(locLatDir_, 0, 2);
    picked->addWidget(new QLabel(QStringLiteral("Longitude"), frame2), 0, 4);
    picked->addWidget(longitudeTxt_, 0, 5);
    picked->addWidget(locLonDir_, 0, 6);
    picked->addWidget(hemisphereTxt_, 1, 0, 1, 3);
    picked->addWidget(timeZnLabel_, 1, 4);
    picked->addWidget(timeZnTxt_, 1, 5, 1, 2);
    picked->setColumnStretch(3, 1);
    auto* listLayout = new QVBoxLayout(frame2);
    listLayout->addWidget(selectLocation_);
    listLayout->addWidget(wxtideLocations_);
    listLayout->addLayout(picked);

    auto* frame1 = new QGroupBox(QStringLiteral("Location Setting"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    latitudeSetting_ = NamedEdit(QStringLiteral("LatitudeSetting"), kCoordinateLength, frame1);
    latSetDirCmd_ = DirectionButton(QStringLiteral("LatSetDirCmd"), QStringLiteral("N"), frame1);
    longitudeSetting_ = NamedEdit(QStringLiteral("LongitudeSetting"), kCoordinateLength, frame1);
    lonSetDirCmd_ = DirectionButton(QStringLiteral("LonSetDirCmd"), QStringLiteral("E"), frame1);
    locationName_ = NamedEdit(QStringLiteral("LocationName"), 0, frame1);
    nameLabel_ = NamedLabel(QStringLiteral("NameLabel"), frame1);
    nameLabel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    nameLabel_->hide();
    locationAbbrev_ = NamedEdit(QStringLiteral("LocationAbbrev"), static_cast<int>(files::kShortNameLength), frame1);
    latitudeSetting_->setToolTip(QStringLiteral("Degrees, or degrees:minutes:seconds"));
    longitudeSetting_->setToolTip(latitudeSetting_->toolTip());

    auto* setting = new QGridLayout(frame1);
    setting->addWidget(new QLabel(QStringLiteral("Latitude"), frame1), 0, 0);
    setting->addWidget(latitudeSetting_, 0, 1);
    setting->addWidget(latSetDirCmd_, 0, 2);
    setting->addWidget(new QLabel(QStringLiteral("Longitude"), frame1), 0, 4);
    setting->addWidget(longitudeSetting_, 0, 5);
    setting->addWidget(lonSetDirCmd_, 0, 6);
    setting->addWidget(new QLabel(QStringLiteral("Name"), frame1), 1, 0);
    setting->addWidget(locationName_, 1, 1, 1, 6);
    setting->addWidget(nameLabel_, 1, 1, 1, 6);
    setting->addWidget(new QLabel(QStringLiteral("Short Name"), frame1), 2, 0);
    setting->addWidget(locationAbbrev_, 2, 1);
    setting->setColumnStretch(3, 1);

    okCommand_ = new QPushButton(QStringLiteral("OK"), this);
    okCommand_->setObjectName(QStringLiteral("OKCommand"));
    auto* cancelCommand = new QPushButton(QStringLiteral("Cancel"), this);
    cancelCommand->setObjectName(QStringLiteral("CancelCommand"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okCommand_);
    buttons->addWidget(cancelCommand);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame2);
    layout->addWidget(frame1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(selectLocation_, &QComboBox::activated, this, &LocationWindow::SelectLocation_Click);
    connect(wxtideLocations_, &QCheckBox::toggled, this, &LocationWindow::WXTIDE_Locations_Click);
    const auto flip = [this](QPushButton* button, const QString& first, const QString& second) {
        button->setText(button->text() == first ? second : first);
        okCommand_->setFocus();
    };
    connect(latSetDirCmd_, &QPushButton::clicked, this,
            [this, flip] { flip(latSetDirCmd_, QStringLiteral("N"), QStringLiteral("S")); });
    connect(lonSetDirCmd_, &QPushButton::clicked, this,
            [this, flip] { flip(lonSetDirCmd_, QStringLiteral("E"), QStringLiteral("W")); });
    connect(okCommand_, &QPushButton::clicked, this, &LocationWindow::OKCommand_Click);
    connect(cancelCommand, &QPushButton::clicked, this, &LocationWindow::hide);
    new QShortcut(QKeySequence::Cancel, this, cancelCommand, &QPushButton::click);
}

// The window activates when it is shown and when the user comes back to it
// from another window of the program; coming back from a message box or from
// another program does not count, so a refusal leaves the entries alone.
bool LocationWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        Form_Activate();
        break;
    case QEvent::WindowDeactivate:
        QTimer::singleShot(0, this, [this] {
            QWidget* next = QApplication::activeWindow();
            leftForOtherWindow_ = next && next != this && !qobject_cast<QDialog*>(next);
        });
        break;
    case QEvent::WindowActivate:
        if (leftForOtherWindow_) Form_Activate();
        leftForOtherWindow_ = false;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void LocationWindow::LoadLocationList() {
    timeZnTxt_->show();
    timeZnLabel_->show();
    hemisphereTxt_->show();
    locationName_->setEnabled(true);
    FillList(files::ReadLocationCsv(dataFolder_ / "location.csv"), kLocationPrompt);
}

void LocationWindow::LoadStationList() {
    timeZnTxt_->hide();
    timeZnLabel_->hide();
    locationName_->setEnabled(false);
    locationName_->hide();
    nameLabel_->show();
    FillList(files::ReadWxtideStations(dataFolder_ / "WXTIDE32.DAT"), kStationPrompt);
}

void LocationWindow::FillList(const files::PlaceList& places, const QString& prompt) {
    places_ = places;
    picked_ = -1;
    QStringList names;
    names.reserve(static_cast<qsizetype>(places_.size()));
    for (const files::PlaceEntry& place : places_) names << FromFileText(place.name);
    selectLocation_->clear();
    selectLocation_->addItems(names);
    selectLocation_->setCurrentIndex(-1);
    selectLocation_->setEditText(prompt);
}

// The list source follows the stored choice each time the window comes up;
// without the tide program there is no station list to show.
void LocationWindow::Form_Activate() {
    if (state_.WxtideExecutable.empty()) return;
    wxtideLocations_->setChecked(settings_.Values().WxtideLocations);
}

void LocationWindow::Form_Paint() {
    const UserSettings& place = settings_.Values();
    latitudeSetting_->setText(Q(RealToSetting(std::fabs(place.Latitude))));
    latSetDirCmd_->setText(place.Latitude >= 0 ? QStringLiteral("N") : QStringLiteral("S"));
    longitudeSetting_->setText(Q(RealToSetting(std::fabs(place.Longitude))));
    lonSetDirCmd_->setText(place.Longitude >= 0 ? QStringLiteral("E") : QStringLiteral("W"));
    locationName_->setText(Q(place.LocationDesc));
    nameLabel_->setText(Q(place.LocationDesc) + QLatin1Char(' '));
    locationAbbrev_->setText(Q(place.LocationAbbrev));
}

void LocationWindow::WXTIDE_Locations_Click() {
    for (QLabel* label : {latitudeTxt_, longitudeTxt_, locLatDir_, locLonDir_, hemisphereTxt_, timeZnTxt_, nameLabel_}) {
        label->clear();
    }
    for (QLineEdit* edit : {latitudeSetting_, longitudeSetting_, locationAbbrev_, locationName_}) edit->clear();
    if (wxtideLocations_->isChecked()) {
        LoadStationList();
    } else {
        locationName_->show();
        nameLabel_->hide();
        LoadLocationList();
    }
}

void LocationWindow::SelectLocation_Click(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= places_.size()) return;
    picked_ = index;
    selectLocation_->setCurrentIndex(index);
    const files::PickedPlace place = files::DescribePickedPlace(places_[static_cast<std::size_t>(index)]);
    latitudeTxt_->setText(Q(place.latitudeText));
    locLatDir_->setText(Q(place.latitudeDirection));
    hemisphereTxt_->setText(Q(place.hemisphereText));
    longitudeTxt_->setText(Q(place.longitudeText));
    locLonDir_->setText(Q(place.longitudeDirection));
    // The picked zone is in force at once; OK stores it.
    settings_.Apply([&](UserSettings& s) { s.Zone.MinutesEast = place.zone.MinutesEast; });
    timeZnTxt_->setText(Q(place.zoneText));
    Command1_Click();
}

void LocationWindow::Command1_Click() {
    if (picked_ < 0) return;
    latitudeSetting_->setText(latitudeTxt_->text().trimmed());
    latSetDirCmd_->setText(locLatDir_->text());
    longitudeSetting_->setText(longitudeTxt_->text().trimmed());
    lonSetDirCmd_->setText(locLonDir_->text());
    const QString name = selectLocation_->currentText();
    locationName_->setText(name);
    nameLabel_->setText(name + QLatin1Char(' '));
    locationAbbrev_->setText(QString::fromStdU32String(files::ShortLocationName(name.toStdU32String())));
    okCommand_->setFocus();
}

void LocationWindow::Refuse(const QString& message, QWidget* focus) {
    desktop_.ShowMessage(this, kProgramTitle, message, Desktop::Icon::None, Desktop::Buttons::Ok);
    focus->setFocus();
}

void LocationWindow::OKCommand_Click() {
    const auto checked = files::CheckLocationEntry(locationName_->text().toStdString(),
                                                   latitudeSetting_->text().toStdString(),
                                                   longitudeSetting_->text().toStdString());
    if (!checked) {
        const std::string& field = checked.error().subject;
        QWidget* focus = field == files::kNameField        ? static_cast<QWidget*>(selectLocation_)
                         : field == files::kLongitudeField ? longitudeSetting_
                                                           : latitudeSetting_;
        Refuse(Q(checked.error().message), focus);
        return;
    }
    const files::CheckedEntry& entry = *checked;
    const bool north = latSetDirCmd_->text() == QLatin1String("N");
    const bool east = lonSetDirCmd_->text() == QLatin1String("E");
    if (locationAbbrev_->text().trimmed().isEmpty()) {
        locationAbbrev_->setText(locationName_->text().trimmed().left(static_cast<qsizetype>(files::kShortNameLength)));
    }
    settings_.Change([&](UserSettings& s) {
        s.Latitude = north ? entry.latitude : -entry.latitude;
        s.Longitude = east ? entry.longitude : -entry.longitude;
        s.LocationDesc = locationName_->text().toStdString();
        s.LocationAbbrev = locationAbbrev_->text().toStdString();
        // A place comes with its standard time: daylight saving is off until set again.
        s.Zone.DaylightSaving = false;
        s.WxtideLocations = wxtideLocations_->isChecked();
        s.Hemisphere = north ? Hemisphere::North : Hemisphere::South;
    });

    emit sunMoonRefreshRequested();
    emit redrawRequested();
    if (wxtideLocations_->isChecked()) emit timeZoneWindowRequested();
    close();
}

}  // namespace corvane::ui
