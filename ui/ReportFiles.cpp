/*
 * Saves the moon picture beside the report page and then the page itself, returning "path: reason"
 * for the first failure, or empty on success.
 */
#include "ui/ReportFiles.h"

#include "files/qt/SaveFile.h"
#include "solunar/SolunarReport.h"
#include "ui/ReportPicture.h"

namespace corvane::ui {

std::string SaveReportFiles(const std::filesystem::path& page, std::string_view html, int ageIndex) {
    const std::filesystem::path picture = page.parent_path() / solunar::kReportPictureFileName;
    if (const std::string error = SaveReportPicture(picture, ageIndex); !error.empty()) {
        return picture.string() + ": " + error;
    }
    // Reached only after the picture was saved, so a failed picture leaves any earlier page
    // untouched.
    if (const Result<void> saved = files::SaveFileAtomically(page, std::string(html) + '\n'); !saved) {
        return page.string() + ": " + saved.error().message;
    }
    return {};
}

}  // namespace corvane::ui
