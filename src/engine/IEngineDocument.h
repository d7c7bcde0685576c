// What the scheduling engine reads and writes of its document: the work-time settings, the
// calendars, the bars, links, activity rows and resources by record id, the project moments,
// and where it reports what it changed. The schedule document implements it with its typed
// accessors; EngineDocument stands alone (no records), and the engine's tests use small fakes.
//
// Getters give their value through an out parameter and give the nil value of the type (NilD,
// an empty moment, false, 0) for a missing record or an empty value; setters return the record
// database's result code, 0 on success. The defaults below are those of a document without
// records, so a document only overrides what it holds.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/cTypes.h"
#include "core/date/rMoment.h"
#include "engine/assign/rRsrcRateData.h"
#include "engine/links/rLink.h"
#include "engine/units/UnitsManager.h"

class cAssignDB;
class cAssignment;
class cStr;
class cWrkCal;
class SummaryBarEngine;
class WorkCalendarDB;

// One line of an activity's row-item table (activities field 4): the item's record file (1 a
// bar, 2 a text block, 3 a picture) and its record id.
#pragma pack(push, 2)
struct rRowItemTL {
    Int file = 0;
    UInt id = 0;
};
#pragma pack(pop)
static_assert(sizeof(rRowItemTL) == 4);

// The summary options of an activity (its display data): the master summary bar follows the
// view's show-summary-bars setting when masterBar is 2; perStyle 2 adds one summary bar per bar
// style of the children, milestone 2 one summary milestone per child milestone, milestoneStyle 1
// gives each summary milestone its child's style (else sumMilestoneStyle).
struct rSummaryOptions {
    Int masterBar = 2;
    Int perStyle = 1;
    Int milestone = 1;
    Int milestoneStyle = 0;
    UInt sumBarStyle = 10;
    UInt sumMilestoneStyle = 0;
};

// The stored values of one bar that a pass compares its results with before it writes them.
struct rBarPassValues {
    rMoment earlyStart, earlyFinish, lateStart, lateFinish;
    rMoment revisedStart, revisedFinish, scheduledStart, scheduledFinish;
    Double startFloat = NilD, finishFloat = NilD, totalFloat = NilD, freeFloat = NilD;
    bool critical = false;
    bool revised = false;
};

// One moment a pass stores in a bar (setBarMoments): the bar field of its day, whose minute is
// the next field, and the value.
struct rBarMomentWrite {
    Int dateField = 0;
    rMoment moment;
};

// What a pass reads of each bar to lay it out, before it schedules (getBarTaskValues).
struct rBarTaskValues {
    Long calendarId = NilL;
    bool milestone = false;
    Double duration = NilD, percentComplete = NilD;
    UInt constraintType = 0;
    rMoment constraint, actualStart, actualFinish;
};

// Reads the same fields of many bars, each field looked up once: the summaries read every bar
// of a group. A reader is made for one update and is valid while no field is replaced.
class IBarValueReader {
public:
    virtual ~IBarValueReader() = default;
    // numbers[i] as getBarNumber gives the reader's number field i, moments[i] as getBarMoment
    // gives its moment pair i.
    virtual void readBar(UInt bar, Double* numbers, rMoment* moments) = 0;
    // The values readBar gives, where the reader holds them gathered in columns of its own: then
    // true, with number i at numberColumns[i * stride] and moment i's day and minute at
    // days[i * stride] and minutes[i * stride], valid until the next read. Otherwise false, with
    // the values read into numbers and moments.
    struct ColumnView {
        const Double* numbers = nullptr;
        const Long* days = nullptr;
        const Int* minutes = nullptr;
        size_t stride = 1;
    };
    virtual bool viewBar(UInt bar, Double* numbers, rMoment* moments, ColumnView& /*view*/) {
        readBar(bar, numbers, moments);
        return false;
    }
    // From now on the reader may gather the values of a block of neighbouring bars at once, field
    // by field. A bar is given as its block holds it only the first time it is read, unless the
    // caller said it wrote the bar before; after that, as it is now. So the caller says which bars
    // it writes before it reads them; the bars it writes after reading them need no word.
    virtual void readInBlocks() {}
    // The caller wrote the bar (made it, among others).
    virtual void barWritten(UInt /*bar*/) {}
};

