#include "core/qt/QSettingsStore.h"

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

}  // namespace

QSettingsStore::QSettingsStore()
    : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Corvane"),
                QString::fromUtf8(settings::kApplication.data(),
                                  static_cast<qsizetype>(settings::kApplication.size()))) {
    ClearUpperVectorState();
}

QSettingsStore::QSettingsStore(const QString& iniFile) : settings_(iniFile, QSettings::IniFormat) {
    ClearUpperVectorState();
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
    settings_.setValue(Path(section, key),
                       QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    ClearUpperVectorState();
}

}  // namespace corvane
