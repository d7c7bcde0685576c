/*
 * Takes one changed field of a bar's row buffer and adjusts the buffer's other fields to agree
 * with it, sometimes storing the row or changing links and assignments on the way.
 * handleModifiedValue keeps the row, record and quiet flag in members, which the handlers and
 * small accessors then share, so it has to run before them. A handler typically reads the typed
 * value, deals with a cleared cell, completes and snaps a moment, then writes the dependent
 * values. Date arithmetic goes through the host, which may count resources, or through mNoHost,
 * which counts on the bar's own calendar. A nonzero result tells the caller not to store the edit.
 */
#include "engine/validate/BarValidator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/date/cDateTime.h"
#include "engine/IEngineDocument.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/units/UnitsManager.h"
#include "engine/validate/IEngineBarRow.h"

namespace {

// The row file whose rows are handled here; rows of another file are accepted untouched.
constexpr UInt kBarValidatorBarsFile = 1;
constexpr Long kAlertList = 801;
// Why a duration (677/21) or a lag (666/22) beyond 100 years was refused.
constexpr Long kDocumentTexts = 677;
constexpr Long kDurationTooLongText = 21;
constexpr Long kLinkTexts = 666;
constexpr Long kLagTooLongText = 22;

// Tests both plain equality and IS_NilD, so a nil that does not compare equal to NilD is still
// recognised.
bool BarValidatorIsNil(Double d) { return d == NilD || IS_NilD(d); }

// The date field of the pair a field belongs to (the time field is the next one).
UInt DateFieldOf(UInt field) {
    // Maps the time half of a pair to its date half: 2 gives 1, 39 gives 38. Date fields and
    // single values such as 5 or 47 come back unchanged.
    switch (field) {
    case 2:
    case 4:
    case 7:
    case 9:
    case 12:
    case 14:
    case 39:
        return UInt(field - 1);
    default:
        return field;
    }
}

bool IsTimeField(UInt field) { return DateFieldOf(field) != field; }

// Compares only where a link points, not its type or lag; links are matched for duplicates and
// removal this way.
bool SameTarget(const rTypedLink& a, const rTypedLink& b) { return a.rowId == b.rowId && a.barId == b.barId; }

// Compares the lag as typed, number and unit apart, so the same length written in another unit
// counts as a changed link and is set again.
bool SameLink(const rTypedLink& a, const rTypedLink& b) {
    return SameTarget(a, b) && a.linkType == b.linkType && a.lag == b.lag && a.lagUnit == b.lagUnit;
}

}  // namespace

void IBarEditHost::CalculateFinishDate(IEngineDocument& document, UInt bar, const rMoment& start,
                                       Double duration, rMoment& finish) {
    // Clearing first means that a missing calendar, an empty start or a nil duration yields an
    // empty finish, not a stale one.
    finish.clear();
    cWrkCal* calendar = document.getWorkCalendar(Long(bar));
    if (calendar && !start.isEmpty() && !BarValidatorIsNil(duration))
        calendar->calculateFinishDate(start, duration, finish, document.getDurationUnits());
}

void IBarEditHost::CalculateStartDate(IEngineDocument& document, UInt bar, const rMoment& finish,
                                      Double duration, rMoment& start) {
    start.clear();
    cWrkCal* calendar = document.getWorkCalendar(Long(bar));
    if (calendar && !finish.isEmpty() && !BarValidatorIsNil(duration))
        calendar->calculateStartDate(finish, duration, start, document.getDurationUnits());
}

Double IBarEditHost::CalculateUnits(IEngineDocument& document, UInt bar, const rMoment& start,
                                    const rMoment& finish) {
    cWrkCal* calendar = document.getWorkCalendar(Long(bar));
    if (!calendar || start.isEmpty() || finish.isEmpty()) return NilD;
    // Starts as nil, so the result reads as "no duration" unless the calendar fills it in.
    Double units = NilD;
    calendar->calculateUnits(start, finish, units, document.getDurationUnits());
    return units;
}

void IBarEditHost::SnapMomentForward(IEngineDocument& document, UInt bar, rMoment& m) {
    // Without a calendar the moment stays as it was.
    if (cWrkCal* calendar = document.getWorkCalendar(Long(bar))) calendar->snapDateForward(m);
}

void IBarEditHost::SnapMomentBackward(IEngineDocument& document, UInt bar, rMoment& m) {
    if (cWrkCal* calendar = document.getWorkCalendar(Long(bar))) calendar->snapDateBackward(m);
}

// Needs a row that has a document; handleModifiedValue checks both before it calls a handler.
IEngineDocument& BarValidator::doc() const { return *mRow->getEngineDocument(); }

