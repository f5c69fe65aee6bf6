/*
 * Tests that SaveReportFiles writes the page with a trailing newline and a 192-pixel BMP moon
 * picture beside it. When either file cannot be written, it returns an error naming that file, and
 * the other file is not left behind. A directory made at a file's path forces the failure, and
 * TearDown removes the folder after each test.
 */
#include "report/ReportFiles.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "report/ReportTemplate.h"
#include "tests/support/TestFolder.h"

namespace corvane::report {
namespace {

namespace fs = std::filesystem;

class ReportFiles : public ::testing::Test {
protected:
    void TearDown() override { fs::remove_all(folder_); }
    const fs::path folder_ = FreshTestFolder("report-files");
    const fs::path page_ = folder_ / "solunar_info.html";
    const fs::path picture_ = folder_ / kReportPictureFileName;
};

TEST_F(ReportFiles, ThePageWithItsLineEndAndThePictureBesideIt) {
    // With 14 the picture is the full moon, whose middle pixel is checked below.
    ASSERT_TRUE(SaveReportFiles(page_, "<html></html>", 14));
    EXPECT_EQ(FileBytes(page_), "<html></html>\n");
    const QImage picture(QString::fromStdString(picture_.string()), "BMP");
    EXPECT_EQ(picture.width(), 192);
    EXPECT_EQ(picture.height(), 192);
    // An opaque white corner shows the picture is drawn on white, not left transparent.
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 255, 255));  // a white page, no transparency
    EXPECT_GT(qGray(picture.pixel(96, 96)), 160);       // the full moon's lit middle
}

TEST_F(ReportFiles, APictureThatCannotBeSavedStopsBeforeThePage) {
    // A directory at the picture's path makes its write fail, and the page must not exist
    // afterwards.
    fs::create_directory(picture_);
    const Result<void> saved = SaveReportFiles(page_, "<html></html>", 14);
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().subject, picture_.string());
    EXPECT_TRUE(saved.error().message.starts_with("cannot write " + picture_.string() + ": ")) << saved.error().message;
    EXPECT_FALSE(fs::exists(page_));
}

TEST_F(ReportFiles, APageThatCannotBeSavedIsNamed) {
    // Here the page fails instead, and no picture may be left either.
    fs::create_directory(page_);
    const Result<void> saved = SaveReportFiles(page_, "<html></html>", 0);
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().subject, page_.string());
    EXPECT_TRUE(saved.error().message.starts_with("cannot write " + page_.string() + ": ")) << saved.error().message;
    EXPECT_FALSE(fs::exists(picture_));  // both or neither
}

}  // namespace
}  // namespace corvane::report
