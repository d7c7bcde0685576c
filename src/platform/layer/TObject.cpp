#include "platform/layer/TObject.h"

#include <cstdio>
#include <cstring>
#include <map>

#include "platform/core/EventLoop.h"
#include "platform/core/HIObject.h"
#include "platform/core/View.h"
#include "platform/layer/TCarbonEvent.h"

using namespace plat;

namespace {

constexpr ULong TObjectC(const char (&s)[5]) { return FOUR_CC(s); }

// The construct procedures by class, handed to the class handler as its construct data.
struct ConstructRecord {
    TObject::ConstructProc proc;
};

// Feature bits of GetBehaviors: data access and part regions.
constexpr ULong kHIViewFeatureGetsDataAccess = 0x20000, kHIViewFeatureHasPartRegions = 0x40;

}  // namespace

TObject::TObject(View* peer) : mHIObject(peer) {}

TObject::~TObject() = default;

EventTarget* TObject::GetEventTarget() { return mHIObject ? mHIObject->Target() : nullptr; }

OSStatus TObject::Initialize(TCarbonEvent&) { return noErr; }

OSStatus TObject::ActivateInterface(ULong interface) {
    if (interface == TObjectC("cmds")) {
        const EventTypeSpec types[] = {{TObjectC("cmds"), 1}, {TObjectC("cmds"), 2}};
        return RegisterForEvents(2, types);
    }
    if (interface == TObjectC("acce")) {
        const EventTypeSpec types[] = {{TObjectC("acce"), 1},  {TObjectC("acce"), 2},  {TObjectC("acce"), 21},
                                       {TObjectC("acce"), 25}, {TObjectC("acce"), 22}, {TObjectC("acce"), 23},
                                       {TObjectC("acce"), 24}};
        return RegisterForEvents(7, types);
    }
    return paramErr;
}

OSStatus TObject::CopyAccessibleChildAtPoint(TCarbonEvent&) { return eventNotHandledErr; }
OSStatus TObject::CopyAccessibleFocusedChild(TCarbonEvent&) { return eventNotHandledErr; }
OSStatus TObject::GetAccessibleAttributeNames(TCarbonEvent&) { return eventNotHandledErr; }
OSStatus TObject::GetAccessibleParameterizedAttributeNames(TCarbonEvent&) { return eventNotHandledErr; }
OSStatus TObject::GetAccessibleNamedAttribute(TCarbonEvent&) { return eventNotHandledErr; }
OSStatus TObject::SetAccessibleNamedAttribute(TCarbonEvent&) { return eventNotHandledErr; }
OSStatus TObject::IsAccessibleNamedAttributeSettable(TCarbonEvent&) { return eventNotHandledErr; }
OSStatus TObject::GetAccessibleActionNames(TCarbonEvent&) { return eventNotHandledErr; }
OSStatus TObject::CopyAccessibleNamedActionDescription(TCarbonEvent&) { return eventNotHandledErr; }
OSStatus TObject::PerformAccessibleNamedAction(TCarbonEvent&) { return eventNotHandledErr; }

void TObject::PrintDebugInfoSelf() {
    std::printf("TObject 0x%08X\n", unsigned(reinterpret_cast<uintptr_t>(mHIObject)));
}

OSStatus TObject::UpdateCommandStatus(EventHandlerCallRef, HICommandExtended&) { return eventNotHandledErr; }
OSStatus TObject::ProcessCommand(EventHandlerCallRef, HICommandExtended&) { return eventNotHandledErr; }

OSStatus TObject::HandleEvent(EventHandlerCallRef callRef, TCarbonEvent& event) {
    const ULong cls = event.GetClass(), kind = event.GetKind();
    if (cls == TObjectC("cmds")) {
        HICommandExtended command;
        OSStatus st = event.GetParameter(TObjectC("----"), command);
        if (st != noErr) return st;
        if (kind == 1) return ProcessCommand(callRef, command);
        if (kind == 2) return UpdateCommandStatus(callRef, command);
        return eventNotHandledErr;
    }
    if (cls == TObjectC("acce")) {
        switch (kind) {
        case 1:
            return CopyAccessibleChildAtPoint(event);
        case 2:
            return CopyAccessibleFocusedChild(event);
        case 21:
            return GetAccessibleAttributeNames(event);
        case 25:
            return GetAccessibleParameterizedAttributeNames(event);
        case 22:
            return GetAccessibleNamedAttribute(event);
        case 23:
            return SetAccessibleNamedAttribute(event);
        case 24:
            return IsAccessibleNamedAttributeSettable(event);
        case 41:
            return GetAccessibleActionNames(event);
        case 42:
            return PerformAccessibleNamedAction(event);
        case 44:
            return CopyAccessibleNamedActionDescription(event);
        default:
            return noErr;
        }
    }
    return eventNotHandledErr;
}

