// An in-memory document for the engine's tests: bars, links, activity rows, resources with
// calendars, project moments and an assignment store held in plain maps, with a record of what
// the engine reported and asked the document to refresh. Tests fill the maps directly.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "engine/EngineDocument.h"
#include "engine/assign/cAssignment.h"

class cAssignDB;

// Values by field id in one sorted array: a bar's custom fields lie together as in a record,
// so reading them does not chase tree nodes. The map members the tests use, nothing more.
template <typename T>
class FakeFieldMap {
public:
    using value_type = std::pair<UInt, T>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    T& operator[](UInt field) {
        auto it = lower(field);
        if (it == mValues.end() || it->first != field) it = mValues.insert(it, value_type{field, T{}});
        return it->second;
    }
    iterator find(UInt field) {
        auto it = lower(field);
        return it != mValues.end() && it->first == field ? it : mValues.end();
    }
    const_iterator find(UInt field) const {
        auto it = std::lower_bound(mValues.begin(), mValues.end(), field,
                                   [](const value_type& v, UInt f) { return v.first < f; });
        return it != mValues.end() && it->first == field ? it : mValues.end();
    }
    size_t count(UInt field) const { return find(field) == mValues.end() ? 0 : 1; }
    iterator begin() { return mValues.begin(); }
    iterator end() { return mValues.end(); }
    const_iterator begin() const { return mValues.begin(); }
    const_iterator end() const { return mValues.end(); }
    size_t size() const { return mValues.size(); }
    bool empty() const { return mValues.empty(); }
    void clear() { mValues.clear(); }

private:
    iterator lower(UInt field) {
        return std::lower_bound(mValues.begin(), mValues.end(), field,
                                [](const value_type& v, UInt f) { return v.first < f; });
    }
    std::vector<value_type> mValues;
};

// Records by 16-bit id in an array indexed by id, as the document's record files hold them;
// iterated in id order like the map it stands for, with the map members the tests use.
template <typename T>
class FakeIdTable {
public:
    struct Entry {
        UInt first;
        T& second;
    };
    struct ConstEntry {
        UInt first;
        const T& second;
    };
    template <typename Table, typename Ref>
    class Iterator {
    public:
        struct Arrow {
            Ref entry;
            Ref* operator->() { return &entry; }
        };
        Iterator(Table* table, size_t index) : mTable(table), mIndex(index) { skip(); }
        Ref operator*() const { return Ref{UInt(mIndex), *mTable->mRecords[mIndex]}; }
        Arrow operator->() const { return Arrow{**this}; }
        Iterator& operator++() {
            ++mIndex;
            skip();
            return *this;
        }
        bool operator==(const Iterator& o) const { return mIndex == o.mIndex; }
        bool operator!=(const Iterator& o) const { return mIndex != o.mIndex; }

    private:
        friend class FakeIdTable;
        void skip() {
            while (mIndex < mTable->mRecords.size() && !mTable->mRecords[mIndex]) ++mIndex;
        }
        Table* mTable;
        size_t mIndex;
    };
    using iterator = Iterator<FakeIdTable, Entry>;
    using const_iterator = Iterator<const FakeIdTable, ConstEntry>;

    FakeIdTable() = default;
    FakeIdTable(std::initializer_list<std::pair<UInt, T>> records) { *this = records; }
    FakeIdTable& operator=(std::initializer_list<std::pair<UInt, T>> records) {
        clear();
        for (const auto& [id, record] : records) (*this)[id] = record;
        return *this;
    }

