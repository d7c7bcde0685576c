// The writing of one log line, shared by the log's own files.
#pragma once

#include <string>

// Holds this thread's writing guard while the message of a line is built and written; ok()
// is false while the log is off or when the guard was already held (a nested call).
class cBugLineGuard {
public:
    cBugLineGuard();
    ~cBugLineGuard();
    cBugLineGuard(const cBugLineGuard&) = delete;
    cBugLineGuard& operator=(const cBugLineGuard&) = delete;
    bool ok() const { return mOk; }

private:
    bool mOk;
};

// Writes a finished message under a guard already held.
void Bug_Write_Line(const std::string& message);
// Takes the guard and writes the message.
void logStringToConsole(const std::string& message);
