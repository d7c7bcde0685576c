// A view-object factory for tests: installed for the life of the object, it makes the
// framework's own classes (the buttons, check boxes, radio buttons, static texts, separators,
// group boxes, tabs, custom controls, edit texts and date/time fields as their framework classes, no
// other controls) and
// FakeWindowImp window implementations, recording every request.
#pragma once

#include <string>
#include <vector>

#include "support/FakeWindowImp.h"
#include "ui/window/cViewObjectFactory.h"

class FakeViewObjectFactory : public VADIZ::cViewObjectFactory {
public:
    FakeViewObjectFactory();
    ~FakeViewObjectFactory() override;
    FakeViewObjectFactory(const FakeViewObjectFactory&) = delete;
    FakeViewObjectFactory& operator=(const FakeViewObjectFactory&) = delete;

    // Every operation asked for, by name ("CreateView", "CreateWindowImp", ...).
    mutable std::vector<std::string> requests;
    // CreateWindowImp answers null when set.
    bool failWindowImp = false;
    // The last implementation made (owned by its window).
    mutable FakeWindowImp* lastWindowImp = nullptr;
    // Set up on each implementation as it is made.
    VADIZ::cSize parentSize{1024, 768};
    VADIZ::cPoint parentLocation{0, 0};

    VADIZ::cSystemGroupBox* CreateSystemGroupBoxControl() const override;
    VADIZ::cCheckBox* CreateCheckBoxControl() const override;
    VADIZ::cClock* CreateClockControl() const override;
    VADIZ::cComboBox* CreateComboBoxControl() const override;
    VADIZ::cCustomControl* CreateCustomControl() const override;
    VADIZ::cEditText* CreateEditTextControl() const override;
    VADIZ::cListView* CreateListViewControl() const override;
    VADIZ::cPopUpMenu* CreatePopUpMenuControl() const override;
    VADIZ::cPushButton* CreatePushButtonControl() const override;
    VADIZ::cRadioButton* CreateRadioButtonControl() const override;
    VADIZ::cSeparator* CreateSeperatorControl() const override;
    VADIZ::cStaticText* CreateStaticTextControl() const override;
    VADIZ::cTab* CreateTabControl() const override;
    VADIZ::cUpDown* CreateUpDownControl() const override;
    VADIZ::cWindow* CreateNormalWindow() const override;
    VADIZ::cDialogWindow* CreateDialogWindow() const override;
    VADIZ::cPane* CreatePane() const override;
    VADIZ::cView* CreateView() const override;
    VADIZ::cWindowImp* CreateWindowImp(VADIZ::cWindow* window, const VADIZ::cPaneInfo& paneInfo,
                                       const VADIZ::cWindowInfo& windowInfo) const override;

private:
    VADIZ::cViewObjectFactory* mPrevious;
};