    T& operator[](UInt id) {
        if (id >= mRecords.size()) mRecords.resize(size_t(id) + 1);
        if (!mRecords[id]) {
            mRecords[id] = std::make_unique<T>();
            ++mCount;
        }
        return *mRecords[id];
    }
    T* get(UInt id) const { return id < mRecords.size() ? mRecords[id].get() : nullptr; }
    size_t count(UInt id) const { return get(id) ? 1 : 0; }
    iterator find(UInt id) { return get(id) ? iterator(this, id) : end(); }
    const_iterator find(UInt id) const { return get(id) ? const_iterator(this, id) : end(); }
    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, mRecords.size()); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, mRecords.size()); }
    void erase(iterator it) { erase(UInt(it.mIndex)); }
    size_t erase(UInt id) {
        if (!get(id)) return 0;
        mRecords[id].reset();
        --mCount;
        while (!mRecords.empty() && !mRecords.back()) mRecords.pop_back();
        return 1;
    }
    void clear() {
        mRecords.clear();
        mCount = 0;
    }
    size_t size() const { return mCount; }
    bool empty() const { return mCount == 0; }
    // 0 when there is none.
    UInt highestId() const { return mRecords.empty() ? 0 : UInt(mRecords.size() - 1); }

private:
    // Never ends in an empty slot.
    std::vector<std::unique_ptr<T>> mRecords;
    size_t mCount = 0;
};

struct FakeBar {
    Int bits = 0;
    UInt styleId = 0;
    bool milestoneStyle = false;
    std::wstring fileGUID;
    UInt activity = 0;
    rMoment scheduledStart, scheduledFinish, revisedStart, revisedFinish, actualStart, actualFinish;
    rMoment earlyStart, earlyFinish, lateStart, lateFinish, constraint;
    // Durations and floats in the document's duration unit, work in its work unit.
    Double scheduledDuration = NilD, revisedDuration = NilD, actualDuration = NilD;
    Double percentComplete = NilD, priority = NilD;
    Double startFloat = NilD, finishFloat = NilD, freeFloat = NilD, totalFloat = NilD;
    Double work = NilD;
    UInt constraintType = 0;
    bool critical = false, effortDriven = false, fixedDuration = false, ignoreResourceCalendars = false;
    // NilL: none, the project calendar of the bar's source file counts.
    Long taskCalendar = NilL;
    std::vector<rSuccLinkTL> successors;
    std::vector<rPredLinkTL> predecessors;
    // Other numeric fields (custom columns, costs) by field id; 16-bit values put as they are.
    FakeFieldMap<Double> numbers;
    FakeFieldMap<Int> shorts;
};

struct FakeActivity {
    Int level = 1;
    std::vector<rRowItemTL> items;
    // Activities field 10; 0 when it has none.
    Long row = 0;
    rSummaryOptions options;
};

struct FakeResource {
    std::wstring name;
    // NilL: no calendar.
    Long calendar = NilL;
    Double fixedCost = NilD;
    rRsrcRateData standardRate{NilD, 0.0, 0};
    rRsrcRateData overtimeRate{NilD, 0.0, 0};
};

struct FakeProject {
    rMoment start, finish;
    Long calendar = 1;
};

// One refresh the engine asked for: kind "assign" (bar, resource), "aff-bar", "for-aff-bar",
// "aff-rsrc", "for-aff-rsrc" (record, file, field), "calc" (bar, field).
struct FakeUpdate {
    std::string kind;
    UInt record = 0;
    UInt other = 0;
    UInt file = 0;
    UInt field = 0;
    bool operator==(const FakeUpdate&) const = default;
};

// A removed assignment handed to the reassignment table, as a copy.
struct FakeRemoved {
    ZOV::RetainPointer<cAssignment> assignment;
    Long barPosition = 0;
    Long resourcePosition = 0;
};

class FakeEngineDocument : public EngineDocument {
public:
    // With the three built-in calendars and an empty assignment store.
    FakeEngineDocument();
    ~FakeEngineDocument() override;

    // Adds (or gives) a record.
    FakeBar& bar(UInt id) { return bars[id]; }
    FakeResource& resource(UInt id) { return resources[id]; }
    // Adds a link in both bars' tables.
    void link(UInt predecessor, UInt successor, Int type = 1, Long lagMinutes = 0, Long lagCalendar = -4);

