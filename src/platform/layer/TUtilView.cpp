/*
 * Connects an editor to a platform view: it turns key, mouse, wheel, cursor and drag events into
 * calls on the editor, and lets the editor paint, invalidate and convert coordinates through the
 * view. The view keeps one reference to its editor and owns up to two overlay windows, one for
 * selection highlights and one for a tracking drawing, which follow the editor's rectangle. A
 * mouse press runs through Track, which loops until release and then reports a part so that
 * ControlHit can finish the job. Keys and text input meet in TypeKeys.
 */
#include "platform/layer/TUtilView.h"

#include <cmath>
#include <string>

#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "graphics/draw/DrawingFunctionObject.h"
#include "graphics/quartz/QuartzDrawingContext.h"
#include "platform/core/Backend.h"
#include "platform/core/Drag.h"
#include "platform/core/EventLoop.h"
#include "platform/core/HIObject.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/layer/ContextMenuHost.h"
#include "platform/layer/TCarbonEvent.h"
#include "platform/layer/TDragItems.h"
#include "platform/layer/TSimpleView.h"
#include "viewengine/drop/cDropTarget.h"
#include "viewengine/host/IInnerScrollBar.h"
#include "viewengine/text/cTE.h"
#include "viewengine/track/cTrackingManager.h"
#include "viewengine/view/cRezuzuve.h"
#include "viewengine/view/cUtil.h"

using namespace plat;

namespace {

// Accepts only four characters plus the terminator, so a tag of another length doesn't compile.
constexpr ULong TUtilViewC(const char (&s)[5]) { return FOUR_CC(s); }

TUtilView* gTUtilViewConstructed = nullptr;

// Mouse tracking states.
enum : Int { kMouseDown = 1, kMouseUp = 2, kMouseDragged = 5, kUserCancelled = 7, kTimedOut = 8 };
// The focus requests for the next and previous part.
constexpr Int kFocusNextPart = Int(65534), kFocusPreviousPart = Int(65535);
constexpr ULong kTUtilViewControlKey = 0x1000, kTUtilViewCommandKey = 0x100;
// The keys that type nothing but that the editor takes as characters.
constexpr ULong kTUtilViewReturnCode = 36, kTUtilViewEnterCode = 76, kTUtilViewTabCode = 48;
constexpr char16_t kTUtilViewReturnChar = 13, kTUtilViewEnterChar = 3, kTUtilViewTabChar = 9;
// Key codes, which HandleEvent translates to the characters below: code 115, for instance, is
// passed on as character 1.
constexpr ULong kTUtilViewHomeCode = 115, kTUtilViewEndCode = 119, kTUtilViewPageUpCode = 116,
                kTUtilViewPageDownCode = 121;
constexpr char16_t kTUtilViewHomeChar = 1, kTUtilViewEndChar = 4, kTUtilViewPageUpChar = 11,
                   kTUtilViewPageDownChar = 12;

// Cuts toward zero rather than down: 3.7 gives 3 and -0.7 gives 0, so a position just left of or
// above the origin lands on 0.
Int Trunc(double v) { return Int(std::trunc(v)); }
// Point takes the vertical value first: x 10, y 20 becomes Point{20, 10}.
Point ToPoint(const HIPoint& p) { return Point{Trunc(p.y), Trunc(p.x)}; }
HIPoint ToHIPoint(Point p) { return HIPoint{double(p.h), double(p.v)}; }

// The host's editor paints its selection highlights.
class SelectionDrawing : public ZOV::DrawingFunctionObject {
public:
    // Keeps the host, not the editor, and asks for the current editor at each draw, so changing
    // the editor needs no new drawing. The host must outlive this object.
    explicit SelectionDrawing(const TUtilView& host) : mHost(host) {}
    void draw(ZOV::DrawingContext& context) const override {
        if (cUtil* util = mHost.currentUtil()) util->drawSelectionOverlays(context);
    }

private:
    const TUtilView& mHost;
};

}  // namespace

TUtilViewOverlayWindow::TUtilViewOverlayWindow(Window* window) : TWindow(window) {}

