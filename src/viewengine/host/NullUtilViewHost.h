// A view host that shows nothing: a view made before any window holds it, or one drawn only into
// bitmaps. Points map to themselves; invalidations, scrolling and drag handlers are dropped. The
// tracking drawing function is kept, since views read back what they set.
#pragma once

#include "viewengine/host/IUtilViewHost.h"

class NullUtilViewHost : public IUtilViewHost {
public:
    explicit NullUtilViewHost(Rect usable = Rect{0, 0, 0, 0}, bool active = false)
        : mUsable(usable), mActive(active) {}

    CommandHandler* containingDocumentWindow() const override { return nullptr; }
    Rect useableRect() const override { return mUsable; }
    bool isActive() const override { return mActive; }
    void invalidate() override {}
    void invalidateRect(const Rect&) const override {}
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
    Rect mUsable;
    bool mActive;
    ZOV::DrawingFunctionObject* mTracking = nullptr;
};
