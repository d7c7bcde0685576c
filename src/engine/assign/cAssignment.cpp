/*
 * Holds what one resource does on one bar: the work contour, the schedule laid from it, and a
 * fixed cost and two rates that are read from the resource until they are frozen. Changes of work
 * go into the contour first, and the schedule follows only when one of the scheduling methods is
 * called. Cost getters choose between the assignment's own value and the document's, and the total
 * cost combines them with the contour's work. Changes that can affect a total advance one stamp
 * shared by all assignments, by which kept sums are known to be out of date. The helpers at the
 * end turn these values into display text and typed rates back into values.
 */
#include "engine/assign/cAssignment.h"

#include <atomic>
#include <cmath>

#include "core/app/IPromptHost.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "engine/IEngineDocument.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/units/UnitsManager.h"

namespace {

using ZOV::RetainPointer;

constexpr Long kAlerts = 801;
constexpr Long kMilestoneWorkAlert = 108;

bool IsNil(Double v) { return IS_NilD(v); }

// One counter for all assignments, so a change to one outdates the kept sums of every resource. It
// starts at 1 while a table's kept stamp starts at 0, so sums that were never taken cannot match
// it.
std::atomic<uint64_t> gTotalsStamp{1};

}  // namespace

// Relaxed order gives a whole value but says nothing about other data: seeing a new stamp on
// another thread does not mean the change behind it is visible there.
uint64_t cAssignment::getTotalsStamp() { return gTotalsStamp.load(std::memory_order_relaxed); }

