// The "Tasks" section: every activity in outline order (the activities hidden under a collapsed
// one right after it), one Task per bar, or one task without a bar.
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "core/text/cStr.h"
#include "core/xml/CXMLObject.h"
#include "core/xml/XMLStringUtilities.h"
#include "database/field/cFld.h"
#include "database/field/cTableFld.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "exchange/projectxml/Exporter.h"
#include "exchange/projectxml/Utils.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace ProjectXML {

namespace {

// Flattens the schedule into rows of an activity and a bar, and writes one Task per row with the
// next UID. TaskRows decides which bars count and WriteTask writes one of them. WriteTask derives
// outline numbers from m_outline and m_lastLevel, which carry over from row to row, so the rows
// must come in outline order. It also fills the maps between bars and task UIDs that the links and
// assignments look up later. The field readers defined here are shared by the other sections.
constexpr UInt kExportTasksItems = 4;
// The lines of the two fields differ in layout: those of field 4 hold a file number and an id,
// those of field 5 are read as ids alone, hence the barsOnly flag of ItemTable.
constexpr UInt kExportTasksCompacted = 5;

// Tells each of the eight units apart, unlike the project's DurationFormat: unit 3 gives 8 and
// unit 4 gives 7. An unknown unit is treated like unit 4.
Long ExportTasksDurationFormat(Long unit) {
    switch (unit) {
    case 1:
        return 6;
    case 2:
        return 5;
    case 3:
        return 8;
    case 4:
        return 7;
    case 5:
        return 10;
    case 6:
        return 9;
    case 7:
        return 12;
    case 8:
        return 11;
    default:
        return 7;
    }
}

// The table is indexed by type - 1, so type 3 gives "4". A type outside 1 to 8 gives an empty text
// instead of reading past the table.
const char* ExportTasksConstraint(Int type) {
    static const char* const kCodes[] = {"0", "1", "4", "6", "5", "7", "2", "3"};
    return type >= 1 && type <= 8 ? kCodes[type - 1] : "";
}

}  // namespace

// Null when there is no schedule view model or it is of another type, so callers that walk its
// lines test the result first.
cVPlnSRpt* Exporter::scheduleModel() const { return dynamic_cast<cVPlnSRpt*>(m_db->VPlnDB_SchedViewModel()); }

// Reads a field as UTF-8 display text. An unknown field throws, while an unknown record is left to
// the database call.
std::string Exporter::GetDBValue(UInt file, UInt field, UInt record) const {
    if (!m_db->DB_Fld(file, field)) throw "fld is NULL";
    cStr text;
    m_db->DB_Cpy_ValueStr(file, file, field, record, nullptr, &text);
    std::string out;
    text.Str_Get_UTF8string(out);
    return out;
}

// Joins a date field and a time field into one moment. The result is true whenever the call
// returns, so a missing date has to be detected with isEmpty() on the moment.
bool Exporter::GetDBMoment(UInt dateField, UInt timeField, UInt bar, rMoment& moment) const {
    cFld* date = m_db->DB_Fld(kBarsFile, dateField);
    if (!date) throw "dateFld is NULL";
    cFld* time = m_db->DB_Fld(kBarsFile, timeField);
    if (!time) throw "timefld is NULL";
    m_db->VPlnDB_Get_Moment(date, time, bar, &moment);
    return true;
}

std::string Exporter::BuildDuration(Double value, Long unit) const {
    std::string out;
    Utils::BuildDuration(m_db, value, UnitsManager::UnitType(unit), out);
    return out;
}

