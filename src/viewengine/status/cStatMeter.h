// The progress meter of a long operation, shown in place of the texts of the current status
// bar: a label and a value out of a maximum, kept scaled to 0..100 for the bar it draws.
#pragma once

#include <memory>

#include "core/cTypes.h"
#include "core/text/cStr.h"

class cStatBar;

class cStatMeter {
public:
    // The bar the meter draws: its value, range and place in the status bar.
    struct rProgressControl {
        Long value = 0;
        Long minimum = 0;
        Long maximum = 0;
        Rect bounds{0, 0, 0, 0};
    };

    cStatMeter();
    cStatMeter(const cStr* label, Long maximum);
    // The label by GetSysLabel.
    cStatMeter(Int resourceType, Int id, Int index, Long maximum);
    virtual ~cStatMeter();
    cStatMeter(const cStatMeter&) = delete;
    cStatMeter& operator=(const cStatMeter&) = delete;

    virtual void GetLabel(cStr* out) const;

    cStatBar* GetOwner() const { return mOwner; }
    void SetOwner(cStatBar* owner);
    // With a resource type, entry index of that legacy string list; with 0, of the string
    // collection id.
    static void GetSysLabel(Int resourceType, Int id, Int index, cStr* out);
    void SetLabel(const cStr* label);
    void SetLabel(Int resourceType, Int id, Int index);
    void SetMaxValue(Long maximum);
    // Ignored outside 0..maximum.
    void SetCurValue(Long value);
    Long GetMaxValue() const { return mMax; }
    // Scaled to 0..100.
    Long GetCurValue() const { return mCur; }
    Double GetScale() const { return mScale; }
    // Null until the meter has an owner.
    const rProgressControl* Control() const { return mControl.get(); }
    // Places the bar, moving it only when its bounds differ; made first when missing.
    void PlaceControl(const Rect& bounds);

private:
    void Init(Long maximum);
    void CreateSystemProgressControl();
    void InvalidateOwner() const;

    cStatBar* mOwner = nullptr;
    cStr mLabel;
    Long mMax = 100;
    Long mCur = 0;
    Double mScale = 1.0;
    std::unique_ptr<rProgressControl> mControl;
};
