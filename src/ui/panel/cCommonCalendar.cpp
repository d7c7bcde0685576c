/*
 * Keeps a chosen day and a shown month apart and turns mouse, key and button input into changes of
 * them. HandlePreSetup stores the control pointers, the grid's setup then measures the cells, and
 * the later handlers answer when both the id and the stored pointer match. Day numbers link the
 * parts: DayAtCell maps a cell to one, for drawing as well as for clicks. When the user moves the
 * chosen day, Refresh redraws the grid and refills the labels, and SendModifiedMessage reports the
 * change.
 */
#include "ui/panel/cCommonCalendar.h"

#include <algorithm>
#include <string>

#include "core/app/cUApp.h"
#include "core/color/cZOVColor.h"
#include "core/date/cDateTime.h"
#include "core/stream/rTInfo.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/helpers/GrLib.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cStaticText.h"
#include "ui/except/cKeys.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/window/cWindow.h"
#include "viewengine/font/ThemeFont.h"
#include "viewmodel/text/TInfoUtils.h"

namespace VADIZ {

namespace {

// The small system font of the days and the small emphasized one of the header and of today.
constexpr SysFontType kDayFont = 3;
constexpr SysFontType kEmphasizedFont = 2;
constexpr Long kHeaderHeight = 15;
constexpr Long kGridTop = 17;
// Tracking gives up after this many samples without a move (some 50 seconds), so that a lost
// release cannot hold the popup.
constexpr int kMaxQuietSamples = 600;

Long CommonCalendarToday() { return cDateTime::DateTime_Cur_Moment().day; }

// Null when the pane is null or of another type. The handlers test the stored pointer, so such a
// control is passed over.
template <class T>
T* Bound(cPane* pane) {
    return dynamic_cast<T*>(pane);
}

// Cell (column, row) of a grid laid from the rectangle's corner, one pixel larger each way, so
// that neighbouring cells share their border line.
cRect CellRect(const cRect& r, Long width, Long height, Long column, Long row) {
    const Long left = r.left + (column - 1) * width, top = r.top + (row - 1) * height;
    return cRect(left, top, left + width + 1, top + height + 1);
}

ZOV::Rectangle ToRectangle(const cRect& r) {
    return ZOV::Rectangle(float(r.left), float(r.top), float(r.right), float(r.bottom));
}

rTInfo TextAttributes(SysFontType type, const cZOVColor& colour) {
    rTInfo info = Default_TInfo();
    Int size = info.size;
    unsigned char style = 0;
    info.font = Get_Theme_Font(type, &size, &style);
    info.size = size;
    info.style = Char(style);
    info.vAlign = 1;
    info.hAlign = 0;
    info.color = colour;
    return info;
}

// The date style of the year and today labels.
cDateTime::rDateStl LabelStyle() { return cDateTime::mDateStls[cUApp::getCountryCode() == 40 ? 1 : 0]; }

std::wstring CommonCalendarWide(const cStr& s) {
    std::wstring w;
    s.Str_Get(w);
    return w;
}

}  // namespace

cPaneHelper* cCommonCalendar::CreateHelper() { return new cCommonCalendarHelper; }

// mMonth and mYear have no initializers in the class, so ShowMonthOf must run here before anything
// reads them.
cCommonCalendarHelper::cCommonCalendarHelper() : mWeekStart(cDateTime::mStartDayOfWeek) {
    const Long today = CommonCalendarToday();
    mOriginalDayNum = mCurrentDayNum = today;
    ShowMonthOf(today);
}

void cCommonCalendarHelper::ShowMonthOf(Long day) {
    Int month = 1, year = 1980;
    cDateTime::DateTime_Date_From_DayNum(day, &month, nullptr, &year);
    mMonth = month;
    mYear = year;
}

void cCommonCalendarHelper::SetOriginalDayNum(Long day) {
    mOriginalDayNum = mCurrentDayNum = day;
    ShowMonthOf(day);
}

// mMonth and mYear must be set first. The result replaces mCurrentDayNum, so a limited day is not
// restored later: 31 January stepped on becomes the last of February, and the next step gives that
// day in March, not the 31st.
void cCommonCalendarHelper::ChooseInShownMonth() {
    Int dayOfMonth = 1;
    cDateTime::DateTime_Date_From_DayNum(mCurrentDayNum, nullptr, &dayOfMonth, nullptr);
    mCurrentDayNum = cDateTime::DateTime_DayNum_From_DateStrict(Int(mMonth), dayOfMonth, Int(mYear));
}

void cCommonCalendarHelper::StepMonth(Long months) {
    // Months counted from year 0, so that January steps back into December of the year before.
    const Long total = mYear * 12 + (mMonth - 1) + months;
    // Integer division rounds towards zero, so a negative total is shifted by 11 to round down and
    // keep the month within 1 to 12. January 2024 less one month gives 2024 * 12 + 0 - 1 = 24287,
    // which is year 2023 with remainder 11, so month 12.
    mYear = total >= 0 ? total / 12 : (total - 11) / 12;
    mMonth = total - mYear * 12 + 1;
    ChooseInShownMonth();
}

void cCommonCalendarHelper::StepYear(Long years) {
    mYear += years;
    ChooseInShownMonth();
}

// Works the other way round from the steps above: the day moves first and the shown month follows
// it.
void cCommonCalendarHelper::MoveDays(Long days) {
    mCurrentDayNum += days;
    ShowMonthOf(mCurrentDayNum);
}

Long cCommonCalendarHelper::DayAtCell(Long row, Long column) const {
    // The first cell starts the week that holds the 1st of the month, so the cells before the 1st
    // and after the last day belong to the neighbouring months. Row 2, column 3 lies 7 + 2 = 9
    // days after the first cell.
    const Long first = cDateTime::DateTime_DayNum_From_Date(Int(mMonth), 1, Int(mYear));
    return cDateTime::DateTime_Week_Start_DayNum(mWeekStart, first) + (row - 1) * 7 + column - 1;
}

void cCommonCalendarHelper::SetGridSize(Long width, Long height) {
    mHeaderRect = cRect(0, 0, width, kHeaderHeight);
    mGridRect = cRect(0, kGridTop, width, height);
    // Cells have whole sizes: a control 150 by 137 gives cells 150 / 7 = 21 wide and (137 - 17) /
    // 6 = 20 high, with 3 left over at the right.
    mCellHeight = (height - kGridTop) / mRows;
    mCellWidth = width / mColumns;
}

bool cCommonCalendarHelper::CellAt(const cPoint& p, Long& row, Long& column) const {
    // Before the grid's setup the cell sizes are zero, and a control lower than the grid's top
    // gives a height that is not positive; neither can serve as a divisor below.
    if (mCellWidth <= 0 || mCellHeight <= 0) return false;
    if (p.x < mGridRect.left || p.x >= mGridRect.right || p.y < mGridRect.top || p.y >= mGridRect.bottom)
        return false;
    // The extra 1 matches Draw, which starts the cells one below the grid's top. With a cell
    // height of 20 and a top of 17, y = 37 gives 19 / 20 = 0, so row 1, and y = 38 gives row 2.
    column = (p.x - 1 - mGridRect.left) / mCellWidth + 1;
    row = (p.y - 1 - mGridRect.top) / mCellHeight + 1;
    // The rest of an uneven division, and the first pixel row, belong to the nearest cell.
    column = std::clamp<Long>(column, 1, mColumns);
    row = std::clamp<Long>(row, 1, mRows);
    return true;
}

bool cCommonCalendarHelper::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kGrid:
        mGrid = Bound<cCustomControl>(pane);
        return true;
    case kPreviousMonth:
        mPreviousMonth = Bound<cPushButton>(pane);
        return true;
    case kNextMonth:
        mNextMonth = Bound<cPushButton>(pane);
        return true;
    case kMonthLabel:
        mMonthLabel = Bound<cStaticText>(pane);
        return true;
    case kPreviousYear:
        mPreviousYear = Bound<cPushButton>(pane);
        return true;
    case kNextYear:
        mNextYear = Bound<cPushButton>(pane);
        return true;
    case kYearLabel:
        mYearLabel = Bound<cStaticText>(pane);
        return true;
    case kTodayLabel:
        mTodayLabel = Bound<cStaticText>(pane);
        return true;
    default:
        return false;
    }
}

