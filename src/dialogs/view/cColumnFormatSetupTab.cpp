/*
 * Edits one column's field through pending state and writes it back in Apply. The name sits in
 * mColumnName, the chosen storage file in the owner's mTargetFileID and an edited formula in the
 * owner's mCalcFld, so clicks and typing leave the document's field alone. The setup handlers fill
 * the controls from that state, while the information-form box is read straight from its control
 * at the end. Apply checks the name and asks about a move before its first write, then either
 * moves the field to the other file or places the formula copy, and last sets options and names on
 * the field it looks up again.
 */
#include "dialogs/view/cColumnFormatSetupTab.h"

#include <string>

#include "core/app/IPromptHost.h"
#include "core/except/cZOVException.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/formula/cCalculationFld.h"
#include "database/formula/cDBFldCalc.h"
#include "dialogs/view/cCalculationSetup.h"
#include "dialogs/view/cColumnFormat.h"
#include "dialogs/view/cColumnFormatChoiceListTab.h"
#include "dialogs/view/cColumnFormatDisplayTab.h"
#include "document/cVPlnDB.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cStaticText.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

using namespace VADIZ;

namespace {

constexpr const char* kSetupTab_Source = "UI/Dialogs/uiColumnFormat";
constexpr UInt kSetupTab_Bars = 1, kSetupTab_Activities = 4, kSetupTab_Resources = 7;
constexpr Long kSetupTab_Checked = 2, kSetupTab_Unchecked = 8;
// The bit is a negative: set means the field is left out of the form, so the check box shows its
// inverse.
constexpr Long kSetupTab_InfoFormHidden = 0x10;

// Casts the pane to the control type its id promises. A null pane and a pane of another type both
// give a null cast and end in the exception, so a bound member is not null after HandlePreSetup
// returns true for it.
template <class T>
T* SetupTabBind(cPane* pane, const char* message) {
    T* control = dynamic_cast<T*>(pane);
    if (!control) throw cZOVException(message, kSetupTab_Source, 40);
    return control;
}

// A message box through the prompt host: the button pressed, 1 the first.
Int SetupTab_Box(const std::wstring& text, const cStr& variable, Int buttons) {
    cStr message;
    message.Str_Cpy(text);
    return PromptHost().QwikBox_SHOW_Variable(message, variable, buttons, 1);
}

void SetupTab_Enable(cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Enable();
    else
        pane->Disable();
}

}  // namespace

// Needs an owner with a field and throws without one. The name is copied here, so Apply has a
// valid mColumnName even if the edit control was never bound.
cColumnFormatSetupTab::cColumnFormatSetupTab(cColumnFormat* owner) : mOwner(owner) {
    cFld* fld = owner ? owner->Field() : nullptr;
    if (!fld) throw cZOVException("aFld is NULL", kSetupTab_Source, 52);
    fld->Fld_Cpy_Name(&mColumnName);
}

// The target file is tested first and can only grant the option; otherwise the column's own file
// decides. With target 1, field 67 passes at once, while field 66 goes on to the switch and, in
// file 1, is refused because it lies in none of the listed ranges. In file 4 the listed fields are
// the exceptions instead.
bool cColumnFormatSetupTab::ShowInInformationFormEnabled(UInt target, UInt file, UInt field) {
    if ((target == kSetupTab_Bars && field > 66) || (target == kSetupTab_Activities && field > 20))
        return true;
    switch (file) {
    case kSetupTab_Bars:
        return (field >= 29 && field <= 36) || (field >= 40 && field <= 47) || field == 55 || field == 56;
    case kSetupTab_Activities:
        return !(field == 2 || field == 10 || field == 11 || field == 16 || field == 17);
    default:
        return true;
    }
}

// Fields from 250 up qualify, less two blocks: 1700 passes because it falls between them, 1500 and
// 1750 do not. File 7 and data type 10 are refused whatever the field id.
bool cColumnFormatSetupTab::StoredPerBarEnabled(UInt file, UInt field, Int dataType) {
    return field >= 250 && !(field >= 1310 && field <= 1679) && !(field >= 1730 && field <= 1829) &&
           file != kSetupTab_Resources && dataType != 10;
}

bool cColumnFormatSetupTab::NameUsable(const cStr& name) {
    std::wstring text;
    name.Str_Get(text);
    return !text.empty() && text.find_first_of(L"[]") == std::wstring::npos;
}

bool cColumnFormatSetupTab::isDisplayShowInInformationFormOption() const {
    return ShowInInformationFormEnabled(mOwner->mTargetFileID, mOwner->mFileID, mOwner->mFieldID);
}

