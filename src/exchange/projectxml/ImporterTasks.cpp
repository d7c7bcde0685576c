/*
 * Enters the project's tasks as activity and bar rows and records which activity and bar belong to
 * which task UID; ProcessLink later relies on those maps and on the summary flag and start kept in
 * m_taskInfo. ProcessTask fills one pair of row buffers per task through the Enter methods and
 * commits it before it asks for the new record IDs. Work that concerns all rows, such as
 * renumbering and outline levels, waits until ProcessTasks has entered the last task. Within a
 * task the order matters: the calendar has to be in the bar buffer before the duration is
 * measured.
 */
#include <cstring>
#include <string>

#include "core/number/cNumLib.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLObject.h"
#include "database/buffer/cLRBf.h"
#include "database/db/rValue.h"
#include "database/hyperlink/cURLObj.h"
#include "database/objfield/cURLFld.h"
#include "document/buffer/cVPlnLRBf.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "engine/calendar/cWrkCal.h"
#include "exchange/LRBfWrapper.h"
#include "exchange/projectxml/FieldUtils.h"
#include "exchange/projectxml/Importer.h"
#include "exchange/projectxml/ImporterValues.h"
#include "exchange/projectxml/Utils.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace ProjectXML {

using namespace ImportText;

namespace {

// Bar fields the task pass writes.
enum : UInt {
    kTaskBarSchedDuration = 5,
    kTaskBarRevisedDuration = 10,
    kTaskBarActualStartDate = 11,
    kTaskBarActualStartTime = 12,
    kTaskBarActualFinishDate = 13,
    kTaskBarActualFinishTime = 14,
    kTaskBarPercentComplete = 16,
    kTaskBarConstraintType = 37,
    kTaskBarConstraintDate = 38,
    kTaskBarConstraintTime = 39,
    kTaskBarFixedCost = 46,
    kTaskBarWork = 47,
    kTaskBarCalendar = 59,
    kTaskBarEffortDriven = 60,
    kTaskBarIgnoreRsrcCalendars = 64,
};

// Project ConstraintType to the document's constraint type.
UInt TaskConstraintTypeOf(Long type) {
    // Indexed by the file's number, so 0 gives 1 and 4 gives 3. Numbers outside 0 to 7 give 1, one
    // of the two types that EnterConstraint stores without a date.
    static const UInt kTypes[] = {1, 2, 7, 8, 3, 5, 4, 6};
    return type >= 0 && type <= 7 ? kTypes[type] : 1;
}

cVPlnLRBf* TaskBarBuffer(LRBfWrapper& buffers) { return buffers.GetLRBf(kBarsFile); }

}  // namespace

void Importer::ProcessTasks(XML::CXMLObject* project) {
    if (!project) throw std::string("Importer::ProcessTasks: Project node is NULL");
    XML::CXMLObject* tasks = Child(project, "Tasks");
    if (!tasks) return;
    {
        // Every task enters an activity and a bar of the same fields and defaults, through the
        // same two row buffers.
        cLRBf::DefaultsMemo defaults;
        // The kept rows live in this block while m_taskRows points to them from the importer. The
        // pointer must be cleared on both ways out, the normal one and the throwing one, or it
        // would outlive them.
        LRBfWrapper::Kept rows;
        m_taskRows = m_keepTaskRows ? &rows : nullptr;
        try {
            for (XML::CXMLObject* task : tasks->GetObjects()) ProcessTask(task);
        } catch (...) {
            m_taskRows = nullptr;
            throw;
        }
        m_taskRows = nullptr;
    }
    // The rows were entered without renumbering each time (which costs a walk of every row per
    // row); the numbers, link columns and outline texts follow once here.
    if (IDocumentViewModel* schedule = m_db->VPlnDB_SchedViewModel()) {
        schedule->renumberLineNumField();
        schedule->renumberRowIDField();
        schedule->updateLinkColumnCalculations();
        schedule->updateParentTreeAndWBS();
    }
    // Outline levels, from the last row up: a level of 0 takes the level of the row below it.
    Long below = 1;
    // The walk goes by descending activity ID, which is taken as the order of the rows. Levels 1,
    // 0, 2 become 1, 2, 2, and a 0 in the last row becomes 1, the starting value of below.
    for (auto it = m_taskByActivity.rbegin(); it != m_taskByActivity.rend(); ++it) {
        TaskInfo& info = m_taskInfo[it->second];
        Long level = info.outlineLevel;
        if (level == 0) {
            level = below;
            // Written back so that m_taskInfo holds the level actually used and no longer the 0.
            info.outlineLevel = level;
        }
        below = level;
        // Level 1 is the top and needs no shift; level 3 is shifted by 2.
        if (level >= 2) m_db->VPlnDB_Shift_Activity_Level(it->first, Int(level - 1));
    }
}

