/*
 * Keeps the panel's values in plain members and carries them between the owner and the controls.
 * The owner pushes values in with UpdateValues and reads them back with RetrieveValues; in
 * between, setup handlers copy members to controls, and click or modified handlers copy them back
 * and send the modified message. HandlePreSetup has to bind the controls first, because the later
 * handlers compare the pane they get with the pointer kept then and return false on a mismatch.
 * The mode also decides whether the line controls and their labels are enabled.
 */
#include "ui/panel/cCommonGridline.h"

#include "ui/control/cCheckBox.h"
#include "ui/control/cColorPopUp.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cLineSizePopUp.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cRadioButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"

namespace VADIZ {

cPaneHelper* cCommonGridline::CreateHelper() { return new cCommonGridlineHelper; }

void cCommonGridlineHelper::UpdateValues(GridlineMode mode, GridlineStyle style, cZOVColor colour, Long size,
                                         bool o1, bool o2, bool o3, bool o4, Long number) {
    mMode = mode;
    mStyle = style;
    mColor = colour;
    mSize = size;
    mOptions[0] = o1;
    mOptions[1] = o2;
    mOptions[2] = o3;
    mOptions[3] = o4;
    mNumber = number;
    // The members are all assigned before this call, so the controls are refreshed from one
    // complete set of values. No modified message goes out, since the change came from the owner
    // and not from the user.
    ValidateHelperParent();
}

void cCommonGridlineHelper::RetrieveValues(GridlineMode& mode, GridlineStyle& style, cZOVColor& colour,
                                           Long& size, bool& o1, bool& o2, bool& o3, bool& o4,
                                           Long& number) const {
    mode = mMode;
    style = mStyle;
    colour = mColor;
    size = mSize;
    o1 = mOptions[0];
    o2 = mOptions[1];
    o3 = mOptions[2];
    o4 = mOptions[3];
    number = mNumber;
}

// Searches the table because the option ids have a gap and cannot be turned into an index by
// subtraction: 11095 gives 2, while 11094 gives -1. Callers must test for a negative result before
// indexing mOptions or mBoxes.
int cCommonGridlineHelper::OptionIndex(ULong id) const {
    for (int i = 0; i < 4; ++i)
        if (kOptions[i] == id) return i;
    return -1;
}

// Reads the stored mMode, not the radio group, so mMode must be up to date before a setup handler
// calls this.
void cCommonGridlineHelper::EnableForMode(cPane* pane) const {
    if (!pane) return;
    if (mMode == kMode2)
        pane->Enable();
    else
        pane->Disable();
}

bool cCommonGridlineHelper::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kModeGroup:
        // A pane of another class makes the cast yield null. The id still counts as handled, but
        // the later handlers then refuse that control, as no live pane equals a null member.
        mGroup = dynamic_cast<cControlGroup*>(pane);
        return true;
    case kMode2Radio:
        mMode2 = dynamic_cast<cRadioButton*>(pane);
        return true;
    case kStylePopup:
        mStylePopup = dynamic_cast<cPopUpMenu*>(pane);
        return true;
    case kColorPopup:
        mColorPopup = dynamic_cast<cColorPopUp*>(pane);
        return true;
    case kSizePopup:
        mSizePopup = dynamic_cast<cLineSizePopUp*>(pane);
        return true;
    case kStyleLabel:
        mLabels[0] = dynamic_cast<cStaticText*>(pane);
        return true;
    case kColorLabel:
        mLabels[1] = dynamic_cast<cStaticText*>(pane);
        return true;
    case kSizeLabel:
        mLabels[2] = dynamic_cast<cStaticText*>(pane);
        return true;
    case kNumber:
        mNumberField = dynamic_cast<cSpinBox*>(pane);
        return true;
    // These ids are accepted without keeping a pointer, because nothing here has to reach those
    // panes later.
    case kMode1Radio:
    case 11081:
    case 11090:
    case 11091:
    case 11094:
    case 11097:
        return true;
    default:
        if (int i = OptionIndex(id); i >= 0) {
            mBoxes[i] = dynamic_cast<cCheckBox*>(pane);
            return true;
        }
        return false;
    }
}