class IEngineDocument {
public:
    virtual ~IEngineDocument() = default;

    // ---- Work time, calendars and units ----
    virtual Double getHoursPerDay() const = 0;
    virtual Double getHoursPerWeek() const = 0;
    virtual Double getDaysPerMonth() const = 0;
    // Throws VADIZ::cZOVException for an id the document does not hold.
    virtual cWrkCal* getWorkCalendarFromId(Long id) = 0;
    virtual WorkCalendarDB* getWorkCalendarDB() = 0;
    // Whether a record refers to the calendar: a bar's task calendar, the lag calendar of a
    // bar's successor link, or a resource's base calendar. A document without records has none.
    virtual bool isWorkCalendarUsedByRecords(Long /*id*/) const { return false; }
    // The document's duration and work units (UnitsManager::UnitType).
    virtual Long getDurationUnits() { return UnitsManager::kWorkDays; }
    virtual Long getWorkUnits() { return UnitsManager::kWorkHours; }
    // The project calendar of the document's own file (kThisFileGUID, the empty text) or of a
    // consolidated file; the calendar that counts time for a bar (its task calendar, else the
    // project calendar of its source file; bar 0 the project calendar).
    virtual cWrkCal* getProjectWorkCalendar(std::wstring /*fileGUID*/) { return nullptr; }
    virtual cWrkCal* getWorkCalendar(Long /*bar*/) { return nullptr; }
    // NilL in id when the bar has no task calendar; the result is id.
    virtual Long getTaskWorkCalendarId(Long /*bar*/, Long& id) { return id = NilL; }
    virtual Int setTaskWorkCalendarId(UInt /*bar*/, Long /*id*/) { return -1; }
    // The lag calendar of the link from predecessor to successor, resolving the codes −1 to −4.
    virtual Long getLagWorkCalendarId(Long /*predecessor*/, Long /*successor*/, Long /*code*/) {
        return NilL;
    }

    // ---- Bars (record file 1), by bar record id ----
    // The highest bar id in use (0 when there are none) and whether an id is in use.
    virtual UInt getHighestBarId() const { return 0; }
    virtual bool isBarInUse(UInt /*bar*/) const { return false; }
    // inUse gets one entry for every id up to the highest, 1 where the id is in use: a walk
    // over all ids takes it without a lookup each.
    virtual void getBarsInUse(std::vector<unsigned char>& inUse) const {
        const UInt highest = getHighestBarId();
        inUse.assign(size_t(highest) + 1, 0);
        for (UInt id = 1; id <= highest && id != 0; ++id) inUse[id] = isBarInUse(id) ? 1 : 0;
    }

    virtual Int VPlnDB_BarBits(UInt /*bar*/) const { return 0; }
    virtual bool isSummaryBar(UInt /*bar*/) const { return false; }
    virtual bool isMasterSummaryBar(UInt /*bar*/) const { return false; }
    virtual bool isBarRevised(UInt /*bar*/) const { return false; }
    virtual Int markBarRevised(UInt /*bar*/, bool /*on*/) { return -1; }
    virtual bool isMilestoneBarStyle(UInt /*bar*/) { return false; }
    virtual void getBarStyleID(UInt /*bar*/, UInt& id) { id = 0; }
    virtual Int setBarStyleID(UInt /*bar*/, UInt /*id*/) { return -1; }
    // The bar-style id for new bars: the schedule view's current choice, else the default.
    virtual UInt getCurrentBarStyleId() { return 0; }
    // The milestone type of the schedule view's current bar style; 0 when it is no milestone
    // style or there is no current style.
    virtual Int getCurrentBarStyleMilestoneType() { return 0; }
    // The source-file GUID of the bar (bars field 52); empty for the document's own bars.
    virtual void getBarFileGUID(Long /*bar*/, std::wstring& guid) { guid.clear(); }
    // Whether getBarFileGUID gives the bar a text that is not empty.
    virtual bool hasBarFileGUID(Long bar) {
        std::wstring guid;
        getBarFileGUID(bar, guid);
        return !guid.empty();
    }
    virtual void getBarActivityID(UInt /*bar*/, UInt& activity) const { activity = 0; }

