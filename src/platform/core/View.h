// A view of a window: a rectangle in its parent's coordinates with sub-views, states, a value
// and a title, and its own event target. State changes are reported to the view's target as
// control events; hit testing and focus work on the tree.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventTarget.h"

namespace plat {

class Window;
struct HMHelpContentRec;

class View {
public:
    View();
    // Deletes the sub-views and leaves the parent.
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    EventTarget* Target() { return &mTarget; }
    // Takes the view (owned); it leaves its former parent.
    void AddSubview(View* view);
    void RemoveFromParent();
    View* Parent() const { return mParent; }
    const std::vector<View*>& Subviews() const { return mSubviews; }
    View* NextSibling() const;
    Window* OwnerWindow() const;

    const HIRect& Frame() const { return mFrame; }
    // Reports 'cntl' 154 (bounds changed) with the old and new frames.
    void SetFrame(const HIRect& frame);
    HIRect Bounds() const { return MakeRect(0, 0, mFrame.size.width, mFrame.size.height); }
    // The frame in the window's content coordinates.
    HIRect FrameInWindow() const;
    HIPoint ConvertFromWindow(const HIPoint& p) const;

    // The deepest visible view whose frame holds the point (in this view's coordinates); this
    // view when no sub-view does; null when the point is outside.
    View* FindViewAt(const HIPoint& p);

    ULong KindSignature() const { return mKindSignature; }
    ULong KindCode() const { return mKind; }
    void SetKind(ULong signature, ULong kind) {
        mKindSignature = signature;
        mKind = kind;
    }
    ULong IDSignature() const { return mIDSignature; }
    Long IDNumber() const { return mID; }
    void SetID(ULong signature, Long id) {
        mIDSignature = signature;
        mID = id;
    }

    bool IsVisible() const { return mVisible; }
    // Visible itself and every view above it.
    bool IsShown() const;
    bool IsEnabled() const { return mEnabled; }
    bool IsActive() const { return mActive; }
    Int Hilite() const { return mHilite; }
    Long Value() const { return mValue; }
    const std::u16string& Title() const { return mTitle; }
    void SetVisible(bool visible);
    void SetEnabled(bool enabled);
    void SetActive(bool active);
    void SetHilite(Int part);
    void SetValue(Long value);
    void SetTitle(const std::u16string& title);
    // Whether the view takes the keyboard focus.
    bool IsFocusable() const { return mFocusable; }
    void SetFocusable(bool focusable) { mFocusable = focusable; }
    // Whether a click takes the focus before the view hears of it (true at first). Controls
    // whose owner moves the focus itself, and may refuse the click, turn it off.
    bool FocusesOnClick() const { return mFocusOnClick; }
    void SetFocusOnClick(bool focus) { mFocusOnClick = focus; }
    // A tracking area over the whole view: the window reports entering and leaving it
    // ('cntl' 23, 24).
    bool TracksMouse() const { return mTracksMouse; }
    void SetTracksMouse(bool t) { mTracksMouse = t; }
    // The object the view stands for (a control's peer); not owned.
    void* Reference() const { return mReference; }
    void SetReference(void* ref) { mReference = ref; }

    // Marks the view for repainting; the window's backend is told.
    void SetNeedsDisplay();
    void SetNeedsDisplayInRect(const HIRect& r);
    bool NeedsDisplay() const { return mNeedsDisplay; }
    void ClearNeedsDisplay() { mNeedsDisplay = false; }

private:
    friend class Window;
    friend void SetWindowBounds(Window*, UInt, const HIRect&);
    friend OSStatus HMSetControlHelpContent(View*, const HMHelpContentRec*);
    friend const HMHelpContentRec* HMGetControlHelpContent(const View*);
    void Notify(ULong kind);

    EventTarget mTarget;
    View* mParent = nullptr;
    Window* mWindow = nullptr;
    std::vector<View*> mSubviews;
    HIRect mFrame;
    ULong mKindSignature = 0, mKind = 0, mIDSignature = 0;
    Long mID = 0;
    bool mVisible = true, mEnabled = true, mActive = true, mFocusable = false, mNeedsDisplay = false,
         mTracksMouse = false, mFocusOnClick = true;
    Int mHilite = 0;
    Long mValue = 0;
    std::u16string mTitle;
    void* mReference = nullptr;
    // The help tag's content (platform/core/HelpTag.h), when the view has one.
    std::unique_ptr<HMHelpContentRec> mHelp;
};

}  // namespace plat