// Reads a table field as a list of 16-bit ids. The output is cleared first, so a missing field,
// record or table gives an empty list and not the caller's old contents.
void Exporter::ItemTable(UInt activity, UInt field, std::vector<UInt>& out, bool barsOnly) const {
    out.clear();
    auto* table = dynamic_cast<cTableFld*>(m_db->DB_Fld(kActivitiesFile, field));
    rVLT t;
    if (!table || !table->TableFld_Get_Tbl(activity, &t) || !t.firstLine) return;
    for (Long n = 0; n < t.numLines; ++n) {
        // Lines lie one after another, sizeLine bytes apart.
        const char* line = t.firstLine + Long(t.sizeLine) * n;
        uint16_t file = 0, id = 0;
        if (barsOnly) {
            // A line must hold both 16-bit numbers, four bytes in all, before they are copied;
            // with shorter lines the list stays empty.
            if (t.sizeLine < 4) return;
            // memcpy because a line may start at any address, where reading a 16-bit number
            // directly could be misaligned.
            std::memcpy(&file, line, 2);
            std::memcpy(&id, line + 2, 2);
            // The table can also name records of other files. Their ids could equal a bar's id, so
            // the file number decides.
            if (file == kBarsFile) out.push_back(id);
        } else {
            if (t.sizeLine < 2) return;
            std::memcpy(&id, line, 2);
            out.push_back(id);
        }
    }
}

void Exporter::CompactedChildren(UInt activity, std::vector<UInt>& out) const {
    out.clear();
    cVPlnSRpt* schedule = scheduleModel();
    if (!schedule) return;
    auto* data = dynamic_cast<cActData*>(schedule->VPlnSRpt_DB_RecData(activity));
    // Children of an activity that is not collapsed are left to the display lines; listing them
    // here as well would write them twice.
    if (!data || !data->ActData_Collapsed()) return;
    ItemTable(activity, kExportTasksCompacted, out, false);
}

void Exporter::WriteTasks(XML::CXMLObject* project) {
    if (!project) throw "Exporter::WriteTasks: Project node is NULL";
    auto* tasks = new XML::CXMLGenericObject("Tasks");
    project->AddEmbeddedChild(tasks);
    cVPlnSRpt* schedule = scheduleModel();
    if (!schedule) return;
    for (Long n = 1; n <= schedule->SRpt_MstrRecDisTbl_NumLines(); ++n)
        if (UInt activity = schedule->SRpt_MstrRecDisTbl_RecID_From_MstrDisLNum(n))
            WriteTasks(tasks, activity);
}

// All rows are fixed before the first is written, so numbering does not affect which bars are
// chosen.
void Exporter::WriteTasks(XML::CXMLObject* tasks, UInt activity) {
    std::vector<std::pair<UInt, UInt>> rows;
    TaskRows(activity, rows);
    for (const auto& [task, bar] : rows) tasks->AddEmbeddedChild(WriteTask(task, bar));
}

// Appends to rows without clearing it, since the recursion collects a whole collapsed branch in
// one list.
void Exporter::TaskRows(UInt activity, std::vector<std::pair<UInt, UInt>>& rows) const {
    if (activity == 0) throw "Exporter::WriteTasks: recordID = 0 not valid";
    std::vector<UInt> bars;
    ItemTable(activity, kExportTasksItems, bars, true);
    // A parent with bars of its own beside its summary bar is written once, with its own bars:
    // the summary bar follows the children and is made again when the file is read.
    bool ownBars = false;
    // True as soon as one bar is not a summary bar.
    for (UInt bar : bars) ownBars = ownBars || !(m_db->VPlnDB_BarBits(bar) & kBarBit_Summary);
    bool wrote = false;
    for (UInt bar : bars) {
        const Int bits = m_db->VPlnDB_BarBits(bar);
        // With a summary bar and a bar of its own, an activity gives one row, for its own bar.
        // With a visible summary bar alone it gives a row for that one. With a hidden summary bar
        // alone nothing is added here, and the row without a bar below stands in.
        if ((bits & kBarBit_Summary) && ((bits & kBarBit_Hidden) || ownBars)) continue;
        rows.emplace_back(activity, bar);
        wrote = true;
    }
    // Every activity gets at least one row, or it would vanish from the outline.
    if (!wrote) rows.emplace_back(activity, 0);
    std::vector<UInt> children;
    CompactedChildren(activity, children);
    for (UInt child : children) TaskRows(child, rows);
}