// UID 0 is skipped. A null task is stored with its name alone, yet it still gets its places in the
// maps and its outline level.
void Importer::ProcessTask(XML::CXMLObject* task) {
    if (!task || task->GetXMLTag() != "Task")
        throw std::string("Importer::ProcessTask: could not find Task node");
    const Long uid = ReadUID(task);
    if (uid == 0) return;
    TaskInfo& info = m_taskInfo[uid];
    const bool null = IsNull(task);
    info.summary = IsSummary(task);
    cVPlnSRpt* schedule = scheduleModel();
    if (!schedule) return;
    std::string text;
    {
        LRBfWrapper buffers(schedule, kActivitiesFile, kBarsFile, m_taskRows);
        for (UInt file : {kActivitiesFile, kBarsFile})
            if (cVPlnLRBf* buffer = buffers.GetLRBf(file)) buffer->setVDateFlag(false);
        // The name as it was read (the parser's text is valid UTF-8): no round trip through UTF-8.
        cStr name;
        ReadName(task, name);
        if (cVPlnLRBf* activity = buffers.GetLRBf(kActivitiesFile))
            activity->setValue(kActivitiesFile, 2, nullptr, &name, nullptr);
        if (!null) {
            if (info.summary) {
                // A summary takes just its custom values and its start from the file. Duration,
                // constraint, work and the other bar fields are not entered for it.
                EnterSummaryTaskValues(task, buffers);
                if (Text(task, "Start", text)) info.start = MomentOf(text);
            } else if (Text(task, "Start", text)) {
                // A task without a Start does not get here and is stored with its name alone,
                // without custom values, notes or costs.
                info.start = MomentOf(text);
                info.elapsed = IsElapsedDuration(task);
                // Must come before EnterBarDuration, which reads the calendar back from the bar
                // buffer. In the other order the duration would be measured by the project's
                // calendar.
                EnterTaskCalendar(task, buffers);
                ReadBaseLines(task, uid, buffers);
                EnterConstraint(task, buffers);
                // The baseline flag is looked at here, after ReadBaseLines has run. When it is
                // set, the scheduled duration is not written by this call.
                EnterBarDuration(task, buffers, info.hasBaseline);
                EnterWork(task, buffers);
                EnterPercentComplete(task, buffers);
                EnterHyperlink(task, buffers);
                EnterNotes(task, buffers);
                EnterFixedCost(task, buffers);
                EnterCustomColumns(task, buffers);
                // A value of 1 is stored as 1 and any other as 2. Without the node the field is
                // not touched.
                if (Text(task, "EffortDriven", text))
                    ImportValues::PutShort(TaskBarBuffer(buffers), kBarsFile, kTaskBarEffortDriven,
                                           LongOf(text) == 1 ? 1 : 2);
            }
        }
        if (!buffers.Commit()) throw std::string("Importer::ProcessTask: " + buffers.failure());
    }
    // The committed row is taken to be the last line of the schedule's table, so this must run
    // before anything else adds a row.
    const UInt activity = schedule->SRpt_RecDisTbl_RecID(schedule->SRpt_RecDisTbl_NumLines());
    m_taskByActivity[activity] = uid;
    m_activityByTask[uid] = activity;
    const UInt bar = m_db->VPlnDB_Activity_VisBar_RecID(activity, 1);
    // 0 stands for "no bar"; ProcessLink tests for it before it links two bars.
    m_barByTask[uid] = bar == NilUI ? 0 : bar;
    // A summary with constraint type 4 or 7 gets a summary bar pinned to its start. Both are
    // stored as type 3, without going through TaskConstraintTypeOf. This has to wait for the
    // commit, because the bar is made for an existing activity ID.
    if (info.summary && !info.start.isEmpty() && Text(task, "ConstraintType", text) &&
        (LongOf(text) == 4 || LongOf(text) == 7)) {
        if (const UInt summaryBar = createSummaryBar(activity)) {
            m_db->setConstraintMoment(summaryBar, info.start);
            m_db->setConstraintType(summaryBar, 3);
        }
    }
    ReadOutlineLevel(task, info);
}