// The caller owns the result. Both failures, no owner window and no root view, return null before
// a window is created, so nothing is left behind.
TUtilViewOverlayWindow* TUtilViewOverlayWindow::createNewUtilViewOverlayWindow(const TUtilView& view,
                                                                               float opacity) {
    Window* owner = view.GetOwner();
    if (!owner) return nullptr;
    TSimpleView* root = TSimpleView::Create();
    if (!root) return nullptr;
    const HIRect frame = view.overlayFrame();
    Window* w = CreateNewWindow(kPlainWindowClass,
                                kWindowStandardHandlerAttribute | kWindowCompositingAttribute, frame);
    View* peer = root->GetHIObject();
    w->Content()->AddSubview(peer);
    peer->SetFrame(MakeRect(0, 0, frame.size.width, frame.size.height));
    // The layer stays above the document window and moves with it, as a window group would.
    if (const OSStatus st = SetWindowLayerParent(w, owner); st != noErr)
        W_Bug("cMacDocumentWindow::CreateOverlayWindow - ERROR returned from SetWindowGroup: ", st);
    // Set before the window is shown, so it doesn't first appear at full opacity.
    if (opacity != 1.0f) SetWindowAlpha(w, opacity);
    ShowWindow(w);
    return new TUtilViewOverlayWindow(w);
}

// Found through the window on each call instead of being stored, so callers get null once the
// window or its subview is gone and must test for it.
TSimpleView* TUtilViewOverlayWindow::mainView() const {
    Window* w = GetWindowRef();
    if (!w || w->Content()->Subviews().empty()) return nullptr;
    View* peer = w->Content()->Subviews().front();
    // The only view of the window is the one made for it.
    return peer->Reference() ? static_cast<TSimpleView*>(peer->Reference()) : nullptr;
}

void TUtilViewOverlayWindow::setOverlayedUtil(cUtil* util) {
    if (TSimpleView* v = mainView()) v->setOverlayedUtil(util);
}

void TUtilViewOverlayWindow::parentViewChangedBounds(const TUtilView& view) {
    Window* w = GetWindowRef();
    if (!w) return;
    const HIRect frame = view.overlayFrame();
    SetWindowBounds(w, kWindowContentRgn, frame);
    // The window's bounds are global but the view's frame is relative to the window, so only the
    // size is carried over and the origin stays (0, 0).
    if (TSimpleView* v = mainView())
        v->GetHIObject()->SetFrame(MakeRect(0, 0, frame.size.width, frame.size.height));
}

void TUtilViewOverlayWindow::Close() {
    TSimpleView* v = mainView();
    if (cUtil* util = v ? v->overlayedUtil() : nullptr) {
        // Closing is handed to the editor as a command and the overlay itself is left alone.
        // Nothing is touched after the call, since the command may take the overlay down with it.
        util->executeCommand(CommandID("clos"), nullptr);
        return;
    }
    // The host view owns its overlays: without an editor the overlay only hides.
    Hide();
}

const char* TUtilView::TUtilViewClassID() { return "com.vantrel.schedule.tview.tutilview"; }

OSStatus TUtilView::Construct(View* peer, TObject** out) {
    gTUtilViewConstructed = new TUtilView(peer);
    *out = gTUtilViewConstructed;
    return noErr;
}

bool TUtilView::RegisterClass() {
    // Evaluated once per process; a failure sticks, and Create then returns null each time.
    static const bool registered = RegisterSubclass(TUtilViewClassID(), "", Construct) == noErr;
    return registered;
}

TUtilView* TUtilView::Create() {
    if (!RegisterClass()) return nullptr;
    gTUtilViewConstructed = nullptr;
    if (!HIObjectCreate(TUtilViewClassID(), nullptr)) return nullptr;
    return gTUtilViewConstructed;
}

// The kind set in the constructor guards the cast: a peer without both codes may keep something
// else in its reference and yields null. The cast goes through TObject because the constructor
// stores a TObject pointer.
TUtilView* TUtilView::FromView(View* peer) {
    if (!peer || peer->KindSignature() != TUtilViewC("HClr") || peer->KindCode() != TUtilViewC("HClr"))
        return nullptr;
    return static_cast<TUtilView*>(static_cast<TObject*>(peer->Reference()));
}

TUtilView::TUtilView(View* peer) : TXView(peer) {
    ChangeAutoInvalidateFlags(7, 0);
    peer->SetKind(TUtilViewC("HClr"), TUtilViewC("HClr"));
    peer->SetReference(static_cast<TObject*>(this));
    peer->SetFocusable(true);
    peer->SetFocusOnClick(true);
    ActivateInterface(TUtilViewC("focu"));
    // Key events of kind 1 are registered in addition to text input, because HandleEvent must see
    // the keys that produce no text.
    static const EventTypeSpec kKeys[] = {{TUtilViewC("keyb"), 1}};
    RegisterForEvents(1, kKeys);
    ActivateInterface(TUtilViewC("drag"));
    ChangeInterfaces(1, 0);
}

