/*
 * Fills and serves the controls that show one bar of an activity, taking the database and the bar
 * number from the owner when they are needed. HandlePreSetup has to run first: it matches a pane
 * by ID and type and stores its pointer, and the later handlers answer false for a control whose
 * pointer is still null. Setup handlers copy document values into the controls, while clicks and
 * edits go back through the owner or straight to the database. The preview works differently: its
 * setup just invalidates the control, and DrawPreview builds a temporary bar record each time the
 * control is painted.
 */
#include "dialogs/view/cActivityInfo_BarsTab.h"

#include <algorithm>
#include <string>

#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "dialogs/view/cActivityInfo.h"
#include "document/cVPlnDB.h"
#include "graphics/draw/DrawingContext.h"
#include "ui/control/cBarPopUp.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/control/cTab.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/pane/cView.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/GraphRecords.h"

using namespace VADIZ;

namespace {

// HandleCheckBoxClick compares with the checked value alone, so whatever else a box reports counts
// as unchecked.
constexpr Long kBarsTabChecked = 2;
constexpr Long kBarsTabUnchecked = 8;
// These are field numbers within kBarsFile, so they must stay in step with the layout of the bar
// records.
constexpr UInt kBarsTabStyleFld = 26;
constexpr UInt kBarsTabBarIDFld = 17;
constexpr UInt kBarsTabScheduledDurFld = 5;
constexpr UInt kBarsTabRevisedDurFld = 10;

// Shows before enabling and disables before hiding, so a pane that goes out of sight is not left
// enabled.
void ShowEnabled(cPane* pane, bool on) {
    if (on) {
        pane->Show();
        pane->Enable();
    } else {
        pane->Disable();
        pane->Hide();
    }
}

void SetEnabled(cPane* pane, bool on) {
    if (on)
        pane->Enable();
    else
        pane->Disable();
}

// A moment is spread over two neighbouring fields, so only the first is passed: 6 reads fields 6
// and 7.
rMoment BarsTabMoment(cVPlnDB* db, UInt dateField, UInt bar) {
    rMoment m;
    db->VPlnDB_Get_Moment(db->DB_Fld(kBarsFile, dateField), db->DB_Fld(kBarsFile, UInt(dateField + 1)), bar,
                          &m);
    return m;
}

// Keeps a point's or body's size within the height and, for the scheduled part, its offsets
// within the room the preview has.
void FitPoint(Char* block, Int maxSize, bool limitOffsets) {
    rBarPoint p = BarPoint_From_Block(block);
    p.size = std::min(p.size, maxSize);
    if (limitOffsets) {
        // A horizontal offset of 35 becomes 20 and a vertical one of -5 becomes -2; values inside
        // the ranges pass unchanged.
        p.hOffset = std::clamp<Int>(p.hOffset, -20, 20);
        p.vOffset = std::clamp<Int>(p.vOffset, -2, 2);
    }
    // The limits were applied to an unpacked copy and take effect only once it is packed back into
    // the block.
    BarPoint_To_Block(p, block);
}

}  // namespace

// The summary bit alone gives false; no summary bit, or both bits together, gives true.
bool cActivityInfo_BarsTab::StyleEnabled(Int bits) {
    return !(bits & kBarBit_Summary) || (bits & kBarBit_MasterSummary);
}

bool cActivityInfo_BarsTab::DurationEnabled(Int bits, bool milestone) {
    return !milestone && !(bits & kBarBit_Summary);
}

// Sub-tab 3 gives 3354, while 0 or 5 falls back to 3350.
Long cActivityInfo_BarsTab::HelpIndexOfSubTab(Long subTab) {
    return subTab >= 1 && subTab <= 4 ? 3351 + subTab : 3350;
}

// Without a database or a current bar the result is 0. That has no summary bit, so StyleEnabled
// and DurationEnabled then judge as for an ordinary bar.
Int cActivityInfo_BarsTab::BarBits() const {
    cVPlnDB* db = mOwner ? mOwner->GetDB() : nullptr;
    return db && mOwner->GetBarID() != 0 ? db->VPlnDB_BarBits(mOwner->GetBarID()) : 0;
}

// Until HandlePreSetup has stored the tab control there is no sub-tab to ask for, and the general
// index 3350 is given.
Long cActivityInfo_BarsTab::GetHelpIndex() {
    return mBarsTabControl ? HelpIndexOfSubTab(mBarsTabControl->GetControlValue()) : 3350;
}

