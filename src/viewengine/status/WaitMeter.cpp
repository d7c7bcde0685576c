/*
 * Wraps a cStatMeter in an object whose lifetime brackets the wait. Each constructor reads the
 * cursor before changing it, then builds the meter, and the later calls go straight to that meter.
 */
#include "viewengine/status/WaitMeter.h"

#include "core/platform/Toolbox.h"
#include "core/text/cStr.h"
#include "viewengine/status/cStatMeter.h"

namespace {
// Keeps the cursor's shape and makes sure it shows.
constexpr Int kKeepCursor = 4;
}  // namespace

WaitMeter::WaitMeter(Long collection, Long index, Long maximum) : mSavedCursor(GET_CURSOR()) {
    SET_CURSOR(kKeepCursor);
    cStr label;
    label.Str_Get_From_XML_StringCollection(collection, index, cStr::kXMLStrings);
    mMeter = std::make_unique<cStatMeter>(&label, maximum);
}

WaitMeter::WaitMeter(Int resourceType, Long id, Long index, Long maximum) : mSavedCursor(GET_CURSOR()) {
    SET_CURSOR(kKeepCursor);
    mMeter = std::make_unique<cStatMeter>(resourceType, Int(id), Int(index), maximum);
}

WaitMeter::WaitMeter(const cStr* label, Long maximum) : mSavedCursor(GET_CURSOR()) {
    SET_CURSOR(kKeepCursor);
    mMeter = std::make_unique<cStatMeter>(label, maximum);
}

// With no label or maximum given, the cursor is set to the shape just read instead of kKeepCursor.
WaitMeter::WaitMeter() : mSavedCursor(GET_CURSOR()) {
    SET_CURSOR(mSavedCursor);
    mMeter = std::make_unique<cStatMeter>();
}

// The cursor is put back before the meter is destroyed, so it is already restored while the
// meter's destructor runs.
WaitMeter::~WaitMeter() {
    SET_CURSOR(mSavedCursor);
    mMeter.reset();
}

void WaitMeter::SetMax(Long maximum) { mMeter->SetMaxValue(maximum); }
void WaitMeter::Set(Long value) { mMeter->SetCurValue(value); }
void WaitMeter::SetLabel(const cStr* label) { mMeter->SetLabel(label); }
