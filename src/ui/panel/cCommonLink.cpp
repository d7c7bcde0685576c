/*
 * Edits the owner's cLinkStyle directly through mLinkStyle, so a click changes that object at once
 * and no copy has to be written back. HandlePreSetup binds the controls by id, the setup handlers
 * show the style in them, and the click and modified handlers write the style. Many handlers end
 * in Redraw, which invalidates the example so that HandleCustomControlDraw paints the current
 * style. They return Redraw's result, so without a bound example they report false even when the
 * style was changed.
 */
#include "ui/panel/cCommonLink.h"

#include <algorithm>

#include "document/links/cLinkStyle.h"
#include "graphics/draw/DrawingContext.h"
#include "ui/control/IControlGraphicsHost.h"
#include "ui/control/cArrowPopUp.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cColorPopUp.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cLineSizePopUp.h"
#include "ui/control/cPatternPopUp.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/pane/cDrawInfo.h"

namespace VADIZ {

namespace {

// The position of an id in each of these tables is the slot its pane takes in mGroupBoxes, mLabels
// or mShapeButtons. A table must not grow longer than its array in the header, because
// HandlePreSetup runs over the table's size.
const ULong kGroupBoxIDs[] = {11003, 11004, 11012};
const ULong kLabelIDs[] = {11006, 11009, 11010, 11013, 11014, 11018, 11019};
const ULong kShapeIDs[] = {cCommonLinkHelper::kShape1Button, cCommonLinkHelper::kShape2Button,
                           cCommonLinkHelper::kShape3Button};

// The length the spin box shows while no head is drawn.
constexpr Long kLengthWithoutHead = 8;
// The longest head the spin box takes.
constexpr Long kMaxHeadLength = 99;

// The null test is needed because slots that were never bound are null and a null pane would match
// them. Comparison goes through const void*, so callers must pass a pointer of the same class as
// the array's elements.
template <class T, size_t N>
bool Holds(T* const (&members)[N], const void* pane) {
    return pane && std::find(std::begin(members), std::end(members), pane) != std::end(members);
}

}  // namespace

IXMLResource* cCommonLink::CreateInstance() { return new cCommonLink; }

cPaneHelper* cCommonLink::CreateHelper() { return new cCommonLinkHelper; }

// Only invalidates; the painting follows later in HandleCustomControlDraw, which reads the style
// as it is by then. The style therefore has to be written before this is called.
bool cCommonLinkHelper::Redraw() {
    if (!mExample) return false;
    mExample->Invalidate();
    return true;
}

// Returns null both for an id that is no shape button and for a shape button not bound yet, so
// callers need a single test for both.
cPushButton* cCommonLinkHelper::ShapeButton(ULong id) const {
    for (size_t i = 0; i < 3; ++i)
        if (kShapeIDs[i] == id) return mShapeButtons[i];
    return nullptr;
}

// Single controls are matched in the switch and the three families in the loops after it. A pane
// of an unexpected class is stored as null but its id is still reported as handled, and the later
// handlers then refuse that control.
bool cCommonLinkHelper::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kInnerView:
        mInnerView = dynamic_cast<cView*>(pane);
        return true;
    case kLineSizePopUp:
        mLineSizePopUp = dynamic_cast<cLineSizePopUp*>(pane);
        return true;
    case kOptionCheckBox:
        mOptionCheckBox = dynamic_cast<cCheckBox*>(pane);
        return true;
    case kLinePatternPopUp:
        mLinePatternPopUp = dynamic_cast<cPatternPopUp*>(pane);
        return true;
    case kLineColorPopUp:
        mLineColorPopUp = dynamic_cast<cColorPopUp*>(pane);
        return true;
    case kArrowPopUp:
        mArrowPopUp = dynamic_cast<cArrowPopUp*>(pane);
        return true;
    case kArrowLengthSpin:
        mArrowLengthSpin = dynamic_cast<cSpinBox*>(pane);
        return true;
    case kFillPatternPopUp:
        mFillPatternPopUp = dynamic_cast<cPatternPopUp*>(pane);
        return true;
    case kFillColorPopUp:
        mFillColorPopUp = dynamic_cast<cColorPopUp*>(pane);
        return true;
    case kExample:
        mExample = dynamic_cast<cCustomControl*>(pane);
        return true;
    default:
        break;
    }
    for (size_t i = 0; i < std::size(kGroupBoxIDs); ++i)
        if (kGroupBoxIDs[i] == id) {
            mGroupBoxes[i] = dynamic_cast<cGroupBox*>(pane);
            return true;
        }
    for (size_t i = 0; i < std::size(kLabelIDs); ++i)
        if (kLabelIDs[i] == id) {
            mLabels[i] = dynamic_cast<cStaticText*>(pane);
            return true;
        }
    for (size_t i = 0; i < std::size(kShapeIDs); ++i)
        if (kShapeIDs[i] == id) {
            mShapeButtons[i] = dynamic_cast<cPushButton*>(pane);
            return true;
        }
    return false;
}

