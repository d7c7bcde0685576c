// Shows a progress meter in the current status bar for as long as it lives, with the cursor
// kept visible; the cursor it found is restored when it goes.
#pragma once

#include <memory>

#include "core/cTypes.h"

class cStatMeter;
class cStr;

class WaitMeter {
public:
    // The label from the string collection.
    WaitMeter(Long collection, Long index, Long maximum);
    // The label by cStatMeter::GetSysLabel.
    WaitMeter(Int resourceType, Long id, Long index, Long maximum);
    WaitMeter(const cStr* label, Long maximum);
    WaitMeter();
    ~WaitMeter();
    WaitMeter(const WaitMeter&) = delete;
    WaitMeter& operator=(const WaitMeter&) = delete;

    void SetMax(Long maximum);
    void Set(Long value);
    void SetLabel(const cStr* label);
    cStatMeter* Meter() const { return mMeter.get(); }

private:
    std::unique_ptr<cStatMeter> mMeter;
    Int mSavedCursor;
};
