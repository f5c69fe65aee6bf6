/*
 * Lets the user set the observer's place. A combo box is filled either from location.csv or from
 * the tide program's station list. A pick shows the entry's coordinates, hemisphere, zone and tide
 * station in read-only labels, applies its zone to the settings at once, and TakePickedPlace
 * copies it into the editable fields. OK (AcceptChanges) checks the typed name and coordinates,
 * signs them by the captions of the N/S and E/W buttons, and stores everything in one settings
 * change. picked_ stays -1 until a pick; until then ShowCurrentLocation shows the zone of the
 * place in force rather than a picked one.
 */
#include "ui/LocationWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <array>
#include <cmath>

#include "core/UserSettings.h"
#include "files/LocationCsv.h"
#include "files/LocationEntry.h"
#include "files/PlaceFinder.h"
#include "files/PlaceSettings.h"
#include "files/WxtideStationList.h"
#include "format/NearbyStationText.h"
#include "ui/Desktop.h"
#include "ui/DialogKeys.h"
#include "ui/ExposeHook.h"
#include "ui/LogicTexts.h"
#include "ui/QtText.h"
#include "ui/WindowPlacement.h"

namespace corvane::ui {

namespace {

// Key under which RestoreWindowPosition looks up this window's position in the settings store.
constexpr std::string_view kPositionName = "Location";
// Title of the message box that Refuse shows.
const QString kProgramTitle = QStringLiteral("Corvane");
// Most characters a coordinate field takes; "000.00000", the width given to the picked coordinate
// labels, is also nine characters.
constexpr int kCoordinateLength = 9;

QLabel* NamedLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

// A maxLength of 0 means no length limit and the default width. Otherwise the edit is made wide
// enough for maxLength + 2 zeros; for 9 that is the width of eleven zeros.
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

// The compass points as the window shows them; the buttons' captions are
// what OK reads back.
//: One letter: north, on the button beside the latitude (south is "S")
QString LatitudeLetter(bool north) { return north ? LocationWindow::tr("N") : LocationWindow::tr("S"); }
//: One letter: east, on the button beside the longitude (west is "W")
QString LongitudeLetter(bool east) { return east ? LocationWindow::tr("E") : LocationWindow::tr("W"); }

// A button whose caption flips between two letters.
QPushButton* DirectionButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // One and a half times the button's height, e.g. 36 pixels for a height of 24: room for one
    // letter.
    button->setFixedWidth(button->sizeHint().height() * 3 / 2);
    return button;
}

// Latitude and longitude side by side on the first row of `grid`: a caption
// (made in `box`), the value and its direction each, the second from column 4.
void AddCoordinates(QGridLayout& grid, QWidget* box, const std::array<QWidget*, 4>& latitudeThenLongitude) {
    const std::array<QString, 2> captions{LocationWindow::tr("Latitude"), LocationWindow::tr("Longitude")};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        // Latitude fills columns 0 to 2 and longitude columns 4 to 6, leaving column 3 empty; each
        // grid stretches that column to part the two.
        const int column = static_cast<int>(i) * 4;
        grid.addWidget(new QLabel(captions[i], box), 0, column);
        // The array alternates value and direction, so pair i is at indexes 2i and 2i+1.
        grid.addWidget(latitudeThenLongitude[2 * i], 0, column + 1);
        grid.addWidget(latitudeThenLongitude[2 * i + 1], 0, column + 2);
    }
}

}  // namespace

