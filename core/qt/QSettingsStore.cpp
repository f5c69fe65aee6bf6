#include "core/qt/QSettingsStore.h"

#include "core/SettingKeys.h"

namespace corvane {

namespace {

QString Path(std::string_view section, std::string_view key) {
    return QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())) + '/' +
           QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

}  // namespace

QSettingsStore::QSettingsStore()
    : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Corvane"),
                QString::fromUtf8(settings::kApplication.data(),
                                  static_cast<qsizetype>(settings::kApplication.size()))) {}

QSettingsStore::QSettingsStore(const QString& iniFile) : settings_(iniFile, QSettings::IniFormat) {}

std::string QSettingsStore::ReadSetting(std::string_view section, std::string_view key,
                                        std::string_view fallback) const {
    const QVariant value = settings_.value(Path(section, key));
    if (!value.isValid()) return std::string(fallback);
    // A hand-edited value with unquoted commas comes back as a list.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(',').toStdString();
    return value.toString().toStdString();
}

void QSettingsStore::WriteSetting(std::string_view section, std::string_view key, std::string_view text) {
    settings_.setValue(Path(section, key),
                       QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace corvane