    FakeIdTable<FakeBar> bars;
    FakeIdTable<FakeActivity> activities;
    // Row id → activity.
    FakeIdTable<UInt> rows;
    std::map<UInt, FakeResource> resources;
    // By source-file GUID; the document's own is the empty text. Another GUID not held throws.
    std::map<std::wstring, FakeProject> projects;
    Long durationUnits = UnitsManager::kWorkDays;
    Long workUnits = UnitsManager::kWorkHours;
    Long defaultLagCalendar = -3;
    UInt currentBarStyle = 0;
    Int currentBarStyleMilestoneType = 0;
    bool separateProjects = false;
    bool recordingOldValues = false;
    bool recordingReassignments = false;
    // What isBarFieldWriteIndependent says (the maps keep each field apart either way).
    bool writeIndependent = false;
    // What isModifiedValueReportASet says (reported keeps the order the pairs come in).
    bool reportsAsSet = false;
    SummaryBarEngine* summaryEngine = nullptr;
    // Summary-bar settings and the schedule view's columns (bar field ids in column order).
    bool scheduleViewModel = true;
    bool showSummaryBars = true;
    Int percentRollUp = 1;
    std::vector<UInt> columns;
    std::map<UInt, Int> summaryTypes;
    // Bar styles that are milestone styles: a bar given one of them becomes a milestone.
    std::set<UInt> milestoneStyles;
    // Bars deleted, shown and hidden, and calculated values asked for, in order.
    std::vector<UInt> deletedBars;
    std::vector<std::pair<UInt, bool>> hiddenBars;
    std::vector<std::pair<UInt, UInt>> calculationUpdates;
    // Puts an activity on a row at a level.
    FakeActivity& activityOnRow(UInt activity, Long row, Int level);
    // Adds a bar to an activity's item lines.
    FakeBar& barOf(UInt activity, UInt bar);

    std::vector<FakeRemoved> removed;
    std::vector<FakeUpdate> updates;
    // (field, bar) pairs reported by a pass, in order.
    std::vector<std::pair<UInt, UInt>> reported;
    Long clearedModifiedTables = 0;

    // The assignment store of the document.
    cAssignDB* store() const { return mStore.get(); }
    // Updates of one kind only.
    std::vector<FakeUpdate> updatesOf(const std::string& kind) const;

    // ---- IEngineDocument ----
    Long getDurationUnits() override { return durationUnits; }
    Long getWorkUnits() override { return workUnits; }
    cWrkCal* getProjectWorkCalendar(std::wstring fileGUID) override;
    cWrkCal* getWorkCalendar(Long bar) override;
    Long getTaskWorkCalendarId(Long bar, Long& id) override;
    Int setTaskWorkCalendarId(UInt bar, Long id) override;
    Long getLagWorkCalendarId(Long predecessor, Long successor, Long code) override;
    bool isWorkCalendarUsedByRecords(Long id) const override;

    UInt getHighestBarId() const override;
    bool isBarInUse(UInt bar) const override { return bars.count(bar) != 0; }
    Int VPlnDB_BarBits(UInt bar) const override;
    bool isSummaryBar(UInt bar) const override { return VPlnDB_BarBits(bar) & 4; }
    bool isMasterSummaryBar(UInt bar) const override { return VPlnDB_BarBits(bar) & 16; }
    bool isBarRevised(UInt bar) const override { return VPlnDB_BarBits(bar) & 32; }
    Int markBarRevised(UInt bar, bool on) override;
    bool isMilestoneBarStyle(UInt bar) override;
    void getBarStyleID(UInt bar, UInt& id) override;
    Int setBarStyleID(UInt bar, UInt id) override;
    UInt getCurrentBarStyleId() override { return currentBarStyle; }
    Int getCurrentBarStyleMilestoneType() override { return currentBarStyleMilestoneType; }
    void getBarFileGUID(Long bar, std::wstring& guid) override;
    void getBarActivityID(UInt bar, UInt& activity) const override;