LocationWindow::LocationWindow(SettingsModel& settings, std::string tideProgram, Desktop& desktop,
                               std::filesystem::path dataFolder, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      settings_(settings),
      tideProgram_(std::move(tideProgram)),
      desktop_(desktop),
      dataFolder_(std::move(dataFolder)) {
    setObjectName(QStringLiteral("Location"));
    setWindowTitle(tr("Location"));
    // close() in AcceptChanges destroys the window, while Cancel only hides it, so the loaded list
    // survives a Cancel.
    setAttribute(Qt::WA_DeleteOnClose);
    BuildWidgets();
    // Without a tide program the checkbox is hidden, and FollowStoredListChoice never checks it,
    // so the station list cannot be reached.
    tideStations_->setVisible(!tideProgram_.empty());
    // The location list is always loaded first; the stored choice of list is applied when the
    // window is shown.
    LoadLocationList();
    RestoreWindowPosition(*this, settings_.Store(), kPositionName);
    // Refills the setting fields from the settings on each expose, so edits left behind by a
    // Cancel do not reappear.
    CallOnExpose(*this, [this] { ShowCurrentLocation(); });
}

void LocationWindow::BuildWidgets() {
    auto* placeListBox = new QGroupBox(tr("Locations"), this);
    placeListBox->setObjectName(QStringLiteral("Frame2"));
    placeList_ = new QComboBox(placeListBox);
    placeList_->setObjectName(QStringLiteral("SelectLocation"));
    placeList_->setEditable(true);
    // Typed text is never added as an entry; Enter only searches the list with it.
    placeList_->setInsertPolicy(QComboBox::NoInsert);
    placeList_->setMaxVisibleItems(20);
    placeList_->setMinimumContentsLength(36);
    placeList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Typing part of a name offers the places that contain it.
    placeList_->completer()->setFilterMode(Qt::MatchContains);
    placeList_->completer()->setCompletionMode(QCompleter::PopupCompletion);
    placeList_->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    SelectAllOnFocus(*placeList_);
    tideStations_ = new QCheckBox(QStringLiteral(" WXTIDE32"), placeListBox);
    tideStations_->setObjectName(QStringLiteral("WXTIDE_Locations"));
    pickedLatitude_ = NamedLabel(QStringLiteral("LatitudeTxt"), placeListBox);
    pickedLatitudeDirection_ = NamedLabel(QStringLiteral("LocLatDir"), placeListBox);
    pickedLongitude_ = NamedLabel(QStringLiteral("LongitudeTxt"), placeListBox);
    pickedLongitudeDirection_ = NamedLabel(QStringLiteral("LocLonDir"), placeListBox);
    pickedHemisphere_ = NamedLabel(QStringLiteral("HemisphereTxt"), placeListBox);
    pickedZone_ = NamedLabel(QStringLiteral("TimeZnTxt"), placeListBox);
    pickedZoneHeading_ = NamedLabel(QStringLiteral("TimeZnLabel"), placeListBox);
    //: Short heading beside the picked place's offset from GMT, e.g. "gmt +01:00"
    pickedZoneHeading_->setText(tr("TmZone"));
    pickedZoneName_ = NamedLabel(QStringLiteral("ZoneNameTxt"), placeListBox);
    pickedTides_ = NamedLabel(QStringLiteral("TideStationTxt"), placeListBox);
    pickedTides_->setWordWrap(true);
    for (QLabel* value : {pickedLatitude_, pickedLongitude_}) {
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Wide enough for nine characters such as "000.00000", matching kCoordinateLength.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("000.00000")));
    }
    for (QLabel* value :
         {pickedLatitude_, pickedLatitudeDirection_, pickedLongitude_, pickedLongitudeDirection_, pickedZone_}) {
        value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    pickedZone_->setMinimumWidth(pickedZone_->fontMetrics().horizontalAdvance(QStringLiteral("gmt +00:00 ")));
    for (QLabel* direction : {pickedLatitudeDirection_, pickedLongitudeDirection_}) {
        direction->setAlignment(Qt::AlignCenter);
        // Two letters' width keeps one direction letter clear of the sunken frame.
        direction->setMinimumWidth(direction->fontMetrics().horizontalAdvance(QStringLiteral("WW")));
    }

    auto* picked = new QGridLayout;
    AddCoordinates(*picked, placeListBox,
                   {pickedLatitude_, pickedLatitudeDirection_, pickedLongitude_, pickedLongitudeDirection_});
    // Row 1 puts the hemisphere under the latitude and the zone heading and value under the
    // longitude.
    picked->addWidget(pickedHemisphere_, 1, 0, 1, 3);
    picked->addWidget(pickedZoneHeading_, 1, 4);
    picked->addWidget(pickedZone_, 1, 5, 1, 2);
    picked->addWidget(new QLabel(tr("Zone"), placeListBox), 2, 0);
    picked->addWidget(pickedZoneName_, 2, 1, 1, 6);
    picked->addWidget(new QLabel(tr("Tides"), placeListBox), 3, 0, Qt::AlignTop);
    picked->addWidget(pickedTides_, 3, 1, 1, 6);
    picked->setColumnStretch(3, 1);
    auto* listLayout = new QVBoxLayout(placeListBox);
    listLayout->addWidget(placeList_);
    listLayout->addWidget(tideStations_);
    listLayout->addLayout(picked);

    auto* settingBox = new QGroupBox(tr("Location Setting"), this);
    settingBox->setObjectName(QStringLiteral("Frame1"));
    latitudeEdit_ = NamedEdit(QStringLiteral("LatitudeSetting"), kCoordinateLength, settingBox);
    latitudeDirection_ = DirectionButton(QStringLiteral("LatSetDirCmd"), LatitudeLetter(true), settingBox);
    longitudeEdit_ = NamedEdit(QStringLiteral("LongitudeSetting"), kCoordinateLength, settingBox);
    longitudeDirection_ = DirectionButton(QStringLiteral("LonSetDirCmd"), LongitudeLetter(true), settingBox);
    nameEdit_ = NamedEdit(QStringLiteral("LocationName"), 0, settingBox);
    stationName_ = NamedLabel(QStringLiteral("NameLabel"), settingBox);
    stationName_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The label shares the name cell with nameEdit_ (added to the same cell below). The station
    // list shows the label, the location list the edit, never both.
    stationName_->hide();
    shortNameEdit_ = NamedEdit(QStringLiteral("LocationAbbrev"), static_cast<int>(files::kShortNameLength), settingBox);
    latitudeEdit_->setToolTip(tr("Degrees, or degrees:minutes:seconds"));
    longitudeEdit_->setToolTip(latitudeEdit_->toolTip());

    auto* setting = new QGridLayout(settingBox);
    AddCoordinates(*setting, settingBox, {latitudeEdit_, latitudeDirection_, longitudeEdit_, longitudeDirection_});
    setting->addWidget(new QLabel(tr("Name"), settingBox), 1, 0);
    setting->addWidget(nameEdit_, 1, 1, 1, 6);
    setting->addWidget(stationName_, 1, 1, 1, 6);
    setting->addWidget(new QLabel(tr("Short Name"), settingBox), 2, 0);
    setting->addWidget(shortNameEdit_, 2, 1);
    setting->setColumnStretch(3, 1);

    okButton_ = new QPushButton(tr("OK"), this);
    okButton_->setObjectName(QStringLiteral("OKCommand"));
    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("CancelCommand"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(placeListBox);
    layout->addWidget(settingBox);
    layout->addLayout(buttons);
    // The window takes its contents' size, so it shrinks when the station list hides the zone and
    // hemisphere labels.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // activated fires only on the user's choice, not on PickPlace's own setCurrentIndex, so
    // picking does not recurse.
    connect(placeList_, &QComboBox::activated, this, &LocationWindow::PickPlace);
    // Enter on a typed name searches rather than reaching the window's OK:
    // the list hands its keys to its text box past any filter, and the
    // completer's list hands the text box an Enter of its own.
    placeList_->installEventFilter(this);
    placeList_->lineEdit()->installEventFilter(this);
    // The filters return false when the text is empty or a list name. The Enter then passes on,
    // and a second call here also returns false.
    connect(placeList_->lineEdit(), &QLineEdit::returnPressed, this, &LocationWindow::SearchTypedName);
    connect(tideStations_, &QCheckBox::toggled, this, &LocationWindow::SwitchPlaceList);
    // Sets the other letter: "N" becomes "S", and any caption that is not the first letter becomes
    // it. Focus then moves to OK, so Enter accepts.
    const auto flip = [this](QPushButton* button, const QString& first, const QString& second) {
        button->setText(button->text() == first ? second : first);
        okButton_->setFocus();
    };
    connect(latitudeDirection_, &QPushButton::clicked, this,
            [this, flip] { flip(latitudeDirection_, LatitudeLetter(true), LatitudeLetter(false)); });
    connect(longitudeDirection_, &QPushButton::clicked, this,
            [this, flip] { flip(longitudeDirection_, LongitudeLetter(true), LongitudeLetter(false)); });
    connect(okButton_, &QPushButton::clicked, this, &LocationWindow::AcceptChanges);
    // Cancel stores nothing, but a zone a pick already applied stays in the settings.
    connect(cancelButton, &QPushButton::clicked, this, &LocationWindow::hide);
    GiveDialogKeys(*this, {okButton_}, {cancelButton});
}

// The window activates when it is shown and when the user comes back to it
// from another window of the program; coming back from a message box or from
// another program does not count, so a refusal leaves the entries alone.
bool LocationWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        FollowStoredListChoice();
        break;
    case QEvent::WindowDeactivate:
        // Deferred to the event loop so that activeWindow names the window that took over rather
        // than the state during the switch.
        QTimer::singleShot(0, this, [this] {
            QWidget* next = QApplication::activeWindow();
            // True only for another window of this program that is not a dialog. Null means
            // another program; a message box is a QDialog.
            leftForOtherWindow_ = next && next != this && !qobject_cast<QDialog*>(next);
        });
        break;
    case QEvent::WindowActivate:
        if (leftForOtherWindow_) FollowStoredListChoice();
        // Cleared on every activation, so a later return from a message box does not refollow the
        // stored choice.
        leftForOtherWindow_ = false;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void LocationWindow::LoadLocationList() {
    // Undoes LoadStationList's hiding, but the name edit itself is shown by SwitchPlaceList.
    pickedZone_->show();
    pickedZoneHeading_->show();
    pickedHemisphere_->show();
    nameEdit_->setEnabled(true);
    FillList(files::ReadLocationCsv(dataFolder_ / "location.csv"));
    // The location list's prompt is real edit text, not a placeholder, so the station list's
    // placeholder must go.
    placeList_->lineEdit()->setPlaceholderText(QString());
    //: Shown in the list's box until a place is picked or typed
    placeList_->setEditText(tr(" Select or Enter a location, click arrow"));
}

void LocationWindow::LoadStationList() {
    pickedZone_->hide();
    pickedZoneHeading_->hide();
    nameEdit_->setEnabled(false);
    nameEdit_->hide();
    stationName_->show();
    FillList(files::ReadWxtideStations(dataFolder_ / "WXTIDE32.DAT"));
    // Shown until the user types, never part of what is typed.
    placeList_->setEditText(QString());
    placeList_->lineEdit()->setPlaceholderText(tr(" Select a location, click arrow"));
}

void LocationWindow::FillList(const files::PlaceList& places) {
    // A fresh list means no pick. ShowCurrentLocation again shows the zone in force, and
    // TakePickedPlace copies nothing.
    places_ = places;
    picked_ = -1;
    QStringList names;
    names.reserve(static_cast<qsizetype>(places_.size()));
    for (const files::PlaceEntry& place : places_) names << FromFileText(place.name);
    placeList_->clear();
    placeList_->addItems(names);
    // Index -1 leaves no entry selected, so the prompt text stays in the box.
    placeList_->setCurrentIndex(-1);
}

// The list source follows the stored choice each time the window comes up;
// without the tide program there is no station list to show.
void LocationWindow::FollowStoredListChoice() {
    if (tideProgram_.empty()) return;
    tideStations_->setChecked(settings_.Values().WxtideLocations);
}

void LocationWindow::ShowCurrentLocation() {
    const UserSettings& place = settings_.Values();
    // The field holds the magnitude and the button the sign: a latitude of -33.9 shows 33.9 with
    // "S".
    latitudeEdit_->setText(Q(RealToSetting(std::fabs(place.Place.Latitude))));
    latitudeDirection_->setText(LatitudeLetter(place.Place.Latitude >= 0));
    longitudeEdit_->setText(Q(RealToSetting(std::fabs(place.Place.Longitude))));
    longitudeDirection_->setText(LongitudeLetter(place.Place.Longitude >= 0));
    nameEdit_->setText(Q(place.Place.Name));
    stationName_->setText(Q(place.Place.Name) + QLatin1Char(' '));
    shortNameEdit_->setText(Q(place.LocationAbbrev));
    // After a pick, the labels keep what the pick set.
    if (picked_ < 0) ShowZoneAndTidesOf(place.Place.Name, place.Place.Zone);
}

// Before a pick, what the place in force has: its zone, and its tides when the lists know it.
void LocationWindow::ShowZoneAndTidesOf(const std::string& placeName, const ZoneChoice& zone) {
    // Lists() reads both place lists the first time, for zones and stations.
    const std::optional<files::NamedPlace> found = files::FindNamedPlace(placeName, Lists());
    //: The zone in force is a number of hours from GMT, not a named zone
    pickedZoneName_->setText(zone.IsNamed() ? Q(zone.Name) : tr("fixed offset"));
    pickedTides_->setText(found ? FromFileText(TideStationText(*found)) : QString());
}

void LocationWindow::SwitchPlaceList() {
    // Clears every label and field so nothing of the other list's pick survives the switch.
    for (QLabel* label : {pickedLatitude_, pickedLongitude_, pickedLatitudeDirection_, pickedLongitudeDirection_,
                          pickedHemisphere_, pickedZone_, pickedZoneName_, pickedTides_, stationName_}) {
        label->clear();
    }
    // Reset so that OK on an unpicked station asks for a zone.
    pickGaveZone_ = false;
    for (QLineEdit* edit : {latitudeEdit_, longitudeEdit_, shortNameEdit_, nameEdit_}) edit->clear();
    if (tideStations_->isChecked()) {
        LoadStationList();
    } else {
        // LoadLocationList only enables the name edit; it is made visible here, and the station
        // label hidden.
        nameEdit_->show();
        stationName_->hide();
        LoadLocationList();
    }
}

void LocationWindow::PickPlace(int index) {
    // Ignores -1, as findText returns for a missing name, and any index beyond the list.
    if (index < 0 || static_cast<std::size_t>(index) >= places_.size()) return;
    picked_ = index;
    // Selects the entry so currentText is the picked name that TakePickedPlace copies.
    placeList_->setCurrentIndex(index);
    const files::PickedPlace place = files::DescribePickedPlace(places_[static_cast<std::size_t>(index)]);
    pickedLatitude_->setText(Q(place.latitudeText));
    // The files give "N" or "E" for north or east; the label shows the translated letter instead.
    pickedLatitudeDirection_->setText(LatitudeLetter(place.latitudeDirection == "N"));
    pickedHemisphere_->setText(TranslatedPhrase(place.hemisphereText));
    pickedLongitude_->setText(Q(place.longitudeText));
    pickedLongitudeDirection_->setText(LongitudeLetter(place.longitudeDirection == "E"));
    // The picked zone is in force at once; OK stores it. A place or station
    // with a zone name (a station without one: its nearest town's) brings
    // its clock; a town without one its hours, as ever; a station with
    // neither leaves the zone alone.
    const files::PlaceEntry& entry = places_[static_cast<std::size_t>(index)];
    const bool isTown = entry.kind == files::PlaceKind::Town;
    const std::optional<files::NamedPlace> found = files::FindNamedPlace(entry.name, Lists());
    // The found name counts only when ZoneNamed accepts it; otherwise it is treated as none.
    const std::string zoneName = found && ZoneNamed(found->zoneName) ? found->zoneName : std::string();
    // A town always counts as giving a zone. A station without a zone name does not, so OK then
    // emits timeZoneWindowRequested.
    pickGaveZone_ = isTown || !zoneName.empty();
    // The current zone is passed in so that PickedZone can keep it when the entry has none.
    settings_.Apply([&](UserSettings& s) { s.Place.Zone = files::PickedZone(entry, zoneName, s.Place.Zone); });
    pickedZone_->setText(Q(place.zoneText));
    //: The lists name no time zone for the picked place
    pickedZoneName_->setText(zoneName.empty() ? tr("none on record") : Q(zoneName));
    pickedTides_->setText(found ? FromFileText(TideStationText(*found)) : QString());
    // Copies the pick into the editable fields.
    TakePickedPlace();
}

bool LocationWindow::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == placeList_ || watched == placeList_->lineEdit()) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The key is consumed only when a search ran; otherwise Enter reaches the combo box as
        // usual.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return SearchTypedName();
    }
    return QWidget::eventFilter(watched, event);
}

