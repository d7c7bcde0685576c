/*
 * Shows one month as six weeks of seven days and turns clicks into day numbers. The stored day is
 * the only state: its month fixes the grid's first Sunday in GridStart, and both DayAt and Draw
 * count cells from there, so that the day hit is the day painted. Track sets the date while the
 * mouse event is being answered, whereas PartAt only looks. Cell sizes come from the frame each
 * time, so DayAt and Draw must divide it in the same way.
 */
#include "platform/controls/DatePickerView.h"

#include <cmath>
#include <string>

#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "platform/core/Window.h"

namespace plat {

namespace {

constexpr const char16_t* kMonths[] = {u"January",   u"February", u"March",    u"April",
                                       u"May",       u"June",     u"July",     u"August",
                                       u"September", u"October",  u"November", u"December"};
// Sunday first, to match the column order that GridStart sets.
constexpr const char16_t* kWeekdays[] = {u"S", u"M", u"T", u"W", u"T", u"F", u"S"};

}  // namespace

DatePickerView::DatePickerView() : ControlView(kControlKindDatePicker) {
    static const EventTypeSpec kTrack{FOUR_CC("cntl"), 51};
    // The base class answers the same event by reporting a part alone; this handler also changes
    // the date.
    InstallEventHandler(Target(), Track, 1, &kTrack, this, nullptr);
}

void DatePickerView::SetDateValue(Long day) {
    if (day == mDay) return;
    mDay = day;
    SetNeedsDisplay();
}

// The Sunday on or before the first of the month.
Long DatePickerView::GridStart() const {
    const Long first = cDateTime::DateTime_Month_Start_DayNum(mDay);
    // Weekdays count 1 (Sunday) to 7.
    return first - (cDateTime::DateTime_WeekDay_From_DayNum(first) - 1);
}

Long DatePickerView::DayAt(const HIPoint& p) const {
    const float w = float(Frame().size.width) / 7, h = (float(Frame().size.height) - kHeaderHeight) / 6;
    // Tested before dividing: a frame no taller than the header leaves no cell height, and points
    // on the month's name or the weekday letters belong to no day.
    if (!Bounds().Contains(p) || p.y < kHeaderHeight || w <= 0 || h <= 0) return 0;
    // In a frame of 210 by 182 the cells are 30 by 25, so the point (95, 90) falls in column 3 and
    // row 2, which is 17 days after the grid's start.
    const int col = int(float(p.x) / w), row = int((float(p.y) - kHeaderHeight) / h);
    // Guards the far edges, where rounding in the division could give column 7 or row 6.
    if (col < 0 || col > 6 || row < 0 || row > 5) return 0;
    return GridStart() + row * 7 + col;
}

Int DatePickerView::PartAt(const HIPoint& p) const { return DayAt(p) ? kControlButtonPart : kControlNoPart; }

OSStatus DatePickerView::Track(EventHandlerCallRef, EventRef e, void* self) {
    auto* v = static_cast<DatePickerView*>(self);
    HIPoint p;
    Int part = kControlNoPart;
    const Window* w = v->OwnerWindow();
    if (w && e->Get(FOUR_CC("mloc"), FOUR_CC("hipt"), p) == noErr) {
        const HIRect c = w->ContentBounds();
        // The event carries a global location; taking off the content's origin gives window
        // coordinates, which the view converts to its own.
        const Long day = v->DayAt(v->ConvertFromWindow(HIPoint{p.x - c.origin.x, p.y - c.origin.y}));
        if (day) {
            v->SetDateValue(day);
            part = kControlButtonPart;
        }
    }
    // Set for a miss as well, so the caller finds no part there and not an older value.
    e->Set(FOUR_CC("cprt"), FOUR_CC("cprt"), part);
    return noErr;
}

void DatePickerView::Draw(ZOV::DrawingContext& dc) const {
    const float width = float(Frame().size.width), height = float(Frame().size.height);
    const float w = width / 7, h = (height - kHeaderHeight) / 6;
    const bool live = IsLive();
    dc.setColor(FaceColor());
    dc.fillRectangle(ZOV::Rectangle(0, 0, width, height));
    dc.setColor(live ? BorderColor() : DimBorderColor());
    dc.strokeRectangle(ZOV::Rectangle(0.5f, 0.5f, width - 0.5f, height - 0.5f));
    Int month = 1, day = 1, year = 1980;
    cDateTime::DateTime_Date_From_DayNum(mDay, &month, &day, &year);
    UseSmallSystemFont(dc, live);
    // Maps month 1 to index 0 and 12 to 11; the remainder keeps the index inside the table.
    std::u16string header = std::u16string(kMonths[(month + 11) % 12]) + u" ";
    for (char ch : std::to_string(year)) header += char16_t(ch);
    dc.drawStringLineWithAlignment(cStr(header.c_str()), ZOV::Rectangle(0, 0, width, 17), ZOV::kAlignCenter,
                                   ZOV::kAlignMiddle);
    for (int c = 0; c < 7; ++c)
        dc.drawStringLineWithAlignment(cStr(kWeekdays[c]),
                                       ZOV::Rectangle(w * float(c), 16, w * float(c + 1), kHeaderHeight),
                                       ZOV::kAlignCenter, ZOV::kAlignMiddle);
    const Long start = GridStart();
    const Int shownMonth = month;
    // Six weeks hold any month: one of 31 days starting on a Saturday needs 6 + 31 = 37 cells. The
    // rest show days of the neighbouring months.
    for (int i = 0; i < 42; ++i) {
        const Long d = start + i;
        Int m = 1, dd = 1, y = 1980;
        cDateTime::DateTime_Date_From_DayNum(d, &m, &dd, &y);
        const ZOV::Rectangle r(w * float(i % 7), kHeaderHeight + h * float(i / 7), w * float(i % 7 + 1),
                               kHeaderHeight + h * float(i / 7 + 1));
        // Filled before the number is drawn, which would otherwise be covered.
        if (d == mDay) {
            dc.setColor(AccentColor());
            dc.fillRoundedRectangle(ZOV::Rectangle(r.minX() + 1, r.minY() + 1, r.maxX() - 1, r.maxY() - 1),
                                    3);
        }
        dc.setColor(m == shownMonth && live ? TextColor() : DimTextColor());
        dc.drawStringLineWithAlignment(cStr(std::to_string(dd).c_str()), r, ZOV::kAlignCenter,
                                       ZOV::kAlignMiddle);
    }
}

}  // namespace plat
