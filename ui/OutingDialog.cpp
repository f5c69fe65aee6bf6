/*
 * Edits a copy of one outing: the fields are filled from it, and Outing() rebuilds an outing from
 * original_, place_ and the fields. Renaming the place looks the new name up through findPlace_. A
 * hit replaces place_ and the coordinate fields. A miss sets positionWanted_ until a coordinate is
 * edited by hand. accept checks the name once more, then refuses while a position is wanted or
 * CheckOuting rejects the result, showing the reason below the form.
 */
#include "ui/OutingDialog.h"

#include <QCompleter>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "base/CalendarDate.h"
#include "ui/QtText.h"

namespace corvane::ui {

namespace {

// A date field that takes a date typed as it shows it: "2026-07-04". The
// field moves to the next part by itself once a part is full, so the "-"
// typed after it would otherwise skip a part as well.
class TypedDateEdit final : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int at = lineEdit()->cursorPosition();
        const QString shown = lineEdit()->text();
        // Typing "2026-": once "2026" is full the cursor sits after the "-", so the typed "-"
        // finds one before it and is dropped.
        if (event->text() == QStringLiteral("-") && at > 0 && at <= shown.size() && shown[at - 1] == u'-') {
            event->accept();
            return;
        }
        QDateEdit::keyPressEvent(event);
    }
};

// Degrees within −limit..limit to four decimals; 90 serves latitude, 180 longitude.
QDoubleSpinBox* DegreesBox(double limit, double value, const char* name, QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(-limit, limit);
    box->setDecimals(4);
    box->setValue(value);
    return box;
}

}  // namespace

OutingDialog::OutingDialog(const journal::Outing& outing, const QStringList& species, journal::PlaceFinder findPlace,
                           QWidget* parent)
    : QDialog(parent), original_(outing), findPlace_(std::move(findPlace)), place_(outing.Place) {
    // Id 0 is taken as a new trip for the title.
    setWindowTitle(outing.Id == 0 ? tr("Log a trip") : tr("Edit trip"));
    date_ = new TypedDateEdit(QDate(outing.Date.Year, outing.Date.Month, outing.Date.Day), this);
    date_->setObjectName(QStringLiteral("date"));
    date_->setCalendarPopup(true);
    date_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    date_->setDateRange(QDate(kSupportedYears.First, 1, 1), QDate(kSupportedYears.Last, 12, 31));
    date_->installEventFilter(this);
    // StartMinute splits into hours and minutes: 390 gives 06:30.
    start_ = new QTimeEdit(QTime(outing.StartMinute / 60, outing.StartMinute % 60), this);
    start_->setObjectName(QStringLiteral("start"));
    start_->setDisplayFormat(QStringLiteral("HH:mm"));
    hours_ = new QDoubleSpinBox(this);
    hours_->setObjectName(QStringLiteral("hours"));
    hours_->setRange(journal::kMinHours, journal::kMaxHours);
    hours_->setDecimals(2);
    hours_->setSingleStep(0.5);
    hours_->setValue(outing.Hours);
    catch_ = new QSpinBox(this);
    catch_->setObjectName(QStringLiteral("catch"));
    catch_->setRange(0, journal::kMaxCatch);
    catch_->setValue(outing.Catch);
    species_ = new QLineEdit(Q(outing.Species), this);
    species_->setObjectName(QStringLiteral("species"));
    auto* completer = new QCompleter(species, species_);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    // Matches anywhere in a name, ignoring case: "trout" offers "Brown Trout".
    completer->setFilterMode(Qt::MatchContains);
    species_->setCompleter(completer);
    placeName_ = new QLineEdit(Q(outing.Place.Name), this);
    placeName_->setObjectName(QStringLiteral("place"));
    latitude_ = DegreesBox(90, outing.Place.Latitude, "latitude", this);
    longitude_ = DegreesBox(180, outing.Place.Longitude, "longitude", this);
    connect(placeName_, &QLineEdit::editingFinished, this, &OutingDialog::PlaceRenamed);
    for (QDoubleSpinBox* box : {latitude_, longitude_}) {
        // A coordinate edited by hand answers a wanted position; PlaceRenamed blocks these signals
        // when it sets them itself.
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] { positionWanted_ = false; });
    }
    notes_ = new QPlainTextEdit(Q(outing.Notes), this);
    notes_->setObjectName(QStringLiteral("notes"));
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("problem"));
    problem_->setStyleSheet(QStringLiteral("color: #b00000"));
    problem_->hide();

    auto* form = new QFormLayout;
    form->addRow(tr("&Date"), date_);
    form->addRow(tr("&Start"), start_);
    form->addRow(tr("&Hours fished"), hours_);
    form->addRow(tr("&Catch"), catch_);
    form->addRow(tr("S&pecies"), species_);
    form->addRow(tr("P&lace"), placeName_);
    form->addRow(tr("Latitude (north +)"), latitude_);
    form->addRow(tr("Longitude (east +)"), longitude_);
    form->addRow(tr("&Notes"), notes_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &OutingDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &OutingDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
}