    virtual void getScheduledStartMoment(UInt /*bar*/, rMoment& m) const { m = rMoment{NilL, NilI}; }
    virtual void getScheduledFinishMoment(UInt /*bar*/, rMoment& m) const { m = rMoment{NilL, NilI}; }
    virtual void getRevisedStartMoment(UInt /*bar*/, rMoment& m) const { m = rMoment{NilL, NilI}; }
    virtual void getRevisedFinishMoment(UInt /*bar*/, rMoment& m) const { m = rMoment{NilL, NilI}; }
    virtual void getActualStartMoment(UInt /*bar*/, rMoment& m) const { m = rMoment{NilL, NilI}; }
    virtual void getActualFinishMoment(UInt /*bar*/, rMoment& m) const { m = rMoment{NilL, NilI}; }
    virtual void getEarlyStartMoment(UInt /*bar*/, rMoment& m) const { m = rMoment{NilL, NilI}; }
    virtual void getEarlyFinishMoment(UInt /*bar*/, rMoment& m) const { m = rMoment{NilL, NilI}; }
    virtual void getLateStartMoment(UInt /*bar*/, rMoment& m) const { m = rMoment{NilL, NilI}; }
    virtual void getLateFinishMoment(UInt /*bar*/, rMoment& m) const { m = rMoment{NilL, NilI}; }
    virtual void getConstraintMoment(UInt /*bar*/, rMoment& m) const { m = rMoment{NilL, NilI}; }
    virtual Int setScheduledStartMoment(UInt /*bar*/, const rMoment& /*m*/) { return -1; }
    virtual Int setScheduledFinishMoment(UInt /*bar*/, const rMoment& /*m*/) { return -1; }
    virtual Int setRevisedStartMoment(UInt /*bar*/, const rMoment& /*m*/) { return -1; }
    virtual Int setRevisedFinishMoment(UInt /*bar*/, const rMoment& /*m*/) { return -1; }
    virtual Int setActualStartMoment(UInt /*bar*/, const rMoment& /*m*/) { return -1; }
    virtual Int setActualFinishMoment(UInt /*bar*/, const rMoment& /*m*/) { return -1; }
    virtual Int setEarlyStartMoment(UInt /*bar*/, const rMoment& /*m*/) { return -1; }
    virtual Int setEarlyFinishMoment(UInt /*bar*/, const rMoment& /*m*/) { return -1; }
    virtual Int setLateStartMoment(UInt /*bar*/, const rMoment& /*m*/) { return -1; }
    virtual Int setLateFinishMoment(UInt /*bar*/, const rMoment& /*m*/) { return -1; }
    virtual Int setConstraintMoment(UInt /*bar*/, const rMoment& /*m*/) { return -1; }

