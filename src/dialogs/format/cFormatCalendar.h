// The calendar view format dialog (layout 3720): the title line, the colours of the day cells,
// the shown range, the five text styles, how bars are drawn, the bar labels and the grid with the
// size of the day cells. It edits a duplicate of the view's calendar properties; OK copies the
// duplicate onto the view, lays the view out again and marks the document modified. Nothing is
// recorded for undo.
#pragma once

#include <string>

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cCalendarView;
class cCalViewProp;
class cVLT;
class cFormatCalendarDisplayTab;
class cFormatCalendarRangeTab;
class cFormatCalendarFontTab;
class cFormatCalendarBarsTab;
class cFormatCalendarBarLabelsTab;
class cFormatCalendarGridlinesTab;

namespace VADIZ {
class cDialogWindow;
class cTab;
}  // namespace VADIZ

// Owns the working copy and the state the pages share. Each page keeps a plain pointer back to
// this object, so no page handler may run after it is destroyed.
class cFormatCalendar : public VADIZ::cPaneHelper {
public:
    // Doubles as the base of the help index, to which the number of the open tab is added: the
    // bars page gives 3720 + 4 = 3724.
    static constexpr Long kLayout = 3720;
    // The values are the tab control's own values, so a mode can be set on it directly; reordering
    // the tabs means renumbering these.
    enum DialogMode : Int { kDisplay = 1, kRange = 2, kFont = 3, kBars = 4, kBarLabels = 5, kGridlines = 6 };
    // The values are also those of the style pop-up on the font page, which is set from them
    // without conversion.
    enum FontType : Int {
        kTitleFont = 1,
        kWeekdayFont = 2,
        kDayNumberFont = 3,
        kMonthStartFont = 4,
        kBarFont = 5
    };
    // Show attaches one page helper to each of the six page ids. The two panels and the label
    // preview sit on the range, font and bar label pages, whose handlers compare against these
    // ids.
    enum : ULong {
        kTabControl = 1003,
        kDisplayPage = 1004,
        kRangePage = 1018,
        kFontPage = 1020,
        kBarsPage = 1024,
        kBarLabelsPage = 1041,
        kGridlinesPage = 1065,
        kRangePanel = 1019,
        kTextPanel = 1023,
        kLabelPreview = 1064,
    };
    // The language whose title styles differ.
    static constexpr Long kLanguageJapanese = 40;
    // Dialog string drawn in the label preview.
    static constexpr Long kPreviewString = 2000;

    // Does nothing when the view is null or has no calendar properties. Failures are logged, not
    // passed on to the caller, when they derive from std::exception.
    static void Show(cCalendarView* view, DialogMode mode, FontType font);
    static cFormatCalendar* Shown();

    cFormatCalendar(VADIZ::cDialogWindow* window, cCalendarView* view, DialogMode mode, FontType font);
    ~cFormatCalendar() override;

    VADIZ::cDialogWindow* Window() const { return mWindow; }
    // The pages read and write through this pointer without a null check; it is set in the
    // constructor and stays owned by the dialog.
    cCalViewProp* Copy() const { return mCopy; }

    // The title pop-up: its entry count, the style an entry 2 and up stands for, and the entry
    // of a style (0 none); entry 1 turns the title off.
    static Int TitleEntryCount(Long language);
    // Returns false and leaves the outputs alone for an entry without a style. Pass the language
    // the pop-up was filled with, since the same entry can stand for another style in another
    // language.
    static bool TitleEntryStyle(Int entry, Long language, Int& type, Int& form, bool& range);
    static Int TitleEntryOf(bool shown, Int type, Int form, bool range, Long language);

    // The pages forward their own help requests here, so the index follows the open tab whichever
    // page asks.
    Long GetHelpIndex() override;
    // Has to see the tab control before HandleTabSetup can recognise it, because that method
    // compares against the pointer stored here.
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleTabSetup(VADIZ::cTab* tab, ULong id) override;
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    // Returns true in every case; the view is changed only if its properties and the copy both
    // exist.
    bool HandleApplyButtonClick() override;

    // Not owned. The bar label page also calls it to build and read its field table, and the font
    // page to get sample texts.
    cCalendarView* mView = nullptr;
    // Created in the constructor and disposed of in the destructor. Closing without applying
    // therefore drops the edits with it.
    cCalViewProp* mCopy = nullptr;
    // Written by the range page straight from its panel, and acted on only when the dialog is
    // applied.
    bool mSetMasterRange = false;
    // May hold a value outside the enum range; it is checked when the tab control is first set.
    DialogMode mFirstTab = kDisplay;
    // Already limited to 1 to 5 by the constructor, so the font page can start from it unchecked.
    FontType mFirstFont = kTitleFont;
    // The six page pointers are filled in by Show after construction and are null until then.
    cFormatCalendarDisplayTab* mDisplayTab = nullptr;
    cFormatCalendarRangeTab* mRangeTab = nullptr;
    cFormatCalendarFontTab* mFontTab = nullptr;
    cFormatCalendarBarsTab* mBarsTab = nullptr;
    cFormatCalendarBarLabelsTab* mBarLabelsTab = nullptr;
    cFormatCalendarGridlinesTab* mGridlinesTab = nullptr;
    // Null until HandlePreSetup has found it; GetHelpIndex allows for that.
    VADIZ::cTab* mTabControl = nullptr;

private:
    VADIZ::cDialogWindow* mWindow = nullptr;
};

