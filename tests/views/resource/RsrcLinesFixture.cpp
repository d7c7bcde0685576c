/*
 * Builds a resource editor over the shared document after numbering the activities' names and
 * calculating the assignments, and offers helpers that shape its lines. The rectangle helpers and
 * the editor-based tests depend on the constructor having got past its null check, since the
 * editor is created last. Rows made here on demand stay in a map until the destructor releases
 * them.
 */
#include "views/resource/RsrcLinesFixture.h"

#include "core/date/rMoment.h"
#include "core/number/cNumLib.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/schedule/ScheduleEngineUtils.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/line/cRsrcDataBars.h"
#include "views/resource/row/cRsrcData.h"

RsrcLinesFixture::RsrcLinesFixture() {
    if (!doc || !report) return;
    // The program's number settings name the percent sign; the tests' locale set-up does not.
    if (cNumLib::mPercentSign.Str_Empty()) cNumLib::mPercentSign.Str_Cpy("%");
    for (size_t i = 0; i < bars.size(); ++i) NameActivityOf(bars[i], Long(i + 1));
    if (cAssignDB* store = doc->getAssignDB()) {
        for (UInt bar : bars) store->performScheduleCalculations(bar);
        store->performScheduleCalculations();
    }
    editor = new cRsrcSRE(host, doc, report);
    editor->SRE_VDate(false, false);
}

RsrcLinesFixture::~RsrcLinesFixture() {
    DISP_Obj(editor);
    for (auto& [resource, row] : ownRows) DISP_Obj(row);
}

cRsrcData* RsrcLinesFixture::RowOf(UInt resource) {
    if (cRsrcData* row = Row(resource)) return row;
    // The first request inserts a null entry and fills it through the reference, so later calls
    // return the same row and changes made to its views last.
    cRsrcData*& own = ownRows[resource];
    if (!own) own = new cRsrcData;
    return own;
}

cRsrcDataBars* RsrcLinesFixture::Bars(UInt resource) {
    cRsrcData* row = RowOf(resource);
    return row ? dynamic_cast<cRsrcDataBars*>(row->RsrcData_View(cRsrcData::kAssignmentBars)) : nullptr;
}

void RsrcLinesFixture::Expand(UInt resource, Int height) {
    cRsrcDataBars* bars = Bars(resource);
    if (!bars) return;
    // The flag has to be cleared as well, because a compacted line reports its compacted height
    // whatever the expanded one is.
    bars->RsrcDataView_Flag_Compacted(false);
    bars->RsrcDataView_Attr().mExpandedHeight = height;
}

void RsrcLinesFixture::NameActivityOf(UInt bar, Long n) {
    const UInt activity = doc->DB_Get_UInt(kBarsFile, kBarsFile, 27, bar);
    cStr name;
    name.Str_Cpy("Task ");
    name.Str_Cat(n);
    doc->DB_Put_ValueStr(kActivitiesFile, 2, activity, nullptr, &name);
}

void RsrcLinesFixture::SubLinesOf30() {
    report->RsrcSRpt_Set_ShowAlloc(false);
    for (UInt bar : bars) {
        UInt style = 0;
        // The cache is kept per style, so bars sharing a style write the same entry.
        doc->getBarStyleID(bar, style);
        cSRpt::BarCache& cache = report->SRpt_BarCache()[style];
        cache.valid = 1;
        cache.heightEqual = cache.heightRevised = cache.heightProgress = 30;
    }
}

UInt RsrcLinesFixture::AddAssignedBar(UInt resource, Long startDay, Long finishDay) {
    const UInt activity = doc->DB_File(kActivitiesFile)->File_New_RecID();
    const UInt bar = doc->DB_File(kBarsFile)->File_New_RecID();
    doc->DB_Set_Int(kBarsFile, 27, bar, Int(activity));
    doc->DB_Set_Int(kBarsFile, 24, bar, 9);
    doc->VPlnDB_Add_Activity_VisItem(activity, Int(kBarsFile), bar, 0);
    const rMoment origin = schedule->SRpt_StartMom();
    // Times are minutes of the day, 480 for 8:00 and 1020 for 17:00, and days count from the
    // schedule's start, so startDay 0 is its first day.
    const rMoment start(origin.day + startDay, 480), finish(origin.day + finishDay, 1020);
    doc->setScheduledStartMoment(bar, start);
    doc->setScheduledFinishMoment(bar, finish);
    Double d = 0.0;
    ScheduleEngineUtils::CalculateUnits(doc, bar, start, finish, d, doc->getDurationUnits());
    doc->setScheduledDuration(bar, d);
    doc->setRevisedDuration(bar, d);
    doc->setRevisedStartMoment(bar, start);
    doc->setRevisedFinishMoment(bar, finish);
    schedule->SRpt_Add_Record(activity, schedule->SRpt_RecDisTbl_NumLines() + 1, false, false, false);
    // The bar joins the list before it is named, so that the size counts it: after eight bars the
    // new one is "Task 9".
    bars.push_back(bar);
    NameActivityOf(bar, Long(bars.size()));
    if (cAssignDB* store = doc->getAssignDB()) {
        store->addAssignment(resource, bar, NilD, 1.0);
        store->performScheduleCalculations(bar);
    }
    return bar;
}

Rect RsrcLinesFixture::TitleRect(Int top, Int height) const {
    // The offset becomes a window coordinate: with the content starting at 50, top 10 and height
    // 30 give a rectangle from 60 to 90.
    top = Int(top + editor->SRE_ContRect().top);
    return Rect{top, 4, Int(top + height), 164};
}

Rect RsrcLinesFixture::TimelineRect(Int top, Int height) const {
    top = Int(top + editor->SRE_ContRect().top);
    const Rect sched = editor->SRE_SchedRect(cSRE::kSectMain);
    return Rect{top, sched.left, Int(top + height), sched.right};
}
