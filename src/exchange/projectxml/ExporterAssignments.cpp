// The "Assignments" section: the assignments of every bar that is not a summary bar, with the
// split of their work into done and remaining work at the bar's completion point and, for
// shaped work, one TimephasedData per contour segment.
#include <string>

#include "core/log/W_Bug.h"
#include "core/xml/CXMLObject.h"
#include "core/xml/XMLStringUtilities.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/work/WorkRange.h"
#include "engine/work/WorkSchedule.h"
#include "exchange/projectxml/Exporter.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace ProjectXML {

namespace {

// Goes down the schedule's display lines, from each line to its activity, from the activity to its
// bars and from each bar to its assignments, then repeats this for the children of a collapsed
// activity. The overloads that take a node wrap it in an ElementOut, so both entry points share
// one walk. Task and resource UIDs are looked up in m_barToTask and m_resourceToUID, so the tasks
// and resources have to be written first, or the references come out as 0. m_assignmentUID numbers
// the assignments across the whole walk.
Long ExportAssignmentsContour(Long type) {
    switch (type) {
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        return 3;
    case 5:
        return 4;
    case 6:
        return 5;
    // The two numberings part here: 7 stays 7 and 8 becomes 6, so the table cannot be replaced by
    // subtracting one.
    case 7:
        return 7;
    case 8:
        return 6;
    case 9:
        return 8;
    // Type 1 ends up here along with any value not listed.
    default:
        return 0;
    }
}

}  // namespace

void Exporter::WriteAssignments(XML::CXMLObject* project) {
    if (!project) throw "Exporter::WriteAssignments: Project node is NULL";
    auto* assignments = new XML::CXMLGenericObject("Assignments");
    // Attached before the view model is looked up, so the project has an Assignments element,
    // though an empty one, even without a schedule.
    project->AddEmbeddedChild(assignments);
    cVPlnSRpt* schedule = scheduleModel();
    if (!schedule) return;
    // Display lines count from 1. A line whose record id is 0 is passed over, since the
    // per-activity overload throws on 0.
    for (Long n = 1; n <= schedule->SRpt_MstrRecDisTbl_NumLines(); ++n)
        if (UInt activity = schedule->SRpt_MstrRecDisTbl_RecID_From_MstrDisLNum(n))
            WriteAssignments(assignments, activity);
}

void Exporter::WriteAssignments(XML::CXMLObject* assignments, UInt activity) {
    ElementOut out(assignments);
    WriteAssignments(out, activity);
}

// Writes the activity's own bars first and then recurses into its children, so assignments follow
// the same depth-first order as TaskRows gives the tasks.
void Exporter::WriteAssignments(ElementOut& out, UInt activity) {
    if (activity == 0) throw "Exporter::WriteAssigments: recordID = 0 not valid";
    cAssignDB* store = m_db->getAssignDB();
    std::vector<UInt> bars;
    ItemTable(activity, 4, bars, true);
    for (UInt bar : bars) {
        // Without an assignment store the bars are passed over, but the walk still goes on to the
        // children below.
        if (!store || (m_db->VPlnDB_BarBits(bar) & kBarBit_Summary)) continue;
        const Long count = store->countResourcesAssigned(bar);
        // Positions within a bar start at 1, so the count itself is a valid position.
        for (Long i = 1; i <= count; ++i)
            if (cAssignment* assignment = store->getAssignmentByPosition(bar, i))
                WriteAssignment(out, assignment);
    }
    std::vector<UInt> children;
    CompactedChildren(activity, children);
    // CompactedChildren leaves the list empty unless the activity is collapsed, which ends the
    // recursion.
    for (UInt child : children) WriteAssignments(out, child);
}

void Exporter::WriteAssignment(cAssignment* assignment, XML::CXMLObject* assignments) {
    if (!assignment) throw "Exporter::WriteAssignment: assign is NULL";
    if (!assignments) throw "Exporter::WriteAssignment: Assignments node is NULL";
    ElementOut out(assignments);
    WriteAssignment(out, assignment);
}