// Each case casts the pane to the type its ID calls for. A pane of another type leaves the member
// null and returns false, which also switches off the later handlers for that control.
bool cActivityInfo_BarsTab::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kStylePopUp:
        return (mStylePopUp = dynamic_cast<cBarPopUp*>(pane)) != nullptr;
    case kHiddenCheckBox:
        return (mHiddenCheckBox = dynamic_cast<cCheckBox*>(pane)) != nullptr;
    case kFixedDurationCheckBox:
        return (mFixedDurationCheckBox = dynamic_cast<cCheckBox*>(pane)) != nullptr;
    case kBarPreview:
        return (mBarPreview = dynamic_cast<cCustomControl*>(pane)) != nullptr;
    case kDurationSpinBox:
        return (mDurationSpinBox = dynamic_cast<cSpinBox*>(pane)) != nullptr;
    case kPrevBarButton:
        return (mPrevBarButton = dynamic_cast<cPushButton*>(pane)) != nullptr;
    case kNextBarButton:
        return (mNextBarButton = dynamic_cast<cPushButton*>(pane)) != nullptr;
    case kBarIDLabel:
        return (mBarIDLabel = dynamic_cast<cStaticText*>(pane)) != nullptr;
    case kBarIDText:
        return (mBarIDText = dynamic_cast<cStaticText*>(pane)) != nullptr;
    case kBarLabel:
        return (mBarLabel = dynamic_cast<cStaticText*>(pane)) != nullptr;
    case kBarPositionText:
        return (mBarPositionText = dynamic_cast<cStaticText*>(pane)) != nullptr;
    case kBarsCaption:
        return (mBarsCaption = dynamic_cast<cStaticText*>(pane)) != nullptr;
    case kBarsTabControl:
        // The starting sub-tab is chosen here, once the control is known. If the form was opened
        // for neither links nor assignments, the control keeps the value it came with.
        mBarsTabControl = dynamic_cast<cTab*>(pane);
        if (mBarsTabControl && mOwner) {
            // Links wins when the form was opened for both.
            if (mOwner->OpenOnLinks())
                mBarsTabControl->SetControlValue(3);
            else if (mOwner->OpenOnAssignments())
                mBarsTabControl->SetControlValue(4);
        }
        return mBarsTabControl != nullptr;
    case kTrackingView:
        return (mTrackingView = dynamic_cast<cView*>(pane)) != nullptr;
    case kBarColumnsView:
        return (mBarColumnsView = dynamic_cast<cView*>(pane)) != nullptr;
    case kLinksView:
        return (mLinksView = dynamic_cast<cView*>(pane)) != nullptr;
    case kAssignmentsView:
        return (mAssignmentsView = dynamic_cast<cView*>(pane)) != nullptr;
    default:
        return false;
    }
}

bool cActivityInfo_BarsTab::HandleBarPopUpSetup(cBarPopUp* popUp, ULong id) {
    if (id != kStylePopUp || !mStylePopUp) return false;
    cVPlnDB* db = mOwner->GetDB();
    popUp->SetMode(cBarPopUp::kModeAll);
    // The mode and the style map are set before the value, so that the style number is selected in
    // a list that is already built.
    popUp->UpdateStyleMap();
    const UInt style = db && mOwner->GetBarID() != 0
                           ? db->DB_Get_UInt(kBarsFile, kBarsFile, kBarsTabStyleFld, mOwner->GetBarID())
                           : NilUI;
    // A bar with no style of its own shows as style 0, the same fallback that DrawPreview uses.
    popUp->SetControlValue(style == NilUI ? 0 : Long(style));
    SetEnabled(popUp, StyleEnabled(BarBits()));
    return true;
}

bool cActivityInfo_BarsTab::HandleBarPopUpClick(cBarPopUp* popUp, ULong id) {
    if (id != kStylePopUp || !mStylePopUp) return false;
    mOwner->SetBarStyle(Int(popUp->GetControlValue()));
    return true;
}

bool cActivityInfo_BarsTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    cVPlnDB* db = mOwner->GetDB();
    const UInt bar = mOwner->GetBarID();
    if (id == kHiddenCheckBox && mHiddenCheckBox) {
        // With no database or no current bar the box shows unchecked instead of asking for bar 0.
        box->SetControlValue(db && bar != 0 && db->VPlnDB_Bar_Hidden(bar) ? kBarsTabChecked
                                                                          : kBarsTabUnchecked);
        SetEnabled(box, StyleEnabled(BarBits()));
        return true;
    }
    if (id == kFixedDurationCheckBox && mFixedDurationCheckBox) {
        box->SetControlValue(db && bar != 0 && db->isFixedDuration(bar) ? kBarsTabChecked
                                                                        : kBarsTabUnchecked);
        // Unlike the hidden flag, this one does not depend on the bar's bits, so it is enabled for
        // summary bars too.
        box->Enable();
        return true;
    }
    return false;
}