// The editor goes first, while the overlays can still be told that it is gone. The overlays go
// before the view's own members do, because the selection drawing refers back to this view.
TUtilView::~TUtilView() {
    setCurrentUtil(nullptr);
    mTrackingOverlay.reset();
    mSelectionOverlay.reset();
}

// The view holds one reference to its editor. The early return for the same editor matters:
// without it, releasing the old one before retaining the new one could destroy the very object
// being set. The old editor is hidden while the reference is still held.
void TUtilView::setCurrentUtil(cUtil* util) {
    if (util == mUtil) return;
    if (mUtil) {
        mUtil->Util_ShowHide(false, false);
        mUtil->release();
    }
    mUtil = util;
    // Done for null as well, so the overlays don't keep a pointer to an editor that was just
    // released.
    if (mSelectionOverlay) mSelectionOverlay->setOverlayedUtil(util);
    if (mTrackingOverlay) mTrackingOverlay->setOverlayedUtil(util);
    if (!util) return;
    util->retain();
    util->Util_ShowHide(true, TView::IsActive());
}

CommandHandler* TUtilView::containingDocumentWindow() const {
    // The document window keeps itself in its window's reference constant. Other windows keep
    // other things there (a dialog its window implementation): only a window of the document
    // class is read.
    Window* w = GetOwner();
    if (!w || w->Class() != kDocumentWindowClass) return nullptr;
    return static_cast<CommandHandler*>(w->RefCon());
}

Rect TUtilView::useableRect() const {
    const HIRect b = Bounds();
    // Rect takes top, left, bottom, right, hence y before x.
    return Rect{Trunc(b.origin.y), Trunc(b.origin.x), Trunc(b.MaxY()), Trunc(b.MaxX())};
}

bool TUtilView::isActive() const { return TView::IsActive(); }

void TUtilView::invalidate() {
    Invalidate();
    invalidateSelectionOverlay();
}

void TUtilView::invalidateRect(const Rect& r) const {
    const HIRect h = MakeRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    if (View* v = GetHIObject()) v->SetNeedsDisplayInRect(h);
    // The highlights lie in a window of their own, so the same rectangle is marked there;
    // otherwise the content would be painted anew beneath old highlights.
    if (TSimpleView* s = mSelectionOverlay ? mSelectionOverlay->mainView() : nullptr)
        s->GetHIObject()->SetNeedsDisplayInRect(h);
}

void TUtilView::invalidateSelectionOverlay() {
    if (TSimpleView* s = mSelectionOverlay ? mSelectionOverlay->mainView() : nullptr) s->Invalidate();
}

void TUtilView::invalidateTrackingOverlay() {
    // Asks through the creating accessor, so this call makes the tracking overlay if there is none
    // yet. The selection counterpart above doesn't create anything.
    TUtilViewOverlayWindow* overlay = trackingOverlayWindow();
    if (TSimpleView* s = overlay ? overlay->mainView() : nullptr) s->Invalidate();
}

void TUtilView::setTrackingDrawingFunction(ZOV::DrawingFunctionObject* function) {
    // Taking a drawing away makes no overlay; the editor keeps the drawing it gives.
    TUtilViewOverlayWindow* overlay = function ? trackingOverlayWindow() : mTrackingOverlay.get();
    if (TSimpleView* s = overlay ? overlay->mainView() : nullptr) s->setCurrentDrawing(function, false);
}

ZOV::DrawingFunctionObject* TUtilView::trackingDrawingFunction() const {
    // Looks at the member directly, so a mere question doesn't bring up an overlay window.
    TSimpleView* s = mTrackingOverlay ? mTrackingOverlay->mainView() : nullptr;
    return s ? s->currentDrawing() : nullptr;
}

void TUtilView::scrollContents(const Rect& r, int, int) {
    // The content is painted again rather than moved: what is uncovered is part of the rectangle.
    invalidateRect(r);
}

// Conversions go through three systems: view, window and global. The view's origin in the window
// takes the first step, the window's content origin the second. With the view at (20, 30) and the
// content at (100, 200), the local point (5, 5) is (25, 35) in the window and (125, 235) globally.
HIPoint TUtilView::WindowOrigin() const {
    const View* v = GetHIObject();
    return v ? v->FrameInWindow().origin : HIPoint{};
}

HIPoint TUtilView::ToWindow(const HIPoint& p) const {
    const HIPoint o = WindowOrigin();
    return HIPoint{p.x + o.x, p.y + o.y};
}

