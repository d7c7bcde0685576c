/*
 * Keeps the front-first list of windows and carries out what is done to them: creation and
 * disposal, activation, bounds, focus, sheets, layers and painting. Mouse and key events that
 * reach a window's standard handler become events for a view, a menu command or a context click.
 * Functions change the window's state, tell the backend and send 'wind' events, whose handlers may
 * dispose of windows; several functions therefore test IsValidWindowPtr again after sending. The
 * list order decides which window is in front, active or takes keys. A layer is a window that its
 * parent draws in PaintWindow, over a cached image of the parent's own views.
 */
#include "platform/core/Window.h"

#include <algorithm>
#include <cstring>

#include "core/obj/RetainPointer.h"
#include "graphics/geometry/Geometry.h"
#include "graphics/image/cQuartzImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "graphics/quartz/QuartzDrawingContext.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/HelpTag.h"
#include "platform/core/Menu.h"
#include "platform/core/View.h"

namespace plat {

namespace {

// Front first; disposed windows leave it at once.
std::vector<Window*>& List() {
    // Made on first use, so windows can be created however early the first call comes.
    static std::vector<Window*> list;
    return list;
}

constexpr double kTitleBarHeight = 22;
// Key codes the window's standard handling knows.
constexpr ULong kTabKey = 48;

OSStatus SendToView(View* view, ULong cls, ULong kind, EventRef from, bool routed) {
    EventHolder e(CreateEvent(cls, kind));
    // Control events name their control, as the hit event does.
    e->Set(FOUR_CC("----"), FOUR_CC("ctrl"), view);
    for (ULong name : {FOUR_CC("mloc"), FOUR_CC("wmou"), FOUR_CC("kmod"), FOUR_CC("mbtn"), FOUR_CC("ccnt")}) {
        ULong type = 0;
        size_t size = 0;
        // The first call asks with a wildcard type for the parameter's real type and size, the
        // second fetches the bytes. A parameter the source event lacks is skipped, so the view's
        // event lacks it too.
        if (from->GetParameter(name, FOUR_CC("****"), 0, &type, &size, nullptr) != noErr) continue;
        std::vector<char> bytes(size);
        from->GetParameter(name, type, size, nullptr, nullptr, bytes.data());
        e->SetParameter(name, type, size, bytes.data());
    }
    return DispatchToTarget(e.get(), view->Target(), routed);
}

}  // namespace

// Installed by the constructor as the window target's standard handler. What it has no use for is
// answered with eventNotHandledErr.
OSStatus StandardWindowHandling(Window* w, EventRef e) {
    const ULong cls = e->Class(), kind = e->Kind();
    if (cls == FOUR_CC("mous") && kind == 1) {
        // Help windows (hover boxes, open menus) never take the activation from the document; a
        // floating window comes to the front only when it takes keys (a modeless dialog).
        if (FrontWindow() != w && w->TakesKeys()) SelectWindow(w);
        HIPoint global;
        UInt button = 1;
        ULong mods = 0;
        e->Get(FOUR_CC("mloc"), FOUR_CC("hipt"), global);
        e->Get(FOUR_CC("mbtn"), FOUR_CC("mbtn"), button);
        e->Get(FOUR_CC("kmod"), FOUR_CC("magn"), mods);
        if (button == 2 || (mods & 0x1000)) {
            // The view under the mouse hears of the contextual click first, then the window.
            const HIPoint at{global.x - w->ContentBounds().origin.x, global.y - w->ContentBounds().origin.y};
            View* clicked = w->Root()->FindViewAt(at);
            if (clicked && clicked != w->Root() && clicked != w->Content() && clicked->IsEnabled())
                SendToView(clicked, FOUR_CC("cntl"), 12, e, false);
            // A handler of the view's event may have disposed of the window, which must not be
            // used after that.
            if (!IsValidWindowPtr(w)) return noErr;
            EventHolder ctx(CreateEvent(FOUR_CC("wind"), 78));
            ctx->Set(FOUR_CC("----"), FOUR_CC("wind"), w);
            ctx->Set(FOUR_CC("mloc"), FOUR_CC("hipt"), global);
            return SendEventToEventTarget(ctx.get(), w->Target());
        }
        const HIPoint local{global.x - w->ContentBounds().origin.x, global.y - w->ContentBounds().origin.y};
        View* view = w->Root()->FindViewAt(local);
        // The root and the content view are mere background here: a click on them, on a disabled
        // view or outside the root stays unhandled.
        if (!view || view == w->Root() || view == w->Content() || !view->IsEnabled())
            return eventNotHandledErr;
        // The focus moves before the click is sent, so the view already has it when it starts
        // tracking.
        if (view->IsFocusable() && view->FocusesOnClick() && w->Focus() != view) SetKeyboardFocus(w, view, 1);
        return SendToView(view, FOUR_CC("cntl"), 13, e, false);
    }
    if (cls == FOUR_CC("mous") && kind == 5) {
        HIPoint global;
        e->Get(FOUR_CC("mloc"), FOUR_CC("hipt"), global);
        const HIPoint local{global.x - w->ContentBounds().origin.x, global.y - w->ContentBounds().origin.y};
        View* view = w->Root()->FindViewAt(local);
        View* old = w->mHover;
        if (view != old) {
            // Stored before the events go out, so handlers of leaving and entering already see the
            // new view. The old view hears first, then the new one; a point outside the root
            // leaves null here.
            w->mHover = view;
            if (old && old->TracksMouse()) SendToView(old, FOUR_CC("cntl"), 24, e, false);
            if (view && view->TracksMouse()) SendToView(view, FOUR_CC("cntl"), 23, e, false);
        }
        // Sent on each move, whether the view changed or not and whether it tracks the mouse or
        // not; the move itself stays unhandled.
        if (view && view != w->Root()) SendToView(view, FOUR_CC("cntl"), 11, e, false);
        return eventNotHandledErr;
    }
    if (cls == FOUR_CC("keyb") && kind == 1) {
        ULong mods = 0, code = 0;
        char16_t ch = 0;
        e->Get(FOUR_CC("kmod"), FOUR_CC("magn"), mods);
        e->Get(FOUR_CC("kcod"), FOUR_CC("magn"), code);
        e->Get(FOUR_CC("kuni"), FOUR_CC("utxt"), ch);
        if ((mods & 0x100) && ch) {
            MenuRef menu = nullptr;
            UInt index = 0;
            // The item is read after the search has succeeded, as menu is null until then. An item
            // without a command leaves the key unhandled.
            if (!FindMenuItemForKey(GetRootMenu(), ch, mods, &menu, &index) || !menu->Item(index)->command)
                return eventNotHandledErr;
            // The item's state is brought up to date first, as when its menu opens.
            EventTarget* target = w->Focus() ? w->Focus()->Target() : w->Target();
            UpdateMenuItemStatus(menu, index, target);
            if (!IsMenuItemEnabled(menu, index)) return eventNotHandledErr;
            return ProcessMenuItemCommand(menu, index, target);
        }
        // Tested before the character is turned into text, so a Tab is spent on moving the focus
        // and does not reach the focused view as text from here.
        if (code == kTabKey) return AdvanceKeyboardFocus(w);
        // The arrow keys type the characters 28 to 31 (left, right, up, down), as the views
        // that take them as text expect.
        if (!ch) ch = code == 123 ? 28 : code == 124 ? 29 : code == 126 ? 30 : code == 125 ? 31 : 0;
        if (!ch || !w->Focus()) return eventNotHandledErr;
        EventHolder t(CreateEvent(FOUR_CC("text"), 2));
        t->SetParameter(FOUR_CC("tstx"), FOUR_CC("utxt"), sizeof ch, &ch);
        return DispatchToTarget(t.get(), w->Focus()->Target(), false);
    }
    if (cls == FOUR_CC("wind") && kind == 72) {
        // Disposal may delete the window, so nothing after this line may touch it.
        DisposeWindow(w);
        return noErr;
    }
    return eventNotHandledErr;
}

namespace {

// 'wind' 26 (bounds changing) or 27 (changed) with the old and new content bounds; answers the
// new bounds as the handlers left them.
HIRect SendBoundsEvent(Window* w, ULong kind, ULong attr, const HIRect& old, HIRect content) {
    EventHolder e(CreateEvent(FOUR_CC("wind"), kind));
    e->Set(FOUR_CC("----"), FOUR_CC("wind"), w);
    e->Set(FOUR_CC("attr"), FOUR_CC("magn"), attr);
    e->Set(FOUR_CC("orct"), FOUR_CC("hirc"), old);
    e->Set(FOUR_CC("prct"), FOUR_CC("hirc"), old);
    e->Set(FOUR_CC("crct"), FOUR_CC("hirc"), content);
    SendEventToEventTarget(e.get(), w->Target());
    // Read back after the handlers have run. SetWindowBounds uses the answer for 26 and ignores it
    // for 27, when the bounds are already in place.
    e->Get(FOUR_CC("crct"), FOUR_CC("hirc"), content);
    return content;
}

void SendWindowEvent(Window* w, ULong kind) {
    EventHolder e(CreateEvent(FOUR_CC("wind"), kind));
    e->Set(FOUR_CC("----"), FOUR_CC("wind"), w);
    SendEventToEventTarget(e.get(), w->Target());
}

// The window that stops being the active one loses the keyboard focus (201) and is deactivated;
// the one that becomes active is activated and gains the focus (200).
void SendDeactivated(Window* w) {
    SendWindowEvent(w, 201);
    SendWindowEvent(w, 6);
    SendWindowEvent(w, 92);
}

void SendActivated(Window* w) {
    SendWindowEvent(w, 5);
    SendWindowEvent(w, 91);
    SendWindowEvent(w, 200);
}

void PaintView(View* v, ZOV::QuartzDrawingContext* dc) {
    // A hidden view ends the descent, so its sub-views are not painted either, whatever their own
    // state.
    if (!v->IsVisible()) return;
    const HIRect r = v->FrameInWindow();
    // Kept so that the window's bounds can be put back by hand before the sub-views are painted.
    const ZOV::Rectangle windowBounds = dc->contextBounds();
    const ZOV::Rectangle bounds(0, 0, float(r.size.width), float(r.size.height));
    dc->saveState();
    // The offset is the view's place in the window, not in its parent. This works because the
    // state is restored before the sub-views are reached, so offsets do not add up twice.
    dc->translateOrigin(ZOV::Vector2D(float(r.origin.x), float(r.origin.y)));
    dc->clipToRectangle(bounds);
    dc->setContextBounds(bounds);
    EventHolder e(CreateEvent(FOUR_CC("cntl"), 4));
    e->Set(FOUR_CC("----"), FOUR_CC("ctrl"), v);
    // Stored as the interface the readers cast back to.
    ZOV::DrawingContext* context = dc;
    e->Set(FOUR_CC("cntx"), FOUR_CC("cntx"), context);
    SendEventToEventTarget(e.get(), v->Target());
    dc->setContextBounds(windowBounds);
    dc->restoreState();
    v->ClearNeedsDisplay();
    // Sub-views come after their parent and in list order, so later ones cover earlier ones. The
    // list is copied because paint handlers may add or remove views while the loop runs.
    for (View* sub : std::vector<View*>(v->Subviews())) PaintView(sub, dc);
}

// The window's views painted into a new image of its content's size; null when no bitmap can
// be made.
ZOV::cQuartzImage* PaintIntoImage(Window* w) {
    const HIRect c = w->ContentBounds();
    // Sizes are cut to whole pixels and kept at 1 or more, so an empty window still gets a bitmap:
    // 200.7 gives 200, and 0 gives 1. PaintWindow works out the same numbers to judge its cache.
    const ZOV::Rectangle bounds(0, 0, float(std::max(1, int(c.size.width))),
                                float(std::max(1, int(c.size.height))));
    ZOV::BitmapQuartzDrawingContext bitmap(bounds, nullptr);
    if (!bitmap.beginDrawing()) return nullptr;
    {
        ZOV::ScreenQuartzDrawingContext screen(bitmap.osContext(), bounds, nullptr, nullptr);
        PaintView(w->Root(), &screen);
    }
    bitmap.finishDrawing();
    // The caller owns the image: PaintWindow keeps it as the cache or lets a RetainPointer adopt
    // it.
    return static_cast<ZOV::cQuartzImage*>(bitmap.copyDrawnImage());
}

void DropContentCache(void*& cache) {
    auto* image = static_cast<ZOV::cQuartzImage*>(cache);
    // The slot is emptied before the image is given up, so the window does not hold a pointer to
    // an image it no longer owns.
    cache = nullptr;
    DISP_Obj(image);
}

// The layer's rectangle in its parent's content coordinates.
HIRect LayerRectInParent(const Window* layer) {
    // The layer must have a parent here. Both bounds are on the desktop: a parent at (100, 100)
    // and a layer at (130, 150) give the origin (30, 50).
    const HIRect p = layer->LayerParent()->ContentBounds(), l = layer->ContentBounds();
    return MakeRect(l.origin.x - p.origin.x, l.origin.y - p.origin.y, l.size.width, l.size.height);
}

// The parent repaints where the layer lies, without repainting its own views.
void InvalidateUnderLayer(Window* layer, const HIRect* part) {
    Window* parent = layer->LayerParent();
    if (!parent || !HasBackend()) return;
    HIRect r = LayerRectInParent(layer);
    // A part is given in the layer's own coordinates and is shifted by the layer's place in the
    // parent; null stands for the whole layer.
    if (part)
        r = MakeRect(r.origin.x + part->origin.x, r.origin.y + part->origin.y, part->size.width,
                     part->size.height);
    // Goes to the backend directly and not through Window::Invalidate, which would add to the
    // parent's invalid parts and make PaintWindow throw away the cached image of its views.
    CurrentBackend().Invalidate(parent, r);
}

}  // namespace

Window::Window(ULong windowClass, ULong attributes, const HIRect& content)
    : mTarget(GetApplicationEventTarget()), mClass(windowClass), mAttributes(attributes), mContent(content),
      mRoot(new View), mContentView(new View) {
    // The root has no parent view to take its window and event target from, so both are set by
    // hand. This must come before AddSubview, which hands the root's window on to the content
    // view.
    mRoot->mWindow = this;
    mRoot->mTarget.SetParent(&mTarget);
    mRoot->mFrame = MakeRect(0, 0, content.size.width, content.size.height);
    mRoot->AddSubview(mContentView);
    mContentView->mFrame = mRoot->mFrame;
    mContentView->SetID(FOUR_CC("wind"), 1);
    mTarget.SetStandardHandler([this](EventRef e) { return StandardWindowHandling(this, e); });
}

Window::~Window() {
    // The views are deleted in the destructor's body, while the window's members still exist,
    // because a view's destructor clears the window's focus, hover, default and cancel pointers.
    DropContentCache(mContentCache);
    delete mRoot;
}

HIRect Window::StructureBounds() const {
    // The title bar lies above the content: content at (100, 122) of 300 by 200 with a bar of 22
    // gives a structure at (100, 100) of 300 by 222.
    const double bar = TitleBarHeight();
    return MakeRect(mContent.origin.x, mContent.origin.y - bar, mContent.size.width,
                    mContent.size.height + bar);
}

double Window::TitleBarHeight() const {
    return mClass == kAlertWindowClass || mClass == kModalWindowClass || mClass == kSheetWindowClass ||
                   mClass == kHelpWindowClass || mClass == kPlainWindowClass
               ? 0
               : kTitleBarHeight;
}

OSStatus Window::SetProperty(ULong creator, ULong tag, size_t size, const void* data) {
    // Null data is accepted with size 0 and stores an empty property. The bytes are copied, and
    // they replace an earlier value under the same creator and tag.
    if (size && !data) return paramErr;
    const char* b = static_cast<const char*>(data);
    mProperties[{creator, tag}].assign(b, b + size);
    return noErr;
}

OSStatus Window::GetProperty(ULong creator, ULong tag, size_t size, size_t* outSize, void* data) const {
    auto it = mProperties.find({creator, tag});
    // errWindowPropertyNotFound
    if (it == mProperties.end()) return -5604;
    // The size is reported before the buffer is looked at, so a caller can ask for it with null
    // data first. A buffer that is too small gets errDataSizeMismatch and no bytes.
    if (outSize) *outSize = it->second.size();
    if (!data) return noErr;
    if (size < it->second.size()) return errDataSizeMismatch;
    if (!it->second.empty()) std::memcpy(data, it->second.data(), it->second.size());
    return noErr;
}

OSStatus Window::RemoveProperty(ULong creator, ULong tag) {
    return mProperties.erase({creator, tag}) ? noErr : -5604;
}

void Window::SetContentTopInset(double top) {
    mTopInset = std::max(0.0, top);
    // With a content height of 300, an inset of 40 puts the content view at y 40 with height 260;
    // an inset above 300 leaves it height 0. SetFrame is used so that the view reports the change.
    mContentView->SetFrame(
        MakeRect(0, mTopInset, mContent.size.width, std::max(0.0, mContent.size.height - mTopInset)));
    InvalidateAll();
}

void Window::Invalidate(const HIRect& r) {
    // Only whether anything waits for the paint, and where, is read: a long run of invalidations
    // between two paints (an import marks every row it adds) widens the last part instead of
    // keeping one part each.
    constexpr size_t kMaxInvalidParts = 64;
    if (mInvalid.size() < kMaxInvalidParts) {
        mInvalid.push_back(r);
    } else {
        // The last part grows to the rectangle around both: (0, 0) of 10 by 10 joined with (20, 5)
        // of 10 by 10 gives (0, 0) of 30 by 15.
        HIRect& last = mInvalid.back();
        const double x = std::min(last.origin.x, r.origin.x), y = std::min(last.origin.y, r.origin.y);
        last = MakeRect(x, y, std::max(last.MaxX(), r.MaxX()) - x, std::max(last.MaxY(), r.MaxY()) - y);
    }
    // A layer has no desktop window to invalidate, so the request goes to the parent's area under
    // it; a hidden layer just records the part.
    if (mLayerParent) {
        if (mVisible) InvalidateUnderLayer(this, &r);
        return;
    }
    if (HasBackend()) CurrentBackend().Invalidate(this, r);
}

void Window::InvalidateAll() { Invalidate(MakeRect(0, 0, mContent.size.width, mContent.size.height)); }

Window* CreateNewWindow(ULong windowClass, ULong attributes, const HIRect& content) {
    Window* w = new Window(windowClass, attributes, content);
    // The new window goes in at the back. It is listed before the backend and the handlers hear of
    // it, so IsValidWindowPtr already accepts it in their calls.
    List().push_back(w);
    CurrentBackend().WindowCreated(w);
    // Initialised, as the desktop reports it: at once, before the window has handlers of its
    // own, so it goes on to the application's.
    EventHolder init(CreateEvent(FOUR_CC("wind"), 1004));
    init->Set(FOUR_CC("----"), FOUR_CC("wind"), w);
    DispatchToTarget(init.get(), w->Target(), true);
    return w;
}

void DisposeWindow(Window* w) {
    if (!IsValidWindowPtr(w) || w->mDisposed) return;
    // Set before the first event, so that a handler which disposes of the window again, or
    // releases it, does not start a second disposal.
    w->mDisposed = true;
    ForgetHelpTags(w);
    // The window is still listed while its handlers run, so calls they make on it are accepted.
    SendWindowEvent(w, 1005);
    // Layers left behind are hidden first, so that none shows as a window of its own.
    for (Window* layer : std::vector<Window*>(w->mLayers)) {
        HideWindow(layer);
        SetWindowLayerParent(layer, nullptr);
    }
    // Must run while the window is still listed, since SetWindowLayerParent refuses others. As
    // mDisposed is set, no desktop window is made for it on the way out.
    if (w->mLayerParent) SetWindowLayerParent(w, nullptr);
    DropContentCache(w->mContentCache);
    // Both ends of a sheet link are cut, so neither the parent nor the sheet keeps a pointer to a
    // window that is going away.
    if (w->mActiveSheet) w->mActiveSheet->mSheetParent = nullptr;
    if (w->mSheetParent) w->mSheetParent->mActiveSheet = nullptr;
    auto& list = List();
    list.erase(std::remove(list.begin(), list.end(), w), list.end());
    if (ModalWindow() == w) EndAppModalStateForWindow(w);
    CurrentBackend().WindowDestroyed(w);
    // Gives up one reference. A holder that called RetainWindow keeps the object alive, though
    // IsValidWindowPtr no longer accepts it.
    ReleaseWindow(w);
}

void RetainWindow(Window* w) {
    if (w) ++w->mRetain;
}

void ReleaseWindow(Window* w) {
    if (!w) return;
    if (--w->mRetain > 0) return;
    if (!w->mDisposed) {
        // The last reference of a window that was not disposed disposes of it first.
        ++w->mRetain;
        DisposeWindow(w);
        return;
    }
    delete w;
}

bool IsValidWindowPtr(const Window* w) {
    const auto& list = List();
    // Compares addresses without reading the window, so the question can be put about a pointer
    // whose window is already deleted.
    return w && std::find(list.begin(), list.end(), w) != list.end();
}

// Answers a copy, so a caller can open, close or reorder windows while going through it.
std::vector<Window*> WindowList() { return List(); }

Window* FrontWindow() {
    // Floating and help windows count here, unlike in ActiveNonFloatingWindow; layers count in
    // neither, as they are part of their parent.
    for (Window* w : List())
        if (w->IsVisible() && !w->IsLayer()) return w;
    return nullptr;
}

Window* ActiveNonFloatingWindow() {
    for (Window* w : List())
        if (w->IsVisible() && !w->IsFloating() && !w->IsLayer() && w->Class() != kHelpWindowClass) return w;
    return nullptr;
}

Window* KeyWindow() {
    // A visible modal window takes the keys wherever it stands in the list. Otherwise it is the
    // frontmost visible window that takes keys, which may be a floating one.
    if (Window* m = ModalWindow(); m && m->IsVisible()) return m;
    for (Window* w : List())
        if (w->IsVisible() && w->TakesKeys()) return w;
    return nullptr;
}

Window* MainWindow() {
    if (Window* m = ModalWindow(); m && m->IsVisible()) return m;
    return ActiveNonFloatingWindow();
}

Window* FindWindowAt(const HIPoint& p) {
    // The list is front first, so the first match is the one seen at the point. The title bar
    // counts as part of the window, and a point on a layer finds a window below it.
    for (Window* w : List())
        if (w->IsVisible() && !w->IsLayer() && w->StructureBounds().Contains(p)) return w;
    return nullptr;
}

void SetWindowTitle(Window* w, const std::u16string& title) {
    if (!IsValidWindowPtr(w)) return;
    w->mTitle = title;
    CurrentBackend().WindowChanged(w);
}

void ShowWindow(Window* w) {
    if (!IsValidWindowPtr(w) || w->mVisible) return;
    w->mVisible = true;
    // Help windows show above the others without becoming active.
    if (w->mClass == kHelpWindowClass) {
        auto& list = List();
        list.erase(std::remove(list.begin(), list.end(), w), list.end());
        list.insert(list.begin(), w);
    }
    CurrentBackend().WindowChanged(w);
    SendWindowEvent(w, 24);
    w->InvalidateAll();
}

void HideWindow(Window* w) {
    if (!IsValidWindowPtr(w) || !w->mVisible) return;
    // Asked before the window is marked hidden, since ActiveNonFloatingWindow skips hidden windows
    // and would then name the next one.
    const bool wasActive = ActiveNonFloatingWindow() == w;
    if (w->mLayerParent) InvalidateUnderLayer(w, nullptr);
    w->mVisible = false;
    CurrentBackend().WindowChanged(w);
    SendWindowEvent(w, 25);
    if (wasActive) {
        SendDeactivated(w);
        // The next visible window in the list takes over the activation, after the hidden one has
        // been told of its loss.
        if (Window* next = ActiveNonFloatingWindow()) SendActivated(next);
    }
}

void SelectWindow(Window* w) {
    if (!IsValidWindowPtr(w) || w->IsLayer()) return;
    // Read before the list changes; afterwards the selected window could be found at the front and
    // the one losing the activation would not be told.
    Window* previous = ActiveNonFloatingWindow();
    auto& list = List();
    list.erase(std::remove(list.begin(), list.end(), w), list.end());
    list.insert(list.begin(), w);
    CurrentBackend().WindowChanged(w);
    // A floating or hidden window is raised without changing which window is active, and a window
    // that was already active gets no second activation.
    if (previous == w || w->IsFloating() || !w->IsVisible()) return;
    if (previous) SendDeactivated(previous);
    SendActivated(w);
}

void SetWindowBounds(Window* w, UInt region, const HIRect& bounds) {
    if (!IsValidWindowPtr(w)) return;
    HIRect content = bounds;
    // Bounds of the whole window are turned into content bounds: (100, 100) of 300 by 222 with a
    // bar of 22 becomes (100, 122) of 300 by 200. A height smaller than the bar gives 0.
    if (region == kWindowStructureRgn) {
        content.origin.y += w->TitleBarHeight();
        content.size.height = std::max(0.0, content.size.height - w->TitleBarHeight());
    }
    const HIRect old = w->mContent;
    ULong attr = 0;
    if (old.size.width != content.size.width || old.size.height != content.size.height)
        attr |= kWindowBoundsChangeSizeChanged;
    if (old.origin.x != content.origin.x || old.origin.y != content.origin.y)
        attr |= kWindowBoundsChangeOriginChanged;
    // Nothing changed, so no events are sent; a handler that sets the same bounds again ends here.
    if (!attr) return;
    // A handler of the change to come may alter the new bounds.
    content = SendBoundsEvent(w, 26, attr, old, content);
    if (!IsValidWindowPtr(w)) return;
    // The area the layer leaves must be marked while mContent still holds the old place;
    // InvalidateAll at the end marks the new one.
    if (w->mLayerParent && w->mVisible) InvalidateUnderLayer(w, nullptr);
    w->mContent = content;
    // Layers move with their parent, as one group on the desktop.
    for (Window* layer : w->mLayers) {
        // When the parent goes from (100, 100) to (120, 90), each layer moves by 20 and -10. The
        // layers get no bounds events of their own.
        layer->mContent.origin.x += content.origin.x - old.origin.x;
        layer->mContent.origin.y += content.origin.y - old.origin.y;
    }
    const HIRect inner = MakeRect(0, 0, content.size.width, content.size.height);
    w->mRoot->mFrame = inner;
    // The frames are written directly, so the two views send no 'cntl' 154; the window's own event
    // 27 tells of the change. The top inset is kept through the resize.
    w->mContentView->mFrame =
        MakeRect(0, w->mTopInset, inner.size.width, std::max(0.0, inner.size.height - w->mTopInset));
    CurrentBackend().WindowChanged(w);
    SendBoundsEvent(w, 27, attr, old, content);
    if (IsValidWindowPtr(w)) w->InvalidateAll();
}

HIRect GetWindowBounds(Window* w, UInt region) {
    if (!IsValidWindowPtr(w)) return HIRect{};
    return region == kWindowStructureRgn ? w->StructureBounds() : w->ContentBounds();
}

void MoveWindowStructure(Window* w, double x, double y) {
    if (!IsValidWindowPtr(w)) return;
    HIRect s = w->StructureBounds();
    s.origin = {x, y};
    // The size stays as it was; going through SetWindowBounds brings the events, the moving of
    // layers and the repaint.
    SetWindowBounds(w, kWindowStructureRgn, s);
}

OSStatus SetKeyboardFocus(Window* w, View* view, Int part) {
    if (!IsValidWindowPtr(w)) return paramErr;
    if (view && (view->OwnerWindow() != w || !view->IsFocusable())) return paramErr;
    View* old = w->mFocus;
    if (old == view) return noErr;
    // Cleared before the old view hears of its loss, so its handlers find no view with the focus.
    // Part 0 in the event means losing it.
    w->mFocus = nullptr;
    if (old) {
        EventHolder e(CreateEvent(FOUR_CC("cntl"), 7));
        e->Set(FOUR_CC("----"), FOUR_CC("ctrl"), old);
        e->Set(FOUR_CC("cprt"), FOUR_CC("cprt"), Int(0));
        SendEventToEventTarget(e.get(), old->Target());
    }
    if (!view) return noErr;
    w->mFocus = view;
    EventHolder e(CreateEvent(FOUR_CC("cntl"), 7));
    e->Set(FOUR_CC("----"), FOUR_CC("ctrl"), view);
    // Part 0 would read as losing the focus, so it is replaced by 1 for a view that gains it.
    e->Set(FOUR_CC("cprt"), FOUR_CC("cprt"), part ? part : Int(1));
    SendEventToEventTarget(e.get(), view->Target());
    return noErr;
}

OSStatus ClearKeyboardFocus(Window* w) { return SetKeyboardFocus(w, nullptr, 0); }

OSStatus AdvanceKeyboardFocus(Window* w) {
    if (!IsValidWindowPtr(w)) return paramErr;
    std::vector<View*> order, stack{w->Root()};
    while (!stack.empty()) {
        View* v = stack.back();
        stack.pop_back();
        if (v->IsFocusable() && v->IsShown() && v->IsEnabled()) order.push_back(v);
        const auto& subs = v->Subviews();
        // Pushed in reverse, so the first sub-view is popped first. The order is each view, then
        // its sub-trees from first to last.
        for (auto it = subs.rbegin(); it != subs.rend(); ++it) stack.push_back(*it);
    }
    if (order.empty()) return eventNotHandledErr;
    auto it = std::find(order.begin(), order.end(), w->Focus());
    // With views A, B and C in order, C is followed by A. With no focus, or with the focus on a
    // view not in the order, such as a hidden or disabled one, it starts at A.
    View* next = it == order.end() || it + 1 == order.end() ? order.front() : *(it + 1);
    return SetKeyboardFocus(w, next, 1);
}

namespace {

void SendSheetEvent(Window* parent, Window* sheet, ULong kind) {
    EventHolder e(CreateEvent(FOUR_CC("wind"), kind));
    e->Set(FOUR_CC("----"), FOUR_CC("wind"), sheet);
    SendEventToEventTarget(e.get(), parent->Target());
}

}  // namespace

OSStatus ShowSheetWindow(Window* sheet, Window* parent) {
    if (!IsValidWindowPtr(sheet) || !IsValidWindowPtr(parent)) return paramErr;
    // A parent has one sheet at a time; showing the same sheet again is let through.
    if (parent->mActiveSheet && parent->mActiveSheet != sheet) return -1;
    SendSheetEvent(parent, sheet, 210);
    // Handlers of event 210 may have disposed of either window, so both are tested again before
    // they are linked.
    if (!IsValidWindowPtr(sheet) || !IsValidWindowPtr(parent)) return paramErr;
    parent->mActiveSheet = sheet;
    sheet->mSheetParent = parent;
    const HIRect p = parent->ContentBounds();
    HIRect s = sheet->ContentBounds();
    // Below the parent's toolbar, as a sheet slides out under it.
    s.origin = {p.origin.x + (p.size.width - s.size.width) / 2, p.origin.y + parent->mTopInset};
    SetWindowBounds(sheet, kWindowContentRgn, s);
    ShowWindow(sheet);
    SelectWindow(sheet);
    return noErr;
}

OSStatus HideSheetWindow(Window* sheet) {
    if (!IsValidWindowPtr(sheet) || !sheet->mSheetParent) return paramErr;
    Window* parent = sheet->mSheetParent;
    // The link is cut before the sheet is hidden, so handlers that run meanwhile find the parent
    // free for another sheet.
    parent->mActiveSheet = nullptr;
    sheet->mSheetParent = nullptr;
    HideWindow(sheet);
    if (IsValidWindowPtr(parent)) SendSheetEvent(parent, sheet, 213);
    return noErr;
}

OSStatus CollapseWindow(Window* w, bool collapse) {
    if (!IsValidWindowPtr(w)) return paramErr;
    if (w->mCollapsed == collapse) return noErr;
    w->mCollapsed = collapse;
    CurrentBackend().CollapseWindow(w, collapse);
    return noErr;
}

bool IsWindowCollapsed(const Window* w) { return IsValidWindowPtr(w) && w->IsCollapsed(); }

void NoteWindowCollapsed(Window* w, bool collapsed) {
    // Just records the state, without calling the backend as CollapseWindow does.
    if (IsValidWindowPtr(w)) w->mCollapsed = collapsed;
}

void NoteWindowZoomed(Window* w, bool zoomed) {
    if (IsValidWindowPtr(w)) w->mZoomed = zoomed;
}

OSStatus SetWindowLayerParent(Window* layer, Window* parent) {
    if (!IsValidWindowPtr(layer) || layer == parent) return paramErr;
    // Layers are one level deep: a layer cannot be a parent, and a window that has layers cannot
    // become one. A null parent passes and detaches the layer.
    if (parent && (!IsValidWindowPtr(parent) || parent->mLayerParent || !layer->mLayers.empty()))
        return paramErr;
    if (Window* old = layer->mLayerParent) {
        // Must come before the link is cut, because the area to repaint is found through the
        // layer's parent.
        if (layer->mVisible) InvalidateUnderLayer(layer, nullptr);
        old->mLayers.erase(std::remove(old->mLayers.begin(), old->mLayers.end(), layer), old->mLayers.end());
        // Without layers, PaintWindow paints the views directly and has no use for the cached
        // image.
        if (old->mLayers.empty()) DropContentCache(old->mContentCache);
        layer->mLayerParent = nullptr;
        // A window of its own on the desktop again.
        if (!layer->mDisposed && HasBackend()) CurrentBackend().WindowCreated(layer);
    }
    if (!parent) return noErr;
    // The desktop keeps no window for a layer: its parent's painting shows it.
    if (HasBackend()) CurrentBackend().WindowDestroyed(layer);
    layer->mLayerParent = parent;
    // Layers are painted in list order, so the newest one lies on top of the others.
    parent->mLayers.push_back(layer);
    if (layer->mVisible) InvalidateUnderLayer(layer, nullptr);
    return noErr;
}

OSStatus OrderLayerBelow(Window* layer, Window* other) {
    if (!IsValidWindowPtr(layer) || !IsValidWindowPtr(other) || layer == other || !layer->mLayerParent ||
        layer->mLayerParent != other->mLayerParent)
        return paramErr;
    auto& layers = layer->mLayerParent->mLayers;
    layers.erase(std::remove(layers.begin(), layers.end(), layer), layers.end());
    // An earlier place means painted earlier and so lying lower: with layers A, B and C, ordering
    // C below A gives C, A, B. The place is looked up after the removal, which would have
    // invalidated an iterator found before it.
    layers.insert(std::find(layers.begin(), layers.end(), other), layer);
    if (layer->mVisible) InvalidateUnderLayer(layer, nullptr);
    return noErr;
}

OSStatus SetWindowAlpha(Window* w, float alpha) {
    // Written as a negated range, so that a NaN is refused too.
    if (!IsValidWindowPtr(w) || !(alpha >= 0 && alpha <= 1)) return paramErr;
    if (alpha == w->mAlpha) return noErr;
    w->mAlpha = alpha;
    // A layer's alpha is applied when its parent paints it, so the parent's area is repainted; for
    // other windows the backend is told.
    if (w->mLayerParent) {
        if (w->mVisible) InvalidateUnderLayer(w, nullptr);
    } else if (HasBackend()) {
        CurrentBackend().WindowChanged(w);
    }
    return noErr;
}

OSStatus SetWindowTransparent(Window* w, bool transparent, double cornerRadius) {
    if (!IsValidWindowPtr(w) || cornerRadius < 0) return paramErr;
    w->mTransparent = transparent;
    w->mCornerRadius = cornerRadius;
    if (HasBackend() && !w->mLayerParent) CurrentBackend().WindowChanged(w);
    return noErr;
}

void PaintWindow(Window* w, ZOV::QuartzDrawingContext* context) {
    if (!IsValidWindowPtr(w) || !context) return;
    bool layered = false;
    for (Window* layer : w->mLayers) layered = layered || layer->mVisible;
    // With no visible layer the views go straight to the context, and a cached image left from
    // before is dropped, as it would not follow this painting.
    if (!layered) {
        DropContentCache(w->mContentCache);
        PaintView(w->Root(), context);
        w->ClearInvalid();
        return;
    }
    auto* cache = static_cast<ZOV::cQuartzImage*>(w->mContentCache);
    const HIRect c = w->ContentBounds();
    // The image of the window's own views is made anew when a part of them was invalidated or the
    // content's pixel size changed. A repaint caused by a layer alone leaves both as they were and
    // reuses it.
    if (!cache || !w->mInvalid.empty() || cache->pixelWidth() != std::max(1, int(c.size.width)) ||
        cache->pixelHeight() != std::max(1, int(c.size.height))) {
        DropContentCache(w->mContentCache);
        cache = PaintIntoImage(w);
        w->mContentCache = cache;
    }
    w->ClearInvalid();
    if (cache)
        context->drawImage(*cache,
                           ZOV::Rectangle(0, 0, float(cache->pixelWidth()), float(cache->pixelHeight())), 0);
    // The list is copied because painting a layer runs event handlers, which may attach or detach
    // layers.
    for (Window* layer : std::vector<Window*>(w->mLayers)) {
        if (!layer->mVisible) continue;
        ZOV::RetainPointer<ZOV::cQuartzImage> image;
        // Layers are painted anew at each pass and have no cache; the image made here is held just
        // for this turn of the loop.
        image.adopt(PaintIntoImage(layer));
        layer->ClearInvalid();
        if (!image) continue;
        const HIRect r = LayerRectInParent(layer);
        context->saveState();
        // Set between saving and restoring the state, so one layer's alpha does not carry over to
        // the next.
        context->setGlobalAlpha(layer->mAlpha);
        context->drawImage(*image,
                           ZOV::Rectangle(float(r.origin.x), float(r.origin.y),
                                          float(r.origin.x + image->pixelWidth()),
                                          float(r.origin.y + image->pixelHeight())),
                           0);
        context->restoreState();
    }
}

}  // namespace plat
