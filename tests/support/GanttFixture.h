// The Gantt view's headless fixture: a new schedule document as the program makes it, its
// schedule view model and the schedule editor made as a document window makes it, on a view
// host that counts what the editor asks of it. The process set-up is the test program's.
#pragma once

#include <vector>

#include "viewengine/host/IUtilViewHost.h"

class cSchedSRE;
class cSchedSRpt;
class cVPlnDB;

class cGanttFixtureHost : public IUtilViewHost {
public:
    Rect usable{0, 0, 700, 1200};  // top, left, bottom, right
    int invalidations = 0;
    std::vector<Rect> invalidatedRects;

    CommandHandler* containingDocumentWindow() const override { return nullptr; }
    Rect useableRect() const override { return usable; }
    bool isActive() const override { return true; }
    void invalidate() override { ++invalidations; }
    void invalidateRect(const Rect& r) const override {
        const_cast<cGanttFixtureHost*>(this)->invalidatedRects.push_back(r);
    }
    void invalidateSelectionOverlay() override {}
    void invalidateTrackingOverlay() override {}
    void setTrackingDrawingFunction(ZOV::DrawingFunctionObject* f) override { mTracking = f; }
    ZOV::DrawingFunctionObject* trackingDrawingFunction() const override { return mTracking; }
    void scrollContents(const Rect&, int, int) override {}
    Point globalPointToLocal(Point p) const override { return p; }
    Point localPointToGlobal(Point p) const override { return p; }
    Rect localRectToGlobal(Rect r) const override { return r; }
    Point globalPointToWindow(Point p) const override { return p; }
    Point windowPointToLocal(Point p) const override { return p; }
    void InstallTrackingHandler(DragTrackingHandler, void*) override {}
    void InstallReceiveHandler(DragReceiveHandler, void*) override {}
    void RemoveTrackingHandler(DragTrackingHandler) override {}
    void RemoveReceiveHandler(DragReceiveHandler) override {}

private:
    ZOV::DrawingFunctionObject* mTracking = nullptr;
};

// newDocument makes the document (the caller's process set-up decides how); the fixture closes
// it with closeDocument after releasing the editor.
struct GanttFixture {
    using NewDocumentFn = cVPlnDB* (*)();
    using CloseDocumentFn = void (*)(cVPlnDB*);
    GanttFixture(NewDocumentFn newDocument, CloseDocumentFn closeDocument);
    ~GanttFixture();
    GanttFixture(const GanttFixture&) = delete;
    GanttFixture& operator=(const GanttFixture&) = delete;

    // Makes the editor (released first by the destructor); again after a change of the report.
    void MakeEditor();

    // A new activity on the next display line with one bar from startDay 8:00 to finishDay 17:00
    // (days after the timeline's first moment), resting 9 pixels below its row top; its bar.
    UInt AddActivityWithBar(Long startDay, Long finishDay);

    cGanttFixtureHost host;
    cVPlnDB* doc = nullptr;
    cSchedSRpt* report = nullptr;  // the document's
    cSchedSRE* editor = nullptr;

private:
    CloseDocumentFn mClose;
};