// Apply reads the name edit and the information-form box through the pointers stored here, and
// tests both for null because it can run without this binding.
bool cColumnFormatSetupTab::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kNameEdit:
        m1015EditText = SetupTabBind<cEditText>(
            pane, "cColumnFormatSetupTab::HandlePreSetup: m1015EditText control is NULL");
        return true;
    case kInfoFormCheck:
        mShowininformationform_1016CheckBox = SetupTabBind<cCheckBox>(
            pane,
            "cColumnFormatSetupTab::HandlePreSetup: mShowininformationform_1016CheckBox control is NULL");
        return true;
    case kStoredPerBarCheck:
        mStoredPerBarCheckBox = SetupTabBind<cCheckBox>(
            pane, "cColumnFormatSetupTab::HandlePreSetup: mStoredPerBarCheckBox control is NULL");
        return true;
    case kUseDefaultButton:
        mUseDefaultPushButton = SetupTabBind<cPushButton>(
            pane, "cColumnFormatSetupTab::HandlePreSetup: mUseDefaultPushButton control is NULL");
        return true;
    case kDefaultNameEdit:
        mDefualtColumnNameEditText = SetupTabBind<cEditText>(
            pane, "cColumnFormatSetupTab::HandlePreSetup: mDefualtColumnNameEditText control is NULL");
        return true;
    case kNameLabel:
        mColumnNameStaticText = SetupTabBind<cStaticText>(
            pane, "cColumnFormatSetupTab::HandlePreSetup: mColumnNameStaticText control is NULL");
        return true;
    case kFormulaButton:
        mPushButton_CalcSetup_2066 = SetupTabBind<cPushButton>(
            pane, "cColumnFormatSetupTab::HandlePreSetup: mPushButton_CalcSetup_2066 control is NULL");
        return true;
    default:
        return false;
    }
}

// The name shown is the pending mColumnName, not the field's, so setting the control up again
// keeps what the user typed or took from the default. The default name comes from the field each
// time.
bool cColumnFormatSetupTab::HandleEditTextSetup(cEditText* edit, ULong id) {
    if (id == kNameEdit) {
        edit->SetDescriptor(mColumnName);
        return true;
    }
    if (id == kDefaultNameEdit) {
        cStr name;
        if (cFld* fld = mOwner->Field()) fld->Fld_Cpy_Default_Name(&name);
        edit->SetDescriptor(name);
        return true;
    }
    return false;
}

bool cColumnFormatSetupTab::HandleEditTextModified(cEditText* edit, ULong id) {
    if (id != kNameEdit) return false;
    edit->GetDescriptor(mColumnName);
    return true;
}

bool cColumnFormatSetupTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (id == kInfoFormCheck) {
        cFld* fld = mOwner->Field();
        // Without a field the bit counts as clear and the box shows checked.
        const bool hidden = fld && (fld->Fld_Options() & kSetupTab_InfoFormHidden) != 0;
        box->SetControlValue(hidden ? kSetupTab_Unchecked : kSetupTab_Checked);
        SetupTab_Enable(box, isDisplayShowInInformationFormOption());
        return true;
    }
    if (id == kStoredPerBarCheck) {
        cFld* fld = mOwner->Field();
        SetupTab_Enable(box,
                        fld && StoredPerBarEnabled(mOwner->mFileID, mOwner->mFieldID, fld->FieldDataType()));
        // Shows the pending target file, not the file the field is in now, so the box keeps the
        // user's click until Apply carries out the move.
        box->SetControlValue(mOwner->mTargetFileID == kSetupTab_Bars ? kSetupTab_Checked
                                                                     : kSetupTab_Unchecked);
        return true;
    }
    return false;
}

// The information-form click needs no state, since Apply reads that box itself. The stored-per-bar
// click only changes the target file; the helper parent is then validated because other controls
// are enabled by that target.
bool cColumnFormatSetupTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (id == kInfoFormCheck) return true;
    if (id != kStoredPerBarCheck) return false;
    mOwner->mTargetFileID =
        box->GetControlValue() == kSetupTab_Checked ? kSetupTab_Bars : kSetupTab_Activities;
    mOwner->ValidateHelperParent();
    return true;
}

bool cColumnFormatSetupTab::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if (id != kFormulaButton) return id == kUseDefaultButton;
    // Only a calculated field, type 16, in file 1 or 7 offers the formula button.
    const bool formula = mOwner->mFieldType == 16 &&
                         (mOwner->mFileID == kSetupTab_Bars || mOwner->mFileID == kSetupTab_Resources);
    SetupTab_Enable(button, formula);
    return true;
}

bool cColumnFormatSetupTab::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id == kUseDefaultButton) {
        // Changes the pending name only; the field keeps its name until Apply.
        if (cFld* fld = mOwner->Field()) fld->Fld_Cpy_Default_Name(&mColumnName);
        mOwner->ValidateHelperParent();
        return true;
    }
    if (id == kFormulaButton) {
        Launch_CalcSetup();
        mOwner->ValidateHelperParent();
        return true;
    }
    return false;
}