// CellAt and Draw depend on the sizes taken here. HandlePreSetup must have stored mGrid before.
bool cCommonCalendarHelper::HandleCustomControlSetup(cCustomControl* control, ULong id) {
    if (id != kGrid || !mGrid || control != mGrid) return false;
    const cSize& size = control->GetFrameSize();
    SetGridSize(size.width, size.height);
    return true;
}

void cCommonCalendarHelper::Refresh() {
    if (mGrid) mGrid->Update();
    for (cStaticText* label : {mMonthLabel, mYearLabel, mTodayLabel})
        if (label) HandleStaticTextSetup(label, label->GetPaneID());
}

bool cCommonCalendarHelper::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (!text) return false;
    if (id == kMonthLabel && text == mMonthLabel) {
        cStr name;
        cDateTime::DateTime_MonthName_From_MonthNum(Int(mMonth), 5, &name);
        text->SetDescriptor(name);
        return true;
    }
    if (id == kYearLabel && text == mYearLabel) {
        cDateTime::rDateStl style = LabelStyle();
        cStr year;
        if (style.year != 1 && style.year != 2 && cDateTime::DateTime_CanDo_ImperialEras()) {
            // CommonCalendarToday's month and day in the shown year, so that only the year in its era form
            // shows.
            Int month = 1, day = 1;
            cDateTime::DateTime_Date_From_DayNum(CommonCalendarToday(), &month, &day, nullptr);
            // A part set to 0 is left out of the date text. The style is a copy, so the shared
            // table keeps its parts.
            style.weekDay = 0;
            style.month = 0;
            style.day = 0;
            cDateTime::DateTime_DateStr_From_DayNum_DateStl(
                cDateTime::DateTime_DayNum_From_DateStrict(month, day, Int(mYear)), style, &year);
        } else {
            year.Str_Cpy_Long(cDateTime::DateTime_YearNum_From_TwoDigitYear(Int(mYear)));
        }
        text->SetDescriptor(year);
        return true;
    }
    if (id == kTodayLabel && text == mTodayLabel) {
        cDateTime::rDateStl style = LabelStyle();
        // The weekday is dropped, and a part that the style leaves out is set to 2, so that day,
        // month and year all appear.
        style.weekDay = 0;
        if (style.month == 0) style.month = 2;
        if (style.day == 0) style.day = 2;
        if (style.year == 0) style.year = 2;
        cStr date;
        cDateTime::DateTime_DateStr_From_DayNum_DateStl(CommonCalendarToday(), style, &date);
        std::wstring label;
        if (cDialogStrings* strings = GetDialogStrings()) label = strings->GetString(kTodayText);
        text->SetDescriptor(label + L" " + CommonCalendarWide(date));
        return true;
    }
    return false;
}