HIPoint TUtilView::FromWindow(const HIPoint& p) const {
    const HIPoint o = WindowOrigin();
    return HIPoint{p.x - o.x, p.y - o.y};
}

namespace {
HIPoint ContentOrigin(const Window* w) { return w ? w->ContentBounds().origin : HIPoint{}; }
}  // namespace

Point TUtilView::localPointToWindow(Point p) const { return ToPoint(ToWindow(ToHIPoint(p))); }
Point TUtilView::windowPointToLocal(Point p) const { return ToPoint(FromWindow(ToHIPoint(p))); }

Point TUtilView::localPointToGlobal(Point p) const {
    const HIPoint w = ToWindow(ToHIPoint(p)), o = ContentOrigin(GetOwner());
    return ToPoint(HIPoint{w.x + o.x, w.y + o.y});
}

Point TUtilView::globalPointToLocal(Point p) const {
    const HIPoint o = ContentOrigin(GetOwner());
    // Both origins are subtracted before the single truncation. Going through the window point
    // would cut twice: with both origins at 0.5, 10 gives 9 here, but 9.5 cut to 9 and then 8.5
    // cut to 8 in two steps.
    return ToPoint(FromWindow(HIPoint{p.h - o.x, p.v - o.y}));
}

Point TUtilView::globalPointToWindow(Point p) const {
    const HIPoint o = ContentOrigin(GetOwner());
    return ToPoint(HIPoint{p.h - o.x, p.v - o.y});
}

namespace {
// Two corners are enough because the conversions only shift. Each corner is truncated by itself,
// so a fractional shift can change the size: moved by -0.5, the edges 0 and 10 become 0 and 9.
template <class F>
Rect MapRect(Rect r, F f) {
    const Point tl = f(Point{r.top, r.left}), br = f(Point{r.bottom, r.right});
    return Rect{tl.v, tl.h, br.v, br.h};
}
}  // namespace

Rect TUtilView::localRectToWindow(Rect r) const {
    return MapRect(r, [this](Point p) { return localPointToWindow(p); });
}
Rect TUtilView::windowRectToLocal(Rect r) const {
    return MapRect(r, [this](Point p) { return windowPointToLocal(p); });
}
Rect TUtilView::localRectToGlobal(Rect r) const {
    return MapRect(r, [this](Point p) { return localPointToGlobal(p); });
}
Rect TUtilView::globalRectToLocal(Rect r) const {
    return MapRect(r, [this](Point p) { return globalPointToLocal(p); });
}

void TUtilView::InstallTrackingHandler(DragTrackingHandler handler, void* refCon) {
    mDragTracking = handler;
    mDragTrackingRefCon = refCon;
}
void TUtilView::InstallReceiveHandler(DragReceiveHandler handler, void* refCon) {
    mDragReceive = handler;
    mDragReceiveRefCon = refCon;
}
void TUtilView::RemoveTrackingHandler(DragTrackingHandler handler) {
    // Clears the slot only if this handler is still installed, so a late removal doesn't drop its
    // successor. The reference constant isn't compared.
    if (mDragTracking == handler) mDragTracking = nullptr, mDragTrackingRefCon = nullptr;
}
void TUtilView::RemoveReceiveHandler(DragReceiveHandler handler) {
    if (mDragReceive == handler) mDragReceive = nullptr, mDragReceiveRefCon = nullptr;
}

// Runs the installed handler and then answers whether a drop would be taken. The answer is read
// after the call, from the editor's drop target, and counts only if that target is the one the
// handler was installed with.
bool TUtilView::TrackDropDrag(Int message, void* drag) {
    if (!mDragTracking || !drag) return false;
    TDragItems items(*static_cast<plat::Drag*>(drag));
    mDragTracking(message, this, mDragTrackingRefCon, &items);
    const cDropTarget* target = mUtil ? mUtil->dropTarget() : nullptr;
    return target && target == mDragTrackingRefCon && target->accepts();
}

bool TUtilView::DragEnter(void* drag) {
    // The result of the enter message is ignored; the answer comes from the in-window message that
    // follows it.
    TrackDropDrag(kDragTrackingEnterWindow, drag);
    return TrackDropDrag(kDragTrackingInWindow, drag);
}

bool TUtilView::DragWithin(void* drag) { return TrackDropDrag(kDragTrackingInWindow, drag); }

bool TUtilView::DragLeave(void* drag) {
    TrackDropDrag(kDragTrackingLeaveWindow, drag);
    return false;
}