// Edits a fresh copy so that Cancel can drop it. This method owns copy until the dialog is
// accepted, when mCalcFld takes it over; the other paths after its creation release it.
void cColumnFormatSetupTab::Launch_CalcSetup() {
    cVPlnDB* db = mOwner->Document();
    if (!db) return;
    // Read before mCalcFld can be swapped, so the comparison after the dialog sees the data type
    // from before the edit.
    const Int oldKind = mOwner->Get_FldDataType();
    if (!ENT_CUR_Util_SEL()) return;
    const UInt target = mOwner->mTargetFileID, field = mOwner->mFieldID;
    cFld* copy = nullptr;
    // An earlier edit is carried on only if it was made for the file now targeted. After the
    // stored-per-bar box changes the target, the held copy belongs to the other file, so it is
    // released and the start is the document's field there.
    if (mOwner->mCalcFld && mOwner->mCalcFld->Fld_File() &&
        mOwner->mCalcFld->Fld_File()->File_ID() == target) {
        copy = db->DB_Create_Buffer_Fld(mOwner->mCalcFld, target, field, 16);
    } else {
        if (mOwner->mCalcFld) mOwner->mCalcFld->release();
        mOwner->mCalcFld = nullptr;
        cFld* source = db->DB_Fld(target, field);
        // A field of another type has no formula to copy, so the buffer field is created without a
        // source.
        if (source && source->FieldType() != 16) source = nullptr;
        copy = db->DB_Create_Buffer_Fld(source, target, field, 16);
    }
    auto* formula = dynamic_cast<cCalculationFld*>(copy);
    if (!formula || !formula->CalculationFld_Calc()) {
        if (copy) copy->release();
        return;
    }
    cDBFldCalc* calc = INIT_NEW_DBFldCalc(formula->CalculationFld_Calc(), db, target, field);
    if (cCalculationSetup::Show(db, mOwner->ViewModel(), target, field, calc)) {
        // The former copy is released before its pointer is overwritten, or its reference would be
        // lost.
        if (mOwner->mCalcFld) mOwner->mCalcFld->release();
        mOwner->mCalcFld = copy;
        // The display format is reset only when the formula's data type changed, so a format the
        // user set survives an edit that keeps the type. It must precede SetupFieldDisplay, which
        // loads the Display tab from the result.
        if (mOwner->GetCalcFldDataType() != oldKind) formula->CalculationFld_VDate_FldDisp_For_DataType();
        if (mOwner->mDisplayTab) mOwner->mDisplayTab->SetupFieldDisplay();
    } else {
        copy->release();
    }
}

// Hands the pending copy over to the document and returns the field then found there, or null
// without a document or copy. Field pointers fetched earlier for this id should not be used
// afterwards.
cFld* cColumnFormatSetupTab::Replace_Fld(UInt file, UInt field) {
    cVPlnDB* db = mOwner->Document();
    cFld* copy = mOwner->mCalcFld;
    if (!db || !copy) return nullptr;
    copy->Fld_Set_File_FldID(copy->Fld_File(), field);
    // Cleared before the hand-over so that the owner no longer holds a pointer to a copy whose
    // reference is given up below.
    mOwner->mCalcFld = nullptr;
    db->DB_Replace_Fld(copy, file, field, nullptr);
    copy->release();  // the file holds it now
    if (cDBCalcMgr* calcs = db->DB_CalcMgr()) calcs->DBCalcMgr_VDate_ModUpadteTbl(1);
    return db->DB_Fld(file, field);
}

void cColumnFormatSetupTab::Alert(Long dialogString) const {
    std::wstring text;
    if (mOwner->Window()) mOwner->Window()->GetDialogString(text, dialogString);
    SetupTab_Box(text, cStr(), 1);
}

