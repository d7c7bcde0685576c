// The scroll-bar control that a view host places for a scroll-bar object: range, value, view
// size, enabled and active states, visibility and frame. The platform draws it; while the user
// holds the mouse in one of its parts it calls TrkHk_SBar, and on release scrollBarEventProcessing.
#pragma once

#include "core/cTypes.h"

class cSBar;
class IUtilViewHost;

// Part codes of a scroll-bar control.
enum : Int {
    kSBarPartNone = 0,
    kSBarPartLineUp = 20,
    kSBarPartLineDown = 21,
    kSBarPartPageUp = 22,
    kSBarPartPageDown = 23,
    kSBarPartLineUpAlt = 28,
    kSBarPartLineDownAlt = 29,
    kSBarPartThumb = 129,
};

class IScrollBarControl {
public:
    virtual ~IScrollBarControl() = default;
    // The bar the control reports to (its reference).
    virtual cSBar* Reference() const = 0;
    virtual void SetMinimum(Long v) = 0;
    virtual void SetMaximum(Long v) = 0;
    virtual void SetValue(Long v) = 0;
    virtual Long Minimum() const = 0;
    virtual Long Maximum() const = 0;
    virtual Long Value() const = 0;
    // The extent shown, in the units of the range; sizes the thumb.
    virtual void SetViewSize(Long size) = 0;
    // 0 or the platform's error code.
    virtual Int SetEnabled(bool on) = 0;
    virtual bool IsEnabled() const = 0;
    virtual Int SetActive(bool on) = 0;
    virtual void SetVisible(bool on) = 0;
    // In the owner view's coordinates.
    virtual void SetFrame(const Rect& r) = 0;
    virtual void Redraw() = 0;
};

// What makes the controls: the platform installs it at start-up, tests install a recording one.
class IScrollBarControlHost {
public:
    virtual ~IScrollBarControlHost() = default;
    // A new control in the owner's view reporting to bar; null when it cannot be made.
    virtual IScrollBarControl* SBar_New_Control(IUtilViewHost& owner, cSBar* bar) = 0;
};

// Not owned; null removes it (then no control can be made).
void ScrollBarControlHost_Set(IScrollBarControlHost* host);
IScrollBarControlHost* ScrollBarControlHost_Get();

// The action routine while the mouse is held in a part: steps or drags the control's bar. Parts
// 28 and 29 act as 20 and 21; part 0 or a control without a bar does nothing.
void TrkHk_SBar(IScrollBarControl* control, Int part);

// The event result of a handler that leaves an event to the next one.
inline constexpr Long kEventNotHandledErr = -9874;
// The control's events: the control-hit event (class 'cntl', kind 1) ends a tracking and is
// handled (0); every other event gives kEventNotHandledErr.
Long scrollBarEventProcessing(cSBar* bar, ULong eventClass, ULong eventKind);
