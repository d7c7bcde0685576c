// The Microsoft Project XML reader: turns a "Project" element of the XML object model into a
// new, recalculated schedule document. It runs its passes in a fixed order (calendars, project
// settings, WBS masks, extended attributes, tasks with their baselines, links, resources,
// assignments) and hands results from pass to pass through maps from the file's UIDs to the new
// records' ids. A pass refuses by throwing a text; Go catches it and the import fails.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/cTypes.h"
#include "core/date/rMoment.h"
#include "engine/assign/rRsrcRateData.h"
#include "exchange/LRBfWrapper.h"
#include "exchange/projectxml/CalendarWeek.h"
#include "exchange/projectxml/CustomColumn.h"
#include "exchange/projectxml/RateRange.h"

class cAssignment;
class cStr;
class cVPlnDB;
class cVPlnSRpt;
class cWrkCal;
namespace XML {
class CXMLObject;
}

namespace ProjectXML {

class Importer {
public:
    struct TaskInfo {
        bool hasBaseline = false;
        Long outlineLevel = 1;
        bool elapsed = false;
        bool summary = false;
        rMoment start;
    };
    using RateRange = ProjectXML::RateRange;
    struct Rates {
        std::string costPerUse;
        std::string standardRate;
        std::string overtimeRate;
    };
    struct TimephasedData {
        Long UID = 0;
        Long type = 0;
        Long unit = 0;
        std::string startDate, startTime, finishDate, finishTime;
        Double value = 0;
    };

    // The new document shown in a window, or null; silent keeps the failure alert back.
    static cVPlnDB* Import(XML::CXMLObject* root, bool silent);

    Importer(cVPlnDB* db, XML::CXMLObject* root);
    virtual ~Importer();
    Importer(const Importer&) = delete;
    Importer& operator=(const Importer&) = delete;

    // Runs the passes and the recalculation; true when every pass ran.
    bool Go();

    // What the passes left, for the callers and the tests.
    const std::map<Long, Long>& calendarByUID() const { return m_calendarByUID; }
    const std::map<Long, UInt>& activityByTask() const { return m_activityByTask; }
    const std::map<Long, UInt>& barByTask() const { return m_barByTask; }
    const std::map<Long, UInt>& resourceByUID() const { return m_resourceByUID; }
    const std::map<Long, Utils::CalendarWeek>& calendarWeeks() const { return m_calendarWeeks; }
    UInt milestoneStyle() const { return m_milestoneStyle; }
    // Whether the task pass keeps its row buffers from one task to the next (the default) or
    // makes them for each task, as the tests that compare the two ask.
    void setKeepsTaskRowBuffers(bool on) { m_keepTaskRows = on; }
    // Whether the link pass computes each bar's link texts once after its tables (where nothing
    // else can tell), or after each table it stores; on unless a test compares both.
    void setComputesLinkTextsAfterTables(bool on) { m_linkTextsAfterTables = on; }
    // Whether the import calculates the schedule again when the only bars the first calculation
    // left without a length are displayable master summary bars; off unless a test compares both.
    void setCalculatesAgainForSummaryMilestones(bool on) { m_calculatesAgainForSummaryMilestones = on; }

    // The passes.
    void ProcessCalendars(XML::CXMLObject* project);
    void ProcessProject(XML::CXMLObject* project);
    void ProcessWBSFormat(XML::CXMLObject* project);
    void ProcessCustomColumns(XML::CXMLObject* project);
    void ProcessTasks(XML::CXMLObject* project);
    void ProcessLinks(XML::CXMLObject* project);
    void ProcessResources(XML::CXMLObject* project);
    void ProcessAssignments(XML::CXMLObject* project);

    // Shared element readers.
    static Long ReadUID(XML::CXMLObject* node);
    static Long ReadCalendarUID(XML::CXMLObject* node);
    static void ReadName(XML::CXMLObject* node, cStr& name);
    static bool IsNull(XML::CXMLObject* node);
    static bool IsSummary(XML::CXMLObject* node);

private:
    cVPlnSRpt* scheduleModel() const;
    cVPlnSRpt* resourceModel() const;
    // A task or resource CalendarUID to the document's calendar; 0 (and one debug-log line)
    // for a UID no Calendar element had.
    Long CalendarFor(Long uid, const char* who);

