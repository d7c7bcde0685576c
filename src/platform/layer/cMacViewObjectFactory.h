// The platform's view-object factory: the window implementation of every framework window.
// The platform controls are not made here yet: those operations answer null.
#pragma once

#include "ui/window/cViewObjectFactory.h"

namespace VADIZ {

class cMacViewObjectFactory : public cViewObjectFactory {
public:
    // The one factory, made on first use and kept until the program ends.
    static cMacViewObjectFactory& Shared();

    cSystemGroupBox* CreateSystemGroupBoxControl() const override { return nullptr; }
    cCheckBox* CreateCheckBoxControl() const override { return nullptr; }
    cClock* CreateClockControl() const override { return nullptr; }
    cComboBox* CreateComboBoxControl() const override { return nullptr; }
    cCustomControl* CreateCustomControl() const override { return nullptr; }
    cEditText* CreateEditTextControl() const override { return nullptr; }
    cListView* CreateListViewControl() const override { return nullptr; }
    cPopUpMenu* CreatePopUpMenuControl() const override { return nullptr; }
    cPushButton* CreatePushButtonControl() const override { return nullptr; }
    cRadioButton* CreateRadioButtonControl() const override { return nullptr; }
    cSeparator* CreateSeperatorControl() const override { return nullptr; }
    cStaticText* CreateStaticTextControl() const override { return nullptr; }
    cTab* CreateTabControl() const override { return nullptr; }
    cUpDown* CreateUpDownControl() const override { return nullptr; }
    cWindowImp* CreateWindowImp(cWindow* window, const cPaneInfo& paneInfo,
                                const cWindowInfo& windowInfo) const override;
};

}  // namespace VADIZ
