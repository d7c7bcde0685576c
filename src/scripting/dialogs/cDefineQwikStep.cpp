#include "scripting/dialogs/cDefineQwikStep.h"

#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "scripting/macro/cMacroMgr.h"
#include "scripting/macro/cVRLMacro.h"
#include "shell/alerts/cQwikBox.h"
#include "ui/control/cEditText.h"
#include "ui/control/cStaticText.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;

namespace {

cDefineQwikStep* gDefineQwikStepShown = nullptr;
const char* const kDefineSource = "scripting/dialogs/cDefineQwikStep";

// The palette: entry 0 is not shown; 501 to 507 are headings, the rest command numbers.
const Long kPaletteTable[cDefineQwikStep::kPaletteRows + 1] = {
    0,   501, 6,     7,     1,  2,   3,  4,  5,  63, 502, 56, 13, 14, 12,  15, 503, 27,
    26,  504, 30001, 30000, 41, 505, 60, 42, 21, 22, 23,  29, 46, 20, 17,  45, 57,  9,
    10,  30,  58,    59,    11, 19,  8,  25, 49, 50, 47,  48, 18, 16, 507, 62, 44,  55,
    506, 61,  43,    36,    37, 38,  40, 35, 32, 52, 53,  54, 34, 51, 39,  33, 31,
};

constexpr Long kDefineNames = 819;
constexpr Long kDefineBuiltIns = 520;
constexpr Long kDefineMessages = 821;
constexpr Long kDefineDuplicateName = 7;

bool IsHeading(Long entry) { return entry >= 501 && entry <= 507; }
bool IsCommand(Long entry) { return (entry >= 1 && entry <= 63) || entry == 30000 || entry == 30001; }

Long NameEntry(Long entry) { return entry == 14 ? 10141 : entry; }

cStr CommandName(Long entry) {
    if (entry == 30000 || entry == 30001) return cStr(kDefineBuiltIns, entry - 29999, cStr::kXMLStrings);
    return cStr(kDefineNames, NameEntry(entry), cStr::kXMLStrings);
}

// The built-in steps have no description of their own: their name stands for it.
cStr CommandDescription(Long entry) {
    if (entry == 30000 || entry == 30001) return CommandName(entry);
    return cStr(kDefineNames, NameEntry(entry), cStr::kXMLTooltips);
}

}  // namespace

cDefineQwikStep* cDefineQwikStep::Shown() { return gDefineQwikStepShown; }

Long cDefineQwikStep::PaletteEntry(Long row) {
    return row >= 1 && row <= kPaletteRows ? kPaletteTable[row] : 0;
}

Int cDefineQwikStep::Show(cVRLMacro* macro, Long macroIndex, Int messageIndex) {
    cDefineQwikStep* previous = gDefineQwikStepShown;
    Int result = 2;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kDefineSource, __LINE__);
        ZOV::RetainPointer<cVRLMacro> held(macro);
        auto* controller = new cDefineQwikStep(window.get(), macro, macroIndex, messageIndex);
        window->AttachPaneHelper(controller);
        window->Create();
        gDefineQwikStepShown = controller;
        window->Show();
        result = controller->mResult;
    } catch (const std::exception& e) {
        W_Bug((std::string("cDefineQwikStep::Show - ") + e.what()).c_str());
        result = 2;
    } catch (...) {
        W_Bug("cDefineQwikStep::Show - failed");
        result = 2;
    }
    gDefineQwikStepShown = previous;
    return result;
}

cDefineQwikStep::cDefineQwikStep(cDialogWindow* window, cVRLMacro* macro, Long macroIndex, Int messageIndex)
    : mWindow(window), mMacro(macro), mMacroIndex(macroIndex), mMessageIndex(messageIndex) {
    if (!macro)
        throw std::invalid_argument("cDefineQwikStep::cDefineQwikStep: cVRLMacro *aMacro param is NULL");
    mOpeningName.Str_Cpy(&macro->mName);
}

template <class T>
T* cDefineQwikStep::Pane(ULong id) const {
    return mWindow ? dynamic_cast<T*>(mWindow->FindPaneByID(id)) : nullptr;
}

