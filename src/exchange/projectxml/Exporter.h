// The Microsoft Project XML writer: builds the whole "Project" element tree of one schedule
// document in memory, section by section (project settings, calendars), and then writes it in
// one piece. Sections hand results to later ones through maps from document ids to the
// file's UIDs. A section refuses by throwing a text; Go catches it and the export fails.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/cTypes.h"
#include "core/date/rMoment.h"
#include "exchange/projectxml/CustomColumn.h"

class cAssignment;
class cFileInfo;
class cStr;
class cVPlnDB;
class cVPlnSRpt;
class cWrkCal;
struct rWrkDay;
namespace XML {
class CXMLObject;
}

namespace ProjectXML {

// Where the exporter puts the elements of a Task or an Assignment: into a tree of generic
// elements, or straight into the file's text with the very bytes WriteText writes for that tree
// (the file needs no element made and freed for each value). Elements without attributes only.
class ElementOut {
public:
    // The elements become the last children of parent.
    explicit ElementOut(XML::CXMLObject* parent);
    // The elements are appended to text, indented by depth tabs.
    ElementOut(std::string& text, size_t depth);
    ElementOut(const ElementOut&) = delete;
    ElementOut& operator=(const ElementOut&) = delete;

    // An element holding only the text.
    void Leaf(const char* tag, const std::string& text);
    void Leaf(const char* tag, const char* text);
    void Leaf(const char* tag, Long value);
    // An element whose children follow until its Close.
    void Open(const char* tag);
    void Close();

private:
    void Leaf(const char* tag, const char* text, size_t size);

    XML::CXMLObject* mParent = nullptr;
    std::vector<XML::CXMLObject*> mOpen;
    std::string* mText = nullptr;
    size_t mDepth = 0;
    // In text: each open element's tag and where its body starts.
    std::vector<std::pair<const char*, size_t>> mOpenText;
};

class Exporter {
public:
    // Writes the document (null: none, the result is false) to the file; takes over the file
    // information and releases it. On failure alert (801, 194) is shown and the result is false.
    static bool Export(cVPlnDB* document, cFileInfo* file, bool quiet);

    Exporter(cVPlnDB* document, cFileInfo* file);
    virtual ~Exporter();
    Exporter(const Exporter&) = delete;
    Exporter& operator=(const Exporter&) = delete;

    // Builds the tree and writes the file; false on any failure, the destination unchanged.
    bool Go();
    // Builds the tree only; the caller owns the result. Throws a text on failure.
    XML::CXMLObject* BuildTree();
    // Writes text to path through a temporary file in the same folder, flushed and renamed over
    // path; on failure the temporary file is removed and path is left as it was.
    static bool WriteFileSafely(const std::string& path, const std::string& text);
    // Appends the text of a tree of generic elements exactly as the XML document writer writes
    // it (the declaration, then every element indented by tabs), without going through a stream.
    static void WriteText(const XML::CXMLObject* root, std::string& out);

    // Sections.
    void WriteProject(XML::CXMLObject* project);
    void WriteCalendars(XML::CXMLObject* project);
    void WriteTasks(XML::CXMLObject* project);
    void WriteTasks(XML::CXMLObject* tasks, UInt activity);
    // The Task element of one bar of the activity (0: a task without a bar); the caller owns it.
    XML::CXMLObject* WriteTask(UInt activity, UInt bar);
    void WriteLinks(XML::CXMLObject* project);
    // The PredecessorLink elements of one Task element.
    void WriteLink(XML::CXMLObject* task);
    // The PredecessorLink elements of the bar.
    void WriteLinks(ElementOut& out, UInt bar);
    void WriteResources(XML::CXMLObject* project);
    void WriteResource(UInt resource, XML::CXMLObject* resources);
    void WriteAssignments(XML::CXMLObject* project);
    void WriteAssignments(XML::CXMLObject* assignments, UInt activity);
    void WriteAssignment(cAssignment* assignment, XML::CXMLObject* assignments);
    // The Task element of one bar of the activity (0: a task without a bar), with its links
    // when withLinks.
    void WriteTask(ElementOut& out, UInt activity, UInt bar, bool withLinks);
    void WriteAssignment(ElementOut& out, cAssignment* assignment);

