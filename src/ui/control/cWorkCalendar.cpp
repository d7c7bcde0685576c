/*
 * Draws a month grid or a standard week on an inner custom control and turns that control's events
 * into the calendar's own messages. Create makes the inner control, and HandleEvent routes its
 * draw, click and key events to Draw, HandleClick and HandleArrowKey. SetDate fixes the month's
 * range and the first shown day and empties the cells; the next draw or click lays them out again
 * through GenerateRects. Painting, hit testing and selection marks share those cells, so they
 * agree on where a day lies.
 */
#include "ui/control/cWorkCalendar.h"

#include <algorithm>
#include <cmath>

#include "core/date/cDateTime.h"
#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLObject.h"
#include "engine/calendar/cWrkCal.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/overlay/SelectionOverlay.h"
#include "ui/control/PopUpSupport.h"
#include "ui/control/cCustomControl.h"
#include "ui/except/cKeys.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cViewObjectFactory.h"
#include "viewengine/font/ThemeFont.h"
#include "viewmodel/text/TInfoUtils.h"

namespace VADIZ {

namespace {

constexpr SysFontType kSmallFont = 3;
constexpr SysFontType kWorkCalendarEmphasizedFont = 2;
constexpr Long kClickTolerance = 3;

// The control's background and its texts, enabled and disabled.
const cZOVColor kControlBackground(0xE8E8, 0xE8E8, 0xE8E8, true);
const cZOVColor kDisabledText(0x9999, 0x9999, 0x9999, true);

ZOV::Rectangle WorkCalendarRect(const cRect& r) {
    return ZOV::Rectangle(float(r.left), float(r.top), float(r.right), float(r.bottom));
}

cRect Grown(const cRect& r, Long by) { return cRect(r.left - by, r.top - by, r.right + by, r.bottom + by); }

// Starts from the default text info and lets the theme supply font, size and style; colour and
// horizontal alignment are the caller's.
rTInfo Font(SysFontType type, const cZOVColor& colour, Int hAlign) {
    rTInfo info = Default_TInfo();
    Int size = info.size;
    unsigned char style = 0;
    info.font = Get_Theme_Font(type, &size, &style);
    info.size = size;
    info.style = Char(style);
    info.vAlign = 0;
    info.hAlign = hAlign;
    info.color = colour;
    return info;
}

// Turns minutes into hours with at most two decimals: 450 gives "7.5", 480 gives "8" and 0 gives
// "0".
std::wstring Hours(Long minutes) {
    const double hours = double(minutes) / 60.0;
    wchar_t text[32];
    std::swprintf(text, 32, L"%.2f", hours);
    std::wstring s = text;
    while (!s.empty() && s.back() == L'0') s.pop_back();
    // The zeros are stripped first and the stripping stops at the point, so 600 minutes goes from
    // "10.00" to "10." to "10" and keeps its own zero.
    if (!s.empty() && s.back() == L'.') s.pop_back();
    return s;
}

cStr WorkCalendarStr(const std::wstring& w) {
    cStr s;
    s.Str_Cpy(w);
    return s;
}

// The result serves as the exclusive end of a month. December rolls over: month 13 becomes January
// of the next year.
Long FirstOfNextMonth(Long day) {
    Int month = 1, dayOfMonth = 1, year = 1980;
    cDateTime::DateTime_Date_From_DayNum(day, &month, &dayOfMonth, &year);
    if (++month > 12) {
        month = 1;
        ++year;
    }
    return cDateTime::DateTime_DayNum_From_Date(month, 1, year);
}

Long FirstOfMonth(Long day) {
    Int month = 1, dayOfMonth = 1, year = 1980;
    cDateTime::DateTime_Date_From_DayNum(day, &month, &dayOfMonth, &year);
    return cDateTime::DateTime_DayNum_From_Date(month, 1, year);
}

}  // namespace

// The shown date starts as NilL so that the first real date passes the same-day test in SetDate.
// The start of the week is copied here, so a later change of the global setting does not reach
// this control.
cWorkCalendar::cWorkCalendar()
    : mWorkDayColor(255, 255, 255, false), mNonWorkColor(cZOVColor::yellow),
      mInheritedExceptionColor(255, 255, 130, false), mOwnExceptionColor(255, 128, 128, false),
      mStartDayOfWeek(cDateTime::mStartDayOfWeek), mShownDate(NilL) {}

IXMLResource* cWorkCalendar::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    return factory ? factory->CreateWorkCalendarControl() : nullptr;
}

