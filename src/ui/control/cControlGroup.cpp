/*
 * Treats a set of like buttons as one control whose value is a pane id. The group type decides
 * which sub-panes count as members, and both the setting of values and the handling of clicks rely
 * on that one test. A member's click is first offered upwards with the member as its source; if it
 * comes back unhandled, the group updates its buttons, keeps the member's id and reports a click
 * of its own.
 */
#include "ui/control/cControlGroup.h"

#include "core/log/W_Bug.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cRadioButton.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cViewObjectFactory.h"

namespace VADIZ {

IXMLResource* cControlGroup::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    if (!factory) {
        W_Bug("cControlGroup::CreateInstance: no view-object factory is installed");
        return nullptr;
    }
    return factory->CreateControlGroupControl();
}

void cControlGroup::ReadAttributes(cResourceParser&, const XML::CXMLObject& element) {
    std::string word;
    if (!cResourceParser::GetChildWord(element, "grouptype", word)) return;
    if (word == "radiobutton")
        mGroupType = kRadioButtons;
    else if (word == "pushbutton")
        mGroupType = kPushButtons;
    else if (word == "checkbox")
        mGroupType = kCheckBoxes;
}

void cControlGroup::WriteAttributes(cResourceParser&, XML::CXMLObject& element) const {
    // Radio buttons are the initial type, so that case writes nothing, and an element without the
    // word leaves the type as it was when read.
    if (mGroupType == kPushButtons) cResourceParser::AddChildValue(element, "grouptype", "pushbutton");
    if (mGroupType == kCheckBoxes) cResourceParser::AddChildValue(element, "grouptype", "checkbox");
}

bool cControlGroup::IsMember(const cPane* pane) const {
    // Only direct sub-panes qualify; a button nested one level deeper has another parent.
    if (!pane || pane->GetSuperView() != this) return false;
    switch (mGroupType) {
    case kRadioButtons:
        return dynamic_cast<const cRadioButton*>(pane) != nullptr;
    case kPushButtons:
        return dynamic_cast<const cPushButton*>(pane) != nullptr;
    case kCheckBoxes:
        return dynamic_cast<const cCheckBox*>(pane) != nullptr;
    default:
        return false;
    }
}

bool cControlGroup::SetControlValue(Long value) {
    for (cPane* pane : mSubPanes) {
        if (!IsMember(pane)) continue;
        auto* member = static_cast<cControl*>(pane);
        // The mixed code is tested ahead of the ids. With members 10, 11 and 12, a value of 11
        // turns 11 on and 10 and 12 off.
        if (value == cStandardControl::kValueMixed)
            member->SetControlValue(cStandardControl::kValueMixed);
        else
            member->SetControlValue(Long(member->GetPaneID()) == value ? cStandardControl::kValueOn
                                                                       : cStandardControl::kValueOff);
    }
    mSelectedID = value;
    return true;
}

bool cControlGroup::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    switch (msg) {
    case kMsgCheckBoxClick:
    case kMsgPushButtonClick:
    case kMsgRadioButtonClick:
        if (IsMember(source)) {
            // The member's click goes up first; only when no controller takes it does the
            // group set its members and report its own click.
            if (cView::HandleEvent(source, msg, id, data)) return true;
            SetControlValue(Long(source->GetPaneID()));
            return cView::HandleEvent(this, kMsgControlGroupClick, mPaneID, nullptr);
        }
        // A click from a pane outside the set travels on unchanged.
        break;
    case kMsgSetup:
        msg = kMsgControlGroupSetup;
        break;
    default:
        break;
    }
    return cView::HandleEvent(source, msg, id, data);
}

}  // namespace VADIZ
