/*
 * Keeps the tree of views inside a window and turns changes of a view's state into 'cntl' events
 * sent to that view's own target. A setter stores the new state first and sends the event after
 * it, so handlers read the new value from the view. AddSubview and RemoveFromParent keep three
 * links in step: the parent pointer, the event target's parent and the window pointer of the whole
 * sub-tree. Clicks come to the standard handler, which runs the tracking and then reports a hit.
 * Repaint requests are converted to window coordinates and passed to the window.
 */
#include "platform/core/View.h"

#include <algorithm>

#include "platform/core/HelpTag.h"
#include "platform/core/Window.h"

namespace plat {

namespace {

// Control events a view reports about itself.
enum : ULong {
    kCntlActivate = 9,
    kCntlDeactivate = 10,
    kCntlBoundsChanged = 154,
    kCntlValueChanged = 151,
    kCntlVisibilityChanged = 157,
    kCntlTitleChanged = 158,
    kCntlHiliteChanged = 160,
    kCntlEnabledStateChanged = 161,
};

}  // namespace

namespace {

// A click is tracked ('cntl' 51), and a part it ends in is hit ('cntl' 1).
OSStatus StandardViewHandling(View* v, EventRef e) {
    if (e->Class() != FOUR_CC("cntl") || e->Kind() != 13) return eventNotHandledErr;
    EventHolder track(CreateEvent(FOUR_CC("cntl"), 51));
    HIPoint where;
    if (e->Get(FOUR_CC("mloc"), FOUR_CC("hipt"), where) == noErr)
        track->Set(FOUR_CC("mloc"), FOUR_CC("hipt"), where);
    // The button, modifiers and click count travel with the tracking, for views that track
    // by them.
    UInt button = 1;
    ULong modifiers = 0, clicks = 1;
    // A parameter the click does not carry is left out of the tracking event too, instead of being
    // sent with its default.
    if (e->Get(FOUR_CC("mbtn"), FOUR_CC("mbtn"), button) == noErr)
        track->Set(FOUR_CC("mbtn"), FOUR_CC("mbtn"), button);
    if (e->Get(FOUR_CC("kmod"), FOUR_CC("magn"), modifiers) == noErr)
        track->Set(FOUR_CC("kmod"), FOUR_CC("magn"), modifiers);
    if (e->Get(FOUR_CC("ccnt"), FOUR_CC("magn"), clicks) == noErr)
        track->Set(FOUR_CC("ccnt"), FOUR_CC("magn"), clicks);
    // Part 1 stands when no handler takes the tracking, so a plain view still reports a hit when
    // clicked.
    Int part = 1;
    OSStatus st = SendEventToEventTarget(track.get(), v->Target());
    if (st == noErr) track->Get(FOUR_CC("cprt"), FOUR_CC("cprt"), part);
    // Part 0 means that the tracking ended in no part: no hit is sent, yet the click counts as
    // handled.
    if (part == 0) return noErr;
    ULong mods = 0;
    e->Get(FOUR_CC("kmod"), FOUR_CC("magn"), mods);
    EventHolder hit(CreateEvent(FOUR_CC("cntl"), 1));
    View* self = v;
    hit->Set(FOUR_CC("----"), FOUR_CC("ctrl"), self);
    hit->Set(FOUR_CC("cprt"), FOUR_CC("cprt"), part);
    hit->Set(FOUR_CC("kmod"), FOUR_CC("magn"), mods);
    SendEventToEventTarget(hit.get(), v->Target());
    return noErr;
}

}  // namespace

View::View() {
    mTarget.SetStandardHandler([this](EventRef e) { return StandardViewHandling(this, e); });
}

View::~View() {
    // The object standing for the view goes first ('hiob' 3, destruct).
    {
        // Sent while the sub-views, the parent and the window are still linked, so handlers can
        // reach them.
        EventHolder e(CreateEvent(FOUR_CC("hiob"), 3));
        View* self = this;
        e->Set(FOUR_CC("hioi"), FOUR_CC("hiob"), self);
        SendEventToEventTarget(e.get(), &mTarget);
    }
    while (!mSubviews.empty()) delete mSubviews.back();
    ForgetHelpTags(this);
    // The window's pointers are cleared here as well, because RemoveFromParent returns early for a
    // view without a parent, such as a window's root.
    if (mWindow) {
        Window* w = mWindow;
        if (w->mFocus == this) w->mFocus = nullptr;
        if (w->mHover == this) w->mHover = nullptr;
        if (w->mDefault == this) w->mDefault = nullptr;
        if (w->mCancel == this) w->mCancel = nullptr;
    }
    // Takes the view out of its parent's list. The deleting loop above depends on this: the list
    // shrinks by one with each sub-view deleted.
    RemoveFromParent();
}

void View::AddSubview(View* view) {
    if (!view || view == this) return;
    // Leaving first clears the old window's pointers into the sub-tree and keeps the view out of
    // two lists. A view added again to the same parent moves to the end of the list.
    view->RemoveFromParent();
    view->mParent = this;
    view->mTarget.SetParent(&mTarget);
    mSubviews.push_back(view);
    // The whole sub-tree now belongs to this view's window.
    std::vector<View*> stack{view};
    while (!stack.empty()) {
        View* v = stack.back();
        stack.pop_back();
        // This is null while the tree is outside a window; the views get their window later, when
        // a view above them is added to one.
        v->mWindow = mWindow;
        stack.insert(stack.end(), v->mSubviews.begin(), v->mSubviews.end());
    }
}

void View::RemoveFromParent() {
    if (!mParent) return;
    auto& list = mParent->mSubviews;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    mParent = nullptr;
    mTarget.SetParent(nullptr);
    // The sub-tree leaves the window: the window keeps no view of it, and it no window.
    std::vector<View*> stack{this};
    while (!stack.empty()) {
        View* v = stack.back();
        stack.pop_back();
        if (Window* w = v->mWindow) {
            if (w->mFocus == v) w->mFocus = nullptr;
            if (w->mHover == v) w->mHover = nullptr;
            if (w->mDefault == v) w->mDefault = nullptr;
            if (w->mCancel == v) w->mCancel = nullptr;
        }
        v->mWindow = nullptr;
        stack.insert(stack.end(), v->mSubviews.begin(), v->mSubviews.end());
    }
}

View* View::NextSibling() const {
    if (!mParent) return nullptr;
    const auto& list = mParent->mSubviews;
    auto it = std::find(list.begin(), list.end(), this);
    // The sibling after this one was added later and is painted later; the last sub-view has none.
    return it != list.end() && it + 1 != list.end() ? *(it + 1) : nullptr;
}

Window* View::OwnerWindow() const { return mWindow; }

void View::SetFrame(const HIRect& frame) {
    const HIRect old = mFrame;
    // Stored before the event goes out, so handlers see the new frame. The event is sent even when
    // the frame is unchanged.
    mFrame = frame;
    EventHolder e(CreateEvent(FOUR_CC("cntl"), kCntlBoundsChanged));
    e->Set(FOUR_CC("attr"), FOUR_CC("magn"), ULong(0));
    e->Set(FOUR_CC("orct"), FOUR_CC("hirc"), old);
    e->Set(FOUR_CC("crct"), FOUR_CC("hirc"), frame);
    SendEventToEventTarget(e.get(), &mTarget);
}

HIRect View::FrameInWindow() const {
    HIRect r = mFrame;
    // The origins add up along the parents: a view at (5, 5) in a parent at (10, 40) under a root
    // at (0, 0) lies at (15, 45).
    for (const View* p = mParent; p; p = p->mParent) {
        r.origin.x += p->mFrame.origin.x;
        r.origin.y += p->mFrame.origin.y;
    }
    return r;
}

HIPoint View::ConvertFromWindow(const HIPoint& p) const {
    const HIRect r = FrameInWindow();
    return {p.x - r.origin.x, p.y - r.origin.y};
}

View* View::FindViewAt(const HIPoint& p) {
    if (!mVisible || !Bounds().Contains(p)) return nullptr;
    // Runs from the last sub-view to the first, because later ones are painted over earlier ones.
    // The point is moved into the sub-view's coordinates: (15, 25) becomes (5, 5) for a sub-view
    // at (10, 20).
    for (auto it = mSubviews.rbegin(); it != mSubviews.rend(); ++it) {
        View* sub = *it;
        HIPoint local{p.x - sub->mFrame.origin.x, p.y - sub->mFrame.origin.y};
        if (View* hit = sub->FindViewAt(local)) return hit;
    }
    return this;
}

bool View::IsShown() const {
    for (const View* v = this; v; v = v->mParent)
        if (!v->mVisible) return false;
    return true;
}

void View::Notify(ULong kind) {
    EventHolder e(CreateEvent(FOUR_CC("cntl"), kind));
    SendEventToEventTarget(e.get(), &mTarget);
}

void View::SetVisible(bool visible) {
    if (visible == mVisible) return;
    mVisible = visible;
    Notify(kCntlVisibilityChanged);
    // The frame is in the parent's coordinates, so the parent can repaint the area that the view
    // uncovers or covers.
    if (mParent) mParent->SetNeedsDisplayInRect(mFrame);
}

void View::SetEnabled(bool enabled) {
    if (enabled == mEnabled) return;
    mEnabled = enabled;
    Notify(kCntlEnabledStateChanged);
}

void View::SetActive(bool active) {
    if (active == mActive) return;
    mActive = active;
    Notify(active ? kCntlActivate : kCntlDeactivate);
}

void View::SetHilite(Int part) {
    if (part == mHilite) return;
    const Int old = mHilite;
    mHilite = part;
    EventHolder e(CreateEvent(FOUR_CC("cntl"), kCntlHiliteChanged));
    e->Set(FOUR_CC("copc"), FOUR_CC("cprt"), old);
    e->Set(FOUR_CC("cnpc"), FOUR_CC("cprt"), part);
    SendEventToEventTarget(e.get(), &mTarget);
}

void View::SetValue(Long value) {
    // Setting the value it already has sends nothing, so a handler that writes the same value back
    // starts no loop.
    if (value == mValue) return;
    mValue = value;
    Notify(kCntlValueChanged);
}

void View::SetTitle(const std::u16string& title) {
    if (title == mTitle) return;
    mTitle = title;
    Notify(kCntlTitleChanged);
}

void View::SetNeedsDisplay() { SetNeedsDisplayInRect(Bounds()); }

void View::SetNeedsDisplayInRect(const HIRect& r) {
    // The mark is set even without a window and stays until the view is painted.
    mNeedsDisplay = true;
    if (!mWindow) return;
    const HIRect w = FrameInWindow();
    mWindow->Invalidate(
        MakeRect(w.origin.x + r.origin.x, w.origin.y + r.origin.y, r.size.width, r.size.height));
}

}  // namespace plat