OSStatus TUtilView::DragReceive(void* drag) {
    if (!mDragReceive || !drag) return dragNotAcceptedErr;
    // The drop comes after the drag was told it left: it enters again, now with its data.
    if (!DragEnter(drag)) return dragNotAcceptedErr;
    TDragItems items(*static_cast<plat::Drag*>(drag));
    mDragReceive(this, mDragReceiveRefCon, &items);
    return noErr;
}

void TUtilView::redrawNOW() {
    // Marked first, so the immediate update has something to paint. Without a window or backend
    // the view just stays marked for a later repaint.
    Invalidate();
    if (Window* w = GetOwner(); w && HasBackend()) CurrentBackend().UpdateNow(w);
}

void TUtilView::addInnerScrollbar(const std::weak_ptr<IInnerScrollBar>& bar) {
    // Held weakly: the bar's owner decides how long it lives, and Draw sweeps out the expired
    // ones. The flag makes the next Draw render the new bar once.
    mInnerBars.push_back(InnerBar{bar, true});
}

// The global frame for the overlays: the editor's destination rectangle if there is an editor,
// otherwise the whole view.
HIRect TUtilView::overlayFrame() const {
    HIRect local = Bounds();
    if (mUtil) {
        const Rect d = mUtil->destinationRect();
        local = MakeRect(d.left, d.top, d.right - d.left, d.bottom - d.top);
    }
    const HIPoint w = ToWindow(local.origin), o = ContentOrigin(GetOwner());
    return MakeRect(w.x + o.x, w.y + o.y, local.size.width, local.size.height);
}

void TUtilView::setHasSelectionOverlay(bool has) {
    if (has == bool(mSelectionOverlay)) return;
    if (!has) {
        mSelectionOverlay.reset();
        return;
    }
    mSelectionOverlay.reset(TUtilViewOverlayWindow::createNewUtilViewOverlayWindow(*this, 1.0f));
    if (!mSelectionOverlay) return;
    if (TSimpleView* s = mSelectionOverlay->mainView()) {
        s->setCurrentDrawing(new SelectionDrawing(*this), true);
        // The enabled state may have been changed while no overlay existed, so a new one takes it
        // from the view.
        s->setDrawingIsEnabled(mOverlaysEnabled);
    }
    mSelectionOverlay->setOverlayedUtil(mUtil);
    // Keeps the highlights beneath the tracking drawing when the tracking overlay was made first.
    if (mTrackingOverlay)
        OrderLayerBelow(mSelectionOverlay->GetWindowRef(), mTrackingOverlay->GetWindowRef());
}

// Creates the overlay on first use, at 0.66 opacity. Creation fails while the view has no window;
// the member then stays empty, so a later call tries again.
TUtilViewOverlayWindow* TUtilView::trackingOverlayWindow() {
    if (!mTrackingOverlay) {
        mTrackingOverlay.reset(TUtilViewOverlayWindow::createNewUtilViewOverlayWindow(*this, 0.66f));
        if (!mTrackingOverlay) return nullptr;
        mTrackingOverlay->setOverlayedUtil(mUtil);
        if (TSimpleView* s = mTrackingOverlay->mainView()) s->setDrawingIsEnabled(mOverlaysEnabled);
    }
    return mTrackingOverlay.get();
}

void TUtilView::refreshOverlayWindowPosition() {
    if (mSelectionOverlay) mSelectionOverlay->parentViewChangedBounds(*this);
    if (mTrackingOverlay) mTrackingOverlay->parentViewChangedBounds(*this);
}

void TUtilView::setEnabledOverlays(bool enabled) {
    // Stored even when neither overlay exists, since those made later read it.
    mOverlaysEnabled = enabled;
    for (TUtilViewOverlayWindow* o : {mSelectionOverlay.get(), mTrackingOverlay.get()})
        if (TSimpleView* s = o ? o->mainView() : nullptr) s->setDrawingIsEnabled(enabled);
}

OSStatus TUtilView::GetKind(ControlKind& kind) {
    kind.signature = TUtilViewC("HClr");
    kind.kind = TUtilViewC("HClr");
    return noErr;
}

void TUtilView::ActiveStateChanged() {
    if (mUtil) mUtil->Util_Activate(TView::IsActive());
}

OSStatus TUtilView::BoundsChanged(ULong, const HIRect&, const HIRect&) {
    // The editor adapts to the new size first, because overlayFrame takes its destination
    // rectangle to place the overlays.
    if (mUtil) mUtil->Util_Size_Contents();
    refreshOverlayWindowPosition();
    return noErr;
}