bool cCommonLinkHelper::HandleViewSetup(cView* view, ULong id) {
    // Claims the inner view without changing it; the group boxes and labels below are treated the
    // same way.
    return id == kInnerView && view && view == mInnerView;
}

bool cCommonLinkHelper::HandleGroupBoxSetup(cGroupBox* box, ULong) { return Holds(mGroupBoxes, box); }

bool cCommonLinkHelper::HandleStaticTextSetup(cStaticText* text, ULong) { return Holds(mLabels, text); }

// Every handler below leaves the controls alone without a style: an owner that gave none
// must not see the panel crash.
bool cCommonLinkHelper::HandlePushButtonSetup(cPushButton* button, ULong id) {
    cPushButton* bound = ShapeButton(id);
    if (!bound || bound != button || !mLinkStyle) return false;
    // Shape numbers follow from the button ids, which must stay consecutive: 11101 gives 1, 11102
    // gives 2 and 11103 gives 3. A style with another shape number shows all three buttons off.
    const Long shape = Long(id - kShape1Button + 1);
    button->SetControlValue(mLinkStyle->mShape == shape ? cStandardControl::kValueOn
                                                        : cStandardControl::kValueOff);
    return Redraw();
}

bool cCommonLinkHelper::HandlePushButtonClick(cPushButton* button, ULong id) {
    cPushButton* bound = ShapeButton(id);
    if (!bound || bound != button || !mLinkStyle) return false;
    // The inverse of the numbering in HandlePushButtonSetup: a click on 11103 stores 3.
    mLinkStyle->mShape = Char(id - kShape1Button + 1);
    // The clicked button stays down by its own action.
    for (cPushButton* other : mShapeButtons)
        if (other && other != button) other->SetControlValue(cStandardControl::kValueOff);
    return Redraw();
}

bool cCommonLinkHelper::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (id != kOptionCheckBox || !box || box != mOptionCheckBox || !mLinkStyle) return false;
    box->SetControlValue(mLinkStyle->mFlag ? cStandardControl::kValueOn : cStandardControl::kValueOff);
    return true;
}

bool cCommonLinkHelper::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (id != kOptionCheckBox || !box || box != mOptionCheckBox || !mLinkStyle) return false;
    mLinkStyle->mFlag = box->GetControlValue() == cStandardControl::kValueOn;
    return Redraw();
}

bool cCommonLinkHelper::HandleLineSizePopUpSetup(cLineSizePopUp* popup, ULong id) {
    if (id != kLineSizePopUp || !popup || popup != mLineSizePopUp || !mLinkStyle) return false;
    // An unset width is shown as 4 without being written to the style, so merely opening the panel
    // does not fix a width.
    popup->SetLineSize(mLinkStyle->mLineWidth == NilI ? 4 : mLinkStyle->mLineWidth);
    return true;
}

bool cCommonLinkHelper::HandleLineSizePopUpClick(cLineSizePopUp* popup, ULong id) {
    if (id != kLineSizePopUp || !popup || popup != mLineSizePopUp || !mLinkStyle) return false;
    const Long size = popup->GetLineSize();
    // Size 0 is stored as the unset value NilI, which the setup handler shows as 4 at the next
    // display.
    mLinkStyle->mLineWidth = size == 0 ? NilI : Int(size);
    return Redraw();
}

