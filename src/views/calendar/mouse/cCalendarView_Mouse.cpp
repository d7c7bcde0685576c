// What the pointer does in the calendar: the analysis of a point, clicks, cursors, hover boxes,
// context menus, keys and the wheel.
#include <cmath>
#include <cstdlib>

#include "core/app/IPromptHost.h"
#include "core/geom/Geometry.h"
#include "core/platform/Toolbox.h"
#include "document/cVPlnDB.h"
#include "viewengine/hover/cRezuzuveMon.h"
#include "viewengine/menu/c_ContextMenu.h"
#include "viewengine/status/cStatBar.h"
#include "viewengine/track/TrackingLoops.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "views/calendar/bars/cCalViewBar.h"
#include "views/calendar/command/ICalendarDialogs.h"
#include "views/calendar/hover/cCalViewDayZep.h"
#include "views/calendar/mouse/CalendarLayoutTrackingManagers.h"
#include "views/calendar/mouse/CalendarMenus.h"
#include "views/calendar/mouse/cCalViewMouseAction.h"
#include "views/calendar/scroll/cCalViewSBar.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/hover/cVPlnDBZep_CalBar.h"

namespace {

// Keeps disabled the menu's items (0: the menu has none) whose dialogs are not built yet.
void CalMouse_Hold_Unbuilt(c_ContextMenu& menu, Long format, Long ranges, Long filters, Long qwikSteps) {
    // Menu items are numbered from 1, which leaves 0 free to mean that the menu has no such item.
    if (format && !CalendarDialogs().Dialog_Built(eViewDialog::kFormatCalendar))
        menu.ContextMenu_Hold_Disabled(0, format);
    if (ranges && !ScheduleDialog_Built(eViewDialog::kRangeSetup)) menu.ContextMenu_Hold_Disabled(0, ranges);
    if (filters && !ScheduleDialog_Built(eViewDialog::kFilterSetup))
        menu.ContextMenu_Hold_Disabled(0, filters);
    if (qwikSteps && !ScheduleDialog_Built(eViewDialog::kQwikStepsSetup))
        menu.ContextMenu_Hold_Disabled(0, qwikSteps);
}

// Action codes of the analysis.
enum : Int {
    // The bar codes 3 to 5 must stay adjacent, because hover boxes and context clicks test them as
    // a range. Code 0 is also the initial value of mAction, so only the analysis's return value
    // tells a column boundary from finding nothing.
    kAct_ColumnBoundary = 0,
    kAct_RowBoundary = 1,
    kAct_SelectBar = 2,
    kAct_BarStart = 3,
    kAct_BarFinish = 4,
    kAct_BarBody = 5,
    kAct_PercentComplete = 6,
    kAct_Day = 7,
    kAct_NewBar = 8,
    kAct_Title = 9,
    kAct_DayNames = 10
};
// Cursor resources.
enum : Int {
    kCursor_ColumnResize = 501,
    kCursor_RowResize = 502,
    kCursor_Percent = 512,
    kCursor_BarStart = 601,
    kCursor_BarFinish = 602,
    kCursor_BarBody = 603,
    kCursor_ReviseStart = 607,
    kCursor_ReviseBody = 608,
    kCursor_ReviseFinish = 609,
    kCursor_BarTool = 703
};
// Boundaries are hit within 2 pixels left (above) and 1 right (below) of them.
constexpr Int kCalMouse_BoundarySlack = 2, kCalMouse_BoundaryReach = 3;
constexpr Int kCalMouse_ShiftKey = 56;
enum : UInt {
    kCalMouse_Backspace = 8,
    kCalMouse_Delete = 127,
    kCalMouse_PageUp = 11,
    kCalMouse_PageDown = 12
};
enum : Int {
    kCalMouse_WheelUp = 1,
    kCalMouse_WheelLeft = 2,
    kCalMouse_WheelDown = 3,
    kCalMouse_WheelRight = 4
};
// The bars' hover box asks the bar of the bars file.
constexpr UInt kCalMouse_BarsFile = 1;
constexpr Long kCalMouse_DeleteTip = 136;
// Pages and font types of the format dialog.
constexpr Int kCalFormat_FirstTab = 1, kCalFormat_FontTab = 3;
constexpr Int kCalFormat_TitleFont = 1, kCalFormat_DayNameFont = 2;

bool CalMouse_OnBoundary(Int d, Int step) {
    // Adding the slack moves the hit zone to the start of each step. With a step of 100, positions
    // 98 to 101 give remainders 0 to 3 and hit; 97 gives 99 and 102 gives 4, which miss. The step
    // test also keeps the remainder from dividing by zero.
    return step > 0 && std::abs(d + kCalMouse_BoundarySlack) % step <= kCalMouse_BoundaryReach;
}

}  // namespace

