// The document's table of work calendars by id, with the GUID index, the id counter and the
// ids of the built-in calendars and of the calendars the document itself uses.
#pragma once

#include <map>
#include <set>
#include <string>

#include "core/obj/RetainPointer.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"

class cWrkCal;
class IEngineDocument;

class WorkCalendarDB : public cObj {
public:
    static constexpr Int kObjectType = 744;

    explicit WorkCalendarDB(IEngineDocument* document = nullptr);
    ~WorkCalendarDB() override;
    WorkCalendarDB(const WorkCalendarDB&) = delete;
    WorkCalendarDB& operator=(const WorkCalendarDB&) = delete;

    Int ObjectType() const override;
    // The document's own section: no object record head.
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // The standard, 24-hour and night-shift calendars.
    void init();
    // The table takes over the calendar's reference; both give the calendar's id.
    Long addWorkCalendar(cWrkCal* calendar);
    Long addWorkCalendar(const cStr& guid, cWrkCal* calendar);
    // Throws VADIZ::cZOVException for an id the table does not hold.
    cWrkCal* getWorkCalendar(Long id) const;
    // A project calendar id the table does not hold gives the standard calendar (id 1 of a new
    // document), a base calendar id it does not hold the project calendar: a damaged or older
    // file then still schedules. Each unknown id is logged once until forgetReportedIds; a
    // table without its standard calendar throws as getWorkCalendar does.
    cWrkCal* getProjectWorkCalendar(Long id) const;
    cWrkCal* getBaseWorkCalendar(Long id) const;
    // Each scheduling pass logs the unknown ids it meets again.
    void forgetReportedIds();
    // True the first time an unknown task or resource calendar id is met (until
    // forgetReportedIds): the caller logs it then, and takes the project calendar.
    bool firstReportOfUnknownId(Long id) const { return mReportedOtherIds.insert(id).second; }
    // Replaces the calendar of a held id; for any other id the calendar stays with the caller.
    void setWorkCalendar(Long id, cWrkCal* calendar);
    void deleteWorkCalendar(Long id);
    // First match in ascending id order; a type other than 0 skips base calendars; NilL when none.
    Long findCalendarId(const cStr& name, Int type) const;
    Long findId(const cStr& guid) const;
    void findGuid(Long id, cStr& guid) const;

    bool hasWorkCalendar(Long id) const { return mCalendars.count(id) != 0; }
    // Each entry holds the table's one reference to its calendar.
    const std::map<Long, ZOV::RetainPointer<cWrkCal>>& getWorkCalendars() const { return mCalendars; }
    IEngineDocument* getDocument() const { return mDocument; }

    Long getNextId() const { return mNextId; }
    Long getProjectCalendarId() const { return mProjectId; }
    void setProjectCalendarId(Long id) { mProjectId = id; }
    Long get24HourCalendarId() const { return m24HourId; }
    Long getStandardCalendarId() const { return mStandardId; }
    Long getNightShiftCalendarId() const { return mNightShiftId; }
    Long getDefaultResourceBaseCalendarId() const { return mDefaultResourceBaseId; }
    void setDefaultResourceBaseCalendarId(Long id) { mDefaultResourceBaseId = id; }
    // A calendar id, or -1 predecessor's, -2 successor's, -3 the project calendar.
    Long getDefaultLagCalendar() const { return mDefaultLagCalendar; }
    void setDefaultLagCalendar(Long code) { mDefaultLagCalendar = code; }

private:
    void releaseOtherEntries(const cWrkCal* calendar, Long id);

    IEngineDocument* mDocument;
    std::map<std::u16string, Long> mGuidIndex;
    std::map<Long, ZOV::RetainPointer<cWrkCal>> mCalendars;
    Long mNextId = 1;
    Long mProjectId = 0;
    Long m24HourId = 0;
    Long mStandardId = 0;
    Long mNightShiftId = 0;
    Long mDefaultResourceBaseId = 0;
    Long mDefaultLagCalendar = 0;
    // Unknown project and base calendar ids logged so far.
    mutable std::set<Long> mReportedProjectIds, mReportedBaseIds, mReportedOtherIds;
};

// Calendar names and the in-use test of the calendar editors.
class WorkCalendarUtils {
public:
    // The name, or the name followed by " 1", " 2", ... : the first one not yet taken.
    static void MakeUnigueName(IEngineDocument* document, const cStr& name, Int type, cStr& unique);
    // True when the name is already taken (despite the name of the operation).
    static bool IsUnigueName(IEngineDocument* document, const cStr& name, Int type);
    static bool IsCalendarInUse(IEngineDocument* document, Long id);
};
