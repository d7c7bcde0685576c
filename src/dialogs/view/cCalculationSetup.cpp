#include "dialogs/view/cCalculationSetup.h"

#include <cstring>
#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/cDB.h"
#include "database/field/cFld.h"
#include "database/formula/cCalculation.h"
#include "database/formula/cFuncListVLT.h"
#include "ui/alert/cQwikBox.h"
#include "ui/control/cEditText.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cStaticText.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

using namespace VADIZ;

namespace {

cCalculationSetup* sShownCalculationSetup = nullptr;

// Field classes the formula cannot read: resource rates, constraint types, task calendars.
constexpr Int kCalcSetup_RateFldType = 1009;
constexpr Int kCalcSetup_ConstraintTypeFldType = 1020;
constexpr Int kCalcSetup_TaskCalendarFldType = 1023;
// The bars file and its constraint moment (date and time), which formulas do not offer.
constexpr Long kCalcSetup_BarsFile = 1;
constexpr Long kCalcSetup_ConstraintDate = 38;
constexpr Long kCalcSetup_ConstraintTime = 39;

// The edit text keeps line breaks as CR LF; the calculation as CR.
std::wstring CalcSetup_CR_To_CRLF(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        out.push_back(text[i]);
        if (text[i] == L'\r' && (i + 1 >= text.size() || text[i + 1] != L'\n')) out.push_back(L'\n');
    }
    return out;
}

std::wstring CalcSetup_CRLF_To_CR(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\n' && i > 0 && text[i - 1] == L'\r') continue;
        out.push_back(text[i] == L'\n' ? L'\r' : text[i]);
    }
    return out;
}

std::wstring CalcSetup_Text(const cStr& s) {
    std::wstring out;
    s.Str_Get(out);
    return out;
}

// Writes from's record into into, through a memory stream.
bool CalcSetup_Copy(cCalculation* from, cCalculation* into) {
    if (!from || !into) return false;
    auto* stream = new cExpRWBf;
    bool copied = false;
    if (INIT_NEW_RWBf(stream, 512, true, MachineType_Native) && stream->RWBf_Data() &&
        from->Obj_ApndTo_RWBf(stream) == 0) {
        // A failed read releases the object it was given: that is our own hold on it.
        into->retain();
        if (stream->RWBf_Get_Obj(into)) {
            into->release();
            copied = true;
        }
    }
    stream->release();
    return copied;
}

}  // namespace

cCalculationSetup* cCalculationSetup::Shown() { return sShownCalculationSetup; }

bool cCalculationSetup::Show(cDB* db, cVPlnSRpt* report, long fileID, long fieldID,
                             cCalculation* calculation) {
    if (!db || !report || !calculation) return false;
    std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
    if (!window) throw cZOVException("aWindow is NULL", "UI/Dialogs/uiCalculationSetup", 90);
    auto* controller = new cCalculationSetup;
    controller->mWindow = window.get();
    window->AttachPaneHelper(controller);
    controller->Setup(db, report, fileID, fieldID, calculation);
    window->Create();
    cCalculationSetup* outer = sShownCalculationSetup;
    sShownCalculationSetup = controller;
    window->Show();
    sShownCalculationSetup = outer;
    const bool ok = controller->mResultOK;
    window.reset();
    return ok;
}

cCalculationSetup::cCalculationSetup() = default;

cCalculationSetup::~cCalculationSetup() {
    if (mShownFunctions && mShownFunctions != mFunctionList) mShownFunctions->release();
    if (mFunctionList) mFunctionList->release();
    if (mAtOpening) mAtOpening->release();
}

void cCalculationSetup::Setup(cDB* db, cVPlnSRpt* report, long fileID, long fieldID,
                              cCalculation* calculation) {
    mDB = db;
    mReport = report;
    mFileID = fileID;
    mFieldID = fieldID;
    mCalculation = calculation;
    if (mAtOpening) mAtOpening->release();
    mAtOpening = nullptr;
    if (calculation) {
        cStr text;
        calculation->Calculation_Cpy_Str(&text);
        mFormulaText = CalcSetup_CR_To_CRLF(CalcSetup_Text(text));
        mDataType = calculation->Calculation_DataType();
        mAtOpening = dynamic_cast<cCalculation*>(calculation->Clone());
    }
    BuildFldOrderTable();
    BuildOperatorTable();
    mFunctionCategory = 1;
    if (!mFunctionList) mFunctionList = new cFuncListVLT;
    if (calculation) calculation->Calculation_Build_FuncList(mFunctionList);
    BuildFunctionList();
}

std::wstring cCalculationSetup::DialogString(Long index) const {
    std::wstring text;
    if (mWindow) mWindow->GetDialogString(text, index);
    return text;
}