    void getScheduledStartMoment(UInt bar, rMoment& m) const override;
    void getScheduledFinishMoment(UInt bar, rMoment& m) const override;
    void getRevisedStartMoment(UInt bar, rMoment& m) const override;
    void getRevisedFinishMoment(UInt bar, rMoment& m) const override;
    void getActualStartMoment(UInt bar, rMoment& m) const override;
    void getActualFinishMoment(UInt bar, rMoment& m) const override;
    void getEarlyStartMoment(UInt bar, rMoment& m) const override;
    void getEarlyFinishMoment(UInt bar, rMoment& m) const override;
    void getLateStartMoment(UInt bar, rMoment& m) const override;
    void getLateFinishMoment(UInt bar, rMoment& m) const override;
    void getConstraintMoment(UInt bar, rMoment& m) const override;
    Int setScheduledStartMoment(UInt bar, const rMoment& m) override;
    Int setScheduledFinishMoment(UInt bar, const rMoment& m) override;
    Int setRevisedStartMoment(UInt bar, const rMoment& m) override;
    Int setRevisedFinishMoment(UInt bar, const rMoment& m) override;
    Int setActualStartMoment(UInt bar, const rMoment& m) override;
    Int setActualFinishMoment(UInt bar, const rMoment& m) override;
    Int setEarlyStartMoment(UInt bar, const rMoment& m) override;
    Int setEarlyFinishMoment(UInt bar, const rMoment& m) override;
    Int setLateStartMoment(UInt bar, const rMoment& m) override;
    Int setLateFinishMoment(UInt bar, const rMoment& m) override;
    Int setConstraintMoment(UInt bar, const rMoment& m) override;

    void getScheduledDuration(UInt bar, Double& v) const override;
    void getRevisedDuration(UInt bar, Double& v) const override;
    void getActualDuration(UInt bar, Double& v) const override;
    void getPercentComplete(UInt bar, Double& v) const override;
    void getPriority(UInt bar, Double& v) const override;
    void getStartFloat(UInt bar, Double& v) const override;
    void getFinishFloat(UInt bar, Double& v) const override;
    void getFreeFloat(UInt bar, Double& v) const override;
    void getTotalFloat(UInt bar, Double& v) const override;
    void getWork(Long bar, Double& v) override;
    Int setScheduledDuration(UInt bar, Double v) override;
    Int setRevisedDuration(UInt bar, Double v) override;
    Int setActualDuration(UInt bar, Double v) override;
    Int setPercentComplete(UInt bar, Double v) override;
    Int setStartFloat(UInt bar, Double v) override;
    Int setFinishFloat(UInt bar, Double v) override;
    Int setFreeFloat(UInt bar, Double v) override;
    Int setTotalFloat(UInt bar, Double v) override;
    Int setWork(Long bar, Double v) override;

    UInt getConstraintType(UInt bar) const override;
    Int setConstraintType(UInt bar, UInt type) override;
    void getIsCritical(UInt bar, bool& v) const override;
    Int setIsCritical(UInt bar, bool v) override;
    bool isEffortDriven(UInt bar) const override;
    Int setEffortDriven(UInt bar, bool v) override;
    bool isFixedDuration(UInt bar) const override;
    Int setFixedDuration(UInt bar, bool v) override;
    bool isIgnoreResourceCalendars(UInt bar) const override;
    Int setIgnoreResourceCalendars(UInt bar, bool v) override;

    const rSuccLinkTL* getSuccessorLines(UInt bar, Long& count) const override;
    const rPredLinkTL* getPredecessorLines(UInt bar, Long& count) const override;
    void setSuccessorLinkDuration(UInt bar, Long line, Long minutes) override;

    void getProjectStartMoment(const std::wstring& fileGUID, rMoment& m) override;
    void getProjectFinishMoment(const std::wstring& fileGUID, rMoment& m) override;
    void setProjectStartMoment(const std::wstring& fileGUID, const rMoment& m) override;
    void setProjectFinishMoment(const std::wstring& fileGUID, const rMoment& m) override;
    bool isSeperateProjects() const override { return separateProjects; }

    Long getLastRowID() const override;
    UInt getRowActivityID(Long row) const override;
    Int VPlnDB_Activity_Level(UInt activity) const override;
    const rRowItemTL* getActivityItemLines(UInt activity, Long& count) const override;

