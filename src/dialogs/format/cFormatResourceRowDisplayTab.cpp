/*
 * Shows one of the dialog's four cached records at a time and passes the user's changes back to
 * it. mSelector picks the record; the setup handlers copy its fields into the controls and enable
 * those that apply, and the click handlers hand new values to the owner's setters. Those setters
 * start another setup pass, so the controls are refreshed from the cache and not by the click
 * handlers. The spin boxes are the exception and write to the cache themselves. A handler returns
 * false for a control that is not its own.
 */
#include "dialogs/format/cFormatResourceRowDisplayTab.h"

#include <string>
#include <vector>

#include "dialogs/format/cFormatResourceRow.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cColorPopUp.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cLineSizePopUp.h"
#include "ui/control/cPatternPopUp.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {

void RsrcRowDisplay_Enable(cPane* pane, bool enabled) {
    if (!pane) return;
    if (enabled)
        pane->Enable();
    else
        pane->Disable();
}

// Turns the chosen radio's id into an option counted from 1, so the third id gives 3. Zero means
// that no radio matched.
Int RsrcRowDisplay_OptionOfRadio(const ULong (&radios)[4], Long value) {
    for (Int k = 0; k < 4; ++k)
        if (Long(radios[k]) == value) return Int(k + 1);
    return 0;
}

}  // namespace

// The owner holds the tab control, so the help number follows the page that is showing.
Long cFormatResourceRowDisplayTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

bool cFormatResourceRowDisplayTab::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (!popup || id != kSelectorPopUp) return false;
    // The texts are built only while the menu does not hold its four items; later passes just
    // select the current one.
    if (popup->GetStringCount() != 4) {
        std::vector<std::wstring> texts;
        for (int n = 0; n < 4; ++n) {
            std::wstring text;
            // The third item is named by the document's work units, so it has no entry in
            // kSelectorStrings. The index closes that gap: n = 0, 1 and 3 read entries 0, 1 and 2.
            if (n == 2)
                text = mOwner->GetAllocationString();
            else if (cDialogWindow* w = mOwner->Window())
                w->GetDialogString(text, kSelectorStrings[n == 3 ? 2 : n]);
            // Added even when the text is empty, because an item's position is its selector value.
            texts.push_back(text);
        }
        popup->ClearStrings();
        popup->AddStrings(texts);
    }
    popup->SetControlValue(mSelector);
    return true;
}

bool cFormatResourceRowDisplayTab::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (!popup || id != kSelectorPopUp) return false;
    const Long v = popup->GetControlValue();
    // A value outside 1 to 4 keeps the previous selector, so mSelector goes on naming a real
    // record.
    if (v >= 1 && v <= 4) mSelector = Int(v);
    // Every control has to reload from the newly chosen record. No attribute has changed, so the
    // dialog is not marked dirty.
    ValidateHelperParent();
    return true;
}

bool cFormatResourceRowDisplayTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (!box) return false;
    const rRsrcDataViewAttr& a = mOwner->Cache(mSelector);
    switch (id) {
    case kPageBreakBox:
        cFormatResourceRow::ShowTriState(*box, a.mPageBreak);
        // Each box is filled for any selector but enabled only for the parts it applies to: page
        // break for the row, scale for the graphs, bar label for the assignment bars.
        RsrcRowDisplay_Enable(box, mSelector == cFormatResourceRow::kRow);
        return true;
    case kShowScaleBox:
        cFormatResourceRow::ShowTriState(*box, a.mScale.mShowScale);
        RsrcRowDisplay_Enable(box, mSelector == cFormatResourceRow::kPercentGraph ||
                                       mSelector == cFormatResourceRow::kHourGraph);
        return true;
    case kBarLabelBox:
        // Comes from the dialog's own state, not from the selected record.
        cFormatResourceRow::ShowTriState(*box, Int(mOwner->BarLabelState()));
        RsrcRowDisplay_Enable(box, mSelector == cFormatResourceRow::kAssignmentBars);
        return true;
    default:
        return false;
    }
}

bool cFormatResourceRowDisplayTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (!box || (id != kPageBreakBox && id != kShowScaleBox && id != kBarLabelBox)) return false;
    // A click sets the box on or off; a box left mixed stays mixed.
    const Int value = cFormatResourceRow::TriStateOf(*box);
    // Passing -1 on would overwrite the field in the cache and mark the dialog dirty without a
    // real choice.
    if (value == -1) return true;
    if (id == kPageBreakBox)
        mOwner->SetPageBreak(mSelector, value);
    else if (id == kShowScaleBox)
        mOwner->SetShowScale(mSelector, value);
    else
        mOwner->SetBarLabelState(value);
    return true;
}

bool cFormatResourceRowDisplayTab::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (!group || (id != kBackgroundGroup && id != kBottomLineGroup)) return false;
    const rRsrcDataViewAttr& a = mOwner->Cache(mSelector);
    const bool background = id == kBackgroundGroup;
    const Int option = background ? a.mBackgroundOption : a.mBottomLineOption;
    const ULong(&radios)[4] = background ? kBackgroundRadios : kBottomLineRadios;
    // Options are stored from 1 and the ids indexed from 0, so option 2 selects radios[1]. A mixed
    // option falls outside 1 to 4 and gives 0 in place of a radio's id.
    group->SetControlValue(option >= 1 && option <= 4 ? Long(radios[option - 1]) : 0);
    return true;
}

bool cFormatResourceRowDisplayTab::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (!group || (id != kBackgroundGroup && id != kBottomLineGroup)) return false;
    const bool background = id == kBackgroundGroup;
    const Int option = RsrcRowDisplay_OptionOfRadio(background ? kBackgroundRadios : kBottomLineRadios,
                                                    group->GetControlValue());
    // No radio matched, so the stored option stays; the event still counts as handled.
    if (option == 0) return true;
    if (background)
        mOwner->SetBackgroundOption(mSelector, option);
    else
        mOwner->SetBottomLineOption(mSelector, option);
    return true;
}

bool cFormatResourceRowDisplayTab::HandleColorPopUpSetup(cColorPopUp* popup, ULong id) {
    if (!popup || (id != kBackgroundColor && id != kBottomLineColor)) return false;
    const rRsrcDataViewAttr& a = mOwner->Cache(mSelector);
    if (id == kBackgroundColor) {
        popup->SetColor(mOwner->GetBackgroundColor(mSelector));
        // Option 1 is the one that makes no use of the colour. A mixed option differs from 1, so
        // the control stays enabled and a colour can be set for all the rows.
        RsrcRowDisplay_Enable(popup, a.mBackgroundOption != 1);
    } else {
        popup->SetColor(mOwner->GetBottomLineColor(mSelector));
        RsrcRowDisplay_Enable(popup, a.mBottomLineOption != 1);
    }
    return true;
}

bool cFormatResourceRowDisplayTab::HandleColorPopUpClick(cColorPopUp* popup, ULong id) {
    if (!popup || (id != kBackgroundColor && id != kBottomLineColor)) return false;
    if (id == kBackgroundColor)
        mOwner->SetBackgroundColor(mSelector, popup->GetColor());
    else
        mOwner->SetBottomLineColor(mSelector, popup->GetColor());
    return true;
}

bool cFormatResourceRowDisplayTab::HandlePatternPopUpSetup(cPatternPopUp* popup, ULong id) {
    if (!popup || (id != kBackgroundPattern && id != kBottomLinePattern)) return false;
    const rRsrcDataViewAttr& a = mOwner->Cache(mSelector);
    const bool background = id == kBackgroundPattern;
    const Int pattern = background ? a.mBackgroundPattern : a.mBottomLinePattern;
    const cZOVColor colour = background ? a.mBackgroundColor : a.mBottomLineColor;
    // A null colour, as for a mixed one, is drawn in black in the pop-up only; the cache keeps its
    // null.
    popup->SetColor(colour.IsNull() ? cZOVColor::black : colour);
    // A mixed pattern is shown as -1 with no item chosen. The click handler ignores negative ids,
    // so this marker cannot come back as a pattern.
    if (pattern == NilI) {
        popup->SetPatID(-1);
        if (cPopUpMenu* part = popup->GetPart()) part->SetControlValue(0);
    } else {
        popup->SetPatID(pattern);
    }
    RsrcRowDisplay_Enable(popup, (background ? a.mBackgroundOption : a.mBottomLineOption) != 1);
    return true;
}

