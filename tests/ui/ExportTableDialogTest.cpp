/*
 * Drives the table export dialog by setting its dates, file name and format, calls Export, and
 * checks the written file and the messages the scripted desktop collected. The file must equal the
 * table the core formatter writes for the same days and settings. Tides come from a small shell
 * script named in an environment variable. Bad input must leave no file, and a cancelled long
 * export must leave an existing file unchanged.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <sstream>

#include "core/CompanionPrograms.h"
#include "day/DayComputation.h"
#include "tests/ui/FixedZoneStore.h"
#include "format/SolunarTable.h"
#include "tests/ui/ScriptedDesktop.h"
#include "ui/ExportTableDialog.h"

using namespace corvane;
using namespace corvane::ui;
using corvane::ui::testing::ScriptedDesktop;

namespace {

class ExportTableDialogTest : public ::testing::Test {
protected:
    // The format is chosen by each entry's item data rather than its label; a form with no entry
    // gives index -1.
    void Fill(const QDate& from, const QDate& to, const QString& form, const QString& name) {
        dialog.findChild<QDateEdit*>("from")->setDate(from);
        dialog.findChild<QDateEdit*>("to")->setDate(to);
        dialog.findChild<QLineEdit*>("file")->setText(folder.filePath(name));
        auto* format = dialog.findChild<QComboBox*>("format");
        format->setCurrentIndex(format->findData(form));
    }
    QString FileName() const { return dialog.findChild<QLineEdit*>("file")->text(); }

    MemorySettingsStore store = FixedZoneStore();
    SettingsModel stored{store};
    ScriptedDesktop desktop;
    QTemporaryDir folder;
    // Declared after the store, settings, desktop and folder, so all of these exist when the
    // dialog is constructed.
    ExportTableDialog dialog{stored, desktop, {}, QDate(2006, 3, 1)};
};

TEST_F(ExportTableDialogTest, WritesTheTableTheCommandLineWrites) {
    Fill(QDate(2006, 3, 14), QDate(2006, 3, 16), "csv", "table.ics");
    // Choosing csv replaced the .ics extension that was typed in the name.
    EXPECT_TRUE(FileName().endsWith("table.csv")) << FileName().toStdString();  // follows the form
    ASSERT_TRUE(dialog.Export()) << desktop.messages.join('\n').toStdString();

    day::DaySettings settings;  // the store's defaults, at the desktop's 12:00
    // The zone is set to the store's fixed 600 minutes, so the expected table is computed with the
    // same offset as the dialog's.
    settings.Settings.Place.Zone = FixedZone({600, false});
    std::ostringstream expected;
    format::WriteTableCsv(*day::ComputeTable(settings, {2006, 3, 14}, {2006, 3, 16}), settings, expected);
    QFile written(FileName());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), expected.str());
    EXPECT_TRUE(desktop.messages.isEmpty());
}

// Asked for, each day's tides come from the tide program into the file.
TEST_F(ExportTableDialogTest, TheTidesComeInWhenAskedFor) {
    const QString program = folder.filePath(QStringLiteral("tides.sh"));
    {
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script takes whatever follows -textfile in its arguments as the output path and
        // writes one tide row there: a high at 06:12 on 15 March 2006.
        script.write("#!/bin/sh\nfile=$(echo \"$@\" | sed 's/.*-textfile //')\n"
                     "printf 'Somewhere,1,2\\r\\nYear,Month,Day,Hour,Minute,Height (m),Type\\r\\n"
                     "2006,03,15,06,12,1.50,H\\r\\n' > \"$file\"\n");
        // The owner needs execute permission for the dialog to run the script.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ::setenv(kTideProgramVariable, program.toLocal8Bit().constData(), 1);
    Fill(QDate(2006, 3, 15), QDate(2006, 3, 15), "csv", "tides.csv");
    dialog.findChild<QCheckBox*>("IncludeTides")->setChecked(true);
    // The result is kept so that the variable is unset before any ASSERT can return early and
    // leave it set for later tests.
    const bool exported = dialog.Export();
    ::unsetenv(kTideProgramVariable);
    ASSERT_TRUE(exported) << desktop.messages.join('\n').toStdString();
    QFile written(FileName());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString table = QString::fromUtf8(written.readAll());
    EXPECT_TRUE(table.contains(QStringLiteral("tide1_time"))) << table.toStdString();
    // The script's 06:12 must appear in the table alongside a tide1_time column.
    EXPECT_TRUE(table.contains(QStringLiteral("06:12"))) << table.toStdString();
}

TEST_F(ExportTableDialogTest, RefusesWithAMessageAndWritesNothing) {
    // The start date is after the end date, which Export refuses without writing anything.
    Fill(QDate(2006, 3, 16), QDate(2006, 3, 14), "text", "reversed.txt");
    EXPECT_FALSE(dialog.Export());
    EXPECT_FALSE(QFile::exists(FileName()));

    Fill(QDate(2006, 3, 14), QDate(2006, 3, 16), "text", "no-such-folder/table.txt");
    EXPECT_FALSE(dialog.Export());
    ASSERT_EQ(desktop.messages.size(), 2);
    EXPECT_TRUE(desktop.messages[0].contains("ends before it starts")) << desktop.messages[0].toStdString();
    // The second message ends with the system's text for a missing folder, after the file name.
    EXPECT_TRUE(desktop.messages[1].endsWith("table.txt: No such file or directory")) << desktop.messages[1].toStdString();
}

TEST_F(ExportTableDialogTest, StoppingALongExportLeavesTheFileAsItWas) {
    Fill(QDate(2020, 1, 1), QDate(2024, 12, 31), "json", "long.json");
    {
        QFile before(FileName());
        ASSERT_TRUE(before.open(QIODevice::WriteOnly));
        before.write("kept");
    }
    // A zero timer runs once the export's event loop turns, and cancels the progress dialog if it
    // has appeared.
    QTimer::singleShot(0, &dialog, [this] {
        if (auto* progress = dialog.findChild<QProgressDialog*>()) progress->cancel();
    });
    EXPECT_FALSE(dialog.Export());
    QFile after(FileName());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // Cancelling must neither truncate nor replace the existing file, so its content is still
    // "kept".
    EXPECT_EQ(after.readAll(), QByteArray("kept"));
    EXPECT_TRUE(desktop.messages.isEmpty());
}

}  // namespace
