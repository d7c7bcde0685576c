/*
 * Lets the user pick an arrowhead from a menu of drawn sample lines. The item number in
 * mControlValue stands for the choice: kHeads turns it into an angle and a fill, and the run it
 * lies in tells which end carries the head. SetArrow goes from code and head to item and GetArrow
 * goes back, while DrawItem reads the same table, so the samples agree with what is reported. A
 * change to the order of the items must therefore be made in the table and in the run arithmetic
 * together.
 */
#include "ui/control/cArrowPopUp.h"

#include <numbers>

#include "core/log/W_Bug.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "graphics/helpers/GrLib.h"
#include "ui/control/PopUpSupport.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/window/cViewObjectFactory.h"

namespace VADIZ {

namespace {

constexpr PopUpMessages kMessages{kMsgArrowPopUpClick, kMsgArrowPopUpSetup, kMsgArrowPopUpGainFocus,
                                  kMsgArrowPopUpLoseFocus};

// fill is a mark and not a measure: NilI is open, 0 closed and 1 filled. The real notch of a
// filled head depends on the head length and is worked out by ArrowFillOffset when needed.
struct Head {
    Double angle;
    Int fill;
};

constexpr Double kQuarter = std::numbers::pi / 4;
constexpr Double kSixth = std::numbers::pi / 6;

// Item 1 has no head; items 2 to 7 point right, 8 to 13 left, 14 to 19 both ways, each run an
// open, a closed and a filled head of a quarter and then a sixth of pi. Index 0 is not an item.
const Head kHeads[cArrowPopUp::kItemCount + 1] = {
    {NilD, 0},      {NilD, 0},      {kQuarter, NilI}, {kQuarter, 0},    {kQuarter, 1},
    {kSixth, NilI}, {kSixth, 0},    {kSixth, 1},      {kQuarter, NilI}, {kQuarter, 0},
    {kQuarter, 1},  {kSixth, NilI}, {kSixth, 0},      {kSixth, 1},      {kQuarter, NilI},
    {kQuarter, 0},  {kQuarter, 1},  {kSixth, NilI},   {kSixth, 0},      {kSixth, 1},
};

// The arrow codes: no head, at the start, at the end, at both ends.
enum : Long { kNoHead = 1, kAtStart = 2, kAtEnd = 3, kBothEnds = 4 };
// Items of the same head lie this far apart in the three runs.
constexpr Long kRun = 6;

// Guards the index into kHeads: 0, 1, negative numbers and anything above 19 count as having no
// head.
bool HasHead(Long item) { return item >= 2 && item <= cArrowPopUp::kItemCount; }

}  // namespace

IXMLResource* cArrowPopUp::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    if (!factory) {
        W_Bug("cArrowPopUp::CreateInstance: no view-object factory is installed");
        return nullptr;
    }
    return factory->CreateArrowPopUpControl();
}

void cArrowPopUp::Create() {
    // A second call changes nothing once the part exists, and the base Create is not run again
    // either.
    if (mPart) return;
    MakeOwnerDrawnPart(*this, mPart, "cArrowPopUp::Create");
    DisableSelf();
    cControl::Create();
}

void cArrowPopUp::EnableSelf() {
    if (mPart) mPart->Enable();
}

void cArrowPopUp::DisableSelf() {
    if (mPart) mPart->Disable();
}

void cArrowPopUp::ShowSelf() {
    if (mPart) mPart->Show();
}

void cArrowPopUp::HideSelf() {
    if (mPart) mPart->Hide();
}

void cArrowPopUp::InvalidateSelf() {
    if (mPart) mPart->Invalidate();
}

void cArrowPopUp::Set_ArrowType(Long type) {
    mArrowType = type;
    // The number of items depends on the type, so the part has to count them again.
    if (mPart) mPart->Validate();
}

void cArrowPopUp::SetBorderColor(cZOVColor colour) {
    mBorderColor = colour;
    Invalidate();
}

void cArrowPopUp::SetFillColor(cZOVColor colour) {
    mFillColor = colour;
    Invalidate();
}

