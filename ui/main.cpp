#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Corvane - Fishing"));
    window.setCentralWidget(new QLabel(QStringLiteral("Corvane")));
    window.show();
    return app.exec();
}