// Asks the row each time, because the id is 0 for a new bar and changes once enterRow has stored
// it.
UInt BarValidator::bar() const { return mRow->getRowRecordID(); }

rMoment BarValidator::moment(UInt dateField) {
    rMoment m;
    // Relies on the time field following its date field directly, so callers pass the date field:
    // 1, 3, 6, 8, 11, 13 or 38.
    mRow->getRowMoment(dateField, UInt(dateField + 1), m);
    return m;
}

void BarValidator::setMoment(UInt dateField, const rMoment& m) {
    mRow->setRowMoment(dateField, UInt(dateField + 1), m);
}

Double BarValidator::value(UInt field) {
    const Double v = mRow->getRowDouble(field);
    // Folds every form of nil into NilD, which is why the handlers can compare with == NilD
    // directly.
    return BarValidatorIsNil(v) ? NilD : v;
}

void BarValidator::setValue(UInt field, Double v) { mRow->setRowDouble(field, v); }

rMoment BarValidator::finishFrom(const rMoment& start, Double d) {
    rMoment f;
    mHost->CalculateFinishDate(doc(), bar(), start, d, f);
    return f;
}

rMoment BarValidator::startFrom(const rMoment& finish, Double d) {
    rMoment s;
    mHost->CalculateStartDate(doc(), bar(), finish, d, s);
    return s;
}

Double BarValidator::unitsBetween(const rMoment& start, const rMoment& finish) {
    return mHost->CalculateUnits(doc(), bar(), start, finish);
}

// Uses mNoHost even when a real host is set, so resources play no part; the scheduled dates of a
// revised bar are derived this way.
rMoment BarValidator::calendarFinishFrom(const rMoment& start, Double d) {
    rMoment f;
    mNoHost.CalculateFinishDate(doc(), bar(), start, d, f);
    return f;
}

rMoment BarValidator::calendarStartFrom(const rMoment& finish, Double d) {
    rMoment s;
    mNoHost.CalculateStartDate(doc(), bar(), finish, d, s);
    return s;
}

Double BarValidator::calendarUnitsBetween(const rMoment& start, const rMoment& finish) {
    return mNoHost.CalculateUnits(doc(), bar(), start, finish);
}

Int BarValidator::handleModifiedValue(UInt field, UInt record, IEngineBarRow* row, bool quiet) {
    mRecord = record;
    mRow = row;
    mQuiet = quiet;
    if (!row || row->getRowFile() != kBarValidatorBarsFile || !row->getEngineDocument()) return kAccepted;
    // Fields 1 to 15 form three groups of start pair, finish pair and duration: scheduled 1 to 5,
    // revised 6 to 10, actual 11 to 15. Field 16 is percent complete, and 37 is the constraint
    // type whose moment is in 38 and 39. Both halves of a pair go to the same handler, which gets
    // the field number to know which cell was typed.
    switch (field) {
    case 1:
    case 2:
        return handleScheduledStartMomentEntered(field);
    case 3:
    case 4:
        return handleScheduledFinishMomentEntered(field);
    case 5:
        return handleScheduledDurationEntered();
    case 6:
    case 7:
        return handleRevisedStartMomentEntered(field);
    case 8:
    case 9:
        return handleRevisedFinishMomentEntered(field);
    case 10:
        return handleRevisedDurationEntered();
    case 11:
    case 12:
        handleActualStartMomentEntered(field);
        return kAccepted;
    case 13:
    case 14:
        handleActualFinishMomentEntered(field);
        return kAccepted;
    case 15:
        return handleActualDurationEntered();
    case 16:
        handlePercentCompleteEntered();
        return kAccepted;
    case 21:
        handleResourceNameEntered();
        return kAccepted;
    case 37:
        handleConstraintTypeEntered();
        return kAccepted;
    case 38:
    case 39:
        handleConstraintMomentEntered(field);
        return kAccepted;
    case 47:
        return handleWorkEntered(field);
    case 49:
    case 50:
        return handleLinksEntered(field);
    // Choosing a task calendar turns on ignoring resource calendars, and clearing it turns that
    // off. Field 64 covers the other direction.
    case 59:
        mRow->setRowIgnoreResourceCalendars(mRow->getRowTaskCalendarId() != NilL);
        return kAccepted;
    case 64:
        handleIgnoreResourceCalendarsEntered();
        return kAccepted;
    default:
        return kAccepted;
    }
}

void BarValidator::applyNewBarStyle() {
    if (mRow->isNewRowRecord()) mRow->setRowBarStyleID(doc().getCurrentBarStyleId());
}