bool cFormatResourceRowDisplayTab::HandlePatternPopUpClick(cPatternPopUp* popup, ULong id) {
    if (!popup || (id != kBackgroundPattern && id != kBottomLinePattern)) return false;
    const Int pattern = popup->GetPatID();
    if (pattern < 0) return true;
    if (id == kBackgroundPattern)
        mOwner->SetBackgroundPattern(mSelector, pattern);
    else
        mOwner->SetBottomLinePattern(mSelector, pattern);
    return true;
}

bool cFormatResourceRowDisplayTab::HandleLineSizePopUpSetup(cLineSizePopUp* popup, ULong id) {
    if (!popup || id != kBottomLineSize) return false;
    const rRsrcDataViewAttr& a = mOwner->Cache(mSelector);
    // The lines in the menu are drawn in the record's own colour, with black standing in for a
    // null one.
    popup->SetColor(a.mBottomLineColor.IsNull() ? cZOVColor::black : a.mBottomLineColor);
    cFormatResourceRow::ShowLineSize(*popup, a.mBottomLineSize);
    RsrcRowDisplay_Enable(popup, a.mBottomLineOption != 1);
    return true;
}

bool cFormatResourceRowDisplayTab::HandleLineSizePopUpClick(cLineSizePopUp* popup, ULong id) {
    if (!popup || id != kBottomLineSize) return false;
    const Int width = cFormatResourceRow::LineSizeStored(popup->GetLineSize());
    // A size that cannot be stored comes back as NilI and leaves the cached width alone; choosing
    // 2 stores 200.
    if (width != NilI) mOwner->SetBottomLineSize(mSelector, width);
    return true;
}

bool cFormatResourceRowDisplayTab::HandleGroupBoxSetup(cGroupBox* box, ULong id) {
    if (!box || id != kHeightsGroupBox) return false;
    // The row's title line has no heights to edit here, so the group and both spin boxes are
    // disabled together for that selector.
    RsrcRowDisplay_Enable(box, mSelector != cFormatResourceRow::kRow);
    return true;
}

bool cFormatResourceRowDisplayTab::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (!spin || (id != kExpandedSpin && id != kCollapsedSpin)) return false;
    const rRsrcDataViewAttr& a = mOwner->Cache(mSelector);
    const Int height = id == kExpandedSpin ? a.mExpandedHeight : a.mCompactedHeight;
    // NilI marks heights that differ between rows; it must not appear as a number.
    if (height == NilI)
        spin->SetAmbiguous();
    else
        spin->SetInteger(height);
    RsrcRowDisplay_Enable(spin, mSelector != cFormatResourceRow::kRow);
    return true;
}

bool cFormatResourceRowDisplayTab::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (!spin || (id != kExpandedSpin && id != kCollapsedSpin)) return false;
    const Long height = spin->GetInteger();
    // Zero, negative and larger values are ignored, so the last valid height stays in the cache
    // while the user is typing.
    if (height <= 0 || height > 32767) return true;
    rRsrcDataViewAttr& a = mOwner->Cache(mSelector);
    // Stored without a setup pass, so the box being typed in keeps its text.
    (id == kExpandedSpin ? a.mExpandedHeight : a.mCompactedHeight) = Int(height);
    // Does by hand what the skipped setup pass would have done: mark the dialog dirty and enable
    // the default button.
    mOwner->SetDirty();
    if (mOwner->mDefaultButton) mOwner->mDefaultButton->Enable();
    return true;
}
