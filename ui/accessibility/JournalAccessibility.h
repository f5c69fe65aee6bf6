#pragma once

// Lets screen readers read the Evidence charts: each bar with its catch
// rate and 95 % interval. Installing again changes nothing.
namespace corvane::ui {

void InstallJournalAccessibility();

}  // namespace corvane::ui
