/*
 * Shows what the journal says of the predictions: a totals line, two framed sets of rate bars, the
 * verdict, a note on fitted settings and the calibrate button. ShowWorking puts up a waiting text
 * and disables calibrate. Show fills every part and enables calibrate again, so calibration cannot
 * be asked for between the two calls.
 */
#include "ui/EvidenceView.h"

#include <QGroupBox>
#include <cctype>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "format/JournalFormat.h"
#include "ui/QtText.h"
#include "ui/RateBars.h"

namespace corvane::ui {

namespace {

// The layout reparents `content` into the titled box, and the box belongs to `parent`.
QGroupBox* Framed(const QString& title, QWidget* content, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(content);
    return box;
}

}  // namespace

EvidenceView::EvidenceView(QWidget* parent) : QWidget(parent) {
    byCategory_ = new RateBars(this);
    byCategory_->setObjectName(QStringLiteral("byCategory"));
    byPeriod_ = new RateBars(this);
    byPeriod_->setObjectName(QStringLiteral("byPeriod"));
    totals_ = new QLabel(this);
    totals_->setObjectName(QStringLiteral("totals"));
    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("verdict"));
    verdict_->setWordWrap(true);
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fitted_ = new QLabel(tr("The phase settings in force were calibrated from these same trips, so this verdict "
                            "cannot test them: only trips logged since can."),
                         this);
    fitted_->setObjectName(QStringLiteral("fitted"));
    fitted_->setWordWrap(true);
    // Stays hidden until Show is told the settings were fitted to these same trips.
    fitted_->hide();
    calibrate_ = new QPushButton(tr("&Calibrate from my journal..."), this);
    calibrate_->setObjectName(QStringLiteral("calibrate"));
    connect(calibrate_, &QPushButton::clicked, this, &EvidenceView::calibrateRequested);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(totals_);
    // Both framed bar sets take stretch 2, so they share spare height equally while the labels
    // keep their natural height.
    layout->addWidget(Framed(tr("Catch per hour by category of day (bars: 95 % intervals)"), byCategory_, this), 2);
    layout->addWidget(Framed(tr("Catch per hour by solunar period"), byPeriod_, this), 2);
    layout->addWidget(verdict_);
    layout->addWidget(fitted_);
    layout->addWidget(calibrate_, 0, Qt::AlignLeft);
}

void EvidenceView::ShowWorking() {
    totals_->setText(tr("Setting your trips beside the predictions..."));
    calibrate_->setEnabled(false);
}

void EvidenceView::Show(const journal::JournalStatistics& statistics, const std::array<std::string, 4>& categoryNames,
                        bool fittedToTheseTrips) {
    fitted_->setVisible(fittedToTheseTrips);
    std::vector<RateBars::Bar> categories;
    // Category bars are numbered from 1, so index 0 named N is labelled "1 N". ByCategory is read
    // at indices 0 to 3.
    for (std::size_t i = 0; i < categoryNames.size(); ++i) {
        categories.push_back(
            {QString::number(i + 1) + QLatin1Char(' ') + Q(categoryNames[i]), statistics.ByCategory[i]});
    }
    byCategory_->SetBars(std::move(categories));
    calibrate_->setEnabled(true);
    // ByPeriod indices 0, 1 and 2 are read as major, minor and neither.
    byPeriod_->SetBars({{tr("Major"), statistics.ByPeriod[0]},
                        {tr("Minor"), statistics.ByPeriod[1]},
                        {tr("Neither"), statistics.ByPeriod[2]}});
    // %n picks the singular or plural form from the trip count. Hours show one decimal, so 12.34
    // reads "12.3".
    totals_->setText(tr("%n trip(s), %1 hours, %2 caught", nullptr, statistics.All.Outings)
                         .arg(statistics.All.Hours, 0, 'f', 1)
                         .arg(statistics.All.Catch));
    // The verdict gains a capital first letter and a full stop, so "x y" becomes "X y.". An empty
    // verdict stays empty, which also keeps verdict[0] from being read on an empty string.
    const std::string verdict = format::VerdictText(statistics, categoryNames);
    verdict_->setText(Q(verdict.empty()
                            ? verdict
                            : std::string(1, static_cast<char>(std::toupper(verdict[0]))) + verdict.substr(1) + "."));
}

}  // namespace corvane::ui
