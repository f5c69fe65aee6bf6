#include "core/qt/QSettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <QStringDecoder>

#include "core/FileReader.h"
#include "core/FileWriter.h"
#include "core/SettingKeys.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace corvane {

namespace {

// QtCore's seeded string hash (behind every QSettings key) runs 256-bit AES
// instructions and returns without vzeroupper. With the upper register halves
// left dirty, every SSE instruction of the maths after it (built for plain
// x86-64) waits on a merge, and a year of days takes several times as long.
// So each call into QSettings ends here.
#if defined(__x86_64__)
__attribute__((target("avx"))) void ZeroUpperHalves() { _mm256_zeroupper(); }

void ClearUpperVectorState() {
    if (__builtin_cpu_supports("avx")) ZeroUpperHalves();
}
#else
void ClearUpperVectorState() {}
#endif

QString Path(std::string_view section, std::string_view key) {
    return QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())) + '/' +
           QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

// QSettings says only that access failed; the system says why.
std::string WriteFailureReason(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
    } else if (errno != ENOENT) {
        return std::strerror(errno);
    }
    // The file's folder, or the nearest one that exists where it would be made.
    std::error_code ignored;
    std::filesystem::path folder = file.parent_path();
    while (!folder.empty() && !std::filesystem::exists(folder, ignored)) folder = folder.parent_path();
    if (::access(folder.c_str(), W_OK) != 0) return std::strerror(errno);
    return "the file could not be written in full (is the disk full?)";
}

// Far beyond the store of any real use.
constexpr std::size_t kStoreFileLimit = 1024 * 1024;

}  // namespace

QSettingsStore::QSettingsStore()
    : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Corvane"),
                QString::fromUtf8(settings::kApplication.data(),
                                  static_cast<qsizetype>(settings::kApplication.size()))) {
    CheckReadable();
    ClearUpperVectorState();
}

QSettingsStore::QSettingsStore(const QString& iniFile) : settings_(iniFile, QSettings::IniFormat) {
    CheckReadable();
    ClearUpperVectorState();
}

// QSettings reads a file it cannot open, or a folder, as an empty store:
// a user's settings would silently give way to the defaults.
void QSettingsStore::CheckReadable() {
    const std::filesystem::path file = settings_.fileName().toStdString();
    std::error_code error;
    if (!std::filesystem::exists(file, error) && !error) return;  // a new user's
    const Result<std::string> bytes = ReadWholeFile(file, kStoreFileLimit);
    if (!bytes) {
        problem_ = bytes.error().message;
        return;
    }
    if (settings_.status() != QSettings::NoError) {
        problem_ = "cannot read " + file.string() + ": not a settings file";
        return;
    }
    KeepSingleByteText(file, *bytes);
}

// QSettings reads the file as UTF-8: single-byte text written into it by hand
// would become U+FFFD with the next write of any key. Such a file is turned
// into UTF-8 once, keeping every value, and read again.
void QSettingsStore::KeepSingleByteText(const std::filesystem::path& file, const std::string& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError()) return;
    const QByteArray converted = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())).toUtf8();
    if (WriteWholeFile(file, std::string_view(converted.constData(), static_cast<std::size_t>(converted.size())))) {
        settings_.sync();
    }
}

std::string QSettingsStore::ReadSetting(std::string_view section, std::string_view key,
                                        std::string_view fallback) const {
    const QVariant value = settings_.value(Path(section, key));
    ClearUpperVectorState();
    if (!value.isValid()) return std::string(fallback);
    // A hand-edited value with unquoted commas comes back as a list.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(',').toStdString();
    return value.toString().toStdString();
}

void QSettingsStore::WriteSetting(std::string_view section, std::string_view key, std::string_view text) {
    // A store that could not be read is left as it is: writing would replace
    // the user's settings with defaults and this one change.
    if (!problem_.empty()) return;
    settings_.setValue(Path(section, key),
                       QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    // Written at once and checked, so that a change that cannot be kept is
    // known while the user can still be told.
    settings_.sync();
    if (settings_.status() != QSettings::NoError && problem_.empty()) {
        const std::filesystem::path file = settings_.fileName().toStdString();
        problem_ = "cannot write " + file.string() + ": " + WriteFailureReason(file);
    }
    ClearUpperVectorState();
}

}  // namespace corvane