// Decides what a point means, and the order of the tests is the priority: the bar tool first, then
// bars, row boundaries, the title, column boundaries, the weekday names and last the day itself. A
// bar lying over a boundary can therefore still be grabbed. Rows can be resized only from the
// body, columns from the header as well.
bool cCalendarView::CalViewUtil_AnalyzePoint(Point p, cCalViewMouseAction* action) {
    const cCalViewProp* props = mActiveProps;
    if (!action || !props) return false;
    Rect visible{0, 0, 0, 0};
    SECT_RECT(mBodyLocalRect, mBodyRect, &visible);
    bool inBody = false;
    if (PT_IN_RECT(p, mBodyRect) && PT_IN_RECT(p, visible)) {
        if (mTool == kBarTool && p.v > visible.top) {
            action->mAction = kAct_NewBar;
            action->mCursor = kCursor_BarTool;
            // The result is not checked here; if no moment is found, mMoment stays empty and
            // CalViewUtil_Track_NewBar refuses to start.
            MomentForPoint(p, &action->mMoment);
            Long row = 0;
            CalViewUtil_Get_RowCol_From_Point(p, &row, nullptr);
            // Rows come back counted from 1, while mRow counts from 0.
            action->mRow = row - 1;
            return true;
        }
        if (CalViewUtil_Analyze_Bars(p, action)) return true;
        const Int d = Int(p.v - mBodyLocalRect.top);
        if (CalMouse_OnBoundary(d, props->mRowHeight)) {
            action->mAction = kAct_RowBoundary;
            action->mCursor = kCursor_RowResize;
            // Rounds to the nearest boundary, so both sides of it give the same index: with rows
            // of 100, position 199 gives floor(1.99 + 0.5) = 2 and 201 gives floor(2.01 + 0.5) =
            // 2.
            action->mRow = Long(std::floor(double(d) / props->mRowHeight + 0.5));
            return true;
        }
        inBody = true;
    } else if (!PT_IN_RECT(p, mHeaderRect)) {
        return false;
    }
    // Tested before the columns, so that the title band does not offer a column resize.
    if (props->mShowTitle && p.v < mHeaderRect.top + props->mTitleHeight) {
        action->mAction = kAct_Title;
        return true;
    }
    if (CalMouse_OnBoundary(Int(p.h - mBodyLocalRect.left), props->mColumnWidth)) {
        action->mCursor = kCursor_ColumnResize;
        action->mAction = kAct_ColumnBoundary;
        return true;
    }
    if (p.v < visible.top) {
        action->mAction = kAct_DayNames;
        return true;
    }
    if (!inBody) return false;
    action->mAction = kAct_Day;
    // The action is already set at this point, so callers have to go by the return value: a cell
    // without a moment is no hit.
    return MomentForPoint(p, &action->mMoment) && !action->mMoment.isEmpty();
}

