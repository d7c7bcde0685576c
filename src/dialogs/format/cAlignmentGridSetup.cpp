/*
 * Edits the alignment grid of a schedule or resource view: a time grid kept per schedule unit, and
 * a row grid that only the schedule view offers. The constructor copies the report's settings into
 * members, the setup handlers show them, and the click and spin handlers change only the members
 * and the enabling of controls. The report is written in HandleApplyButtonClick, so a cancelled
 * dialog leaves it unchanged. Show runs the window and reports whether OK closed it.
 */
#include "dialogs/format/cAlignmentGridSetup.h"

#include <exception>
#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/report/cSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

using namespace VADIZ;

namespace {

constexpr const char* kAlignmentGrid_Source = "UI/Dialogs/uiAlignmentGridSetup";
// The time-unit pop-up in its order: minute, then hour to year.
constexpr Int kAlignmentGrid_Units[7] = {9, 1, 2, 3, 4, 5, 6};
constexpr Int kAlignmentGrid_GridEntries = 7;

cAlignmentGridSetup* sAlignmentGrid_Shown = nullptr;

// Null is accepted because the enabling methods may run before setup has stored every control.
void AlignmentGrid_Enable(cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Enable();
    else
        pane->Disable();
}

// Gives 0 for an id that is not a row radio, which the click handler takes as "keep the present
// option". AlignmentGrid_RowRadio is the inverse.
Int AlignmentGrid_RowOption(ULong radio) {
    switch (radio) {
    case cAlignmentGridSetup::kNoRowGridRadio:
        return 1;
    case cAlignmentGridSetup::kRowMiddleRadio:
        return 2;
    case cAlignmentGridSetup::kRowTextLinesRadio:
        return 3;
    case cAlignmentGridSetup::kRowStepsRadio:
        return 4;
    default:
        return 0;
    }
}

ULong AlignmentGrid_RowRadio(Int option) {
    switch (option) {
    case 1:
        return cAlignmentGridSetup::kNoRowGridRadio;
    case 2:
        return cAlignmentGridSetup::kRowMiddleRadio;
    case 3:
        return cAlignmentGridSetup::kRowTextLinesRadio;
    case 4:
        return cAlignmentGridSetup::kRowStepsRadio;
    default:
        return 0;
    }
}

}  // namespace

cAlignmentGridSetup* cAlignmentGridSetup::Shown() { return sAlignmentGrid_Shown; }

// Entries count from 1 and the table from 0: unit 9 is entry 1 and unit 1 is entry 2. A unit
// outside the table gives 0, no entry; EntryUnit likewise gives 0 for an entry outside 1-7.
Long cAlignmentGridSetup::UnitEntry(Int unit) {
    for (Long k = 0; k < 7; ++k)
        if (kAlignmentGrid_Units[k] == unit) return k + 1;
    return 0;
}

Int cAlignmentGridSetup::EntryUnit(Long entry) {
    return entry >= 1 && entry <= 7 ? kAlignmentGrid_Units[entry - 1] : 0;
}

// False covers a null view, a dialog closed without OK and a logged exception alike, so the caller
// cannot tell them apart.
bool cAlignmentGridSetup::Show(cVPlnSRE* view, Int kind) {
    if (!view) return false;
    // Remembered so that a dialog opened while another is on screen puts the outer one back when
    // it ends.
    cAlignmentGridSetup* outer = sAlignmentGrid_Shown;
    bool ok = false;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kAlignmentGrid_Source, __LINE__);
        auto dialog = std::make_unique<cAlignmentGridSetup>(window.get(), view, kind);
        dialog->Adjust_ForResourceView();
        window->AttachPaneHelper(dialog.get());
        // Released only after the attach, so that an exception up to that point still frees the
        // controller.
        cAlignmentGridSetup* d = dialog.release();
        window->Create();
        sAlignmentGrid_Shown = d;
        window->Show();
        ok = window->mLastButtonID == cDialogWindow::kOkButton;
    } catch (const std::exception& e) {
        W_Bug((std::string("cAlignmentGridSetup::Show - ") + e.what()).c_str());
    }
    // Must follow the try block: the destructor may have set the pointer to null by then, and this
    // restores the outer dialog.
    sAlignmentGrid_Shown = outer;
    return ok;
}

