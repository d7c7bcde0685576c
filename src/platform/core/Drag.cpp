#include "platform/core/Drag.h"

#include "core/text/cStr.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"

namespace plat {

namespace {

const char* const kUriList = "text/uri-list";
const char* const kUtf16Text = "text/plain;charset=utf-16";
const char* const kUtf8Text = "text/plain";

// Whether the view is still part of the window: a view may go while a drag is over it.
bool Holds(Window* w, View* v) {
    if (!IsValidWindowPtr(w) || !v) return false;
    std::vector<View*> stack{w->Root()};
    while (!stack.empty()) {
        View* x = stack.back();
        stack.pop_back();
        if (x == v) return true;
        stack.insert(stack.end(), x->Subviews().begin(), x->Subviews().end());
    }
    return false;
}

// The view a drag at the global point is over: shown, enabled, in a window that input may reach.
View* ViewUnder(Window* w, const HIPoint& global) {
    if (!IsValidWindowPtr(w) || !w->IsVisible()) return nullptr;
    if (Window* modal = ModalWindow(); modal && modal != w) return nullptr;
    const HIRect c = w->ContentBounds();
    View* v = w->Root()->FindViewAt({global.x - c.origin.x, global.y - c.origin.y});
    return v && v->IsShown() && v->IsEnabled() ? v : nullptr;
}

// Sends the drag event to the view and up its parents; answers the status and, for the
// tracking kinds, whether the view would take the drop.
OSStatus SendDragEvent(View* v, ULong kind, Drag* drag, bool* liked) {
    EventHolder e(CreateEvent(FOUR_CC("cntl"), kind));
    e->Set(FOUR_CC("----"), FOUR_CC("ctrl"), v);
    e->Set(FOUR_CC("drag"), FOUR_CC("drag"), drag);
    const OSStatus status = DispatchToTarget(e.get(), v->Target(), true);
    if (liked) {
        bool answer = false;
        *liked = status == noErr && e->Get(FOUR_CC("cldg"), FOUR_CC("bool"), answer) == noErr && answer;
    }
    return status;
}

}  // namespace

Drag::Drag(bool offersFiles, bool offersText) : mOffersFiles(offersFiles), mOffersText(offersText) {}

void Drag::AddFile(std::string path, std::string uri) {
    mPasteboard.addItem({{kUriList, std::vector<char>(uri.begin(), uri.end())}});
    mFiles.push_back(std::move(path));
}

void Drag::SetText(std::u16string text) {
    std::string utf8;
    cStr(text.c_str()).Str_Get_UTF8string(utf8);
    mPasteboard.addItem(
        {{kUtf16Text, std::vector<char>(reinterpret_cast<const char*>(text.data()),
                                        reinterpret_cast<const char*>(text.data() + text.size()))},
         {kUtf8Text, std::vector<char>(utf8.begin(), utf8.end())}});
    mText = std::move(text);
}

View* Drag::CurrentView() const { return mInside && Holds(mWindow, mView) ? mView : nullptr; }

bool TrackDrag(Drag* drag, Window* window, const HIPoint& global, ULong modifiers) {
    if (!drag) return false;
    drag->mMouse = global;
    drag->mModifiers = modifiers;
    View* now = ViewUnder(window, global);
    View* was = drag->CurrentView();
    if (now && now == was) {
        SendDragEvent(now, 19, drag, &drag->mAccepted);
        return drag->mAccepted;
    }
    if (was) SendDragEvent(was, 20, drag, nullptr);
    drag->mWindow = now ? window : nullptr;
    drag->mView = now;
    drag->mInside = now != nullptr;
    drag->mAccepted = false;
    if (now) SendDragEvent(now, 18, drag, &drag->mAccepted);
    return drag->mAccepted;
}

void ExitDrag(Drag* drag) {
    if (!drag) return;
    // Whether the view would have taken the drop stays known: a toolkit may report the pointer
    // leaving just before the drop.
    if (View* v = drag->CurrentView()) SendDragEvent(v, 20, drag, nullptr);
    drag->mInside = false;
}

OSStatus DropDrag(Drag* drag, Window* window, const HIPoint& global) {
    if (!drag) return paramErr;
    View* target = ViewUnder(window, global);
    // Only the view that last said it would take the drop gets it, and only over itself.
    const bool accepted = drag->mAccepted && target && target == drag->mView && Holds(drag->mWindow, target);
    ExitDrag(drag);
    drag->mAccepted = false;
    drag->mView = nullptr;
    drag->mWindow = nullptr;
    drag->mMouse = global;
    if (!accepted) return dragNotAcceptedErr;
    const OSStatus status = SendDragEvent(target, 21, drag, nullptr);
    return status == eventNotHandledErr ? dragNotAcceptedErr : status;
}

}  // namespace plat
