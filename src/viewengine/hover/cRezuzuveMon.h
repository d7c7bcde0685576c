// The hover-box monitor: a view arms it over an item's rectangles; on the heartbeat it watches
// the pointer, shows the item's box once the pointer has rested past the delay, hides it when
// the pointer moves off the item and keeps an interactive box up while the pointer travels into
// it. The running program has one, the global monitor (cFlashCardMon).
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"

class cRezuzuve;
class cUtil;
namespace ZOV {
class DrawingContext;
}

class cRezuzuveMon : public cObj {
public:
    cRezuzuveMon();
    ~cRezuzuveMon() override;
    cRezuzuveMon(const cRezuzuveMon&) = delete;
    cRezuzuveMon& operator=(const cRezuzuveMon&) = delete;

    virtual bool RezuzuveMon_Active() const { return mActive; }
    // True when the flag changed.
    virtual bool RezuzuveMon_Activate(bool active);
    // The box's host view paints through it.
    virtual bool RezuzuveMon_Process_Update(ZOV::DrawingContext& dc);
    // Box-local coordinates of a click or cursor update inside the box.
    virtual bool RezuzuveMon_Process_Mouse(Int h, Int v);
    virtual bool RezuzuveMon_Process_Cursor(Int h, Int v);
    virtual cRezuzuve* RezuzuveMon_Create_Default(Int id, Int index, cStr* text) = 0;

    // Arms over an item; rectangles are the view's local ones, data goes to the view's box factory.
    void RezuzuveMon_Setup(cUtil* view, Rect watched, Rect hot, char* data, bool useDefault, bool pin,
                           bool interactive);
    // Arms a default message box: the text when given, else entry index of list id.
    void RezuzuveMon_Setup(cUtil* view, Rect watched, Rect hot, Int id, Int index, bool pin, cStr* text);
    // One step of pointer watching.
    void RezuzuveMon_Process();
    // Back to idle: the box is hidden and deleted.
    virtual void RezuzuveMon_Nil();
    void RezuzuveMon_Calc_InteractRects();

    cUtil* view() const { return mView; }
    cRezuzuve* box() const { return mBox; }
    // Takes the box (deleting the one before).
    void setBox(cRezuzuve* box);
    const Rect& watchedRect() const { return mWatched; }
    const Rect& hotRect() const { return mHot; }
    const Rect& corridor(Int k) const { return mCorridor[k - 1]; }
    bool isPinned() const { return mPinned; }
    bool isShown() const { return mShown; }
    bool delayPassed() const { return mDelayPassed; }
    bool isInteractive() const { return mInteractive; }
    Long delay() const { return mDelay; }
    void setDelay(Long ticks) { mDelay = ticks; }
    Int messageType() const { return mMsgType; }
    void setMessageType(Int type) { mMsgType = type; }

protected:
    void showBox();

    cUtil* mView = nullptr;
    cRezuzuve* mBox = nullptr;  // owned
    Rect mWatched{0, 0, 0, 0};
    Rect mHot{0, 0, 0, 0};
    Rect mCorridor[5] = {};
    ULong mStartTick = 0;
    Long mDelay = 0;
    bool mActive = false;
    bool mPinned = false;
    bool mDelayPassed = false;
    bool mShown = false;
    bool mInteractive = false;
    Int mMsgType = 0;
    Int mMsgID = 0;
    Int mMsgIndex = 0;
    cStr mMsgText;
};

// The global monitor's class: delay 60 ticks, default messages from legacy list type 9.
class cFlashCardMon : public cRezuzuveMon {
public:
    static constexpr Int kObjectType = 527;
    Int ObjectType() const override { return kObjectType; }
    cRezuzuve* RezuzuveMon_Create_Default(Int id, Int index, cStr* text) override;
};

// The global monitor, or null. Setting one that is not owned is for tests; null gives the
// owned one (if any) back.
cRezuzuveMon* RezuzuveMon_Global();
void RezuzuveMon_Set_Global(cRezuzuveMon* monitor);
// Resets the global monitor.
void NIL_RezuzuveMons();