// Finds the first drawn bar of the week row that lies under the point. The bar, row and id are
// filled in before the hit is certain, so they count only when this returns true.
bool cCalendarView::CalViewUtil_Analyze_Bars(Point p, cCalViewMouseAction* action) {
    Long row = 0;
    if (!action || !CalViewUtil_Get_RowCol_From_Point(p, &row, nullptr)) return false;
    const Long w = row - 1;
    // The row under the point may have no bar table.
    if (w < 0 || w >= Long(mWeekBarAreas.size())) return false;
    const Rect weekRect = RectForCalendarRow(w);
    for (const auto& [bar, areas] : mWeekBarAreas[size_t(w)]) {
        // Entries stacked out of the row are not drawn, so nothing of them can be hit.
        if (!areas.mShown) continue;
        Rect r = areas.mBarRect;
        // Bar areas are relative to the space below the row's day numbers. With a row top of 200
        // and a number height of 14, a bar top of 5 becomes 5 + 200 + 14 + 1 = 220.
        OFFSET_RECT(&r, weekRect.left, Int(weekRect.top + mDayNumberHeight + 1));
        if (!CalBarMgr_Get_Bar_From_ID(bar, &action->mBar)) continue;
        action->mRow = w;
        action->mBarID = bar;
        // The part is 0 for a miss, 1 for the start and 3 for the finish; other values are handled
        // as the body.
        const Int part = CalViewUtil_Analyze_BarStyle(p, r, action->mBar, w);
        if (part == 0) continue;
        const bool arrow = mTool == kArrowTool;
        // The percent tool acts on the whole bar, so the part that was hit does not matter.
        if (mTool == kPercentTool) {
            action->mAction = kAct_PercentComplete;
            action->mCursor = kCursor_Percent;
        } else if (part == 1) {
            action->mAction = kAct_BarStart;
            action->mCursor = arrow ? kCursor_BarStart : kCursor_ReviseStart;
        } else if (part == 3) {
            action->mAction = kAct_BarFinish;
            action->mCursor = arrow ? kCursor_BarFinish : kCursor_ReviseFinish;
        } else {
            action->mAction = kAct_BarBody;
            action->mCursor = arrow ? kCursor_BarBody : kCursor_ReviseBody;
        }
        return true;
    }
    return false;
}

bool cCalendarView::Util_Mouse_Contents(Point p, Int clicks) {
    if (!PT_IN_RECT(p, mBodyRect) && !PT_IN_RECT(p, mHeaderRect)) return true;
    cCalViewMouseAction action(this);
    if (CalViewUtil_AnalyzePoint(p, &action)) {
        CalViewUtil_Perform_MouseAction(p, clicks, &action);
        return true;
    }
    // A click that meets nothing clears the selection, provided it can be left.
    if (ENT_CUR_Util_SEL()) UNDO_CUR_Util_SEL();
    return false;
}

