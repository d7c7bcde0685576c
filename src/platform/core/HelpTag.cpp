/*
 * Follows the one view the mouse rests over and shows its help text after a delay.
 * NoteInputForHelpTags finds the view and starts a one-shot timer, ShowTag runs when it fires and
 * hands the text and hot rectangle to the backend, and Clear undoes both. All of them work on a
 * single TagState, so at most one tag is awaited or shown at a time.
 */
#include "platform/core/HelpTag.h"

#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"

namespace plat {

namespace {

struct TagState {
    // The view the mouse rests over, waiting for its tag or showing it.
    View* view = nullptr;
    Window* window = nullptr;
    EventLoopTimerRef timer = nullptr;
    bool shown = false;
};

TagState& T() {
    static TagState t;
    return t;
}

void CancelTimer() {
    if (T().timer) RemoveEventLoopTimer(T().timer);
    T().timer = nullptr;
}

void Clear() {
    CancelTimer();
    if (T().shown && HasBackend()) CurrentBackend().HideHelpTag();
    // Reset last, because the steps above still need the timer and the shown flag.
    T() = TagState{};
}

// The view under the point with help content, or null.
View* HelpViewAt(Window* w, const HIPoint& global) {
    const HIRect c = w->ContentBounds();
    View* v = w->Root()->FindViewAt({global.x - c.origin.x, global.y - c.origin.y});
    // Climbs from the view that was hit to the nearest ancestor with help. The walk stops before
    // the root view, so help content set on the root is not used.
    for (; v && v != w->Root(); v = v->Parent())
        if (HMGetControlHelpContent(v) && v->IsShown()) return v;
    return nullptr;
}

void ShowTag(EventLoopTimerRef, void*) {
    TagState& t = T();
    // Gives up the fired timer's reference, so that a later Clear does not remove it again.
    CancelTimer();
    if (!t.view || !IsValidWindowPtr(t.window) || !t.window->IsVisible()) return;
    const HMHelpContentRec* help = HMGetControlHelpContent(t.view);
    if (!help) return;
    const bool expanded = (CurrentModifiers() & 0x100) && !help->maximum.empty();
    const std::u16string& text = expanded || help->minimum.empty() ? help->maximum : help->minimum;
    HIRect hot =
        help->hotRect.size.width > 0 && help->hotRect.size.height > 0 ? help->hotRect : t.view->Bounds();
    const HIRect frame = t.view->FrameInWindow();
    const HIRect content = t.window->ContentBounds();
    // Moves the rectangle from view to global coordinates: 5 within a view at 20, in content that
    // starts at 100, becomes 125.
    hot.origin.x += frame.origin.x + content.origin.x;
    hot.origin.y += frame.origin.y + content.origin.y;
    t.shown = true;
    CurrentBackend().ShowHelpTag(t.window, hot, text);
}

}  // namespace

OSStatus HMSetControlHelpContent(View* view, const HMHelpContentRec* content) {
    if (!view) return paramErr;
    if (!content || (content->minimum.empty() && content->maximum.empty())) {
        ForgetHelpTags(view);
        view->mHelp.reset();
        return noErr;
    }
    view->mHelp = std::make_unique<HMHelpContentRec>(*content);
    return noErr;
}

const HMHelpContentRec* HMGetControlHelpContent(const View* view) {
    return view ? view->mHelp.get() : nullptr;
}

View* HelpTagView() { return T().shown ? T().view : nullptr; }

void NoteInputForHelpTags(Window* window, const HIPoint& global, bool moved) {
    TagState& t = T();
    if (!moved || !IsValidWindowPtr(window) || !window->IsVisible()) {
        Clear();
        return;
    }
    // Windows that a modal one holds back show no tags.
    Window* modal = ModalWindow();
    View* view = modal && modal != window ? nullptr : HelpViewAt(window, global);
    // Moves within the same view leave the timer alone, so the delay counts from entering the view
    // and not from the last move.
    if (view == t.view && window == t.window) return;
    Clear();
    if (!view) return;
    t.view = view;
    t.window = window;
    InstallEventLoopTimer(kHelpTagDelay, 0, ShowTag, nullptr, &t.timer);
}

void ForgetHelpTags(const View* view) {
    if (view && T().view == view) Clear();
}

void ForgetHelpTags(const Window* window) {
    if (window && T().window == window) Clear();
}

void ResetHelpTags() { T() = TagState{}; }

}  // namespace plat
