/*
 * Edits a report's page options in a dialog, working on copies until the changes are applied.
 * SetSRE must run before the window is set up: it copies one option set per layout kind out of the
 * report and makes the kind in use mCurrent. Set-up handlers show the current set, click and
 * modify handlers write to it, and ValidateHelperParent runs the set-up again where one control
 * affects others or a margin was refused. HandleApplyButtonClick writes the kind and its set back
 * to the report; Show only tells whether OK closed the window.
 */
#include "dialogs/prefs/cPageOptions.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "document/cVPlnDB.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cLineSizePopUp.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cSeparator.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/print/cPrintObj.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/schedule/editor/cVPlnSRE.h"

using namespace VADIZ;

namespace {

constexpr const char* kPageOptionsSource = "UI/Dialogs/uiPageOptions";

cPageOptions* sPageOptionsShown = nullptr;

// Which field of the shown set a check box edits.
enum class eFlagField { kNone, kFill, kRepeatLeft, kRepeatRight, kRepeatTop, kRepeatBottom, kBorder, kBit };
struct FlagBox {
    ULong id;
    eFlagField field;
    UInt bit;
};
// Several ids share a field, as 1030 and 1040 both edit mRepeatRLckCols, and the edit goes to
// whichever set is shown. An id must be unique, since the first match wins.
constexpr FlagBox kFlagBoxes[] = {
    {1027, eFlagField::kFill, 0},
    {1029, eFlagField::kBit, kPageFlag_ReverseOrder},
    {1030, eFlagField::kRepeatRight, 0},
    {1032, eFlagField::kRepeatBottom, 0},
    {1033, eFlagField::kBit, kPageFlag_LineNumbers},
    {1034, eFlagField::kBit, kPageFlag_Layout1},
    {1035, eFlagField::kRepeatLeft, 0},
    {1036, eFlagField::kRepeatTop, 0},
    {1037, eFlagField::kBit, kPageFlag_Layout2},
    {1039, eFlagField::kBit, kPageFlag_ReverseOrder},
    {1040, eFlagField::kRepeatRight, 0},
    {1042, eFlagField::kRepeatBottom, 0},
    {1043, eFlagField::kBit, kPageFlag_LineNumbers},
    {1044, eFlagField::kRepeatLeft, 0},
    {1045, eFlagField::kRepeatTop, 0},
    {1046, eFlagField::kBit, kPageFlag_Layout2},
    {1050, eFlagField::kBit, kPageFlag_ReverseOrder},
    {1051, eFlagField::kBit, kPageFlag_LineNumbers},
    {1052, eFlagField::kBorder, 0},
};

const FlagBox* FindFlagBox(ULong id) {
    for (const FlagBox& f : kFlagBoxes)
        if (f.id == id) return &f;
    return nullptr;
}

// Null for kNone and kBit. The check box handlers dereference the result after ruling out kBit, so
// a new bool field needs a case here before it gets a row in kFlagBoxes.
bool* FlagOf(rPrintPreviewPageOptions& o, eFlagField field) {
    switch (field) {
    case eFlagField::kFill:
        return &o.mFillBlankLines;
    case eFlagField::kRepeatLeft:
        return &o.mRepeatLLckCols;
    case eFlagField::kRepeatRight:
        return &o.mRepeatRLckCols;
    case eFlagField::kRepeatTop:
        return &o.mRepeatTopHdgs;
    case eFlagField::kRepeatBottom:
        return &o.mRepeatBotHdgs;
    case eFlagField::kBorder:
        return &o.mFrameShown;
    default:
        return nullptr;
    }
}

// The panes that follow the border check box.
bool IsBorderPane(ULong id) {
    switch (id) {
    case cPageOptions::kBorderLineSize:
    case cPageOptions::kBorderLeft:
    case cPageOptions::kBorderTop:
    case cPageOptions::kBorderBottom:
    case cPageOptions::kBorderRight:
    case cPageOptions::kBorderSeparator:
    case 1054:
    case 1057:
    case 1059:
    case 1060:
    case 1062:
    case 1064:
        return true;
    default:
        return false;
    }
}

void EnableBy(cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Enable();
    else
        pane->Disable();
}

// Hundredths of an inch from a spin box's inches, truncated toward zero; the small nudge keeps
// a typed 0.29 from reading as 28.999...
Int HundredthsOf(cSpinBox* box) {
    // The nudge has the sign of the value, so both signs are cut alike: 0.125 gives 12.5 and then
    // 12, -0.125 gives -12.
    const double v = box->GetFloat() * 100.0;
    return Int(std::trunc(v + (v < 0 ? -1e-7 : 1e-7)));
}

// Gives the address of the edge inside o, so set-up reads and SpinChanged writes through the same
// mapping. Null means the id is no margin box, and the callers go on to the other kinds of box.
Int* MarginOf(rPrintPreviewPageOptions& o, ULong id) {
    switch (id) {
    case cPageOptions::kTopMargin:
        return &o.mMargins.top;
    case cPageOptions::kLeftMargin:
        return &o.mMargins.left;
    case cPageOptions::kBottomMargin:
        return &o.mMargins.bottom;
    case cPageOptions::kRightMargin:
        return &o.mMargins.right;
    default:
        return nullptr;
    }
}

Int* BorderGapOf(rPrintPreviewPageOptions& o, ULong id) {
    switch (id) {
    case cPageOptions::kBorderTop:
        return &o.mFrameGaps.top;
    case cPageOptions::kBorderLeft:
        return &o.mFrameGaps.left;
    case cPageOptions::kBorderBottom:
        return &o.mFrameGaps.bottom;
    case cPageOptions::kBorderRight:
        return &o.mFrameGaps.right;
    default:
        return nullptr;
    }
}

}  // namespace

