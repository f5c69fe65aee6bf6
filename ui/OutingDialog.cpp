#include "ui/OutingDialog.h"

#include <QCompleter>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "ui/QtText.h"

namespace corvane::ui {

namespace {

QDoubleSpinBox* DegreesBox(double limit, double value, const char* name, QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(-limit, limit);
    box->setDecimals(4);
    box->setValue(value);
    return box;
}

}  // namespace

OutingDialog::OutingDialog(const journal::Outing& outing, const QStringList& species, QWidget* parent)
    : QDialog(parent), original_(outing) {
    setWindowTitle(outing.Id == 0 ? tr("Log a trip") : tr("Edit trip"));
    date_ = new QDateEdit(QDate(outing.Date.Year, outing.Date.Month, outing.Date.Day), this);
    date_->setObjectName(QStringLiteral("date"));
    date_->setCalendarPopup(true);
    date_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    date_->setDateRange(QDate(journal::kFirstYear, 1, 1), QDate(journal::kLastYear, 12, 31));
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
    completer->setFilterMode(Qt::MatchContains);
    species_->setCompleter(completer);
    place_ = new QLineEdit(Q(outing.Place.Name), this);
    place_->setObjectName(QStringLiteral("place"));
    latitude_ = DegreesBox(90, outing.Place.Latitude, "latitude", this);
    longitude_ = DegreesBox(180, outing.Place.Longitude, "longitude", this);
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
    form->addRow(tr("P&lace"), place_);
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
    journal::Outing outing = original_;
    const QDate date = date_->date();
    outing.Date = {date.year(), date.month(), date.day()};
    outing.StartMinute = start_->time().hour() * 60 + start_->time().minute();
    outing.Hours = hours_->value();
    outing.Catch = catch_->value();
    outing.Species = species_->text().trimmed().toStdString();
    outing.Place = {place_->text().trimmed().toStdString(), latitude_->value(), longitude_->value()};
    outing.Notes = notes_->toPlainText().toStdString();
    return outing;
}

void OutingDialog::accept() {
    if (const Result<void> checked = journal::CheckOuting(Outing()); !checked) {
        problem_->setText(Q(checked.error().message));
        problem_->show();
        return;
    }
    QDialog::accept();
}

}  // namespace corvane::ui
