// The frame of a group box built by the framework (element "customgroupbox"): a static text
// for the title above a separator rule, both its sub-panes with its own pane id times 1000.
#pragma once

#include "ui/control/cControl.h"

namespace VADIZ {

class cSeparator;
class cStaticText;

class cCustomGroupBox : public cStandardControl {
public:
    // Made through the view-object factory's CreateCustomGroupBoxControl (the framework class).
    static IXMLResource* CreateInstance();

    // The title and the rule are made here and are not written back.
    bool AllowWriteChild(const cPane& pane) const override;
    std::string GetXMLClass() const override { return "customgroupbox"; }
    ULong GetControlType() const override { return FOUR_CC("cgrp"); }
    bool IsWidgetObeyTextAlignment() const override { return true; }

    // Makes the title and the rule once, then creates the box as a view.
    void Create() override;
    using cPane::SetDescriptor;
    // Sets the title's text; false unless the title and the rule exist.
    bool SetDescriptor(const std::wstring& text) override;
    // The title and the rule follow the box's states as its sub-panes.
    void EnableSelf() override {}
    void DisableSelf() override {}
    void ShowSelf() override {}
    void HideSelf() override {}
    void InvalidateSelf() override {}
    // Setup becomes 105, sent with the box itself as pane and its own id.
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;

    // Null until Create.
    cStaticText* GetTitle() const { return mTitle; }
    cSeparator* GetRule() const { return mRule; }

protected:
    cStaticText* mTitle = nullptr;
    cSeparator* mRule = nullptr;
};

}  // namespace VADIZ
