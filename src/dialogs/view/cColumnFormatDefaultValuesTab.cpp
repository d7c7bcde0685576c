/*
 * Edits a private copy of a field's default value through the handlers of a dialog pane, and hands
 * it to the field only in Apply. Setup handlers fill the controls from the copy; click and
 * modified handlers write the user's input back into it. The copy's kind steers the rest: 1 is no
 * default, 2 a text, 3 a date or time, 4 a serial number. Controls of another kind are disabled,
 * so a change of kind must end in Refresh.
 */
#include "dialogs/view/cColumnFormatDefaultValuesTab.h"

#include "core/except/cZOVException.h"
#include "core/text/cStr.h"
#include "database/default/cDBDflVal.h"
#include "database/field/cFld.h"
#include "dialogs/view/cColumnFormat.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cEditText.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cRadioButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"

using namespace VADIZ;

namespace {

constexpr const char* kDefaultsTab_Source = "UI/Dialogs/uiColumnFormat";
constexpr Long kDefaultsTab_Checked = 2, kDefaultsTab_Unchecked = 8;
// Indexed by kind minus 1: kind 3 sits at index 2 and gives radio 1024. Three handlers convert
// through this table, so its order must follow the kind numbers.
constexpr ULong kDefaultsTab_RadioOfKind[4] = {1021, 1022, 1024, 1026};

void DefaultsTab_Enable(cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Enable();
    else
        pane->Disable();
}

}  // namespace

// Throws before the copy is allocated if there is no owner or no field, so nothing is left to
// release. A field of type 19 is put on kind 1 whatever it held, as KindEnabled refuses it the
// other three.
cColumnFormatDefaultValuesTab::cColumnFormatDefaultValuesTab(cColumnFormat* owner) : mOwner(owner) {
    cFld* fld = owner ? owner->Field() : nullptr;
    if (!fld) throw cZOVException("aFld is NULL", kDefaultsTab_Source, 40);
    mDflVal = new cDBDflVal;
    if (cDBDflVal* own = fld->Fld_DBDflVal()) own->DBDflVal_Duplicate(mDflVal);
    if (fld->FieldType() == 19) mDflVal->DflVal_Set_Type(1, 19);
}

cColumnFormatDefaultValuesTab::~cColumnFormatDefaultValuesTab() {
    if (mDflVal) mDflVal->release();
}

Int cColumnFormatDefaultValuesTab::FieldType() const { return Int(mOwner->mFieldType); }

// Type 19 loses kinds 2 to 4, type 10 loses kind 3 and type 8 loses kind 4: (3, 10) is false, (4,
// 10) is true. Kind 1 falls to the default and is allowed for every type.
bool cColumnFormatDefaultValuesTab::KindEnabled(Int kind, Int type) {
    switch (kind) {
    case 2:
        return type != 19;
    case 3:
        return type != 10 && type != 19;
    case 4:
        return type != 8 && type != 19;
    default:
        return true;
    }
}

void cColumnFormatDefaultValuesTab::Refresh() {
    if (mHelperParent) ValidateHelperParent();
}

bool cColumnFormatDefaultValuesTab::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (id != kKindGroup) return false;
    const Int kind = mDflVal->DflVal_Kind();
    // A kind outside 1 to 4 selects the first radio, no default, instead of indexing past the
    // table.
    group->SetControlValue(Long(kDefaultsTab_RadioOfKind[kind >= 1 && kind <= 4 ? kind - 1 : 0]));
    return true;
}

bool cColumnFormatDefaultValuesTab::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (id != kKindGroup) return false;
    const Long value = group->GetControlValue();
    for (Int kind = 1; kind <= 4; ++kind)
        if (Long(kDefaultsTab_RadioOfKind[kind - 1]) == value) mDflVal->DflVal_Set_Type(kind, FieldType());
    Refresh();
    return true;
}

bool cColumnFormatDefaultValuesTab::HandleRadioButtonSetup(cRadioButton* radio, ULong id) {
    // Starts at 2 because the radio for kind 1 is never disabled; it is merely claimed at the end.
    for (Int kind = 2; kind <= 4; ++kind)
        if (kDefaultsTab_RadioOfKind[kind - 1] == id) {
            DefaultsTab_Enable(radio, KindEnabled(kind, FieldType()));
            return true;
        }
    return id == kNoneRadio;
}

