/*
 * Ties the page's controls to the activity that the owner form holds. HandlePreSetup sorts the
 * incoming panes by control id and stores typed pointers; the setup and edit handlers accept an id
 * only when its pointer is stored, so pre-setup has to come first. The name travels from the owner
 * into the edit field at setup and back when the field is modified, while the tab control follows
 * the owner's consolidation state.
 */
#include "dialogs/view/cActivityInfo_ActivityTab.h"

#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "dialogs/view/cActivityInfo.h"
#include "document/cVPlnDB.h"
#include "ui/control/cEditText.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cStaticText.h"
#include "ui/control/cTab.h"
#include "ui/pane/cView.h"

using namespace VADIZ;

Long cActivityInfo_ActivityTab::GetHelpIndex() { return mOwner ? mOwner->GetHelpIndex() : 0; }

// A pane of the wrong type makes dynamic_cast yield null, so the id is refused here and its later
// handlers refuse it too.
bool cActivityInfo_ActivityTab::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kNameGroupBox:
        mNameGroupBox = dynamic_cast<cGroupBox*>(pane);
        if (!mNameGroupBox) return false;
        // The frame is titled with the name of the activities' name field.
        if (cVPlnDB* db = mOwner ? mOwner->GetDB() : nullptr)
            if (cFld* field = db->DB_Fld(kActivitiesFile, 2)) {
                cStr name;
                field->Fld_Cpy_Name(&name);
                mNameGroupBox->SetDescriptor(name);
            }
        // The title is optional: without an owner, database or field the frame keeps its own text
        // and is still accepted.
        return true;
    case kNameLabel:
        return (mNameLabel = dynamic_cast<cStaticText*>(pane)) != nullptr;
    case kNameEdit:
        return (mNameEdit = dynamic_cast<cEditText*>(pane)) != nullptr;
    case kActivityTabControl:
        return (mActivityTabControl = dynamic_cast<cTab*>(pane)) != nullptr;
    case kNotesView:
        return (mNotesView = dynamic_cast<cView*>(pane)) != nullptr;
    case kColumnsView:
        return (mColumnsView = dynamic_cast<cView*>(pane)) != nullptr;
    default:
        return false;
    }
}

bool cActivityInfo_ActivityTab::HandleEditTextSetup(cEditText* edit, ULong id) {
    if (id != kNameEdit || !mNameEdit) return false;
    edit->SetDescriptor(mOwner->GetActivityName());
    return true;
}

bool cActivityInfo_ActivityTab::HandleEditTextModified(cEditText* edit, ULong id) {
    if (id != kNameEdit || !mNameEdit) return false;
    std::wstring text;
    edit->GetDescriptor(text);
    // Only a real change reaches the setter, so leaving the field as it was writes nothing to the
    // activity.
    if (text != mOwner->GetActivityName()) mOwner->SetActivityName(text);
    return true;
}

bool cActivityInfo_ActivityTab::HandleGroupBoxSetup(cGroupBox*, ULong id) {
    return id == kNameGroupBox && mNameGroupBox;
}

bool cActivityInfo_ActivityTab::HandleStaticTextSetup(cStaticText*, ULong id) {
    return id == kNameLabel && mNameLabel;
}

bool cActivityInfo_ActivityTab::HandleTabSetup(cTab* tab, ULong id) {
    if (id != kActivityTabControl || !mActivityTabControl) return false;
    // For a consolidation summary the tab control is disabled, though its id still counts as
    // handled.
    if (mOwner->IsConsolidationSummary())
        tab->Disable();
    else
        tab->Enable();
    return true;
}

bool cActivityInfo_ActivityTab::HandleViewSetup(cView*, ULong id) {
    return (id == kNotesView && mNotesView) || (id == kColumnsView && mColumnsView);
}