// The last step of a press for which Track reported part 1; it counts as handled only if the
// editor had a tracking to finish.
OSStatus TUtilView::ControlHit(Int, ULong) {
    return mUtil && mUtil->mouseTrackFinish() ? noErr : eventNotHandledErr;
}

// Paints the content with the inner scroll bars hidden and brings them back afterwards. Expired
// bars are removed first, yet each one is locked again before use because the list holds only weak
// pointers.
OSStatus TUtilView::Draw(const HIRect*, ZOV::DrawingContext* context) {
    if (!mUtil || !context) return noErr;
    std::erase_if(mInnerBars, [](const InnerBar& b) { return b.bar.expired(); });
    for (InnerBar& b : mInnerBars)
        if (auto bar = b.bar.lock()) bar->InnerScrollBar_ShowHide(false);
    {
        // The inner block ends the drawing context before the bars are shown and rendered.
        const HIRect b = Bounds();
        ZOV::ScreenQuartzDrawingContext dc(context->osContext(),
                                           ZOV::Rectangle(0, 0, float(b.size.width), float(b.size.height)),
                                           mUtil->fontMap(), nullptr);
        mUtil->drawContentInContext(dc);
    }
    // The bars show again over the content; a new one is painted at once.
    for (InnerBar& b : mInnerBars) {
        auto bar = b.bar.lock();
        if (!bar) continue;
        bar->InnerScrollBar_ShowHide(true);
        if (b.unpainted) {
            bar->InnerScrollBar_Render();
            b.unpainted = false;
        }
    }
    return noErr;
}

OSStatus TUtilView::HitTest(const HIPoint& where, Int& part) {
    // The view has a single part, 1, which is also the part Track reports; 0 means outside.
    part = Bounds().Contains(where) ? 1 : 0;
    return noErr;
}

OSStatus TUtilView::SetFocusPart(Int part, bool, Int* outPart) {
    // With one part, next and previous do the same: from 0 the focus enters part 1, from any other
    // part it leaves to 0. Other requests are stored as given.
    if (part == kFocusNextPart || part == kFocusPreviousPart)
        mFocusPart = mFocusPart == 0 ? 1 : 0;
    else
        mFocusPart = part;
    if (outPart) *outPart = mFocusPart;
    Invalidate();
    return noErr;
}

OSStatus TUtilView::TextInput(TCarbonEvent& event) {
    if (event.GetKind() != 2 || !mUtil) return eventNotHandledErr;
    size_t size = 0;
    OSStatus st = event.GetParameterSize(TUtilViewC("tstx"), &size);
    if (st != noErr) return st;
    // The size is in bytes, the string in 16-bit units: 6 bytes make 3 units. Empty text skips the
    // second read, and TypeKeys then has nothing to loop over.
    std::u16string text(size / sizeof(char16_t), u'\0');
    if (!text.empty()) {
        st = event.GetParameter(TUtilViewC("tstx"), TUtilViewC("utxt"), size, text.data());
        if (st != noErr) return st;
    }
    TypeKeys(text);
    return noErr;
}

// Return, Enter, Tab, Home, End, Page Up and Page Down type no text, and the window's own key
// handling would drop them or take Tab to move the focus: the editor gets them first, as the
// characters its key handling knows (it enters an open edit with Return, moves between cells
// with Tab, moves the caret of an open edit to its line's ends with Home and End).
OSStatus TUtilView::HandleEvent(EventHandlerCallRef callRef, TCarbonEvent& event) {
    // Only a key event of kind 1 with an editor present is looked at; the rest takes the base
    // class's way.
    if (event.GetClass() != TUtilViewC("keyb") || event.GetKind() != 1 || !mUtil)
        return TXView::HandleEvent(callRef, event);
    ULong code = 0, modifiers = 0;
    EventRef e = event.GetEventRef();
    e->Get(TUtilViewC("kcod"), TUtilViewC("magn"), code);
    e->Get(TUtilViewC("kmod"), TUtilViewC("magn"), modifiers);
    char16_t key = 0;
    // Tab with the command key matches no branch and goes on to the base class. Other modifiers
    // make no difference here, so shift-Tab also arrives as character 9.
    if (code == kTUtilViewReturnCode)
        key = kTUtilViewReturnChar;
    else if (code == kTUtilViewEnterCode)
        key = kTUtilViewEnterChar;
    else if (code == kTUtilViewTabCode && !(modifiers & kTUtilViewCommandKey))
        key = kTUtilViewTabChar;
    else if (code == kTUtilViewHomeCode)
        key = kTUtilViewHomeChar;
    else if (code == kTUtilViewEndCode)
        key = kTUtilViewEndChar;
    else if (code == kTUtilViewPageUpCode)
        key = kTUtilViewPageUpChar;
    else if (code == kTUtilViewPageDownCode)
        key = kTUtilViewPageDownChar;
    if (!key) return TXView::HandleEvent(callRef, event);
    // Returning noErr marks the key as handled, so it isn't processed a second time as text or as
    // a focus change.
    TypeKeys(std::u16string(1, key));
    return noErr;
}