void cWorkCalendar::ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) {
    cControl::ReadAttributes(parser, element);
    std::string word;
    // Any other word leaves the mode as it was.
    if (cResourceParser::GetChildWord(element, "mode", word)) {
        if (word == "calendar") mMode = kCalendarMode;
        if (word == "typical") mMode = kTypicalMode;
    }
}

void cWorkCalendar::WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const {
    cControl::WriteAttributes(parser, element);
    if (mMode == kTypicalMode) cResourceParser::AddChildValue(element, "mode", "typical");
}

void cWorkCalendar::Create() {
    // The inner control is made once and placed before the base class creates this one; a second
    // call reuses it. Without a factory it stays null.
    if (!mInner) {
        cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
        mInner = factory ? factory->CreateCustomControl() : nullptr;
        if (mInner) PlacePart(*this, *mInner);
    }
    cControl::Create();
}

bool cWorkCalendar::Send(MessageID msg, void* data) { return SendPaneMessage(this, msg, mPaneID, data); }

void cWorkCalendar::Redraw() {
    // There is no inner control before Create, yet the setters may already be called then.
    if (mInner) mInner->Invalidate();
}

void cWorkCalendar::SetWorkCalendar(cWrkCal* calendar) {
    // The pointer is kept but never deleted by this class, so the calendar must stay alive while
    // it is set here. Null makes Draw paint nothing.
    mCalendar = calendar;
    Redraw();
}

void cWorkCalendar::SetDate(Long day) {
    // The same day again changes nothing. A new mStartDayOfWeek must therefore be set before the
    // date, as only this method works it into the first shown day.
    if (day == mShownDate || day == NilL) return;
    mShownDate = day;
    mMonthStart = FirstOfMonth(day);
    mMonthEnd = FirstOfNextMonth(day);
    const Long weekday = cDateTime::DateTime_WeekDay_From_DayNum(mMonthStart);
    // Steps back 0 to 6 days to the start of the week. For a month beginning on Wednesday (4) with
    // weeks from Monday (2), (4 - 2 + 7) % 7 is 2, so the grid opens two days earlier. Adding 7
    // keeps the remainder from going negative.
    mFirstShownDay = mMonthStart - ((weekday - mStartDayOfWeek + 7) % 7);
    // The day cells are keyed by day number and would belong to the old month. Empty column cells
    // are the sign for Draw and HandleClick to lay out again.
    mDayCells.clear();
    mHeaderCells.clear();
    mColumnCells.clear();
    Redraw();
}

// Sends no message; HandleClick and HandleArrowKey report the change themselves after calling
// this.
void cWorkCalendar::SetSelection(Long value) {
    mSelection.clear();
    if (value != NilL) mSelection.push_back(value);
    Redraw();
}

void cWorkCalendar::ClearSelection() {
    mSelection.clear();
    Redraw();
}

// With a start on Monday (2), column 0 gives 8 % 7 + 1 = 2 and column 6 gives 14 % 7 + 1 = 1,
// Sunday. DrawSelection does the reverse.
Long cWorkCalendar::WeekdayOfColumn(Long i) const { return (mStartDayOfWeek + 6 + i) % 7 + 1; }

void cWorkCalendar::GenerateRects(const cRect& drawing) {
    const Long L = drawing.left + 2, T = drawing.top + 2, R = drawing.right - 2, B = drawing.bottom - 2;
    // Widths are whole numbers and the remainder stays free at the right. A drawing from 0 to 300
    // has R = 298 and x0 = 3, so w = 295 / 7 = 42 and the first two columns are 3 to 44 and 45 to
    // 86.
    const Long x0 = L + 1, w = (R - x0) / 7;
    mColumnCells.clear();
    mHeaderCells.clear();
    mDayCells.clear();
    for (Long i = 0; i < 7; ++i) {
        mColumnCells.emplace_back(x0 + i * w, T + 1, x0 + i * w + w - 1, B - 1);
        mHeaderCells.emplace_back(x0 + i * w, T + 1, x0 + i * w + w - 1, T + 14);
    }
    // The header ends at T + 14 and the days start at T + 16. For a height of 200, h is (198 - 18)
    // / 6 = 30, so the first row runs from 18 to 47 and the second from 48.
    const Long h = (B - (T + 16)) / 6;
    for (Long r = 0; r < 6; ++r)
        for (Long c = 0; c < 7; ++c)
            mDayCells[mFirstShownDay + 7 * r + c] =
                cRect(x0 + c * w, T + 16 + r * h, x0 + c * w + w - 1, T + 15 + h + r * h);
    // Draw compares its rectangle with this one, so a changed size leads to a new layout.
    mLaidOutFor = drawing;
}

