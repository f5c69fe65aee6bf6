#include "report/ReportFiles.h"

#include "files/qt/SaveFile.h"
#include "report/ReportPicture.h"
#include "solunar/SolunarReport.h"

namespace corvane::report {

namespace {

Result<void> NamingTheFile(Result<void> saved, const std::filesystem::path& file) {
    if (saved) return saved;
    return Fail(saved.error().code, file.string() + ": " + saved.error().message, file.string());
}

}  // namespace

Result<void> SaveReportFiles(const std::filesystem::path& page, std::string_view html, int ageIndex) {
    const std::filesystem::path picture = page.parent_path() / solunar::kReportPictureFileName;
    if (auto saved = NamingTheFile(SaveReportPicture(picture, ageIndex), picture); !saved) return saved;
    return NamingTheFile(files::SaveFileAtomically(page, std::string(html) + '\n'), page);
}

}  // namespace corvane::report
