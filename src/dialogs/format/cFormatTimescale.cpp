/*
 * Edits the selected lines of one schedule scale through a working copy. Show builds the window
 * and attaches a controller and a helper for each page; SetSRE copies the first selected line and
 * records in three flags where the other lines differ from it. The Gridlines page reads that copy
 * in its set-up handlers and changes the copy and the flags in its click handlers, so the scale
 * stays as it was until HandleApplyButtonClick. That method writes back by line number, with the
 * flags deciding which settings reach each line. Show calls SetSRE before creating the window, so
 * the handlers find the copy filled.
 */
#include "dialogs/format/cFormatTimescale.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/table/cVLT.h"
#include "dialogs/format/cFormatTimescaleDisplayTab.h"
#include "document/cVPlnDB.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cColorPopUp.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cLineSizePopUp.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cStaticText.h"
#include "ui/control/cTab.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/scale/cScale.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/editor/cVPlnSRE.h"

using namespace VADIZ;

namespace {

const char* const kTimescaleSource = "UI/Dialogs/uiFormatTimescale";
// Set only while Show is inside its window's Show call; Shown returns null when no dialog is up.
cFormatTimescale* gFormatTimescaleShown = nullptr;
// Values of a three-state check box. Mixed stands for a setting on which the selected lines
// disagree.
constexpr Long kScaleOn = 2, kScaleMixed = 4, kScaleOff = 8;
constexpr Int kTopScaleLines = 3, kBottomScaleLines = 4;

void ScaleEnableIf(cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Enable();
    else
        pane->Disable();
}

// Casts the pane to the member's type and stores it. A null pane and a pane of another class both
// give null from dynamic_cast, so both end in the exception, whose text names the member.
template <class T>
void ScaleBind(T*& member, cPane* pane, const char* name) {
    member = dynamic_cast<T*>(pane);
    if (!member)
        throw cZOVException(
            (std::string("cFormatTimescaleGridlinesTab::HandlePreSetup: ") + name + " control is NULL")
                .c_str(),
            kTimescaleSource, __LINE__);
}

}  // namespace

// ---- The dialog ----

cFormatTimescale* cFormatTimescale::Shown() { return gFormatTimescaleShown; }

// SetSRE can return before copying any line, so the gridline gets a defined empty value here for
// the page's set-ups to read.
cFormatTimescale::cFormatTimescale() { mLine.mGridline = EMPTY_GridlineInfo(); }

void cFormatTimescale::Show(cVPlnSRE* view) {
    if (!view || !view->SRE_SRpt()) return;
    // Kept so that a dialog opened while another is up hands the pointer back to the outer one
    // when it ends.
    cFormatTimescale* previous = gFormatTimescaleShown;
    try {
        // The unique_ptr destroys the window at the end of the try block, also when an exception
        // leaves it, so the window lives no longer than this call.
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kTimescaleSource, __LINE__);
        auto* controller = new cFormatTimescale;
        controller->mWindow = window.get();
        // The selection is read before the window exists; both page helpers work on the line and
        // the flags this gathers.
        controller->SetSRE(view);
        window->AttachPaneHelper(controller);
        cPane* display = window->FindPaneByID(kDisplayPage);
        if (!display)
            throw cZOVException("cFormatTimescale::Show: no Display page", kTimescaleSource, __LINE__);
        // The helpers are passed to their panes as raw pointers and nothing in this function
        // deletes them. They must be attached before Create so that they are in place when the
        // controls are built.
        controller->mDisplayTab = new cFormatTimescaleDisplayTab(controller);
        display->AttachPaneHelper(controller->mDisplayTab);
        cPane* gridlines = window->FindPaneByID(kGridlinesPage);
        if (!gridlines)
            throw cZOVException("cFormatTimescale::Show: no Gridlines page", kTimescaleSource, __LINE__);
        controller->mGridlinesTab = new cFormatTimescaleGridlinesTab(controller);
        gridlines->AttachPaneHelper(controller->mGridlinesTab);
        window->Create();
        // Published only after Create has succeeded, so a failure while building leaves the
        // earlier pointer in place.
        gFormatTimescaleShown = controller;
        window->Show();
    } catch (const std::exception& e) {
        W_Bug((std::string("cFormatTimescale::Show - ") + e.what()).c_str());
    } catch (...) {
        W_Bug("cFormatTimescale::Show - failed");
    }
    // Reached on the normal path and after either catch, because neither handler rethrows.
    gFormatTimescaleShown = previous;
}