Int BarValidator::checkMilestone(Double x) {
    // Only a positive length on a milestone needs action; nil and zero leave it a milestone.
    if (BarValidatorIsNil(x) || x <= 0.0 || !mRow->isRowMilestoneBarStyle()) return kAccepted;
    // A true answer from the alert means cancel, and the caller then returns before writing more.
    // Quiet callers skip the question and go on to the style change.
    if (!mQuiet && PromptHost().SHOW_CAN_ALERT(0, kAlertList, 108)) return kMilestoneCancelled;
    // The new style must not be a milestone again, so style 0 replaces the document's current
    // style when that one has a milestone type.
    mRow->setRowBarStyleID(doc().getCurrentBarStyleMilestoneType() != 0 ? 0 : doc().getCurrentBarStyleId());
    return kAccepted;
}

bool BarValidator::tooLong(Double d) {
    return UnitsManager(&doc()).isBeyondDurationLimit(d, doc().getDurationUnits());
}

Int BarValidator::refuseTooLong(Long collection, Long item) {
    if (!mQuiet) PromptHost().SHOW_OK_ALERT(0, collection, item);
    return kDurationTooLong;
}

// When quiet, the prompt is not called at all and the answer counts as yes.
bool BarValidator::tip(Long id) { return mQuiet || PromptHost().QwikTips_Show(id); }

Int BarValidator::deleteRecord() {
    // Declining returns before the host is called, so the bar stays.
    if (!tip(134)) return kDeleteTipDeclined;
    mHost->deleteBar(bar(), mRow->getRowDisplayLine());
    return kAccepted;
}

bool BarValidator::isCleared(UInt field, const rMoment& m) const {
    // Judges only the cell that was typed in. With a day present and no minute, an edit of field 1
    // is not cleared and gets its time completed, while an edit of field 2 is.
    return IsTimeField(field) ? m.minute == NilI : m.day == NilL;
}

void BarValidator::validateMoment(rMoment& m, bool& dayChanged, bool& minuteChanged, bool finishSide,
                                  bool snap) {
    // The flags compare against this copy, so they cover both a completed half and a move made by
    // snapping.
    const rMoment entered = m;
    if (m.day == NilL) m.day = cDateTime::DateTime_Cur_Moment().day;
    // Minutes count from midnight: 1440 (24 x 60) is the end of the day for a finish, 0 its
    // beginning for a start.
    if (m.minute == NilI) m.minute = finishSide ? 1440 : 0;
    // Snapping comes after completion so that it works on a full moment. A finish moves backward
    // and a start forward, which keeps the bar from growing into non-working time.
    if (snap && mRow) {
        if (finishSide)
            mHost->SnapMomentBackward(doc(), bar(), m);
        else
            mHost->SnapMomentForward(doc(), bar(), m);
    }
    dayChanged = m.day != entered.day;
    minuteChanged = m.minute != entered.minute;
}

void BarValidator::validateAndWrite(rMoment& m, UInt dateField, bool finishSide, bool snap) {
    bool dayChanged = false, minuteChanged = false;
    validateMoment(m, dayChanged, minuteChanged, finishSide, snap);
    if (dayChanged || minuteChanged) setMoment(dateField, m);
}

// Gives a new bar a record and one scheduling pass, so that handlers for actual values can read
// calculated revised dates. Reloading replaces the buffer, so callers must keep a typed value they
// still need in a local or write it again. Does nothing for a bar that already has an id, and
// skips the calculation when the row cannot be stored.
void BarValidator::storeAndCalculate() {
    if (bar() != 0) return;
    if (!mRow->enterRow()) return;
    mHost->calculateSchedule();
    // The id exists only after enterRow, and the reload needs it.
    mRecord = bar();
    mRow->reloadRow(mRecord);
}

// Sets the task's fixed attribute in the assignment store; without a store it has no effect.
void BarValidator::fitMark() {
    if (cAssignDB* store = doc().getAssignDB()) store->setTaskAttributeFixed(Long(bar()), 1);
}

Int BarValidator::handleScheduledStartMomentEntered(UInt field) {
    applyNewBarStyle();
    rMoment m = moment(1);
    // Must come before validateAndWrite, which would fill the empty cell with today or a default
    // time and hide the deletion.
    if (isCleared(field, m)) return deleteRecord();
    validateAndWrite(m, 1, false, true);
    // A revised bar keeps its revised values: only the scheduled finish moves, by the scheduled
    // duration.
    if (mRow->isRowBarRevised()) {
        if (!tip(151)) return kRevisedTipDeclined;
        setMoment(3, calendarFinishFrom(m, value(5)));
        return kAccepted;
    }
    // A bar without an actual start is held in place by a start constraint (type 3) at the typed
    // moment. Once it has one, the actual start itself moves.
    if (moment(11).isEmpty()) {
        mRow->setRowConstraintType(3);
        setMoment(38, m);
        return kAccepted;
    }
    setMoment(11, m);
    // A completed bar also has its actual finish moved, so that it keeps its duration behind the
    // new start.
    if (value(16) != NilD && value(16) >= 100.0) setMoment(13, finishFrom(m, value(5)));
    return kAccepted;
}

