/*
 * Edits a work calendar by weekday or by date, with lists of shifts and exceptions, clipboard
 * exchange and storing in the document. HandlePreSetup binds the controls, InitValues supplies
 * calendar, colours and document, and Select sets what is being edited: mValue is a weekday in
 * typical mode and a day number otherwise, so value and mode belong together. Shift edits read the
 * resolved day, alter it and go through EnterShifts, which normalises and stores it. Changed then
 * marks the edit, sets the panel up again and tells the owner. The document's table is touched
 * only by SaveWorkCalendar.
 */
#include "ui/panel/cCommonWorkCalendar.h"

#include <cstring>
#include <vector>

#include "core/clip/Scrap.h"
#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/Toolbox.h"
#include "core/stream/cExpRWBf.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "engine/IEngineDocument.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "graphics/draw/DrawingContext.h"
#include "ui/alert/cQwikBox.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cWorkCalendar.h"
#include "ui/control/cWorkCalendarPopUp.h"
#include "ui/list/cListView.h"
#include "ui/pane/cDrawInfo.h"

namespace VADIZ {

// Shared by all panels of the process: whether the calendar last copied here was a base calendar.
// CanPasteWorkCalendar compares it with the edited calendar.
bool cCommonWorkCalendarHelper::sCopiedBase = false;

namespace {

Long CommonWorkCalendarToday() { return cDateTime::DateTime_Cur_Moment().day; }

// Replaces the day of the month by 1, so 15 March 2024 becomes 1 March 2024. mShownMonth is kept
// in this form.
Long CommonWorkCalendarFirstOfMonth(Long day) {
    Int m = 1, d = 1, y = 1980;
    cDateTime::DateTime_Date_From_DayNum(day, &m, &d, &y);
    return cDateTime::DateTime_DayNum_From_Date(m, 1, y);
}

std::wstring CommonWorkCalendarWide(const cStr& s) {
    std::wstring w;
    s.Str_Get(w);
    return w;
}

cStr CommonWorkCalendarStr(const std::wstring& w) {
    cStr s;
    s.Str_Cpy(w);
    return s;
}

std::wstring TimeText(Int minute) {
    cStr out;
    cDateTime::DateTime_TimeStr_From_MinNum(minute, &out, 0);
    return CommonWorkCalendarWide(out);
}

// Formats minutes as hours with at most two decimals. 510 gives "8.50" and ends as "8.5"; 480
// gives "8.00", loses its zeros and then the point, and ends as "8". The point stops the
// stripping, so 600 gives "10" and not "1".
std::wstring HoursText(Long minutes) {
    wchar_t text[32];
    std::swprintf(text, 32, L"%.2f", double(minutes) / 60.0);
    std::wstring s = text;
    while (!s.empty() && s.back() == L'0') s.pop_back();
    if (!s.empty() && s.back() == L'.') s.pop_back();
    return s;
}

// Shows one of the panel's alerts and returns the box's answer, which callers read as consent. The
// strings are read anew for each alert and deleted here; a name, if given, is formatted into the
// text.
bool Alert(Long index, const std::wstring& name = std::wstring()) {
    cDialogStrings* strings = cDialogStrings::ReadDialogStrings(cCommonWorkCalendarHelper::kAlerts);
    std::wstring format = strings ? strings->GetString(index) : std::wstring();
    delete strings;
    const std::wstring text = name.empty() ? format : cQwikBox::Format(format, name);
    const cStr shown = CommonWorkCalendarStr(text);
    return cQwikBox::QwikBox_SHOW(&shown, cQwikBox::kButtCustom, cQwikBox::kIconNote);
}

// A copy of the calendar through its stored form, for the table and the backups.
cWrkCal* Copy(const cWrkCal* calendar) { return calendar ? calendar->WrkCal_Duplicate(nullptr) : nullptr; }

void CommonWorkCalendarSetEnabled(cPane* pane, bool enabled) {
    if (!pane) return;
    if (enabled)
        pane->Enable();
    else
        pane->Disable();
}

}  // namespace

cPaneHelper* cCommonWorkCalendar::CreateHelper() { return new cCommonWorkCalendarHelper; }

cCommonWorkCalendarHelper::cCommonWorkCalendarHelper()
    : mValue(CommonWorkCalendarToday()),
      mShownMonth(CommonWorkCalendarFirstOfMonth(CommonWorkCalendarToday())) {}

// The colour and pattern reach only controls that are already bound, so this has to follow
// HandlePreSetup.
void cCommonWorkCalendarHelper::InitValues(cWrkCal* calendar, cZOVColor nonWorkColor, Long nonWorkPattern,
                                           IEngineDocument* document) {
    mDocument = document;
    for (cWorkCalendar* control : {mWeek, mMonth})
        if (control) {
            control->mNonWorkColor = nonWorkColor;
            control->mNonWorkPattern = Int(nonWorkPattern);
        }
    SetWorkCalendar(calendar, true);
}

// Only replaces the pointer and passes it to the controls. It does not release the previous
// calendar: callers that discard one, such as PasteWorkCalendar, release it themselves. With setup
// false the caller has to revalidate the panel.
void cCommonWorkCalendarHelper::SetWorkCalendar(cWrkCal* calendar, bool setup) {
    mCalendar = calendar;
    for (cWorkCalendar* control : {mWeek, mMonth})
        if (control) control->SetWorkCalendar(calendar);
    // In typical mode mValue is a weekday, which the month control would take for a day number.
    if (mMonth && !Typical()) mMonth->SetSelection(mValue);
    if (setup) ValidateHelperParent();
}

// Hands out the edited object itself, not a copy.
void cCommonWorkCalendarHelper::RetrieveValues(cWrkCal*& calendar, bool& changed) const {
    calendar = mCalendar;
    changed = mChanged;
}

bool cCommonWorkCalendarHelper::HasOwnException(Long day) const {
    return mCalendar && mCalendar->getExceptionDayFromDayNum(day) != nullptr;
}

// Reads the day with inheritance applied, by weekday or by day number. The flag true asks for the
// resolved hours; elsewhere false fetches a weekday's own entry, which may be the default mark.
// The result is a copy, so changing it does not touch the calendar until EnterShifts stores it.
rWrkDay cCommonWorkCalendarHelper::ResolvedDay(Long value, bool typical) const {
    if (!mCalendar || value == NilL) return rWrkDay();
    return typical ? mCalendar->getStandardDay(Int(value), true) : mCalendar->getDayFromDayNum(value, true);
}

Long cCommonWorkCalendarHelper::GetNumberShifts(Long value, bool typical) const {
    if (!mCalendar || value == NilL) return 0;
    const rWrkDay day = ResolvedDay(value, typical);
    return day.isDefault() ? 0 : day.getShiftCount();
}

// Shifts count from 0 here, while list rows count from 1. The range test must come before the
// array access, because the list also asks for its blank extra row. An unset shift gives empty
// text.
std::wstring cCommonWorkCalendarHelper::GetShiftSMin(Long value, Long shift, bool typical) const {
    const rWrkDay day = ResolvedDay(value, typical);
    if (shift < 0 || shift >= rWrkDay::kMaxShifts || day.isDefault() || !day.shifts[shift].isSet()) return {};
    return TimeText(day.shifts[shift].start);
}

std::wstring cCommonWorkCalendarHelper::GetShiftFMin(Long value, Long shift, bool typical) const {
    const rWrkDay day = ResolvedDay(value, typical);
    if (shift < 0 || shift >= rWrkDay::kMaxShifts || day.isDefault() || !day.shifts[shift].isSet()) return {};
    return TimeText(day.shifts[shift].finish);
}

std::wstring cCommonWorkCalendarHelper::GetShiftTotal(Long value, Long shift, bool typical) const {
    const rWrkDay day = ResolvedDay(value, typical);
    if (shift < 0 || shift >= rWrkDay::kMaxShifts || day.isDefault() || !day.shifts[shift].isSet()) return {};
    return HoursText(day.shifts[shift].length());
}

namespace {

// Empty or unreadable text gives NilI, the unset mark. Normalised then decides what a missing
// start or finish means.
Int ParseTime(const std::wstring& text) {
    const cStr in = CommonWorkCalendarStr(text);
    Int minute = NilI;
    if (text.empty() || !cDateTime::DateTime_MinNum_From_Str(&in, &minute, NilI)) return NilI;
    return minute;
}

}  // namespace

// Starts from the resolved day, so editing one shift of an inherited day stores all its shifts as
// the day's own. An emptied start becomes NilI, and normalising then drops that shift and the ones
// after it.
void cCommonWorkCalendarHelper::SetShiftSMin(Long value, Long shift, const std::wstring& text, bool typical) {
    if (!mCalendar || value == NilL || shift < 0 || shift >= rWrkDay::kMaxShifts) return;
    rWrkDay day = ResolvedDay(value, typical);
    // A default day has no hours of its own; clearing it first gives the new time a plain, empty
    // day to go into.
    if (day.isDefault()) day.clear();
    day.shifts[shift].start = ParseTime(text);
    EnterShifts(value, day, typical);
}

// Works like the start, but an emptied finish does not remove the shift: normalising sets it to
// one minute after the start. A finish typed in a row without a start is dropped.
void cCommonWorkCalendarHelper::SetShiftFMin(Long value, Long shift, const std::wstring& text, bool typical) {
    if (!mCalendar || value == NilL || shift < 0 || shift >= rWrkDay::kMaxShifts) return;
    rWrkDay day = ResolvedDay(value, typical);
    if (day.isDefault()) day.clear();
    day.shifts[shift].finish = ParseTime(text);
    EnterShifts(value, day, typical);
}

void cCommonWorkCalendarHelper::ClearShift(Long value, Long shift, bool typical) {
    if (!mCalendar || value == NilL || shift < 0 || shift >= rWrkDay::kMaxShifts) return;
    rWrkDay day = ResolvedDay(value, typical);
    if (day.isDefault()) day.clear();
    // Later shifts move down one place, since normalising stops at the first unset start and a gap
    // would lose all that follow. With three shifts, clearing index 0 moves 1 to 0 and 2 to 1; the
    // last slot is then unset.
    for (Long k = shift; k + 1 < rWrkDay::kMaxShifts; ++k) day.shifts[k] = day.shifts[k + 1];
    day.shifts[rWrkDay::kMaxShifts - 1] = rShift();
    EnterShifts(value, day, typical);
}

// Turns typed shifts into ordered ones within the day, in minutes from 0 to 1440, each starting
// after the previous one ends. For example 480-720 and 700-1000 become 480-720 and 721-1000. A
// shift past midnight is not split: 1320-360 becomes 1320-1321.
rWrkDay cCommonWorkCalendarHelper::Normalised(const rWrkDay& in) {
    rWrkDay out;
    out.clear();
    Int previousFinish = NilI;
    bool ended = false;
    Int next = 0;
    for (Int k = 0; k < rWrkDay::kMaxShifts && !ended; ++k) {
        rShift s = in.isDefault() ? rShift() : in.shifts[k];
        // The first unset start ends the day, so the stored shifts are packed from index 0 without
        // gaps.
        if (s.start == NilI) break;
        if (s.start < 0) s.start = 0;
        if (s.finish == NilI) s.finish = Int(s.start + 1);
        // Even a shift that only touches the previous one is moved: after 480-720, a start of 720
        // becomes 721.
        if (previousFinish != NilI && s.start <= previousFinish) s.start = Int(previousFinish + 1);
        // Has to follow the moving of the start, which can push it past its own finish: 700-710
        // after 480-720 becomes 721-710 and then 721-722.
        if (s.finish <= s.start) s.finish = Int(s.start + 1);
        // Pushing can also move a start out of the day: after a finish of 1439 the next start is
        // at least 1440, and the shift is dropped.
        if (s.start >= 1440) {
            previousFinish = NilI;
            break;
        }
        // A finish at or past midnight is cut to 1440 and closes the day, so 1430-1445 is stored
        // as 1430-1440 and nothing can follow it.
        if (s.finish >= 1440) {
            s.finish = 1440;
            ended = true;
        }
        out.setShift(next++, s);
        previousFinish = s.finish;
    }
    return out;
}

// Stores a day as the calendar's own: in typical mode it replaces the weekday's entry, otherwise
// it enters an exception for that date. A day without shifts is stored too and means non-working,
// not inherited.
void cCommonWorkCalendarHelper::EnterShifts(Long value, rWrkDay day, bool typical) {
    if (!mCalendar || value == NilL) return;
    const rWrkDay normal = Normalised(day);
    if (typical)
        mCalendar->setStandardDay(Int(value), normal);
    else
        mCalendar->addExceptionDay(value, normal);
    Changed();
}

void cCommonWorkCalendarHelper::Redraw() {
    for (cWorkCalendar* control : {mWeek, mMonth})
        if (control) control->Invalidate();
}

// Common end of the edits. mChanged is set before the owner hears of it, so a RetrieveValues call
// made from the message already reports the change.
void cCommonWorkCalendarHelper::Changed() {
    mChanged = true;
    ValidateHelperParent();
    Redraw();
    SendModifiedMessage();
}

// Stores a copy of the edited calendar in the document's table and returns true only if it stays
// there. When the edits are given up, the edited object is replaced by a copy of the stored one;
// reverted is then true and calendar names the new object, since the caller's old pointer has been
// released. Otherwise calendar is not written.
bool cCommonWorkCalendarHelper::SaveWorkCalendar(bool ask, IEngineDocument* document, cWrkCal*& calendar,
                                                 bool& reverted) {
    reverted = false;
    WorkCalendarDB* table = document ? document->getWorkCalendarDB() : nullptr;
    if (!mCalendar || !table) return false;
    const Long id = mCalendar->getCalendarId();
    const cWrkCal* stored = table->getWorkCalendar(id);
    // The copy is made before the release, so if there is nothing to copy, as for a calendar not
    // yet in the table, the edited one stays in use and reverted stays false.
    auto replaceEdited = [&](const cWrkCal* by) {
        cWrkCal* copy = Copy(by);
        if (!copy) return;
        mCalendar->release();
        SetWorkCalendar(copy, true);
        calendar = copy;
        reverted = true;
    };
    // Declining to store discards the edits, provided the table holds an earlier state to return
    // to.
    if (ask && !Alert(kAskToStore, CommonWorkCalendarWide(mCalendar->getCalendarName()))) {
        replaceEdited(stored);
        return false;
    }
    // Copied before the table is written, because the stored entry is about to be replaced and may
    // have to be put back. The pointer owns the copy on every way out.
    auto backup = ZOV::RetainPointer<cWrkCal>::Adopt(Copy(stored));
    // A calendar without working time is never stored. The answer to the alert decides whether the
    // edits are reverted or kept for correction.
    if (mCalendar->isEmpty()) {
        if (Alert(kNoWorkingTime)) replaceEdited(backup.get());
        return false;
    }
    // The table gets its own copy, so further editing in the panel does not reach the document
    // until the next save.
    table->setWorkCalendar(id, Copy(mCalendar));
    // A change to a base calendar can leave a calendar derived from it without working time. This
    // is tested with the new state in the table; on the first such calendar the backup is put back
    // and the save is refused.
    if (mCalendar->isBaseCalendar()) {
        for (const auto& [otherId, other] : table->getWorkCalendars()) {
            if (!other || otherId == id || other->getBaseCalendarId() != id || !other->isEmpty()) continue;
            const bool first = Alert(kLeavesDerivedEmpty);
            if (backup) table->setWorkCalendar(id, Copy(backup.get()));
            if (first) replaceEdited(backup.get());
            // Leaves at once, also because the table that the loop walks may just have been
            // written.
            return false;
        }
    }
    return true;
}

// Writes the calendar in its stored form to the clipboard. All of that is done before the
// clipboard is opened, so a calendar that cannot be written leaves the former contents alone.
bool cCommonWorkCalendarHelper::CopyWorkCalendar(IPasteboard* pasteboard) {
    if (!mCalendar) return false;
    cExpRWBf stream;
    if (!INIT_NEW_RWBf(&stream, 512, true, MachineType_Native)) return false;
    if (mCalendar->Obj_ApndTo_RWBf(&stream) != 0 || stream.RWBf_Last_Err() != 0) {
        Bug_Beep("cCommonWorkCalendarHelper::CopyWorkCalendar - GetWorkCalendar()->Obj_ApndTo_RWBf(scrapBuf) "
                 "failed");
        return false;
    }
    // The data and length taken below must include the last block written, hence the flush.
    stream.RWBf_Flush_Blk();
    if (!OPEN_SCRAP(pasteboard)) {
        Bug_Beep("cCommonWorkCalendarHelper::CopyWorkCalendar - OPEN_SCRAP failed");
        return false;
    }
    if (!EMPTY_SCRAP(pasteboard)) {
        Bug_Beep("cCommonWorkCalendarHelper::CopyWorkCalendar - EMPTY_SCRAP failed");
        return false;
    }
    const bool put = PUT_SCRAP(kCalendarScrap, stream.RWBf_Data(), stream.RWBf_Length(), pasteboard);
    // A failed close is only reported; the result depends on whether the data was put.
    if (!CLOSE_SCRAP(pasteboard)) {
        Bug_Beep("cCommonWorkCalendarHelper::CopyWorkCalendar - CLOSE_SCRAP failed");
    }
    // Noted only after a successful put, so it keeps describing the calendar that is on the
    // clipboard.
    if (put) sCopiedBase = mCalendar->isBaseCalendar();
    return put;
}

// Besides the data itself, the kind has to agree: a copied base calendar is offered only to a base
// calendar, and a derived one only to a derived one.
bool cCommonWorkCalendarHelper::CanPasteWorkCalendar(IPasteboard* pasteboard) const {
    return mCalendar && FIND_SCRAP(kCalendarScrap, pasteboard) && sCopiedBase == mCalendar->isBaseCalendar();
}

bool cCommonWorkCalendarHelper::PasteWorkCalendar(IPasteboard* pasteboard) {
    if (!mCalendar) return false;
    char* bytes = nullptr;
    Long size = 0;
    if (!GET_SCRAP(kCalendarScrap, &bytes, &size, pasteboard)) return false;
    // The bytes are read as a calendar from a file is: every count is checked against what is
    // left, every shift against the day, and nothing is read past the end.
    cExpRWBf stream;
    if (!INIT_NEW_RWBf(&stream, 512, false, MachineType_Native)) {
        // The stream has not been given the bytes yet, so they are released here.
        DISP_HDL(bytes);
        return false;
    }
    stream.RWBf_Set_DataHdl(bytes, size);
    auto* read = static_cast<cWrkCal*>(stream.RWBf_Get_Obj(new cWrkCal(mCalendar->getDocument())));
    // Until this test is passed the edited calendar is untouched; damaged data costs only the
    // object just read.
    if (!read || stream.RWBf_Last_Err() != 0) {
        if (read) read->release();
        W_Bug("cCommonWorkCalendarHelper::PasteWorkCalendar - the clipboard's calendar is damaged; nothing "
              "pasted");
        return false;
    }
    // Only the contents are pasted. Name, type, id and GUID stay those of the edited calendar, so
    // SaveWorkCalendar writes to the same table entry and derived calendars still find their base.
    // They must be copied before the old object is released.
    read->setCalendarName(mCalendar->getCalendarName());
    read->setCalendarType(mCalendar->getCalendarType());
    read->setCalendarId(mCalendar->getCalendarId());
    read->setCalendarGUID(mCalendar->getCalendarGUID());
    mCalendar->release();
    // Set-up is left out here because Changed() revalidates the panel right after.
    SetWorkCalendar(read, false);
    Changed();
    return true;
}

bool cCommonWorkCalendarHelper::CopyWorkDay(Long value, bool typical, IPasteboard* pasteboard) {
    if (!mCalendar || value == NilL) return false;
    const rWrkDay day = ResolvedDay(value, typical);
    // The clipboard form is a flat row of start and finish values: shift k lies at 2k and 2k + 1,
    // so shift 1 is at 2 and 3. A default day is written with every value unset.
    Int pairs[rWrkDay::kMaxShifts * 2];
    for (Int k = 0; k < rWrkDay::kMaxShifts; ++k) {
        pairs[2 * k] = day.isDefault() ? NilI : day.shifts[k].start;
        pairs[2 * k + 1] = day.isDefault() ? NilI : day.shifts[k].finish;
    }
    if (!OPEN_SCRAP(pasteboard)) {
        Bug_Beep("cCommonWorkCalendarHelper::CopyWorkDay - OPEN_SCRAP failed");
        return false;
    }
    if (!EMPTY_SCRAP(pasteboard)) {
        Bug_Beep("cCommonWorkCalendarHelper::CopyWorkDay - EMPTY_SCRAP failed");
        return false;
    }
    const bool put = PUT_SCRAP(kDayScrap, pairs, kDayScrapBytes, pasteboard);
    if (!CLOSE_SCRAP(pasteboard)) {
        Bug_Beep("cCommonWorkCalendarHelper::CopyWorkDay - CLOSE_SCRAP failed");
    }
    return put;
}

bool cCommonWorkCalendarHelper::PasteWorkDay(Long value, bool typical, IPasteboard* pasteboard) {
    if (!mCalendar || value == NilL) return false;
    char* bytes = nullptr;
    Long size = 0;
    if (!GET_SCRAP(kDayScrap, &bytes, &size, pasteboard)) return false;
    Int pairs[rWrkDay::kMaxShifts * 2];
    // Only a block of exactly the expected size is copied, so a shorter one is not read past its
    // end. The handle is released before the size is judged, which covers both outcomes.
    const bool whole = size == kDayScrapBytes;
    if (whole) std::memcpy(pairs, bytes, sizeof pairs);
    DISP_HDL(bytes);
    if (!whole) {
        W_Bug("cCommonWorkCalendarHelper::PasteWorkDay - the clipboard's day has the wrong size; nothing "
              "pasted");
        return false;
    }
    rWrkDay day;
    day.clear();
    for (Int k = 0; k < rWrkDay::kMaxShifts; ++k) {
        const Int start = pairs[2 * k], finish = pairs[2 * k + 1];
        const bool unset = start == NilI && finish == NilI;
        // One bad shift refuses the whole day, so nothing is pasted in part. A shift of no length
        // passes: 480-480 is accepted here and becomes 480-481 when normalised.
        if (!unset && (start < 0 || start > 1440 || finish < 0 || finish > 1440 || finish < start)) {
            W_Bug("cCommonWorkCalendarHelper::PasteWorkDay - a shift of the clipboard's day lies outside the "
                  "day; "
                  "nothing pasted");
            return false;
        }
        day.shifts[k] = rShift{start, finish};
    }
    EnterShifts(value, day, typical);
    return true;
}

// Stores a day with no shifts, which makes the weekday or date explicitly non-working. This is not
// a return to inheritance: that is done by setting the default mark or removing the exception.
void cCommonWorkCalendarHelper::ClearWorkDay(Long value, bool typical) {
    rWrkDay none;
    none.clear();
    EnterShifts(value, none, typical);
}

// False when clearing would bring nothing new, as for a weekday that is already its own
// non-working day. A weekday that follows the default, or a date without an exception, can be
// cleared, since that gives it a non-working entry of its own.
bool cCommonWorkCalendarHelper::CanClearWorkDay(Long value, bool typical) const {
    if (!mCalendar || value == NilL) return false;
    if (typical) {
        const rWrkDay& own = mCalendar->getStandardDay(Int(value), false);
        return own.isDefault() || own.getTotalMinutes() > 0;
    }
    const rUnTypWrkDay* e = mCalendar->getExceptionDayFromDayNum(value);
    return !e || (!e->day.isDefault() && e->day.getTotalMinutes() > 0);
}

void cCommonWorkCalendarHelper::ChangeMonth(Int month) {
    Int m = 1, d = 1, y = 1980;
    cDateTime::DateTime_Date_From_DayNum(mShownMonth, &m, &d, &y);
    // A popup without a choice reports no valid month and changes nothing.
    if (month < 1 || month > 12) return;
    mShownMonth = cDateTime::DateTime_DayNum_From_Date(month, 1, y);
    // In calendar mode the selected date moves along, keeping its day and taking the year shown:
    // 15 March with month 6 becomes 15 June. In typical mode mValue is a weekday and has to stay.
    if (!Typical()) {
        Int sm = 1, sd = 1, sy = 1980;
        cDateTime::DateTime_Date_From_DayNum(mValue, &sm, &sd, &sy);
        mValue = cDateTime::DateTime_DayNum_From_DateStrict(month, sd, y);
        if (mMonth) mMonth->SetSelection(mValue);
    }
    ValidateHelperParent();
    // The owner is told of the new view, but mChanged stays as it was because the calendar has not
    // been edited.
    SendModifiedMessage();
}

// Counterpart of ChangeMonth: the shown month keeps its number, while the selected date keeps its
// own month and day and only changes its year.
void cCommonWorkCalendarHelper::ChangeYear(Int year) {
    Int m = 1, d = 1, y = 1980;
    cDateTime::DateTime_Date_From_DayNum(mShownMonth, &m, &d, &y);
    mShownMonth = cDateTime::DateTime_DayNum_From_Date(m, 1, year);
    if (!Typical()) {
        Int sm = 1, sd = 1, sy = 1980;
        cDateTime::DateTime_Date_From_DayNum(mValue, &sm, &sd, &sy);
        mValue = cDateTime::DateTime_DayNum_From_DateStrict(sm, sd, year);
        if (mMonth) mMonth->SetSelection(mValue);
    }
    ValidateHelperParent();
    SendModifiedMessage();
}

// Selects a weekday or a date and clears the other control, so that only one of the two shows a
// selection. For a date the month control also turns to its month. Revalidating refreshes the
// lists, check box and buttons, which all depend on mValue and mMode.
void cCommonWorkCalendarHelper::Select(Long value, Mode mode) {
    if (value == NilL) return;
    mValue = value;
    mMode = mode;
    if (mode == kCalendar) {
        if (mWeek) mWeek->ClearSelection();
        mShownMonth = CommonWorkCalendarFirstOfMonth(value);
        if (mMonth) mMonth->SetSelection(value);
    } else if (mMonth) {
        mMonth->ClearSelection();
    }
    ValidateHelperParent();
}

bool cCommonWorkCalendarHelper::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kWeek:
        mWeek = dynamic_cast<cWorkCalendar*>(pane);
        // The week control shows weekdays, so its selection is a weekday number and not a day
        // number.
        if (mWeek) mWeek->SetMode(cWorkCalendar::kTypicalMode);
        return true;
    case kMonth:
        mMonth = dynamic_cast<cWorkCalendar*>(pane);
        return true;
    case kShifts:
        mShiftList = dynamic_cast<cListView*>(pane);
        return true;
    case kExceptions:
        mExceptionList = dynamic_cast<cListView*>(pane);
        return true;
    case kMonthPopup:
        mMonthPopup = dynamic_cast<cPopUpMenu*>(pane);
        return true;
    case kYear:
        mYear = dynamic_cast<cSpinBox*>(pane);
        return true;
    case kFollowsDefault:
        mFollows = dynamic_cast<cCheckBox*>(pane);
        return true;
    case kBaseCalendar:
        mBasePopup = dynamic_cast<cWorkCalendarPopUp*>(pane);
        return true;
    default:
        // These panes are accepted without being bound; any other id is reported as not handled.
        return id == kGroup || id == kBaseCalendar || (id >= 1038 && id <= 1069) ||
               (id >= 1105 && id <= 1107);
    }
}

