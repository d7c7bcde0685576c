#include "viewengine/hover/cRezuzuveMon.h"

#include "core/platform/Toolbox.h"
#include "core/platform/UZOVUtils.h"
#include "core/thread/TimeDuration.h"
#include "viewengine/hover/cFlashCardMon.h"
#include "viewengine/hover/cRezuzuve.h"
#include "viewengine/view/cUtil.h"

namespace {

cRezuzuveMon* gOwned = nullptr;
cRezuzuveMon* gGlobal = nullptr;

bool RezuzuveMonIn(Point p, const Rect& r) {
    return p.h >= r.left && p.h < r.right && p.v >= r.top && p.v < r.bottom;
}
bool Same(const Rect& a, const Rect& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

}  // namespace

cRezuzuveMon::cRezuzuveMon() = default;

cRezuzuveMon::~cRezuzuveMon() {
    delete mBox;
    if (gGlobal == this) gGlobal = gOwned == this ? nullptr : gOwned;
    if (gOwned == this) gOwned = nullptr;
}

bool cRezuzuveMon::RezuzuveMon_Activate(bool active) {
    if (active == mActive) return false;
    mActive = active;
    return true;
}

bool cRezuzuveMon::RezuzuveMon_Process_Update(ZOV::DrawingContext& dc) {
    return mActive && mShown && mBox ? mBox->Rezuzuve_Redraw(dc) : false;
}

bool cRezuzuveMon::RezuzuveMon_Process_Mouse(Int h, Int v) {
    if (!mActive || !mShown || !mInteractive || !mBox || !RezuzuveMonIn(Point{v, h}, mBox->localRect()))
        return false;
    return mBox->Rezuzuve_Mouse(h, v);
}

bool cRezuzuveMon::RezuzuveMon_Process_Cursor(Int h, Int v) {
    if (!mActive || !mShown || !mInteractive || !mBox || !RezuzuveMonIn(Point{v, h}, mBox->localRect()))
        return false;
    return mBox->Rezuzuve_Cursor(h, v);
}

void cRezuzuveMon::setBox(cRezuzuve* box) {
    if (box == mBox) return;
    delete mBox;
    mBox = box;
}

void cRezuzuveMon::showBox() {
    mShown = true;
    if (mBox) mBox->Rezuzuve_Show();
}

void cRezuzuveMon::RezuzuveMon_Setup(cUtil* view, Rect watched, Rect hot, char* data, bool useDefault,
                                     bool pin, bool interactive) {
    if (pin)
        RezuzuveMon_Nil();
    else if (mPinned)
        return;
    if (!mActive && !pin) return;
    if (mInteractive) return;
    bool changed = false;
    if (view != mView) {
        RezuzuveMon_Nil();
        mView = view;
        mStartTick = ULong(Clock_Ticks());
        changed = true;
    }
    if (!view) return;
    const Rect globalWatched = view->host().localRectToGlobal(watched);
    const Rect globalHot = view->host().localRectToGlobal(hot);
    mWatched = globalWatched;
    if (!Same(globalHot, mHot)) {
        if (mShown) {
            mShown = false;
            if (mBox) mBox->Rezuzuve_Hide();
        }
        mHot = globalHot;
        changed = true;
    }
    mInteractive = interactive;
    if (pin) mPinned = true;
    if (changed) {
        setBox(nullptr);
        if (useDefault)
            setBox(RezuzuveMon_Create_Default(mMsgID, mMsgIndex, &mMsgText));
        else
            setBox(view->Util_Create_Rezuzuve(this, data));
    }
    if (mPinned && !mShown && mBox) showBox();
}

void cRezuzuveMon::RezuzuveMon_Setup(cUtil* view, Rect watched, Rect hot, Int id, Int index, bool pin,
                                     cStr* text) {
    mMsgID = id;
    mMsgIndex = index;
    if (text)
        mMsgText.Str_Cpy(text);
    else
        mMsgText.Str_Cpy("");
    RezuzuveMon_Setup(view, watched, hot, nullptr, true, pin, false);
}

void cRezuzuveMon::RezuzuveMon_Process() {
    if (mPinned || !mBox) return;
    // A modal dialog in front of the view's window (one opened over the bar) takes the box away.
    if (UZOVUtils::FrontWindowIsModal()) {
        RezuzuveMon_Nil();
        return;
    }
    Point p{0, 0};
    GET_MOUSE_GLOBAL(&p);
    if (mDelayPassed) {
        if (mInteractive) {
            for (const Rect& r : mCorridor)
                if (RezuzuveMonIn(p, r)) {
                    if (!mShown) showBox();
                    return;
                }
        }
        if (!RezuzuveMonIn(p, mWatched)) {
            RezuzuveMon_Nil();
            return;
        }
        if (RezuzuveMonIn(p, mHot)) {
            if (!mShown) showBox();
            return;
        }
        if (mShown) {
            mShown = false;
            mBox->Rezuzuve_Hide();
        }
        return;
    }
    if (!RezuzuveMonIn(p, mHot)) {
        RezuzuveMon_Nil();
        return;
    }
    if (ULong(Clock_Ticks()) - mStartTick <= ULong(mDelay)) return;
    mDelayPassed = true;
    if (!mShown) showBox();
}

void cRezuzuveMon::RezuzuveMon_Nil() {
    if (mShown && mBox) {
        mShown = false;
        mBox->Rezuzuve_Hide();
    }
    mShown = false;
    mDelayPassed = false;
    mPinned = false;
    mView = nullptr;
    mWatched = Rect{0, 0, 0, 0};
    mHot = Rect{0, 0, 0, 0};
    mInteractive = false;
    setBox(nullptr);
}

void cRezuzuveMon::RezuzuveMon_Calc_InteractRects() {
    if (!mBox || !mInteractive) return;
    const Rect& b = mBox->screenRect();
    const Int st = Int((b.top - mHot.top) / 5), sl = Int((b.left - mHot.left) / 5),
              sb = Int((b.bottom - mHot.bottom) / 5), sr = Int((b.right - mHot.right) / 5);
    for (Int k = 1; k <= 5; ++k)
        mCorridor[k - 1] = Rect{Int(mHot.top + k * st), Int(mHot.left + k * sl), Int(mHot.bottom + k * sb),
                                Int(mHot.right + k * sr)};
}

cRezuzuve* cFlashCardMon::RezuzuveMon_Create_Default(Int id, Int index, cStr* text) {
    if (text && !text->Str_Empty()) return new cSimpleZep(this, text);
    return new cSimpleZep(this, mMsgType, id, index);
}

cRezuzuveMon* RezuzuveMon_Global() { return gGlobal; }

void RezuzuveMon_Set_Global(cRezuzuveMon* monitor) { gGlobal = monitor ? monitor : gOwned; }

void NIL_RezuzuveMons() {
    if (gGlobal) gGlobal->RezuzuveMon_Nil();
}

void INIT_Rezuzuves(bool activate) {
    if (gOwned) return;
    auto* m = new cFlashCardMon;
    m->setDelay(60);
    m->setMessageType(9);
    gOwned = m;
    gGlobal = m;
    if (activate) m->RezuzuveMon_Activate(true);
}

void PROCESS_FlashCardMon() {
    if (gGlobal && gGlobal->RezuzuveMon_Active()) gGlobal->RezuzuveMon_Process();
}

void DISP_Rezuzuves() {
    cRezuzuveMon* m = gOwned;
    if (gGlobal == m) gGlobal = nullptr;
    gOwned = nullptr;
    DISP_Obj(m);
}