Int BarValidator::handleScheduledFinishMomentEntered(UInt field) {
    applyNewBarStyle();
    rMoment m = moment(3);
    if (isCleared(field, m)) return deleteRecord();
    validateAndWrite(m, 3, true, true);
    const bool milestone = mRow->isRowMilestoneBarStyle();
    const rMoment s = moment(1);
    if (mRow->isRowBarRevised()) {
        if (!tip(151)) return kRevisedTipDeclined;
        Double d = value(5);
        // The start stays as the base if the span from it to the new finish gives a usable
        // duration. If not, the old duration is kept, and the start is counted back from the
        // finish in either case.
        if (!milestone && !s.isEmpty()) {
            const Double u = calendarUnitsBetween(s, m);
            if (usable(u)) {
                setValue(5, u);
                d = u;
            }
        }
        setMoment(1, calendarStartFrom(m, d));
        return kAccepted;
    }
    // Not started: the finish is held by a constraint of type 4, and the new span goes into both
    // the scheduled and the revised duration. A milestone keeps its duration.
    if (moment(11).isEmpty()) {
        mRow->setRowConstraintType(4);
        setMoment(38, m);
        if (!milestone && !s.isEmpty()) {
            const Double u = unitsBetween(s, m);
            if (usable(u)) {
                setValue(5, u);
                setValue(10, u);
            }
        }
        return kAccepted;
    }
    Double d = value(5);
    if (!milestone && !s.isEmpty()) {
        const Double u = unitsBetween(s, m);
        if (usable(u)) {
            setValue(5, u);
            setValue(10, u);
            d = u;
        }
    }
    // Counted back from the finish with the duration just settled, so start, duration and finish
    // agree even when the span was not usable.
    setMoment(11, startFrom(m, d));
    if (value(16) != NilD && value(16) >= 100.0) setMoment(13, m);
    return kAccepted;
}

Int BarValidator::handleScheduledDurationEntered() {
    const Double d = value(5);
    // Checked before anything is written, so a refusal leaves the buffer as typed.
    if (tooLong(d)) return refuseTooLong(kDocumentTexts, kDurationTooLongText);
    applyNewBarStyle();
    if (d == NilD) return deleteRecord();
    // A new row has no revised duration of its own yet, so it takes the typed one, even if the bar
    // counts as revised further down.
    if (mRow->isNewRowRecord()) setValue(10, d);
    if (const Int r = checkMilestone(d)) return r;
    // While the bar is not revised, scheduled and revised duration stay equal. With an actual
    // finish present, that finish and the actual duration follow too.
    if (!mRow->isRowBarRevised()) {
        setValue(10, d);
        fitMark();
        if (!moment(13).isEmpty()) {
            setMoment(13, finishFrom(moment(1), d));
            setValue(15, d);
        }
        return kAccepted;
    }
    // On a revised bar only the scheduled finish follows; the revised duration of an existing row
    // is left alone.
    if (!tip(151)) return kRevisedTipDeclined;
    setMoment(3, calendarFinishFrom(moment(1), d));
    return kAccepted;
}

Int BarValidator::handleRevisedStartMomentEntered(UInt field) {
    applyNewBarStyle();
    rMoment m = moment(6);
    if (isCleared(field, m)) return deleteRecord();
    validateAndWrite(m, 6, false, true);
    // Worked out once from the revised duration, since a completed bar also takes it as its actual
    // finish.
    const rMoment f = finishFrom(m, value(10));
    setMoment(8, f);
    // With an actual start, that moment moves; without one, a type 3 constraint holds the typed
    // start.
    if (!moment(11).isEmpty()) {
        setMoment(11, m);
        if (value(16) != NilD && value(16) >= 100.0) setMoment(13, f);
    } else {
        mRow->setRowConstraintType(3);
        setMoment(38, m);
    }
    markLinkedBarsRevised();
    return kAccepted;
}

