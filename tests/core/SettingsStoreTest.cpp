/*
 * Checks how setting texts convert to numbers and back, and how QSettingsStore behaves on an INI
 * file. Sections and keys are kept apart and persist across reopening. Hand-written single-byte
 * text survives writes to other keys. The default file lies under the user's config folder.
 * Reading and writing leave the upper halves of the 256-bit vector registers unused. The register
 * check works only on x86-64 processors that can report it; elsewhere the helpers report nothing
 * and that test is skipped.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#if defined(__x86_64__)
#include <cpuid.h>
#endif

#include "core/SettingKeys.h"
#include "core/SettingsStore.h"
#include "core/qt/QSettingsStore.h"

using namespace corvane;

namespace {

#if defined(__x86_64__)
// XGETBV with ECX = 1 reports which register states are in use; bit 2 is the
// upper halves of the 256-bit registers.
bool CanTellUpperVectorState() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    // CPUID leaf 0xD, subleaf 1, EAX bit 2 shows that XGETBV accepts ECX = 1. AVX must also be
    // present for the upper register halves to exist.
    return __get_cpuid_count(0xD, 1, &a, &b, &c, &d) && (a & (1u << 2)) != 0 && __builtin_cpu_supports("avx");
}

bool UpperVectorStateDirty() {
    unsigned low = 0, high = 0;
    // XGETBV with ECX = 1 returns the in-use state bits in EDX:EAX, and only the low word holds
    // bit 2.
    asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    return (low & (1u << 2)) != 0;
}
#else
bool CanTellUpperVectorState() { return false; }
bool UpperVectorStateDirty() { return false; }
#endif

}  // namespace

TEST(SettingConversion, NumbersAndHandEditedText) {
    struct Case {
        const char* text;
        int asInt;
        double asReal;
    };
    // Integer conversion rounds a decimal text, so 2.5 gives 3 and -33.8667 gives -34. Surrounding
    // spaces and a leading plus are accepted. Text with no number, or with trailing letters, gives
    // 0.
    const Case cases[] = {
        {"10", 10, 10},       {"-5", -5, -5},   {" 7 ", 7, 7},      {"2.5", 3, 2.5},
        {"-33.8667", -34, -33.8667}, {"abc", 0, 0}, {"", 0, 0}, {"12abc", 0, 0},
        {"+3", 3, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SettingToInt(c.text), c.asInt) << c.text;
        EXPECT_DOUBLE_EQ(SettingToReal(c.text), c.asReal) << c.text;
    }
    // Reals are written without trailing zeros.
    EXPECT_EQ(RealToSetting(151.2167), "151.2167");
    EXPECT_EQ(RealToSetting(-32.5), "-32.5");
    EXPECT_EQ(IntToSetting(-570), "-570");
}

TEST(QSettingsStore, KeepsSectionsAndKeysApartAndPersists) {
    QTemporaryDir dir;
    const QString file = dir.filePath("store.ini");
    {
        QSettingsStore store(file);
        // A missing key returns the default passed in, or an empty string when none is given.
        EXPECT_EQ(store.ReadSetting("Moon Phase", "TimeZoneHrs", "10"), "10");
        EXPECT_EQ(store.ReadSetting("Moon Phase", "TimeZoneHrs"), "");
        store.WriteSetting("Location Setting", "Location Desc", "Hobart, Tasmania");
        store.WriteSetting("Location Setting", "DayLightSaving", "1");
        // The same key name in two sections keeps two separate values.
        store.WriteSetting("Setup", "DayLightSaving", "0");
        store.WriteSetting("Window Positions", "Vantor Top", "750");
    }
    // The store above goes out of scope before this line, so its writes are on disk when the file
    // is reopened.
    QSettingsStore reopened(file);
    EXPECT_EQ(reopened.ReadSetting("Location Setting", "Location Desc"), "Hobart, Tasmania");
    EXPECT_EQ(reopened.ReadSetting("Location Setting", "DayLightSaving"), "1");
    EXPECT_EQ(reopened.ReadSetting("Setup", "DayLightSaving"), "0");
    EXPECT_EQ(reopened.ReadSetting("Window Positions", "Vantor Top"), "750");
}

// Hand-written single-byte text is kept when other keys are written.
TEST(QSettingsStore, KeepsSingleByteTextOfKeysItDoesNotWrite) {
    QTemporaryDir folder;
    const QString ini = folder.filePath(QStringLiteral("store.ini"));
    {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Section and key are written percent-encoded, the way QSettings writes spaces in INI
        // files. The value holds the single byte 0xE9, which is not valid UTF-8.
        file.write("[Location%20Setting]\nLocation%20Desc=Caf\xE9 du Port\n");
    }
    {
        QSettingsStore store(ini);
        // The single byte reads back as the character U+00E9.
        EXPECT_EQ(store.ReadSetting("Location Setting", "Location Desc"), "Caf\u00e9 du Port");
        store.WriteSetting("Moon Phase", "Hemisphere", "N");
        // Writing an unrelated key must report no problem and must leave the hand-written value
        // intact after reopening.
        EXPECT_TRUE(store.Problem().empty()) << store.Problem();
    }
    QSettingsStore reopened(ini);
    EXPECT_EQ(reopened.ReadSetting("Location Setting", "Location Desc"), "Caf\u00e9 du Port");
    EXPECT_EQ(reopened.ReadSetting("Moon Phase", "Hemisphere"), "N");
}

TEST(QSettingsStore, DefaultLocationFollowsTheUsersConfigFolder) {
    // ctest points XDG_CONFIG_HOME at the test's own folder.
    QSettingsStore store;
    ASSERT_FALSE(qEnvironmentVariable("XDG_CONFIG_HOME").isEmpty());
    EXPECT_TRUE(store.fileName().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")))
        << store.fileName().toStdString();
}

TEST(QSettingsStore, LeavesTheVectorRegistersCleanForTheMaths) {
    // The check is skipped on processors that cannot report the register state.
    if (!CanTellUpperVectorState()) GTEST_SKIP() << "the processor cannot tell";
    QTemporaryDir dir;
    QSettingsStore store(dir.filePath("store.ini"));
    // The state is checked after construction, after a write and after a read, so each step is
    // tested on its own.
    EXPECT_FALSE(UpperVectorStateDirty()) << "after starting";
    store.WriteSetting("Location Setting", "Location Desc", "Hobart, Tasmania");
    EXPECT_FALSE(UpperVectorStateDirty()) << "after writing";
    (void)store.ReadSetting("Location Setting", "Location Desc");
    EXPECT_FALSE(UpperVectorStateDirty()) << "after reading";
}