bool cWorkCalendar::HandleClick(const cPoint& p) {
    // A click can come before the first draw; the cells are then laid out from the frame size, and
    // Draw replaces them if its rectangle differs.
    if (mColumnCells.empty()) GenerateRects(cRect(0, 0, mFrameSize.width, mFrameSize.height));
    auto hit = [&p](const cRect& r) {
        // Cells lie 1 apart but each grows by 3, so the grown ones overlap and the first match
        // wins. With cells 3 to 22 and 23 to 42, x = 24 picks the left one.
        const cRect g = Grown(r, kClickTolerance);
        return p.x >= g.left && p.x <= g.right && p.y >= g.top && p.y <= g.bottom;
    };
    if (mMode == kTypicalMode) {
        for (Long i = 0; i < Long(mColumnCells.size()); ++i)
            if (hit(mColumnCells[size_t(i)])) {
                SetSelection(WeekdayOfColumn(i));
                Send(kMsgWorkCalendarClick);
                return true;
            }
        return false;
    }
    // Days of the neighbouring months can be clicked too; the selection moves there but the shown
    // month stays.
    for (const auto& [day, cell] : mDayCells)
        if (hit(cell)) {
            SetSelection(day);
            Send(kMsgWorkCalendarClick);
            return true;
        }
    return false;
}

bool cWorkCalendar::HandleArrowKey(const cKeyInfo& key) {
    Long step = 0;
    const bool typical = mMode == kTypicalMode;
    switch (key.mKeys.mKeyCode) {
    case cKeys::kUpArrow:
        step = typical ? -1 : -7;
        break;
    case cKeys::kDownArrow:
        step = typical ? 1 : 7;
        break;
    case cKeys::kRightArrow:
        step = 1;
        break;
    case cKeys::kLeftArrow:
        step = -1;
        break;
    default:
        return false;
    }
    // With nothing selected the step counts from Sunday or from the first of the month, so Down in
    // an empty month selects the 8th.
    const Long current = mSelection.empty() ? (typical ? 1 : mMonthStart) : mSelection.front();
    const Long next = current + step;
    // A step over the edge keeps the selection and returns false, leaving the key to others.
    // mMonthEnd is already the first day of the next month, hence the >= test.
    if (typical ? (next < 1 || next > 7) : (next < mMonthStart || next >= mMonthEnd)) return false;
    SetSelection(next);
    Send(kMsgWorkCalendarClick);
    return true;
}

const rUnTypWrkDay* cWorkCalendar::ExceptionOf(Long day, bool& inherited) const {
    inherited = false;
    if (!mCalendar) return nullptr;
    // An exception of the calendar itself wins over one from its base.
    if (const rUnTypWrkDay* own = mCalendar->getExceptionDayFromDayNum(day)) return own;
    if (mCalendar->isBaseCalendar()) return nullptr;
    const Int weekday = cDateTime::DateTime_WeekDay_From_DayNum(day);
    // A weekday this calendar defines for itself no longer follows the base, so the base's
    // exceptions do not count on it.
    if (!mCalendar->getStandardDay(weekday, false).isDefault()) return nullptr;
    const cWrkCal* base = mCalendar->getBaseCalendar();
    const rUnTypWrkDay* e = base ? base->getExceptionDayFromDayNum(day) : nullptr;
    inherited = e != nullptr;
    return e;
}

std::wstring cWorkCalendar::DataText(Long day) const {
    bool inherited = false;
    const rUnTypWrkDay* e = ExceptionOf(day, inherited);
    if (!e) return std::wstring();
    // An exception whose day is default shows "0", which differs from the empty text of a day
    // without an exception.
    return Hours(e->day.isDefault() ? 0 : e->day.getShiftsTotal());
}

