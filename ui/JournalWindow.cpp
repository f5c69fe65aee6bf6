/*
 * Shows the trip journal in a window with a Trips tab and an Evidence tab. The Trips tab holds a
 * filterable, sortable table over an OutingTableModel. The journal is opened read-only on a worker
 * thread, and the journal buttons stay disabled until JournalRead installs the store. Actions call
 * WaitForJournal before touching the store; the first change reopens the file for writing through
 * WritableJournal and keeps that store. Each reload bumps tripsVersion_, and evidence ratings are
 * computed on a second worker and cached by settings and trips version.
 */
#include "ui/JournalWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <set>
#include <sstream>

#include "journal/JournalDays.h"
#include "journal/JournalPlaces.h"
#include "core/UserSettings.h"
#include "core/FileReader.h"
#include "core/FileWriter.h"
#include "journal/JournalCalibration.h"
#include "journal/OutingCsv.h"
#include "ui/BusyPointer.h"
#include "ui/CalibrationDialog.h"
#include "ui/Desktop.h"
#include "ui/EvidenceView.h"
#include "ui/JournalImportDialog.h"
#include "ui/OutingDialog.h"
#include "ui/OutingTableModel.h"
#include "ui/QtText.h"

namespace corvane::ui {

namespace {

// toSecsSinceEpoch truncates, so any sub-second part of the clock is dropped.
Instant InstantOfClock(const QDateTime& clock) { return Instant{std::chrono::seconds{clock.toSecsSinceEpoch()}}; }

// The journal's trips newest first, as the table shows them.
Result<std::vector<journal::Outing>> NewestFirst(const journal::JournalStore& journal) {
    Result<std::vector<journal::Outing>> trips = journal.List();
    if (trips) std::reverse(trips->begin(), trips->end());
    return trips;
}

// Returns the distinct, non-empty species for the outing dialog's choices. std::set both removes
// repeats and orders them by byte value.
QStringList SpeciesOf(const std::vector<journal::Outing>& outings) {
    std::set<std::string> names;
    for (const journal::Outing& outing : outings) {
        if (!outing.Species.empty()) names.insert(outing.Species);
    }
    QStringList species;
    for (const std::string& name : names) species << Q(name);
    return species;
}

}  // namespace

// This is what the reading worker hands back: the store and its trips, each carrying its own
// error.
struct JournalWindow::ReadJournal {
    Result<journal::JournalStore> Store;
    Result<std::vector<journal::Outing>> Trips;
};

// Runs off the GUI thread and touches no widget. When the store fails to open, its error is copied
// into Trips as well, so both fields fail together.
std::shared_ptr<JournalWindow::ReadJournal> JournalWindow::ReadJournalAt(const std::filesystem::path& file,
                                                                         const journal::ZoneOfPosition& zoneOfOldPlace) {
    Result<journal::JournalStore> store =
        journal::JournalStore::Open(file, Instant{}, journal::JournalUse::Read, zoneOfOldPlace);
    Result<std::vector<journal::Outing>> trips =
        store ? NewestFirst(*store) : Result<std::vector<journal::Outing>>(store.error());
    return std::make_shared<ReadJournal>(ReadJournal{std::move(store), std::move(trips)});
}

JournalWindow::JournalWindow(std::filesystem::path journalFile, std::filesystem::path centresFile,
                             std::filesystem::path locationCsv, SettingsModel& settings, Desktop& desktop,
                             QWidget* parent)
    : QWidget(parent, Qt::Window),
      file_(std::move(journalFile)),
      centresFile_(std::move(centresFile)),
      locationCsv_(std::move(locationCsv)),
      settings_(settings),
      desktop_(desktop) {
    setWindowTitle(tr("Journal"));
    setObjectName(QStringLiteral("journalWindow"));
    model_ = new OutingTableModel(this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    sorted_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Column -1 lets the filter text match in any column.
    sorted_->setFilterKeyColumn(-1);
    // Sorting uses the model's SortRole data rather than its DisplayRole text.
    sorted_->setSortRole(OutingTableModel::SortRole);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("trips"));
    table_->setModel(sorted_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    // Rows are one text line plus 8 pixels tall; a 16-pixel line height gives 24-pixel rows.
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    QHeaderView* columns = table_->horizontalHeader();
    columns->setStretchLastSection(true);
    for (const auto& [column, characters] : {std::pair{OutingTableModel::Date, 11}, {OutingTableModel::Start, 6},
                                             {OutingTableModel::Hours, 6}, {OutingTableModel::Catch, 6},
                                             {OutingTableModel::Species, 18}, {OutingTableModel::Place, 22}}) {
        // A width in characters becomes pixels: with an average character width of 7, the
        // 11-character Date column is 7 * 11 + 16 = 93 pixels wide.
        columns->resizeSection(column, fontMetrics().averageCharWidth() * characters + 16);
    }
    // The journal comes newest first already, so the table sorts only when
    // the user picks a column: a sort of many trips costs more than the rest
    // of opening the window.
    columns->setSectionsClickable(true);
    columns->setSortIndicatorShown(true);
    columns->setSortIndicator(OutingTableModel::Date, Qt::DescendingOrder);
    // The indicator is set before this connection exists, so opening the window triggers no sort.
    connect(columns, &QHeaderView::sortIndicatorChanged, sorted_,
            [this](int column, Qt::SortOrder order) { sorted_->sort(column, order); });
    connect(table_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { Edit(sorted_->mapToSource(index).row()); });

    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("filter"));
    filter_->setPlaceholderText(tr("Filter by any text"));
    filter_->setClearButtonEnabled(true);
    // The filter uses a fixed string, and it is case-insensitive from the setting above, so
    // characters such as * or . match literally.
    connect(filter_, &QLineEdit::textChanged, sorted_, &QSortFilterProxyModel::setFilterFixedString);

    // Each button made by this helper joins journalButtons_, the set disabled while reading and
    // enabled by JournalRead. Close is made separately, so it always works.
    const auto button = [this](const QString& text, const char* name, auto slot) {
        auto* push = new QPushButton(text, this);
        push->setObjectName(QLatin1String(name));
        connect(push, &QPushButton::clicked, this, slot);
        journalButtons_.push_back(push);
        return push;
    };
    auto* buttons = new QHBoxLayout;
    // A new trip defaults to the current date that desktop_ reports.
    buttons->addWidget(button(tr("&Log a trip..."), "add", [this] { LogTripOn(desktop_.Now().date()); }));
    buttons->addWidget(button(tr("&Edit..."), "edit", [this] {
        if (const auto row = SelectedRow()) Edit(*row);
    }));
    buttons->addWidget(button(tr("&Remove"), "remove", [this] { RemoveSelected(); }));
    buttons->addWidget(button(tr("&Import..."), "import", [this] { Import(); }));
    buttons->addWidget(button(tr("E&xport..."), "export", [this] { Export(); }));
    buttons->addStretch();
    buttons->addWidget(filter_, 1);

    auto* tripsPage = new QWidget(this);
    auto* tripsLayout = new QVBoxLayout(tripsPage);
    tripsLayout->addLayout(buttons);
    tripsLayout->addWidget(table_);
    evidence_ = new EvidenceView(this);
    evidence_->setObjectName(QStringLiteral("evidence"));
    connect(evidence_, &EvidenceView::calibrateRequested, this, [this] { Calibrate(); });
    connect(&rating_, &QFutureWatcher<RatedTrips>::finished, this, &JournalWindow::EvidenceRated);
    pages_ = new QTabWidget(this);
    pages_->addTab(tripsPage, tr("&Trips"));
    pages_->addTab(evidence_, tr("E&vidence"));
    // Ratings are worked out only when the Evidence tab is brought up, not on every trip change.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
        if (pages_->widget(page) == evidence_) ShowEvidence();
    });
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("close"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(closeRow);
    resize(860, 520);

    // The buttons wait for the journal to be read.
    for (QPushButton* push : journalButtons_) push->setEnabled(false);
    connect(&reading_, &QFutureWatcher<std::shared_ptr<ReadJournal>>::finished, this, &JournalWindow::JournalRead);
    // The lambda captures copies of the path and of the zone lookup, both built on the GUI thread,
    // so the worker reads no member of the window.
    reading_.setFuture(QtConcurrent::run(
        [file = file_, zones = ZoneOfOldPlace()] { return ReadJournalAt(file, zones); }));
}