bool cCommonWorkCalendarHelper::HandleWorkCalendarSetup(cWorkCalendar* control, ULong id) {
    if (!control || (control != mWeek && control != mMonth)) return false;
    if (id == kMonth) control->SetDate(mShownMonth);
    return true;
}

bool cCommonWorkCalendarHelper::HandleWorkCalendarClick(cWorkCalendar* control, ULong id) {
    // Without a calendar there is nothing to select, but the click still counts as handled.
    if (!control || (control != mWeek && control != mMonth) || !mCalendar) return true;
    const std::vector<Long> selection = control->GetSelection();
    if (selection.empty()) return true;
    Select(selection.front(), id == kWeek ? kTypical : kCalendar);
    return true;
}

bool cCommonWorkCalendarHelper::HandleListViewSetup(cListView* list, ULong id) {
    if (!list || !mCalendar || mValue == NilL) return list == mShiftList || list == mExceptionList;
    if (id == kShifts && list == mShiftList) {
        const Long shifts = GetNumberShifts(mValue, Typical());
        // One blank row follows the shifts while there is room; typing a start there adds a shift.
        // Two shifts give three rows, and a full day gets no extra one.
        list->SetNumberRows(shifts < rWrkDay::kMaxShifts ? shifts + 1 : shifts, true);
        bool enabled = true;
        // Inherited hours are shown but cannot be edited: the list opens once the weekday, or the
        // date in a derived calendar, has an entry of its own. In a base calendar dates are always
        // open.
        if (Typical())
            enabled = !mCalendar->getStandardDay(Int(mValue), false).isDefault();
        else if (!mCalendar->isBaseCalendar())
            enabled = HasOwnException(mValue);
        CommonWorkCalendarSetEnabled(list, enabled);
        return true;
    }
    if (id == kExceptions && list == mExceptionList) {
        const auto* table = mCalendar->getExceptionDayTable();
        list->SetNumberRows(table ? Long(table->size()) : 0, true);
        list->ClearSelection();
        // Marks the exception of the selected date, if it has one. Rows count from 1, so table
        // index 0 is row 1.
        if (!Typical() && table)
            for (size_t i = 0; i < table->size(); ++i)
                if ((*table)[i].dayNumber == mValue) list->SetItemSelection(Long(i + 1), 3, true, true);
        return true;
    }
    return false;
}