    // Durations and floats in the document's duration unit, work in its work unit.
    virtual void getScheduledDuration(UInt /*bar*/, Double& v) const { v = NilD; }
    virtual void getRevisedDuration(UInt /*bar*/, Double& v) const { v = NilD; }
    virtual void getActualDuration(UInt /*bar*/, Double& v) const { v = NilD; }
    virtual void getPercentComplete(UInt /*bar*/, Double& v) const { v = NilD; }
    virtual void getPriority(UInt /*bar*/, Double& v) const { v = NilD; }
    virtual void getStartFloat(UInt /*bar*/, Double& v) const { v = NilD; }
    virtual void getFinishFloat(UInt /*bar*/, Double& v) const { v = NilD; }
    virtual void getFreeFloat(UInt /*bar*/, Double& v) const { v = NilD; }
    virtual void getTotalFloat(UInt /*bar*/, Double& v) const { v = NilD; }
    virtual void getWork(Long /*bar*/, Double& v) { v = NilD; }
    // Durations in the document's duration unit; one beyond 100 years is refused (an error).
    virtual Int setScheduledDuration(UInt /*bar*/, Double /*v*/) { return -1; }
    virtual Int setRevisedDuration(UInt /*bar*/, Double /*v*/) { return -1; }
    virtual Int setActualDuration(UInt /*bar*/, Double /*v*/) { return -1; }
    virtual Int setPercentComplete(UInt /*bar*/, Double /*v*/) { return -1; }
    virtual Int setStartFloat(UInt /*bar*/, Double /*v*/) { return -1; }
    virtual Int setFinishFloat(UInt /*bar*/, Double /*v*/) { return -1; }
    virtual Int setFreeFloat(UInt /*bar*/, Double /*v*/) { return -1; }
    virtual Int setTotalFloat(UInt /*bar*/, Double /*v*/) { return -1; }
    virtual Int setWork(Long /*bar*/, Double /*v*/) { return -1; }

    // Whether a bar field's write leaves every other field's stored value as it was: a pass may
    // then compare with what it read of the bar before it wrote some of its values.
    virtual bool isBarFieldWriteIndependent() const { return false; }
    // Stores each moment, in their order, as the setter of its field would (the scheduled,
    // revised, actual, early and late starts and finishes); others are left as they are.
    virtual void setBarMoments(UInt bar, const rBarMomentWrite* writes, Long count) {
        for (Long i = 0; i < count; ++i) setBarMomentOf(bar, writes[i]);
    }
    // The setter of the write's field.
    void setBarMomentOf(UInt bar, const rBarMomentWrite& w) {
        switch (w.dateField) {
        case 1:
            setScheduledStartMoment(bar, w.moment);
            break;
        case 3:
            setScheduledFinishMoment(bar, w.moment);
            break;
        case 6:
            setRevisedStartMoment(bar, w.moment);
            break;
        case 8:
            setRevisedFinishMoment(bar, w.moment);
            break;
        case 11:
            setActualStartMoment(bar, w.moment);
            break;
        case 13:
            setActualFinishMoment(bar, w.moment);
            break;
        case 29:
            setEarlyStartMoment(bar, w.moment);
            break;
        case 31:
            setEarlyFinishMoment(bar, w.moment);
            break;
        case 33:
            setLateStartMoment(bar, w.moment);
            break;
        case 35:
            setLateFinishMoment(bar, w.moment);
            break;
        default:
            break;
        }
    }
    // All of them at once, each as its own getter gives it.
    virtual void getBarPassValues(UInt bar, rBarPassValues& v) const {
        getEarlyStartMoment(bar, v.earlyStart);
        getEarlyFinishMoment(bar, v.earlyFinish);
        getLateStartMoment(bar, v.lateStart);
        getLateFinishMoment(bar, v.lateFinish);
        getRevisedStartMoment(bar, v.revisedStart);
        getRevisedFinishMoment(bar, v.revisedFinish);
        getScheduledStartMoment(bar, v.scheduledStart);
        getScheduledFinishMoment(bar, v.scheduledFinish);
        getStartFloat(bar, v.startFloat);
        getFinishFloat(bar, v.finishFloat);
        getTotalFloat(bar, v.totalFloat);
        getFreeFloat(bar, v.freeFloat);
        getIsCritical(bar, v.critical);
        v.revised = isBarRevised(bar);
    }
    // All of them at once, each as its own getter gives it; the constraint moment whatever the
    // type.
    virtual void getBarTaskValues(UInt bar, rBarTaskValues& v) {
        getTaskWorkCalendarId(Long(bar), v.calendarId);
        v.milestone = isMilestoneBarStyle(bar);
        getRevisedDuration(bar, v.duration);
        getPercentComplete(bar, v.percentComplete);
        v.constraintType = getConstraintType(bar);
        getConstraintMoment(bar, v.constraint);
        getActualStartMoment(bar, v.actualStart);
        getActualFinishMoment(bar, v.actualFinish);
    }

