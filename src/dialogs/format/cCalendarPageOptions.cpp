/*
 * Runs the calendar's page options as a cycle of copying, editing and writing back. Setup copies
 * the view's stored properties into plain members, the control Setup handlers show those members,
 * and the Click and Modified handlers write the controls back into them and mark the dialog dirty.
 * The stored properties stay untouched until HandleApplyButtonClick compares, stores and flags
 * them. Radio buttons and spin boxes are matched to values by their control ids, so the constants
 * here must agree with the layout. Which controls are enabled follows from two members, the print
 * range kind and the page layout.
 */
#include "dialogs/format/cCalendarPageOptions.h"

#include <exception>
#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "dialogs/format/ViewFormatCommon.h"
#include "document/cVPlnDB.h"
#include "document/ranges/cZOVRange.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "ui/control/cClock.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cRadioButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/preview/calendar/cCalendarViewPrintPreview.h"

using namespace VADIZ;

namespace {

constexpr const char* kCalPageOptions_Source = "UI/Dialogs/uiCalendarPageOptions";
// Set only while window->Show() runs; Show clears it on the failure path too, so Shown() gives no
// pointer to a dialog that did not open.
cCalendarPageOptions* sCalPageOptions_Shown = nullptr;

// The radio buttons of a group have consecutive ids, and the group's value is the id of the chosen
// button: 1009 to 1011 stand for print range kinds 1 to 3.
enum : ULong {
    kCalPgOpt_KindGroup = 1008,
    kCalPgOpt_KindFirst = 1009,
    kCalPgOpt_RangePopup = 1012,
    kCalPgOpt_FirstDay = 1004,
    kCalPgOpt_LastDay = 1006,
    kCalPgOpt_LayoutPopup = 1033,
    kCalPgOpt_FirstGroup = 1027,
    kCalPgOpt_FirstRadio = 1028,
    kCalPgOpt_SecondGroup = 1023,
    kCalPgOpt_SecondRadio = 1024,
};
// The margin spin boxes in the properties' order.
constexpr ULong kCalPgOpt_Margins[4] = {1019, 1020, 1018, 1017};

// Gives the place of a margin's spin box in mMargins, or -1 for a foreign id, which the spin box
// handlers turn into false. Id 1018 gives 2, so the order of kCalPgOpt_Margins decides which
// stored margin a box edits.
int CalPgOpt_MarginIndex(ULong id) {
    for (int i = 0; i < 4; ++i)
        if (kCalPgOpt_Margins[i] == id) return i;
    return -1;
}

}  // namespace

cCalendarPageOptions* cCalendarPageOptions::Shown() { return sCalPageOptions_Shown; }

void cCalendarPageOptions::Show(cCalendarView* view, cZOVRangeMgr* ranges) {
    if (!view || !ranges || !view->CalViewUtil_ModelProps()) return;
    std::unique_ptr<cDialogWindow> window;
    try {
        window.reset(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kCalPageOptions_Source, __LINE__);
        auto dialog = std::make_unique<cCalendarPageOptions>(window.get());
        // The members are filled before Create, since the control handlers read them to set up the
        // controls.
        dialog->Setup(view, ranges);
        window->AttachPaneHelper(dialog.get());
        // The unique_ptr gives the helper up only after the attach, so an exception before this
        // point still deletes it.
        cCalendarPageOptions* d = dialog.release();
        window->Create();
        sCalPageOptions_Shown = d;
        window->Show();
    } catch (const std::exception& e) {
        W_Bug((std::string("cCalendarPageOptions::Show - ") + e.what()).c_str());
    }
    sCalPageOptions_Shown = nullptr;
}

void cCalendarPageOptions::Setup(cCalendarView* view, cZOVRangeMgr* ranges) {
    mView = view;
    mRanges = ranges;
    mProps = view ? view->CalViewUtil_ModelProps() : nullptr;
    if (!mProps) return;
    const cCalViewProp& p = *mProps;
    mPrintRangeKind = p.mPrintRange;
    mPageLayout = p.mPageLayout;
    mFirstOption = p.mPageVAlign;
    mSecondOption = p.mPageHAlign;
    // The stored days count only as a pair: if either is unset, both fall back to the calendar's
    // own range.
    if (p.mPrintStart == NilL || p.mPrintFinish == NilL) {
        mCustomFirstDay = p.mRangeStart;
        mCustomLastDay = p.mRangeFinish;
    } else {
        mCustomFirstDay = p.mPrintStart;
        mCustomLastDay = p.mPrintFinish;
    }
    // Margins are stored in hundredths, so a stored 50 is shown as 0.5.
    for (int i = 0; i < 4; ++i) mMargins[i] = p.mMargins[i] / 100.0;
    // The pop-up works with positions that count from 1, the properties with range ids. A position
    // outside the manager's list becomes 0, which means that no range is chosen.
    const Long position = ranges ? ranges->ZOVRangeMgr_Position_From_ID(p.mPrintRangeID) : 0;
    mNamedRangePosition =
        position > 0 && ranges && position <= ranges->ZOVRangeMgr_NumRanges() ? position : 0;
}