void cWorkCalendar::Draw(ZOV::DrawingContext& dc, const cRect& rect) {
    // The drawing methods below use the calendar without testing it and depend on this check.
    if (!mCalendar) return;
    if (mColumnCells.empty() || !(mLaidOutFor == rect)) GenerateRects(rect);
    ZOV::TextLayoutManager::StateSaver saver(dc);
    if (mMode == kTypicalMode)
        DrawTypical(dc);
    else
        DrawCalendar(dc);
}

void cWorkCalendar::DrawCalendar(ZOV::DrawingContext& dc) {
    const bool enabled = IsEnabled();
    const cZOVColor& text = enabled ? cZOVColor::black : kDisabledText;
    for (Long i = 0; i < 7; ++i) {
        const cRect& cell = mHeaderCells[size_t(i)];
        dc.resetBrushState();
        dc.setLegacyColor(enabled ? cZOVColor::white : kControlBackground, 1.0f);
        dc.fillRectangle(WorkCalendarRect(cell));
        cStr name;
        cDateTime::DateTime_DayName_From_WeekDay(Int(WeekdayOfColumn(i)), 2, &name);
        dc.setFontInfo(Font(kWorkCalendarEmphasizedFont, text, -1));
        dc.drawStringLine(name, WorkCalendarRect(cRect(cell.left + 2, cell.top, cell.right, cell.bottom)));
        dc.setLegacyColor(kDisabledText, 1.0f);
        dc.strokeRectangle(WorkCalendarRect(Grown(cell, 1)));
    }
    for (const auto& [day, cell] : mDayCells) {
        const bool inMonth = day >= mMonthStart && day < mMonthEnd;
        // Days outside the month, and all days while the control is disabled, keep this
        // background.
        cZOVColor fill = kControlBackground;
        if (inMonth && enabled) {
            fill = mCalendar->isWorkDay(day) ? mWorkDayColor : mNonWorkColor;
            bool inherited = false;
            // An exception's colour replaces the work or non-work fill. A base calendar's own
            // exceptions take the same colour as inherited ones; only a derived calendar's own get
            // mOwnExceptionColor.
            const rUnTypWrkDay* e = ExceptionOf(day, inherited);
            if (e)
                fill =
                    mCalendar->isBaseCalendar() || inherited ? mInheritedExceptionColor : mOwnExceptionColor;
            if (e && !mCalendar->isBaseCalendar() && !inherited) fill = mOwnExceptionColor;
        }
        dc.resetBrushState();
        dc.setLegacyColor(fill, 1.0f);
        dc.fillRectangle(WorkCalendarRect(cell));
        const cZOVColor& colour = inMonth ? cZOVColor::black : kDisabledText;
        // The day number goes into the upper half of the cell and the exception's hours into the
        // lower.
        const Long middle = (cell.top + cell.bottom) / 2;
        cStr number;
        cDateTime::DateTime_DateStr_From_DayNum(day, &number, 1, 7);
        dc.setFontInfo(Font(kWorkCalendarEmphasizedFont, colour, -1));
        dc.drawStringLine(number, WorkCalendarRect(cRect(cell.left + 2, cell.top, cell.right, middle)));
        if (enabled) {
            dc.setFontInfo(Font(kSmallFont, colour, 0));
            dc.drawStringLine(WorkCalendarStr(DataText(day)),
                              WorkCalendarRect(cRect(cell.left, middle, cell.right, cell.bottom)));
        }
        dc.setLegacyColor(kDisabledText, 1.0f);
        dc.strokeRectangle(WorkCalendarRect(Grown(cell, 1)));
    }
    // The double line lies at T + 14 and T + 15. It is drawn after the day cells because the
    // borders of their first row reach up to T + 15 and would cover it.
    if (!mHeaderCells.empty()) {
        const cRect& first = mHeaderCells.front();
        const cRect& last = mHeaderCells.back();
        dc.setLegacyColor(text, 1.0f);
        for (Long dy : {0, 1})
            dc.strokeLine(ZOV::Point2D(float(first.left - 1), float(first.bottom + dy)),
                          ZOV::Point2D(float(last.right), float(first.bottom + dy)));
    }
    // Comes last so that no cell or border is painted over the selection.
    if (enabled) DrawSelection(dc);
}