    // Calendars.
    void ReadCalendar(XML::CXMLObject* calendar, Utils::CalendarWeek& week);
    void ReadCalendarExceptionDay(XML::CXMLObject* weekDay, Utils::CalendarWeek& week);
    void EnterCalendar(Long uid, Utils::CalendarWeek& week, Int kind);

    // WBS masks and extended attributes.
    void ProcessCustomColumn(XML::CXMLObject* attribute);
    Utils::ICustomColumn* GetColumn(cVPlnSRpt* viewModel, const std::string& fieldName);
    void EnterCustomColumns(XML::CXMLObject* item, LRBfWrapper& buffers);
    void EnterSummaryTaskValues(XML::CXMLObject* task, LRBfWrapper& buffers);

    // Tasks and baselines.
    void ProcessTask(XML::CXMLObject* task);
    void EnterTaskCalendar(XML::CXMLObject* task, LRBfWrapper& buffers);
    void EnterConstraint(XML::CXMLObject* task, LRBfWrapper& buffers);
    void EnterBarDuration(XML::CXMLObject* task, LRBfWrapper& buffers, bool revisedOnly);
    void EnterWork(XML::CXMLObject* task, LRBfWrapper& buffers);
    void EnterPercentComplete(XML::CXMLObject* task, LRBfWrapper& buffers);
    void EnterHyperlink(XML::CXMLObject* task, LRBfWrapper& buffers);
    void EnterNotes(XML::CXMLObject* task, LRBfWrapper& buffers);
    void EnterFixedCost(XML::CXMLObject* task, LRBfWrapper& buffers);
    void ReadOutlineLevel(XML::CXMLObject* task, TaskInfo& info);
    static bool IsElapsedDuration(XML::CXMLObject* task);
    void ReadBaseLines(XML::CXMLObject* task, Long uid, LRBfWrapper& buffers);
    void ReadBaseLine(XML::CXMLObject* baseline, Long uid, LRBfWrapper& buffers);
    void EnterDate(const char* startTag, UInt sDate, UInt sTime, const char* finishTag, UInt fDate,
                   UInt fTime, XML::CXMLObject* element, LRBfWrapper& buffers, bool repair);
    cWrkCal* GetWorkCalendar(LRBfWrapper& buffers);
    // Makes the master summary bar of an activity; its record id, 0 when it could not be made.
    UInt createSummaryBar(UInt activity);
    UInt findMasterSummaryBarID(UInt activity) const;

    // Links.
    void ProcessLink(Long successorUID, XML::CXMLObject* link);

    // Resources and rates.
    void ProcessResource(XML::CXMLObject* resource);
    void EnterResourceName(LRBfWrapper& buffers, cStr& name);
    bool IsDuplicateResourceName(LRBfWrapper& buffers, cStr& name);
    // The collation keys of the names the resources file holds, read from every record once
    // and kept up to date as the pass adds resources; false when a name has no key.
    bool ReadResourceNameKeys();
    void NoteResourceName(UInt resource);
    static void ReadType(XML::CXMLObject* resource, cStr& type);
    void ReadRatesRanges(XML::CXMLObject* resource, Long uid);
    static void ReadRates(XML::CXMLObject* element, std::string& costPerUse, std::string& standard,
                          std::string& overtime);
    void GetRatesForDateTime(const rMoment& moment, Long uid, cStr& costPerUse, cStr& standard,
                             cStr& overtime);
    void EnterRates(LRBfWrapper& buffers, cStr& costPerUse, cStr& standard, cStr& overtime);
    void EnterResourceCalendar(XML::CXMLObject* resource, LRBfWrapper& buffers);
    bool IsResourceMaterialType(UInt resource);

    // Assignments.
    void ProcessAssignment(XML::CXMLObject* assignment);
    static Long ReadResourceUID(XML::CXMLObject* element);
    static Long ReadTaskUID(XML::CXMLObject* element);
    void EnterSpotRates(cAssignment* assignment, cStr& costPerUse, cStr& standard, cStr& overtime);
    // As the assignment's document reads the rate text for the assignment's resource; while the
    // assignment pass runs, each resource's text is read once (the few rates of a file are given
    // to each of its many assignments).
    bool RateOfText(cAssignment* assignment, const cStr& text, rRsrcRateData& rate);
    void CalculateSpotAllocations(XML::CXMLObject* element, cAssignment* assignment, const cWrkCal* calendar);
    static void ReadTimephasedData(XML::CXMLObject* element, TimephasedData& data);

