/*
 * Base fixture for tests that need the database named by the CORVANE_TEST_TIDE_DATABASE string.
 * SetUpTestSuite opens it into a static raw pointer shared by every test of the suite, and
 * TearDownTestSuite deletes it. Station looks a name up and loads it, throwing when either the
 * lookup or the load fails, so a missing station fails the test.
 */
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tide/TideDatabase.h"

namespace corvane::tide {

// Tests on the installed harmonic database, opened once per suite; skipped
// when the build found none.
class InstalledDatabaseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // An empty string means no database, and the pointer stays null.
        if (*CORVANE_TEST_TIDE_DATABASE != '\0') {
            auto opened = TideDatabase::Open(CORVANE_TEST_TIDE_DATABASE);
            // release hands ownership to the static pointer; only TearDownTestSuite frees it.
            if (opened) database_ = opened->release();
        }
    }
    static void TearDownTestSuite() {
        delete database_;
        database_ = nullptr;
    }
    void SetUp() override {
        if (database_ == nullptr) GTEST_SKIP() << "no harmonic database installed";
    }

    static PredictionStation Station(const std::string& name) {
        const auto entry = database_->FindStation(name);
        if (!entry) throw std::runtime_error("missing station " + name);
        auto loaded = database_->Load(*entry);
        if (!loaded) throw std::runtime_error(loaded.error().message);
        return *loaded;
    }

    static inline TideDatabase* database_ = nullptr;
};

}  // namespace corvane::tide
