// The eight pages of the application preferences. Each edits the working copy of its
// cPreferencesApp, except the Update page, whose every change goes to the update checker at once.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "ui/pane/cPaneHelper.h"

class cPreferencesApp;
class UpdateChecker;

namespace VADIZ {
class cDialogWindow;
}  // namespace VADIZ

// What every page shares: its parent, and its panes found by id and kind once set-up begins;
// a pane missing or of another kind throws, naming the member.
class cPreferencesAppTab : public VADIZ::cPaneHelper {
public:
    // Ties a pane id to the kind the pane must have and to the name an exception reports. The
    // compiler cannot compare a row with the dialog's layout, so a wrong id or kind shows up only
    // at run time.
    struct Binding {
        ULong id;
        const char* xmlClass;
        const char* member;
    };
    // The name and the table are kept as bare pointers in a class that declares no destructor, so
    // both must outlive the page. The count has to match the table's length, because the pointer
    // carries none.
    cPreferencesAppTab(cPreferencesApp* parent, const char* name, const Binding* bindings, size_t count);

    // No page below overrides this again, so one implementation answers for all eight.
    Long GetHelpIndex() override;

protected:
    // Throws at the first binding that does not hold; checked once.
    void Bind();
    // The helpers from here to SetValue take an id, so a handler can reach a pane other than the
    // one its event came from. Const covers the page's own fields, not the panes.
    VADIZ::cPane* Pane(ULong id) const;
    void ShowIf(ULong id, bool shown) const;
    void EnableIf(ULong id, bool enabled) const;
    void SetText(ULong id, const std::wstring& text) const;
    std::wstring Text(ULong id) const;
    Long Value(ULong id) const;
    void SetValue(ULong id, Long value) const;

    cPreferencesApp* mParent;

private:
    const char* mName;
    const Binding* mBindings;
    size_t mCount;
    // Kept per page object and not per table, so a new page starts unbound and checks its own
    // panes again.
    bool mBound = false;
};

class cPreferencesAppGeneralTab : public cPreferencesAppTab {
public:
    explicit cPreferencesAppGeneralTab(cPreferencesApp* parent);
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    // One method serves the page's controls of a kind and tells them apart by id. Setup handlers
    // prepare what a control shows; Click and Modified handlers take up what the user did.
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxClick(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popUp, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popUp, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;

private:
    // The spin values set-up showed: only a value the user changed is stored.
    Long mShownMaxFiles = NilL;
    // NilL stands for nothing shown yet. Because the test is against the shown value, opening the
    // page and pressing OK leaves the stored number alone, even where the spin box cannot show it
    // exactly.
    Long mShownSizeChange = NilL;
};

class cPreferencesAppEditingTab : public cPreferencesAppTab {
public:
    explicit cPreferencesAppEditingTab(cPreferencesApp* parent);
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popUp, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popUp, ULong id) override;
};

// Works on its own array of three date styles, with one of them edited at a time. A change to
// mStyles alone does not touch the parent's working copy; that takes Store().
class cPreferencesAppDatesTab : public cPreferencesAppTab {
public:
    explicit cPreferencesAppDatesTab(cPreferencesApp* parent);
    // The new order with the edited style's first and third separators exchanged when the
    // year moves between the first and the last place.
    static void ChangeOrder(cDateTime::rDateStl (&styles)[3], Long edited, Long from, Long to);
    // Whether separator k shows one space for an empty text.
    static bool SpaceRule(const cDateTime::rDateStl& style, Int order, Int k);

    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popUp, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popUp, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleRadioButtonSetup(VADIZ::cRadioButton* radio, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;

private:
    void Load();
    void Store();
    // Without a parent the first style stands in and EditedIndex() is not called. With one, its
    // result indexes mStyles directly, so it has to be 0, 1 or 2.
    cDateTime::rDateStl& Edited() { return mStyles[mParent ? size_t(EditedIndex()) : 0]; }
    Long EditedIndex() const;
    void Measure();
    void RearrangeForDateOrder();
    void DrawExample();

    cDateTime::rDateStl mStyles[3];
    // All six slots are written out because a shorter list, such as {-1}, would set the first and
    // leave the other five at 0.
    Long mGrid[6] = {-1, -1, -1, -1, -1, -1};
};

class cPreferencesAppTimesTab : public cPreferencesAppTab {
public:
    explicit cPreferencesAppTimesTab(cPreferencesApp* parent);
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popUp, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popUp, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;

private:
    void DrawExample();
    // Held by value, so editing it changes nothing elsewhere until the page writes it back.
    cDateTime::rTimeStl mTimeStyleCopy;
};

class cPreferencesAppNumbersTab : public cPreferencesAppTab {
public:
    explicit cPreferencesAppNumbersTab(cPreferencesApp* parent);
    // This page can alter state that outlives it: after Swap_NumLib_NumberPreferences(1) the
    // number library holds the edited strings. Mode 2 has to follow before the page is gone, since
    // the saved strings go with it.
    ~cPreferencesAppNumbersTab() override;
    // 1 installs the edited strings (keeping the library's own), 2 puts the library's back.
    void Swap_NumLib_NumberPreferences(Int mode);

    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;

private:
    void DrawExample();
    // Holds the library's own strings between mode 1 and mode 2. Before mode 1 there is nothing of
    // the library's here, so mode 2 must not come first.
    cStr mSavedNumberStrings[4];
};

class cPreferencesAppSaveTab : public cPreferencesAppTab {
public:
    explicit cPreferencesAppSaveTab(cPreferencesApp* parent);
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxClick(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popUp, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popUp, ULong id) override;

private:
    Long mShownMinutes = NilL;
    // Set-up of a pane can run more than once, a case cPreferencesDoc::HandleTabSetup() also
    // allows for; this remembers that the formats are already filled in.
    bool mFormatsFilled = false;
};

class cPreferencesAppAutoArchiveTab : public cPreferencesAppTab {
public:
    explicit cPreferencesAppAutoArchiveTab(cPreferencesApp* parent);
    // The count and unit (1 minutes, 2 hours, 3 days; 0 none) shown for an interval.
    static void IntervalShown(Long ticks, Long& count, Long& unit);
    // Uses the unit numbers of IntervalShown(), so a count times this result is an interval in
    // ticks: count 2 with unit 2 is two hours.
    static Long UnitTicks(Long unit);

    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxClick(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popUp, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popUp, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleEditTextSetup(VADIZ::cEditText* edit, ULong id) override;
    bool HandleEditTextModified(VADIZ::cEditText* edit, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;

private:
    void SeparatorEnabling() const;
    void DrawExample() const;
    // The count alone, not the interval: the same 2 means two hours under unit 2 and two days
    // under unit 3, so a change of unit matters even when this number stays the same.
    Long mShownCount = NilL;
};

class cPreferencesAppUpdateTab : public cPreferencesAppTab {
public:
    cPreferencesAppUpdateTab(cPreferencesApp* parent, VADIZ::cDialogWindow* window);
    // A checker time text ("%m/%d/%Y % %H:%M:%S", or one part) in the configured styles.
    static std::wstring GetFormatedUpdateDateTime(const std::wstring& text);

    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popUp, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popUp, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleSeperatorSetup(VADIZ::cSeparator* line, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;

private:
    std::wstring DialogString(Long id) const;
    VADIZ::cDialogWindow* mDialogWindow;
    // Neither this nor mDialogWindow is released by a destructor declared here, so both objects
    // must be owned elsewhere and outlive the page.
    UpdateChecker* mUpdateChecker;
    Long mSavedIntervalMode = 0;
};