void cCalculationSetup::BuildFldOrderTable() {
    mFieldNames.clear();
    mFieldDescriptions.clear();
    if (!mReport || !mDB || DialogString(kFieldDescription).empty()) return;
    cVLT* table = mReport->VPlnSRpt_Build_User_FldPosTbl(true, true);
    if (!table) return;
    for (Long i = 1; i <= table->mNumLines; ++i) {
        UInt pair[2] = {0, 0};
        std::memcpy(pair, table->L_Ptr(i), sizeof pair);
        const Long file = Long(pair[0]), field = Long(pair[1]);
        if (file == mFileID && field == mFieldID) continue;
        if (file == kCalcSetup_BarsFile &&
            (field == kCalcSetup_ConstraintDate || field == kCalcSetup_ConstraintTime))
            continue;
        cFld* fld = mDB->DB_Fld(UInt(file), UInt(field));
        if (!fld) continue;
        const Int type = fld->FieldType();
        if (type == kCalcSetup_RateFldType || type == kCalcSetup_ConstraintTypeFldType ||
            type == kCalcSetup_TaskCalendarFldType)
            continue;
        cStr name;
        fld->Fld_Cpy_Name(&name);
        const std::wstring text = CalcSetup_Text(name);
        mFieldNames.push_back(text);
        // The stored texts lose their outer blanks: the type word gets its own.
        mFieldDescriptions.push_back(L"[" + text + L"] " + DialogString(kFieldDescription) + L" " +
                                     DialogString(kFieldTypeBase + fld->FieldDataType()));
    }
    table->release();
}

void cCalculationSetup::BuildOperatorTable() {
    mOperatorTexts.clear();
    mOperatorDescriptions.clear();
    for (Int i = 0; i < kOperatorCount; ++i) {
        mOperatorTexts.push_back(DialogString(kOperatorTexts + i));
        mOperatorDescriptions.push_back(DialogString(kOperatorDescriptions + i));
    }
}

void cCalculationSetup::BuildFunctionList() {
    if (mShownFunctions && mShownFunctions != mFunctionList) mShownFunctions->release();
    mShownFunctions = nullptr;
    if (!mFunctionList) return;
    if (mFunctionCategory <= 1) {
        mFunctionList->FuncListVLT_Sort_By_Name();
        mShownFunctions = mFunctionList;
    } else {
        mShownFunctions = mFunctionList->FuncListVLT_Create_Subset(Int(mFunctionCategory - 1));
    }
}

Long cCalculationSetup::ResultTypeString(Int dataType) {
    switch (dataType) {
    case 1:
        return kTypeText;
    case 2:
        return kTypeDouble;
    case 6:
        return kTypeBool;
    case 7:
        return kTypeDate;
    case 8:
        return kTypeTime;
    default:
        return kTypeOther;
    }
}

void cCalculationSetup::ShowResultType() {
    if (!mResultTypeText) return;
    mResultTypeText->SetDescriptor(DialogString(ResultTypeString(mDataType)));
    mResultTypeText->Invalidate();
}

void cCalculationSetup::Message(Long index, bool twoButtons, bool* first) {
    cStr text;
    text.Str_Cpy(DialogString(index));
    const bool answer = cQwikBox::QwikBox_SHOW(&text, twoButtons ? cQwikBox::kButtTwo : cQwikBox::kButtOne,
                                               twoButtons ? cQwikBox::kIconCaution : cQwikBox::kIconNote);
    if (first) *first = answer;
}

void cCalculationSetup::SelectErrorRange() {
    Long start = 0, end = 0;
    if (!mCalculation || !mFormulaEdit || !mCalculation->Calculation_Has_ErrPos(&start, &end)) return;
    // The engine counts a line break as one character; the edit text as two.
    const std::wstring cr = CalcSetup_CRLF_To_CR(mFormulaText);
    auto shift = [&](Long at) {
        Long breaks = 0;
        for (Long i = 0; i < at && i < Long(cr.size()); ++i)
            if (cr[size_t(i)] == L'\r') ++breaks;
        return at + breaks;
    };
    mFormulaEdit->GainFocus();
    mFormulaEdit->SetSelection(shift(start), shift(end));
}

