#pragma once

#include <filesystem>

#include <QDialog>

#include "core/SettingsModel.h"

class QCheckBox;
class QComboBox;
class QDate;
class QDateEdit;
class QLineEdit;

namespace corvane::ui {

class Desktop;

// File > Export Solunar Table: every day of a span with its category, sun and
// moon times and solunar periods (and, when asked, its tides), as text, CSV,
// JSON or an iCalendar file, for the place and settings in force. A long span shows its progress and
// can be stopped; the file is replaced only by a complete table.
class ExportTableDialog final : public QDialog {
    Q_OBJECT
public:
    // `dataFolder` holds the place and station lists that name the station
    // giving the place its tides.
    ExportTableDialog(const SettingsModel& settings, Desktop& desktop, std::filesystem::path dataFolder,
                      const QDate& from, QWidget* parent = nullptr);

    // Computes and writes the table; false, after telling the user why, when
    // the span or the file was refused or the user stopped it.
    bool Export();

private:
    void Browse();
    // The file name's extension follows the chosen form.
    void MatchExtension();

    const SettingsModel& settings_;
    Desktop& desktop_;
    std::filesystem::path dataFolder_;
    QDateEdit* from_;
    QDateEdit* to_;
    QComboBox* format_;
    QLineEdit* file_;
    QCheckBox* tides_;
};

}  // namespace corvane::ui