    // Gives the milestone style to the bars of no length that lack it; how many it gave it to, and
    // in placed how many of them are not displayable master summary bars.
    Long ApplyMilestoneStyle(Long* placed = nullptr);

    cVPlnDB* m_db = nullptr;
    XML::CXMLObject* m_xml = nullptr;
    std::map<UInt, Long> m_taskByActivity;
    std::map<Long, UInt> m_activityByTask;
    std::map<Long, UInt> m_barByTask;
    std::map<Long, UInt> m_resourceByUID;
    // While the resource pass runs: names equal by the text collation have equal keys, so a name
    // is found among all others by one look-up instead of a comparison with each.
    std::unordered_set<std::string> m_resourceNameKeys;
    bool m_resourceNameKeysRead = false;
    Long m_resourceHighID = 0;
    UInt m_resourceRecords = 0;
    UInt m_milestoneStyle = 0;
    bool m_keepTaskRows = true;
    bool m_linkTextsAfterTables = true;
    bool m_calculatesAgainForSummaryMilestones = false;
    // While the link pass runs with the bars' link texts waiting for their tables.
    bool m_linkTextsWaiting = false;
    // While the task pass runs, and m_keepTaskRows: the row buffers kept between its tasks.
    LRBfWrapper::Kept* m_taskRows = nullptr;
    std::map<Long, Utils::CalendarWeek> m_calendarWeeks;
    std::map<Long, Long> m_calendarByUID;
    std::map<Long, TaskInfo> m_taskInfo;
    std::map<std::string, Utils::ICustomColumn*> m_columnByFieldID;
    Utils::FieldTable m_taskFields;
    Utils::FieldTable m_resourceFields;
    std::map<Long, std::map<RateRange, Rates>> m_rates;
    // The moments of each resource's dated ranges (all but the first, undated one), in the order
    // of m_rates, read from their texts once; ok is false for a range whose texts are no moments.
    struct RangeEnds {
        rMoment from, to;
        bool ok = false;
    };
    std::map<Long, std::vector<RangeEnds>> m_rateEnds;
    struct ReadRate {
        bool ok = false;
        rRsrcRateData rate;
    };
    std::map<std::pair<UInt, std::u16string>, ReadRate> m_rateOfText;
    // While the assignment pass runs: whether each resource is a material, and the seconds each
    // work text reads as.
    std::unordered_map<UInt, bool> m_materialOf;
    std::unordered_map<std::string, Double> m_workOfText;
};

// Small readers shared by the pass files.
namespace ImportText {
XML::CXMLObject* Child(XML::CXMLObject* node, const char* tag);
// The child's text; false (text untouched) when there is no such child.
bool Text(XML::CXMLObject* node, const char* tag, std::string& text);
Long LongOf(const std::string& text);
Double DoubleOf(const std::string& text);
// Whether the child exists and reads exactly 1.
bool Flag(XML::CXMLObject* node, const char* tag);
// A year-month-day "T" time text as a moment; empty when it is not one.
rMoment MomentOf(const std::string& dateTime);
// A year-month-day text's day and a time text's minute, as Utils::DayNum and Utils::MinNum read
// them, kept as MomentOf keeps its moments.
Long DayOf(const std::string& date);
Int MinuteOf(const std::string& time);
// While one lives, MomentOf keeps the moment of each text it reads and answers a text it has
// read before from there: an import reads the same few dates over and over, and each reading
// goes through the general date and time parsers. Child then also keeps the tags of the children
// of the element it searched last, which must not change while the memo lives. The passes of one
// import make one.
class MomentMemo {
public:
    MomentMemo();
    ~MomentMemo();
    MomentMemo(const MomentMemo&) = delete;
    MomentMemo& operator=(const MomentMemo&) = delete;

private:
    MomentMemo* mOuter;
};
}  // namespace ImportText

}  // namespace ProjectXML