// Builds the task under a temporary holder and returns it detached, so the caller has to attach it
// or destroy it. Links are left out because the UIDs of predecessors further down are not known
// yet; they are added by Exporter::WriteLinks.
XML::CXMLObject* Exporter::WriteTask(UInt activity, UInt bar) {
    if (activity == 0) throw "Exporter::WriteTask: recID = 0 not allowed";
    XML::CXMLGenericObject holder("Tasks");
    ElementOut out(&holder);
    WriteTask(out, activity, bar, false);
    XML::CXMLObject* task = holder.GetFirstEmbeddedChild();
    // Must come before the return: the holder goes out of scope there, and the task has to outlive
    // it.
    holder.DetachEmbeddedChild(task);
    return task;
}

// Writes the elements in a fixed order; those that need a bar are left out when bar is 0.
void Exporter::WriteTask(ElementOut& out, UInt activity, UInt bar, bool withLinks) {
    if (activity == 0) throw "Exporter::WriteTask: recID = 0 not allowed";
    out.Open("Task");
    const Long uid = m_taskUID;
    // An activity with several bars has several tasks, and this entry then holds the UID of the
    // last one. The bar maps below are exact for each task.
    m_activityToTask[activity] = uid;
    m_taskToActivity[uid] = activity;

    Int level = m_db->VPlnDB_Activity_Level(activity);
    if (level < 1) level = 1;
    // Going deeper opens a new counter at 1; otherwise the deeper counters are dropped and the
    // last one left is raised. Levels 1, 2, 2, 1 give 1, 1.1, 1.2 and 2.
    if (m_outline.empty() || level > m_lastLevel) {
        m_outline.push_back(1);
    } else {
        while (Int(m_outline.size()) > level) m_outline.pop_back();
        ++m_outline.back();
    }
    m_lastLevel = level;

    const Long durationUnit = m_db->getDurationUnits();
    const Long workUnit = m_db->getWorkUnits();
    out.Leaf("UID", uid);
    out.Leaf("ID", uid);
    out.Leaf("Name", XML::StringUtilities::CRtoString(GetDBValue(kActivitiesFile, 2, activity), " - "));
    out.Leaf("Type", "0");
    // A task without a bar is marked as null and carries no dates, duration or work.
    out.Leaf("IsNull", bar ? "0" : "1");
    out.Leaf("WBS", GetDBValue(kActivitiesFile, 16, activity));
    out.Leaf("OutlineNumber", outlineString(m_outline));
    out.Leaf("OutlineLevel", Long(level));
    out.Leaf("Priority", bar ? GetDBValue(kBarsFile, 18, bar) : std::string("500"));
    Double duration = 0;
    rMoment m;
    if (bar) {
        GetDBMoment(6, 7, bar, m);
        out.Leaf("Start", BuildDateTime(m));
        GetDBMoment(8, 9, bar, m);
        out.Leaf("Finish", BuildDateTime(m));
        duration = m_db->DB_Get_Double(kBarsFile, kBarsFile, 10, bar);
        // A missing or negative duration becomes 0 here because the actual and remaining durations
        // below are computed from it.
        if (IS_NilD(duration) || duration < 0) duration = 0;
        out.Leaf("Duration", BuildDuration(duration, durationUnit));
        out.Leaf("DurationFormat", ExportTasksDurationFormat(durationUnit));
        const Double work = m_db->DB_Get_Double(kBarsFile, kBarsFile, 47, bar);
        if (!IS_NilD(work)) out.Leaf("Work", BuildDuration(work, workUnit));
        out.Leaf("EffortDriven", m_db->isEffortDriven(bar) ? "1" : "0");
        out.Leaf("Recurring", "0");
        out.Leaf("Estimated", "0");
        out.Leaf("Milestone", Long(m_db->isMilestoneBarStyle(bar) ? 1 : 0));
        out.Leaf("Summary", Long((m_db->VPlnDB_BarBits(bar) & kBarBit_Summary) ? 1 : 0));
        out.Leaf("Critical", m_db->DB_Get_Int(kBarsFile, kBarsFile, 44, bar) == 1 ? "1" : "0");
    }
    out.Leaf("IsSubproject", Long(0));
    out.Leaf("IsSubprojectReadOnly", Long(0));
    out.Leaf("ExternalTask", Long(0));
    if (bar) {
        // Each pair is a date field and its time field, in the same order as the tags below.
        const UInt dates[][2] = {{29, 30}, {31, 32}, {33, 34}, {35, 36}};
        const char* const tags[] = {"EarlyStart", "EarlyFinish", "LateStart", "LateFinish"};
        for (int i = 0; i < 4; ++i) {
            GetDBMoment(dates[i][0], dates[i][1], bar, m);
            out.Leaf(tags[i], BuildDateTime(m));
        }
        std::string money;
        const Double fixed = m_db->DB_Get_Double(kBarsFile, kBarsFile, 46, bar);
        if (!IS_NilD(fixed)) {
            Utils::BuildCurrency(fixed, money);
            out.Leaf("FixedCost", money);
        }
        out.Leaf("FixedCostAccrual", "2");
        Double percent = 0;
        m_db->getPercentComplete(bar, percent);
        if (IS_NilD(percent)) percent = 0;
        // rint follows the current rounding mode, by default to the nearest even number on a tie,
        // so 62.5 becomes 62.
        out.Leaf("PercentComplete", Long(std::rint(percent)));
        out.Leaf("PercentWorkComplete", Long(std::rint(percent)));
        // The schema has the cost after the percentages.
        const Double cost = m_db->DB_Get_Double(kBarsFile, kBarsFile, 45, bar);
        if (!IS_NilD(cost)) {
            Utils::BuildCurrency(cost, money);
            out.Leaf("Cost", money);
        }
        GetDBMoment(11, 12, bar, m);
        // An actual date is left out when empty, so a bar that has not started has no ActualStart.
        if (!m.isEmpty()) out.Leaf("ActualStart", BuildDateTime(m));
        GetDBMoment(13, 14, bar, m);
        if (!m.isEmpty()) out.Leaf("ActualFinish", BuildDateTime(m));
        Double actual = m_db->DB_Get_Double(kBarsFile, kBarsFile, 15, bar);
        // Without a stored actual duration it is derived from the percentage: 25 percent of 480
        // gives 120, which leaves 360 remaining.
        if (IS_NilD(actual)) actual = percent / 100.0 * duration;
        if (actual < 0) actual = 0;
        out.Leaf("ActualDuration", BuildDuration(actual, durationUnit));
        // Held at 0 when the actual duration exceeds the planned one.
        out.Leaf("RemainingDuration",
                 BuildDuration(duration - actual > 0 ? duration - actual : 0, durationUnit));
        out.Leaf("ConstraintType", ExportTasksConstraint(m_db->DB_Get_Int(kBarsFile, kBarsFile, 37, bar)));
        Long calendar = NilL;
        m_db->getTaskWorkCalendarId(bar, calendar);
        // -1 stands for a bar without a calendar of its own; any other id is looked up among the
        // calendars already numbered.
        out.Leaf("CalendarUID", calendar == NilL ? Long(-1) : CalendarUIDFor(calendar));
        GetDBMoment(38, 39, bar, m);
        if (!m.isEmpty()) out.Leaf("ConstraintDate", BuildDateTime(m));
        out.Leaf("LevelAssignments", "0");
        out.Leaf("LevelingCanSplit", "0");
        out.Leaf("LevelingDelay", "0");
        out.Leaf("IgnoreResourceCalendar", m_db->isIgnoreResourceCalendars(bar) ? "1" : "0");
    }
    out.Leaf("Notes", GetDBValue(kActivitiesFile, 9, activity));
    if (bar) {
        out.Leaf("HideBar", m_db->VPlnDB_Bar_Hidden(bar) ? "1" : "0");
        // A task without a bar never enters these maps, so WriteLink finds no bar for it and adds
        // no links.
        m_barToTask[bar] = uid;
        m_taskToBar[uid] = bar;
        // The schema puts the links before the custom values and baselines of the task.
        if (withLinks) WriteLinks(out, bar);
        cVPlnSRpt* schedule = scheduleModel();
        for (Utils::ICustomColumn* column : UsedColumns(m_taskColumns)) {
            std::string value;
            column->GetValue(schedule, activity, bar, value);
            if (column->IsValueLeftOut(value)) continue;
            out.Open("ExtendedAttribute");
            out.Leaf("UID", uid);
            out.Leaf("FieldID", column->GetProjectFieldID());
            out.Leaf("Value", value);
            out.Close();
        }
        WriteBaselines(out, bar);
    }
    out.Close();
    // Raised after the last use of the number, so the task, its map entries and its custom values
    // agree.
    ++m_taskUID;
}

