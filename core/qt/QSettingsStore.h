#pragma once

#include <QSettings>
#include <QString>
#include <filesystem>

#include "core/SettingsStore.h"

namespace corvane {

// The program's per-user store: one group per section, keys exactly as the
// program names them. By default the platform's user location for the
// application "Corvane 2006"; tests pass a file of their own.
class QSettingsStore final : public SettingsStore {
public:
    QSettingsStore();
    explicit QSettingsStore(const QString& iniFile);

    std::string ReadSetting(std::string_view section, std::string_view key,
                            std::string_view fallback = {}) const override;
    void WriteSetting(std::string_view section, std::string_view key,
                      std::string_view text) override;

    // Why stored values could not be read or kept (the first such failure,
    // naming the file and the system's reason); empty while the store works.
    const std::string& Problem() const { return problem_; }

    QString fileName() const { return settings_.fileName(); }

private:
    void CheckReadable();
    void KeepSingleByteText(const std::filesystem::path& file, const std::string& bytes);

    mutable QSettings settings_;
    std::string problem_;
};

}  // namespace corvane