// Page for the title, the day cell layout and the colours. One colour and one pattern pop-up serve
// all five day areas, with mCurrentArea choosing which pair of properties they edit.
class cFormatCalendarDisplayTab : public VADIZ::cPaneHelper {
public:
    explicit cFormatCalendarDisplayTab(cFormatCalendar* owner) : mOwner(owner) {}
    Long GetHelpIndex() override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandleColorPopUpSetup(VADIZ::cColorPopUp* popup, ULong id) override;
    bool HandleColorPopUpClick(VADIZ::cColorPopUp* popup, ULong id) override;
    bool HandlePatternPopUpSetup(VADIZ::cPatternPopUp* popup, ULong id) override;
    bool HandlePatternPopUpClick(VADIZ::cPatternPopUp* popup, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleGroupBoxSetup(VADIZ::cGroupBox* box, ULong id) override;

    // 1 working days, 2 the day-number box, 3 today, 4 non-working days, 5 days outside the range.
    Long mCurrentArea = 1;

private:
    // True for area 1 without condition; the other four areas follow the property that shows or
    // hides them.
    bool AreaEnabled() const;
    cFormatCalendar* mOwner;
};

// Page that passes the range between the copy and a shared range panel, keeping whole days and
// dropping the time part.
class cFormatCalendarRangeTab : public VADIZ::cPaneHelper {
public:
    explicit cFormatCalendarRangeTab(cFormatCalendar* owner) : mOwner(owner) {}
    Long GetHelpIndex() override;
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleCommonViewModified(VADIZ::cCommonView* view, ULong id) override;

private:
    cFormatCalendar* mOwner;
};

// Page on which one shared text panel edits five styles in turn, with mCurrentFont saying which
// style it holds.
class cFormatCalendarFontTab : public VADIZ::cPaneHelper {
public:
    // Reads the owner's first font, so the owner must be fully constructed before this page is
    // attached.
    explicit cFormatCalendarFontTab(cFormatCalendar* owner)
        : mCurrentFont(owner->mFirstFont), mOwner(owner) {}
    Long GetHelpIndex() override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandleCommonViewSetup(VADIZ::cCommonView* view, ULong id) override;
    bool HandleCommonViewModified(VADIZ::cCommonView* view, ULong id) override;

    Int mCurrentFont;
    std::wstring mBarSample;

private:
    cFormatCalendar* mOwner;
};

// Page for bar styles, sizes and arrows; the style pop-ups and the arrow size are enabled by other
// settings on the same page.
class cFormatCalendarBarsTab : public VADIZ::cPaneHelper {
public:
    explicit cFormatCalendarBarsTab(cFormatCalendar* owner) : mOwner(owner) {}
    Long GetHelpIndex() override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleRadioButtonSetup(VADIZ::cRadioButton* button, ULong id) override;
    bool HandleBarPopUpSetup(VADIZ::cBarPopUp* popup, ULong id) override;
    bool HandleBarPopUpClick(VADIZ::cBarPopUp* popup, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;

private:
    cFormatCalendar* mOwner;
};

// Page for the label fields and the look of the label box, with a live preview that is redrawn
// after changes to that look.
class cFormatCalendarBarLabelsTab : public VADIZ::cPaneHelper {
public:
    explicit cFormatCalendarBarLabelsTab(cFormatCalendar* owner);
    ~cFormatCalendarBarLabelsTab() override;
    Long GetHelpIndex() override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleColorPopUpSetup(VADIZ::cColorPopUp* popup, ULong id) override;
    bool HandleColorPopUpClick(VADIZ::cColorPopUp* popup, ULong id) override;
    bool HandlePatternPopUpSetup(VADIZ::cPatternPopUp* popup, ULong id) override;
    bool HandlePatternPopUpClick(VADIZ::cPatternPopUp* popup, ULong id) override;
    bool HandleLineSizePopUpSetup(VADIZ::cLineSizePopUp* popup, ULong id) override;
    bool HandleLineSizePopUpClick(VADIZ::cLineSizePopUp* popup, ULong id) override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCustomControlSetup(VADIZ::cCustomControl* control, ULong id) override;
    bool HandleCustomControlDraw(VADIZ::cDrawInfo& info, VADIZ::cCustomControl* control, ULong id) override;

    // Ticks or unticks the label field of the offered row.
    void ToggleRow(Long row);
    // Owned: built by the view for this page and disposed of in the destructor. Null when there
    // was no view, which the list shows as no rows.
    cVLT* mFields = nullptr;

private:
    // For changes the preview can show; ToggleRow sets the dirty flag alone.
    void Changed();
    cFormatCalendar* mOwner;
    // Not owned, and null until the preview control has been set up, so Changed checks it first.
    VADIZ::cCustomControl* mPreview = nullptr;
};

// Page for the cell size, the gridlines and the month lines; the month line controls follow the
// check box that shows those lines.
class cFormatCalendarGridlinesTab : public VADIZ::cPaneHelper {
public:
    explicit cFormatCalendarGridlinesTab(cFormatCalendar* owner) : mOwner(owner) {}
    Long GetHelpIndex() override;
    bool HandleSpinBoxSetup(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleSpinBoxModified(VADIZ::cSpinBox* spin, ULong id) override;
    bool HandleColorPopUpSetup(VADIZ::cColorPopUp* popup, ULong id) override;
    bool HandleColorPopUpClick(VADIZ::cColorPopUp* popup, ULong id) override;
    bool HandleLineSizePopUpSetup(VADIZ::cLineSizePopUp* popup, ULong id) override;
    bool HandleLineSizePopUpClick(VADIZ::cLineSizePopUp* popup, ULong id) override;
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;

private:
    cFormatCalendar* mOwner;
};