bool cCommonWorkCalendarHelper::HandleListViewItemGet(cListView* list, ULong id, cListViewItem& item) {
    if (!list || !mCalendar) return false;
    if (id == kShifts && list == mShiftList) {
        const Long shift = item.mRow - 1;
        item.mValue = 0;
        switch (item.mColumn) {
        case 1:
            item.mText = std::to_wstring(item.mRow);
            break;
        case 2:
            item.mText = GetShiftSMin(mValue, shift, Typical());
            break;
        case 3:
            item.mText = GetShiftFMin(mValue, shift, Typical());
            break;
        case 4:
            item.mText = GetShiftTotal(mValue, shift, Typical());
            break;
        default:
            return false;
        }
        return true;
    }
    if (id == kExceptions && list == mExceptionList) {
        const auto* table = mCalendar->getExceptionDayTable();
        if (!table || item.mRow < 1 || item.mRow > Long(table->size())) return false;
        const rUnTypWrkDay& e = (*table)[size_t(item.mRow - 1)];
        if (item.mColumn == 2) {
            cStr text;
            cDateTime::DateTime_DateStr_From_DayNum(e.dayNumber, &text, 3, 7);
            item.mText = CommonWorkCalendarWide(text);
            // The day number goes with the text, because HandleListViewItemSet compares this value
            // to tell whether the date was edited.
            item.mValue = e.dayNumber;
        } else if (item.mColumn == 3) {
            item.mText = CommonWorkCalendarWide(e.getName());
        }
        return true;
    }
    return false;
}