    // Calendars.
    Long WriteBaseCalendar(XML::CXMLObject* calendars, const cWrkCal* calendar);
    void WriteResourceCalendar(XML::CXMLObject* calendars, const cWrkCal* calendar);
    void WriteCalendarTypicalDays(XML::CXMLObject* weekDays, const cWrkCal* calendar);
    void WriteCalendarNonTypicalDays(XML::CXMLObject* weekDays, const cWrkCal* calendar);
    void WriteCalendarWorkDay(XML::CXMLObject* weekDay, const rWrkDay& day);

    // Value forms shared by the sections.
    static void AddTag(XML::CXMLObject* parent, const std::string& tag, Long value);
    static void AddTag(XML::CXMLObject* parent, const std::string& tag, const std::string& value);
    static void AddTag(XML::CXMLObject* parent, const std::string& tag, const cStr& value);
    static void AddTag(XML::CXMLObject* parent, const std::string& tag, const char* value) {
        AddTag(parent, tag, std::string(value ? value : ""));
    }
    static std::string BuildDateTime(const rMoment& m);
    static std::string BuildTime(Int minuteOfDay);
    static std::string outlineString(const std::vector<Int>& counters);

    const std::map<Long, Long>& calendarMap() const { return m_calendarMap; }
    const std::map<Long, Long>& activityToTask() const { return m_activityToTask; }
    const std::map<Long, Long>& barToTask() const { return m_barToTask; }

private:
    Long CalendarUIDFor(Long calendarId) const;
    cVPlnSRpt* scheduleModel() const;
    // The display text of a document value.
    std::string GetDBValue(UInt file, UInt field, UInt record) const;
    bool GetDBMoment(UInt dateField, UInt timeField, UInt bar, rMoment& moment) const;
    std::string BuildDuration(Double value, Long unit) const;
    // The bars of an activity's item table, or (barsOnly false) the ids of a 2-byte table.
    void ItemTable(UInt activity, UInt field, std::vector<UInt>& out, bool barsOnly) const;
    // The activities hidden under a collapsed activity, in outline order.
    void CompactedChildren(UInt activity, std::vector<UInt>& out) const;
    // The (activity, bar) pairs the Task elements of an activity and the activities hidden under
    // it are written for, in the file's order; bar 0 is a task without a bar.
    void TaskRows(UInt activity, std::vector<std::pair<UInt, UInt>>& rows) const;
    // The file's text of the whole document, the Task and Assignment elements written straight
    // into it (the same bytes as the tree BuildTree makes, written by WriteText).
    void WriteDocumentText(std::string& out);
    void WriteBaselines(ElementOut& out, UInt bar);
    // The assignments of the activity's bars and of the activities hidden under it.
    void WriteAssignments(ElementOut& out, UInt activity);
    // The resource's name without list separators.
    std::string GetResourceName(UInt resource) const;
    std::string GetRateText(UInt field, UInt resource) const;
    // The columns of the table that hold something, in the table's order. Worked out once an
    // export: the export only reads the document, and a flag column's answer reads every record.
    const std::vector<Utils::ICustomColumn*>& UsedColumns(const Utils::FieldTable& table);

    Utils::FieldTable m_taskColumns;
    Utils::FieldTable m_resourceColumns;
    cVPlnDB* m_db;
    cFileInfo* m_file;
    std::map<Long, Long> m_calendarMap;
    Long m_calendarUID = 1;
    std::map<Long, Long> m_activityToTask, m_taskToActivity, m_barToTask, m_taskToBar;
    Long m_taskUID = 1;
    std::vector<Int> m_outline;
    Int m_lastLevel = 0;
    std::map<Long, Long> m_resourceToUID, m_uidToResource;
    Long m_resourceUID = 1;
    Long m_assignmentUID = 1;
    std::map<const Utils::FieldTable*, std::vector<Utils::ICustomColumn*>> m_usedColumns;
};

}  // namespace ProjectXML
