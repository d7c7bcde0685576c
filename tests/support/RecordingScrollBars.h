// A scroll-bar control that keeps what it is told, and the host that makes it; installing the
// host makes every scroll bar of the test get one while its owner has a window.
#pragma once

#include <vector>

#include "core/geom/Geometry.h"
#include "viewengine/scroll/IScrollBarControl.h"

class cRecordingSBarControl : public IScrollBarControl {
public:
    explicit cRecordingSBarControl(cSBar* bar) : bar(bar) {}
    cSBar* Reference() const override { return bar; }
    void SetMinimum(Long v) override { min = v; }
    void SetMaximum(Long v) override { max = v; }
    void SetValue(Long v) override { value = v; }
    Long Minimum() const override { return min; }
    Long Maximum() const override { return max; }
    Long Value() const override { return value; }
    void SetViewSize(Long size) override { viewSize = size; }
    Int SetEnabled(bool on) override {
        enabled = on;
        return enableError;
    }
    bool IsEnabled() const override { return enabled; }
    Int SetActive(bool on) override {
        active = on;
        return 0;
    }
    void SetVisible(bool on) override { visible = on; }
    void SetFrame(const Rect& r) override { frame = r; }
    void Redraw() override { ++redraws; }

    cSBar* bar;
    Long min = -1, max = -1, value = -1, viewSize = -1;
    bool enabled = true, active = true, visible = true;
    Int enableError = 0;
    Rect frame = NullRect;
    int redraws = 0;
};

// Installs itself for its lifetime. With fail set it makes no control.
class cRecordingSBarHost : public IScrollBarControlHost {
public:
    cRecordingSBarHost() { ScrollBarControlHost_Set(this); }
    ~cRecordingSBarHost() override { ScrollBarControlHost_Set(nullptr); }
    IScrollBarControl* SBar_New_Control(IUtilViewHost&, cSBar* bar) override {
        if (fail) return nullptr;
        auto* c = new cRecordingSBarControl(bar);
        made.push_back(c);
        return c;
    }
    bool fail = false;
    std::vector<cRecordingSBarControl*> made;  // owned by their bars
};
