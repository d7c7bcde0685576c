/*
 * Maps the tab's controls to fields of the owning cFormatItem, which holds all the state. Setup
 * handlers read a field, show it and in many cases enable the control by item kind, dialog mode or
 * a related choice. Click and modified handlers write the field back and then notify the owner. A
 * handler returns true for an id it knows and false for others. Fields can hold kMixed, which
 * setup shows as a third check state, no radio or an empty box.
 */
#include "dialogs/format/cFormatItemDisplayTab.h"

#include <algorithm>

#include "dialogs/format/cFormatItem.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"

using namespace VADIZ;

namespace {

// Control values of a check box; they differ from the 0 and 1 kept in the owner's alignment
// fields, so the handlers translate both ways.
constexpr Long kFormatItemDisplay_On = 2;
constexpr Long kFormatItemDisplay_Off = 8;
constexpr Long kFormatItemDisplay_Mixed = 4;

void FormatItemDisplay_Enable(cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Enable();
    else
        pane->Disable();
}

// Returns the address of the owner's field so that setup and click share one mapping; a null
// result tells the caller that the id is no alignment box.
Long* FormatItemDisplay_Bit(cFormatItem& d, ULong id) {
    switch (id) {
    case cFormatItemDisplayTab::kAlignStartCheck:
        return &d.mAlignStart;
    case cFormatItemDisplayTab::kAlignEndCheck:
        return &d.mAlignEnd;
    case cFormatItemDisplayTab::kAlignTopCheck:
        return &d.mAlignTop;
    case cFormatItemDisplayTab::kAlignBottomCheck:
        return &d.mAlignBottom;
    default:
        return nullptr;
    }
}

// Start and end, top and bottom exclude each other.
Long* FormatItemDisplay_Partner(cFormatItem& d, ULong id) {
    switch (id) {
    case cFormatItemDisplayTab::kAlignStartCheck:
        return &d.mAlignEnd;
    case cFormatItemDisplayTab::kAlignEndCheck:
        return &d.mAlignStart;
    case cFormatItemDisplayTab::kAlignTopCheck:
        return &d.mAlignBottom;
    case cFormatItemDisplayTab::kAlignBottomCheck:
        return &d.mAlignTop;
    default:
        return nullptr;
    }
}

}  // namespace

Long cFormatItemDisplayTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

bool cFormatItemDisplayTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    const Long* bit = FormatItemDisplay_Bit(*mOwner, id);
    if (!bit) return false;
    // Mixed is tested before the on/off test, so a mixed field is never shown as simply checked or
    // unchecked.
    box->SetControlValue(*bit == cFormatItem::kMixed ? kFormatItemDisplay_Mixed
                         : *bit                      ? kFormatItemDisplay_On
                                                     : kFormatItemDisplay_Off);
    // Top and bottom alignment can be changed for pictures only; the start and end boxes keep
    // their enabled state.
    if (id == kAlignTopCheck || id == kAlignBottomCheck)
        FormatItemDisplay_Enable(box, mOwner->ItemKind() == cFormatItem::kPictures);
    return true;
}

bool cFormatItemDisplayTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    Long* bit = FormatItemDisplay_Bit(*mOwner, id);
    if (!bit) return false;
    // Only the checked value counts as on: 2 stores 1, while both 8 and 4 store 0, so a click ends
    // the mixed state.
    const bool on = box->GetControlValue() == kFormatItemDisplay_On;
    Long* partner = FormatItemDisplay_Partner(*mOwner, id);
    // Checking one edge clears its opposite only if that is exactly 1. With end at 1, checking
    // start leaves start 1 and end 0; a mixed opposite stays mixed.
    if (on && partner && *partner == 1) *partner = 0;
    *bit = on ? 1 : 0;
    mOwner->Changed();
    return true;
}

bool cFormatItemDisplayTab::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    switch (id) {
    case kPlacementGroup: {
        const Long c = mOwner->mPlacementChoice;
        // Choices 2 to 6 index the radio table from 0, so choice 4 selects entry 2, radio 1011.
        // Any other choice selects no radio, and the range test keeps the index inside the table.
        group->SetControlValue(c >= 2 && c <= 6 ? Long(kPlacementRadios[c - 2]) : 0);
        FormatItemDisplay_Enable(group, mOwner->ItemKind() == cFormatItem::kTextBlocks);
        return true;
    }
    case kAttachGroup:
        group->SetControlValue(mOwner->mAttachChoice == 2   ? Long(kAttachOffRadio)
                               : mOwner->mAttachChoice == 3 ? Long(kAttachOnRadio)
                                                            : 0);
        FormatItemDisplay_Enable(group, mOwner->DialogMode() == cFormatItem::kScheduleView);
        return true;
    case kPagesGroup:
        group->SetControlValue(mOwner->mPagesChoice == 2   ? Long(kEveryPageRadio)
                               : mOwner->mPagesChoice == 3 ? Long(kShownPageRadio)
                               : mOwner->mPagesChoice == 4 ? Long(kRangeRadio)
                                                           : 0);
        return true;
    default:
        return false;
    }
}