journal::PlaceFinder JournalWindow::PlaceFinder() const {
    // Before the journal is read, or when it could not be read, places are found without it.
    return journal::KnownPlaces(journal_ ? &*journal_ : nullptr, settings_.Values(), locationCsv_.parent_path());
}

journal::ZoneOfPosition JournalWindow::ZoneOfOldPlace() const {
    return journal::ZoneOfNearestTown(settings_.Values(), locationCsv_.parent_path());
}

// The first successful call reopens the file for change, stamped with the current time, and
// replaces the read-only store; later calls reuse it. On failure it warns and returns null, and
// the next call tries again.
journal::JournalStore* JournalWindow::WritableJournal() {
    WaitForJournal();
    if (writable_) return &*journal_;
    Result<journal::JournalStore> store = journal::JournalStore::Open(
        file_, InstantOfClock(desktop_.Now()), journal::JournalUse::Change, ZoneOfOldPlace());
    if (!store) {
        Tell(tr("The journal cannot be changed:\n%1").arg(Q(store.error().message)));
        return nullptr;
    }
    // When the open finds a damaged file, it moves the file aside and starts a fresh journal; the
    // user is told both paths.
    if (const auto& setAside = store->SetAside()) {
        Tell(tr("The file %1 was a damaged journal. It has been kept as %2, and a new journal begun.")
                 .arg(Q(file_.string()), Q(setAside->string())));
    }
    journal_ = std::move(*store);
    writable_ = true;
    return &*journal_;
}