// Writes the members into the view's properties and notes on the way whether a value differs. Each
// comparison has to come before its assignment, or the difference would be lost and the document
// not flagged. It returns true also when there are no properties to write.
bool cCalendarPageOptions::HandleApplyButtonClick() {
    if (!mProps) return true;
    cCalViewProp& p = *mProps;
    bool changed = p.mPrintRange != mPrintRangeKind || p.mPageLayout != mPageLayout ||
                   p.mPageVAlign != mFirstOption || p.mPageHAlign != mSecondOption;
    p.mPrintRange = mPrintRangeKind;
    p.mPageLayout = mPageLayout;
    p.mPageVAlign = mFirstOption;
    p.mPageHAlign = mSecondOption;
    if (mView) mView->CalViewUtil_Calc_RowsCols(false, true);
    // The typed days are stored only for kind 3, so choosing another kind leaves the stored pair
    // as it was. With a first day of 120 and a last day of 110, both stored days become 120.
    if (mPrintRangeKind == 3) {
        // A last day before the first prints the first day alone.
        const Long last = mCustomLastDay < mCustomFirstDay ? mCustomFirstDay : mCustomLastDay;
        changed = changed || p.mPrintStart != mCustomFirstDay || p.mPrintFinish != last;
        p.mPrintStart = mCustomFirstDay;
        p.mPrintFinish = last;
    }
    for (int i = 0; i < 4; ++i) {
        // A margin shown as it was keeps its stored value: hundredths need not come back exactly.
        if (mMargins[i] == p.mMargins[i] / 100.0) continue;
        p.mMargins[i] = mMargins[i] * 100.0;
        changed = true;
    }
    // The position is checked again against the present number of ranges before it is turned into
    // an id; no choice, or a position past the end, stores id 0.
    const Long id =
        mRanges && mNamedRangePosition >= 1 && mNamedRangePosition <= mRanges->ZOVRangeMgr_NumRanges()
            ? mRanges->ZOVRangeMgr_ID_From_Position(mNamedRangePosition)
            : 0;
    changed = changed || p.mPrintRangeID != id;
    p.mPrintRangeID = id;
    if (changed && mView)
        if (cVPlnDB* db = mView->utilDB()) db->DB_Flag_Mod(true, nullptr);
    // The front print preview has its page breaks rebuilt whether or not a value changed.
    if (cCalendarViewPrintPreview* preview = cCalendarViewPrintPreview::frontCalendarViewPrintPreview(true))
        preview->PgE_Rebuild_PgBreaks(true, false);
    return true;
}

// Turns a stored value into the id of its button. Kind 3 gives 1009 + 3 - 1 = 1011; the second
// option starts at -1, so -1 gives 1024 and 1 gives 1026.
bool cCalendarPageOptions::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    // A stored value outside the group's list shows no button.
    if (id == kCalPgOpt_KindGroup)
        group->SetControlValue(
            mPrintRangeKind >= 1 && mPrintRangeKind <= 3 ? kCalPgOpt_KindFirst + mPrintRangeKind - 1 : 0);
    else if (id == kCalPgOpt_FirstGroup)
        group->SetControlValue(mFirstOption >= 0 && mFirstOption <= 2 ? kCalPgOpt_FirstRadio + mFirstOption
                                                                      : 0);
    else if (id == kCalPgOpt_SecondGroup)
        group->SetControlValue(
            mSecondOption >= -1 && mSecondOption <= 1 ? kCalPgOpt_SecondRadio + mSecondOption + 1 : 0);
    else
        return false;
    // Page layout 3 disables the choice of days; the kind buttons, the range pop-up and the clocks
    // test the same condition.
    if (id == kCalPgOpt_KindGroup) ViewFormat_ShowEnable(group, mPageLayout != 3);
    return true;
}

// Reverses the mapping of HandleControlGroupSetup; a value that is no button of the group leaves
// the member unchanged. Only a new print range kind asks for validation, because the range pop-up
// and the clocks are enabled by it.
bool cCalendarPageOptions::HandleControlGroupClick(cControlGroup* group, ULong id) {
    const Long v = group->GetControlValue();
    if (id == kCalPgOpt_KindGroup) {
        if (v >= Long(kCalPgOpt_KindFirst) && v <= Long(kCalPgOpt_KindFirst) + 2)
            mPrintRangeKind = Int(v - kCalPgOpt_KindFirst + 1);
        ValidateHelperParent();
    } else if (id == kCalPgOpt_FirstGroup) {
        if (v >= Long(kCalPgOpt_FirstRadio) && v <= Long(kCalPgOpt_FirstRadio) + 2)
            mFirstOption = Int(v - kCalPgOpt_FirstRadio);
    } else if (id == kCalPgOpt_SecondGroup) {
        if (v >= Long(kCalPgOpt_SecondRadio) && v <= Long(kCalPgOpt_SecondRadio) + 2)
            mSecondOption = Int(v - kCalPgOpt_SecondRadio - 1);
    } else {
        return false;
    }
    SetDirty();
    return true;
}

