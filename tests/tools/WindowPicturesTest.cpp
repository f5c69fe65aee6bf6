#include <QImage>
#include <QProcess>
#include <QSet>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// A window that was not drawn is one flat colour; text and frames bring
// dozens of colours, antialiasing hundreds; counted a row at a time until
// there are enough.
int ColoursUpTo(const QImage& picture, int enough) {
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height() && colours.size() < enough; ++y) {
        for (int x = 0; x < picture.width(); ++x) colours.insert(picture.pixel(x, y));
    }
    return static_cast<int>(colours.size());
}

// The picture program run as scripts/render_pictures.sh runs it (one run:
// it draws every window in turn): it succeeds only when every picture was
// made, the tides came and no message box stood in front; each picture has
// content, and the day report page is kept, with its moon picture, for the
// browser that shows it.
TEST(WindowPictures, DrawsEveryWindowAndKeepsTheDayReport) {
    const fs::path folder = corvane::FreshTestFolder("corvane-window-pictures");
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(WINDOW_PICTURES_PROGRAM),
                  {QString::fromStdString(folder.string()), QStringLiteral(CORVANE_DATA_FOLDER),
                   QStringLiteral(CORVANE_TIDE_PROGRAM)});
    ASSERT_TRUE(program.waitForFinished(120000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    for (const char* name : {"main-window", "main-window-compact", "sun-and-moon", "solunar-effect", "categories",
                             "phase-settings", "phase-settings-calculate", "time-zone", "location",
                             "report-headings", "setup-guide"}) {
        SCOPED_TRACE(name);
        const QImage picture(QString::fromStdString((folder / (std::string(name) + ".png")).string()));
        ASSERT_FALSE(picture.isNull());
        EXPECT_GE(picture.width(), 150);
        EXPECT_GE(picture.height(), 100);
        EXPECT_GE(ColoursUpTo(picture, 32), 32);
    }

    std::ifstream page(folder / "day-report" / "solunar_report.html");
    const std::string text{std::istreambuf_iterator<char>(page), {}};
    EXPECT_NE(text.find("24 December 2026"), std::string::npos);
    EXPECT_NE(text.find("Sydney"), std::string::npos);
    EXPECT_TRUE(fs::exists(folder / "day-report" / "solunar_report_01.bmp"));
    fs::remove_all(folder);
}

}  // namespace
