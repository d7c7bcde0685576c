// The one maker of every framework object that depends on the platform: the platform layer
// installs its factory at start-up; the framework classes that need no platform are made here.
// Each operation returns a new object that the caller owns.
#pragma once

namespace VADIZ {

class cArrowPopUp;
class cBarPopUp;
class cCheckBox;
class cClock;
class cColorPopUp;
class cComboBox;
class cControlGroup;
class cCustomControl;
class cCustomGroupBox;
class cDialogWindow;
class cEditText;
class cGroupBox;
class cLineSizePopUp;
class cListView;
class cPane;
class cPaneInfo;
class cPatternPopUp;
class cPolygonEditor;
class cPopUpMenu;
class cPushButton;
class cRadioButton;
class cSeparator;
class cSpinBox;
class cStaticText;
class cSystemGroupBox;
class cTab;
class cUpDown;
class cView;
class cWindow;
class cWindowImp;
class cWindowInfo;
class cWorkCalendar;
class cWorkCalendarPopUp;

class cViewObjectFactory {
public:
    virtual cCustomGroupBox* CreateCustomGroupBoxControl() const;
    virtual cSystemGroupBox* CreateSystemGroupBoxControl() const = 0;
    virtual cArrowPopUp* CreateArrowPopUpControl() const;
    virtual cBarPopUp* CreateBarPopUpControl() const;
    virtual cWorkCalendarPopUp* CreateWorkCalendarPopUpControl() const;
    virtual cCheckBox* CreateCheckBoxControl() const = 0;
    virtual cClock* CreateClockControl() const = 0;
    virtual cColorPopUp* CreateColorPopUpControl() const;
    virtual cComboBox* CreateComboBoxControl() const = 0;
    virtual cControlGroup* CreateControlGroupControl() const;
    virtual cCustomControl* CreateCustomControl() const = 0;
    virtual cEditText* CreateEditTextControl() const = 0;
    virtual cGroupBox* CreateGroupBoxControl() const;
    virtual cLineSizePopUp* CreateLineSizePopUpControl() const;
    virtual cListView* CreateListViewControl() const = 0;
    virtual cPatternPopUp* CreatePatternPopUpControl() const;
    virtual cPolygonEditor* CreatePolygonEditorControl() const;
    virtual cPopUpMenu* CreatePopUpMenuControl() const = 0;
    virtual cPushButton* CreatePushButtonControl() const = 0;
    virtual cRadioButton* CreateRadioButtonControl() const = 0;
    virtual cSeparator* CreateSeperatorControl() const = 0;
    virtual cSpinBox* CreateSpinBoxControl() const;
    virtual cStaticText* CreateStaticTextControl() const = 0;
    virtual cTab* CreateTabControl() const = 0;
    virtual cUpDown* CreateUpDownControl() const = 0;
    virtual cWorkCalendar* CreateWorkCalendarControl() const;
    virtual cWindow* CreateNormalWindow() const;
    virtual cDialogWindow* CreateDialogWindow() const;
    virtual cPane* CreatePane() const;
    virtual cView* CreateView() const;
    // The platform implementation of the window.
    virtual cWindowImp* CreateWindowImp(cWindow* window, const cPaneInfo& paneInfo,
                                        const cWindowInfo& windowInfo) const = 0;
    virtual ~cViewObjectFactory() = default;
};

// Installs the factory (not owned; it lives as long as the process). Null removes it, after
// which nothing that needs the factory can be made.
void ViewObjectFactoryHost_Set(cViewObjectFactory* factory);
cViewObjectFactory* ViewObjectFactoryHost_Get();

}  // namespace VADIZ