bool cFormatItemDisplayTab::HandleControlGroupClick(cControlGroup* group, ULong id) {
    const ULong v = ULong(group->GetControlValue());
    switch (id) {
    case kPlacementGroup:
        // Reverse of the setup mapping: radio 1012 is entry 3 and stores choice 5. A value that
        // matches no radio leaves the choice as it was.
        for (Long k = 0; k < 5; ++k)
            if (kPlacementRadios[k] == v) mOwner->mPlacementChoice = k + 2;
        break;
    case kAttachGroup:
        if (v == kAttachOffRadio) mOwner->mAttachChoice = 2;
        if (v == kAttachOnRadio) mOwner->mAttachChoice = 3;
        break;
    case kPagesGroup:
        if (v == kEveryPageRadio) mOwner->mPagesChoice = 2;
        if (v == kShownPageRadio) mOwner->mPagesChoice = 3;
        if (v == kRangeRadio) {
            mOwner->mPagesChoice = 4;
            // A range chosen anew starts on page 1.
            if (mOwner->mFirstPage < 1 && mOwner->mFirstPage != cFormatItem::kMixed) mOwner->mFirstPage = 1;
            // Runs after the first page has been settled, so the range cannot end before it
            // starts: first 3 and last 2 become 3 and 3. A mixed last page is left alone.
            if (mOwner->mLastPage < mOwner->mFirstPage && mOwner->mLastPage != cFormatItem::kMixed)
                mOwner->mLastPage = mOwner->mFirstPage;
        }
        break;
    default:
        return false;
    }
    mOwner->Changed();
    return true;
}

bool cFormatItemDisplayTab::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    Long value = 0;
    switch (id) {
    case kFirstPageSpin:
        value = mOwner->mFirstPage;
        // The page numbers matter only for the range choice, 4, so both page boxes and their
        // captions are enabled by that same test.
        FormatItemDisplay_Enable(spin, mOwner->mPagesChoice == 4);
        break;
    case kLastPageSpin:
        value = mOwner->mLastPage;
        FormatItemDisplay_Enable(spin, mOwner->mPagesChoice == 4);
        break;
    case kValue1Spin:
        value = mOwner->mValue1;
        break;
    case kValue2Spin:
        value = mOwner->mValue2;
        break;
    default:
        return false;
    }
    // A mixed value is shown as an empty box, which HandleSpinBoxModified in turn reads as no
    // change.
    spin->SetInteger(value == cFormatItem::kMixed ? NilL : value);
    return true;
}

bool cFormatItemDisplayTab::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    const Long v = spin->GetInteger();
    // An emptied box keeps the value (or the mixed state) it had.
    if (v == NilL)
        return id == kFirstPageSpin || id == kLastPageSpin || id == kValue1Spin || id == kValue2Spin;
    switch (id) {
    case kFirstPageSpin:
        // Page numbers go through the owner's setters and return at once, bypassing the SetDirty
        // call below that serves the two plain values.
        mOwner->SetFirstPage(v);
        return true;
    case kLastPageSpin:
        mOwner->SetLastPage(v);
        return true;
    case kValue1Spin:
        // The first value cannot be negative, so -5 is stored as 0; the second may be negative,
        // within a symmetric range.
        mOwner->mValue1 = std::clamp<Long>(v, 0, MaxUI);
        break;
    case kValue2Spin:
        mOwner->mValue2 = std::clamp<Long>(v, -MaxI, MaxI);
        break;
    default:
        return false;
    }
    mOwner->SetDirty();
    return true;
}

bool cFormatItemDisplayTab::HandleGroupBoxSetup(cGroupBox* box, ULong id) {
    switch (id) {
    case kValuesBox: {
        const bool text = mOwner->ItemKind() == cFormatItem::kTextBlocks;
        // For text blocks the values apply unless the placement choice is 2, the first radio. For
        // other kinds one of top and bottom must differ from 0, so a mixed edge also enables the
        // box.
        const bool on =
            text ? mOwner->mPlacementChoice != 2 : !(mOwner->mAlignTop == 0 && mOwner->mAlignBottom == 0);
        FormatItemDisplay_Enable(box, on);
        return true;
    }
    case kPagesBox:
        FormatItemDisplay_Enable(box, mOwner->DialogMode() == cFormatItem::kPrintPreview);
        return true;
    case kAttachBox:
    case kPlacementBox:
        FormatItemDisplay_Enable(box, mOwner->DialogMode() == cFormatItem::kScheduleView);
        return true;
    default:
        return false;
    }
}

bool cFormatItemDisplayTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id == kFromText || id == kToText) {
        FormatItemDisplay_Enable(text, mOwner->mPagesChoice == 4);
        return true;
    }
    return id == kValue1Text || id == kValue2Text;
}