    // Constraint type 1–8; 0 when the field is empty.
    virtual UInt getConstraintType(UInt /*bar*/) const { return 0; }
    virtual Int setConstraintType(UInt /*bar*/, UInt /*type*/) { return -1; }
    // Flags: true only for a stored "yes".
    virtual void getIsCritical(UInt /*bar*/, bool& v) const { v = false; }
    virtual Int setIsCritical(UInt /*bar*/, bool /*v*/) { return -1; }
    virtual bool isEffortDriven(UInt /*bar*/) const { return false; }
    virtual Int setEffortDriven(UInt /*bar*/, bool /*v*/) { return -1; }
    virtual bool isFixedDuration(UInt /*bar*/) const { return false; }
    virtual Int setFixedDuration(UInt /*bar*/, bool /*v*/) { return -1; }
    virtual bool isIgnoreResourceCalendars(UInt /*bar*/) const { return false; }
    virtual Int setIgnoreResourceCalendars(UInt /*bar*/, bool /*v*/) { return -1; }

    // ---- Links (bars fields 58 and 57) ----
    // The bar's stored successor or predecessor lines, in table order, without copying; null with
    // a count of 0 when it has none. Valid until the next write to the document.
    virtual const rSuccLinkTL* getSuccessorLines(UInt /*bar*/, Long& count) const {
        count = 0;
        return nullptr;
    }
    virtual const rPredLinkTL* getPredecessorLines(UInt /*bar*/, Long& count) const {
        count = 0;
        return nullptr;
    }
    // Writes the link duration (minutes) of the bar's successor line (1-based) in place: no old
    // value, no report; the successor's predecessor line keeps its own value.
    virtual void setSuccessorLinkDuration(UInt /*bar*/, Long /*line*/, Long /*minutes*/) {}

    // ---- Project moments by source file (kThisFileGUID: the document's own) ----
    // Another GUID that the consolidation table does not hold throws.
    virtual void getProjectStartMoment(const std::wstring& /*fileGUID*/, rMoment& m) {
        m = rMoment{NilL, NilI};
    }
    virtual void getProjectFinishMoment(const std::wstring& /*fileGUID*/, rMoment& m) {
        m = rMoment{NilL, NilI};
    }
    virtual void setProjectStartMoment(const std::wstring& /*fileGUID*/, const rMoment& /*m*/) {}
    virtual void setProjectFinishMoment(const std::wstring& /*fileGUID*/, const rMoment& /*m*/) {}
    virtual bool isSeperateProjects() const { return false; }

    // ---- Activity rows of the schedule view ----
    // The last row id of the schedule view (0 without one) and the activity on a row (0 none).
    virtual Long getLastRowID() const { return 0; }
    virtual UInt getRowActivityID(Long /*row*/) const { return 0; }
    virtual Int VPlnDB_Activity_Level(UInt /*activity*/) const { return 1; }
    // The activity's row id (activities field 10); 0 when it has none.
    virtual Long getActivityRowID(UInt /*activity*/) const { return 0; }
    // The activity's row-item lines (activities field 4), without copying; valid until the next
    // write. Null with a count of 0 when it has none.
    virtual const rRowItemTL* getActivityItemLines(UInt /*activity*/, Long& count) const {
        count = 0;
        return nullptr;
    }

