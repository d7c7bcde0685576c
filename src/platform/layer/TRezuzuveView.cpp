/*
 * Puts one box into a small help-class window and routes that window's drawing, clicks and cursor
 * requests to the box's monitor. The window host creates a view through the view-class registry,
 * binds the box to it and adds its peer to the window's content. During that creation Construct
 * leaves the new instance in a file-wide pointer, which Create resets beforehand and returns
 * afterwards. The view only points to its box and doesn't delete it; without a box or monitor,
 * drawing and cursor requests do nothing.
 */
#include "platform/layer/TRezuzuveView.h"

#include <cmath>

#include "graphics/quartz/QuartzDrawingContext.h"
#include "platform/core/HIObject.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/layer/TCarbonEvent.h"
#include "viewengine/host/IRezuzuveWindowHost.h"
#include "viewengine/view/cRezuzuve.h"

using namespace plat;

namespace {

// Carries the instance from Construct to Create, which learns from HIObjectCreate only whether the
// peer was made.
TRezuzuveView* gConstructed = nullptr;

// The corners a window shape cuts where no compositor shows the box's own clear corners.
constexpr double kCornerRadius = 6;
constexpr float kBoxOpacity = 0.9f;

class RezuzuveWindows : public IRezuzuveWindowHost {
public:
    void* RezuzuveWindow_Create(cRezuzuve& box, const Rect& global) override {
        TRezuzuveView* view = TRezuzuveView::Create();
        if (!view) return nullptr;
        // Each side is at least 1: a box with left 10 and right 10 gives max(1, 0) = 1 rather than
        // an empty window.
        const HIRect frame = MakeRect(global.left, global.top, std::max(1, global.right - global.left),
                                      std::max(1, global.bottom - global.top));
        Window* w = CreateNewWindow(kHelpWindowClass,
                                    kWindowStandardHandlerAttribute | kWindowCompositingAttribute, frame);
        SetWindowTransparent(w, true, kCornerRadius);
        view->setManagedRezuzuve(&box);
        w->Content()->AddSubview(view->GetHIObject());
        view->GetHIObject()->SetFrame(MakeRect(0, 0, frame.size.width, frame.size.height));
        return w;
    }
    void RezuzuveWindow_Dispose(void* window) override { DisposeWindow(static_cast<Window*>(window)); }
    void RezuzuveWindow_ShowHide(void* window, bool show) override {
        // Shown without being selected: the box never takes the focus from the document.
        if (show)
            ShowWindow(static_cast<Window*>(window));
        else
            HideWindow(static_cast<Window*>(window));
    }
    void RezuzuveWindow_SetAlpha(void* window, float alpha) override {
        if (IsValidWindowPtr(static_cast<Window*>(window)))
            SetWindowAlpha(static_cast<Window*>(window), alpha);
    }
    void RezuzuveWindow_Invalidate(void* window) override {
        if (IsValidWindowPtr(static_cast<Window*>(window))) static_cast<Window*>(window)->InvalidateAll();
    }
};

}  // namespace

const char* TRezuzuveView::TRezuzuveViewClassID() { return "com.vantrel.schedule.tview.trezuzuveview"; }

OSStatus TRezuzuveView::Construct(View* peer, TObject** out) {
    gConstructed = new TRezuzuveView(peer);
    *out = gConstructed;
    return noErr;
}

bool TRezuzuveView::RegisterClass() {
    // The static initializer runs a single time, so a failed registration is remembered too and
    // later calls to Create keep returning null.
    static const bool registered = RegisterSubclass(TRezuzuveViewClassID(), "", Construct) == noErr;
    return registered;
}

TRezuzuveView* TRezuzuveView::Create() {
    if (!RegisterClass()) return nullptr;
    // Cleared first, or a creation that constructs nothing could return the view of an earlier
    // call.
    gConstructed = nullptr;
    if (!HIObjectCreate(TRezuzuveViewClassID(), nullptr)) return nullptr;
    return gConstructed;
}

IRezuzuveWindowHost& TRezuzuveView::WindowHost() {
    // Never deleted, so the reference stays usable even while other statics are being destroyed at
    // exit.
    static RezuzuveWindows* host = new RezuzuveWindows;
    return *host;
}

TRezuzuveView::TRezuzuveView(View* peer) : TXView(peer) {
    // 7 is 1 + 2 + 4: changes of activation, hilite and enabling repaint the view, changes of
    // value and title don't.
    ChangeAutoInvalidateFlags(7, 0);
    ChangeInterfaces(1, 0);
}

OSStatus TRezuzuveView::Draw(const HIRect*, ZOV::DrawingContext* context) {
    cRezuzuveMon* monitor = mBox ? mBox->monitor() : nullptr;
    if (!context || !monitor) return noErr;
    // The window's ground is clear (transparent windows paint none), so what the box leaves
    // unpainted stays see-through.
    const HIRect b = Bounds();
    ZOV::ScreenQuartzDrawingContext dc(context->osContext(),
                                       ZOV::Rectangle(0, 0, float(b.size.width), float(b.size.height)),
                                       nullptr, nullptr);
    dc.setGlobalAlpha(kBoxOpacity);
    monitor->RezuzuveMon_Process_Update(dc);
    return noErr;
}

OSStatus TRezuzuveView::OnClick(EventHandlerCallRef, TCarbonEvent& event) {
    HIPoint inWindow;
    // Window coordinates serve directly as box coordinates, because the host places the view at
    // (0, 0) of its window.
    if (event.GetParameter(FOUR_CC("wmou"), inWindow) != noErr) return noErr;
    cRezuzuveMon* monitor = mBox ? mBox->monitor() : nullptr;
    if (!monitor ||
        !monitor->RezuzuveMon_Process_Mouse(Int(std::trunc(inWindow.x)), Int(std::trunc(inWindow.y))))
        NIL_RezuzuveMons();
    return noErr;
}

OSStatus TRezuzuveView::OnSetCursor(EventHandlerCallRef, TCarbonEvent& event) {
    HIPoint global;
    cRezuzuveMon* monitor = mBox ? mBox->monitor() : nullptr;
    if (!monitor || event.GetParameter(FOUR_CC("mloc"), global) != noErr) return noErr;
    const Window* w = GetOwner();
    const HIPoint o = w ? w->ContentBounds().origin : HIPoint{};
    // Global to window to view: with the content origin at x 100, a global x of 130 becomes 30 in
    // the window before the peer converts it.
    const HIPoint local = GetHIObject()->ConvertFromWindow(HIPoint{global.x - o.x, global.y - o.y});
    monitor->RezuzuveMon_Process_Cursor(Int(std::trunc(local.x)), Int(std::trunc(local.y)));
    return noErr;
}

OSStatus TRezuzuveView::OnMouseMovedInOrOut(EventHandlerCallRef, TCarbonEvent&, bool entered) {
    // Entering is reported as not handled; only leaving has an effect here.
    if (entered) return eventNotHandledErr;
    PROCESS_FlashCardMon();
    return noErr;
}
