#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace corvane {

// The per-user store of text values, addressed by section and key under the
// application "Corvane 2006". Everything the user chooses lives here.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The stored text, or `fallback` when the key is missing.
    virtual std::string ReadSetting(std::string_view section, std::string_view key,
                                    std::string_view fallback = {}) const = 0;
    virtual void WriteSetting(std::string_view section, std::string_view key,
                              std::string_view text) = 0;
};

// A store that lives only as long as the object: for tests and for the
// command line's dry runs.
class MemorySettingsStore final : public SettingsStore {
public:
    std::string ReadSetting(std::string_view section, std::string_view key,
                            std::string_view fallback = {}) const override;
    void WriteSetting(std::string_view section, std::string_view key,
                      std::string_view text) override;

private:
    std::map<std::pair<std::string, std::string>, std::string, std::less<>> values_;
};

// Text-to-number conversions as the stored values need them. A hand-edited
// value that is not a number reads as 0; integers round to the nearest.
int SettingToInt(std::string_view text);
double SettingToReal(std::string_view text);

// Numbers as the store writes them: plain decimal integers, reals in their
// shortest decimal form with "." as the point.
std::string IntToSetting(long long value);
std::string RealToSetting(double value);

}  // namespace corvane