Long cArrowPopUp::GetArrow(rArrwHd& head) const {
    const Long item = mControlValue;
    // For an item without a head just halfAngle is written; length and notch keep whatever the
    // caller had in them.
    if (!HasHead(item)) {
        head.halfAngle = NilD;
        return kNoHead;
    }
    head.halfAngle = kHeads[item].angle;
    head.length = mHeadLength;
    head.notch = kHeads[item].fill > 0 ? ArrowFillOffset(head.halfAngle, mHeadLength) : kHeads[item].fill;
    // The runs begin at 2, 8 and 14. Item 10 is not below 8 but is below 14, so its filled quarter
    // head sits at the start.
    if (item < 2 + kRun) return kAtEnd;
    if (item < 2 + 2 * kRun) return kAtStart;
    return kBothEnds;
}

void cArrowPopUp::SetArrow(Long code, const rArrwHd& head) {
    Long item = 1;
    if (!IS_NilD(head.halfAngle) && code != kNoHead) {
        // Any positive notch becomes 1, the table's mark for a filled head, because the real notch
        // varies with the head length. Other values are compared as they are.
        const Int fill = head.notch > 0 ? 1 : head.notch;
        // The first run already holds each kind of head, so a match is found at 2 to 7 and the
        // code then adds its offset. A closed head of a sixth of pi matches item 6; at both ends
        // it becomes 6 + 12 = 18. The angle must equal the table's exactly, otherwise item 1 stays
        // chosen.
        for (Long i = 1; i <= kItemCount; ++i)
            if (HasHead(i) && kHeads[i].angle == head.halfAngle && kHeads[i].fill == fill) {
                item = i + (code == kAtStart ? kRun : code == kBothEnds ? 2 * kRun : 0);
                break;
            }
    }
    mControlValue = item;
    if (mPart) mPart->SetControlValue(item);
}

bool cArrowPopUp::DrawItem(cPopUpMenuItem& record) {
    // Item 0 stands for the current choice, and the number is written back into the caller's
    // record.
    if (record.mItem == 0) record.mItem = mControlValue;
    const Long item = record.mItem;
    ZOV::DrawingContext& dc = record.mContext;
    const cRect& r = record.mRect;
    const bool enabled = mPart->IsEnabled();
    const cZOVColor border = enabled ? mBorderColor : cZOVColor::darkGray;
    const cZOVColor fill = enabled ? mFillColor : cZOVColor::lightGray;
    // Right and bottom lie just outside the rectangle. With top 0 and bottom 19 the line runs at y
    // = 9, the middle of rows 0 to 18.
    const Long y = (r.top + r.bottom - 1) / 2, x1 = r.left, x2 = r.right - 1;
    if (!HasHead(item)) {
        ZOV::TextLayoutManager::StateSaver saver(dc);
        dc.resetBrushState();
        dc.setLegacyColor(border, 1.0f);
        dc.setLineWidth(1);
        dc.strokeLine(ZOV::Point2D(float(x1), float(y)), ZOV::Point2D(float(x2), float(y)));
        return true;
    }
    const Head& head = kHeads[item];
    const Int notch = head.fill > 0 ? ArrowFillOffset(head.angle, mHeadLength) : head.fill;
    // The head goes to the second position, so swapping the two turns the arrow round. An item
    // with both heads draws the line twice, once in each direction.
    auto arrow = [&](Long from, Long to) {
        DrawSampleArrow(dc, head.angle, mHeadLength, notch, from, y, to, y, border, fill);
    };
    if (item < 2 + kRun) {
        arrow(x1, x2);
    } else if (item < 2 + 2 * kRun) {
        arrow(x2, x1);
    } else {
        arrow(x2, x1);
        arrow(x1, x2);
    }
    return true;
}

bool cArrowPopUp::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    // While no part exists mPart is null, and a null source would compare equal to it; the first
    // test keeps such messages away from the part's branch.
    if (!source || source != mPart) return HandlePopUpOwnEvent(*this, kMessages, source, msg, id, data);
    switch (msg) {
    case kMsgPopUpMenuClick:
        // The value is taken over before the click is reported, so a listener that asks for the
        // arrow gets the new one.
        mControlValue = mPart->GetControlValue();
        return cControl::HandleEvent(this, kMessages.click, mPaneID, nullptr);
    case kMsgPopUpMenuCustomDraw:
        if (!data) break;
        return DrawItem(*static_cast<cPopUpMenuItem*>(data));
    case kMsgPopUpMenuNumItems:
        if (!data) break;
        *static_cast<Long*>(data) = mArrowType != 0 ? kItemCount : kShortItemCount;
        return true;
    default:
        break;
    }
    return HandlePopUpPartEvent(*this, kMessages, source, msg, id, data);
}

}  // namespace VADIZ
