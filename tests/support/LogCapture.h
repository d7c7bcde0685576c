// Catching what the code under test writes as diagnostics: standard error, and the debug log.
#pragma once

#include <string>
#include <vector>

#include "core/log/W_Bug.h"

namespace testsupport {

// Standard error of the process, caught from construction on. Captures do not nest.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Everything written so far; stops the capture (later calls give the same text).
    const std::string& text();

private:
    bool mActive = true;
    std::string mText;
};

// Both: the debug log switched on and its lines caught (they then bypass standard error), and
// anything else written to standard error.
class LogCapture {
public:
    std::vector<std::string> lines() const { return mLog.lines(); }
    // Whether a log line or the standard error contains the text; stops the standard-error part.
    bool contains(const std::string& text);
    // No log line and nothing on standard error; stops the standard-error part.
    bool quiet();
    const std::string& stderrText() { return mErr.text(); }
    cBugCapture& log() { return mLog; }

private:
    cBugCapture mLog;
    StderrCapture mErr;
};

}  // namespace testsupport
