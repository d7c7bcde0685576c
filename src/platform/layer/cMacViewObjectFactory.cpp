/*
 * Makes the platform's subclass for each kind of control the framework asks for, and the platform
 * implementation of a window. The methods hold no state and return a new object through its
 * framework base type, so callers work without knowing the platform classes.
 */
#include "platform/layer/cMacViewObjectFactory.h"

#include "platform/layer/cMacCheckBox.h"
#include "platform/layer/cMacComboBox.h"
#include "platform/layer/cMacCustomControl.h"
#include "platform/layer/cMacEditText.h"
#include "platform/layer/cMacListView.h"
#include "platform/layer/cMacPopUpMenu.h"
#include "platform/layer/cMacPushButton.h"
#include "platform/layer/cMacRadioButton.h"
#include "platform/layer/cMacSeparator.h"
#include "platform/layer/cMacStaticText.h"
#include "platform/layer/cMacSystemGroupBox.h"
#include "platform/layer/cMacTab.h"
#include "platform/layer/cMacUpDown.h"
#include "platform/layer/cMacWindowImp.h"
#include "ui/control/cClock.h"

namespace VADIZ {

cMacViewObjectFactory& cMacViewObjectFactory::Shared() {
    // The object is allocated and not deleted, so no destructor runs at program end and late users
    // can still reach it. The language makes a local static's initialization happen once, even
    // with several threads.
    static cMacViewObjectFactory* shared = new cMacViewObjectFactory;
    return *shared;
}

// The factory keeps no pointer to what it makes here or below, so the object's lifetime is the
// caller's concern. The control has no platform view yet; its Create makes that.
cSystemGroupBox* cMacViewObjectFactory::CreateSystemGroupBoxControl() const { return new cMacSystemGroupBox; }
cCheckBox* cMacViewObjectFactory::CreateCheckBoxControl() const { return new cMacCheckBox; }
cComboBox* cMacViewObjectFactory::CreateComboBoxControl() const { return new cMacComboBox; }
cClock* cMacViewObjectFactory::CreateClockControl() const { return new cClock; }
cCustomControl* cMacViewObjectFactory::CreateCustomControl() const { return new cMacCustomControl; }
cListView* cMacViewObjectFactory::CreateListViewControl() const { return new cMacListView; }
cEditText* cMacViewObjectFactory::CreateEditTextControl() const { return new cMacEditText; }
cPopUpMenu* cMacViewObjectFactory::CreatePopUpMenuControl() const { return new cMacPopUpMenu; }
cPushButton* cMacViewObjectFactory::CreatePushButtonControl() const { return new cMacPushButton; }
cRadioButton* cMacViewObjectFactory::CreateRadioButtonControl() const { return new cMacRadioButton; }
// The name has to match the virtual method of the base class letter for letter, or override fails
// to compile.
cSeparator* cMacViewObjectFactory::CreateSeperatorControl() const { return new cMacSeparator; }
cStaticText* cMacViewObjectFactory::CreateStaticTextControl() const { return new cMacStaticText; }
cTab* cMacViewObjectFactory::CreateTabControl() const { return new cMacTab; }
cUpDown* cMacViewObjectFactory::CreateUpDownControl() const { return new cMacUpDown; }

cWindowImp* cMacViewObjectFactory::CreateWindowImp(cWindow* window, const cPaneInfo& paneInfo,
                                                   const cWindowInfo& windowInfo) const {
    // This just stores the descriptions; the platform window appears when Create is called on the
    // result.
    return new cMacWindowImp(window, paneInfo, windowInfo);
}

}  // namespace VADIZ