void cFormatTimescale::SetSRE(cVPlnSRE* view) {
    mView = view;
    mSRpt = view ? view->SRE_SRpt() : nullptr;
    mScale = nullptr;
    mLines.clear();
    if (!mSRpt) return;
    const Int type = view->SRE_Sel_Type();
    // Any other selection type leaves mScale null, which HandleApplyButtonClick takes as having
    // nothing to write.
    if (type == kTopScaleLines)
        mScale = mSRpt->SRpt_Cur_Top_Scale();
    else if (type == kBottomScaleLines)
        mScale = mSRpt->SRpt_Cur_Bot_Scale();
    if (!mScale) return;
    mScaleUnit = mScale->mUnit;
    for (const rSelTL& l : SelTable_Lines(view->SRE_SelTbl())) {
        const rScaleLine* line = mScale->Scale_LinePtr(l.line);
        // A selected number without a line in this scale is dropped, so mLines holds just the
        // numbers that were found.
        if (!line) continue;
        if (mLines.empty()) {
            // The first line found supplies the working copy and the others are only compared with
            // it. With separators on, on and off, the copy says on and mDividersDiffer becomes
            // true.
            mLine = *line;
        } else {
            mSeveralLines = true;
            if (line->mSeparator != mLine.mSeparator) mDividersDiffer = true;
            if (line->mLineFlag != mLine.mLineFlag) mExtendDiffers = true;
            if (line->mGridline.style != mLine.mGridline.style) mGridlineDiffers = true;
        }
        mLines.push_back(l.line);
    }
}

// With the tab control bound, each tab value has its own help index: value 1 gives 2421. Before
// that the layout number alone is used.
Long cFormatTimescale::GetHelpIndex() { return mTab ? kLayout + mTab->GetControlValue() : kLayout; }

bool cFormatTimescale::HandlePreSetup(cPane* pane, ULong id) {
    if (id == kTab) mTab = dynamic_cast<cTab*>(pane);
    return true;
}

bool cFormatTimescale::HandleTabSetup(cTab*, ULong id) { return id == kTab && mTab; }

// Refuses the Display page when several lines are selected, since HandleApplyButtonClick would not
// copy that page's settings to them.
bool cFormatTimescale::HandleTabOkToAdd(cTab*, ULong, ULong pageId) {
    return pageId != kDisplayPage || !mSeveralLines;
}

bool cFormatTimescale::HandleApplyButtonClick() {
    // Opened on another selection: no line is the dialog's to change.
    if (!mScale || mLines.empty()) return true;
    // Lines are looked up again by number instead of through pointers kept since the dialog
    // opened, and a number that no longer finds a line is passed over.
    for (Long n : mLines) {
        rScaleLine* line = mScale->Scale_LinePtr(n);
        if (!line) continue;
        // A single line is replaced whole, which is how the Display page's label settings reach
        // the scale.
        if (!mSeveralLines) {
            *line = mLine;
            continue;
        }
        // A flag still set means the user has not settled that setting, so each line keeps its own
        // value. If only the dividers differ, the extend flag and the gridline are written and the
        // separators are left alone.
        if (!mDividersDiffer) line->mSeparator = mLine.mSeparator;
        if (!mExtendDiffers) line->mLineFlag = mLine.mLineFlag;
        if (!mGridlineDiffers) line->mGridline = mLine.mGridline;
    }
    // mSRpt cannot be null here, because mScale is only ever obtained through it.
    mSRpt->SRpt_VDate_All_SREs(1, 1);
    if (mView && mView->utilDB()) mView->utilDB()->DB_Flag_Mod(true, nullptr);
    return true;
}

// ---- The Gridlines page ----

Long cFormatTimescaleGridlinesTab::GetHelpIndex() { return cFormatTimescale::kLayout; }

bool cFormatTimescaleGridlinesTab::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kDividersCheck:
        ScaleBind(mDividersCheck, pane, "mDividersCheck");
        return true;
    case kExtendCheck:
        ScaleBind(mExtendCheck, pane, "mExtendCheck");
        return true;
    case kGridlineCheck:
        ScaleBind(mGridlineCheck, pane, "mGridlineCheck");
        return true;
    case kColorPopUp:
        ScaleBind(mColorPopUp, pane, "mColorPopUp");
        return true;
    case kPatternPopUp:
        ScaleBind(mPatternPopUp, pane, "mPatternPopUp");
        return true;
    case kWidthPopUp:
        ScaleBind(mWidthPopUp, pane, "mWidthPopUp");
        return true;
    case kSample:
        ScaleBind(mSample, pane, "mSample");
        return true;
    // These panes need no member, since their set-up handlers receive the pane itself; returning
    // true only claims them for this page.
    case kGroupBox:
    case kColorStatic:
    case kPatternStatic:
    case kWidthStatic:
    case kHiddenStatic:
        return true;
    default:
        return false;
    }
}

bool cFormatTimescaleGridlinesTab::HandleCheckBoxSetup(cCheckBox* check, ULong id) {
    if (!check) return false;
    const rScaleLine& line = mDialog->WorkingLine();
    switch (id) {
    case kDividersCheck:
        // A difference between lines takes precedence over the working line's value, which
        // describes just the first line.
        check->SetControlValue(mDialog->mDividersDiffer ? kScaleMixed
                               : line.mSeparator        ? kScaleOn
                                                        : kScaleOff);
        return true;
    case kExtendCheck:
        check->SetControlValue(mDialog->mExtendDiffers ? kScaleMixed : line.mLineFlag ? kScaleOn : kScaleOff);
        return true;
    case kGridlineCheck:
        check->SetControlValue(mDialog->mGridlineDiffers      ? kScaleMixed
                               : line.mGridline.style != NilI ? kScaleOn
                                                              : kScaleOff);
        return true;
    default:
        return false;
    }
}

