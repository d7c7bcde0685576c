// The peers of platform views: TObject stands for one view made by class identifier, TView
// answers the view's control events through one virtual operation each, TXView adds the mouse
// events of a tracking area, clicks, the context click, the cursor and the wheel.
#pragma once

#include <string>

#include "platform/core/Menu.h"
#include "platform/layer/TEventHandler.h"

namespace plat {
class View;
class Window;
}  // namespace plat

namespace ZOV {
class DrawingContext;
}

struct ControlKind {
    ULong signature = 0;
    ULong kind = 0;
};

class TObject : public TEventHandler {
public:
    using ConstructProc = plat::OSStatus (*)(plat::View* peer, TObject** out);

    ~TObject() override;
    plat::OSStatus HandleEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event) override;
    plat::EventTarget* GetEventTarget() override;
    virtual plat::OSStatus Initialize(TCarbonEvent& event);
    // 'cmds' adds the command events, 'acce' the accessibility events; -50 for any other.
    virtual plat::OSStatus ActivateInterface(ULong interface);
    virtual plat::OSStatus CopyAccessibleChildAtPoint(TCarbonEvent& event);
    virtual plat::OSStatus CopyAccessibleFocusedChild(TCarbonEvent& event);
    virtual plat::OSStatus GetAccessibleAttributeNames(TCarbonEvent& event);
    virtual plat::OSStatus GetAccessibleParameterizedAttributeNames(TCarbonEvent& event);
    virtual plat::OSStatus GetAccessibleNamedAttribute(TCarbonEvent& event);
    virtual plat::OSStatus SetAccessibleNamedAttribute(TCarbonEvent& event);
    virtual plat::OSStatus IsAccessibleNamedAttributeSettable(TCarbonEvent& event);
    virtual plat::OSStatus GetAccessibleActionNames(TCarbonEvent& event);
    virtual plat::OSStatus CopyAccessibleNamedActionDescription(TCarbonEvent& event);
    virtual plat::OSStatus PerformAccessibleNamedAction(TCarbonEvent& event);
    virtual void PrintDebugInfoSelf();
    virtual plat::OSStatus UpdateCommandStatus(plat::EventHandlerCallRef callRef,
                                               plat::HICommandExtended& command);
    virtual plat::OSStatus ProcessCommand(plat::EventHandlerCallRef callRef,
                                          plat::HICommandExtended& command);

    // Registers the view class once; the construct procedure makes the instance for a new peer.
    static plat::OSStatus RegisterSubclass(const std::string& classID, const std::string& baseClassID,
                                           ConstructProc construct);
    // A new initialize event ('hiob' 2), or null.
    static plat::EventRef CreateInitializationEvent();

    plat::View* GetHIObject() const { return mHIObject; }

protected:
    explicit TObject(plat::View* peer);

private:
    static plat::OSStatus ObjectEventHandler(plat::EventHandlerCallRef callRef, plat::EventRef event,
                                             void* userData);
    plat::View* mHIObject;
};

class TView : public TObject {
public:
    // Auto-invalidate flags.
    enum : ULong {
        kAutoInvalidateOnActivate = 1,
        kAutoInvalidateOnHilite = 2,
        kAutoInvalidateOnEnable = 4,
        kAutoInvalidateOnValueChange = 8,
        kAutoInvalidateOnTitleChange = 16,
    };

    plat::OSStatus HandleEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event) override;
    plat::OSStatus Initialize(TCarbonEvent& event) override;
    // 'focu' the focus and text input, 'scro' scrolling and size constraints, 'drag' the drag
    // events; others as TObject.
    plat::OSStatus ActivateInterface(ULong interface) override;
    void PrintDebugInfoSelf() override;

    virtual plat::OSStatus GetKind(ControlKind& kind);
    virtual ULong GetBehaviors();
    virtual void ActiveStateChanged();
    virtual plat::OSStatus BoundsChanged(ULong attributes, const plat::HIRect& oldBounds,
                                         const plat::HIRect& newBounds);
    virtual void EnabledStateChanged();
    virtual void HiliteChanged(Int oldPart, Int newPart);
    virtual void OwningWindowChanged(plat::Window* oldWindow, plat::Window* newWindow);
    virtual void VisibilityChanged();
    virtual void TitleChanged();
    virtual void ValueChanged();
    virtual plat::OSStatus ControlHit(Int part, ULong modifiers);
    // The shape is null for the whole view; the context has its origin at the view's top-left
    // corner and is clipped to the view. A view that needs a context of its own (another font
    // map, a pixel-aligned overlay) makes one over the context's osContext().
    virtual plat::OSStatus Draw(const plat::HIRect* shape, ZOV::DrawingContext* context);
    virtual plat::OSStatus GetData(ULong tag, Int part, size_t size, size_t* outSize, void* data);
    virtual plat::OSStatus GetRegion(Int part, void* region);
    virtual plat::OSStatus HitTest(const plat::HIPoint& where, Int& part);
    virtual plat::OSStatus SetData(ULong tag, Int part, size_t size, const void* data);
    virtual plat::OSStatus SetFocusPart(Int part, bool focusEverything, Int* outPart);
    virtual plat::OSStatus TextInput(TCarbonEvent& event);
    virtual plat::OSStatus Track(TCarbonEvent& event, Int* outPart);
    virtual plat::OSStatus GetSizeConstraints(plat::HISize* min, plat::HISize* max);
    virtual plat::OSStatus GetOptimalSizeSelf(plat::HISize* size, float* baseline);
    virtual bool DragEnter(void* drag);
    virtual bool DragWithin(void* drag);
    virtual bool DragLeave(void* drag);
    virtual plat::OSStatus DragReceive(void* drag);
    virtual plat::OSStatus ScrollableGetInfo(plat::HISize* imageSize, plat::HISize* viewSize,
                                             plat::HISize* lineSize, plat::HIPoint* origin);
    virtual plat::OSStatus ScrollableScrollTo(plat::HIPoint* origin);

    void Invalidate();
    plat::HIRect Bounds() const;
    plat::Window* GetOwner() const;
    bool IsActive() const;
    void ChangeAutoInvalidateFlags(ULong set, ULong clear);
    ULong GetAutoInvalidateFlags() const { return mAutoInvalidateFlags; }

protected:
    explicit TView(plat::View* control);

private:
    ULong mAutoInvalidateFlags = 0;
};

class TXView : public TView {
public:
    plat::OSStatus HandleEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event) override;

    virtual plat::OSStatus OnMouseWheelMoved(plat::EventHandlerCallRef callRef, TCarbonEvent& event);
    virtual plat::OSStatus OnMouseMovedInOrOut(plat::EventHandlerCallRef callRef, TCarbonEvent& event,
                                               bool entered);
    virtual plat::OSStatus OnClick(plat::EventHandlerCallRef callRef, TCarbonEvent& event);
    virtual plat::OSStatus OnContextClick(plat::EventHandlerCallRef callRef, TCarbonEvent& event);
    virtual plat::OSStatus OnSetCursor(plat::EventHandlerCallRef callRef, TCarbonEvent& event);
    virtual plat::OSStatus HandleEvent_FromOtherTarget(plat::EventHandlerCallRef callRef,
                                                       TCarbonEvent& event);
    virtual plat::OSStatus OnCapturedMouseEvent(TCarbonEvent& event, const plat::HIPoint& where);

    // Bit 1: a tracking area over the whole view and the mouse events. Always 0.
    plat::OSStatus ChangeInterfaces(ULong add, ULong remove);

protected:
    explicit TXView(plat::View* control) : TView(control) {}
};