// Without the node the level stays as it is. ProcessTasks later replaces a 0 with the level of the
// row below.
void Importer::ReadOutlineLevel(XML::CXMLObject* task, TaskInfo& info) {
    std::string text;
    if (Text(task, "OutlineLevel", text)) info.outlineLevel = LongOf(text);
}

// The listed codes count as elapsed; other codes and a missing DurationFormat do not. The answer
// is kept in the task's info and does not alter the duration that EnterBarDuration works out.
bool Importer::IsElapsedDuration(XML::CXMLObject* task) {
    std::string text;
    if (!Text(task, "DurationFormat", text)) return false;
    switch (LongOf(text)) {
    case 4:
    case 6:
    case 8:
    case 10:
    case 12:
    case 20:
    case 36:
    case 38:
    case 40:
    case 42:
    case 44:
    case 52:
        return true;
    default:
        return false;
    }
}

void Importer::EnterTaskCalendar(XML::CXMLObject* task, LRBfWrapper& buffers) {
    std::string text;
    // A UID of 0 or less means that the task names no calendar. The field is then not written, and
    // GetWorkCalendar can fall back to the project's calendar.
    if (!Text(task, "CalendarUID", text) || LongOf(text) <= 0) return;
    const Long id = CalendarFor(LongOf(text), "Importer::EnterTaskCalendar: no calendar has the UID");
    if (!id) return;
    ImportValues::PutLong(TaskBarBuffer(buffers), kBarsFile, kTaskBarCalendar, id);
    // Entered along with the task's own calendar, and not read from a node of the file.
    ImportValues::PutShort(TaskBarBuffer(buffers), kBarsFile, kTaskBarIgnoreRsrcCalendars, 1);
}

void Importer::EnterConstraint(XML::CXMLObject* task, LRBfWrapper& buffers) {
    std::string text;
    if (!Text(task, "ConstraintType", text)) return;
    cVPlnLRBf* bar = TaskBarBuffer(buffers);
    UInt type = TaskConstraintTypeOf(LongOf(text));
    // Types 1 and 2 are stored without a date. The others need one: file type 4 becomes 3 with a
    // readable ConstraintDate, but falls back to 1 without it, and no date is written.
    if (type != 1 && type != 2) {
        const rMoment date = Text(task, "ConstraintDate", text) ? MomentOf(text) : rMoment();
        if (date.isEmpty())
            type = 1;
        else
            ImportValues::PutMoment(bar, kBarsFile, kTaskBarConstraintDate, kTaskBarConstraintTime, date);
    }
    ImportValues::PutShort(bar, kBarsFile, kTaskBarConstraintType, Int(type));
}