bool LocationWindow::SearchTypedName() {
    const QString typed = placeList_->currentText().trimmed();
    // MatchFixedString ignores case, so "cape town" matching an entry "Cape Town" is left for the
    // list to pick.
    if (typed.isEmpty() || placeList_->findText(typed, Qt::MatchFixedString) >= 0) return false;
    // The list on show alone: a pick from it is what OK stores.
    files::PlaceLists shown;
    shown.places = places_;
    const files::PlaceSearch search = files::FindPlace(typed.toStdString(), shown);
    if (search.found) {
        // The found name is looked up in the list; PickPlace ignores -1 if it is missing.
        PickPlace(placeList_->findText(Q(search.found->place.name), Qt::MatchFixedString));
    } else if (search.several) {
        //: Heading of the choices offered when a typed name fits several places
        OfferChoices(tr("Several places fit:"), search.candidates);
    } else if (!search.candidates.empty()) {
        //: Heading of the choices offered when no place has the typed name
        OfferChoices(tr("No place of that name. The closest:"), search.candidates);
    }
    // True even when nothing fits and there are no candidates: Enter is consumed and nothing
    // happens.
    return true;
}

void LocationWindow::OfferChoices(const QString& heading, const std::vector<std::string>& names) {
    // One menu is made on first use and rebuilt for each offer.
    if (!choices_) {
        choices_ = new QMenu(this);
        choices_->setObjectName(QStringLiteral("PlaceChoices"));
    }
    choices_->clear();
    // A heading the menu's width is made to hold, unlike a section's.
    choices_->addAction(heading)->setEnabled(false);
    choices_->addSeparator();
    for (const std::string& name : names) {
        const int index = placeList_->findText(Q(name), Qt::MatchFixedString);
        // Candidates not in the shown list are left out.
        if (index < 0) continue;
        choices_->addAction(Q(name), this, [this, index] { PickPlace(index); });
    }
    // Pops up just below the combo box.
    choices_->popup(placeList_->mapToGlobal(QPoint(0, placeList_->height())));
}