// Blocks the GUI thread until the worker finishes, then runs JournalRead directly. A caller can
// then use journal_ before the queued finished signal is delivered.
void JournalWindow::WaitForJournal() {
    if (read_) return;
    reading_.waitForFinished();
    JournalRead();
}

void JournalWindow::JournalRead() {
    // Also called by an action that waited for the reading to finish.
    if (read_) return;
    // The flag is set first, so any later call, whether from the signal or from another action,
    // returns at once.
    read_ = true;
    // The fields are moved out of the shared result; the read_ guard ensures they are taken only
    // once.
    ReadJournal& read = *reading_.result();
    // No journal yet is an empty one: the first trip logged begins it.
    std::error_code missing;
    // Only a file that exists but cannot be opened is reported. A missing file, or an error from
    // exists, leaves journal_ empty with no warning.
    if (!read.Store && std::filesystem::exists(file_, missing)) {
        Tell(tr("The journal cannot be read:\n%1").arg(Q(read.Store.error().message)));
    } else if (read.Store) {
        journal_ = std::move(*read.Store);
        // The trips listed on the worker are shown directly rather than listed again.
        ShowTrips(std::move(read.Trips));
        emit tripsChanged();
    }
    // A journal that could not be read may still be set aside by a change.
    for (QPushButton* push : journalButtons_) push->setEnabled(true);
    emit journalRead();
}

void JournalWindow::Tell(const QString& text) {
    desktop_.ShowMessage(this, tr("Journal"), text, Desktop::Icon::Warning);
}

void JournalWindow::Reload() {
    if (journal_) ShowTrips(NewestFirst(*journal_));
}

