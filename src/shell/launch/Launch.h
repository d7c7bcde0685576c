// The program's launch: its id as the one running copy of the session (the desktop entry and
// the icons carry the same name), and the exit statuses of a print run.
#pragma once

// The name the running copy owns on the session bus; the desktop entry is "<id>.desktop".
inline constexpr const char* kApplicationId = "org.vantrel.schedule";

// The statuses of a print run: every file printed; a usage error or an output that would
// replace one of the files; a file that could not be opened or printed.
inline constexpr int kPrintStatusPrinted = 0;
inline constexpr int kPrintStatusUsage = 2;
inline constexpr int kPrintStatusFailed = 3;
