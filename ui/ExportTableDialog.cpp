/*
 * Collects a date span, a table format, a target file and a tides choice, then writes the table.
 * Save runs Export, and the dialog closes only when Export returns true. Export checks the span
 * and the file name, and builds day settings from the settings in force and the clock. It computes
 * the days under a progress dialog that can be stopped, and adds tides when asked. It renders the
 * whole table in memory and writes the file in a single call only after that.
 */
#include "ui/ExportTableDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <sstream>

#include "base/CalendarDate.h"
#include "core/FileWriter.h"
#include "day/DayComputation.h"
#include "day/DayTides.h"
#include "files/PlaceByName.h"
#include "format/NearbyStationText.h"
#include "format/SolunarTable.h"
#include "ui/BusyPointer.h"
#include "ui/Desktop.h"
#include "ui/QtText.h"

namespace corvane::ui {

namespace {

// The combo box's item order is kForms' order, so MatchExtension can index kForms by the current
// index.
struct FormChoice {
    const char* label;
    const char* name;  // as TableFormatNamed reads it
    const char* extension;
};
constexpr FormChoice kForms[] = {
    {"Calendar (iCalendar)", "ics", "ics"},
    {"Spreadsheet (CSV)", "csv", "csv"},
    {"Text table", "text", "txt"},
    {"JSON", "json", "json"},
};

// Copies year, month and day field by field.
LocalDate DateOf(const QDate& date) { return {date.year(), date.month(), date.day()}; }

}  // namespace

ExportTableDialog::ExportTableDialog(const SettingsModel& settings, Desktop& desktop, std::filesystem::path dataFolder,
                                     const QDate& from, QWidget* parent)
    : QDialog(parent), settings_(settings), desktop_(desktop), dataFolder_(std::move(dataFolder)),
      from_(new QDateEdit(from, this)),
      to_(new QDateEdit(from.addMonths(1).addDays(-1), this)), format_(new QComboBox(this)),
      file_(new QLineEdit(this)), tides_(new QCheckBox(tr("Include the &day's tides"), this)) {
    setWindowTitle(tr("Export Solunar Table"));
    for (QDateEdit* edit : {from_, to_}) {
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        edit->setCalendarPopup(true);
        // Both edits only allow dates from 1 January of the first supported year to 31 December of
        // the last.
        edit->setDateRange(QDate(kSupportedYears.First, 1, 1), QDate(kSupportedYears.Last, 12, 31));
    }
    from_->setObjectName(QStringLiteral("from"));
    to_->setObjectName(QStringLiteral("to"));
    format_->setObjectName(QStringLiteral("format"));
    file_->setObjectName(QStringLiteral("file"));
    tides_->setObjectName(QStringLiteral("IncludeTides"));
    tides_->setToolTip(tr("High and low waters of the station the Solunar Effect window shows for the place"));
    // The item data carries the untranslated format name, so translating the label never changes
    // which format is written.
    for (const FormChoice& form : kForms) format_->addItem(tr(form.label), QString::fromLatin1(form.name));
    // The default name ends in .ics to match the first form, which the combo box starts on.
    file_->setText(QDir::home().filePath(QStringLiteral("solunar-table.ics")));

    auto* browse = new QPushButton(tr("&Browse..."), this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(file_, 1);
    fileRow->addWidget(browse);
    auto* form = new QFormLayout;
    form->addRow(tr("&From:"), from_);
    form->addRow(tr("&To:"), to_);
    form->addRow(tr("F&ormat:"), format_);
    // A row of two widgets gives its label no buddy, which would show the "&".
    auto* fileLabel = new QLabel(tr("F&ile:"), this);
    fileLabel->setBuddy(file_);
    form->addRow(fileLabel, fileRow);
    // An empty label puts the check box in the field column.
    form->addRow(QString(), tides_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(browse, &QPushButton::clicked, this, &ExportTableDialog::Browse);
    connect(format_, &QComboBox::currentIndexChanged, this, &ExportTableDialog::MatchExtension);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (Export()) accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ExportTableDialog::MatchExtension() {
    const QFileInfo info(file_->text());
    // Text with no file name, such as an empty field or a path ending in a separator, is left
    // alone. Only the last suffix is replaced: "a.b.ics" becomes "a.b.csv" under CSV, and a name
    // without a suffix gains one.
    if (info.fileName().isEmpty()) return;
    const QString extension = QString::fromLatin1(kForms[format_->currentIndex()].extension);
    file_->setText(info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + extension));
}

void ExportTableDialog::Browse() {
    // Cancelling returns an empty name, which keeps the current text.
    const QString chosen = QFileDialog::getSaveFileName(this, windowTitle(), file_->text());
    if (!chosen.isEmpty()) file_->setText(chosen);
}

bool ExportTableDialog::Export() {
    // Warns and returns false, which keeps the dialog open.
    const auto refuse = [this](const QString& why) {
        desktop_.ShowMessage(this, windowTitle(), why, Desktop::Icon::Warning);
        return false;
    };
    const LocalDate from = DateOf(from_->date());
    const LocalDate to = DateOf(to_->date());
    // TableDayCount both checks the span and gives the day count that becomes the progress
    // maximum. Its error text is shown as it stands.
    const Result<int> count = day::TableDayCount(from, to);
    if (!count) return refuse(Q(count.error().message));
    // A name of only spaces counts as none.
    if (file_->text().trimmed().isEmpty()) return refuse(tr("Choose a file to write."));

    day::DaySettings settings;
    settings.Settings = settings_.Values();
    const UserSettings& user = settings.Settings;
    settings.Lengths = {user.ActivityMajorPeriod, user.ActivityMinorPeriod, user.ActivityTimeAdjustment};
    // The clock is read once. Its time of day goes into the settings and the same instant becomes
    // the table's creation time, so the two agree.
    const QDateTime now = desktop_.Now();
    settings.Hour = now.time().hour();
    settings.Minute = now.time().minute();
    settings.Second = now.time().second();

    QProgressDialog progress(tr("Computing the solunar table..."), tr("Stop"), 0, *count, this);
    progress.setWindowModality(Qt::WindowModal);
    // The progress dialog appears only when computing takes longer than 400 ms.
    progress.setMinimumDuration(400);
    // Each report moves the bar and processes events so Stop can be pressed. Returning false once
    // Stop is pressed ends the computation, and it then yields no days.
    auto days = day::ComputeTable(settings, from, to, [&progress](int done, int) {
        progress.setValue(done);
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    });
    if (!days) return false;  // stopped by the user: nothing written
    if (tides_->isChecked()) {
        const BusyPointer busy;
        // The station comes from the place and station lists in the data folder, looked up by the
        // place's name, under a busy pointer while they are read.
        const auto station = files::TideStationOfPlace(settings.Settings.Place.Name, files::ReadPlaceLists(dataFolder_));
        if (station) {
            settings.TideStation = *station;
            day::AddTableTides(*days, settings);
        } else {
            // Without a station, every day gets the same tide table holding only the text for no
            // nearby station.
            const solunar::TideTable none{NearbyStationText(std::nullopt), {}, {}, false};
            for (day::TableDay& day : *days) day.Result.Tide = none;
        }
    }

    std::ostringstream text;
    // The chosen item's data gives the name TableFormatNamed reads.
    const auto tableFormat = format::TableFormatNamed(format_->currentData().toString().toStdString());
    const auto created = std::chrono::sys_seconds{std::chrono::seconds{now.toSecsSinceEpoch()}};
    // The whole table is formatted into memory before anything is written.
    format::WriteTable(*tableFormat, *days, settings, created, text);
    // The writer's own error message is shown to the user.
    if (const Result<void> written = WriteWholeFile(file_->text().toStdString(), text.str()); !written) {
        return refuse(QString::fromStdString(written.error().message));
    }
    return true;
}

}  // namespace corvane::ui