// Each replacement of the trips bumps tripsVersion_, so cached or running ratings of the old list
// are known to be stale. An Evidence tab that is showing is refreshed at once.
void JournalWindow::ShowTrips(Result<std::vector<journal::Outing>> trips) {
    if (!trips) {
        Tell(Q(trips.error().message));
        return;
    }
    model_->SetOutings(std::move(*trips));
    ++tripsVersion_;
    if (pages_->currentWidget() == evidence_) ShowEvidence();
}

// Only the first selected row is used, mapped from the sorted, filtered view back to a model row.
std::optional<int> JournalWindow::SelectedRow() const {
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    if (rows.isEmpty()) return std::nullopt;
    return sorted_->mapToSource(rows.front()).row();
}

// A blank trip on the given day starts at minute 6 * 60 = 360 (06:00), lasts 2 hours and uses the
// place from the settings.
journal::Outing JournalWindow::NewOuting(const QDate& date) const {
    journal::Outing outing;
    outing.Date = {date.year(), date.month(), date.day()};
    outing.StartMinute = 6 * 60;
    outing.Hours = 2;
    outing.Place = settings_.Values().Place;
    return outing;
}

// The dialog runs before the journal is made writable, so cancelling opens nothing for change.
// Returns true only when the trip is stored.
bool JournalWindow::LogTripOn(const QDate& date) {
    WaitForJournal();
    OutingDialog dialog(NewOuting(date), SpeciesOf(model_->Outings()), PlaceFinder(), this);
    if (dialog.exec() != QDialog::Accepted) return false;
    journal::JournalStore* journal = WritableJournal();
    if (!journal) return false;
    if (const Result<std::int64_t> added = journal->Add(dialog.Outing(), InstantOfClock(desktop_.Now())); !added) {
        Tell(Q(added.error().message));
        return false;
    }
    Reload();
    emit tripsChanged();
    return true;
}

bool JournalWindow::Edit(int row) {
    WaitForJournal();
    // Rejects out-of-range rows, such as -1 or rowCount, before OutingAt is reached.
    if (row < 0 || row >= model_->rowCount()) return false;
    OutingDialog dialog(model_->OutingAt(row), SpeciesOf(model_->Outings()), PlaceFinder(), this);
    if (dialog.exec() != QDialog::Accepted) return false;
    journal::JournalStore* journal = WritableJournal();
    if (!journal) return false;
    if (const Result<void> changed = journal->Update(dialog.Outing(), InstantOfClock(desktop_.Now())); !changed) {
        Tell(Q(changed.error().message));
        return false;
    }
    Reload();
    emit tripsChanged();
    return true;
}

bool JournalWindow::RemoveSelected() {
    WaitForJournal();
    const std::optional<int> row = SelectedRow();
    if (!row) return false;
    // The trip is removed by its Id, and only when the user answers Yes.
    const journal::Outing& outing = model_->OutingAt(*row);
    const QString question =
        tr("Remove the trip of %1 at %2?").arg(Q(IsoDate(outing.Date)), Q(outing.Place.Name));
    if (desktop_.ShowMessage(this, tr("Journal"), question, Desktop::Icon::Question, Desktop::Buttons::YesNo) !=
        Desktop::Answer::Yes) {
        return false;
    }
    journal::JournalStore* journal = WritableJournal();
    if (!journal) return false;
    if (const Result<void> removed = journal->Remove(outing.Id); !removed) {
        Tell(Q(removed.error().message));
        return false;
    }
    Reload();
    emit tripsChanged();
    return true;
}