Int BarValidator::handleRevisedFinishMomentEntered(UInt field) {
    applyNewBarStyle();
    rMoment m = moment(8);
    if (isCleared(field, m)) return deleteRecord();
    validateAndWrite(m, 8, true, true);
    const bool milestone = mRow->isRowMilestoneBarStyle();
    const rMoment s = moment(6);
    // A started bar takes its new actual start from the finish and the duration; otherwise a type
    // 4 constraint holds the finish and no start is written.
    if (!moment(11).isEmpty()) {
        Double d = value(10);
        if (!milestone && !s.isEmpty()) {
            const Double u = unitsBetween(s, m);
            if (usable(u)) {
                setValue(10, u);
                d = u;
            }
        }
        setMoment(11, startFrom(m, d));
        // At 100 percent the actual finish and actual duration take over the same finish and
        // duration, so the three actual values agree.
        if (value(16) != NilD && value(16) >= 100.0) {
            setMoment(13, m);
            setValue(15, d);
        }
    } else {
        mRow->setRowConstraintType(4);
        setMoment(38, m);
        if (!milestone && !s.isEmpty()) {
            const Double u = unitsBetween(s, m);
            if (usable(u)) setValue(10, u);
        }
    }
    markLinkedBarsRevised();
    return kAccepted;
}

Int BarValidator::handleRevisedDurationEntered() {
    const Double d = value(10);
    if (tooLong(d)) return refuseTooLong(kDocumentTexts, kDurationTooLongText);
    if (mRow->isNewRowRecord()) {
        applyNewBarStyle();
        // The scheduled duration of a new row follows the revised one, the mirror of what a typed
        // scheduled duration does.
        setValue(5, d);
    }
    if (const Int r = checkMilestone(d)) return r;
    if (d == NilD) return deleteRecord();
    fitMark();
    // An existing actual finish is recounted from the revised start, or it would contradict the
    // new duration.
    if (!moment(13).isEmpty()) {
        setMoment(13, finishFrom(moment(6), d));
        setValue(15, d);
    }
    markLinkedBarsRevised();
    return kAccepted;
}

void BarValidator::handleActualStartMomentEntered(UInt field) {
    applyNewBarStyle();
    rMoment m = moment(11);
    // Clearing an actual start does not delete the bar; it takes back all progress: both actual
    // moments, the actual duration and the percentage.
    if (isCleared(field, m)) {
        setMoment(13, rMoment{});
        setMoment(11, rMoment{});
        setValue(15, NilD);
        setValue(16, 0.0);
        return;
    }
    const rMoment r = moment(6);
    // Fills the missing half from the revised start and tests for equality. With a revised start
    // at day 100, minute 480, typing only day 100 completes to that very moment. It is then stored
    // without snapping, and linked bars are not marked. Typing day 101 does not match, so the
    // moment goes on without the borrowed time: its minute becomes 0 and is snapped forward.
    rMoment completed = m;
    if (completed.day == NilL) completed.day = r.day;
    if (completed.minute == NilI) completed.minute = r.minute;
    if (!completed.isEmpty() && !r.isEmpty() && cDateTime::DateTime_Compare_Moment(completed, r) == 0) {
        m = completed;
        setMoment(11, m);
    } else {
        validateAndWrite(m, 11, false, true);
        markLinkedBarsRevised();
    }
    const rMoment F = moment(8);
    const bool hasActualFinish = !moment(13).isEmpty();
    // A milestone has no length: its actual duration is 0, and an actual finish already present
    // takes the revised finish.
    if (mRow->isRowMilestoneBarStyle()) {
        if (hasActualFinish) setMoment(13, F);
        setValue(15, 0.0);
        return;
    }
    // The duration runs from the new actual start to the revised finish. If that is empty, zero,
    // negative or too long, for example because work began after the planned finish, the stored
    // actual duration serves instead.
    Double u = unitsBetween(m, F);
    if (u == NilD || u <= 0.0 || tooLong(u)) u = value(15);
    // Without an actual finish the bar is still in progress, so its durations are not touched.
    if (!hasActualFinish) return;
    fitMark();
    setMoment(13, finishFrom(m, u));
    setValue(15, u);
    setValue(10, u);
    fitMark();
}

void BarValidator::handleActualFinishMomentEntered(UInt field) {
    applyNewBarStyle();
    // Remembered before storing, because storeAndCalculate gives the bar an id.
    const bool wasNew = bar() == 0;
    storeAndCalculate();
    rMoment m = moment(13);
    if (isCleared(field, m)) {
        setMoment(13, rMoment{});
        setValue(15, NilD);
        setValue(16, 0.0);
        return;
    }
    const rMoment F = moment(8);
    rMoment completed = m;
    if (completed.day == NilL) completed.day = F.day;
    if (completed.minute == NilI) completed.minute = F.minute;
    if (!completed.isEmpty() &&
        (wasNew || (!F.isEmpty() && cDateTime::DateTime_Compare_Moment(completed, F) == 0))) {
        m = completed;
        setMoment(13, m);
    } else {
        validateAndWrite(m, 13, true, true);
        markLinkedBarsRevised();
    }
    if (!mRow->isRowMilestoneBarStyle()) {
        Double u = unitsBetween(moment(6), m);
        // Without a usable span from the revised start, the duration becomes one unit if an actual
        // duration was already there, else the revised duration.
        if (u == NilD || u <= 0.0 || tooLong(u)) u = value(15) != NilD ? 1.0 : value(10);
        fitMark();
        // The actual start is counted back from the finish, so it need not equal the revised start
        // when the fallback duration was used.
        setMoment(11, startFrom(m, u));
        setValue(15, u);
        setValue(10, u);
        fitMark();
    } else {
        setMoment(11, m);
        setValue(15, 0.0);
    }
    // An actual finish means completed, for milestones as well.
    setValue(16, 100.0);
}