// Runs the action the analysis chose. Bar and day drags hold control in their own loops until the
// button is released, while boundary drags are handed to a tracking manager and return at once.
bool cCalendarView::CalViewUtil_Perform_MouseAction(Point const& p, int clicks, cCalViewMouseAction* action) {
    if (!action) return false;
    const Int code = action->mAction;
    switch (code) {
    case kAct_ColumnBoundary:
        if (clicks == 2) {
            ResizeColumnsToFit();
            invalidate();
        } else {
            // The view is given the manager before the creator's reference is released; in the
            // other order the manager could be gone before it is handed over.
            auto* manager = new ZOV::cCalendarDayWidthTrackingManager(*this, p);
            setTrackingManager(manager);
            manager->release();
        }
        // Boundary actions leave here, so they skip the tool reset and the refresh below.
        return true;
    case kAct_RowBoundary:
        if (clicks == 2) {
            ShowAllBars();
            invalidate();
        } else {
            auto* manager = new ZOV::cCalendarDayHeightTrackingManager(*this, p);
            setTrackingManager(manager);
            manager->release();
        }
        return true;
    case kAct_SelectBar:
    case kAct_BarStart:
    case kAct_BarFinish:
    case kAct_BarBody:
        // A double click opens the activity form instead of starting a drag.
        if (clicks >= 2)
            CalViewUtil_Perform_BarDblClk(p, action);
        else if (code == kAct_BarBody)
            CalViewUtil_Move_Bar(p, action);
        else if (code == kAct_SelectBar)
            CalViewUtil_Select_Bar(p, action);
        else
            CalViewUtil_Drag_Bar(p, action);
        break;
    case kAct_PercentComplete:
        CalViewUtil_Track_PerComp(p, action);
        break;
    case kAct_Day:
        CalViewUtil_Track_SelDay(p, action);
        break;
    case kAct_NewBar:
        CalViewUtil_Track_NewBar(p, action);
        break;
    default:
        break;
    }
    const bool changesBars = code == kAct_BarStart || code == kAct_BarFinish || code == kAct_BarBody ||
                             code == kAct_PercentComplete || code == kAct_NewBar;
    // Unless tools are locked, one use of a bar-editing tool brings back the arrow. This depends
    // on the action code alone, so it also happens when the drag was refused.
    if (changesBars && !mToolsLocked) {
        mTool = kArrowTool;
        cStatBar::VDate();
    }
    CalViewUtil_VDate(true);
    return true;
}

bool cCalendarView::Util_Cursor_Contents(Point p) {
    rMoment under;
    // Outside the days an empty moment is passed on, so the status bar does not keep the last one.
    if (!MomentForPoint(p, &under)) under = rMoment(NilL, NilI);
    cStatBar::SetCursorMoment(under);
    cCalViewMouseAction action(this);
    if (!CalViewUtil_AnalyzePoint(p, &action)) return false;
    // The cursor is 0 when the analysis chose none, as over the title or a day.
    SET_CURSOR(action.mCursor);
    CalViewUtil_Process_ToolTips(p, &action);
    return true;
}

// Gives the hover monitor the rectangle to watch: the bar's area, or the cell of a day. Titles,
// weekday names and boundaries get no box.
void cCalendarView::CalViewUtil_Process_ToolTips(Point, cCalViewMouseAction* action) {
    cRezuzuveMon* monitor = RezuzuveMon_Global();
    if (!monitor || !action) return;
    const Int code = action->mAction;
    Rect watched{0, 0, 0, 0};
    if (code >= kAct_BarStart && code <= kAct_BarBody)
        watched = CalViewUtil_Get_BarRect(action->mRow, action->mBar);
    else if (code == kAct_Day)
        watched = RectForDayNum(action->mMoment.day);
    else
        return;
    const bool bar = code != kAct_Day;
    // The analysis travels as untyped data and returns through Util_Create_Rezuzuve, which casts
    // it back; both sides have to agree on the type.
    monitor->RezuzuveMon_Setup(this, watched, watched, reinterpret_cast<char*>(action), false, false, bar);
}

// Builds the box that matches the analysed action, and leaves anything that is neither bar nor day
// to the base class.
cRezuzuve* cCalendarView::Util_Create_Rezuzuve(cRezuzuveMon* monitor, char* data) {
    const auto* action = reinterpret_cast<const cCalViewMouseAction*>(data);
    if (!action || !mActiveProps) return cEditorUtil::Util_Create_Rezuzuve(monitor, data);
    const Int code = action->mAction;
    if (code >= kAct_BarStart && code <= kAct_BarBody) {
        UInt style = 0;
        // In mode 2 the calendar's general styles replace the bar's own, with one for milestones
        // and one for other bars. Otherwise the document supplies the style, which stays 0 without
        // a document.
        if (mActiveProps->mBarStyleMode == 2)
            style = action->mBar.mMilestoneType != 0 ? mActiveProps->mGeneralMilestoneStyleID
                                                     : mActiveProps->mGeneralBarStyleID;
        else if (mDocument)
            mDocument->getBarStyleID(UInt(action->mBarID), style);
        return new cVPlnDBZep_CalBar(monitor, kCalMouse_BarsFile, UInt(action->mBarID),
                                     action->mBar.CalViewBar_Show_Revised_Style(), style);
    }
    if (code == kAct_Day)
        return new cCalViewDayZep(monitor, action->mMoment.day,
                                  CalBarMgr_Get_Num_Bars_In_Day(action->mMoment.day));
    return cEditorUtil::Util_Create_Rezuzuve(monitor, data);
}