// Writes baseline 0 from the scheduled dates, then those of the ten saved baselines that hold a
// value.
void Exporter::WriteBaselines(ElementOut& out, UInt bar) {
    const Long durationUnit = m_db->getDurationUnits();
    const Long workUnit = m_db->getWorkUnits();
    rMoment scheduledStart, scheduledFinish, revisedStart, revisedFinish;
    GetDBMoment(1, 2, bar, scheduledStart);
    GetDBMoment(3, 4, bar, scheduledFinish);
    GetDBMoment(6, 7, bar, revisedStart);
    GetDBMoment(8, 9, bar, revisedFinish);
    // The scheduled dates are worth a baseline when they differ from the dates written as Start
    // and Finish, fields 6 to 9; if both agree, number 0 is left out.
    if (scheduledStart != revisedStart || scheduledFinish != revisedFinish) {
        out.Open("Baseline");
        out.Leaf("Number", Long(0));
        out.Leaf("Start", BuildDateTime(scheduledStart));
        out.Leaf("Finish", BuildDateTime(scheduledFinish));
        out.Leaf("Duration", BuildDuration(m_db->DB_Get_Double(kBarsFile, kBarsFile, 5, bar), durationUnit));
        out.Close();
    }
    // Most bars have none of the ten saved baselines: the values are read first, and an element
    // is made only for a baseline that holds one.
    for (UInt n = 1; n <= 10; ++n) {
        rMoment start, finish;
        // Each value has a run of ten consecutive fields, so n is added to the number before the
        // run: baseline 1 has its start date in field 1310 and baseline 10 in field 1319.
        GetDBMoment(1309 + n, 1369 + n, bar, start);
        GetDBMoment(1429 + n, 1489 + n, bar, finish);
        const Double duration = m_db->DB_Get_Double(kBarsFile, kBarsFile, 1549 + n, bar);
        const Double work = m_db->DB_Get_Double(kBarsFile, kBarsFile, 1669 + n, bar);
        const Double cost = m_db->DB_Get_Double(kBarsFile, kBarsFile, 1609 + n, bar);
        // A stored 0 is not the nil value, so a baseline that holds nothing but a zero cost is
        // still written.
        if (start.isEmpty() && finish.isEmpty() && IS_NilD(duration) && IS_NilD(work) && IS_NilD(cost))
            continue;
        out.Open("Baseline");
        out.Leaf("Number", Long(n));
        // From here on each value is tested by itself, as a baseline may hold some of them and
        // lack others.
        if (!start.isEmpty()) out.Leaf("Start", BuildDateTime(start));
        if (!finish.isEmpty()) out.Leaf("Finish", BuildDateTime(finish));
        if (!IS_NilD(duration)) {
            out.Leaf("Duration", BuildDuration(duration, durationUnit));
            out.Leaf("DurationFormat", "7");
        }
        if (!IS_NilD(work)) out.Leaf("Work", BuildDuration(work, workUnit));
        if (!IS_NilD(cost)) {
            std::string money;
            Utils::BuildCurrency(cost, money);
            out.Leaf("Cost", money);
        }
        out.Close();
    }
}

}  // namespace ProjectXML