journal::Outing OutingDialog::Outing() const {
    // Starts from original_, so fields the dialog does not show, such as Id, carry through
    // unchanged.
    journal::Outing outing = original_;
    const QDate date = date_->date();
    outing.Date = {date.year(), date.month(), date.day()};
    outing.StartMinute = start_->time().hour() * 60 + start_->time().minute();
    outing.Hours = hours_->value();
    outing.Catch = catch_->value();
    outing.Species = species_->text().trimmed().toStdString();
    // place_ brings the rest of the site, and the fields then set its name and coordinates.
    outing.Place = place_;
    outing.Place.Name = placeName_->text().trimmed().toStdString();
    outing.Place.Latitude = latitude_->value();
    outing.Place.Longitude = longitude_->value();
    // Notes keep their whitespace; species and place name are trimmed.
    outing.Notes = notes_->toPlainText().toStdString();
    return outing;
}

bool OutingDialog::eventFilter(QObject* watched, QEvent* event) {
    // Reached other than by a click (the dialog opening, Tab), the date field
    // starts at its year, so that a date typed as it shows ("2026-07-04") is
    // that date; at its cursor's part, the year's digits would go to the day.
    if (watched == date_ && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
        // Deferred by a zero timer so the section is chosen after the field has dealt with its
        // focus-in.
        QTimer::singleShot(0, date_, [this] { date_->setSelectedSection(QDateTimeEdit::YearSection); });
    }
    return QDialog::eventFilter(watched, event);
}

void OutingDialog::PlaceRenamed() {
    const std::string name = placeName_->text().trimmed().toStdString();
    // An empty or unchanged name does nothing, so the call from accept leaves a found place and
    // positionWanted_ as they were.
    if (name == place_.Name || name.empty()) return;
    // Stored before the lookup, so a repeat of the same name returns early above.
    place_.Name = name;
    const std::optional<Site> found = findPlace_ ? findPlace_(name) : std::nullopt;
    if (found) {
        place_ = *found;
        // The site found keeps the name as typed.
        place_.Name = name;
        const QSignalBlocker keepLatitude(latitude_), keepLongitude(longitude_);
        latitude_->setValue(found->Latitude);
        longitude_->setValue(found->Longitude);
        positionWanted_ = false;
        problem_->hide();
        return;
    }
    // Never the old place's position under the new name.
    positionWanted_ = true;
    problem_->setText(tr("No position is known for %1: give its latitude and longitude.").arg(Q(name)));
    problem_->show();
    latitude_->setFocus();
}

void OutingDialog::accept() {
    // Looks up a name still being edited; a name already handled returns at once.
    PlaceRenamed();
    if (positionWanted_) {
        problem_->show();
        return;
    }
    // Checked as Outing() would return it, so OK closes only on an outing CheckOuting accepts.
    if (const Result<void> checked = journal::CheckOuting(Outing()); !checked) {
        problem_->setText(Q(checked.error().message));
        problem_->show();
        return;
    }
    QDialog::accept();
}

}  // namespace corvane::ui