bool cActivityInfo_BarsTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    const bool checked = box->GetControlValue() == kBarsTabChecked;
    if (id == kHiddenCheckBox && mHiddenCheckBox) {
        mOwner->SetHidden(checked);
        return true;
    }
    if (id == kFixedDurationCheckBox && mFixedDurationCheckBox) {
        // The flag is written directly to the database, while style and hidden changes go through
        // the owner. With no current bar the click is still reported as handled but changes
        // nothing.
        if (cVPlnDB* db = mOwner->GetDB(); db && mOwner->GetBarID() != 0)
            db->setFixedDuration(mOwner->GetBarID(), checked);
        return true;
    }
    return false;
}

bool cActivityInfo_BarsTab::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (id != kDurationSpinBox || !mDurationSpinBox) return false;
    SetEnabled(spin, DurationEnabled(BarBits(), mOwner->IsMilestone()));
    cVPlnDB* db = mOwner->GetDB();
    const UInt bar = mOwner->GetBarID();
    const Double duration =
        db && bar != 0 ? db->DB_Get_Double(kBarsFile, kBarsFile, kBarsTabRevisedDurFld, bar) : 0.0;
    // A nil duration is a marker and not a length, so it is shown as 0.
    spin->SetFloat(IS_NilD(duration) ? 0.0 : duration);
    return true;
}

bool cActivityInfo_BarsTab::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (id != kDurationSpinBox || !mDurationSpinBox) return false;
    cVPlnDB* db = mOwner->GetDB();
    const UInt bar = mOwner->GetBarID();
    // The control belongs to this page, so the edit is claimed even when there is no bar to write
    // it to.
    if (!db || bar == 0) return true;
    std::wstring text;
    spin->GetDescriptor(text);
    // A revised bar keeps its scheduled duration; the revised one is what the user changes.
    mOwner->EnterBarStr(db->isBarRevised(bar) ? kBarsTabRevisedDurFld : kBarsTabScheduledDurFld, text);
    return true;
}

bool cActivityInfo_BarsTab::HandleCustomControlSetup(cCustomControl* control, ULong id) {
    if (id != kBarPreview || !mBarPreview) return false;
    // Nothing is drawn at setup; invalidating makes the control repaint, and the drawing handler
    // then reads the current bar.
    control->Invalidate();
    return true;
}

bool cActivityInfo_BarsTab::HandleCustomControlDraw(cDrawInfo& info, cCustomControl* control, ULong id) {
    if (id != kBarPreview || !mBarPreview) return false;
    // A disabled preview, or one without a drawing context, is left undrawn but still counts as
    // handled.
    if (control->IsEnabled() && info.mContext) DrawPreview(info, control);
    return true;
}

// Works on a local record, so the limits and shifts made for the example do not change the bar in
// the document. The order matters: the style is loaded and fitted first, then the bar is laid out
// in the rectangle, and the revised positions are derived from that layout.
void cActivityInfo_BarsTab::DrawPreview(cDrawInfo& info, cCustomControl*) const {
    cVPlnDB* db = mOwner->GetDB();
    const UInt bar = mOwner->GetBarID();
    if (!db || bar == 0) return;
    const UInt styleID = db->DB_Get_UInt(kBarsFile, kBarsFile, kBarsTabStyleFld, bar);
    rGraphBar record;
    db->VPlnDB_Get_BarStyle(styleID == NilUI ? 0 : styleID, &record.style, true, false);
    // An example shows the bar alone, without its labels.
    CLEAR_DATADISP(&record.style);
    const cRect& r = info.mRect;
    // Thirteen units of the height are kept free. A control 30 high allows sizes up to 17, and one
    // 10 high would give -3, which is raised to 1.
    const Int maxSize = Int(std::max<Long>(1, r.bottom - r.top - 13));
    for (int part = 0; part < 2; ++part) {
        rCOMPONENTPARTDef& p = record.style.parts[part];
        // Sizes are limited for both parts, but offsets only for part 0.
        FitPoint(p.startAppearance, maxSize, part == 0);
        FitPoint(p.endAppearance, maxSize, part == 0);
        rBar body = Bar_From_Block(p.bodyAppearance);
        body.height = std::min(body.height, maxSize);
        Bar_To_Block(body, p.bodyAppearance);
    }
    // Compares the moments at fields 1 and 3 with those at 6 and 8; one unequal pair is enough.
    const bool differ =
        !cDateTime::DateTime_Equal_Moment(BarsTabMoment(db, 1, bar), BarsTabMoment(db, 6, bar)) ||
        !cDateTime::DateTime_Equal_Moment(BarsTabMoment(db, 3, bar), BarsTabMoment(db, 8, bar));
    // The second part is also drawn for a bar with equal dates if its style has the lowest revised
    // flag set.
    const Int parts = differ || (BarStyle_Header(record.style).revisedFlags & 1) ? 2 : 1;
    // Rect takes top, left, bottom, right, so the order of the values must be kept.
    const Rect area{Int(r.top), Int(r.left), Int(r.bottom), Int(r.right)};
    GET_GraphBar_FOR_RECT(&record, parts, area, 4, 0.0);
    Double percent = 0.0;
    db->getPercentComplete(bar, percent);
    // Zero progress has two forms. If the moment at field 11 is empty the percentage becomes nil,
    // otherwise it is a real 0; a value such as 40 is passed on as it is.
    if (IS_NilD(percent) || percent == 0.0)
        record.percent = BarsTabMoment(db, 11, bar).isEmpty() ? NilD : 0.0;
    else
        record.percent = percent;
    if (parts == 2) {
        // The revised part is shifted by a fixed 15 and not by the real difference in dates: a
        // start at 4 gives a revised start at 19. A nil finish stays nil, since adding 15 would
        // turn the marker into a false coordinate.
        record.revStartX = Int(record.startX + 15);
        record.revFinishX = record.finishX == NilI ? NilI : Int(record.finishX + 15);
        // Both ends are marked as different, even if only one date differs, because the shift
        // above moves both.
        record.flags |=
            kGraphBar_RevisedStartDiffers | kGraphBar_RevisedFinishDiffers | kGraphBar_RevisedShown;
    }
    DRAW_GRAPH_BAR(*info.mContext, &record, kLabelMode_All);
}

