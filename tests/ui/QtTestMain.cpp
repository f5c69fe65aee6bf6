#include <QApplication>
#include <gtest/gtest.h>

// Widgets need an application object for the whole run; tests never need a
// real display, also not when ctest lists them.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