const files::PlaceLists& LocationWindow::Lists() {
    // Read once and kept for the window's life, across switches of list.
    if (!lists_) lists_ = files::ReadPlaceLists(dataFolder_);
    return *lists_;
}

void LocationWindow::TakePickedPlace() {
    // Without a pick, the fields keep what the user typed.
    if (picked_ < 0) return;
    latitudeEdit_->setText(pickedLatitude_->text().trimmed());
    latitudeDirection_->setText(pickedLatitudeDirection_->text());
    longitudeEdit_->setText(pickedLongitude_->text().trimmed());
    longitudeDirection_->setText(pickedLongitudeDirection_->text());
    const QString name = placeList_->currentText();
    nameEdit_->setText(name);
    stationName_->setText(name + QLatin1Char(' '));
    // The short name is derived from the full picked name.
    shortNameEdit_->setText(QString::fromStdString(files::ShortLocationName(name.toStdString())));
    okButton_->setFocus();
}

void LocationWindow::Refuse(const QString& message, QWidget* focus) {
    desktop_.ShowMessage(this, kProgramTitle, message, Desktop::Icon::None, Desktop::Buttons::Ok);
    focus->setFocus();
}

void LocationWindow::AcceptChanges() {
    const auto checked = files::CheckLocationEntry(nameEdit_->text().toStdString(),
                                                   latitudeEdit_->text().toStdString(),
                                                   longitudeEdit_->text().toStdString());
    if (!checked) {
        const std::string& field = checked.error().subject;
        // The failing field picks where focus goes: the name to the list box, longitude to its
        // edit, anything else to latitude.
        QWidget* focus = field == files::kNameField        ? static_cast<QWidget*>(placeList_)
                         : field == files::kLongitudeField ? longitudeEdit_
                                                           : latitudeEdit_;
        Refuse(TranslatedPhrase(checked.error().message), focus);
        return;
    }
    const files::CheckedEntry& entry = *checked;
    // The caption of the direction button gives the sign: "S" makes north false, so the latitude
    // is stored negative and the hemisphere South.
    const bool north = latitudeDirection_->text() == LatitudeLetter(true);
    const bool east = longitudeDirection_->text() == LongitudeLetter(true);
    // An empty short name takes the first kShortNameLength characters of the name.
    if (shortNameEdit_->text().trimmed().isEmpty()) {
        shortNameEdit_->setText(nameEdit_->text().trimmed().left(static_cast<qsizetype>(files::kShortNameLength)));
    }
    // All fields, the list choice and the hemisphere go in one change.
    settings_.Change([&](UserSettings& s) {
        s.Place.Latitude = north ? entry.latitude : -entry.latitude;
        s.Place.Longitude = east ? entry.longitude : -entry.longitude;
        s.Place.Name = nameEdit_->text().toStdString();
        s.LocationAbbrev = shortNameEdit_->text().toStdString();
        s.WxtideLocations = tideStations_->isChecked();
        s.Hemisphere = north ? Hemisphere::North : Hemisphere::South;
    });

    // On the station list, with no pick or a pick that gave no zone, the signal asks for a zone
    // before the window closes.
    if (tideStations_->isChecked() && !pickGaveZone_) emit timeZoneWindowRequested();
    // WA_DeleteOnClose makes this close destroy the window.
    close();
}

}  // namespace corvane::ui