bool cCalculationSetup::CheckCalculation(bool announce) {
    if (!mCalculation) {
        W_Bug("Error no calc");
        return false;
    }
    cStr kept;
    mCalculation->Calculation_Cpy_Str(&kept);
    cStr text;
    text.Str_Cpy(CalcSetup_CRLF_To_CR(mFormulaText));
    mCalculation->Calculation_Set_Str(&text);
    if (text.Str_Empty()) {
        mCalculation->Calculation_Build_TokenTbl();
        mCalculation->Calculation_Set_Invalid(false);
        mCalculation->Calculation_Eval_DataType();
        return true;
    }
    if (const Int err = mCalculation->Calculation_Build_TokenTbl()) {
        Message(kErrorBase + err, false);
        SelectErrorRange();
        return false;
    }
    if (!mCalculation->Calculation_Eval_DataType()) {
        Message(kErrorBase + mCalculation->Calculation_Has_Errors(), false);
        SelectErrorRange();
        return false;
    }
    const Int type = mCalculation->Calculation_DataType();
    if (type != mDataType && mDataType != 0) {
        bool accepted = false;
        Message(kAskTypeChange, true, &accepted);
        if (!accepted) {
            mCalculation->Calculation_Set_Str(&kept);
            if (mCalculation->Calculation_Build_TokenTbl() == 0) mCalculation->Calculation_Eval_DataType();
            return false;
        }
        mDataType = type;
    }
    if (announce) Message(kFormulaValid, false);
    mCalculation->Calculation_Set_Invalid(false);
    ShowResultType();
    return true;
}

void cCalculationSetup::RestoreCalculation() {
    if (!mCalculation || !mAtOpening) return;
    if (!CalcSetup_Copy(mAtOpening, mCalculation))
        W_Bug("cCalculationSetup: the formula at opening was not put back");
}

void cCalculationSetup::Insert(const std::wstring& text, Long caretFromStart, Long selectLength) {
    if (!mFormulaEdit) return;
    Long start = 0, end = 0;
    mFormulaEdit->GetSelection(start, end);
    mFormulaEdit->SetSelection(text);
    mFormulaEdit->GainFocus();
    mFormulaEdit->SetSelection(start + caretFromStart, start + caretFromStart + selectLength);
    std::wstring now;
    mFormulaEdit->GetDescriptor(now);
    mFormulaText = now;
}

bool cCalculationSetup::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kBody:
        mBody = dynamic_cast<cView*>(pane);
        return true;
    case kFieldList:
        mFieldListView = dynamic_cast<cListView*>(pane);
        return true;
    case kOperatorList:
        mOperatorListView = dynamic_cast<cListView*>(pane);
        return true;
    case kFunctionList:
        mFunctionListView = dynamic_cast<cListView*>(pane);
        return true;
    case kCategoryPopUp:
        mCategoryMenu = dynamic_cast<cPopUpMenu*>(pane);
        return true;
    case kCheckButton:
        mCheckButton = dynamic_cast<cPushButton*>(pane);
        return true;
    case kFormulaText:
        mFormulaEdit = dynamic_cast<cEditText*>(pane);
        return true;
    case kResultType:
        mResultTypeText = dynamic_cast<cStaticText*>(pane);
        return true;
    case kDescription:
        mDescriptionText = dynamic_cast<cStaticText*>(pane);
        return true;
    case kFrame:
        mFrame = dynamic_cast<cGroupBox*>(pane);
        return true;
    default:
        return false;
    }
}

bool cCalculationSetup::HandleViewSetup(cView* view, ULong id) { return id == kBody && view; }

bool cCalculationSetup::HandleGroupBoxSetup(cGroupBox* box, ULong id) { return id == kFrame && box; }

bool cCalculationSetup::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (!text) return false;
    if (id == kResultType) {
        text->SetDescriptor(DialogString(ResultTypeString(mDataType)));
        return true;
    }
    if (id == kDescription) {
        text->SetDescriptor(std::wstring());
        return true;
    }
    return false;
}

bool cCalculationSetup::HandleEditTextSetup(cEditText* edit, ULong id) {
    if (id != kFormulaText || !edit) return false;
    edit->SetDescriptor(mFormulaText);
    return true;
}

bool cCalculationSetup::HandleEditTextModified(cEditText* edit, ULong id) {
    if (id != kFormulaText || !edit) return false;
    edit->GetDescriptor(mFormulaText);
    return true;
}

bool cCalculationSetup::HandleListViewSetup(cListView* list, ULong id) {
    if (!list) return false;
    switch (id) {
    case kFieldList:
        list->SetNumberRows(Long(mFieldNames.size()), true);
        return true;
    case kOperatorList:
        list->SetNumberRows(Long(mOperatorTexts.size()), true);
        return true;
    case kFunctionList:
        if (mShownFunctions) list->SetNumberRows(mShownFunctions->mNumLines, true);
        return true;
    default:
        return false;
    }
}

bool cCalculationSetup::HandleListViewItemGet(cListView* list, ULong id, cListViewItem& item) {
    if (!list) return false;
    const size_t row = item.mRow >= 1 ? size_t(item.mRow - 1) : size_t(-1);
    item.mText.clear();
    switch (id) {
    case kFieldList:
        if (row < mFieldNames.size()) item.mText = mFieldNames[row];
        return true;
    case kOperatorList:
        if (row < mOperatorTexts.size()) item.mText = mOperatorTexts[row];
        return true;
    case kFunctionList:
        if (mShownFunctions && item.mRow >= 1 && item.mRow <= mShownFunctions->mNumLines) {
            cStr text;
            mShownFunctions->FuncListVLT_Get_FuncStr(item.mRow, &text);
            item.mText = CalcSetup_Text(text);
        }
        return true;
    default:
        return false;
    }
}