// Any kind other than kResourceView is treated as the schedule view. A view without a report
// throws, which Show logs and answers with false.
cAlignmentGridSetup::cAlignmentGridSetup(cDialogWindow* window, cVPlnSRE* view, Int kind)
    : mWindow(window), mView(view), mKind(kind == kResourceView ? kResourceView : kScheduleView) {
    mReport = view ? view->SRE_SRpt() : nullptr;
    if (!mReport) throw cZOVException("mSRpt is NULL", kAlignmentGrid_Source, __LINE__);
    mUnitIndex = mReport->SRpt_SchedUnits();
    // The index picks which unit's time grid is read here and written on OK; a value outside 0-6
    // falls back to 0.
    if (mUnitIndex < 0 || mUnitIndex >= kAlignmentGrid_GridEntries) mUnitIndex = 0;
    mTimeOption = mReport->SRpt_GridMode(mUnitIndex);
    mTimeCount = mReport->SRpt_GridCount(mUnitIndex);
    mTimeUnit = mReport->SRpt_GridUnit(mUnitIndex);
    mRowOption = mReport->SRpt_AlignGridKind();
    mRowCount = mReport->SRpt_AlignGridSpacing();
    mRowField = mReport->SRpt_AlignGridTextField();
    // The row grid's text lines follow a bar field shown in a column.
    if (const cDynVLT* columns = mReport->SRpt_ColTbl()) {
        for (Long id = 1; id <= columns->mNumLines; ++id) {
            UInt file = 0, field = 0;
            mReport->SRpt_ColID_FileID_FldID(UInt(id), &file, &field);
            // Fields are kept in column order, so pop-up entry n stands for mColumnFields[n - 1].
            // Columns of other files are skipped and take no entry.
            if (file == kBarsFile) mColumnFields.push_back(field);
        }
    }
}

cAlignmentGridSetup::~cAlignmentGridSetup() {
    if (sAlignmentGrid_Shown == this) sAlignmentGrid_Shown = nullptr;
}

// Closes the gap that the hidden row controls would leave, by moving the note up to the row box's
// place.
void cAlignmentGridSetup::Adjust_ForResourceView() {
    if (mKind != kResourceView || !mWindow) return;
    // Every pane is looked up before any is moved, so an incomplete layout stays as it is rather
    // than half adjusted.
    for (ULong id = kContentView; id <= kRowColumnPopUp; ++id)
        if (!mWindow->FindPaneByID(id)) return;
    cPane* note = mWindow->FindPaneByID(kNoteText);
    if (!note) return;
    // Negative when the note lies below the row box: with the box at 120 and the note at 260 it is
    // -140, so the note moves to 120 and the content and window each lose 140 in height.
    const Long d = mWindow->FindPaneByID(kRowBox)->GetFrameLocation().y - note->GetFrameLocation().y;
    note->MoveFrameBy(0, d, false);
    mWindow->FindPaneByID(kContentView)->ResizeFrameBy(0, d, false);
    cPaneInfo info = mWindow->GetPaneInfo();
    info.mSize.height += d;
    mWindow->SetPaneInfo(info);
}

void cAlignmentGridSetup::EnableTime() {
    const bool on = mTimeOption == 2;
    AlignmentGrid_Enable(mTimeCountSpin, on);
    AlignmentGrid_Enable(mTimeUnitPopUp, on);
}

// The count and its label belong to option 4 and the column pop-up to option 3; options 1 and 2
// disable all three.
void cAlignmentGridSetup::EnableRow() {
    AlignmentGrid_Enable(mRowCountSpin, mRowOption == 4);
    AlignmentGrid_Enable(mRowCountLabel, mRowOption == 4);
    AlignmentGrid_Enable(mRowColumnPopUp, mRowOption == 3);
}

bool cAlignmentGridSetup::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (id == kTimeGroup) {
        // An option other than 1 or 2 selects neither radio, and OK then leaves the time grid
        // alone.
        group->SetControlValue(mTimeOption == 1   ? Long(kNoTimeGridRadio)
                               : mTimeOption == 2 ? Long(kTimeGridRadio)
                                                  : 0);
        return true;
    }
    if (id == kRowGroup) {
        if (mKind == kResourceView) group->Hide();
        group->SetControlValue(Long(AlignmentGrid_RowRadio(mRowOption)));
        return true;
    }
    return false;
}

bool cAlignmentGridSetup::HandleControlGroupClick(cControlGroup* group, ULong id) {
    const ULong v = ULong(group->GetControlValue());
    if (id == kTimeGroup) {
        if (v == kNoTimeGridRadio) mTimeOption = 1;
        if (v == kTimeGridRadio) {
            mTimeOption = 2;
            // Puts the last accepted count back in the box, replacing an entry that was out of
            // range.
            if (mTimeCountSpin) mTimeCountSpin->SetInteger(mTimeCount);
        }
        EnableTime();
        SetDirty();
        return true;
    }
    if (id == kRowGroup) {
        if (const Int option = AlignmentGrid_RowOption(v)) mRowOption = option;
        if (mRowOption == 4 && mRowCountSpin) mRowCountSpin->SetInteger(mRowCount);
        EnableRow();
        SetDirty();
        return true;
    }
    return false;
}

bool cAlignmentGridSetup::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (id == kTimeCountSpin) {
        mTimeCountSpin = spin;
        spin->SetInteger(mTimeCount);
        AlignmentGrid_Enable(spin, mTimeOption == 2);
        return true;
    }
    if (id == kRowCountSpin) {
        mRowCountSpin = spin;
        if (mKind == kResourceView) spin->Hide();
        spin->SetInteger(mRowCount);
        AlignmentGrid_Enable(spin, mRowOption == 4);
        return true;
    }
    return false;
}