// Returns false to keep the dialog open. The refusals for a bad name, a taken name and a declined
// move all come before the document is changed.
bool cColumnFormatSetupTab::Apply() {
    if (m1015EditText) m1015EditText->GetDescriptor(mColumnName);
    cVPlnDB* db = mOwner->Document();
    cFld* fld = mOwner->Field();
    if (!db || !fld) return false;
    const UInt file = mOwner->mFileID, field = mOwner->mFieldID, target = mOwner->mTargetFileID;
    // Both names are taken while the original field is still in place: defaultName is written back
    // after a move or replacement, and oldName tells the formulas which reference to change.
    cStr oldName, defaultName;
    fld->Fld_Cpy_Name(&oldName);
    fld->Fld_Cpy_Default_Name(&defaultName);
    // An unchanged name skips the usability and clash checks, so a field can be applied under the
    // name it already has.
    const bool renamed = mColumnName.Str_Cmp(&oldName) != 0;
    // Formulas name fields in brackets: a name they could not hold would break every one of them.
    if (renamed && !NameUsable(mColumnName)) {
        Alert(cColumnFormat::kNameRefusedString);
        return false;
    }
    UInt clashFile = 0, clashField = 0;
    if (renamed && db->DB_Find_Field_From_Name(&mColumnName, &clashFile, &clashField)) {
        // Files 1 and 4 share one set of names, and file 7 has its own. A name for target 4 that
        // is found in file 1 is refused; the same name for target 7 is accepted.
        const bool schedule = [](UInt f) {
            return f == kSetupTab_Bars || f == kSetupTab_Activities;
        }(target) && (clashFile == kSetupTab_Bars || clashFile == kSetupTab_Activities);
        if ((target == kSetupTab_Resources && clashFile == kSetupTab_Resources) || schedule) {
            Alert(cColumnFormat::kNameTakenString);
            return false;
        }
    }
    cVPlnSRpt* report = mOwner->ViewModel();
    UInt column = 0;
    // Looked up by the old file and field before the conversion changes them; the column id is
    // then turned into a display position for the conversion call.
    if (report) report->SRpt_FileID_FldID_ColID(file, field, &column);
    UInt newFile = file;
    if (target != file) {
        std::wstring question;
        cStr().Str_Get_From_XML_StringCollection(question, 801, 99, cStr::kXMLStrings);
        // Any answer but the first button cancels the move: the target goes back to the current
        // file and the controls are set up again to match.
        if (SetupTab_Box(question, oldName, 2) != 1) {
            mOwner->mTargetFileID = file;
            ValidateHelperParent();
            return false;
        }
        // The list goes with the field to its new file.
        if (mOwner->mChoiceListTab) mOwner->mChoiceListTab->mModified = true;
        const Long col = report ? report->SRpt_DisColNum_From_ColID(column) : 0;
        if (report && file == kSetupTab_Activities) {
            report->VPlnSRpt_ConvData_ActField_To_BarField(field, col);
            newFile = kSetupTab_Bars;
        } else if (report && file == kSetupTab_Bars) {
            report->VPlnSRpt_ConvData_BarField_To_ActField(field, col);
            newFile = kSetupTab_Activities;
        }
        // Must follow the conversion, because the rename in the formulas further down passes this
        // file id.
        mOwner->mFileID = newFile;
    } else if (mOwner->mCalcFld) {
        auto* old = dynamic_cast<cCalculationFld*>(fld);
        // Read before Replace_Fld, which puts another field in the place of the one old points to.
        const Int oldDisplay = old ? old->CalculationFld_Display_FldType() : 0;
        cFld* placed = Replace_Fld(file, field);
        auto* now = dynamic_cast<cCalculationFld*>(placed);
        cDBCalcMgr* calcs = db->DB_CalcMgr();
        // The narrower update is enough only if the formula still displays as the same type. A
        // changed type, or a missing calculation manager or formula field, takes the document-wide
        // path.
        if (now && calcs && now->CalculationFld_Display_FldType() == oldDisplay)
            calcs->DBCalcMgr_For_Mod_Field(file, field, 0, false, false);
        else
            db->DB_VDate_For_Mod_Field(file, field, 16, true, false, 0);
        // Runs after the new formula is in place, so the values come from it and not from the
        // replaced one.
        if (calcs) calcs->DBCalcMgr_Recalc_All_For_Fld(file, field, true);
        mOwner->mRecalcSummaries = true;
    }
    // Fetched again because a move or a replacement may have left the earlier pointer pointing at
    // a field no longer in use.
    fld = mOwner->Field();
    if (!fld) return false;
    const Long options = fld->Fld_Options();
    const bool shown = !mShowininformationform_1016CheckBox ||
                       mShowininformationform_1016CheckBox->GetControlValue() == kSetupTab_Checked;
    // Changes the one bit and keeps the rest: options 0x03 become 0x13 when the box is unchecked,
    // and 0x13 goes back to 0x03 when it is checked.
    fld->Fld_Set_Options(shown ? (options & ~kSetupTab_InfoFormHidden)
                               : (options | kSetupTab_InfoFormHidden));
    fld->Fld_Set_Name(&mColumnName);
    fld->Fld_Set_Default_Name(&defaultName);
    if (renamed)
        if (cDBCalcMgr* calcs = db->DB_CalcMgr())
            calcs->DBCalcMgr_Change_Field_Name(mOwner->mFileID, field, &oldName);
    // The owner's file id and type are taken from the field itself, so code that runs after this
    // tab's Apply sees where and what it now is.
    mOwner->mFileID = fld->Fld_File() ? fld->Fld_File()->File_ID() : mOwner->mFileID;
    mOwner->mFieldType = UInt(fld->FieldType());
    return true;
}