OSStatus TObject::RegisterSubclass(const std::string& classID, const std::string& baseClassID,
                                   ConstructProc construct) {
    if (!construct) return paramErr;
    static std::map<std::string, ConstructRecord> records;
    ConstructRecord& r = records[classID];
    r.proc = construct;
    return HIObjectRegisterSubclass(classID, baseClassID, ObjectEventHandler, &r);
}

EventRef TObject::CreateInitializationEvent() { return CreateEvent(TObjectC("hiob"), 2); }

OSStatus TObject::ObjectEventHandler(EventHandlerCallRef callRef, EventRef event, void* userData) {
    if (event->Class() != TObjectC("hiob")) return eventNotHandledErr;
    switch (event->Kind()) {
    case 1: {
        View* peer = nullptr;
        OSStatus st = event->Get(TObjectC("hioi"), TObjectC("hiob"), peer);
        if (st != noErr) return st;
        TObject* object = nullptr;
        st = static_cast<ConstructRecord*>(userData)->proc(peer, &object);
        if (st != noErr) return st;
        void* instance = object;
        event->Set(TObjectC("hioi"), TObjectC("void"), instance);
        return noErr;
    }
    case 2: {
        OSStatus st = CallNextEventHandler(callRef, event);
        if (st != noErr && st != eventNotHandledErr) return st;
        TCarbonEvent wrapped(event);
        return static_cast<TObject*>(userData)->Initialize(wrapped);
    }
    case 3: {
        TObject* object = static_cast<TObject*>(userData);
        View* named = nullptr;
        if (event->Get(TObjectC("hioi"), TObjectC("hiob"), named) != noErr || named == object->mHIObject)
            delete object;
        return noErr;
    }
    case 5: {
        TObject* object = static_cast<TObject*>(userData);
        View* named = nullptr;
        if (event->Get(TObjectC("hioi"), TObjectC("hiob"), named) != noErr || named == object->mHIObject)
            object->PrintDebugInfoSelf();
        return noErr;
    }
    default:
        return eventNotHandledErr;
    }
}

TView::TView(View* control) : TObject(control) {
    static const EventTypeSpec kTypes[] = {
        {TObjectC("cmds"), 1},    {TObjectC("cmds"), 2},   {TObjectC("cntl"), 1000}, {TObjectC("cntl"), 4},
        {TObjectC("cntl"), 3},    {TObjectC("cntl"), 101}, {TObjectC("cntl"), 104},  {TObjectC("cntl"), 103},
        {TObjectC("cntl"), 1003}, {TObjectC("cntl"), 154}, {TObjectC("cntl"), 51},   {TObjectC("cntl"), 105},
        {TObjectC("cntl"), 1},    {TObjectC("cntl"), 160}, {TObjectC("cntl"), 9},    {TObjectC("cntl"), 10},
        {TObjectC("cntl"), 151},  {TObjectC("cntl"), 158}, {TObjectC("cntl"), 161},  {TObjectC("cntl"), 159},
        {TObjectC("cntl"), 157}};
    RegisterForEvents(Long(std::size(kTypes)), kTypes);
}

OSStatus TView::Initialize(TCarbonEvent&) { return noErr; }

OSStatus TView::ActivateInterface(ULong interface) {
    if (interface == TObjectC("focu")) {
        const EventTypeSpec types[] = {{TObjectC("cntl"), 7}, {TObjectC("text"), 2}};
        return RegisterForEvents(2, types);
    }
    if (interface == TObjectC("scro")) {
        const EventTypeSpec types[] = {
            {TObjectC("scrl"), 1}, {TObjectC("scrl"), 10}, {TObjectC("cntl"), 105}};
        return RegisterForEvents(3, types);
    }
    if (interface == TObjectC("drag")) {
        const EventTypeSpec types[] = {
            {TObjectC("cntl"), 18}, {TObjectC("cntl"), 20}, {TObjectC("cntl"), 19}, {TObjectC("cntl"), 21}};
        return RegisterForEvents(4, types);
    }
    return TObject::ActivateInterface(interface);
}

