/*
 * Keeps the progress of a long operation and shows it through the status bar that owns the meter.
 * A new meter attaches itself to the current bar, if there is one, and later label and value
 * changes are passed on to that bar. Values are stored already scaled, and the progress control is
 * made on demand once there is an owner.
 */
#include "viewengine/status/cStatMeter.h"

#include "viewengine/status/cStatBar.h"

cStatMeter::cStatMeter() { Init(100); }

cStatMeter::cStatMeter(const cStr* label, Long maximum) {
    if (label) mLabel.Str_Cpy(label);
    Init(maximum);
}

cStatMeter::cStatMeter(Int resourceType, Int id, Int index, Long maximum) {
    GetSysLabel(resourceType, id, index, &mLabel);
    Init(maximum);
}

void cStatMeter::Init(Long maximum) {
    mMax = maximum;
    // A maximum of 250 gives a scale of 0.4, so a value of 100 is kept as 40. A maximum below 1
    // takes 1.0, which avoids a division by zero.
    mScale = maximum < 1 ? 1.0 : 100.0 / Double(maximum);
    SetOwner(cStatBar::GetCurrent());
    CreateSystemProgressControl();
}

cStatMeter::~cStatMeter() {
    mControl.reset();
    if (mOwner) {
        cStatBar* owner = mOwner;
        // Cleared before ClearMeter, so that a SetOwner(nullptr) made from there would return at
        // once.
        mOwner = nullptr;
        if (cStatBar::GetMeter() == this) owner->ClearMeter();
    }
}

void cStatMeter::GetLabel(cStr* out) const { out->Str_Cpy(&mLabel); }

void cStatMeter::SetOwner(cStatBar* owner) {
    if (owner == mOwner) return;
    cStatBar* previous = mOwner;
    mOwner = owner;
    // If another meter has taken over the display since, it is left alone.
    if (previous && cStatBar::GetMeter() == this) previous->ClearMeter();
    if (owner) {
        owner->ShowMeter(this);
        CreateSystemProgressControl();
    }
}

void cStatMeter::GetSysLabel(Int resourceType, Int id, Int index, cStr* out) {
    if (resourceType != 0)
        out->Str_Get_From_Res(resourceType, id, index);
    else
        out->Str_Get_From_XML_StringCollection(id, index, cStr::kXMLStrings);
}

void cStatMeter::SetLabel(const cStr* label) {
    mLabel.Str_Cpy(label);
    if (mOwner && cStatBar::GetMeter() == this) mOwner->VDateBar();
}

void cStatMeter::SetLabel(Int resourceType, Int id, Int index) {
    cStr label;
    GetSysLabel(resourceType, id, index, &label);
    SetLabel(&label);
}

void cStatMeter::SetMaxValue(Long maximum) {
    if (maximum == mMax) return;
    mMax = maximum;
    mScale = maximum < 1 ? 1.0 : 100.0 / Double(maximum);
    CreateSystemProgressControl();
    if (mControl) mControl->maximum = Long(Double(maximum) * mScale);
    InvalidateOwner();
}

void cStatMeter::SetCurValue(Long value) {
    if (value < 0 || value > mMax) return;
    const Long scaled = Long(Double(value) * mScale);
    // With a maximum of 1000, the values 0 to 9 all scale to 0, so the control is written just
    // when the scaled step changes.
    if (scaled != mCur) {
        mCur = scaled;
        CreateSystemProgressControl();
        if (mControl) mControl->value = scaled;
    }
    InvalidateOwner();
}

void cStatMeter::PlaceControl(const Rect& bounds) {
    CreateSystemProgressControl();
    if (!mControl) return;
    const Rect& b = mControl->bounds;
    if (b.left != bounds.left || b.top != bounds.top || b.right != bounds.right || b.bottom != bounds.bottom)
        mControl->bounds = bounds;
}

void cStatMeter::CreateSystemProgressControl() {
    // An existing control is kept when the owner changes.
    if (mControl || !mOwner) return;
    mControl = std::make_unique<rProgressControl>();
    mControl->value = mCur;
    mControl->minimum = 0;
    mControl->maximum = Long(Double(mMax) * mScale);
}

void cStatMeter::InvalidateOwner() const {
    if (mOwner) mOwner->invalidate();
}
