/*
 * Stands in for the installed view-object factory and logs each creation request by method name
 * before answering it. Simple controls come back as new framework objects, windows, panes and
 * views come from the base class, and four control kinds are answered with null. Window
 * implementations are fakes, set up from the factory's public fields so that a test can steer
 * them.
 */
#include "support/FakeViewObjectFactory.h"

#include "ui/control/cCheckBox.h"
#include "ui/control/cClock.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cRadioButton.h"
#include "ui/control/cSeparator.h"
#include "ui/control/cStaticText.h"
#include "ui/control/cSystemGroupBox.h"
#include "ui/control/cTab.h"
#include "ui/window/cDialogWindow.h"

// The previous factory is read in the initializer, before this one replaces it; the other way
// round the object would save itself.
FakeViewObjectFactory::FakeViewObjectFactory() : mPrevious(VADIZ::ViewObjectFactoryHost_Get()) {
    VADIZ::ViewObjectFactoryHost_Set(this);
}

// Puts back whatever was installed at construction, so nested factories must be destroyed in
// reverse order of their making.
FakeViewObjectFactory::~FakeViewObjectFactory() { VADIZ::ViewObjectFactoryHost_Set(mPrevious); }

VADIZ::cSystemGroupBox* FakeViewObjectFactory::CreateSystemGroupBoxControl() const {
    requests.push_back("CreateSystemGroupBoxControl");
    return new VADIZ::cSystemGroupBox;
}
VADIZ::cCheckBox* FakeViewObjectFactory::CreateCheckBoxControl() const {
    requests.push_back("CreateCheckBoxControl");
    return new VADIZ::cCheckBox;
}
VADIZ::cClock* FakeViewObjectFactory::CreateClockControl() const {
    requests.push_back("CreateClockControl");
    return new VADIZ::cClock;
}
// No combo box is made, but the request is still logged, so a test can tell that one was asked
// for. List views, pop-up menus and up-down controls are treated alike.
VADIZ::cComboBox* FakeViewObjectFactory::CreateComboBoxControl() const {
    requests.push_back("CreateComboBoxControl");
    return nullptr;
}
VADIZ::cCustomControl* FakeViewObjectFactory::CreateCustomControl() const {
    requests.push_back("CreateCustomControl");
    return new VADIZ::cCustomControl;
}
VADIZ::cEditText* FakeViewObjectFactory::CreateEditTextControl() const {
    requests.push_back("CreateEditTextControl");
    return new VADIZ::cEditText;
}
VADIZ::cListView* FakeViewObjectFactory::CreateListViewControl() const {
    requests.push_back("CreateListViewControl");
    return nullptr;
}
VADIZ::cPopUpMenu* FakeViewObjectFactory::CreatePopUpMenuControl() const {
    requests.push_back("CreatePopUpMenuControl");
    return nullptr;
}
VADIZ::cPushButton* FakeViewObjectFactory::CreatePushButtonControl() const {
    requests.push_back("CreatePushButtonControl");
    return new VADIZ::cPushButton;
}
VADIZ::cRadioButton* FakeViewObjectFactory::CreateRadioButtonControl() const {
    requests.push_back("CreateRadioButtonControl");
    return new VADIZ::cRadioButton;
}
// The logged text follows the method's spelling, "Seperator", and a test has to compare against
// exactly that.
VADIZ::cSeparator* FakeViewObjectFactory::CreateSeperatorControl() const {
    requests.push_back("CreateSeperatorControl");
    return new VADIZ::cSeparator;
}
VADIZ::cStaticText* FakeViewObjectFactory::CreateStaticTextControl() const {
    requests.push_back("CreateStaticTextControl");
    return new VADIZ::cStaticText;
}
VADIZ::cTab* FakeViewObjectFactory::CreateTabControl() const {
    requests.push_back("CreateTabControl");
    return new VADIZ::cTab;
}
VADIZ::cUpDown* FakeViewObjectFactory::CreateUpDownControl() const {
    requests.push_back("CreateUpDownControl");
    return nullptr;
}

// This and the next three only add the log entry; the object is the one the base factory makes.
VADIZ::cWindow* FakeViewObjectFactory::CreateNormalWindow() const {
    requests.push_back("CreateNormalWindow");
    return cViewObjectFactory::CreateNormalWindow();
}
VADIZ::cDialogWindow* FakeViewObjectFactory::CreateDialogWindow() const {
    requests.push_back("CreateDialogWindow");
    return cViewObjectFactory::CreateDialogWindow();
}
VADIZ::cPane* FakeViewObjectFactory::CreatePane() const {
    requests.push_back("CreatePane");
    return cViewObjectFactory::CreatePane();
}
VADIZ::cView* FakeViewObjectFactory::CreateView() const {
    requests.push_back("CreateView");
    return cViewObjectFactory::CreateView();
}

VADIZ::cWindowImp* FakeViewObjectFactory::CreateWindowImp(VADIZ::cWindow* window,
                                                          const VADIZ::cPaneInfo& paneInfo,
                                                          const VADIZ::cWindowInfo& windowInfo) const {
    requests.push_back("CreateWindowImp");
    // A refused request is logged too, and lastWindowImp keeps its earlier value.
    if (failWindowImp) return nullptr;
    auto* imp = new FakeWindowImp(window, paneInfo, windowInfo);
    // Copied once, so changing the factory's fields later affects only implementations made
    // afterwards.
    imp->parentSize = parentSize;
    imp->parentLocation = parentLocation;
    // Nothing here resets this pointer when the window deletes its implementation, so use it only
    // while that window lives.
    lastWindowImp = imp;
    return imp;
}