cPageOptions* cPageOptions::Shown() { return sPageOptionsShown; }

// Without a view or its report there is nothing to edit, and no window is made.
bool cPageOptions::Show(cVPlnSRE* view) {
    if (!view || !view->VPlnSRpt()) return false;
    bool confirmed = false;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kPageOptionsSource, __LINE__);
        auto* controller = new cPageOptions;
        // SetSRE comes before the window is created, because the set-up handlers read the sets it
        // copies.
        controller->SetSRE(view);
        window->AttachPaneHelper(controller);
        window->Create();
        sPageOptionsShown = controller;
        window->Show();
        confirmed = window->mLastButtonID == cDialogWindow::kOkButton;
    } catch (const std::exception& e) {
        W_Bug((std::string("cPageOptions::Show - ") + e.what()).c_str());
    }
    sPageOptionsShown = nullptr;
    return confirmed;
}

cPageOptions::cPageOptions() = default;

cPageOptions::~cPageOptions() {
    if (sPageOptionsShown == this) sPageOptionsShown = nullptr;
}

cDialogWindow* cPageOptions::Window() const { return dynamic_cast<cDialogWindow*>(mHelperParent); }

void cPageOptions::SetSRE(cVPlnSRE* view) {
    mView = view;
    mReport = view ? view->VPlnSRpt() : nullptr;
    if (!mReport) return;
    for (Int k = 0; k < kNumPrintPreviewKinds; ++k) mSets[k] = mReport->SRpt_PageOptions(k);
    mCurrent = mReport->SRpt_PageOptionsType();
    // mCurrent indexes mSets, so a kind out of range falls back to 0.
    if (mCurrent < 0 || mCurrent >= kNumPrintPreviewKinds) mCurrent = 0;
}

// Tells whether the page keeps a usable area with the given margins, in hundredths of an inch, and
// stores nothing. NilI stands for a margin that does not change and is taken from the shown set.
// Without a report or its paper rectangles the answer is false, so the margin change is refused.
bool cPageOptions::CheckNewMarginValue(Int left, Int right, Int top, Int bottom) {
    const Rect& m = Shown_Set().mMargins;
    if (left == NilI) left = m.left;
    if (right == NilI) right = m.right;
    if (top == NilI) top = m.top;
    if (bottom == NilI) bottom = m.bottom;
    Rect paper{}, page{};
    if (!mReport || !mReport->SRpt_Get_Paper_Page_Rects(&paper, &page, nullptr)) return false;
    const Rect area =
        cPrintObj::PrintObj_PageR_From_Margins(paper, page, iScrnRes, iScrnRes, left, right, top, bottom);
    const Long width = area.right > area.left ? Long(area.right) - area.left : 0;
    const Long height = area.bottom > area.top ? Long(area.bottom) - area.top : 0;
    // Either side under an inch leaves no room for a row of text and a heading.
    if (width < kMinUsableInch || height < kMinUsableInch) return false;
    // Both sides have passed the minimum above, but at least one must also be longer than
    // kMinUsableSide; a page that is small both ways is refused.
    return width > kMinUsableSide || height > kMinUsableSide;
}