    // ---- Resources (record file 7) ----
    virtual UInt getHighestResourceId() const { return 0; }
    virtual bool isResourceInUse(UInt /*resource*/) const { return false; }
    virtual cWrkCal* getResourceWorkCalendar(Long /*resource*/) { return nullptr; }
    virtual void getResourceName(Long /*resource*/, std::wstring& name) { name.clear(); }
    // The resource's fixed cost (resources field 4), NilD when empty.
    virtual void getResourceFixedCost(UInt /*resource*/, Double& v) const { v = NilD; }
    // The resource's standard (field 5) or overtime (field 6) rate, its rate per minute
    // recomputed from its rate per unit; {NilD, 0, 0} when empty.
    virtual void getResourceRateData(UInt /*resource*/, Int /*field*/, rRsrcRateData& rate) const {
        rate = rRsrcRateData{NilD, 0.0, 0};
    }
    // The text of a rate as the resource field 5 or 6 shows it; nothing without the field.
    virtual void rateDataToText(const rRsrcRateData& /*rate*/, Int /*field*/, cStr& /*text*/) {}
    // Reads a typed rate for the resource; false when the resource has no work calendar or the
    // text is no rate.
    virtual bool rateDataFromText(const cStr& /*text*/, UInt /*resource*/, rRsrcRateData& /*rate*/) {
        return false;
    }
    // The text of a number as the field (file, field) shows it: resources field 4 a fixed cost,
    // bars field 23 a resource cost. False, text unchanged, when the document has no such field.
    virtual bool formatNumberAsField(Int /*file*/, Int /*field*/, Double /*value*/, cStr& /*text*/) {
        return false;
    }

    // ---- Assignments ----
    virtual cAssignDB* getAssignDB() const { return nullptr; }
    // The dates of period number period (from 1) of a time-scale unit, counted from the bar's
    // revised start rounded down to that unit; empty moments when there is none.
    virtual void calculateDatesForUnitPosition(UInt /*bar*/, Long /*unit*/, Long /*period*/, rMoment& start,
                                               rMoment& finish) {
        start = rMoment{NilL, NilI};
        finish = rMoment{NilL, NilI};
    }
    // While set, the assignment store hands every assignment it removes to the document's
    // reassignment table (undo).
    virtual bool isRecordingReassignments() const { return false; }
    virtual void recordRemovedAssignment(cAssignment* /*assignment*/, Long /*barPosition*/,
                                         Long /*resourcePosition*/) {}
    // Refreshes bars fields 21–23 and resources fields 7–8 and their dependants after an
    // assignment of the bar and resource was added, removed or changed.
    virtual void VPlnDB_Manually_Update_For_AddDelMod_Assign(UInt /*bar*/, UInt /*resource*/) {}
    virtual void VPlnDB_Manually_Update_Aff_BarFld(UInt /*bar*/, UInt /*file*/, UInt /*field*/) {}
    virtual void VPlnDB_Manually_Update_For_Aff_BarFld(UInt /*bar*/, UInt /*file*/, UInt /*field*/) {}
    virtual void VPlnDB_Manually_Update_Aff_RsrcFld(UInt /*resource*/, UInt /*file*/, UInt /*field*/) {}
    virtual void VPlnDB_Manually_Update_For_Aff_RsrcFld(UInt /*resource*/, UInt /*file*/, UInt /*field*/) {}