void TView::PrintDebugInfoSelf() {
    std::printf("TView\n");
    TObject::PrintDebugInfoSelf();
}

OSStatus TView::GetKind(ControlKind&) { return eventNotHandledErr; }
ULong TView::GetBehaviors() { return kHIViewFeatureGetsDataAccess | kHIViewFeatureHasPartRegions; }
void TView::ActiveStateChanged() {}
OSStatus TView::BoundsChanged(ULong, const HIRect&, const HIRect&) { return eventNotHandledErr; }
void TView::EnabledStateChanged() {}
void TView::HiliteChanged(Int, Int) {}
void TView::OwningWindowChanged(Window*, Window*) {}
void TView::VisibilityChanged() {}
void TView::TitleChanged() {}
void TView::ValueChanged() {}
OSStatus TView::ControlHit(Int, ULong) { return eventNotHandledErr; }
OSStatus TView::Draw(const HIRect*, ZOV::DrawingContext*) { return eventNotHandledErr; }

OSStatus TView::GetData(ULong tag, Int, size_t size, size_t* outSize, void* data) {
    if (tag != TObjectC("kind")) return eventNotHandledErr;
    if (size != sizeof(ControlKind)) {
        if (outSize) *outSize = sizeof(ControlKind);
        return errDataSizeMismatch;
    }
    if (data) {
        ControlKind kind;
        GetKind(kind);
        std::memcpy(data, &kind, sizeof kind);
    }
    if (outSize) *outSize = sizeof(ControlKind);
    return noErr;
}

OSStatus TView::GetRegion(Int, void*) { return eventNotHandledErr; }
OSStatus TView::HitTest(const HIPoint&, Int&) { return eventNotHandledErr; }
OSStatus TView::SetData(ULong, Int, size_t, const void*) { return eventNotHandledErr; }
OSStatus TView::SetFocusPart(Int, bool, Int*) { return eventNotHandledErr; }
OSStatus TView::TextInput(TCarbonEvent&) { return eventNotHandledErr; }
OSStatus TView::Track(TCarbonEvent&, Int*) { return eventNotHandledErr; }
OSStatus TView::GetSizeConstraints(HISize*, HISize*) { return eventNotHandledErr; }
OSStatus TView::GetOptimalSizeSelf(HISize*, float*) { return eventNotHandledErr; }
bool TView::DragEnter(void*) { return false; }
bool TView::DragWithin(void*) { return false; }
bool TView::DragLeave(void*) { return false; }
OSStatus TView::DragReceive(void*) { return dragNotAcceptedErr; }
OSStatus TView::ScrollableGetInfo(HISize*, HISize*, HISize*, HIPoint*) { return eventNotHandledErr; }
OSStatus TView::ScrollableScrollTo(HIPoint*) { return eventNotHandledErr; }

void TView::Invalidate() {
    if (View* v = GetHIObject()) v->SetNeedsDisplay();
}

HIRect TView::Bounds() const { return GetHIObject() ? GetHIObject()->Bounds() : HIRect{}; }
Window* TView::GetOwner() const { return GetHIObject() ? GetHIObject()->OwnerWindow() : nullptr; }
bool TView::IsActive() const { return GetHIObject() && GetHIObject()->IsActive(); }

void TView::ChangeAutoInvalidateFlags(ULong set, ULong clear) {
    mAutoInvalidateFlags = (mAutoInvalidateFlags | set) & ~clear;
}

