// An empty Qt main window that quits at its first paint, in the way the
// program does under CORVANE_EXIT_AFTER_FIRST_PAINT: the floor that
// bench/ui/startup.sh measures the program's start against.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "ui/FirstPaintExit.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Corvane - Fishing"));
    auto* label = new QLabel(QStringLiteral("Corvane"));
    window.setCentralWidget(label);
    corvane::ui::ExitAfterFirstPaint(*label, [] { return true; });
    window.show();
    return app.exec();
}