Long cDefineQwikStep::SelectedStep() const {
    auto* list = Pane<cListView>(kSteps);
    cListViewItem item;
    return list && list->GetSelectedItem(item) ? item.mRow : 0;
}

Long cDefineQwikStep::SelectedPaletteRow() const {
    auto* list = Pane<cListView>(kPalette);
    cListViewItem item;
    return list && list->GetSelectedItem(item) ? item.mRow : 0;
}

void cDefineQwikStep::SelectStep(Long step) {
    auto* list = Pane<cListView>(kSteps);
    if (!list) return;
    list->ClearSelection();
    if (step >= 1 && step <= list->GetRowCount()) list->SetItemSelection(step, 1, true, true);
}

void cDefineQwikStep::SelectPaletteRow(Long row) {
    auto* list = Pane<cListView>(kPalette);
    if (!list || IsHeading(PaletteEntry(row))) return;
    list->ClearSelection();
    list->SetItemSelection(row, 1, true, true);
}

void cDefineQwikStep::RedrawStep(Long step) {
    if (auto* list = Pane<cListView>(kSteps); list && step >= 1 && step <= list->GetRowCount())
        list->InvalidateRows(step, step);
}

void cDefineQwikStep::ShowDescription() {
    const Long entry = PaletteEntry(SelectedPaletteRow());
    if (auto* text = Pane<cStaticText>(kDescription))
        text->SetDescriptor(IsCommand(entry) ? CommandDescription(entry) : cStr());
}

bool cDefineQwikStep::HandleApplyButtonClick() {
    cMacroMgr* manager = mMacro->MacroObj_MacroMgr();
    if (!manager) return false;
    const bool sameAsOpening =
        mMacro->mName.Str_Length() == mOpeningName.Str_Length() && mMacro->mName.Str_Cmp(&mOpeningName) == 0;
    // Another macro of the table with the name; the macro itself is in the table when the
    // dialog opened on a failed run, and a copy being edited is not.
    bool taken = false;
    for (Long i = 1; i <= manager->MacroMgr_NumMacros() && !taken; ++i) {
        const cMacroObj* other = manager->MacroMgr_GetMacro(i);
        taken = other && other != mMacro && other->mName.Str_Length() == mMacro->mName.Str_Length() &&
                other->mName.Str_Cmp(&mMacro->mName) == 0;
    }
    if (taken && !sameAsOpening) {
        const cStr text(kDefineMessages, kDefineDuplicateName, cStr::kXMLStrings);
        cQwikBox::QwikBox_SHOW(text, cQwikBox::kOK, cQwikBox::kStop);
        return false;
    }
    mResult = 1;
    return true;
}

bool cDefineQwikStep::HandleWindowPreShow(cPane*, ULong) {
    if (mMacro->mCurStep > 0 && mMacro->mCurStep <= mMacro->MacroObj_NumCommands()) {
        SelectStep(mMacro->mCurStep);
        ShowControlsForCommand(mMacro->mCurStep);
        if (auto* text = Pane<cStaticText>(kDescription))
            text->SetDescriptor(cStr(kDefineMessages, mMessageIndex, cStr::kXMLStrings));
    } else if (mMacro->MacroObj_NumCommands() > 0) {
        SelectStep(1);
        ShowControlsForCommand(1);
    } else {
        ShowControlsForCommand(0);
    }
    return false;
}

bool cDefineQwikStep::HandleListViewSetup(cListView* list, ULong id) {
    if (id == kPalette) {
        list->SetNumberRows(kPaletteRows, true);
        cListViewItem current;
        if (!list->GetSelectedItem(current)) list->SetItemSelection(2, 1, true, true);
        ShowDescription();
        return true;
    }
    if (id == kSteps) {
        list->SetNumberRows(mMacro->MacroObj_NumCommands(), true);
        return true;
    }
    return false;
}

