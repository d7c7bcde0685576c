// What the interaction tests of the grid editor script: modifier keys and the pointer, the
// pointer samples of a drag (each a point of the editor and whether the button is still down),
// a virtual clock, context clicks; and the fixture's editor laid out in a 1000 x 600 view with
// the default time scales, named activities and 36-pixel top and 18-pixel bottom headings.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "../RecordingViews.h"
#include "../ViewEngineTestSupport.h"
#include "core/platform/PlatformHosts.h"
#include "core/platform/Toolbox.h"
#include "core/thread/TimeDuration.h"
#include "support/SREFixture.h"
#include "support/ScheduleDB.h"
#include "viewengine/host/IMouseTrackingHost.h"
#include "viewengine/menu/IContextMenuHost.h"
#include "viewmodel/report/cSRpt.h"

// Modifier keys of the current event and the pointer, in global coordinates of the recording host.
class ScriptedInput : public IInputHost {
public:
    ScriptedInput() { InputHost_Set(this); }
    ~ScriptedInput() override { InputHost_Set(nullptr); }
    KeyModifiers CurrentEventModifiers() override { return mods; }
    bool IsKeyDown(Int) override { return false; }
    void MouseGlobal(Double* h, Double* v) override {
        *h = mouse.h;
        *v = mouse.v;
    }
    void set(bool command, bool option, bool shift) {
        mods = KeyModifiers{};
        mods.command = command;
        mods.option = option;
        mods.shift = shift;
    }
    // The pointer at a point of a view of the recording host.
    void at(Point local) {
        mouse = Point{Int(local.v + cRecordingViewHost::kWindowV + cRecordingViewHost::kViewV),
                      Int(local.h + cRecordingViewHost::kWindowH + cRecordingViewHost::kViewH)};
    }
    KeyModifiers mods;
    Point mouse{0, 0};
};

// The pointer samples of one drag, in view coordinates; the drag ends with the last one.
class ScriptedMouse : public IMouseTrackingHost {
public:
    ScriptedMouse() { MouseTrackingHost_Set(this); }
    ~ScriptedMouse() override { MouseTrackingHost_Set(nullptr); }
    MouseTrackingResult TrackMouseLocation(double, Point* global, Long* error) override {
        *error = 0;
        if (samples.empty()) return MouseTrackingResult::kReleased;
        const Point p = samples.front();
        samples.pop_front();
        *global = Point{Int(p.v + cRecordingViewHost::kWindowV + cRecordingViewHost::kViewV),
                        Int(p.h + cRecordingViewHost::kWindowH + cRecordingViewHost::kViewH)};
        return MouseTrackingResult::kMoved;
    }
    std::deque<Point> samples;
};

class VirtualClock : public IClockHost {
public:
    VirtualClock() { ClockHost_Set(this); }
    ~VirtualClock() override { ClockHost_Set(nullptr); }
    Long Now() override { return 1000; }
    Long Ticks() override { return ticks; }
    Long ticks = 1000;
};

class ContextClicks : public IContextMenuHost {
public:
    ContextClicks() {
        ContextMenuHost_Set(this);
        setLastMouseClickEvent(std::make_shared<IPlatformEvent>());
    }
    ~ContextClicks() override {
        ContextMenuHost_Set(nullptr);
        setLastMouseClickEvent(nullptr);
    }
    bool IsShowContextualMenuEvent(const IPlatformEvent&) override { return on; }
    ContextMenuChoice ContextualMenuSelect(const rContextMenu&, Point, const cStr*, const cStr*, Int*,
                                           Int*) override {
        return ContextMenuChoice::kNothing;
    }
    bool LaunchHelpFile(const std::wstring&) override { return false; }
    bool on = false;
};

// The cursor codes set, in order.
class RecordingCursors : public ICursorHost {
public:
    RecordingCursors() { CursorHost_Set(this); }
    ~RecordingCursors() override { CursorHost_Set(nullptr); }
    void ShowCursor(bool) override {}
    void SetArrowCursor() override {}
    bool SetThemeCursor(Int) override { return true; }
    bool SetResourceCursor(Int) override { return true; }
};

// The fixture laid out; the editor type can be the test's own.
template <class Editor = cTestSRE>
struct InteractionGrid {
    explicit InteractionGrid(SREFixtureOptions o = SREFixtureOptions()) : window(host) {
        host.usable = Rect{0, 0, 615, 1015};
        host.window = &window;
        f = std::make_unique<SREFixture>(host, o);
        for (size_t i = 0; i < f->records.size(); ++i) {
            const std::u16string name = u"Task " + std::u16string(1, char16_t(u'A' + i % 26));
            PutText(f->doc.get(), 4, 2, f->records[i], name.c_str());
        }
        cSRpt& r = *f->report;
        r.SRpt_Build_Scales();
        r.SRpt_Set_HthTopHdgs(36, false);
        r.SRpt_Set_HthBotHdgs(18, false);
        // Two top scale lines of 18 pixels, line 1 next to the grid; one bottom line.
        r.SRpt_Set_Top_ScaleLineHth(1, 18, false);
        r.SRpt_Set_Top_ScaleLineHth(2, 18, false);
        r.SRpt_Set_Bot_ScaleLineHth(1, 18, false);
        if (!std::is_same_v<Editor, cTestSRE>) {
            DISP_Obj(f->editor);
            f->editor = new Editor(host, host.useableRect(), f->doc.get(), f->report);
        }
        E().SRE_VDate(false, false);
    }
    Editor& E() const { return *static_cast<Editor*>(f->editor); }
    cSRpt& R() const { return *f->report; }
    cRecordingViewHost host;
    cRecordingView window;
    std::unique_ptr<SREFixture> f;
};