// Both counts divide when the views snap, so a count below 1 never leaves the spin box.
bool cAlignmentGridSetup::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (id != kTimeCountSpin && id != kRowCountSpin) return false;
    const Long v = spin->GetInteger();
    // An entry out of range is ignored: 0 typed after 5 leaves the count at 5. The upper limit
    // also keeps the cast to Int from overflowing.
    if (v >= 1 && v <= MaxI) (id == kTimeCountSpin ? mTimeCount : mRowCount) = Int(v);
    SetDirty();
    return true;
}

bool cAlignmentGridSetup::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id == kTimeUnitPopUp) {
        mTimeUnitPopUp = popup;
        popup->SetControlValue(UnitEntry(mTimeUnit));
        AlignmentGrid_Enable(popup, mTimeOption == 2);
        return true;
    }
    if (id == kRowColumnPopUp) {
        mRowColumnPopUp = popup;
        if (mKind == kResourceView) popup->Hide();
        // Names are loaded only when the pop-up does not already hold as many strings as there are
        // bar fields. The loop uses the same order and filter as the constructor, which keeps
        // entries and mColumnFields in step.
        if (popup->GetStringCount() != Long(mColumnFields.size())) {
            popup->ClearStrings();
            std::vector<std::wstring> names;
            for (Long id2 = 1; mReport->SRpt_ColTbl() && id2 <= mReport->SRpt_ColTbl()->mNumLines; ++id2) {
                UInt file = 0, field = 0;
                mReport->SRpt_ColID_FileID_FldID(UInt(id2), &file, &field);
                if (file != kBarsFile) continue;
                cStr name;
                mReport->SRpt_ColID_Col_Name(UInt(id2), &name);
                std::wstring text;
                name.Str_Get(text);
                names.push_back(text);
            }
            popup->AddStrings(names);
        }
        Long entry = 0;
        // The search runs to the end, so if two columns show the same field the later one is
        // selected. With no match the entry stays 0.
        for (size_t k = 0; k < mColumnFields.size(); ++k)
            if (mColumnFields[k] == mRowField) entry = Long(k + 1);
        popup->SetControlValue(entry);
        AlignmentGrid_Enable(popup, mRowOption == 3);
        return true;
    }
    return false;
}

bool cAlignmentGridSetup::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    const Long v = popup->GetControlValue();
    if (id == kTimeUnitPopUp) {
        // A pop-up value without a unit gives 0 and keeps the previous unit.
        if (const Int unit = EntryUnit(v)) mTimeUnit = unit;
        SetDirty();
        return true;
    }
    if (id == kRowColumnPopUp) {
        // The range test covers an empty field list as well, where no entry is valid and the old
        // field stays.
        if (v >= 1 && size_t(v) <= mColumnFields.size()) mRowField = mColumnFields[size_t(v - 1)];
        SetDirty();
        return true;
    }
    return false;
}

bool cAlignmentGridSetup::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id == kRowCountLabel) {
        mRowCountLabel = text;
        if (mKind == kResourceView) text->Hide();
        AlignmentGrid_Enable(text, mRowOption == 4);
        return true;
    }
    return id == kNoteText;
}

bool cAlignmentGridSetup::HandleGroupBoxSetup(cGroupBox* box, ULong id) {
    if (id == kRowBox) {
        if (mKind == kResourceView) box->Hide();
        return true;
    }
    return id == kTimeBox;
}

// Writes the members to the report, then updates the views and marks the document modified.
bool cAlignmentGridSetup::HandleApplyButtonClick() {
    if (mTimeOption == 2)
        mReport->SRpt_Set_Grid(mUnitIndex, 2, mTimeCount, mTimeUnit);
    else if (mTimeOption == 1)
        mReport->SRpt_Set_Grid(mUnitIndex, 1, mReport->SRpt_GridCount(mUnitIndex),
                               mReport->SRpt_GridUnit(mUnitIndex));
    // The row controls are hidden for a resource view, so its row grid settings are not written.
    if (mKind == kScheduleView) {
        switch (mRowOption) {
        case 1:
        case 2:
            mReport->SRpt_Set_AlignGridKind(mRowOption);
            break;
        case 3:
            mReport->SRpt_Set_AlignGridKind(3);
            mReport->SRpt_Set_AlignGridTextField(mRowField);
            break;
        case 4: {
            mReport->SRpt_Set_AlignGridKind(4);
            // Reads the box itself, so a valid number counts even if no modified event has
            // delivered it. Otherwise the last accepted count is stored: 0 in the box with 3 in
            // mRowCount stores 3.
            const Long shown = mRowCountSpin ? mRowCountSpin->GetInteger() : mRowCount;
            mReport->SRpt_Set_AlignGridSpacing(Int(shown >= 1 && shown <= MaxI ? shown : mRowCount));
            break;
        }
        default:
            break;
        }
    }
    // While the grid is not shown, its new settings call for no view update.
    if (mReport->SRpt_ShowAlignGrid()) mReport->SRpt_VDate_All_SREs(0, 1);
    if (cVPlnDB* db = mView->utilDB()) db->DB_Flag_Mod(true, nullptr);
    return true;
}