// mCurrentDayNum is not moved: the choice is told by mTodayChosen, set before the message so that
// it can be read while the message is handled.
bool cCommonCalendarHelper::HandleStaticTextClick(cStaticText* text, ULong id) {
    if (id != kTodayLabel || !text || text != mTodayLabel) return false;
    mTodayChosen = true;
    SendModifiedMessage();
    return true;
}

bool cCommonCalendarHelper::HandlePushButtonClick(cPushButton* button, ULong id) {
    if (!button) return false;
    if (id == kPreviousMonth && button == mPreviousMonth)
        StepMonth(-1);
    else if (id == kNextMonth && button == mNextMonth)
        StepMonth(1);
    else if (id == kPreviousYear && button == mPreviousYear)
        StepYear(-1);
    else if (id == kNextYear && button == mNextYear)
        StepYear(1);
    else
        return false;
    Refresh();
    SendModifiedMessage();
    return true;
}

// Follows the mouse until the release, with the press itself as the first sample. The shown month
// stays put, so a day of a neighbouring month can be chosen without the cells shifting under the
// pointer.
bool cCommonCalendarHelper::HandleCustomControlClick(cCustomControl* control, ULong id, cPoint& where) {
    if (id != kGrid || !mGrid || control != mGrid) return false;
    cWindow* window = control->GetContainingWindow();
    cPoint p = where;
    bool sampled = false;
    cPoint previous;
    int quiet = 0;
    for (;;) {
        const bool moved = !sampled || !(p == previous);
        quiet = moved ? 0 : quiet + 1;
        Long row = 0, column = 0;
        // A sample outside the grid leaves the last day chosen, and a mouse at rest sends no
        // repeated messages.
        if (moved && CellAt(p, row, column)) {
            mCurrentDayNum = DayAtCell(row, column);
            SendModifiedMessage();
            Refresh();
        }
        previous = p;
        sampled = true;
        if (!window || quiet >= kMaxQuietSamples || !window->StillDown()) break;
        p = window->GetMouse();
        // The point must be in the control's coordinates before CellAt compares it with mGridRect.
        control->NormalizePoint(p);
    }
    return true;
}