bool cPageOptions::HandlePreSetup(cPane*, ULong) { return false; }

bool cPageOptions::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    const FlagBox* f = FindFlagBox(id);
    if (!box || !f) return false;
    rPrintPreviewPageOptions& o = Shown_Set();
    const bool on = f->field == eFlagField::kBit ? (o.mPageFlags & f->bit) != 0 : *FlagOf(o, f->field);
    // Value 2 is checked and 8 unchecked; the click handler counts everything but 2 as off.
    box->SetControlValue(on ? 2 : 8);
    return true;
}

bool cPageOptions::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    const FlagBox* f = FindFlagBox(id);
    if (!box || !f) return false;
    const bool on = box->GetControlValue() == 2;
    rPrintPreviewPageOptions& o = Shown_Set();
    if (f->field == eFlagField::kBit)
        o.mPageFlags = on ? UInt(o.mPageFlags | f->bit) : UInt(o.mPageFlags & ~f->bit);
    else
        *FlagOf(o, f->field) = on;
    // Of these boxes only the border one has panes that depend on it, so only its click runs the
    // set-up again to enable or disable them.
    if (f->field == eFlagField::kBorder) ValidateHelperParent();
    return true;
}

bool cPageOptions::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (!group || id != kPlacementGroup) return false;
    const Int a = Shown_Set().mHorizAlign;
    // Alignment -1, 0 and 1 stand for left, centre and right. Another stored value sets the group
    // to 0, and it stays stored until one of the three is clicked.
    group->SetControlValue(Long(a == -1  ? ULong(kPlaceLeft)
                                : a == 0 ? ULong(kPlaceCentre)
                                : a == 1 ? ULong(kPlaceRight)
                                         : 0));
    return true;
}

bool cPageOptions::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (!group || id != kPlacementGroup) return false;
    switch (group->GetControlValue()) {
    case kPlaceLeft:
        Shown_Set().mHorizAlign = -1;
        break;
    case kPlaceCentre:
        Shown_Set().mHorizAlign = 0;
        break;
    case kPlaceRight:
        Shown_Set().mHorizAlign = 1;
        break;
    default:
        break;
    }
    return true;
}

bool cPageOptions::HandleGroupBoxSetup(cGroupBox* box, ULong id) {
    if (!box) return false;
    const Int kind = id == kStandardGroup ? 0 : id == kTiledGroup ? 1 : id == kFitGroup ? 2 : -1;
    if (kind < 0) return false;
    if (kind == mCurrent)
        box->Show();
    else
        box->Hide();
    return true;
}

bool cPageOptions::HandleLineSizePopUpSetup(cLineSizePopUp* popup, ULong id) {
    if (!popup || id != kBorderLineSize) return false;
    popup->SetLineSize(Shown_Set().mFrameWidth);
    EnableBy(popup, Shown_Set().mFrameShown);
    return true;
}

bool cPageOptions::HandleLineSizePopUpClick(cLineSizePopUp* popup, ULong id) {
    if (!popup || id != kBorderLineSize) return false;
    Shown_Set().mFrameWidth = Int(popup->GetLineSize());
    return true;
}

bool cPageOptions::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (!popup || id != kLayoutPopUp) return false;
    // Pop-up items count from 1 and kinds from 0: kind 2 is item 3.
    popup->SetControlValue(mCurrent + 1);
    return true;
}

bool cPageOptions::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (!popup || id != kLayoutPopUp) return false;
    const Long item = popup->GetControlValue();
    // An item out of range keeps mCurrent, which must stay a valid index; the set-up runs all the
    // same and puts the pop-up back to the stored kind.
    if (item >= 1 && item <= kNumPrintPreviewKinds) mCurrent = Int(item - 1);
    ValidateHelperParent();
    return true;
}

bool cPageOptions::HandleSeperatorSetup(cSeparator* separator, ULong id) {
    if (!separator) return false;
    if (id == kBorderSeparator) EnableBy(separator, Shown_Set().mFrameShown);
    return id == 1005 || id == 1011 || id == 1021 || id == kBorderSeparator;
}

