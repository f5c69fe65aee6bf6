#pragma once

#include <QDialog>

#include "journal/OutingCsv.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTableView;

namespace corvane::ui {

class OutingTableModel;

// Shows what a CSV file would add to the journal before anything is stored:
// its outings, or the lines and fields it cannot take. Import is offered only
// for a file without problems, since an import takes all of a file or nothing.
class JournalImportDialog final : public QDialog {
    Q_OBJECT
public:
    JournalImportDialog(const QString& fileName, std::vector<journal::Outing> outings,
                        const std::vector<journal::CsvProblem>& problems, QWidget* parent = nullptr);

private:
    QLabel* summary_;
    QTableView* preview_;
    QListWidget* problems_;
    OutingTableModel* model_;
};

}  // namespace corvane::ui