OSStatus TView::HandleEvent(EventHandlerCallRef callRef, TCarbonEvent& event) {
    const ULong cls = event.GetClass(), kind = event.GetKind();
    EventRef e = event.GetEventRef();
    if (cls == TObjectC("text")) return TextInput(event);
    if (cls == TObjectC("scrl")) {
        if (kind == 1) {
            HISize image, view, line;
            HIPoint origin;
            OSStatus st = ScrollableGetInfo(&image, &view, &line, &origin);
            if (st != noErr) return st;
            event.SetParameter(TObjectC("imsz"), image);
            event.SetParameter(TObjectC("vwsz"), view);
            event.SetParameter(TObjectC("lnsz"), line);
            event.SetParameter(TObjectC("orgn"), origin);
            return noErr;
        }
        if (kind == 10) {
            HIPoint origin;
            event.GetParameter(TObjectC("orgn"), origin);
            return ScrollableScrollTo(&origin);
        }
        return TObject::HandleEvent(callRef, event);
    }
    if (cls != TObjectC("cntl")) return TObject::HandleEvent(callRef, event);
    auto invalidateWhen = [&](ULong flag) {
        if (mAutoInvalidateFlags & flag) Invalidate();
    };
    switch (kind) {
    case 1: {
        Int part = 0;
        ULong mods = 0;
        e->Get(TObjectC("cprt"), TObjectC("cprt"), part);
        e->Get(TObjectC("kmod"), TObjectC("magn"), mods);
        return ControlHit(part, mods);
    }
    case 3: {
        HIPoint where;
        event.GetParameter(TObjectC("mloc"), where);
        Int part = 0;
        OSStatus st = HitTest(where, part);
        if (st != noErr) return st;
        event.SetParameter(TObjectC("cprt"), part);
        return noErr;
    }
    case 4: {
        HIRect shape;
        const bool hasShape = e->Get(TObjectC("shap"), TObjectC("hirc"), shape) == noErr;
        ZOV::DrawingContext* context = nullptr;
        e->Get(TObjectC("cntx"), TObjectC("cntx"), context);
        return Draw(hasShape ? &shape : nullptr, context);
    }
    case 7: {
        Int part = 0;
        OSStatus st = e->Get(TObjectC("cprt"), TObjectC("cprt"), part);
        if (st != noErr) return st;
        bool everything = false;
        event.GetParameter(TObjectC("cfev"), everything);
        Int out = part;
        st = SetFocusPart(part, everything, &out);
        if (st != noErr) return st;
        event.SetParameter(TObjectC("cprt"), out);
        return noErr;
    }
    case 9:
    case 10:
        ActiveStateChanged();
        invalidateWhen(kAutoInvalidateOnActivate);
        return noErr;
    case 18:
    case 19:
    case 20: {
        void* drag = nullptr;
        event.GetParameter(TObjectC("drag"), drag);
        const bool liked = kind == 18 ? DragEnter(drag) : kind == 19 ? DragWithin(drag) : DragLeave(drag);
        event.SetParameter(TObjectC("cldg"), liked);
        return noErr;
    }
    case 21: {
        void* drag = nullptr;
        event.GetParameter(TObjectC("drag"), drag);
        return DragReceive(drag);
    }
    case 51: {
        Int part = 0;
        OSStatus st = Track(event, &part);
        if (st != noErr) return st;
        event.SetParameter(TObjectC("cprt"), part);
        return noErr;
    }
    case 101: {
        Int part = 0;
        e->Get(TObjectC("cprt"), TObjectC("cprt"), part);
        void* region = nullptr;
        e->Get(TObjectC("crgn"), TObjectC("rgnh"), region);
        return GetRegion(part, region);
    }
    case 103: {
        Int part = 0;
        ULong tag = 0, size = 0;
        void* buffer = nullptr;
        e->Get(TObjectC("cprt"), TObjectC("cprt"), part);
        e->Get(TObjectC("cdtg"), TObjectC("enum"), tag);
        e->Get(TObjectC("cdbf"), TObjectC("ptr "), buffer);
        e->Get(TObjectC("cdbs"), TObjectC("long"), size);
        return SetData(tag, part, size, buffer);
    }
    case 104: {
        Int part = 0;
        ULong tag = 0, size = 0;
        void* buffer = nullptr;
        e->Get(TObjectC("cprt"), TObjectC("cprt"), part);
        e->Get(TObjectC("cdtg"), TObjectC("enum"), tag);
        e->Get(TObjectC("cdbf"), TObjectC("ptr "), buffer);
        e->Get(TObjectC("cdbs"), TObjectC("long"), size);
        size_t outSize = 0;
        OSStatus st = GetData(tag, part, size, &outSize, buffer);
        if (st == noErr || st == errDataSizeMismatch)
            e->Set(TObjectC("cdbs"), TObjectC("long"), ULong(outSize));
        return st;
    }
    case 105: {
        HISize min, max;
        OSStatus st = GetSizeConstraints(&min, &max);
        if (st != noErr) return st;
        event.SetParameter(TObjectC("mnsz"), min);
        event.SetParameter(TObjectC("mxsz"), max);
        return noErr;
    }
    case 151:
        ValueChanged();
        invalidateWhen(kAutoInvalidateOnValueChange);
        return noErr;
    case 154: {
        ULong attr = 0;
        HIRect before, after;
        event.GetParameter(TObjectC("attr"), attr);
        event.GetParameter(TObjectC("orct"), before);
        event.GetParameter(TObjectC("crct"), after);
        BoundsChanged(attr, before, after);
        return noErr;
    }
    case 157:
        VisibilityChanged();
        return noErr;
    case 158:
        TitleChanged();
        invalidateWhen(kAutoInvalidateOnTitleChange);
        return noErr;
    case 159: {
        Window *before = nullptr, *after = nullptr;
        e->Get(TObjectC("coow"), TObjectC("wind"), before);
        e->Get(TObjectC("ccow"), TObjectC("wind"), after);
        OwningWindowChanged(before, after);
        return noErr;
    }
    case 160: {
        Int before = 0, after = 0;
        e->Get(TObjectC("copc"), TObjectC("cprt"), before);
        e->Get(TObjectC("cnpc"), TObjectC("cprt"), after);
        HiliteChanged(before, after);
        invalidateWhen(kAutoInvalidateOnHilite);
        return noErr;
    }
    case 161:
        EnabledStateChanged();
        invalidateWhen(kAutoInvalidateOnEnable);
        return noErr;
    case 1003: {
        HISize size;
        float baseline = 0;
        OSStatus st = GetOptimalSizeSelf(&size, &baseline);
        if (st != noErr) return st;
        const HIRect frame = GetHIObject() ? GetHIObject()->Frame() : HIRect{};
        Rect r{Int(frame.origin.y), Int(frame.origin.x), Int(frame.origin.y + size.height),
               Int(frame.origin.x + size.width)};
        event.SetParameter(TObjectC("cobn"), r);
        e->Set(TObjectC("cobo"), TObjectC("shrt"), Int(baseline));
        return noErr;
    }
    default:
        return TObject::HandleEvent(callRef, event);
    }
}