// Counts by geometry: a bar belongs to the day if its area in that week row overlaps the day's
// cell. A bar across days 10 to 12 is therefore counted on all three. A day without a bar table
// has none.
Long cCalendarView::CalBarMgr_Get_Num_Bars_In_Day(Long day) const {
    const WeekBarAreas* week = CalBarMgr_Get_BarTblForWeekContaining(day);
    if (!week) return 0;
    Long row = 0;
    GetCalendarRowColumnForDayNum(day, &row, nullptr);
    const Rect weekRect = RectForCalendarRow(row);
    const Rect cell = RectForDayNum(day);
    Long n = 0;
    for (const auto& [bar, areas] : *week) {
        Rect r = areas.mBarRect;
        // The same shift as in CalViewUtil_Analyze_Bars, so that bar and cell are compared in the
        // same coordinates.
        OFFSET_RECT(&r, weekRect.left, Int(weekRect.top + mDayNumberHeight + 1));
        if (SECT_RECT(r, cell, nullptr)) ++n;
    }
    return n;
}

// Makes sure the pressed bar is selected before a drag or menu uses the selection. A plain press
// on a bar that is already selected changes nothing, which is what lets several bars be dragged
// together.
bool cCalendarView::CalViewUtil_Select_Bar(Point p, cCalViewMouseAction* action) {
    if (!action) return false;
    const rSelTL sel{action->mBarID, 0};
    Long line = 0;
    bool notSelected = !CalViewUtil_Already_Selected(kSelBars, &line, &sel);
    const bool shift = CUREVENT_KEY_DOWN(kCalMouse_ShiftKey);
    // A Shift press that is let go without moving toggles the bar; one that moves drags the
    // selection as it is.
    if (shift && ZOV::holdMouse(*this, p, 0, NilL) == 0) notSelected = true;
    if (notSelected) {
        // Without Shift the bar replaces the selection. A refusal is passed on, and the drag
        // methods then give up before changing anything.
        if (!CalViewUtil_SelBar(shift ? 1 : 0, sel)) return false;
        if (mDocument) {
            UInt style = 0;
            // The newly selected bar's style becomes the document's current one.
            mDocument->getBarStyleID(UInt(action->mBarID), style);
            mDocument->setCurrentBarStyleId(style);
        }
    }
    if (isActive()) Util_Act_Selection(true);
    return true;
}

void cCalendarView::CalViewUtil_Perform_BarDblClk(Point, cCalViewMouseAction* action) {
    // The form opens without changing the selection.
    if (action) VPlnCalViewUtil_Show_ActInfo(action->mBarID, false);
}

