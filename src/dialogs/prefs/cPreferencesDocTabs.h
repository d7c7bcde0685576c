// The pages of the document preferences dialog. Each edits its controller's working copy; the
// Defaults page alone acts on the document at once, and the QuickLook page (its own file) on the
// shared hover-box customisations.
#pragma once

#include "core/cTypes.h"
#include "core/text/cStr.h"
#include "ui/pane/cPaneHelper.h"

class cPreferencesDoc;

namespace VADIZ {
class cCheckBox;
class cControlGroup;
class cEditText;
class cPopUpMenu;
class cPushButton;
class cSpinBox;
class cStaticText;
class cWorkCalendarPopUp;
}  // namespace VADIZ

// The page keeps no values of its own: its one field is the controller, so what a handler takes
// from a control is lost unless it is stored through mOwner.
class cPreferencesDocProjectTab : public VADIZ::cPaneHelper {
public:
    explicit cPreferencesDocProjectTab(cPreferencesDoc* owner) : mOwner(owner) {}
    Long GetHelpIndex() override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* box, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* box, ULong id) override;
    // A click on the box counts as an edit: the same box and id are passed on and that result is
    // returned, so a range check or side effect put in HandleSpinBoxModified covers both ways of
    // changing the number.
    bool HandleSpinBoxClick(VADIZ::cSpinBox* box, ULong id) override {
        return HandleSpinBoxModified(box, id);
    }
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* menu, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* menu, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleWorkCalendarPopUpSetup(VADIZ::cWorkCalendarPopUp* popup, ULong id) override;
    bool HandleWorkCalendarPopUpClick(VADIZ::cWorkCalendarPopUp* popup, ULong id) override;

private:
    // Borrowed: the constructor stores the pointer unchecked and no destructor here deletes it, so
    // the controller must exist for as long as handlers can run.
    cPreferencesDoc* mOwner;
};

// Unlike the project page, this one keeps choices in its own public fields until ApplySettings
// carries them out, so a new choice needs a field, a handler and a step there.
class cPreferencesDocGeneralTab : public VADIZ::cPaneHelper {
public:
    explicit cPreferencesDocGeneralTab(cPreferencesDoc* owner);
    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* menu, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* menu, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    // OK's first step: the existing bars' flags, then the view model's restore flags.
    void ApplySettings();

    bool mApplyToBars = false;
    // 1 unchanged, 2 set, anything else clear.
    Long mFixedDurationChoice = 1;
    // Coded like the choice above and also starting at unchanged. With the three at 1, 2 and 0,
    // bars keep their fixed-duration flag, get the ignore-calendars flag and lose the
    // effort-driven one.
    Long mIgnoreCalendarsChoice = 1;
    Long mEffortDrivenChoice = 1;
    // These three are plain on/off flags with no unchanged value, so their starting at false says
    // nothing about the present setting.
    bool mRestorePeriod = false;
    bool mUsePeriod = false;
    bool mShowAllBars = false;

private:
    cPreferencesDoc* mOwner;
};

// The page can put the working copy's currency texts in place of the application's own, which
// reach beyond this dialog. A switch to mode 1 therefore needs a later mode 2.
class cPreferencesDocCurrencyTab : public VADIZ::cPaneHelper {
public:
    explicit cPreferencesDocCurrencyTab(cPreferencesDoc* owner) : mOwner(owner) {}
    // The texts put aside live in this object, so once it is gone a swap still in force can no
    // longer be undone from them.
    ~cPreferencesDocCurrencyTab() override;
    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;

    // 1: the application's currency texts are put aside (once) and the working copy's take
    // their place; 2: the application's come back.
    void Swap_NumLib_NumberPreferences(int mode);
    void FormatExampleString(cStr* out, cStr* before, cStr* after);
    void DrawExampleString(cStr* before, cStr* after);

private:
    cStr mSavedCurrencyBefore;
    cStr mSavedCurrencyAfter;
    // Guards the saved pair against a repeated mode 1: for calls 1, 1, 2 the second must not save
    // again, or the working copy's texts would replace the application's and the 2 would bring
    // back the wrong ones.
    bool mSwapped = false;
    cPreferencesDoc* mOwner;
    VADIZ::cStaticText* mExample = nullptr;
};

class cPreferencesDocTrackingTab : public VADIZ::cPaneHelper {
public:
    explicit cPreferencesDocTrackingTab(cPreferencesDoc* owner) : mOwner(owner) {}
    Long GetHelpIndex() override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;

private:
    cPreferencesDoc* mOwner;
};

class cPreferencesDocAutoArchiveTab : public VADIZ::cPaneHelper {
public:
    explicit cPreferencesDocAutoArchiveTab(cPreferencesDoc* owner) : mOwner(owner) {}
    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;

    // A moment in seconds since 1970 as the page shows it: local time, then the same in UTC in
    // brackets.
    static std::wstring ArchiveTimeText(int64_t seconds);

private:
    void EnableControls();

    cPreferencesDoc* mOwner;

public:
    // These pointers start null, and the class declares no destructor that would delete the panes.
    // They can be reached from outside the page, so users must allow for null until they are
    // filled in.
    VADIZ::cCheckBox* mAutoArchiveDoc_1064CheckBox = nullptr;
    VADIZ::cControlGroup* mLocation_1066ControlGroup = nullptr;
    VADIZ::cEditText* mCustomLocation_1070EditText = nullptr;
    VADIZ::cPane* mOptions_1063GroupBox = nullptr;
    VADIZ::cPushButton* mBrowse_1071PushButton = nullptr;
    VADIZ::cPane* mLocationDefault_1067RadioButton = nullptr;
    VADIZ::cPane* mLocationCustom_1068RadioButton = nullptr;
    VADIZ::cStaticText* mAutoArchLocation_1065StaticText = nullptr;
    VADIZ::cStaticText* mDefaultLocation_1069StaticText = nullptr;
    VADIZ::cStaticText* mLastArchiveTime_1075taticText = nullptr;
    VADIZ::cStaticText* mNumArchives_1076taticText = nullptr;
    VADIZ::cStaticText* mNextArchiveTime_1077taticText = nullptr;
};

class cPreferencesDocPrivacyTab : public VADIZ::cPaneHelper {
public:
    explicit cPreferencesDocPrivacyTab(cPreferencesDoc* owner) : mOwner(owner) {}
    Long GetHelpIndex() override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;

private:
    cPreferencesDoc* mOwner;
};

// What a rebuild does to the document is not held in the working copy, so dropping that copy does
// not take it back.
class cPreferencesDocDefaultsTab : public VADIZ::cPaneHelper {
public:
    explicit cPreferencesDocDefaultsTab(cPreferencesDoc* owner) : mOwner(owner) {}
    Long GetHelpIndex() override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;

private:
    // The page has no flag of its own, so the pointer returned leads to a bool kept outside it;
    // that is how a const method can hand out something writable.
    bool* Choice(ULong id) const;
    // One rebuild by its button's id.
    void Rebuild(ULong id);

    cPreferencesDoc* mOwner;
};