// Offers each 16-bit unit to a chain of takers: selection movement for direction keys, then the
// caret of the open text, then the editor's key handling, and last plain typing. The first one to
// take it ends the chain for that unit. Both callers have checked that there is an editor.
void TUtilView::TypeKeys(const std::u16string& text) {
    // Held: a key may close the document and with it this view's editor.
    cUtil* util = mUtil;
    util->retain();
    for (char16_t unit : text) {
        const UInt key = UInt(unit);
        // Zero means the key has no direction. A direction key ends here in either case: if
        // advancing the selection is refused, the cursor-key selection gets it.
        if (const Int direction = util->Util_Dir_From_Key(key)) {
            if (!util->Util_Advance_Sel(key, direction)) util->Util_Curs_Key_Select(key, direction);
            continue;
        }
        cTE* te = util->utilTE();
        // The caret handling is used only when the editor's text is also the current one, so an
        // inactive text doesn't swallow keys.
        if (te && te == CurTE && te->TE_Curs_Key(key)) continue;
        // Home, End, Page Up and Page Down that the view leaves are never typed into a text.
        const bool typesNothing = key == kTUtilViewHomeChar || key == kTUtilViewEndChar ||
                                  key == kTUtilViewPageUpChar || key == kTUtilViewPageDownChar;
        // The editor is asked about the four silent keys too; only the typing that would follow a
        // refusal is left out for them.
        if (!util->Util_KeyDown(key) && !typesNothing) util->Util_Char(key);
    }
    util->release();
}

// Handles a press from click to release. The editor gets the click first; only if it takes it and
// sets up a tracking manager does the loop below follow the mouse. Part 0 means there is nothing
// for ControlHit to finish.
OSStatus TUtilView::Track(TCarbonEvent& event, Int* outPart) {
    if (outPart) *outPart = 0;
    if (!mUtil) return eventNotHandledErr;
    EventRef e = event.GetEventRef();
    UInt button = 0;
    OSStatus st = e->Get(TUtilViewC("mbtn"), TUtilViewC("mbtn"), button);
    if (st != noErr) return st;
    ULong modifiers = 0;
    e->Get(TUtilViewC("kmod"), TUtilViewC("magn"), modifiers);
    // Noted before the early returns, so presses of other buttons and control-clicks are recorded
    // although Track does nothing more with them.
    ContextMenuHost::NoteMouseClick(button, modifiers);
    if (button != 1) return noErr;
    // Read again because the modifiers are required from here on, while the first read tolerated
    // their absence.
    st = e->Get(TUtilViewC("kmod"), TUtilViewC("magn"), modifiers);
    if (st != noErr) return st;
    // A control-click belongs to the contextual menu.
    if (modifiers & kTUtilViewControlKey) return noErr;
    HIPoint global;
    ULong clicks = 0;
    st = event.GetParameter(TUtilViewC("mloc"), global);
    if (st == noErr) st = e->Get(TUtilViewC("ccnt"), TUtilViewC("magn"), clicks);
    if (st != noErr) return st;
    Window* owner = GetOwner();
    // The focus moves before the editor sees the click, so that its click handling already runs in
    // the focused view.
    if (owner && owner->Focus() != GetHIObject()) SetKeyboardFocus(owner, GetHIObject(), 1);
    const HIPoint o = ContentOrigin(owner);
    HIPoint local = FromWindow(HIPoint{global.x - o.x, global.y - o.y});
    cUtil* util = mUtil;
    const ZOV::Point2D at(float(local.x), float(local.y));
    bool handled = false;
    // Higher counts fall back to lower ones: a third click the editor doesn't take as triple is
    // tried as double, then as a plain click that still carries the count 3.
    if (clicks >= 3) handled = util->tripleClick(at);
    if (!handled && clicks >= 2) handled = util->doubleClick(at);
    if (!handled) handled = util->mouseClick(ToPoint(local), Int(clicks));
    if (!handled || !util->trackingManager()) return noErr;

    // Starting as dragged gives the tracker one update at the press position before the first
    // wait.
    Int state = kMouseDragged;
    // Counts the buttons held. The press that led here makes 1; a second press makes 2, and
    // releasing it goes back to 1 without ending the loop. Only 0 ends it.
    Int depth = 1;
    for (;;) {
        if (state == kMouseDown)
            ++depth;
        else if (state == kMouseUp)
            --depth;
        else if (state == kMouseDragged || state == kTimedOut)
            util->mouseTrackUpdate(ToPoint(local));
        // Tested before waiting, since the update just made may have removed the tracking manager.
        if (depth < 1 || state == kUserCancelled || !util->trackingManager()) break;
        HIPoint where;
        // The wait is bounded, and a timeout updates the tracker like a move, so it keeps running
        // while the pointer rests.
        state = CurrentBackend().TrackMouse(1.0 / 3.0, &where);
        local = FromWindow(HIPoint{where.x - o.x, where.y - o.y});
    }
    ZOV::cTrackingManager* manager = util->trackingManager();
    if (!manager) return noErr;
    // A press that never became a tracking drops its manager here and leaves the part at 0.
    if (!manager->didStartTracking()) {
        util->setTrackingManager(nullptr);
        return noErr;
    }
    // The control-hit that follows finishes the tracking.
    if (outPart) *outPart = 1;
    return noErr;
}