bool cCommonWorkCalendarHelper::HandleListViewItemSet(cListView* list, ULong id, cListViewItem& item) {
    if (!list || !mCalendar) return false;
    if (id == kShifts && list == mShiftList) {
        if (item.mColumn == 2)
            SetShiftSMin(mValue, item.mRow - 1, item.mText, Typical());
        else if (item.mColumn == 3)
            SetShiftFMin(mValue, item.mRow - 1, item.mText, Typical());
        else
            return false;
        Redraw();
        return true;
    }
    if (id == kExceptions && list == mExceptionList) {
        const auto* table = mCalendar->getExceptionDayTable();
        if (!table || item.mRow < 1 || item.mRow > Long(table->size())) return false;
        // Copied by value, as removing the exception below changes the table that a reference
        // would point into.
        const rUnTypWrkDay e = (*table)[size_t(item.mRow - 1)];
        if (item.mColumn == 3) {
            mCalendar->getExceptionDayFromDayNum(e.dayNumber)->setName(CommonWorkCalendarStr(item.mText));
            // A new name alters neither hours nor selection, so the edit is marked and reported
            // without setting the panel up again.
            mChanged = true;
            SendModifiedMessage();
            return true;
        }
        // A new date moves the exception: the old entry goes, and one with the same shifts and
        // name is entered at the new day. An emptied date only removes it.
        if (item.mColumn == 2 && item.mValue != e.dayNumber) {
            mCalendar->clearExceptionDay(e.dayNumber);
            if (item.mValue != NilL) {
                mCalendar->addExceptionDay(item.mValue, e.day)->setName(e.name);
                Long index = 0;
                // The entry may now stand at another place in the table, so the list is told its
                // new row.
                if (mCalendar->findExceptionDayTableIndex(item.mValue, index)) item.mRow = index;
            }
            Changed();
            return true;
        }
    }
    return false;
}