Int BarValidator::handleActualDurationEntered() {
    const Double d = value(15);
    // An emptied actual duration resets progress instead of deleting the bar, unlike the scheduled
    // and revised durations.
    if (d == NilD) {
        setMoment(11, rMoment{});
        setMoment(13, rMoment{});
        setValue(16, 0.0);
        return kAccepted;
    }
    if (tooLong(d)) return refuseTooLong(kDocumentTexts, kDurationTooLongText);
    applyNewBarStyle();
    if (const Int r = checkMilestone(d)) return r;
    // Comes before the revised fields are read: a new bar has its calculated start only after
    // this. The typed duration survives the reload in d.
    storeAndCalculate();
    // Only a duration that differs from the revised one fixes the task and marks linked bars.
    if (d != value(10)) {
        setValue(10, d);
        fitMark();
        markLinkedBarsRevised();
    }
    const rMoment s = moment(6);
    setValue(16, 100.0);
    setMoment(11, s);
    setMoment(13, finishFrom(s, d));
    return kAccepted;
}

void BarValidator::handlePercentCompleteEntered() {
    // Kept in a local, since storing a new bar reloads the row and would lose the typed
    // percentage.
    const Double raw = mRow->getRowDouble(16);
    if (!BarValidatorIsNil(raw) && raw <= 0.0) {
        setMoment(11, rMoment{});
        setMoment(13, rMoment{});
        setValue(15, NilD);
        return;
    }
    if (bar() == 0) {
        // The bar is stored and calculated as not yet begun; the typed percentage is put back
        // afterwards.
        setValue(16, 0.0);
        storeAndCalculate();
        setValue(16, raw);
    }
    const rMoment s = moment(6);
    setMoment(11, s);
    // At 100 the bar takes its revised finish and the span between as actual values. At 40, say,
    // it has only an actual start, and any earlier actual finish and duration are removed.
    if (!BarValidatorIsNil(raw) && raw >= 100.0) {
        const rMoment f = moment(8);
        setMoment(13, f);
        setValue(15, unitsBetween(s, f));
    } else {
        setMoment(13, rMoment{});
        setValue(15, NilD);
    }
}

void BarValidator::handleConstraintTypeEntered() {
    Int c = mRow->getRowConstraintType();
    rMoment m;
    // Type 0 is stored as type 1, so later code sees one value for both.
    if (c == 0) {
        c = 1;
        mRow->setRowConstraintType(1);
    }
    // Types 3, 5 and 7 hold a start, types 4, 6 and 8 a finish. The remaining types leave m empty,
    // which clears the constraint moment below.
    if (c == 3 || c == 5 || c == 7) {
        m = moment(6);
        if (m.isEmpty()) doc().getProjectStartMoment(std::wstring(), m);
    } else if (c == 4 || c == 6 || c == 8) {
        m = moment(8);
        if (m.isEmpty()) {
            rMoment p;
            doc().getProjectStartMoment(std::wstring(), p);
            // Without a revised finish, one is built from the project start plus the duration. A
            // milestone adds nothing, and another bar with no or zero duration counts as one unit
            // long.
            Double d = value(10);
            if (mRow->isRowMilestoneBarStyle())
                d = 0.0;
            else if (d == NilD || d == 0.0)
                d = 1.0;
            m = finishFrom(p, d);
        }
    }
    setMoment(38, m);
}

void BarValidator::handleConstraintMomentEntered(UInt) {
    Int c = mRow->getRowConstraintType();
    // A typed moment needs a type that uses one, so types below 3 become a start constraint.
    if (c < 3) {
        c = 3;
        mRow->setRowConstraintType(3);
    }
    rMoment m = moment(38);
    // Not snapped: a constraint may lie in non-working time. For finish types an empty time
    // becomes 1440, otherwise 0.
    validateAndWrite(m, 38, c == 4 || c == 6 || c == 8, false);
}