// A bar under the pointer is selected first, and from then on the selection chooses the menu.
// Selected bars or days take precedence over the place clicked, so the menus for the headings and
// the empty calendar appear only when neither is selected.
bool cCalendarView::Util_Context_Click(Point p) {
    cCalViewMouseAction action(this);
    if (!CalViewUtil_AnalyzePoint(p, &action)) return cEditorUtil::Util_Context_Click(p);
    if (action.mAction >= kAct_BarStart && action.mAction <= kAct_BarBody) CalViewUtil_Select_Bar(p, &action);
    if (mSelectionType == kSelBars && mSelection && mSelection->mNumLines > 0)
        return VPlnCalViewUtil_Context_Click_Bar(p);
    if (mSelectionType == kSelDays && mSelection && mSelection->mNumLines > 0)
        return VPlnCalViewUtil_Context_Click_Day(p);
    using namespace CalendarMenus;
    // The menu gets a copy of the point, so that p is unchanged for the base class's handling.
    Point where = p;
    if (action.mAction == kAct_DayNames) {
        c_ContextMenu menu(kList_DayNames);
        if (menu.ContextMenu_Track(&where, &host(), nullptr) == kDayNames_Font) {
            CalendarDialogs().ShowFormatCalendar(*this, kCalFormat_FontTab, kCalFormat_DayNameFont);
            return true;
        }
        return cEditorUtil::Util_Context_Click(p);
    }
    if (action.mAction == kAct_Title) {
        c_ContextMenu menu(kList_Title);
        CalMouse_Hold_Unbuilt(menu, kTitle_Format, 0, 0, 0);
        // Both title items lead to the format dialog, and the helper takes one format item per
        // call, hence two calls.
        CalMouse_Hold_Unbuilt(menu, kTitle_Font, 0, 0, 0);
        switch (menu.ContextMenu_Track(&where, &host(), nullptr)) {
        case kTitle_Format:
            CalendarDialogs().ShowFormatCalendar(*this, kCalFormat_FirstTab, kCalFormat_TitleFont);
            return true;
        case kTitle_Font:
            CalendarDialogs().ShowFormatCalendar(*this, kCalFormat_FontTab, kCalFormat_TitleFont);
            return true;
        default:
            return cEditorUtil::Util_Context_Click(p);
        }
    }
    c_ContextMenu menu(kList_Calendar);
    CalMouse_Hold_Unbuilt(menu, kCalendar_Format, kCalendar_Ranges, kCalendar_Filters, kCalendar_QwikSteps);
    switch (menu.ContextMenu_Track(&where, &host(), nullptr)) {
    case kCalendar_ShowAllBars:
        VPlnCalViewUtil_ViewAllBars();
        return true;
    case kCalendar_Format:
        CalendarDialogs().ShowFormatCalendar(*this, kCalFormat_FirstTab, kCalFormat_TitleFont);
        return true;
    case kCalendar_Ranges:
        ScheduleDialogs().ShowRangeSetup(*this);
        return true;
    case kCalendar_Filters:
        if (mSchedView) ScheduleDialogs().ShowFilterSetup(*mSchedView);
        return true;
    case kCalendar_QwikSteps:
        ScheduleDialogs().ShowQwikStepsSetup();
        return true;
    default:
        // Reached when no item was chosen; the base class then gets the click.
        return cEditorUtil::Util_Context_Click(p);
    }
}

bool cCalendarView::VPlnCalViewUtil_Context_Click_Day(Point p) {
    if (mSelectionType != kSelDays || !mSelection || mSelection->mNumLines < 1) return false;
    using namespace CalendarMenus;
    Point where = p;
    c_ContextMenu menu(kList_Days);
    CalMouse_Hold_Unbuilt(menu, kDays_Format, kDays_Ranges, kDays_Filters, kDays_QwikSteps);
    rDaySelTL days;
    // The menu works on the first range of the selection, read before the menu opens.
    mSelection->Get_LData(1, &days);
    switch (menu.ContextMenu_Track(&where, &host(), nullptr)) {
    case kDays_NewBar:
        return CalViewUtil_Create_NewBar_From_DaySel(days);
    case kDays_ShowAllBars:
        VPlnCalViewUtil_Show_All_Bars(days);
        break;
    case kDays_Format:
        CalendarDialogs().ShowFormatCalendar(*this, kCalFormat_FirstTab, kCalFormat_TitleFont);
        break;
    case kDays_Ranges:
        ScheduleDialogs().ShowRangeSetup(*this);
        break;
    case kDays_Filters:
        if (mSchedView) ScheduleDialogs().ShowFilterSetup(*mSchedView);
        break;
    case kDays_QwikSteps:
        ScheduleDialogs().ShowQwikStepsSetup();
        break;
    default:
        break;
    }
    // The click counts as handled even when no item was chosen, unlike in the general calendar
    // menu.
    return true;
}

