/*
 * Writes the bytes through QSaveFile, which fills a temporary file and replaces the target only on
 * commit; a failed open, a short write or a failed commit returns QSaveFile's error text.
 */
#include "files/qt/SaveFile.h"

#include <QSaveFile>

namespace corvane::files {

Result<void> SaveFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    QSaveFile out(QString::fromStdString(file.string()));
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !out.commit()) {
        return Fail(ErrorCode::WriteFailed, out.errorString().toStdString());
    }
    return {};
}

}  // namespace corvane::files