Int BarValidator::handleWorkEntered(UInt) {
    const Double w = value(47);
    UnitsManager units(&doc());
    const Double minutes = w == NilD ? NilD : units.getMinutesFromUnits(w, doc().getWorkUnits());
    // Work on a milestone turns it into a normal bar, so the question is asked before anything is
    // stored.
    if (const Int r = checkMilestone(w)) return r;
    if (mRecord == 0 && bar() == 0) {
        // The work sets a new bar's duration only if the user typed none of the three durations; a
        // typed one wins. Sixteen hours of work, for example, are 960 minutes, which are then
        // converted to the duration unit.
        if (!mRow->isRowValueModified(5) && !mRow->isRowValueModified(10) && !mRow->isRowValueModified(15) &&
            minutes != NilD)
            setValue(5, units.changeUnits(minutes, UnitsManager::kWorkMinutes, doc().getDurationUnits()));
        mRow->enterRow();
        mRecord = bar();
    }
    // The store is keyed by bar id, so a new bar has to be entered first. Clearing the work passes
    // nil minutes on.
    if (cAssignDB* store = doc().getAssignDB()) store->setTaskWorkMinutes(Long(bar()), minutes);
    return kAccepted;
}

Int BarValidator::handleLinksEntered(UInt field) {
    if (mRow->isRowSummaryBar()) return kAccepted;
    const bool predecessors = field == 49;
    std::vector<rTypedLink> typed, stored;
    mRow->readRowLinks(field, typed, stored);

    auto byTarget = [](const rTypedLink& a, const rTypedLink& b) {
        return a.rowId != b.rowId ? a.rowId < b.rowId : a.barId < b.barId;
    };
    // Sorting by target puts links to the same bar next to each other, so comparing neighbours
    // finds every duplicate, even if types or lags differ.
    std::sort(typed.begin(), typed.end(), byTarget);
    std::sort(stored.begin(), stored.end(), byTarget);
    for (size_t i = 1; i < typed.size(); ++i)
        if (SameTarget(typed[i - 1], typed[i])) return kDuplicateLinks;
    // The lag's calendar does not change its length in minutes.
    for (const rTypedLink& t : typed)
        if (UnitsManager::IsBeyondDurationLimitMinutes(mRow->getLinkLagMinutes(t, 0)))
            return refuseTooLong(kLinkTexts, kLagTooLongText);

    mRow->updateRowCalculationValue(field);
    // Links need a record id at both ends, so a new bar is stored before they are planned.
    if (bar() == 0) {
        mRow->enterRow();
        mRecord = bar();
    }
    const UInt self = bar();

    // Example: stored links to rows 5 and 6, typed links to rows 5 (with a new lag) and 7. Rows 5
    // and 7 are set and row 6 is removed. Row 5 is not removed, because removal looks at the
    // target only.
    std::vector<rTypedLink> toSet, toRemove;
    for (const rTypedLink& t : typed)
        if (std::none_of(stored.begin(), stored.end(), [&](const rTypedLink& s) { return SameLink(s, t); }))
            toSet.push_back(t);
    for (const rTypedLink& s : stored)
        if (std::none_of(typed.begin(), typed.end(), [&](const rTypedLink& t) { return SameTarget(s, t); }))
            toRemove.push_back(s);

    // Every check first, so that a refused text leaves the links as they were.
    struct Planned {
        UInt other;
        Int type;
        Long lag;
    };
    std::vector<Planned> sets;
    for (const rTypedLink& t : toSet) {
        const UInt other = mHost->getBarRecordID(t.rowId, t.barId);
        // A target without a bar is skipped. Only a successor whose row does not exist refuses the
        // whole text.
        if (other == 0) {
            if (!predecessors && !mHost->rowExists(t.rowId)) return kLinkRefused;
            continue;
        }
        if (doc().isSummaryBar(other)) continue;
        if (other == self) return kSelfLink;
        // The same planning serves both fields; only the direction turns, with this bar as
        // successor for field 49 and as predecessor for field 50.
        const UInt p = predecessors ? other : self;
        const UInt s = predecessors ? self : other;
        if (!mHost->isValidLink(p, s)) return kInvalidLink;
        const Long calendar = doc().getLagWorkCalendarId(Long(p), Long(s), -4);
        const Double lag = mRow->getLinkLagMinutes(t, calendar);
        // Cut toward zero to whole minutes: 90.7 gives 90 and -90.7 gives -90. A nil lag counts as
        // 0.
        sets.push_back(Planned{other, Int(t.linkType), BarValidatorIsNil(lag) ? 0 : Long(std::trunc(lag))});
    }
    std::vector<UInt> removes;
    for (const rTypedLink& r : toRemove) {
        const UInt other = mHost->getBarRecordID(r.rowId, r.barId);
        if (other == 0) {
            if (!predecessors) return kLinkRefused;
            continue;
        }
        removes.push_back(other);
    }

    for (size_t i = 0; i < sets.size(); ++i) {
        const UInt p = predecessors ? sets[i].other : self;
        const UInt s = predecessors ? self : sets[i].other;
        if (!mHost->addLink(p, s, sets[i].type, sets[i].lag, 0)) {
            // The view refused one link (a cycle): take back the ones set before it.
            for (size_t j = 0; j < i; ++j)
                mHost->clearLink(predecessors ? sets[j].other : self, predecessors ? self : sets[j].other);
            return kLinkRefused;
        }
    }
    // Removal waits until every new link has been taken, so a refusal above leaves these links in
    // place.
    for (UInt other : removes) mHost->clearLink(predecessors ? other : self, predecessors ? self : other);
    mRow->updateRowCalculationValue(field);
    return kAccepted;
}

