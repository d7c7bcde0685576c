// The calendar panel (element "calendar", layout 10041): one month as a grid of six weeks with
// buttons that step the month and the year, the month and year labels and a "today" label. The
// user picks a day with the mouse or the arrow keys; the owner reads the controller's values.
#pragma once

#include "ui/pane/cRect.h"
#include "ui/panel/cCommonView.h"

namespace ZOV {
class DrawingContext;
}

namespace VADIZ {

class cCustomControl;
class cPushButton;
class cStaticText;

class cCommonCalendar : public cCommonView {
public:
    static constexpr Long kResourceID = 10041;

    static IXMLResource* CreateInstance() { return new cCommonCalendar; }

    cPaneHelper* CreateHelper() override;
    Long ResourceID() const override { return kResourceID; }
    std::string GetXMLClass() const override { return "calendar"; }
};

class cCommonCalendarHelper : public cCommonViewHelper {
public:
    // Pane ids of the panel's controls, all optional.
    enum : ULong {
        kGrid = 11002,
        kPreviousMonth = 11003,
        kNextMonth = 11004,
        kMonthLabel = 11005,
        kPreviousYear = 11006,
        kNextYear = 11007,
        kYearLabel = 11008,
        kTodayLabel = 11009,
    };
    // The dialog string before today's date in the today label.
    static constexpr Long kTodayText = 11009;

    // Opens on today, with the weeks starting on the configured first weekday.
    cCommonCalendarHelper();

    Long GetHelpIndex() override { return cCommonCalendar::kResourceID; }

    // The day the panel opens with: framed and chosen, its month shown.
    void SetOriginalDayNum(Long day);
    // One month or one year back (negative) or on; the chosen day keeps its day of the month,
    // limited to the new month's last day.
    void StepMonth(Long months);
    void StepYear(Long years);
    // Moves the chosen day by that many days and shows its month.
    void MoveDays(Long days);
    // The day of the grid's cell (row 1 to 6, column 1 to 7).
    Long DayAtCell(Long row, Long column) const;
    // The grid's geometry from the size of the grid control.
    void SetGridSize(Long width, Long height);
    // The cell of a point in the grid control's coordinates; false outside the grid.
    bool CellAt(const cPoint& p, Long& row, Long& column) const;

    bool HandlePreSetup(cPane* pane, ULong id) override;
    bool HandleCustomControlSetup(cCustomControl* control, ULong id) override;
    bool HandleCustomControlDraw(cDrawInfo& info, cCustomControl* control, ULong id) override;
    bool HandleCustomControlClick(cCustomControl* control, ULong id, cPoint& where) override;
    bool HandleCustomControlDoubleClick(cCustomControl* control, ULong id, cPoint& where) override;
    bool HandleCustomControlKeyDown(cCustomControl* control, ULong id, const cKeyInfo* key) override;
    bool HandlePushButtonClick(cPushButton* button, ULong id) override;
    bool HandleStaticTextSetup(cStaticText* text, ULong id) override;
    bool HandleStaticTextClick(cStaticText* text, ULong id) override;

    // The shown month (1 to 12) and year.
    Long mMonth;
    Long mYear;
    Long mOriginalDayNum;
    Long mCurrentDayNum;
    Long mRows = 6;
    Long mColumns = 7;
    // In the grid control's coordinates, set at its setup.
    cRect mHeaderRect;
    cRect mGridRect;
    Long mCellHeight = 0;
    Long mCellWidth = 0;
    // Set when the user clicks the today label, and when the user double-clicks a day.
    bool mTodayChosen = false;
    bool mDayConfirmed = false;
    Int mWeekStart;

private:
    // Redraws the grid and shows the labels again.
    void Refresh();
    void Draw(ZOV::DrawingContext& context) const;
    void ShowMonthOf(Long day);
    // Takes the day of the month of the chosen day into the shown month and year.
    void ChooseInShownMonth();

    cCustomControl* mGrid = nullptr;
    cPushButton* mPreviousMonth = nullptr;
    cPushButton* mNextMonth = nullptr;
    cStaticText* mMonthLabel = nullptr;
    cPushButton* mPreviousYear = nullptr;
    cPushButton* mNextYear = nullptr;
    cStaticText* mYearLabel = nullptr;
    cStaticText* mTodayLabel = nullptr;
};

}  // namespace VADIZ