    // ---- Undo data and what a pass reports ----
    // While held (a pass, a summary update: neither changes the schema), a document may look up
    // its bar fields once for all their reads. Holds nest.
    virtual void holdBarFields(bool /*on*/) {}
    // While held, the most summary bars an update may make: a document may make room for them
    // in its stores at the first one instead of growing them bar by bar.
    virtual void expectNewBars(Long /*count*/) {}
    virtual bool VPlnDB_Recording_OldVals() const { return false; }
    virtual void VPlnDB_Activate_OldValMgr(bool /*on*/, bool /*clear*/) {}
    // The schedule view model's table of modified (field, bar) pairs of a pass.
    virtual void clearModifiedValuesTable() {}
    virtual void reportModifiedValue(UInt /*field*/, UInt /*bar*/) {}
    // The same for several fields of one bar, in order.
    virtual void reportModifiedValues(UInt bar, const Int* fields, Long count) {
        for (Long i = 0; i < count; ++i) reportModifiedValue(UInt(fields[i]), bar);
    }
    // Whether the table keeps the pairs only as a set, so that their order does not matter.
    virtual bool isModifiedValueReportASet() const { return false; }
    // The field of every bar whose bit is set (bit b of word w: bar 64 w + b), ascending.
    virtual void reportModifiedValueBits(UInt field, const uint64_t* bars, Long words) {
        for (Long w = 0; w < words; ++w)
            for (uint64_t bits = bars[w]; bits != 0; bits &= bits - 1)
                reportModifiedValue(field, UInt(w * 64 + std::countr_zero(bits)));
    }
    // Brings the calculated fields of the bar that depend on the given fields up to date.
    virtual void updateCalculationsForModifiedFields(UInt /*bar*/, const Int* /*fields*/, Long /*count*/) {}
    // The bar fields 1 to 63, as bits, that some calculation follows: the update above for
    // none of them does nothing. Every field where that is not known.
    virtual uint64_t getBarFieldsUpdatingCalculations() const { return ~uint64_t(0); }
    virtual SummaryBarEngine* getSummaryBarEngine() const { return nullptr; }

    // ---- Summary bars ----
    // Whether the document has a schedule view model; without one summaries are not updated.
    virtual bool hasScheduleViewModel() const { return false; }
    // The schedule view's show-summary-bars setting.
    virtual bool isShowSummaryBars() const { return true; }
    // The activity's summary options; the defaults of new display data when it has none.
    virtual void getActivitySummaryOptions(UInt /*activity*/, rSummaryOptions& options) const {
        options = rSummaryOptions{};
    }
    // VPlnDB_Activity_Level of the activity, and whether its summary options' perStyle is 2,
    // read together.
    virtual Int getActivityLevelAndPerStyle(UInt activity, bool& perStyle) const {
        rSummaryOptions options;
        getActivitySummaryOptions(activity, options);
        perStyle = options.perStyle == 2;
        return VPlnDB_Activity_Level(activity);
    }
    // VPlnDB_Activity_Level of the activity and its getActivitySummaryOptions, read together.
    virtual Int getActivityLevelAndSummaryOptions(UInt activity, rSummaryOptions& options) const {
        getActivitySummaryOptions(activity, options);
        return VPlnDB_Activity_Level(activity);
    }
    // The percent-complete roll-up setting: 1 weighted by duration, 0 plain average, else none.
    virtual Int getPercentCompleteRollUp() const { return 1; }
    // The bar-file field ids of the schedule view's columns, in column order.
    virtual void getScheduleColumnBarFields(std::vector<UInt>& fields) const { fields.clear(); }
    // The summary type of a bar field (the summary-bar field table's option); 1 without one.
    virtual Int getFieldSummaryType(UInt /*field*/) { return 1; }
    // Any numeric bar field as a double (NilD when empty) and its write, unreported.
    virtual void getBarNumber(UInt /*bar*/, UInt /*field*/, Double& v) const { v = NilD; }
    virtual Int setBarNumber(UInt /*bar*/, UInt /*field*/, Double /*v*/) { return -1; }
    // A 16-bit value put into a bar field as it is (the empty value for NilI), and the one the
    // field holds (NilI when empty or not 16-bit).
    virtual Int setBarShortValue(UInt /*bar*/, UInt /*field*/, Int /*v*/) { return -1; }
    virtual Int getBarShortValue(UInt /*bar*/, UInt /*field*/) const { return NilI; }
    // Puts 0 into each of the bar's 16-bit fields that does not hold it already.
    virtual void zeroBarShortValues(UInt bar, const UInt* fields, Long count) {
        for (Long i = 0; i < count; ++i)
            if (getBarShortValue(bar, fields[i]) != 0) setBarShortValue(bar, fields[i], 0);
    }
    // Any moment of a bar by its date and time fields.
    virtual void getBarMoment(UInt /*bar*/, UInt /*dateField*/, UInt /*timeField*/, rMoment& m) const {
        m = rMoment{NilL, NilI};
    }
    virtual Int setBarMoment(UInt /*bar*/, UInt /*dateField*/, UInt /*timeField*/, const rMoment& /*m*/) {
        return -1;
    }
    // A reader of number fields and of moments by (date field, time field); the default reads
    // through getBarNumber and getBarMoment.
    virtual std::unique_ptr<IBarValueReader>
    newBarValueReader(const std::vector<UInt>& numberFields,
                      const std::vector<std::pair<UInt, UInt>>& momentFields);
    // The whole bar-bit set; 0 is stored empty.
    virtual Int setBarBits(UInt /*bar*/, Int /*bits*/) { return -1; }
    // A new summary bar of the activity (summary flag, constraint type 1, the style, the master
    // flag, the view's vertical offset) entered as a record; its id, 0 on failure.
    virtual UInt createSummaryBar(UInt /*activity*/, UInt /*style*/, bool /*master*/) { return 0; }
    // Deletes a bar record; 0 on success.
    virtual Int deleteBarRecord(UInt /*bar*/) { return -1; }
    // The schedule view hides or shows a bar.
    virtual void hideBar(UInt /*bar*/, bool /*hide*/) {}
    // The schedule view recomputes a calculated value of a bar.
    virtual void updateBarCalculationValue(UInt /*bar*/, UInt /*field*/) {}
    // updateBarCalculationValue of each field in turn.
    virtual void updateBarCalculationValues(UInt bar, const UInt* fields, Long count) {
        for (Long i = 0; i < count; ++i) updateBarCalculationValue(bar, fields[i]);
    }
};