bool cCommonWorkCalendarHelper::HandleListViewItemDelete(cListView* list, ULong id, cListViewItem& item) {
    if (!list || !mCalendar) return false;
    if (id == kShifts && list == mShiftList) {
        // A deletion on the blank last row finds only unset shifts to move and leaves the day's
        // hours as they are.
        ClearShift(mValue, item.mRow - 1, Typical());
        return true;
    }
    if (id == kExceptions && list == mExceptionList) {
        const auto* table = mCalendar->getExceptionDayTable();
        if (!table || item.mRow < 1 || item.mRow > Long(table->size())) return true;
        // The day number is taken out of the table before the removal changes it.
        mCalendar->clearExceptionDay((*table)[size_t(item.mRow - 1)].dayNumber);
        Changed();
        return true;
    }
    return false;
}

bool cCommonWorkCalendarHelper::HandleListViewItemClick(cListView* list, ULong id, cListViewItem& item) {
    if (id != kExceptions || list != mExceptionList || !mCalendar) return false;
    const auto* table = mCalendar->getExceptionDayTable();
    if (!table || item.mRow < 1 || item.mRow > Long(table->size())) return false;
    Select((*table)[size_t(item.mRow - 1)].dayNumber, kCalendar);
    return true;
}

bool cCommonWorkCalendarHelper::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id != kMonthPopup || !popup || popup != mMonthPopup) return false;
    // The names are filled in once, in order, so item 1 is January and the item number is the
    // month number in both directions.
    if (popup->GetStringCount() != 12) {
        popup->ClearStrings();
        for (Int m = 1; m <= 12; ++m) {
            cStr name;
            cDateTime::DateTime_MonthName_From_MonthNum(m, 5, &name);
            popup->AddString(CommonWorkCalendarWide(name), 0);
        }
    }
    Int m = 1, d = 1, y = 1980;
    cDateTime::DateTime_Date_From_DayNum(mShownMonth, &m, &d, &y);
    popup->SetControlValue(m);
    return true;
}

