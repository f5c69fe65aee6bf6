/*
 * Builds a preview dialog for a parsed CSV import: a summary label, then a table of the outings or
 * a list of described problems, with Cancel and Import buttons. Whether any problem exists decides
 * the whole layout. With problems, the table is hidden, the list is shown and Import is disabled,
 * so the dialog can only be rejected. Without problems, only the table is shown.
 */
#include "ui/JournalImportDialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/OutingTableModel.h"
#include "ui/QtText.h"

namespace corvane::ui {

JournalImportDialog::JournalImportDialog(const QString& fileName, std::vector<journal::Outing> outings,
                                         const std::vector<journal::CsvProblem>& problems, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Import trips"));
    const QString name = QFileInfo(fileName).fileName();
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setWordWrap(true);
    // The outing count is passed as tr's plural number, so a translation can choose the form for
    // %n. The file name without its folder fills %1.
    summary_->setText(problems.empty()
                          ? tr("%1 holds %n trip(s); all of them will be added to the journal.", nullptr,
                               static_cast<int>(outings.size()))
                                .arg(name)
                          : tr("%1 cannot be imported as it stands; nothing will be added until these lines are "
                               "mended:")
                                .arg(name));
    model_ = new OutingTableModel(this);
    // The model takes the outings vector moved in through the constructor argument.
    model_->SetOutings(std::move(outings));
    preview_ = new QTableView(this);
    preview_->setObjectName(QStringLiteral("preview"));
    preview_->setModel(model_);
    preview_->horizontalHeader()->setStretchLastSection(true);
    preview_->setVisible(problems.empty());
    problems_ = new QListWidget(this);
    problems_->setObjectName(QStringLiteral("problems"));
    for (const journal::CsvProblem& problem : problems) problems_->addItem(Q(journal::DescribeProblem(problem)));
    problems_->setVisible(!problems.empty());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // Import is the only accepting button. It is also disabled for a clean file with no rows, so
    // an empty import cannot be accepted.
    QPushButton* import = buttons->addButton(tr("&Import"), QDialogButtonBox::AcceptRole);
    import->setObjectName(QStringLiteral("import"));
    import->setEnabled(problems.empty() && model_->rowCount() > 0);
    connect(buttons, &QDialogButtonBox::accepted, this, &JournalImportDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &JournalImportDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(preview_);
    layout->addWidget(problems_);
    layout->addWidget(buttons);
    resize(720, 420);
}

}  // namespace corvane::ui