bool cColumnFormatDefaultValuesTab::HandleGroupBoxSetup(cGroupBox* box, ULong id) {
    if (id != kDefaultGroupBox) return false;
    DefaultsTab_Enable(box, !mOwner->IsNonEditableFiled(true));
    return true;
}

bool cColumnFormatDefaultValuesTab::HandleEditTextSetup(cEditText* edit, ULong id) {
    if (id != kTextEdit) return false;
    const bool text = mDflVal->DflVal_Kind() == 2;
    cStr value;
    // Read for kind 2 only; with another kind the box is emptied and disabled.
    if (text) mDflVal->DflVal_Get_Default_Str(&value);
    edit->SetDescriptor(value);
    DefaultsTab_Enable(edit, text);
    return true;
}

bool cColumnFormatDefaultValuesTab::HandleEditTextModified(cEditText* edit, ULong id) {
    if (id != kTextEdit) return false;
    // Claims the event but drops the text, so a value of another kind is not given one.
    if (mDflVal->DflVal_Kind() != 2) return true;
    cStr value;
    edit->GetDescriptor(value);
    mDflVal->DflVal_Set_Static_Str(&value);
    return true;
}

bool cColumnFormatDefaultValuesTab::HandlePopUpMenuSetup(cPopUpMenu* menu, ULong id) {
    if (id != kDateTimePopUp) return false;
    const bool dateTime = mDflVal->DflVal_Kind() == 3;
    if (dateTime) menu->SetControlValue(mDflVal->DflVal_Selector());
    DefaultsTab_Enable(menu, dateTime);
    return true;
}

bool cColumnFormatDefaultValuesTab::HandlePopUpMenuClick(cPopUpMenu* menu, ULong id) {
    if (id != kDateTimePopUp) return false;
    mDflVal->DflVal_Set_Selector(Int(menu->GetControlValue()));
    return true;
}

bool cColumnFormatDefaultValuesTab::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (id != kStartSpin && id != kIncrementSpin) return false;
    const bool serial = mDflVal->DflVal_Kind() == 4;
    const Long value = id == kStartSpin ? mDflVal->DflVal_Next() : mDflVal->DflVal_Step();
    // An unset number, NilL, appears as 0.
    spin->SetControlValue(value == NilL ? 0 : value);
    DefaultsTab_Enable(spin, serial);
    return true;
}

bool cColumnFormatDefaultValuesTab::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (id != kStartSpin && id != kIncrementSpin) return false;
    if (mDflVal->DflVal_Kind() != 4) return true;
    const Long value = spin->GetControlValue();
    // Start and step are stored by one call, so the one not being edited is read back and passed
    // along. With start 5 and step 1, an increment of 10 stores (5, 10).
    if (id == kStartSpin)
        mDflVal->DflVal_Set_Serial(value, mDflVal->DflVal_Step());
    else
        mDflVal->DflVal_Set_Serial(mDflVal->DflVal_Next(), value);
    return true;
}

bool cColumnFormatDefaultValuesTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id != kStartText && id != kIncrementText) return false;
    DefaultsTab_Enable(text, mDflVal->DflVal_Kind() == 4);
    return true;
}

bool cColumnFormatDefaultValuesTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (id != kLockCheck) return false;
    DefaultsTab_Enable(box, mDflVal->DflVal_Kind() != 1);
    // The box shows the opposite of the stored flag: checked means the value cannot be modified.
    box->SetControlValue(mDflVal->DflVal_CanModify() ? kDefaultsTab_Unchecked : kDefaultsTab_Checked);
    return true;
}

bool cColumnFormatDefaultValuesTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (id != kLockCheck) return false;
    mDflVal->DflVal_Set_CanModify(box->GetControlValue() != kDefaultsTab_Checked);
    return true;
}

// Kind 1 passes a null, and only when the field has a default to replace. Other kinds pass the
// copy, which the destructor still releases afterwards.
void cColumnFormatDefaultValuesTab::Apply() {
    cFld* fld = mOwner->Field();
    if (!fld) return;
    if (mDflVal->DflVal_Kind() == 1) {
        if (fld->Fld_DBDflVal()) fld->Fld_Dup_DBDflVal(nullptr, false);
        return;
    }
    fld->Fld_Dup_DBDflVal(mDflVal, false);
}