bool cCalculationSetup::HandleListViewItemSet(cListView* list, ULong id, cListViewItem&) {
    return list && (id == kFieldList || id == kOperatorList || id == kFunctionList);
}

bool cCalculationSetup::HandleListViewItemSelectionChanged(cListView* list, ULong id) {
    if (!list || (id != kFieldList && id != kOperatorList && id != kFunctionList)) return false;
    cListViewItem selected;
    if (!list->GetSelectedItem(selected) || selected.mRow < 1) return true;
    const size_t row = size_t(selected.mRow - 1);
    std::wstring text;
    if (id == kFieldList && row < mFieldDescriptions.size()) text = mFieldDescriptions[row];
    if (id == kOperatorList && row < mOperatorDescriptions.size()) text = mOperatorDescriptions[row];
    if (id == kFunctionList && mShownFunctions && selected.mRow <= mShownFunctions->mNumLines) {
        cStr help;
        mShownFunctions->FuncListVLT_Get_FuncHelpStr(selected.mRow, &help);
        text = CalcSetup_Text(help);
    }
    if (mDescriptionText) {
        mDescriptionText->SetDescriptor(text);
        mDescriptionText->Invalidate();
    }
    return true;
}

bool cCalculationSetup::HandleListViewDoubleClick(cListView* list, ULong id, cListViewItem& item) {
    if (!list || !mFormulaEdit || item.mRow < 1) return false;
    const size_t row = size_t(item.mRow - 1);
    switch (id) {
    case kFieldList:
        if (row < mFieldNames.size()) {
            const std::wstring text = L"[" + mFieldNames[row] + L"]";
            Insert(text, Long(text.size()), 0);
        }
        return true;
    case kOperatorList:
        if (row < mOperatorTexts.size()) {
            const std::wstring& op = mOperatorTexts[row];
            const std::wstring text = L" " + op + L" ";
            // Between the quotes or the parentheses, so that typing fills them.
            const bool pair = op == L"\"\"" || op == L"()";
            Insert(text, pair ? 2 : Long(text.size()), 0);
        }
        return true;
    case kFunctionList:
        if (mShownFunctions && item.mRow <= mShownFunctions->mNumLines) {
            cStr pattern;
            bool hasSelection = false;
            Long selStart = 0, selLength = 0;
            mShownFunctions->FuncListVLT_Get_FuncStr(item.mRow, &pattern, &hasSelection, &selStart,
                                                     &selLength);
            const std::wstring text = CalcSetup_Text(pattern);
            if (hasSelection)
                Insert(text, selStart, selLength);
            else
                Insert(text, Long(text.size()), 0);
        }
        return true;
    default:
        return false;
    }
}

bool cCalculationSetup::HandlePopUpMenuSetup(cPopUpMenu* menu, ULong id) {
    if (id != kCategoryPopUp || !menu) return false;
    menu->SetControlValue(mFunctionCategory);
    return true;
}

bool cCalculationSetup::HandlePopUpMenuClick(cPopUpMenu* menu, ULong id) {
    if (id != kCategoryPopUp || !menu) return false;
    mFunctionCategory = menu->GetControlValue();
    BuildFunctionList();
    if (mFunctionListView) {
        mFunctionListView->SetNumberRows(mShownFunctions ? mShownFunctions->mNumLines : 0, true);
        mFunctionListView->Invalidate();
        mFunctionListView->ClearSelection();
        if (mShownFunctions && mShownFunctions->mNumLines > 0)
            mFunctionListView->SetItemSelection(1, 1, true, true);
    }
    return true;
}

bool cCalculationSetup::HandlePushButtonSetup(cPushButton* button, ULong id) {
    return button && (id == kCheckButton || id == kHelpButton);
}

bool cCalculationSetup::HandlePushButtonClick(cPushButton* button, ULong id) {
    if (!button) return false;
    if (id == kCheckButton) {
        CheckCalculation(true);
        return true;
    }
    if (id == kHelpButton) {
        cResourceManager::LaunchHelpFile(kFormulaHelp);
        return true;
    }
    return false;
}

bool cCalculationSetup::HandleApplyButtonClick() {
    if (!CheckCalculation(false)) return false;
    mResultOK = true;
    return true;
}

bool cCalculationSetup::HandleCancelButtonClick() {
    // A check writes into the caller's calculation: Cancel leaves it as it came in.
    RestoreCalculation();
    mResultOK = false;
    return true;
}
