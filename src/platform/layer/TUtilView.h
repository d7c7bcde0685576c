// The view that hosts the current editor of a document window: it hands the editor its paints,
// clicks, drags, keys, wheel and cursor in the editor's coordinates, converts coordinates and
// keeps the selection and tracking overlays above the editor as layers of its window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/layer/ScrollBarControlHost.h"
#include "platform/layer/TObject.h"
#include "platform/layer/TWindow.h"
#include "viewengine/host/IUtilViewHost.h"

class cUtil;
class TSimpleView;
class TUtilView;

// An overlay window: a layer of the host view's window over the editor's area, whose root view
// is a TSimpleView.
class TUtilViewOverlayWindow : public TWindow {
public:
    // Null when the view has no owning window.
    static TUtilViewOverlayWindow* createNewUtilViewOverlayWindow(const TUtilView& view, float opacity);
    TSimpleView* mainView() const;
    void setOverlayedUtil(cUtil* util);
    // The overlay covers the editor's area again.
    void parentViewChangedBounds(const TUtilView& view);
    // A close request on the overlay closes the document: the editor gets 'clos'.
    void Close() override;

private:
    explicit TUtilViewOverlayWindow(plat::Window* window);
};

class TUtilView : public TXView, public IUtilViewHost, public plat::IPlatformViewHost {
public:
    // The focus part of the whole view.
    static constexpr Int AllUtilPart = 1;

    static const char* TUtilViewClassID();
    static bool RegisterClass();
    // A new host view with its peer, or null.
    static TUtilView* Create();
    // The host whose peer that is, or null.
    static TUtilView* FromView(plat::View* peer);
    // Releases the editor and deletes both overlays.
    ~TUtilView() override;

    cUtil* currentUtil() const { return mUtil; }
    void setCurrentUtil(cUtil* util);

    // IUtilViewHost
    CommandHandler* containingDocumentWindow() const override;
    Rect useableRect() const override;
    bool isActive() const override;
    void invalidate() override;
    void invalidateRect(const Rect& r) const override;
    void invalidateSelectionOverlay() override;
    void invalidateTrackingOverlay() override;
    void setTrackingDrawingFunction(ZOV::DrawingFunctionObject* function) override;
    ZOV::DrawingFunctionObject* trackingDrawingFunction() const override;
    void scrollContents(const Rect& r, int dh, int dv) override;
    Point globalPointToLocal(Point p) const override;
    Point localPointToGlobal(Point p) const override;
    Rect localRectToGlobal(Rect r) const override;
    Point globalPointToWindow(Point p) const override;
    Point windowPointToLocal(Point p) const override;
    void InstallTrackingHandler(DragTrackingHandler handler, void* refCon) override;
    void InstallReceiveHandler(DragReceiveHandler handler, void* refCon) override;
    void RemoveTrackingHandler(DragTrackingHandler handler) override;
    void RemoveReceiveHandler(DragReceiveHandler handler) override;
    // The editor's scroll bars are drawn controls inside this view, in the editor's coordinates.
    plat::View* HostView() const override { return GetHIObject(); }

    Rect localRectToWindow(Rect r) const;
    Rect windowRectToLocal(Rect r) const;
    Point localPointToWindow(Point p) const;
    Rect globalRectToLocal(Rect r) const;
    void redrawNOW() override;
    void addInnerScrollbar(const std::weak_ptr<IInnerScrollBar>& bar) override;

    void setHasSelectionOverlay(bool has);
    TUtilViewOverlayWindow* selectionOverlayWindow() const { return mSelectionOverlay.get(); }
    // Made on first use; null when it cannot be.
    TUtilViewOverlayWindow* trackingOverlayWindow();
    void refreshOverlayWindowPosition();
    void setEnabledOverlays(bool enabled);
    // The editor's area (its destination, the bounds without editor) in global coordinates.
    plat::HIRect overlayFrame() const;

    plat::OSStatus GetKind(ControlKind& kind) override;
    void ActiveStateChanged() override;
    plat::OSStatus BoundsChanged(ULong attributes, const plat::HIRect& oldBounds,
                                 const plat::HIRect& newBounds) override;
    plat::OSStatus ControlHit(Int part, ULong modifiers) override;
    plat::OSStatus Draw(const plat::HIRect* shape, ZOV::DrawingContext* context) override;
    plat::OSStatus HitTest(const plat::HIPoint& where, Int& part) override;
    plat::OSStatus SetFocusPart(Int part, bool focusEverything, Int* outPart) override;
    plat::OSStatus TextInput(TCarbonEvent& event) override;
    plat::OSStatus HandleEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event) override;
    plat::OSStatus Track(TCarbonEvent& event, Int* outPart) override;
    plat::OSStatus OnMouseWheelMoved(plat::EventHandlerCallRef callRef, TCarbonEvent& event) override;
    plat::OSStatus OnMouseMovedInOrOut(plat::EventHandlerCallRef callRef, TCarbonEvent& event,
                                       bool entered) override;
    plat::OSStatus OnContextClick(plat::EventHandlerCallRef callRef, TCarbonEvent& event) override;
    plat::OSStatus OnSetCursor(plat::EventHandlerCallRef callRef, TCarbonEvent& event) override;
    // Drags of other programs go to the drag handlers the editor installed (its drop target):
    // entering and moving track the drag, the drop is received there.
    bool DragEnter(void* drag) override;
    bool DragWithin(void* drag) override;
    bool DragLeave(void* drag) override;
    plat::OSStatus DragReceive(void* drag) override;

private:
    explicit TUtilView(plat::View* peer);
    static plat::OSStatus Construct(plat::View* peer, TObject** out);
    // Converts a point between the view and its window's content (toWindow) or back.
    plat::HIPoint ToWindow(const plat::HIPoint& p) const;
    plat::HIPoint FromWindow(const plat::HIPoint& p) const;
    plat::HIPoint WindowOrigin() const;
    // Whether the installed drop target takes the drag after the message.
    bool TrackDropDrag(Int message, void* drag);
    // Hands the editor typed characters one by one: selection keys move the selection, the rest
    // go to the open text editor or the editor's key handling.
    void TypeKeys(const std::u16string& text);

    cUtil* mUtil = nullptr;
    struct InnerBar {
        std::weak_ptr<IInnerScrollBar> bar;
        bool unpainted;
    };
    std::vector<InnerBar> mInnerBars;
    std::unique_ptr<TUtilViewOverlayWindow> mSelectionOverlay;
    std::unique_ptr<TUtilViewOverlayWindow> mTrackingOverlay;
    Int mFocusPart = 0;
    bool mOverlaysEnabled = true;
    DragTrackingHandler mDragTracking = nullptr;
    void* mDragTrackingRefCon = nullptr;
    DragReceiveHandler mDragReceive = nullptr;
    void* mDragReceiveRefCon = nullptr;
};