bool cDefineQwikStep::HandleListViewItemGet(cListView*, ULong id, cListViewItem& item) {
    if (id == kPalette) {
        const Long entry = PaletteEntry(item.mRow);
        cStr text;
        if (IsHeading(entry))
            text = cStr(kDefineNames, entry, cStr::kXMLBalloons);
        else if (IsCommand(entry)) {
            text.Str_Cpy("    ");
            const cStr name = CommandName(entry);
            text.Str_Cat(&name);
        }
        text.Str_Get(item.mText);
        return true;
    }
    if (id == kSteps) {
        cStr name;
        mMacro->MacroObj_Get_CommandName(&name, cMacroObj::kMaxName, item.mRow);
        name.Str_Get(item.mText);
        return true;
    }
    return false;
}

bool cDefineQwikStep::HandleListViewItemOkToSelect(cListView*, ULong id, cOkToSelect& ok) {
    if (id != kPalette) return false;
    if (IsHeading(PaletteEntry(ok.mRow))) ok.mOk = false;
    return true;
}

bool cDefineQwikStep::HandleListViewItemSelectionChanged(cListView*, ULong id) {
    if (id == kPalette) {
        ShowDescription();
        return true;
    }
    if (id == kSteps) {
        ShowControlsForCommand(SelectedStep());
        return true;
    }
    return false;
}

bool cDefineQwikStep::HandleListViewRowMove(cListView*, ULong id, cDragDropNotify& move) {
    if (id != kSteps) return false;
    mMacro->MacroObj_MoveCommand(move.mFromRow, move.mToRow);
    return true;
}

bool cDefineQwikStep::HandleListViewDoubleClick(cListView*, ULong id, cListViewItem&) {
    if (id == kPalette) {
        AddSelectedCommand();
        return true;
    }
    if (id == kSteps) {
        RemoveSelectedStep();
        return true;
    }
    return false;
}

void cDefineQwikStep::AddSelectedCommand() {
    const Long entry = PaletteEntry(SelectedPaletteRow());
    if (!IsCommand(entry)) return;
    const Long s = SelectedStep();
    mMacro->VRLMacro_AddCommandFrom_ResIndex(entry, s + 1);
    ValidateHelperParent();
    SelectStep(s + 1);
    if (auto* list = Pane<cListView>(kSteps)) list->InvalidateRows(1, list->GetRowCount());
    ShowControlsForCommand(s + 1);
}

void cDefineQwikStep::RemoveSelectedStep() {
    const Long s = SelectedStep();
    if (s < 1) return;
    mMacro->MacroObj_Dispose_Command(s);
    mMacro->MacroObj_DeleteCommand(s);
    ValidateHelperParent();
    auto* list = Pane<cListView>(kSteps);
    if (list) list->InvalidateRows(1, list->GetRowCount());
    const Long count = mMacro->MacroObj_NumCommands();
    const Long next = s > count ? count : s;
    SelectStep(next);
    ShowControlsForCommand(next);
}

bool cDefineQwikStep::HandlePushButtonClick(cPushButton*, ULong id) {
    switch (id) {
    case kAdd:
        AddSelectedCommand();
        return true;
    case kRemove:
        RemoveSelectedStep();
        return true;
    case kChooseFile:
        ChooseFile(SelectedStep());
        return true;
    case kSettings:
        Do_Setup(SelectedStep());
        RedrawStep(SelectedStep());
        return true;
    default:
        return false;
    }
}

bool cDefineQwikStep::HandleStaticTextSetup(cStaticText*, ULong id) { return id == kDescription; }

bool cDefineQwikStep::HandleEditTextSetup(cEditText* text, ULong id) {
    if (id != kName) return false;
    mFilling = true;
    text->SetDescriptor(mMacro->mName);
    mFilling = false;
    return true;
}

bool cDefineQwikStep::HandleEditTextModified(cEditText* text, ULong id) {
    if (mFilling) return id == kName || id == kText || id == kMacroName;
    if (id == kName) {
        text->GetDescriptor(mMacro->mName);
        return true;
    }
    if (id == kText || id == kMacroName) {
        SaveParms(SelectedStep(), true);
        return true;
    }
    return false;
}