bool cCommonGridlineHelper::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (id != kModeGroup || !group || group != mGroup) return false;
    // The group's value is the id of the selected radio button, so mode 2 is set as 11083 and mode
    // 1 as 11082. A mode that is neither sets 0.
    group->SetControlValue(mMode == kMode2 ? Long(kMode2Radio) : mMode == kMode1 ? Long(kMode1Radio) : 0);
    return true;
}

bool cCommonGridlineHelper::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (id != kModeGroup || !group || group != mGroup) return false;
    // Any value other than the second radio's id, 0 included, becomes mode 1.
    mMode = group->GetControlValue() == Long(kMode2Radio) ? kMode2 : kMode1;
    // The line controls change between enabled and disabled with the mode, so the panel is
    // refreshed after mMode is stored and before the owner is told.
    ValidateHelperParent();
    SendModifiedMessage();
    return true;
}

bool cCommonGridlineHelper::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id != kStylePopup || !popup || popup != mStylePopup) return false;
    // Item values 1 and 2 stand for the two styles; a style outside them sets 0.
    popup->SetControlValue(mStyle == kStyle2 ? 2 : mStyle == kStyle1 ? 1 : 0);
    EnableForMode(popup);
    return true;
}

bool cCommonGridlineHelper::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (id != kStylePopup || !popup || popup != mStylePopup) return false;
    // Any item value other than 2 is stored as kStyle1.
    mStyle = popup->GetControlValue() == 2 ? kStyle2 : kStyle1;
    SendModifiedMessage();
    return true;
}

bool cCommonGridlineHelper::HandleColorPopUpSetup(cColorPopUp* popup, ULong id) {
    if (id != kColorPopup || !popup || popup != mColorPopup) return false;
    popup->SetColor(mColor);
    EnableForMode(popup);
    return true;
}

bool cCommonGridlineHelper::HandleColorPopUpClick(cColorPopUp* popup, ULong id) {
    if (id != kColorPopup || !popup || popup != mColorPopup) return false;
    mColor = popup->GetColor();
    SendModifiedMessage();
    return true;
}

bool cCommonGridlineHelper::HandleLineSizePopUpSetup(cLineSizePopUp* popup, ULong id) {
    if (id != kSizePopup || !popup || popup != mSizePopup) return false;
    popup->SetLineSize(mSize);
    EnableForMode(popup);
    return true;
}

bool cCommonGridlineHelper::HandleLineSizePopUpClick(cLineSizePopUp* popup, ULong id) {
    if (id != kSizePopup || !popup || popup != mSizePopup) return false;
    mSize = popup->GetLineSize();
    SendModifiedMessage();
    return true;
}

bool cCommonGridlineHelper::HandleStaticTextSetup(cStaticText* text, ULong id) {
    // One handler serves all three labels and recognises them by pointer, so the id plays no part.
    // The null test comes first because an unbound label slot is null too and would otherwise
    // match.
    if (!text || (text != mLabels[0] && text != mLabels[1] && text != mLabels[2])) return false;
    (void)id;
    EnableForMode(text);
    return true;
}

bool cCommonGridlineHelper::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    const int i = OptionIndex(id);
    // The index is tested before mBoxes is read, since OptionIndex returns -1 for a foreign id.
    // The same index selects the box and its value in mOptions.
    if (i < 0 || !box || box != mBoxes[i]) return false;
    box->SetControlValue(mOptions[i] ? cStandardControl::kValueOn : cStandardControl::kValueOff);
    return true;
}

bool cCommonGridlineHelper::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    const int i = OptionIndex(id);
    if (i < 0 || !box || box != mBoxes[i]) return false;
    // Any state other than kValueOn is stored as false.
    mOptions[i] = box->GetControlValue() == cStandardControl::kValueOn;
    SendModifiedMessage();
    return true;
}

bool cCommonGridlineHelper::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (id != kNumber || !spin || spin != mNumberField) return false;
    // The number does not depend on the mode, so EnableForMode is not called here, and the same
    // holds for the four check boxes.
    spin->SetInteger(mNumber);
    return true;
}

bool cCommonGridlineHelper::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (id != kNumber || !spin || spin != mNumberField) return false;
    mNumber = spin->GetInteger();
    SendModifiedMessage();
    return true;
}

}  // namespace VADIZ