bool cCalendarView::VPlnCalViewUtil_Context_Click_Bar(Point p) {
    if (mSelectionType != kSelBars || !mSelection || mSelection->mNumLines < 1) return false;
    using namespace CalendarMenus;
    Point where = p;
    c_ContextMenu menu(kList_Bars);
    CalMouse_Hold_Unbuilt(menu, kBars_Format, 0, 0, 0);
    // The helper does not cover the activity form, so its item is held separately.
    if (!ScheduleDialog_Built(eViewDialog::kActivityInfo)) menu.ContextMenu_Hold_Disabled(0, kBars_Info);
    switch (menu.ContextMenu_Track(&where, &host(), nullptr)) {
    case kBars_ShowAllBars:
        VPlnCalViewUtil_ViewAllBars();
        break;
    case kBars_Format:
        CalendarDialogs().ShowFormatCalendar(*this, kCalFormat_FirstTab, kCalFormat_TitleFont);
        break;
    case kBars_Info:
        VPlnCalViewUtil_Show_Info_Form();
        break;
    case kBars_Delete:
        // Deleting from the menu goes ahead only if the prompt is accepted.
        if (PromptHost().QwikTips_Show(kCalMouse_DeleteTip)) {
            CalViewUtil_Delete();
            Util_Undo_Sel();
        }
        break;
    case kBars_Hide:
        VPlnCalViewUtil_Hide_Selected(true);
        break;
    default:
        break;
    }
    return true;
}

// With days selected, only the first selected range has its bars shown in full; otherwise the
// whole calendar does.
void cCalendarView::VPlnCalViewUtil_ViewAllBars() {
    if (mSelectionType == kSelDays && mSelection && mSelection->mNumLines > 0) {
        rDaySelTL days;
        mSelection->Get_LData(1, &days);
        VPlnCalViewUtil_Show_All_Bars(days);
        return;
    }
    ShowAllBars();
}

bool cCalendarView::Util_KeyDown(UInt key) {
    switch (key) {
    case kCalMouse_Backspace:
    case kCalMouse_Delete:
        // The key is used up in either case, but bars are deleted only while this view is the
        // current editor.
        if (CurEditUtil == this) CalViewUtil_Delete();
        return true;
    case kCalMouse_PageUp:
        // A view without a vertical scroll bar still takes the key and does nothing.
        if (mVScrollBar) mVScrollBar->SBar_Track_PageUp();
        return true;
    case kCalMouse_PageDown:
        if (mVScrollBar) mVScrollBar->SBar_Track_PageDown();
        return true;
    default:
        return cEditorUtil::Util_KeyDown(key);
    }
}

bool cCalendarView::Util_MouseWheel(Int direction, Point) {
    switch (direction) {
    case kCalMouse_WheelUp:
    case kCalMouse_WheelDown:
        // Without a scroll bar for that direction the wheel is reported as not handled.
        if (!mVScrollBar) return false;
        if (direction == kCalMouse_WheelUp)
            mVScrollBar->SBar_Track_LineUp();
        else
            mVScrollBar->SBar_Track_LineDown();
        return true;
    case kCalMouse_WheelLeft:
    case kCalMouse_WheelRight:
        if (!mHScrollBar) return false;
        // Left is a negative step and right a positive one, both of one line.
        mHScrollBar->BSBar_Do_Scroll(direction == kCalMouse_WheelLeft ? -mHScrollBar->BSBar_LineStep()
                                                                      : mHScrollBar->BSBar_LineStep(),
                                     true);
        return true;
    default:
        return true;
    }
}