// Reads the chosen file up to kMaxCsvBytes, parses it and resolves places, then shows a preview.
// Nothing is stored unless every place is known, the preview is accepted and repeated trips are
// settled.
bool JournalWindow::Import() {
    const QString name = desktop_.ChooseOpenFile(this, tr("Import trips"), tr("CSV files (*.csv);;All files (*)"));
    if (name.isEmpty()) return false;
    const Result<std::string> bytes = ReadWholeFile(name.toStdString(), journal::kMaxCsvBytes);
    if (!bytes) {
        Tell(QString::fromStdString(bytes.error().message));
        return false;
    }
    const journal::OutingCsv read = journal::ParseOutingCsv(*bytes);
    // The places are looked up in the journal as read, so that an import
    // refused for unknown places begins no journal at a new path.
    WaitForJournal();
    const UserSettings settings = settings_.Values();
    const journal::PlacedOutings placed = journal::PlaceOutings(
        read.Outings, journal::KnownPlaces(journal_ ? &*journal_ : nullptr, settings, locationCsv_.parent_path()),
        settings.Place);
    // Any unknown place refuses the whole import; the names are listed in the message, joined with
    // commas.
    if (!placed.UnknownPlaces.empty()) {
        QStringList names;
        for (const std::string& unknown : placed.UnknownPlaces) names << Q(unknown);
        Tell(tr("Nothing was imported: no place is known as %1. Give their trips latitude and longitude columns, "
                "or a name the Location window finds.")
                 .arg(names.join(QStringLiteral(", "))));
        return false;
    }
    // Parse problems still reach the preview, which then offers no Import.
    JournalImportDialog preview(name, placed.Outings, read.Problems, this);
    if (preview.exec() != QDialog::Accepted) return false;
    const std::optional<std::vector<journal::Outing>> chosen = WithoutTripsLoggedAlready(placed.Outings);
    if (!chosen) return false;
    journal::JournalStore* journal = WritableJournal();
    if (!journal) return false;
    // The busy pointer lasts until the function returns, covering both the store and the reload.
    const BusyPointer busy;
    if (const Result<std::size_t> stored = journal->Import(*chosen, InstantOfClock(desktop_.Now())); !stored) {
        Tell(Q(stored.error().message));
        return false;
    }
    Reload();
    emit tripsChanged();
    return true;
}

// A trip counts as logged when SameLogAs matches any outing in the model. With none repeated, the
// input comes back unchanged. Otherwise Yes keeps only the fresh trips, No keeps all of them, and
// any other answer returns nullopt to abort. For example, 5 trips with 2 logged ask about 2 and
// would import 3.
std::optional<std::vector<journal::Outing>> JournalWindow::WithoutTripsLoggedAlready(
    const std::vector<journal::Outing>& outings) {
    std::vector<journal::Outing> fresh;
    for (const journal::Outing& outing : outings) {
        const bool logged = std::ranges::any_of(
            model_->Outings(), [&outing](const journal::Outing& trip) { return trip.SameLogAs(outing); });
        if (!logged) fresh.push_back(outing);
    }
    // fresh is a subset of outings, so the difference is never negative.
    const auto repeated = static_cast<int>(outings.size() - fresh.size());
    if (repeated == 0) return outings;
    // %n takes the repeated count and %1 the fresh count.
    const QString question = tr("%n of these trips are in the journal already. Skip them and import the other %1?",
                                nullptr, repeated)
                                 .arg(fresh.size());
    switch (desktop_.ShowMessage(this, tr("Import trips"), question, Desktop::Icon::Question,
                                 Desktop::Buttons::YesNoCancel)) {
        case Desktop::Answer::Yes: return fresh;
        case Desktop::Answer::No: return outings;
        default: return std::nullopt;
    }
}

// Writes the model's trips, as the table last showed them, to CSV. The journal file and the
// centres cache are refused as targets.
bool JournalWindow::Export() {
    WaitForJournal();
    const QString name =
        desktop_.ChooseSaveFile(this, tr("Export trips"), QStringLiteral("journal.csv"), tr("CSV files (*.csv)"));
    if (name.isEmpty()) return false;
    std::error_code error;
    const std::filesystem::path target = name.toStdString();
    // An error from equivalent, such as a target that does not exist yet, makes it return false,
    // so the export goes ahead.
    if (journal::IsJournalFile(target, file_) || std::filesystem::equivalent(target, centresFile_, error)) {
        Tell(tr("The trips cannot be exported onto %1, a file the journal is read from.").arg(name));
        return false;
    }
    std::ostringstream text;
    // The whole CSV is built in memory and written with one call.
    journal::WriteOutingCsv(model_->Outings(), text);
    if (const Result<void> saved = WriteWholeFile(name.toStdString(), text.str()); !saved) {
        Tell(Q(saved.error().message));
        return false;
    }
    return true;
}