void cWorkCalendar::DrawTypical(ZOV::DrawingContext& dc) {
    const bool enabled = IsEnabled();
    const bool derived = !mCalendar->isBaseCalendar();
    for (Long i = 0; i < 7; ++i) {
        const cRect& cell = mColumnCells[size_t(i)];
        const Int weekday = Int(WeekdayOfColumn(i));
        cZOVColor fill = mWorkDayColor;
        // Only a derived calendar marks the weekdays it defines itself. The disabled background is
        // set afterwards and overrides both colours.
        if (derived && !mCalendar->getStandardDay(weekday, false).isDefault()) fill = mOwnExceptionColor;
        if (!enabled) fill = kControlBackground;
        dc.resetBrushState();
        dc.setLegacyColor(fill, 1.0f);
        dc.fillRectangle(WorkCalendarRect(cell));
        const Long middle = (cell.top + cell.bottom) / 2;
        cStr name;
        cDateTime::DateTime_DayName_From_WeekDay(weekday, 2, &name);
        const cZOVColor& text = enabled ? cZOVColor::black : kDisabledText;
        dc.setFontInfo(Font(kWorkCalendarEmphasizedFont, text, 0));
        dc.drawStringLine(name, WorkCalendarRect(cRect(cell.left, cell.top, cell.right, middle)));
        if (enabled) {
            const rWrkDay& day = mCalendar->getStandardDay(weekday, true);
            dc.setFontInfo(Font(kSmallFont, text, 0));
            dc.drawStringLine(WorkCalendarStr(Hours(day.isDefault() ? 0 : day.getShiftsTotal())),
                              WorkCalendarRect(cRect(cell.left, middle, cell.right, cell.bottom)));
        }
        dc.setLegacyColor(kDisabledText, 1.0f);
        dc.strokeRectangle(WorkCalendarRect(Grown(cell, 1)));
    }
    if (enabled) DrawSelection(dc);
}

void cWorkCalendar::DrawSelection(ZOV::DrawingContext& dc) {
    for (Long value : mSelection) {
        cRect cell;
        if (mMode == kTypicalMode) {
            // With a start on Monday (2), Sunday (1) gives (1 + 7 - 2) % 7 = 6, the last column.
            // The test below skips the value if no such cell is laid out.
            const Long column = (value + 7 - mStartDayOfWeek) % 7;
            if (column < 0 || column >= Long(mColumnCells.size())) continue;
            cell = mColumnCells[size_t(column)];
        } else {
            auto it = mDayCells.find(value);
            // A selected day outside the six shown weeks has no cell; it stays selected but is not
            // marked.
            if (it == mDayCells.end()) continue;
            cell = it->second;
        }
        ZOV::drawSelectionOverlay(dc, WorkCalendarRect(Grown(cell, 1)), true, true, true, true, true, true);
    }
}

bool cWorkCalendar::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    // The null test matters before Create, when a null source would otherwise equal the missing
    // inner control.
    if (source && source == mInner) {
        switch (msg) {
        case kMsgCustomControlClick:
            // A click counts as handled even when it hits no cell, while a key press below returns
            // whether it was used.
            if (data) HandleClick(*static_cast<const cPoint*>(data));
            return true;
        case kMsgCustomControlDraw:
            if (data) {
                auto* info = static_cast<cDrawInfo*>(data);
                if (info->mContext) Draw(*info->mContext, info->mRect);
            }
            return true;
        case kMsgCustomControlKeyDown:
            return data && HandleArrowKey(*static_cast<const cKeyInfo*>(data));
        case kMsgCustomControlSetup:
            return Send(kMsgWorkCalendarSetup);
        case kMsgClick:
            return Send(kMsgWorkCalendarClick);
        case kMsgGainFocus:
        case kMsgCustomControlGainFocus:
            return Send(kMsgWorkCalendarGainFocus);
        case kMsgLoseFocus:
        case kMsgCustomControlLoseFocus:
            return Send(kMsgWorkCalendarLoseFocus);
        case kMsgTooltip:
        case kMsgBalloon:
            // Passed on with this control as source and its own id, so the inner control never
            // shows up as the sender.
            return cControl::HandleEvent(this, msg, mPaneID, data);
        default:
            break;
        }
    }
    if (source == this && msg == kMsgSetup) return Send(kMsgWorkCalendarSetup);
    return cControl::HandleEvent(source, msg, id, data);
}

}  // namespace VADIZ
