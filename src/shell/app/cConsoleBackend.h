// The backend of the program without a desktop: no windows show, the clock is the system's
// monotonic clock and the loop sleeps until its next timer; alerts are written to the standard
// error stream and take their first button.
#pragma once

#include "platform/headless/HeadlessBackend.h"

class cConsoleBackend : public plat::HeadlessBackend {
public:
    cConsoleBackend();
    const char* Name() const override { return "console"; }
    double Now() override;
    // Sleeps until the next timer falls due (at most timeout seconds) and fires it. A modal run
    // has nobody to answer it: it counts as having no input, and is cancelled.
    bool WaitForInput(double timeout) override;
    Int RunAlert(const plat::AlertRequest& alert) override;

private:
    double mStart;
};