bool cCommonWorkCalendarHelper::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (id != kMonthPopup || !popup || popup != mMonthPopup) return false;
    ChangeMonth(Int(popup->GetControlValue()));
    return true;
}

bool cCommonWorkCalendarHelper::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (id != kYear || !spin || spin != mYear) return false;
    Int m = 1, d = 1, y = 1980;
    cDateTime::DateTime_Date_From_DayNum(mShownMonth, &m, &d, &y);
    spin->SetInteger(y);
    return true;
}

bool cCommonWorkCalendarHelper::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (id != kYear || !spin || spin != mYear) return false;
    const Long year = spin->GetInteger();
    // Years outside 1 to 9999, as may occur while typing, are ignored and the shown month stays.
    if (year >= 1 && year <= 9999) ChangeYear(Int(year));
    return true;
}

bool cCommonWorkCalendarHelper::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (id != kFollowsDefault || !box || box != mFollows || !mCalendar) return false;
    cDialogStrings* strings = GetDialogStrings();
    auto title = [&](Long index) {
        if (strings) box->SetDescriptor(strings->GetString(index));
    };
    // A base calendar has nothing to follow, so the box is off and locked.
    if (mCalendar->isBaseCalendar()) {
        box->SetControlValue(cStandardControl::kValueOff);
        box->Disable();
        title(kFollowsText);
        return true;
    }
    box->Enable();
    if (Typical()) {
        const bool follows = mCalendar->getStandardDay(Int(mValue), false).isDefault();
        box->SetControlValue(follows ? cStandardControl::kValueOn : cStandardControl::kValueOff);
        title(kFollowsText);
        return true;
    }
    // A date follows its inherited hours exactly when it has no exception of its own.
    box->SetControlValue(HasOwnException(mValue) ? cStandardControl::kValueOff : cStandardControl::kValueOn);
    const Int weekday = cDateTime::DateTime_WeekDay_From_DayNum(mValue);
    const bool weekdayFollows = mCalendar->getStandardDay(weekday, false).isDefault();
    const cWrkCal* base = mCalendar->getBaseCalendar();
    const bool baseException = base && base->getExceptionDayFromDayNum(mValue);
    // The title names where the hours come from. If the weekday follows the base and the base has
    // an exception on this date, that exception is named; without one, the following itself; if
    // the derived calendar defines the weekday, its own hours.
    title(baseException && weekdayFollows ? kBaseExceptionText : weekdayFollows ? kFollowsText : kOwnText);
    return true;
}