bool cPageOptions::HandleSpinBoxSetup(cSpinBox* box, ULong id) {
    if (!box) return false;
    rPrintPreviewPageOptions& o = Shown_Set();
    // Margins and gaps are kept in hundredths of an inch: a stored 75 shows as 0.75.
    if (Int* margin = MarginOf(o, id)) {
        box->SetFloat(*margin / 100.0);
        return true;
    }
    if (Int* gap = BorderGapOf(o, id)) {
        box->SetFloat(*gap / 100.0);
        EnableBy(box, o.mFrameShown);
        return true;
    }
    switch (id) {
    case kFirstNumber:
        box->SetInteger(o.mBlankLinesMin);
        return true;
    case kLastNumber:
        box->SetInteger(o.mBlankLinesMax);
        return true;
    case kPagesAcross:
        // The count shares mPageFlags with the check box bits, so it is masked out and then
        // shifted down to a plain number.
        box->SetInteger((o.mPageFlags & kPageFlag_PagesAcrossMask) >> kPageFlag_PagesAcrossShift);
        return true;
    default:
        return false;
    }
}

bool cPageOptions::HandleSpinBoxClick(cSpinBox* box, ULong id) { return SpinChanged(box, id); }
bool cPageOptions::HandleSpinBoxModified(cSpinBox* box, ULong id) { return SpinChanged(box, id); }

bool cPageOptions::SpinChanged(cSpinBox* box, ULong id) {
    if (!box) return false;
    rPrintPreviewPageOptions& o = Shown_Set();
    if (Int* margin = MarginOf(o, id)) {
        const Int value = HundredthsOf(box);
        if (value == *margin) return true;
        const bool ok =
            CheckNewMarginValue(id == kLeftMargin ? value : NilI, id == kRightMargin ? value : NilI,
                                id == kTopMargin ? value : NilI, id == kBottomMargin ? value : NilI);
        // A refused value leaves *margin alone, and the new set-up writes the old one back to the
        // box.
        if (ok)
            *margin = value;
        else
            ValidateHelperParent();
        return true;
    }
    if (Int* gap = BorderGapOf(o, id)) {
        *gap = HundredthsOf(box);
        return true;
    }
    switch (id) {
    case kFirstNumber: {
        const Int v = Int(box->GetInteger());
        if (v == o.mBlankLinesMin) return true;
        o.mBlankLinesMin = v;
        // Keeps the minimum from passing the maximum by moving the other limit: with 2 and 4
        // stored, a first number of 6 gives 6 and 6. The set-up then shows the moved limit.
        if (v > o.mBlankLinesMax) o.mBlankLinesMax = v;
        ValidateHelperParent();
        return true;
    }
    case kLastNumber: {
        const Int v = Int(box->GetInteger());
        if (v == o.mBlankLinesMax) return true;
        o.mBlankLinesMax = v;
        if (v < o.mBlankLinesMin) o.mBlankLinesMin = v;
        ValidateHelperParent();
        return true;
    }
    case kPagesAcross: {
        // The count has eight bits; a value outside 1 to 255 keeps the count there was.
        const Long v = box->GetInteger();
        if (v < 1 || v > 255) return true;
        // Clears the old count before putting in the new one, so no bits of it remain; the flags
        // outside the mask are kept.
        o.mPageFlags = UInt((o.mPageFlags & ~kPageFlag_PagesAcrossMask) |
                            ((UInt(v) << kPageFlag_PagesAcrossShift) & kPageFlag_PagesAcrossMask));
        return true;
    }
    default:
        return false;
    }
}

bool cPageOptions::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (!text) return false;
    if (IsBorderPane(id)) EnableBy(text, Shown_Set().mFrameShown);
    return id >= 1004 && id <= 1064;
}

// Writes back the chosen kind and its set only; the copies of the other kinds stay in mSets and do
// not reach the report. Without a report it still returns true.
bool cPageOptions::HandleApplyButtonClick() {
    if (!mReport) return true;
    mReport->SRpt_Set_PageOptionsType(mCurrent);
    mReport->SRpt_PageOptions(mCurrent) = mSets[mCurrent];
    // The fit-to-pages timeline scale follows the page count.
    if (mCurrent == 2) mReport->SRpt_VDate_All_SREs(1, 1);
    // Runs after the new options are in the report. The document is then flagged on each apply,
    // even if no value differs from before.
    cSREPrintPreview::VDATE_FRONT_PgE(mView, true);
    if (cVPlnDB* db = mView ? mView->utilDB() : nullptr) db->DB_Flag_Mod(true, nullptr);
    return true;
}