bool cFormatTimescaleGridlinesTab::HandleCheckBoxClick(cCheckBox* check, ULong id) {
    if (!check) return false;
    rScaleLine& line = mDialog->WorkingLine();
    const Long value = check->GetControlValue();
    switch (id) {
    case kDividersCheck:
        // Choosing on or off clears the flag, and from then on the setting goes to all selected
        // lines. Going back to mixed sets the flag again and leaves the working value untouched.
        mDialog->mDividersDiffer = value == kScaleMixed;
        if (value != kScaleMixed) line.mSeparator = value == kScaleOn;
        break;
    case kExtendCheck:
        mDialog->mExtendDiffers = value == kScaleMixed;
        if (value != kScaleMixed) line.mLineFlag = value == kScaleOn;
        break;
    case kGridlineCheck:
        mDialog->mGridlineDiffers = value == kScaleMixed;
        // On again gives the default line, not the one there was.
        if (value == kScaleOn && line.mGridline.style == NilI)
            line.mGridline = cSRpt::SRpt_Dflt_GridlineInfo(false);
        // Off replaces the whole gridline, so its color and width are forgotten along with the
        // style.
        if (value == kScaleOff) line.mGridline = EMPTY_GridlineInfo();
        // The color, pattern and width controls are enabled by the gridline's style, so this check
        // box has to refresh them; the other two affect no other control.
        ValidateHelperParent();
        break;
    default:
        return false;
    }
    SetDirty();
    return true;
}

bool cFormatTimescaleGridlinesTab::HandleColorPopUpSetup(cColorPopUp* popUp, ULong id) {
    if (id != kColorPopUp || !popUp) return false;
    const rGridlineInfo& g = mDialog->WorkingLine().mGridline;
    // A NilI style means no gridline, so there is no color to show and the control is merely
    // disabled.
    if (g.style != NilI) popUp->SetColor(g.color);
    ScaleEnableIf(popUp, g.style != NilI);
    return true;
}

bool cFormatTimescaleGridlinesTab::HandleColorPopUpClick(cColorPopUp* popUp, ULong id) {
    if (id != kColorPopUp || !popUp) return false;
    mDialog->WorkingLine().mGridline.color = popUp->GetColor();
    SetDirty();
    return true;
}

bool cFormatTimescaleGridlinesTab::HandlePopUpMenuSetup(cPopUpMenu* popUp, ULong id) {
    if (id != kPatternPopUp || !popUp) return false;
    const rGridlineInfo& g = mDialog->WorkingLine().mGridline;
    if (g.style != NilI) popUp->SetControlValue(g.style);
    ScaleEnableIf(popUp, g.style != NilI);
    return true;
}

bool cFormatTimescaleGridlinesTab::HandlePopUpMenuClick(cPopUpMenu* popUp, ULong id) {
    if (id != kPatternPopUp || !popUp) return false;
    // The menu's value is the style number itself, just as the set-up passes the style in
    // unchanged; the menu's values and the gridline styles must stay the same numbers.
    mDialog->WorkingLine().mGridline.style = Int(popUp->GetControlValue());
    SetDirty();
    return true;
}

bool cFormatTimescaleGridlinesTab::HandleLineSizePopUpSetup(cLineSizePopUp* popUp, ULong id) {
    if (id != kWidthPopUp || !popUp) return false;
    const rGridlineInfo& g = mDialog->WorkingLine().mGridline;
    if (g.style != NilI) {
        // The width menu is given the gridline's color as well as its width, so both come from the
        // same working gridline.
        popUp->SetColor(g.color);
        popUp->SetLineSize(g.width);
    }
    ScaleEnableIf(popUp, g.style != NilI);
    return true;
}

bool cFormatTimescaleGridlinesTab::HandleLineSizePopUpClick(cLineSizePopUp* popUp, ULong id) {
    if (id != kWidthPopUp || !popUp) return false;
    mDialog->WorkingLine().mGridline.width = Int(popUp->GetLineSize());
    SetDirty();
    return true;
}

// The sample is not drawn: it follows the pattern's enabling and stays hidden.
bool cFormatTimescaleGridlinesTab::HandleCustomControlSetup(cCustomControl* control, ULong id) {
    if (id != kSample || !control) return false;
    ScaleEnableIf(control, mDialog->WorkingLine().mGridline.style != NilI);
    control->Hide();
    return true;
}

bool cFormatTimescaleGridlinesTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id == kHiddenStatic) {
        if (text) text->Hide();
        return true;
    }
    return id == kColorStatic || id == kPatternStatic || id == kWidthStatic;
}

bool cFormatTimescaleGridlinesTab::HandleGroupBoxSetup(cGroupBox*, ULong id) { return id == kGroupBox; }
