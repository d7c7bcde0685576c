// A work calendar shown in a dialog (element "workcalendar"): one month of six weeks coloured
// by work, non-work and exception days, or the seven weekdays of its standard week with their
// hours. A click or an arrow key selects a day or a weekday and reports it (169). It draws
// itself on a custom control that it makes inside itself.
#pragma once

#include <map>
#include <vector>

#include "core/color/cZOVColor.h"
#include "ui/control/cControl.h"

class cWrkCal;
class cKeyInfo;
struct rUnTypWrkDay;

namespace ZOV {
class DrawingContext;
}

namespace VADIZ {

class cCustomControl;

class cWorkCalendar : public cControl {
public:
    enum Mode : Long { kCalendarMode = 1, kTypicalMode = 2 };
    // Weekdays 1 (Sunday) to 7 (Saturday).
    using TypicalDay = Long;

    cWorkCalendar();

    // Made through the view-object factory's CreateWorkCalendarControl.
    static IXMLResource* CreateInstance();

    void ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) override;
    void WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const override;
    std::string GetXMLClass() const override { return "workcalendar"; }
    ULong GetControlType() const override { return FOUR_CC("work"); }
    void Create() override;
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;
    void EnableSelf() override { Redraw(); }
    void DisableSelf() override { Redraw(); }
    void InvalidateSelf() override { Redraw(); }

    void SetWorkCalendar(cWrkCal* calendar);
    cWrkCal* GetWorkCalendar() const { return mCalendar; }
    // Shows the month of the day.
    void SetDate(Long day);
    std::vector<Long> GetSelection() const { return mSelection; }
    // Selects the value alone; NilL selects nothing.
    void SetSelection(Long value);
    void ClearSelection();

    // The cells for the drawing rectangle (laid out when missing).
    void GenerateRects(const cRect& drawing);
    // The weekday of column i (0 to 6).
    Long WeekdayOfColumn(Long i) const;
    // Selects the cell under the point (a tolerance of 3 around each) and reports it; false
    // outside every cell.
    bool HandleClick(const cPoint& p);
    // The arrow keys; false for others and for steps out of the month or the week.
    bool HandleArrowKey(const cKeyInfo& key);
    using cControl::Draw;
    void Draw(ZOV::DrawingContext& dc, const cRect& rect);
    // The hours of a day's exception as shown in its cell; empty without one.
    std::wstring DataText(Long day) const;

    Long GetMode() const { return mMode; }
    void SetMode(Long mode) { mMode = mode; }
    Long GetMonthStart() const { return mMonthStart; }
    Long GetFirstShownDay() const { return mFirstShownDay; }
    const std::map<Long, cRect>& DayCells() const { return mDayCells; }
    const std::vector<cRect>& HeaderCells() const { return mHeaderCells; }

    cZOVColor mWorkDayColor;
    cZOVColor mNonWorkColor;
    cZOVColor mInheritedExceptionColor;
    cZOVColor mOwnExceptionColor;
    Int mNonWorkPattern = 0;
    Int mStartDayOfWeek;

private:
    void Redraw();
    bool Send(MessageID msg, void* data = nullptr);
    void DrawCalendar(ZOV::DrawingContext& dc);
    void DrawTypical(ZOV::DrawingContext& dc);
    void DrawSelection(ZOV::DrawingContext& dc);
    // The exception that applies on the day (own, or the base calendar's where the weekday
    // follows it); null when none; inherited tells which.
    const ::rUnTypWrkDay* ExceptionOf(Long day, bool& inherited) const;

    cCustomControl* mInner = nullptr;
    std::map<Long, cRect> mDayCells;
    std::vector<cRect> mHeaderCells;
    std::vector<cRect> mColumnCells;
    std::vector<Long> mSelection;
    Long mMode = kCalendarMode;
    cWrkCal* mCalendar = nullptr;
    Long mShownDate;
    Long mMonthStart = 0;
    Long mMonthEnd = 0;
    Long mFirstShownDay = 0;
    cRect mLaidOutFor;
};

}  // namespace VADIZ