// Holds a document's bar fields for a pass or an update however it ends.
class BarFieldsHeld {
public:
    explicit BarFieldsHeld(IEngineDocument& document) : mDocument(document) { mDocument.holdBarFields(true); }
    ~BarFieldsHeld() { mDocument.holdBarFields(false); }
    BarFieldsHeld(const BarFieldsHeld&) = delete;
    BarFieldsHeld& operator=(const BarFieldsHeld&) = delete;

private:
    IEngineDocument& mDocument;
};

// The reader of a document that reads no faster than value by value.
class GeneralBarValueReader : public IBarValueReader {
public:
    GeneralBarValueReader(IEngineDocument& document, const std::vector<UInt>& numberFields,
                          const std::vector<std::pair<UInt, UInt>>& momentFields)
        : mDocument(document), mNumberFields(numberFields), mMomentFields(momentFields) {}

    void readBar(UInt bar, Double* numbers, rMoment* moments) override {
        for (size_t i = 0; i < mNumberFields.size(); ++i)
            mDocument.getBarNumber(bar, mNumberFields[i], numbers[i]);
        for (size_t i = 0; i < mMomentFields.size(); ++i)
            mDocument.getBarMoment(bar, mMomentFields[i].first, mMomentFields[i].second, moments[i]);
    }

private:
    IEngineDocument& mDocument;
    const std::vector<UInt> mNumberFields;
    const std::vector<std::pair<UInt, UInt>> mMomentFields;
};

inline std::unique_ptr<IBarValueReader>
IEngineDocument::newBarValueReader(const std::vector<UInt>& numberFields,
                                   const std::vector<std::pair<UInt, UInt>>& momentFields) {
    return std::make_unique<GeneralBarValueReader>(*this, numberFields, momentFields);
}