// Assignments are changed on one thread: a plain load and store, not a locked add, which
// every change of work would pay for.
void cAssignment::noteTotalsChange() {
    gTotalsStamp.store(gTotalsStamp.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

void cAssignment::setDocument(IEngineDocument* document) {
    // The costs that follow the resource are the document's.
    if (document != mDocument) noteTotalsChange();
    mDocument = document;
}

// Costs that are not frozen follow the new resource at once, while frozen ones stay as they are.
// Only the id changes here: neither the document nor the store's tables are told.
void cAssignment::setResourceID(UInt resource) {
    if (resource != mResource) noteTotalsChange();
    mResource = resource;
}

void cAssignment::setBarID(UInt bar) {
    if (bar != mBar) noteTotalsChange();
    mBar = bar;
}

cAssignment::cAssignment() = default;

// Fills the contour directly instead of through the setters, so creating an assignment neither
// moves the stamp nor tells the document. All three costs start out following the resource.
cAssignment::cAssignment(IEngineDocument* document, UInt resource, UInt bar, Double workMinutes,
                         Double percentEffort)
    : mDocument(document), mResource(resource), mBar(bar) {
    mContour.setWorkMinutes(workMinutes);
    mContour.setPercentEffort(percentEffort);
}

cAssignment::~cAssignment() = default;

Int cAssignment::ObjectType() const { return kObjectType; }

// An empty assignment on the same document; ids, costs and contour are not carried over. Use
// duplicate for a copy with its contents.
cObj* cAssignment::NewSameClassObject() const {
    auto* a = new cAssignment;
    a->mDocument = mDocument;
    return a;
}

// Assignment record, after the object header (Long 0, Int 701), writer's byte order:
//   Int     version (2)
//   UInt    resource record id, UInt bar record id
//   Bool x3 fixed cost, standard rate, overtime rate frozen
//   Double  fixed cost
//   18      standard rate, 18 overtime rate (rRsrcRateData.h)
//   the work contour, then the work schedule (their own forms)
// A record of version 1 has, after the ids, a Double (its percent effort) and a Bool (not
// kept), and after the rates, in place of contour and schedule, a ULong presence word: when
// not 0 an Int (not kept), an Int allocation unit, a Long n and n Long allocations follow.
Int cAssignment::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_Int(kVersion);
    if (err == 0) err = stream->RWBf_Apnd_UInt(mResource);
    if (err == 0) err = stream->RWBf_Apnd_UInt(mBar);
    if (err == 0) err = stream->RWBf_Apnd_Bool(Bool(mFixedCostFrozen));
    if (err == 0) err = stream->RWBf_Apnd_Bool(Bool(mStandardRateFrozen));
    if (err == 0) err = stream->RWBf_Apnd_Bool(Bool(mOvertimeRateFrozen));
    if (err == 0) err = stream->RWBf_Apnd_Double(mFixedCost);
    if (err == 0) err = RsrcRate_Apnd_To_RWBf(stream, mStandardRate);
    if (err == 0) err = RsrcRate_Apnd_To_RWBf(stream, mOvertimeRate);
    if (err == 0) err = mContour.write(stream);
    if (err == 0) err = mSchedule.write(stream);
    return err;
}

// The document has to be attached after reading, as createAssignment does.
Int cAssignment::Obj_GetFrom_RWBf(cRWBf* stream) {
    // Moved before the first field is read, because a read that fails halfway may already have
    // replaced ids or costs.
    noteTotalsChange();
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    Int version = 0;
    Double oldEffort = 1.0;
    if (err == 0) err = stream->RWBf_Get_Int(version);
    if (err == 0) err = stream->RWBf_Get_UInt(mResource);
    if (err == 0) err = stream->RWBf_Get_UInt(mBar);
    // These two values stand between the ids and the frozen flags in old records, so they must be
    // consumed here. The effort is held back until the presence word shows whether allocations
    // follow.
    if (err == 0 && version < 2) {
        Bool unused = 0;
        err = stream->RWBf_Get_Double(oldEffort);
        if (err == 0) err = stream->RWBf_Get_Bool(unused);
    }
    if (err == 0) err = stream->RWBf_Get_Bool(mFixedCostFrozen);
    if (err == 0) err = stream->RWBf_Get_Bool(mStandardRateFrozen);
    if (err == 0) err = stream->RWBf_Get_Bool(mOvertimeRateFrozen);
    if (err == 0) err = stream->RWBf_Get_Double(mFixedCost);
    if (err == 0) err = RsrcRate_Get_From_RWBf(stream, mStandardRate);
    if (err == 0) err = RsrcRate_Get_From_RWBf(stream, mOvertimeRate);
    if (err) return err;
    if (version >= 2) {
        // A damaged contour or schedule fails the record rather than leaving it half read.
        err = mContour.read(stream);
        if (err == 0) err = mSchedule.read(stream);
        return err;
    }
    ULong present = 0;
    err = stream->RWBf_Get_ULong(present);
    if (err) return err;
    // Without stored allocations the single percent effort is all the old record says about the
    // work's distribution. It is tried on a copy, so a refused value cannot spoil the contour.
    if (present == 0) {
        // An effort the contour's own reader would refuse once saved (negative, NaN, or one
        // that lays no table) leaves the new contour as it is, so the record saves and reopens.
        WorkContour contour(mContour);
        const bool usable = std::isfinite(oldEffort) && oldEffort >= 0.0;
        if (usable) contour.setPercentEffort(oldEffort);
        if (usable && WorkContour::isLayable(contour.getWorkContourTable()))
            mContour = contour;
        else
            W_Bug("cAssignment: old percent effort not taken, bar", Long(mBar));
        return 0;
    }
    Int unused = 0;
    Long n = 0;
    err = stream->RWBf_Get_Int(unused);
    if (err == 0) err = stream->RWBf_Get_Int(mLegacyUnit);
    if (err == 0) err = stream->RWBf_Get_Long(n);
    if (err) return err;
    // Each allocation takes 4 bytes, so a larger count cannot be genuine: with 40 bytes left, n
    // may be at most 10. The test comes before the reserve, which would otherwise ask for memory
    // on the word of a damaged count.
    if (n < 0 || n > stream->RWBf_Bytes_Left() / 4) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    mLegacyAllocations.clear();
    mLegacyAllocations.reserve(size_t(n));
    for (Long i = 0; err == 0 && i < n; ++i) {
        Long v = 0;
        err = stream->RWBf_Get_Long(v);
        if (err == 0) mLegacyAllocations.push_back(v);
    }
    return err;
}

cAssignment* cAssignment::createAssignment(IEngineDocument* document, cRWBf* stream) {
    if (!stream) return nullptr;
    auto* a = static_cast<cAssignment*>(stream->RWBf_Get_Obj(new cAssignment));
    if (a) a->setDocument(document);
    return a;
}

cAssignment* cAssignment::createAssignment(IEngineDocument* document, UInt resource, UInt bar,
                                           Double workMinutes, Double percentEffort) {
    return new cAssignment(document, resource, bar, workMinutes, percentEffort);
}

// Copies by writing the record to a memory stream, rewinding it and reading it back, so a member
// missing from the writer or reader is missing from the copy too. The copy belongs to the document
// passed in, not to this one's. Null when the stream cannot be set up or the writing fails; the
// stream is released on every path.
cAssignment* cAssignment::duplicate(IEngineDocument* document) const {
    auto stream = RetainPointer<cExpRWBf>::Adopt(new cExpRWBf);
    if (!INIT_NEW_RWBf(stream.get(), 512, true, MachineType_Native) || !stream->RWBf_Data()) return nullptr;
    if (const_cast<cAssignment*>(this)->Obj_ApndTo_RWBf(stream.get()) != 0) return nullptr;
    stream->RWBf_Set_Position(0);
    return createAssignment(document, stream.get());
}

// Call it after the change is in place. The stamp moves before the document is told, so sums asked
// for during the update are not taken from before the change.
void cAssignment::notifyChanged() {
    noteTotalsChange();
    if (mDocument) mDocument->VPlnDB_Manually_Update_For_AddDelMod_Assign(mBar, mResource);
}

void cAssignment::setWorkMinutes(Double workMinutes) {
    mContour.setWorkMinutes(workMinutes);
    notifyChanged();
}

void cAssignment::setPercentEffort(Double percentEffort) {
    mContour.setPercentEffort(percentEffort);
    notifyChanged();
}

// Moves the stamp because the total cost depends on the contour, but does not notify the document.
// That is left to the caller, as it is in setWorkContour.
void cAssignment::setWorkContourType(Long type) {
    noteTotalsChange();
    mContour.setWorkContourType(type);
}

void cAssignment::setWorkContour(const WorkContour& contour) {
    noteTotalsChange();
    mContour = contour;
}

// The bar's calendar when the bar ignores resource calendars, otherwise the resource's. Null
// without a document, so callers must test the result.
cWrkCal* cAssignment::getCalendar() const {
    if (!mDocument) return nullptr;
    if (mDocument->isIgnoreResourceCalendars(mBar)) return mDocument->getWorkCalendar(mBar);
    return mDocument->getResourceWorkCalendar(mResource);
}

// Moves the start forward to working time when there is a calendar, then lays the contour from
// there. The work itself stays the same, and the sums read the contour and not the schedule, so
// the stamp is left alone.
void cAssignment::scheduleWork(const rMoment& start) {
    cWrkCal* calendar = getCalendar();
    rMoment s = start;
    if (calendar) calendar->snapDateForward(s);
    mSchedule.scheduleWorkFromStart(mContour, calendar, s);
}

// Works the other way round from scheduleWork: the dates decide the work. The working time between
// them becomes a duration, and the contour gives the work that fills it.
void cAssignment::scheduleWorkForDates(const rMoment& start, const rMoment& finish) {
    cWrkCal* calendar = getCalendar();
    const Double d = mSchedule.calculateDurationMinutesForDates(start, finish, calendar);
    noteTotalsChange();
    // Must come before the laying below, which takes its work from the contour. The start is used
    // as given, without snapping.
    mContour.setWorkMinutes(mContour.calculateWorkMinutesForDurationMinutes(d));
    mSchedule.scheduleWorkFromStart(mContour, calendar, start);
    notifyChanged();
}

// Sets the work of one shown period by giving the matching stretch of the contour a new effort. It
// needs a schedule already laid, since the period is located by the schedule's dates, and it does
// not lay the schedule again.
cAssignment::PeriodWork cAssignment::setPercentEffort(Long unit, Long period, Double workMinutes,
                                                      bool notify) {
    if (!mDocument) return PeriodWork::kNoWorkTime;
    if (mDocument->isMilestoneBarStyle(mBar) && workMinutes > 0.0) {
        // A milestone has no duration to hold work, so the user is asked first. Cancelling returns
        // before anything is changed.
        if (PromptHost().SHOW_CAN_ALERT(0, kAlerts, kMilestoneWorkAlert)) return PeriodWork::kCancelled;
        // The current bar style is used only if it is not itself a milestone type; otherwise style
        // 0, or the bar would remain a milestone.
        const UInt style =
            mDocument->getCurrentBarStyleMilestoneType() != 0 ? 0 : mDocument->getCurrentBarStyleId();
        mDocument->setBarStyleID(mBar, style);
    }
    rMoment p, q, s, f;
    mDocument->calculateDatesForUnitPosition(mBar, unit, period, p, q);
    mSchedule.getStartDate(s);
    mSchedule.getFinishDate(f);
    if (p.isEmpty() || q.isEmpty() || s.isEmpty() || f.isEmpty()) return PeriodWork::kNoWorkTime;
    if (p == q || q < s || p > f) return PeriodWork::kNoWorkTime;
    // Only the part of the period inside the schedule counts: x is the later start and y the
    // earlier finish.
    const rMoment x = p > s ? p : s;
    const rMoment y = q < f ? q : f;
    const cWrkCal* calendar = getCalendar();
    Double before = 0.0, inside = 0.0;
    if (!calendar) return PeriodWork::kNoWorkTime;
    // The contour is addressed in working minutes from the schedule's start, not in dates, so both
    // ends are converted. If 480 working minutes precede the period and 480 lie in it, the stretch
    // runs from 480 to 960, and 240 minutes of work give an effort of 240 / 480 = 0.5.
    calendar->calculateUnits(s, x, before, UnitsManager::kWorkMinutes);
    calendar->calculateUnits(x, y, inside, UnitsManager::kWorkMinutes);
    if (IsNil(before)) before = 0.0;
    if (IsNil(inside)) inside = 0.0;
    const Double e = std::trunc(before + inside);
    if (before < 0.0) before = 0.0;
    // An empty stretch has no place for work, and would make the division below divide by zero.
    if (e == before) return PeriodWork::kNoWorkTime;
    noteTotalsChange();
    mContour.setPercentEffort(before, e, workMinutes / (e - before));
    // Without notify the stamp has still moved, so kept sums are renewed, but the document hears
    // nothing. A caller setting several periods can leave the notice to the last one.
    if (notify) notifyChanged();
    return PeriodWork::kSet;
}

// Freezes one cost at the resource's present value, so later changes to the resource no longer
// reach it. A cost already frozen keeps its value, and other fields are ignored.
void cAssignment::setCost(Int field) {
    noteTotalsChange();
    switch (field) {
    case kFixedCostField:
        if (!mFixedCostFrozen) {
            // The value must be taken before the flag is set: once frozen, getFixedCost returns
            // the assignment's own value instead of the resource's.
            mFixedCost = getFixedCost(true);
            mFixedCostFrozen = true;
        }
        break;
    case kStandardRateField:
    case kOvertimeRateField: {
        bool& frozen = field == kStandardRateField ? mStandardRateFrozen : mOvertimeRateFrozen;
        if (frozen) break;
        rRsrcRateData& own = field == kStandardRateField ? mStandardRate : mOvertimeRate;
        if (mDocument) mDocument->getResourceRateData(mResource, field, own);
        frozen = true;
        break;
    }
    default:
        break;
    }
}

// Undoes the freezing: the own value is reset and the getters read the resource again. The
// document is not notified.
void cAssignment::clearCost(Int field) {
    noteTotalsChange();
    switch (field) {
    case kFixedCostField:
        mFixedCost = 0.0;
        mFixedCostFrozen = false;
        break;
    case kStandardRateField:
        mStandardRate = rRsrcRateData{};
        mStandardRateFrozen = false;
        break;
    case kOvertimeRateField:
        mOvertimeRate = rRsrcRateData{};
        mOvertimeRateFrozen = false;
        break;
    default:
        break;
    }
}

// Stays nil when the cost is not frozen and there is no document, or when the resource has none.
// Pass orZero wherever the result goes into arithmetic.
Double cAssignment::getFixedCost(bool orZero) const {
    Double v = NilD;
    if (mFixedCostFrozen)
        v = mFixedCost;
    else if (mDocument)
        mDocument->getResourceFixedCost(mResource, v);
    return orZero && IsNil(v) ? 0.0 : v;
}

// A value equal to the resource's is not frozen and goes on following it. With 100 on the
// resource, setting 100 leaves the assignment reading 120 once the resource is changed to 120,
// while setting 80 freezes it at 80.
void cAssignment::setFixedCost(Double value) {
    mFixedCost = value;
    Double resourceValue = NilD;
    if (mDocument) mDocument->getResourceFixedCost(mResource, resourceValue);
    // A NaN on either side counts as different.
    mFixedCostFrozen = !(value == resourceValue);
    notifyChanged();
}

void cAssignment::getStandardRate(rRsrcRateData& rate) const {
    if (mStandardRateFrozen)
        rate = mStandardRate;
    else if (mDocument)
        mDocument->getResourceRateData(mResource, kStandardRateField, rate);
    else
        rate = rRsrcRateData{NilD, 0.0, 0};
}

// A nil rate counts as 0 here, for calculation; the overload above passes the nil on, for display.
Double cAssignment::getStandardRate() const {
    rRsrcRateData rate;
    getStandardRate(rate);
    return IsNil(rate.ratePerMinute) ? 0.0 : rate.ratePerMinute;
}

bool cAssignment::setStandardRate(const rRsrcRateData& rate) {
    mStandardRate = rate;
    rRsrcRateData resourceRate{NilD, 0.0, 0};
    if (mDocument) mDocument->getResourceRateData(mResource, kStandardRateField, resourceRate);
    // As with the fixed cost, a rate equal to the resource's stays unfrozen. Without a document
    // the comparison is with a nil rate.
    mStandardRateFrozen = !RsrcRate_Equal(rate, resourceRate);
    notifyChanged();
    return true;
}

void cAssignment::getOvertimeRate(rRsrcRateData& rate) const {
    if (mOvertimeRateFrozen)
        rate = mOvertimeRate;
    else if (mDocument)
        mDocument->getResourceRateData(mResource, kOvertimeRateField, rate);
    else
        rate = rRsrcRateData{NilD, 0.0, 0};
}

// A nil overtime rate falls back to the standard rate, so overtime then costs no more than
// ordinary work.
Double cAssignment::getOvertimeRate() const {
    rRsrcRateData rate;
    getOvertimeRate(rate);
    return IsNil(rate.ratePerMinute) ? getStandardRate() : rate.ratePerMinute;
}

bool cAssignment::setOvertimeRate(const rRsrcRateData& rate) {
    mOvertimeRate = rate;
    rRsrcRateData resourceRate{NilD, 0.0, 0};
    if (mDocument) mDocument->getResourceRateData(mResource, kOvertimeRateField, resourceRate);
    mOvertimeRateFrozen = !RsrcRate_Equal(rate, resourceRate);
    notifyChanged();
    return true;
}

// All work is charged at the standard rate, and the part above full effort adds the difference
// between the rates. With a fixed cost of 50, 600 minutes at 1.0 and 120 of them above full effort
// at 1.5, the total is 50 + 600 + 0.5 * 120 = 710. Nil work leaves only the fixed cost.
Double cAssignment::getTotalCost() const {
    const Double fixed = getFixedCost(true);
    const Double work = mContour.getWorkMinutes();
    if (IsNil(work)) return fixed;
    const Double standard = getStandardRate();
    const Double overtime = getOvertimeRate();
    return fixed + work * standard +
           (overtime - standard) * mContour.calculateWorkMinutesAbovePercentEffort(1.0);
}

// The rate per unit is what was entered, and the rate per minute is derived from it with the
// document's settings, so it has to be derived again when those change. Unfrozen rates are read
// from the document on use and need nothing here; a nil rate stays nil.
void cAssignment::recalculateResourceRates() {
    noteTotalsChange();
    auto recompute = [this](bool frozen, rRsrcRateData& rate) {
        if (frozen && !IsNil(rate.ratePerMinute))
            rate.ratePerMinute = RsrcRate_RatePerMin_From_RatePerUnit(rate.ratePerUnit, rate.unit, mDocument);
    };
    recompute(mStandardRateFrozen, mStandardRate);
    recompute(mOvertimeRateFrozen, mOvertimeRate);
}

void AssignmentUtils::GetWorkString(const cAssignment* a, Long unit, cStr& text) {
    if (!a) return;
    UnitsManager units(a->getDocument());
    text.Str_Cpy_Double(units.getUnitsFromMinutes(a->getWorkMinutes(), unit), 2, false, false);
}

namespace {

// The period's dates and the assignment's working minutes in it; false without working time.
bool PeriodWorkTime(const cAssignment* a, Long unit, Long period, rMoment& p, rMoment& q, Double& minutes) {
    IEngineDocument* doc = a->getDocument();
    if (!doc) return false;
    doc->calculateDatesForUnitPosition(a->getBarID(), unit, period, p, q);
    const cWrkCal* calendar = a->getCalendar();
    // Set before the early return, so a caller that ignores the result still gets 0 for a period
    // without calendar or dates.
    minutes = 0.0;
    if (!calendar || p.isEmpty() || q.isEmpty()) return false;
    calendar->calculateUnits(p, q, minutes, UnitsManager::kWorkMinutes);
    return !IsNil(minutes) && minutes != 0.0;
}

}  // namespace

void AssignmentUtils::GetAllocationString(const cAssignment* a, Long unit, Long period, cStr& text) {
    if (!a) return;
    rMoment p, q;
    Double available = 0.0;
    if (!PeriodWorkTime(a, unit, period, p, q, available)) {
        // Sets a period without working time apart from a working period in which no work is laid,
        // which shows a number.
        text.Str_Cpy("***");
        return;
    }
    UnitsManager units(a->getDocument());
    // Read from the schedule, so a change to the contour shows here only after the work has been
    // laid again.
    const Double work = a->getWorkSchedule().calculateWorkMinutes(p, q);
    text.Str_Cpy_Double(units.getUnitsFromMinutes(work, a->getDocument()->getWorkUnits()), 2, true, false);
}

void AssignmentUtils::GetWorkCalendarWorkForPeriodString(const cAssignment* a, Long unit, Long period,
                                                         cStr& text) {
    if (!a || !a->getDocument()) return;
    rMoment p, q;
    Double available = 0.0;
    // The result is ignored on purpose: a period without working time shows as 0 here, not as
    // asterisks.
    PeriodWorkTime(a, unit, period, p, q, available);
    UnitsManager units(a->getDocument());
    text.Str_Cpy_Double(units.getUnitsFromMinutes(available, a->getDocument()->getWorkUnits()), 2, true,
                        false);
}

void AssignmentUtils::GetFixedCostString(const cAssignment* a, cStr& text) {
    if (!a || !a->getDocument()) return;
    a->getDocument()->formatNumberAsField(7, cAssignment::kFixedCostField, a->getFixedCost(true), text);
}

void AssignmentUtils::GetStandardRateString(const cAssignment* a, cStr& text) {
    if (!a || !a->getDocument()) return;
    rRsrcRateData rate;
    a->getStandardRate(rate);
    a->getDocument()->rateDataToText(rate, cAssignment::kStandardRateField, text);
}

// Shows the overtime rate as it stands, even nil, without the fallback to the standard rate that
// the cost calculation uses.
void AssignmentUtils::GetStandardOvertimeString(const cAssignment* a, cStr& text) {
    if (!a || !a->getDocument()) return;
    rRsrcRateData rate;
    a->getOvertimeRate(rate);
    a->getDocument()->rateDataToText(rate, cAssignment::kOvertimeRateField, text);
}

void AssignmentUtils::GetTotalCostString(const cAssignment* a, cStr& text) {
    if (!a || !a->getDocument()) return;
    Double cost = a->getTotalCost();
    // What is left of a nil value after arithmetic reads as no value.
    if (cost > 0.0 && cost < 1e-31) cost = NilD;
    // Formatted as a field of the bars' file, while the fixed cost above is formatted as one of
    // the resources' file.
    a->getDocument()->formatNumberAsField(1, 23, cost, text);
}

// Text that cannot be read as a rate returns false and leaves the assignment untouched. A rate
// that is read goes through the setter, which decides on freezing and notifies the document.
bool AssignmentUtils::SetStandardRate(cAssignment* a, const cStr& text) {
    if (!a || !a->getDocument()) return false;
    rRsrcRateData rate;
    if (!a->getDocument()->rateDataFromText(text, a->getResourceID(), rate)) return false;
    return a->setStandardRate(rate);
}

bool AssignmentUtils::SetOvertimeRate(cAssignment* a, const cStr& text) {
    if (!a || !a->getDocument()) return false;
    rRsrcRateData rate;
    if (!a->getDocument()->rateDataFromText(text, a->getResourceID(), rate)) return false;
    return a->setOvertimeRate(rate);
}
