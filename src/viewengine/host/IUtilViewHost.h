// The host that shows one view (cUtil) inside a document window: its usable rectangle, the
// invalidations, the tracking overlay, scrolling, point conversions and the window's drag
// handlers. Each view has its own host; the platform layer's view host derives from this.
#pragma once

#include <memory>

#include "core/cTypes.h"

class CommandHandler;
class IDragItems;
class IInnerScrollBar;
class IUtilViewHost;
namespace ZOV {
class DrawingFunctionObject;
}

// Messages of a drag moving over a window.
enum DragTrackingMessage : Int {
    kDragTrackingEnterHandler = 1,
    kDragTrackingEnterWindow = 2,
    kDragTrackingInWindow = 3,
    kDragTrackingLeaveWindow = 4,
    kDragTrackingLeaveHandler = 5,
};

// The window's drag handlers; refCon is what was given when installing. They answer 0.
using DragTrackingHandler = Int (*)(Int message, IUtilViewHost* window, void* refCon, IDragItems* drag);
using DragReceiveHandler = Int (*)(IUtilViewHost* window, void* refCon, IDragItems* drag);

class IUtilViewHost {
public:
    virtual ~IUtilViewHost() = default;

    // The document window that contains the view, or null.
    virtual CommandHandler* containingDocumentWindow() const = 0;
    virtual Rect useableRect() const = 0;
    // Whether the host's window is active.
    virtual bool isActive() const = 0;

    virtual void invalidate() = 0;
    virtual void invalidateRect(const Rect& r) const = 0;
    virtual void invalidateSelectionOverlay() = 0;
    virtual void invalidateTrackingOverlay() = 0;
    // Draws the pending updates at once; a host with nothing on screen does nothing.
    virtual void redrawNOW() {}
    // The object the tracking overlay paints (not owned), or null for none.
    virtual void setTrackingDrawingFunction(ZOV::DrawingFunctionObject* function) = 0;
    virtual ZOV::DrawingFunctionObject* trackingDrawingFunction() const = 0;
    // Moves the pixels of r by (dh, dv).
    virtual void scrollContents(const Rect& r, int dh, int dv) = 0;

    virtual Point globalPointToLocal(Point p) const = 0;
    virtual Point localPointToGlobal(Point p) const = 0;
    virtual Rect localRectToGlobal(Rect r) const = 0;
    // Between global coordinates, the window's and the view's, for drops.
    virtual Point globalPointToWindow(Point p) const = 0;
    virtual Point windowPointToLocal(Point p) const = 0;

    // The drag handlers of the containing window.
    virtual void InstallTrackingHandler(DragTrackingHandler handler, void* refCon) = 0;
    virtual void InstallReceiveHandler(DragReceiveHandler handler, void* refCon) = 0;
    virtual void RemoveTrackingHandler(DragTrackingHandler handler) = 0;
    virtual void RemoveReceiveHandler(DragReceiveHandler handler) = 0;

    // The width of the platform's vertical scroll bar (the height of a horizontal one): the room
    // views keep free for their scroll bars at the right and the bottom.
    virtual Int scrollBarWidth() const { return 15; }

    // Registers a scroll bar inside the view's rows (held weakly); hosts without such bars
    // ignore it.
    virtual void addInnerScrollbar(const std::weak_ptr<IInnerScrollBar>&) {}
};