void BarValidator::handleResourceNameEntered() {
    std::vector<rTypedResource> typed, stored;
    mRow->readRowResources(typed, stored);
    mRow->updateRowCalculationValue(21);
    // Assignments refer to the bar's id, so a new bar is stored first.
    if (bar() == 0) {
        mRow->enterRow();
        mRecord = bar();
    }
    const UInt b = bar();
    cAssignDB* store = doc().getAssignDB();
    UnitsManager units(&doc());
    const Long durationUnit = doc().getDurationUnits();
    const Long workUnit = doc().getWorkUnits();

    const Double W = value(47);
    Double w = NilD;
    // Without typed work, new assignments get the length of the revised duration in minutes;
    // without that either, w stays nil.
    if (W == NilD) {
        const Double d = value(10);
        if (d != NilD) w = units.changeUnits(d, durationUnit, UnitsManager::kElapsedMinutes);
    }

    bool asked = false;
    for (const rTypedResource& entry : typed) {
        const UInt r = mHost->addResource(entry.name);
        if (r == 0) continue;
        cAssignment* a = store ? store->getAssignment(Long(b), Long(r)) : nullptr;
        // An assignment that already exists keeps its work and only takes the typed effort and
        // contour. A resource the host cannot supply (0) is passed over.
        if (!a) {
            // Set even if the host then refuses the assignment: having tried is enough to keep the
            // duration from being marked fixed below.
            asked = true;
            if (!mHost->addAssignment(r, b, w, 1.0)) continue;
            a = store ? store->getAssignment(Long(b), Long(r)) : nullptr;
        }
        if (a) {
            a->setPercentEffort(entry.percentEffort);
            a->setWorkContourType(entry.contourType);
        }
    }
    bool removed = false;
    for (const rTypedResource& s : stored) {
        // Resources are matched by name, so one whose effort alone changed is not removed.
        if (std::any_of(typed.begin(), typed.end(),
                        [&](const rTypedResource& t) { return t.name == s.name; }))
            continue;
        const UInt r = mHost->getResourceID(s.name);
        if (r == 0) continue;
        mHost->unassignResource(r, b);
        removed = true;
    }
    const bool hasResources = store && store->hasResourcesAssigned(Long(b));
    const bool fixedDuration = doc().isFixedDuration(b) || mRow->isRowFixedDuration();
    // Marks the duration fixed only when existing assignments were edited, with none added or
    // removed.
    if (hasResources && !asked && !removed && fixedDuration) fitMark();
    // With work but no resources, work and duration are tied at an effort of 1.0. A duration that
    // is not fixed follows the work; a fixed one determines the work instead.
    if (W != NilD && !hasResources) {
        if (!fixedDuration) {
            const Double minutes = units.getMinutesFromUnits(W, workUnit);
            const Double d = units.changeUnits(WorkUtils::CalculateDuration(minutes, 1.0),
                                               UnitsManager::kWorkMinutes, durationUnit);
            setValue(10, d);
            // The scheduled duration follows along until the bar is revised.
            if (!mRow->isRowBarRevised()) setValue(5, d);
        } else {
            const Double d = value(10);
            if (d != NilD) {
                const Double minutes = units.changeUnits(d, durationUnit, UnitsManager::kWorkMinutes);
                setValue(47, units.changeUnits(WorkUtils::CalculateWork(minutes, 1.0),
                                               UnitsManager::kWorkMinutes, workUnit));
            }
        }
    }
    mRow->updateRowCalculationValue(21);
}

void BarValidator::handleIgnoreResourceCalendarsEntered() {
    // A task calendar goes together with ignoring the resource calendars, so switching that off
    // drops the calendar.
    if (!mRow->isRowIgnoreResourceCalendars()) mRow->setRowTaskCalendarId(NilL);
}