bool cCommonLinkHelper::HandlePatternPopUpSetup(cPatternPopUp* popup, ULong id) {
    // Line and fill patterns share this handler, so both the id and the bound pointer decide which
    // field of the style is meant.
    if (!popup || !mLinkStyle) return false;
    if (id == kLinePatternPopUp && popup == mLinePatternPopUp) {
        popup->SetPatID(mLinkStyle->mLinePattern);
        return true;
    }
    if (id == kFillPatternPopUp && popup == mFillPatternPopUp) {
        popup->SetPatID(mLinkStyle->mFillPattern);
        return true;
    }
    return false;
}

bool cCommonLinkHelper::HandlePatternPopUpClick(cPatternPopUp* popup, ULong id) {
    if (!popup || !mLinkStyle) return false;
    if (id == kLinePatternPopUp && popup == mLinePatternPopUp) {
        const Int pattern = popup->GetPatID();
        // For the line, pattern 0 is stored as unset; the fill branch below keeps 0 as it is.
        mLinkStyle->mLinePattern = pattern == 0 ? NilI : pattern;
        return Redraw();
    }
    if (id == kFillPatternPopUp && popup == mFillPatternPopUp) {
        mLinkStyle->mFillPattern = popup->GetPatID();
        return Redraw();
    }
    return false;
}

bool cCommonLinkHelper::HandleColorPopUpSetup(cColorPopUp* popup, ULong id) {
    if (!popup || !mLinkStyle) return false;
    if (id == kLineColorPopUp && popup == mLineColorPopUp) {
        const cZOVColor& colour = mLinkStyle->mLineColor;
        popup->SetColor(colour);
        // The line colour also tints the size popup, the arrow popup's border and the line pattern
        // popup. Each may be missing from the layout, hence the separate null tests.
        if (mLineSizePopUp) mLineSizePopUp->SetColor(colour);
        if (mArrowPopUp) mArrowPopUp->SetBorderColor(colour);
        if (mLinePatternPopUp) mLinePatternPopUp->SetColor(colour);
        return true;
    }
    if (id == kFillColorPopUp && popup == mFillColorPopUp) {
        const cZOVColor& colour = mLinkStyle->mFillColor;
        popup->SetColor(colour);
        // The fill colour goes to the inside of the arrowheads and to the fill pattern popup,
        // while the border keeps the line colour set above.
        if (mArrowPopUp) mArrowPopUp->SetFillColor(colour);
        if (mFillPatternPopUp) mFillPatternPopUp->SetColor(colour);
        return Redraw();
    }
    return false;
}

// Unlike the other click handlers, this one returns false even after it has stored the colour.
bool cCommonLinkHelper::HandleColorPopUpClick(cColorPopUp* popup, ULong id) {
    if (!popup || !mLinkStyle) return false;
    if (id == kLineColorPopUp && popup == mLineColorPopUp) {
        mLinkStyle->mLineColor = popup->GetColor();
        Redraw();
    } else if (id == kFillColorPopUp && popup == mFillColorPopUp) {
        mLinkStyle->mFillColor = popup->GetColor();
    } else {
        return false;
    }
    // The other popups take the colour at the re-display; the click travels on.
    ValidateHelperParent();
    return false;
}

bool cCommonLinkHelper::HandleArrowPopUpSetup(cArrowPopUp* popup, ULong id) {
    if (id != kArrowPopUp || !popup || popup != mArrowPopUp || !mLinkStyle) return false;
    // The type selects the set of arrowheads on offer, so it is set before the current arrow is
    // chosen from that set.
    popup->Set_ArrowType(mArrowType);
    popup->SetArrow(mLinkStyle->mArrowKind, mLinkStyle->mArrowHead);
    return true;
}