OSStatus TXView::OnMouseWheelMoved(EventHandlerCallRef, TCarbonEvent&) { return eventNotHandledErr; }

OSStatus TXView::OnMouseMovedInOrOut(EventHandlerCallRef, TCarbonEvent&, bool entered) {
    std::printf("%s\n", entered ? "Mouse Moved INTO View" : "Mouse Moved OUT OF View");
    return eventNotHandledErr;
}

OSStatus TXView::OnClick(EventHandlerCallRef, TCarbonEvent&) { return eventNotHandledErr; }
OSStatus TXView::OnContextClick(EventHandlerCallRef, TCarbonEvent&) { return eventNotHandledErr; }
OSStatus TXView::OnSetCursor(EventHandlerCallRef, TCarbonEvent&) { return eventNotHandledErr; }
OSStatus TXView::HandleEvent_FromOtherTarget(EventHandlerCallRef, TCarbonEvent&) {
    return eventNotHandledErr;
}
OSStatus TXView::OnCapturedMouseEvent(TCarbonEvent&, const HIPoint&) { return eventNotHandledErr; }

OSStatus TXView::ChangeInterfaces(ULong add, ULong remove) {
    static const EventTypeSpec kMouse[] = {{TObjectC("cntl"), 23}, {TObjectC("cntl"), 24},
                                           {TObjectC("cntl"), 11}, {TObjectC("cntl"), 13},
                                           {TObjectC("cntl"), 12}, {TObjectC("mous"), 10}};
    if (add & 1) {
        if (View* v = GetHIObject()) v->SetTracksMouse(true);
        RegisterForEvents(6, kMouse);
    }
    if (remove & 1) UnregisterForEvents(6, kMouse);
    return noErr;
}

OSStatus TXView::HandleEvent(EventHandlerCallRef callRef, TCarbonEvent& event) {
    const ULong cls = event.GetClass(), kind = event.GetKind();
    if (cls == TObjectC("cntl")) {
        if (kind == 23 || kind == 24) return OnMouseMovedInOrOut(callRef, event, kind == 23);
        if (kind == 11 || kind == 12 || kind == 13) {
            // The platform's own handling (for a click, tracking) follows whatever these answer.
            if (kind == 11) OnSetCursor(callRef, event);
            if (kind == 12) OnContextClick(callRef, event);
            if (kind == 13) OnClick(callRef, event);
            return TView::HandleEvent(callRef, event);
        }
    }
    if (cls == TObjectC("mous") && kind == 10) return OnMouseWheelMoved(callRef, event);
    return TView::HandleEvent(callRef, event);
}