// Makes two passes over the work schedule: the first finds the completion point and splits the
// work, the second groups ranges into segments and uses that point to set their type.
void Exporter::WriteAssignment(ElementOut& out, cAssignment* assignment) {
    if (!assignment) throw "Exporter::WriteAssignment: assign is NULL";
    const Double work = assignment->getWorkMinutes();
    const UInt bar = assignment->getBarID();
    const Double percent = XML::StringUtilities::DoubleFromString(GetDBValue(kBarsFile, 16, bar));
    // With 480 minutes of work at 75 percent, done is 360.
    const Double done = percent * work / 100.0;
    auto task = m_barToTask.find(bar);
    auto resource = m_resourceToUID.find(assignment->getResourceID());
    const Long taskUID = task == m_barToTask.end() ? 0 : task->second;
    const Long resourceUID = resource == m_resourceToUID.end() ? 0 : resource->second;

    out.Open("Assignment");
    // Kept in a local because each TimephasedData repeats the UID of its assignment.
    const Long uid = m_assignmentUID;
    out.Leaf("UID", uid);
    out.Leaf("TaskUID", taskUID);
    out.Leaf("ResourceUID", resourceUID);
    W_Bug("Task ID: ", taskUID);
    W_Bug("Reourrce ID: ", resourceUID);
    const WorkSchedule& schedule = assignment->getWorkSchedule();
    rMoment start, finish;
    schedule.getStartDate(start);
    schedule.getFinishDate(finish);

    // The completion point: where the summed durations of the ranges that carry effort reach the
    // completed work.
    Double actual = 0, remaining = 0, running = 0;
    // Stays true until the range holding the completion point is met; from then on every range
    // counts as remaining.
    bool before = true;
    rMoment completion;
    for (const WorkRange& range : schedule.getWorkScheduleTable()) {
        const Double s = range.getStartDurationMinute(), f = range.getFinishDurationMinute();
        const Double d = f - s, e = range.getPercentEffort();
        if (!before) {
            remaining += d * e;
            continue;
        }
        // A range without effort does not move the running total, so idle time between two working
        // ranges is not taken for completed work.
        if (e != 0) running += d;
        if (running < done) {
            actual += d * e;
            continue;
        }
        // The overshoot past done is taken back from the end of the range. With done 360 and
        // full-effort ranges 0 to 240 and 300 to 540, running reaches 480 in the second, so x is
        // 540 - 120 = 420; actual becomes 240 + 120 = 360 and remaining 120.
        const Double x = f - (running - done);
        if (x == f) {
            actual += d * e;
        } else {
            actual += (x - s) * e;
            remaining += (f - x) * e;
        }
        // With nothing done the completion point stays empty, and every segment below gets type 1.
        if (!IS_NilD(done) && done != 0) completion.set(x);
        before = false;
    }
    // Work done over every range: the completion point is the end of the last one.
    if (before && !IS_NilD(done) && done != 0 && !finish.isEmpty()) completion = finish;

    // The schema orders these elements by name.
    out.Leaf("ActualWork", BuildDuration(actual, UnitsManager::kWorkMinutes));
    out.Leaf("Finish", BuildDateTime(finish));
    out.Leaf("RemainingWork", BuildDuration(remaining, UnitsManager::kWorkMinutes));
    out.Leaf("Start", BuildDateTime(start));
    out.Leaf("Units", XML::StringUtilities::StringFromDouble(assignment->getPercentEffort(), 0, 0));
    out.Leaf("Work", BuildDuration(work, UnitsManager::kWorkMinutes));
    const Long contour = Long(assignment->getWorkContourType());
    out.Leaf("WorkContour", ExportAssignmentsContour(contour));
    if (contour != 1) {
        Long segment = 0;
        Double sum = 0;
        rMoment groupStart, groupFinish;
        bool open = false;
        // Captures by reference and so writes whatever the group variables hold at the call; it
        // has to run before they are set for the next group.
        auto Write = [&]() {
            out.Open("TimephasedData");
            // A segment counts as done when it ends at or before the completion point. One that
            // the point falls inside is still type 1.
            const bool isDone = !completion.isEmpty() && completion >= groupFinish;
            out.Leaf("Type", Long(isDone ? 2 : 1));
            out.Leaf("UID", uid);
            out.Leaf("Start", BuildDateTime(groupStart));
            out.Leaf("Finish", BuildDateTime(groupFinish));
            out.Leaf("Unit", Long(2));
            out.Leaf("Value", BuildDuration(sum, UnitsManager::kWorkMinutes));
            out.Close();
        };
        for (const WorkRange& range : schedule.getWorkScheduleTable()) {
            // A range of no length holds no work and no time: written, it would read back as a
            // period of its own (a whole day when it falls on midnight).
            if (range.getFinishDurationMinute() == range.getStartDurationMinute()) continue;
            rMoment s, f;
            s.set(range.getStartDurationMinute());
            f.set(range.getFinishDurationMinute());
            const Long ordinal = range.getOrdinal();
            // A range with the current ordinal, or with none, extends the open group. Ordinals 0,
            // 0, 1, 1 make two groups: the third range closes the first and raises segment to 1,
            // which the fourth then matches. If they start at 1, the first range takes the other
            // branch with no group open, so nothing is written early.
            if (ordinal == segment || ordinal == NilL) {
                sum += range.calculateWorkMinutes();
                groupFinish = f;
                if (groupStart.isEmpty()) groupStart = s;
                open = true;
            } else {
                if (open) Write();
                sum = range.calculateWorkMinutes();
                groupStart = s;
                groupFinish = f;
                open = true;
                ++segment;
            }
        }
        // The last group has no successor to close it. It is written if it holds work, whereas an
        // idle group between others is written by the loop with a zero value.
        if (open && sum != 0) Write();
    }
    out.Close();
    // Raised once the element is complete, so the next assignment gets the following number.
    ++m_assignmentUID;
}

}  // namespace ProjectXML
