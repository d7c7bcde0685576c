// The platform's view-object factory: the window implementation of every framework window and
// the platform subclass of each control that the platform shows. Controls the platform does not
// show yet are answered with null; the date/time field is the framework's own class,
// made of a platform edit text and push button.
#pragma once

#include "ui/window/cViewObjectFactory.h"

namespace VADIZ {

class cMacViewObjectFactory : public cViewObjectFactory {
public:
    // The one factory, made on first use and kept until the program ends.
    static cMacViewObjectFactory& Shared();

    cSystemGroupBox* CreateSystemGroupBoxControl() const override;
    cCheckBox* CreateCheckBoxControl() const override;
    cClock* CreateClockControl() const override;
    cComboBox* CreateComboBoxControl() const override;
    cCustomControl* CreateCustomControl() const override;
    cEditText* CreateEditTextControl() const override;
    cListView* CreateListViewControl() const override;
    cPopUpMenu* CreatePopUpMenuControl() const override;
    cPushButton* CreatePushButtonControl() const override;
    cRadioButton* CreateRadioButtonControl() const override;
    cSeparator* CreateSeperatorControl() const override;
    cStaticText* CreateStaticTextControl() const override;
    cTab* CreateTabControl() const override;
    cUpDown* CreateUpDownControl() const override;
    cWindowImp* CreateWindowImp(cWindow* window, const cPaneInfo& paneInfo,
                                const cWindowInfo& windowInfo) const override;
};

}  // namespace VADIZ
