// A set of buttons of one kind (element "controlgroup") that keeps one value for the whole
// set: the pane id of the member that is on, or 4 when all are mixed. A member's click turns
// that member on and the others off and reaches the controller as 83.
#pragma once

#include "ui/control/cControl.h"

namespace VADIZ {

class cControlGroup : public cControl {
public:
    enum GroupType : Long { kRadioButtons = 1, kPushButtons = 2, kCheckBoxes = 3 };

    // Made through the view-object factory's CreateControlGroupControl.
    static IXMLResource* CreateInstance();

    void ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) override;
    void WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const override;
    std::string GetXMLClass() const override { return "controlgroup"; }
    ULong GetControlType() const override { return FOUR_CC("cgrp"); }
    bool IsWidgetContainer() const override { return true; }
    // 4 sets every member mixed; otherwise the member with that pane id on and the rest off.
    // The value is kept even when no member has that id.
    bool SetControlValue(Long value) override;
    Long GetControlValue() const override { return mSelectedID; }
    // A member's click travels on; when no controller handles it the group sets its members
    // and sends its own 83. Setup becomes 84.
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;

    // Whether the pane is a member: a sub-pane of the class the group type names.
    bool IsMember(const cPane* pane) const;
    Long GetGroupType() const { return mGroupType; }
    void SetGroupType(Long type) { mGroupType = type; }

protected:
    Long mSelectedID = 0;
    Long mGroupType = kRadioButtons;
};

}  // namespace VADIZ