// The point is not read: the day confirmed is mCurrentDayNum as it stands.
bool cCommonCalendarHelper::HandleCustomControlDoubleClick(cCustomControl* control, ULong id, cPoint&) {
    if (id != kGrid || !mGrid || control != mGrid) return false;
    mDayConfirmed = true;
    SendModifiedMessage();
    return true;
}

// Up and down move by a week, which is one row of the grid. Any other key returns false and leaves
// the day alone.
bool cCommonCalendarHelper::HandleCustomControlKeyDown(cCustomControl* control, ULong id,
                                                       const cKeyInfo* key) {
    if (id != kGrid || !mGrid || control != mGrid || !key) return false;
    switch (key->mKeys.mKeyCode) {
    case cKeys::kUpArrow:
        MoveDays(-7);
        break;
    case cKeys::kDownArrow:
        MoveDays(7);
        break;
    case cKeys::kRightArrow:
        MoveDays(1);
        break;
    case cKeys::kLeftArrow:
        MoveDays(-1);
        break;
    default:
        return false;
    }
    SendModifiedMessage();
    Refresh();
    return true;
}

// The whole rectangle is painted white first, since Draw fills just the chosen cell and does not
// clear what was there before.
bool cCommonCalendarHelper::HandleCustomControlDraw(cDrawInfo& info, cCustomControl* control, ULong id) {
    if (id != kGrid || !mGrid || control != mGrid || !info.mContext) return false;
    ZOV::DrawingContext& dc = *info.mContext;
    dc.resetBrushState();
    dc.setColor(ZOV::cColor::white);
    dc.fillRectangle(ToRectangle(info.mRect));
    Draw(dc);
    return true;
}

void cCommonCalendarHelper::Draw(ZOV::DrawingContext& dc) const {
    dc.resetBrushState();
    // The frame of the opening day; the calendar views' today colour is not reachable from here.
    const cZOVColor frame = cZOVColor::lightGray;
    const Long today = CommonCalendarToday();

    dc.setFontInfo(TextAttributes(kEmphasizedFont, cZOVColor::black));
    for (Long column = 1; column <= mColumns; ++column) {
        // Weekdays run from 1 to 7. With a week start of 2, column 1 gives 2 and column 7 gives (1
        // + 6) % 7 + 1 = 1.
        const Int weekDay = Int((mWeekStart - 1 + column - 1) % 7 + 1);
        cStr name;
        cDateTime::DateTime_DayName_From_WeekDay(weekDay, 1, &name);
        dc.drawStringLine(name, ToRectangle(CellRect(mHeaderRect, mCellWidth, kHeaderHeight, column, 1)));
    }

    dc.setLegacyColor(cZOVColor::black, 1.0f);
    dc.strokeLine(ZOV::Point2D(float(mGridRect.left), float(mGridRect.top)),
                  ZOV::Point2D(float(mGridRect.right), float(mGridRect.top)));

    cRect cells = mGridRect;
    // Keeps the cells clear of the line just drawn; CellAt subtracts the same 1.
    cells.top += 1;
    for (Long row = 1; row <= mRows; ++row)
        for (Long column = 1; column <= mColumns; ++column) {
            const Long day = DayAtCell(row, column);
            const ZOV::Rectangle cell = ToRectangle(CellRect(cells, mCellWidth, mCellHeight, column, row));
            const bool chosen = day == mCurrentDayNum;
            if (chosen) {
                dc.setLegacyColor(kHighlightFillColor, 1.0f);
                dc.fillRectangle(cell);
            }
            // Drawn after the fill, so the frame stays visible when the opening day is also the
            // chosen one.
            if (day == mOriginalDayNum) {
                dc.setLegacyColor(frame, 1.0f);
                dc.strokeRectangle(cell);
            }
            Int month = 0, dayOfMonth = 0, year = 0;
            cDateTime::DateTime_Date_From_DayNum(day, &month, &dayOfMonth, &year);
            // Being chosen outranks the month: a chosen day of a neighbouring month is white, not
            // dark gray.
            const cZOVColor& colour = chosen                               ? cZOVColor::white
                                      : (month == mMonth && year == mYear) ? cZOVColor::black
                                                                           : cZOVColor::darkGray;
            dc.setFontInfo(TextAttributes(day == today && !chosen ? kEmphasizedFont : kDayFont, colour));
            cStr number;
            number.Str_Cpy_Long(dayOfMonth);
            dc.drawStringLine(number, cell);
        }
}

}  // namespace VADIZ