// Looks for the calendar in the bar buffer first and takes the project's when the field is nil or
// 0. The result is nullptr if the table does not hold the calendar, and EnterBarDuration then
// enters nothing.
cWrkCal* Importer::GetWorkCalendar(LRBfWrapper& buffers) {
    Long id = ImportValues::GetLong(TaskBarBuffer(buffers), kBarsFile, kTaskBarCalendar);
    if (id == NilL || id == 0) m_db->getProjectWorkCalendarId(kThisFileGUID, id);
    WorkCalendarDB* table = m_db->getWorkCalendarDB();
    return table->hasWorkCalendar(id) ? table->getWorkCalendar(id) : nullptr;
}

// The duration is measured between the dates on the task's calendar; the file's own duration text
// is not used.
void Importer::EnterBarDuration(XML::CXMLObject* task, LRBfWrapper& buffers, bool revisedOnly) {
    std::string text;
    rMoment start = Text(task, "Start", text) ? MomentOf(text) : rMoment();
    rMoment finish = Text(task, "Finish", text) ? MomentOf(text) : rMoment();
    // A finished task lasted from its actual start to its actual finish, whatever the planned
    // dates say: the duration entered must lead to the actual finish, or the schedule moves it.
    if (Text(task, "PercentComplete", text) && DoubleOf(text) >= 100) {
        const rMoment actualStart = Text(task, "ActualStart", text) ? MomentOf(text) : rMoment();
        const rMoment actualFinish = Text(task, "ActualFinish", text) ? MomentOf(text) : rMoment();
        // Both actual dates must be readable and in order. Otherwise the planned pair stays, so
        // the two pairs are never mixed.
        if (!actualStart.isEmpty() && !actualFinish.isEmpty() && !(actualFinish < actualStart)) {
            start = actualStart;
            finish = actualFinish;
        }
    }
    cWrkCal* calendar = GetWorkCalendar(buffers);
    if (!calendar) return;
    // A milestone within one day keeps its times as they are. Snapping one that starts and ends at
    // midnight would move the start forward and the finish to the end of the day, which could give
    // it the day's working time as its duration.
    const bool milestone =
        Flag(task, "Milestone") && !start.isEmpty() && !finish.isEmpty() && start.day == finish.day;
    if (!milestone) {
        // Midnight is treated as a date without a time. The start moves forward to working time,
        // while the finish is taken as the end of its own day, minute 1440, and snapped back from
        // there. Other times are used as given.
        if (!start.isEmpty() && start.minute == 0) calendar->snapDateForward(start);
        if (!finish.isEmpty() && finish.minute == 0) {
            finish.minute = 1440;
            calendar->snapDateBackward(finish);
        }
    }
    Double duration = NilD;
    // A missing date gives 0, and so does a calculation that leaves the duration nil, so nil is
    // not written to the fields.
    if (start.isEmpty() || finish.isEmpty())
        duration = 0;
    else
        calendar->calculateUnits(start, finish, duration, 4);
    if (duration == NilD) duration = 0;
    cVPlnLRBf* bar = TaskBarBuffer(buffers);
    ImportValues::PutDouble(bar, kBarsFile, kTaskBarRevisedDuration, duration);
    if (!revisedOnly) ImportValues::PutDouble(bar, kBarsFile, kTaskBarSchedDuration, duration);
}

void Importer::EnterWork(XML::CXMLObject* task, LRBfWrapper& buffers) {
    std::string text;
    if (!Text(task, "Work", text)) return;
    // The parsed duration is in seconds and the field takes hours: eight hours parse as 28800 and
    // are entered as 8. Zero or negative work is not entered.
    const Double hours = Utils::ParseDuration(text) / 3600.0;
    if (hours > 0) ImportValues::PutNumberText(TaskBarBuffer(buffers), kBarsFile, kTaskBarWork, hours, 5);
}