bool cCalendarPageOptions::HandleRadioButtonSetup(cRadioButton* button, ULong id) {
    if (id >= kCalPgOpt_KindFirst && id <= kCalPgOpt_KindFirst + 2) {
        ViewFormat_ShowEnable(button, mPageLayout != 3);
        return true;
    }
    return (id >= kCalPgOpt_FirstRadio && id <= kCalPgOpt_FirstRadio + 2) ||
           (id >= kCalPgOpt_SecondRadio && id <= kCalPgOpt_SecondRadio + 2);
}

bool cCalendarPageOptions::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id == kCalPgOpt_LayoutPopup) {
        popup->SetControlValue(mPageLayout);
        return true;
    }
    if (id != kCalPgOpt_RangePopup) return false;
    // The names are loaded only when named ranges are in use. A range that cannot be fetched still
    // adds an empty name, so that item n of the pop-up remains range n.
    if (mPrintRangeKind == 2) {
        popup->ClearStrings();
        std::vector<std::wstring> names;
        for (Long n = 1; mRanges && n <= mRanges->ZOVRangeMgr_NumRanges(); ++n) {
            std::wstring name;
            if (cZOVRange* range = mRanges->ZOVRangeMgr_GetRange(n)) {
                cStr text;
                range->ZOVRange_Get_Name(text);
                text.Str_Get(name);
            }
            names.push_back(name);
        }
        if (!names.empty()) popup->AddStrings(names);
        popup->SetControlValue(mNamedRangePosition);
    }
    ViewFormat_ShowEnable(popup, mPrintRangeKind == 2 && mPageLayout != 3);
    return true;
}

bool cCalendarPageOptions::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (id == kCalPgOpt_LayoutPopup) {
        mPageLayout = Int(popup->GetControlValue());
        // Other controls take their enabled state from the page layout, so they have to be set up
        // again.
        ValidateHelperParent();
    } else if (id == kCalPgOpt_RangePopup) {
        mNamedRangePosition = popup->GetControlValue();
    } else {
        return false;
    }
    SetDirty();
    return true;
}

bool cCalendarPageOptions::HandleClockSetup(cClock* clock, ULong id) {
    // Both clocks share this handler and are open for input only with kind 3, the typed days.
    if (id != kCalPgOpt_FirstDay && id != kCalPgOpt_LastDay) return false;
    clock->SetControlValue(id == kCalPgOpt_FirstDay ? mCustomFirstDay : mCustomLastDay);
    ViewFormat_ShowEnable(clock, mPrintRangeKind == 3 && mPageLayout != 3);
    return true;
}

bool cCalendarPageOptions::HandleClockClick(cClock* clock, ULong id) {
    if (id == kCalPgOpt_FirstDay)
        mCustomFirstDay = clock->GetControlValue();
    else if (id == kCalPgOpt_LastDay)
        mCustomLastDay = clock->GetControlValue();
    else
        return false;
    SetDirty();
    return true;
}

bool cCalendarPageOptions::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    const int i = CalPgOpt_MarginIndex(id);
    if (i < 0) return false;
    spin->SetFloat(mMargins[i]);
    return true;
}

bool cCalendarPageOptions::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    const int i = CalPgOpt_MarginIndex(id);
    if (i < 0) return false;
    mMargins[i] = spin->GetFloat();
    SetDirty();
    return true;
}

bool cCalendarPageOptions::HandleGroupBoxSetup(cGroupBox* box, ULong id) {
    // The group with the placement options applies to page layout 2 alone, while the print range
    // group is disabled only by layout 3.
    if (id == 1022)
        ViewFormat_ShowEnable(box, mPageLayout == 2);
    else if (id == 1003)
        ViewFormat_ShowEnable(box, mPageLayout != 3);
    else if (id == 1013)
        ViewFormat_ShowEnable(box, true);
    else
        return false;
    return true;
}

bool cCalendarPageOptions::HandleStaticTextSetup(cStaticText* text, ULong id) {
    switch (id) {
    case 1005:
    case 1007:
    case 1014:
    case 1015:
    case 1016:
    case 1021:
    case 1031:
    case 1032:
    case 1034:
        ViewFormat_ShowEnable(text, true);
        return true;
    default:
        return false;
    }
}

bool cCalendarPageOptions::HandleViewSetup(cView*, ULong id) { return id == 1002; }