bool cCommonLinkHelper::HandleArrowPopUpClick(cArrowPopUp* popup, ULong id) {
    if (id != kArrowPopUp || !popup || popup != mArrowPopUp || !mLinkStyle) return false;
    // The item without a head sets only the angle: the length the user gave stays.
    mLinkStyle->mArrowKind = Int(popup->GetArrow(mLinkStyle->mArrowHead));
    if (mArrowLengthSpin) {
        // Kinds from 2 up have a head whose length can be edited; below that the spin box is
        // disabled. HandleSpinBoxSetup uses the same limit, and the two must agree.
        if (mLinkStyle->mArrowKind >= 2)
            mArrowLengthSpin->Enable();
        else
            mArrowLengthSpin->Disable();
    }
    return Redraw();
}

bool cCommonLinkHelper::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (id != kArrowLengthSpin || !spin || spin != mArrowLengthSpin || !mLinkStyle) return false;
    if (mLinkStyle->mArrowKind < 2) {
        spin->Disable();
        // The 8 is for display alone. The style's own length stays untouched and reappears when a
        // kind with a head is chosen and the field is set up again.
        spin->SetInteger(kLengthWithoutHead);
    } else {
        spin->Enable();
        spin->SetInteger(mLinkStyle->mArrowHead.length);
    }
    return true;
}

bool cCommonLinkHelper::HandleSpinBoxClick(cSpinBox* spin, ULong id) {
    if (id != kArrowLengthSpin || !spin || spin != mArrowLengthSpin || !mLinkStyle) return false;
    const Long length = spin->GetInteger();
    // An empty field leaves the length alone and other values are held within 0 to 99, so 150 is
    // stored as 99 and -3 as 0. The field's text is not rewritten here, unlike in
    // HandleSpinBoxModified.
    if (length != NilL) mLinkStyle->mArrowHead.length = Int(std::clamp<Long>(length, 0, kMaxHeadLength));
    return Redraw();
}

bool cCommonLinkHelper::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (id != kArrowLengthSpin || !spin || spin != mArrowLengthSpin || !mLinkStyle) return false;
    Long length = spin->GetInteger();
    // An empty text keeps the length; a negative one would turn the head inside out.
    if (length == NilL || length < 0) {
        // Puts the stored length back into the field, so that typing -3 over 12 shows 12 again and
        // the style is unchanged.
        spin->SetInteger(mLinkStyle->mArrowHead.length);
        return Redraw();
    }
    // Lengths from 100 up become 99, and the field is corrected too so that it shows what is
    // stored; 99 itself passes unchanged.
    if (length >= kMaxHeadLength + 1) {
        length = kMaxHeadLength;
        spin->SetInteger(length);
    }
    mLinkStyle->mArrowHead.length = Int(length);
    return Redraw();
}

bool cCommonLinkHelper::HandleCustomControlSetup(cCustomControl* control, ULong id) {
    return id == kExample && control && control == mExample;
}

bool cCommonLinkHelper::HandleCustomControlDraw(cDrawInfo& info, cCustomControl* control, ULong id) {
    if (id != kExample || !control || control != mExample || !info.mContext) return false;
    // Without a style there is nothing to paint, but the example is still this panel's control, so
    // the draw counts as handled.
    if (!mLinkStyle) return true;
    ZOV::DrawingContext& dc = *info.mContext;
    // Created before the clip is set, so that the state it saves is the one without this handler's
    // clip.
    ZOV::TextLayoutManager::StateSaver saved(dc);
    const cRect& r = info.mRect;
    // The clip lies one unit inside the control on each side, which keeps the sample off the
    // control's outermost edge.
    dc.clipToRectangle(
        ZOV::Rectangle(float(r.left + 1), float(r.top + 1), float(r.right - 1), float(r.bottom - 1)));
    // The sample is laid out in a rectangle five units larger on each side and then cut by the
    // clip. For a control from 10 to 110, the sample spans 5 to 115 but shows only from 11 to 109.
    const cRect grown(r.left - 5, r.top - 5, r.right + 5, r.bottom + 5);
    ControlGraphicsHost_Get()->DrawLinkSample(dc, *mLinkStyle, grown, mLinkStyle->mFlag, false, true);
    return true;
}

}  // namespace VADIZ