void Importer::EnterPercentComplete(XML::CXMLObject* task, LRBfWrapper& buffers) {
    // Without a PercentComplete node the task is entered as 0 percent.
    std::string text = "0";
    Text(task, "PercentComplete", text);
    cVPlnLRBf* bar = TaskBarBuffer(buffers);
    const Double percent = DoubleOf(text);
    ImportValues::PutDouble(bar, kBarsFile, kTaskBarPercentComplete, percent);
    // Actual dates follow the percentage. At 0 none are entered even if the file has them, at 50
    // just the actual start, and from 100 on the actual finish as well.
    if (percent <= 0) return;
    if (Text(task, "ActualStart", text)) {
        const rMoment m = MomentOf(text);
        if (!m.isEmpty())
            ImportValues::PutMoment(bar, kBarsFile, kTaskBarActualStartDate, kTaskBarActualStartTime, m);
    }
    if (percent >= 100 && Text(task, "ActualFinish", text)) {
        const rMoment m = MomentOf(text);
        if (!m.isEmpty())
            ImportValues::PutMoment(bar, kBarsFile, kTaskBarActualFinishDate, kTaskBarActualFinishTime, m);
    }
}

void Importer::EnterHyperlink(XML::CXMLObject* task, LRBfWrapper& buffers) {
    std::string text;
    if (!Text(task, "Hyperlink", text)) return;
    cVPlnLRBf* activity = buffers.GetLRBf(kActivitiesFile);
    auto* field = dynamic_cast<cURLFld*>(m_db->DB_Fld(kActivitiesFile, 700));
    if (!activity || !field) return;
    cURLObj* link = cURLFld::URLFld_GetObj_FromLRBF(field, activity, kActivitiesFile, 700, true);
    if (!link) return;
    cStr display;
    display.Str_Cpy(text);
    // The display name has to be set first, because the text is reused for the address below.
    link->URLObj_Set_DisplayNameStr(&display);
    if (Text(task, "HyperlinkAddress", text)) {
        std::string sub;
        // An address "page.htm" with the sub-address "part2" becomes "page.htm#part2". A
        // sub-address without an address is not read.
        if (Text(task, "HyperlinkSubAddress", sub)) text += "#" + sub;
        cStr address;
        address.Str_Cpy(text);
        link->URLObj_Set_AddressStr(&address);
    }
    // The buffer takes over the reference.
    activity->setObj(kActivitiesFile, 700, link);
}

void Importer::EnterNotes(XML::CXMLObject* task, LRBfWrapper& buffers) {
    std::string text;
    if (Text(task, "Notes", text))
        Utils::FieldUtils::SetVRLFieldValue(kActivitiesFile, 9, buffers, text, nullptr);
}

void Importer::EnterFixedCost(XML::CXMLObject* task, LRBfWrapper& buffers) {
    std::string text;
    // The file gives the cost in hundredths, so 12345 is entered as 123.45.
    if (Text(task, "FixedCost", text))
        ImportValues::PutNumberText(TaskBarBuffer(buffers), kBarsFile, kTaskBarFixedCost,
                                    DoubleOf(text) * 0.01, 2);
}

// Tries the activity's visible bars from number 1 upwards. The database's 0 or nil for a number
// past the last bar ends the loop; the result is then 0, upon which ProcessLink creates a bar.
UInt Importer::findMasterSummaryBarID(UInt activity) const {
    for (Long n = 1;; ++n) {
        const UInt bar = m_db->VPlnDB_Activity_VisBar_RecID(activity, n);
        if (bar == 0 || bar == NilUI) return 0;
        if (m_db->isMasterSummaryBar(bar)) return bar;
    }
}

// The bar takes the style held in the activity's record data, or style 0 if there is no schedule
// or no such data. An activity of 0 gives 0, so callers test the result before they use the bar.
UInt Importer::createSummaryBar(UInt activity) {
    if (!activity) return 0;
    UInt style = 0;
    if (cVPlnSRpt* schedule = scheduleModel())
        if (auto* data = dynamic_cast<cActData*>(schedule->VPlnSRpt_DB_RecData(activity)))
            style = data->SumBarStyle();
    return m_db->createSummaryBar(activity, style, true);
}

}  // namespace ProjectXML