bool cActivityInfo_BarsTab::HandlePushButtonSetup(cPushButton* button, ULong id) {
    // Positions count from 1. With three bars, position 1 offers only the next button, 2 offers
    // both and 3 only the previous one.
    const Long position = mOwner->GetBarPosition();
    const Long count = Long(mOwner->GetBars().size());
    if (id == kPrevBarButton && mPrevBarButton) {
        ShowEnabled(button, position > 1);
        return true;
    }
    if (id == kNextBarButton && mNextBarButton) {
        ShowEnabled(button, position + 1 <= count);
        return true;
    }
    return false;
}

bool cActivityInfo_BarsTab::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id == kPrevBarButton && mPrevBarButton) {
        mOwner->PrevBar();
        return true;
    }
    if (id == kNextBarButton && mNextBarButton) {
        mOwner->NextBar();
        return true;
    }
    return false;
}

bool cActivityInfo_BarsTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    cVPlnDB* db = mOwner->GetDB();
    const UInt bar = mOwner->GetBarID();
    const Long position = mOwner->GetBarPosition();
    const Long count = Long(mOwner->GetBars().size());
    // True when there is a bar before or after this one: position 1 of 1 gives false, 1 of 2 and 2
    // of 2 give true.
    const bool several = position >= 2 || position + 1 <= count;
    // Nil stands for a missing bar as well as a missing number; the label is then disabled and the
    // number left blank.
    const Long barID = db && bar != 0 ? db->DB_Get_Long(kBarsFile, kBarsFile, kBarsTabBarIDFld, bar) : NilL;
    switch (id) {
    case kBarIDLabel:
        if (!mBarIDLabel) return false;
        SetEnabled(text, barID != NilL);
        return true;
    case kBarIDText:
        if (!mBarIDText) return false;
        text->SetDescriptor(barID == NilL ? std::wstring() : std::to_wstring(barID));
        return true;
    case kBarLabel:
        if (!mBarLabel) return false;
        if (several)
            text->Show();
        else
            text->Hide();
        return true;
    case kBarPositionText:
        if (!mBarPositionText) return false;
        if (several)
            text->Show();
        else
            text->Hide();
        // The text is set even while the pane is hidden, and takes the form of position, a word
        // from the dialog's strings, and count.
        text->SetDescriptor(std::to_wstring(position) + L" " +
                            mOwner->DialogString(cActivityInfo::kBarOfString) + L" " +
                            std::to_wstring(count));
        return true;
    case kBarsCaption:
        // The caption is claimed without being changed, so it keeps the text it already has.
        return mBarsCaption != nullptr;
    default:
        return false;
    }
}

bool cActivityInfo_BarsTab::HandleTabSetup(cTab*, ULong id) {
    // Nothing is set here, because HandlePreSetup has already picked the sub-tab.
    return id == kBarsTabControl && mBarsTabControl;
}

// The sub-page views need no filling from this page; a view is claimed once its pointer has been
// stored.
bool cActivityInfo_BarsTab::HandleViewSetup(cView*, ULong id) {
    switch (id) {
    case kTrackingView:
        return mTrackingView != nullptr;
    case kBarColumnsView:
        return mBarColumnsView != nullptr;
    case kLinksView:
        return mLinksView != nullptr;
    case kAssignmentsView:
        return mAssignmentsView != nullptr;
    default:
        return false;
    }
}