// Shows cached ratings when both the settings and the trips version match. Otherwise it starts at
// most one rating worker and shows a working state.
void JournalWindow::ShowEvidence() {
    WaitForJournal();
    const UserSettings settings = settings_.Values();
    if (rated_ && rated_->Settings == settings && rated_->TripsVersion == tripsVersion_) {
        // The last argument tells whether the current phase settings are the ones Calibrate last
        // applied.
        evidence_->Show(journal::SummariseOutings(rated_->Trips), settings.CategoryNames,
                        fittedSettings_ && *fittedSettings_ == settings.Phases);
        emit evidenceShown();
        return;
    }
    // Worked out away from the window, which stays responsive; once it is in,
    // EvidenceRated asks again, so a change meanwhile is not lost.
    if (rating_.isRunning()) return;
    evidence_->ShowWorking();
    // A long journal's days take a while the first time; the cache file keeps them for the next.
    rating_.setFuture(QtConcurrent::run([trips = model_->Outings(), settings, version = tripsVersion_,
                                         centres = centresFile_] {
        // The trips, settings and version are captured as copies, so the worker does not see later
        // edits. The version recorded is the one current when the worker started.
        return RatedTrips{settings, version, journal::RateJournal(trips, settings, centres)};
    }));
}

void JournalWindow::EvidenceRated() {
    // A result whose version still matches is kept even when its settings differ; the ShowEvidence
    // call below then sees the mismatch and rates again.
    RatedTrips rated = rating_.result();
    // Trips changed while they were being rated: those results are stale.
    if (rated.TripsVersion == tripsVersion_) rated_ = std::move(rated);
    ShowEvidence();
}

// Rates the trips on the GUI thread when the cache does not fit, fits phase settings to those
// ratings and offers them in a dialog. When accepted, they are stored in the settings and
// remembered as fitted.
bool JournalWindow::Calibrate() {
    WaitForJournal();
    const UserSettings settings = settings_.Values();
    // This rating blocks the window under a busy pointer, unlike the worker used by ShowEvidence.
    if (!rated_ || rated_->Settings != settings || rated_->TripsVersion != tripsVersion_) {
        const BusyPointer busy;
        rated_ = RatedTrips{settings, tripsVersion_, journal::RateJournal(model_->Outings(), settings, centresFile_)};
    }
    const Result<journal::SettingDigits> fitted =
        journal::CalibrateSettings(rated_->Trips, journal::DigitsOfSettings(settings.Phases));
    if (!fitted) {
        Tell(Q(fitted.error().message));
        return false;
    }
    const PhaseSettings proposed = journal::SettingsOfDigits(*fitted);
    CalibrationDialog dialog(settings.Phases, proposed, model_->rowCount(), journal::RateSlots(rated_->Trips), this);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Unless the proposal equals the old phases, this change makes rated_ stale, so the
    // ShowEvidence below starts a new rating.
    settings_.Change([&proposed](UserSettings& s) { s.Phases = proposed; });
    fittedSettings_ = proposed;
    ShowEvidence();
    emit phaseSettingsApplied();
    return true;
}

// Returns the distinct day numbers, in ascending order, of the model's trips in the given month.
// For example, trips on days 3, 3 and 17 give {3, 17}.
std::vector<int> JournalWindow::DaysWithTrips(int year, int month) const {
    std::set<int> days;
    for (const journal::Outing& outing : model_->Outings()) {
        if (outing.Date.Year == year && outing.Date.Month == month) days.insert(outing.Date.Day);
    }
    return {days.begin(), days.end()};
}

}  // namespace corvane::ui