OSStatus TUtilView::OnMouseWheelMoved(EventHandlerCallRef, TCarbonEvent& event) {
    if (!mUtil) return noErr;
    EventRef e = event.GetEventRef();
    HIPoint inWindow;
    UInt axis = 0;
    Long delta = 0;
    OSStatus st = event.GetParameter(TUtilViewC("wmou"), inWindow);
    if (st == noErr) st = e->Get(TUtilViewC("mwax"), TUtilViewC("mwax"), axis);
    if (st == noErr) st = e->Get(TUtilViewC("mwdl"), TUtilViewC("long"), delta);
    if (st != noErr) return st;
    // Only the sign of the delta picks the direction: axis 1 with -3 gives 3, axis 0 with 5 gives
    // 2. A zero delta or another axis leaves kDirNone, which is still passed on.
    Int direction = cUtil::kDirNone;
    if (axis == 1 && delta > 0) direction = 1;
    if (axis == 1 && delta < 0) direction = 3;
    if (axis == 0 && delta > 0) direction = 2;
    if (axis == 0 && delta < 0) direction = 4;
    mUtil->Util_MouseWheel(direction, ToPoint(FromWindow(inWindow)));
    return noErr;
}

OSStatus TUtilView::OnMouseMovedInOrOut(EventHandlerCallRef, TCarbonEvent&, bool entered) {
    if (!entered) {
        NIL_RezuzuveMons();
        SET_CURSOR(0);
    }
    return noErr;
}

namespace {
// The 'mloc' of a mouse event that reached a view: global.
bool LocalMouse(const TUtilView& view, TCarbonEvent& event, Point* out) {
    HIPoint global;
    if (event.GetParameter(FOUR_CC("mloc"), global) != noErr) return false;
    *out = view.globalPointToLocal(ToPoint(global));
    return true;
}
}  // namespace

OSStatus TUtilView::OnContextClick(EventHandlerCallRef, TCarbonEvent& event) {
    UInt button = 2;
    ULong modifiers = kTUtilViewControlKey;
    event.GetEventRef()->Get(TUtilViewC("mbtn"), TUtilViewC("mbtn"), button);
    event.GetEventRef()->Get(TUtilViewC("kmod"), TUtilViewC("magn"), modifiers);
    ContextMenuHost::NoteMouseClick(button, modifiers);
    Point p;
    // The point is converted only if there is an editor, and the editor is called only if the
    // conversion worked.
    if (mUtil && LocalMouse(*this, event, &p)) mUtil->Util_Context_Click(p);
    // Its menu has run: the pointer's later moves are no context click, so the tool's cursors
    // come back.
    setLastMouseClickEvent(nullptr);
    return noErr;
}

OSStatus TUtilView::OnSetCursor(EventHandlerCallRef, TCarbonEvent& event) {
    Point p;
    // Without an editor or a mouse position the cursor stays as it is, and the event still counts
    // as handled.
    if (mUtil && LocalMouse(*this, event, &p)) mUtil->manageCursorForPoint(p);
    return noErr;
}