bool cCommonWorkCalendarHelper::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (id != kFollowsDefault || !box || box != mFollows || !mCalendar) return false;
    const bool checked = box->GetControlValue() == cStandardControl::kValueOn;
    if (Typical()) {
        // Clearing the box stores the resolved hours as the weekday's own, so the hours shown stay
        // the same and become editable. Checking it replaces them by the default mark.
        rWrkDay day = mCalendar->getStandardDay(Int(mValue), true);
        if (checked) day.setDefault();
        mCalendar->setStandardDay(Int(mValue), day);
    } else if (checked) {
        mCalendar->clearExceptionDay(mValue);
    } else {
        // Works the same way for a date: the exception starts with the hours the date has now.
        mCalendar->addExceptionDay(mValue, mCalendar->getDayFromDayNum(mValue, true));
    }
    Changed();
    return true;
}

bool cCommonWorkCalendarHelper::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if (!button || !mCalendar) return false;
    const bool own = !Typical() && HasOwnException(mValue);
    switch (id) {
    case kRemoveException:
    case kRemoveException2:
        CommonWorkCalendarSetEnabled(button, own);
        return true;
    case kNonWorking:
        // Not offered for a date that already has its own exception, nor for the weekdays of a
        // base calendar.
        CommonWorkCalendarSetEnabled(button, !own && (!Typical() || !mCalendar->isBaseCalendar()));
        return true;
    case kPasteCalendar:
        CommonWorkCalendarSetEnabled(button, CanPasteWorkCalendar());
        return true;
    case kPasteDay:
        CommonWorkCalendarSetEnabled(button, FIND_SCRAP(kDayScrap));
        return true;
    case kClearDay:
        CommonWorkCalendarSetEnabled(button, CanClearWorkDay(mValue, Typical()));
        return true;
    default:
        return false;
    }
}

