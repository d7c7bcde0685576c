#include "views/RegisterViewsObjTypes.h"

#include "core/app/cUApp.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// The place of a view that the factory makes before any window holds it: nothing to draw into,
// no window, no handlers. Whoever shows the view makes it on its window's host instead.
class RegisterViewsObjTypes_UnplacedHost : public IUtilViewHost {
public:
    CommandHandler* containingDocumentWindow() const override { return nullptr; }
    Rect useableRect() const override { return Rect{0, 0, 0, 0}; }
    bool isActive() const override { return false; }
    void invalidate() override {}
    void invalidateRect(const Rect&) const override {}
    void invalidateSelectionOverlay() override {}
    void invalidateTrackingOverlay() override {}
    void setTrackingDrawingFunction(ZOV::DrawingFunctionObject*) override {}
    ZOV::DrawingFunctionObject* trackingDrawingFunction() const override { return nullptr; }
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
};

RegisterViewsObjTypes_UnplacedHost gUnplacedViewHost;

}  // namespace

void RegisterViewsObjTypes() {
    RegisterObjType(cSchedSRE::kObjectType,
                    [](cRWBf*, Int) -> cObj* { return new cSchedSRE(gUnplacedViewHost, nullptr, nullptr); });
}
