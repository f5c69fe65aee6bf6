/*
 * Loads the printing and trip-journal window modules through LoadWindowModule and checks that each
 * table has its function pointer set and that a second load returns the same table pointer. It
 * also checks that LoadModuleEntry's error names a missing module or a missing entry point.
 */
#include "ui/WindowModules.h"

#include <gtest/gtest.h>

#include "ui/Printing.h"
#include "ui/TripJournal.h"

namespace corvane::ui {
namespace {

// The modules are found beside the program, as in a build tree.
TEST(WindowModules, EachModuleGivesItsTableAndLoadingAgainGivesTheSame) {
    const Result<const Printing*> printing = LoadWindowModule<Printing>(kPrintingModuleName, kPrintingEntryPoint);
    ASSERT_TRUE(printing) << printing.error().message;
    EXPECT_NE((*printing)->print, nullptr);
    const Result<const TripJournal*> journal = LoadWindowModule<TripJournal>(kJournalModuleName, kJournalEntryPoint);
    ASSERT_TRUE(journal) << journal.error().message;
    EXPECT_NE((*journal)->openWindow, nullptr);
    // The pointers are compared, so a repeated load must hand back the very same table.
    EXPECT_EQ(*LoadWindowModule<Printing>(kPrintingModuleName, kPrintingEntryPoint), *printing);
}

TEST(WindowModules, AMissingModuleOrEntryPointSaysWhich) {
    const Result<void*> missing = LoadModuleEntry("corvane-nothing.so", WindowModuleFolder(), kPrintingEntryPoint);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message, "the module corvane-nothing.so is not installed");
    const Result<void*> wrongEntry = LoadModuleEntry(kPrintingModuleName, WindowModuleFolder(), kJournalEntryPoint);
    ASSERT_FALSE(wrongEntry);
    // Asking the printing module for the journal's entry point gives an error that names the
    // missing symbol.
    EXPECT_NE(wrongEntry.error().message.find("lacks corvane_journal"), std::string::npos) << wrongEntry.error().message;
}

}  // namespace
}  // namespace corvane::ui