    UInt getHighestResourceId() const override;
    bool isResourceInUse(UInt resource) const override { return resources.count(resource) != 0; }
    cWrkCal* getResourceWorkCalendar(Long resource) override;
    void getResourceName(Long resource, std::wstring& name) override;
    void getResourceFixedCost(UInt resource, Double& v) const override;
    void getResourceRateData(UInt resource, Int field, rRsrcRateData& rate) const override;
    // "<amount>/<unit letter>" with the letters h d w m q y for work units; "" for an empty rate.
    void rateDataToText(const rRsrcRateData& rate, Int field, cStr& text) override;
    bool rateDataFromText(const cStr& text, UInt resource, rRsrcRateData& rate) override;
    // Resources field 4 and bars field 23: the number with 2 decimals.
    bool formatNumberAsField(Int file, Int field, Double value, cStr& text) override;

    cAssignDB* getAssignDB() const override { return mStore.get(); }
    // Elapsed units (hours, days, weeks): periods of that length from the revised start rounded
    // down to a whole unit counted from day 0.
    void calculateDatesForUnitPosition(UInt bar, Long unit, Long period, rMoment& start,
                                       rMoment& finish) override;
    bool isRecordingReassignments() const override { return recordingReassignments; }
    void recordRemovedAssignment(cAssignment* assignment, Long barPosition, Long resourcePosition) override;
    void VPlnDB_Manually_Update_For_AddDelMod_Assign(UInt bar, UInt resource) override;
    void VPlnDB_Manually_Update_Aff_BarFld(UInt bar, UInt file, UInt field) override;
    void VPlnDB_Manually_Update_For_Aff_BarFld(UInt bar, UInt file, UInt field) override;
    void VPlnDB_Manually_Update_Aff_RsrcFld(UInt resource, UInt file, UInt field) override;
    void VPlnDB_Manually_Update_For_Aff_RsrcFld(UInt resource, UInt file, UInt field) override;

    bool VPlnDB_Recording_OldVals() const override { return recordingOldValues; }
    void VPlnDB_Activate_OldValMgr(bool on, bool clear) override;
    void clearModifiedValuesTable() override;
    void reportModifiedValue(UInt field, UInt bar) override { reported.emplace_back(field, bar); }
    bool isBarFieldWriteIndependent() const override { return writeIndependent; }
    bool isModifiedValueReportASet() const override { return reportsAsSet; }
    void updateCalculationsForModifiedFields(UInt bar, const Int* fields, Long count) override;
    SummaryBarEngine* getSummaryBarEngine() const override { return summaryEngine; }

    Long getActivityRowID(UInt activity) const override;
    bool hasScheduleViewModel() const override { return scheduleViewModel; }
    bool isShowSummaryBars() const override { return showSummaryBars; }
    void getActivitySummaryOptions(UInt activity, rSummaryOptions& options) const override;
    Int getPercentCompleteRollUp() const override { return percentRollUp; }
    void getScheduleColumnBarFields(std::vector<UInt>& fields) const override { fields = columns; }
    Int getFieldSummaryType(UInt field) override;
    // Fields 5, 10, 15, 16 and 47 are the named members, any other one of numbers.
    void getBarNumber(UInt bar, UInt field, Double& v) const override;
    Int setBarNumber(UInt bar, UInt field, Double v) override;
    Int setBarShortValue(UInt bar, UInt field, Int v) override;
    // The date field of a pair names the moment: 1, 6, 11, 29, 31, 33, 35, 38 and the finishes.
    void getBarMoment(UInt bar, UInt dateField, UInt timeField, rMoment& m) const override;
    Int setBarMoment(UInt bar, UInt dateField, UInt timeField, const rMoment& m) override;
    Int setBarBits(UInt bar, Int bits) override;
    UInt createSummaryBar(UInt activity, UInt style, bool master) override;
    Int deleteBarRecord(UInt bar) override;
    void hideBar(UInt bar, bool hide) override;
    void updateBarCalculationValue(UInt bar, UInt field) override {
        calculationUpdates.emplace_back(bar, field);
    }

private:
    const FakeBar* find(UInt bar) const;
    FakeBar* find(UInt bar);
    FakeProject& project(const std::wstring& fileGUID);

    ZOV::RetainPointer<cAssignDB> mStore;
};
