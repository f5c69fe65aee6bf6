#include "report/ReportFiles.h"

#include "core/FileWriter.h"
#include "report/ReportPicture.h"
#include "report/ReportTemplate.h"

namespace corvane::report {

Result<void> SaveReportFiles(const std::filesystem::path& page, std::string_view html, int ageIndex) {
    const std::filesystem::path picture = page.parent_path() / kReportPictureFileName;
    const std::string pageBytes = std::string(html) + '\n';
    const std::string pictureBytes = ReportPictureBytes(ageIndex);
    // Both are written before either is renamed into place, so a page that
    // cannot be written leaves no new picture behind.
    return WriteWholeFiles({{picture, pictureBytes}, {page, pageBytes}});
}

}  // namespace corvane::report