bool cCommonWorkCalendarHelper::HandlePushButtonClick(cPushButton* button, ULong id) {
    if (!button || !mCalendar) return false;
    switch (id) {
    case kCopyCalendar:
        CopyWorkCalendar();
        // Copying changes no calendar data, but the paste buttons take their state from the
        // clipboard and need setting up again.
        ValidateHelperParent();
        return true;
    case kCopyDay:
        CopyWorkDay(mValue, Typical());
        ValidateHelperParent();
        return true;
    case kPasteCalendar:
        // Pasting and clearing reach Changed() themselves when they store something, so there is
        // no separate revalidation here.
        PasteWorkCalendar();
        return true;
    case kPasteDay:
        PasteWorkDay(mValue, Typical());
        return true;
    case kClearDay:
        ClearWorkDay(mValue, Typical());
        return true;
    case kRemoveException:
    case kRemoveException2:
        if (!Typical()) mCalendar->clearExceptionDay(mValue);
        Changed();
        return true;
    case kNonWorking:
        ClearWorkDay(mValue, Typical());
        return true;
    default:
        return false;
    }
}

bool cCommonWorkCalendarHelper::HandleWorkCalendarPopUpSetup(cWorkCalendarPopUp* popup, ULong id) {
    if (id != kBaseCalendar || !popup || popup != mBasePopup || !mCalendar) return false;
    popup->SetupList(dynamic_cast<cVPlnDB*>(mDocument), mCalendar->getBaseCalendarId());
    CommonWorkCalendarSetEnabled(popup, !mCalendar->isBaseCalendar());
    // Sets the calendar in both controls again; this also runs after a change of base, since the
    // click handler's Changed() revalidates the panel.
    if (!mCalendar->isBaseCalendar())
        for (cWorkCalendar* control : {mWeek, mMonth})
            if (control) control->SetWorkCalendar(mCalendar);
    return true;
}

bool cCommonWorkCalendarHelper::HandleWorkCalendarPopUpClick(cWorkCalendarPopUp* popup, ULong id) {
    if (id != kBaseCalendar || !popup || popup != mBasePopup || !mCalendar) return false;
    const Long chosen = popup->GetControlValue();
    // No choice is ignored, and so is the calendar itself, which must not become its own base.
    if (chosen == 0 || chosen == mCalendar->getCalendarId()) return true;
    mCalendar->setBaseCalendarId(chosen);
    Changed();
    return true;
}

bool cCommonWorkCalendarHelper::HandleWorkCalendarPopUpOkToAdd(cWorkCalendarPopUp* popup, ULong id,
                                                               OkToAdd& ok) {
    if (id != kBaseCalendar || popup != mBasePopup) return false;
    ok.mOk = true;
    return true;
}

bool cCommonWorkCalendarHelper::HandleCustomControlDraw(cDrawInfo& info, cCustomControl* control, ULong id) {
    // The ids 1066 to 1069 index the four colours below, so the range test also guards the array.
    // The colours are read from the week control, which keeps the legend in step with what
    // InitValues set there.
    if (!control || !info.mContext || id < 1066 || id > 1069 || !mWeek) return false;
    const cZOVColor colours[] = {mWeek->mWorkDayColor, mWeek->mNonWorkColor, mWeek->mInheritedExceptionColor,
                                 mWeek->mOwnExceptionColor};
    const cRect& r = info.mRect;
    info.mContext->resetBrushState();
    info.mContext->setLegacyColor(colours[id - 1066], 1.0f);
    // The fill stays one unit inside the frame, and the outline is offset by half a unit so that a
    // line one unit wide falls on whole pixels.
    info.mContext->fillRectangle(
        ZOV::Rectangle(float(r.left + 1), float(r.top + 1), float(r.right - 1), float(r.bottom - 1)));
    info.mContext->setLegacyColor(cZOVColor::darkGray, 1.0f);
    info.mContext->strokeRectangle(ZOV::Rectangle(float(r.left) + 0.5f, float(r.top) + 0.5f,
                                                  float(r.right) - 0.5f, float(r.bottom) - 0.5f));
    return true;
}

}  // namespace VADIZ
