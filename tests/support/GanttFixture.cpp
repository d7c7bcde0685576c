#include "support/GanttFixture.h"

#include <vector>

#include "core/date/rMoment.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/items/rSchdlItem.h"
#include "engine/links/rLink.h"
#include "viewmodel/report/TimelineUnits.h"
#include "viewmodel/text/ItemDefaults.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

GanttFixture::GanttFixture(NewDocumentFn newDocument, CloseDocumentFn closeDocument)
    : doc(newDocument()), mClose(closeDocument) {
    if (doc) report = dynamic_cast<cSchedSRpt*>(doc->DB_Rpt(1));
}

GanttFixture::~GanttFixture() {
    DISP_Obj(editor);
    if (mClose) mClose(doc);
}

void GanttFixture::MakeEditor() {
    DISP_Obj(editor);
    editor = MakeScheduleEditor(host, doc, report);
}

UInt GanttFixture::AddActivityWithBar(Long startDay, Long finishDay) {
    const UInt activity = doc->DB_File(kActivitiesFile)->File_New_RecID();
    const UInt bar = AddBarToActivity(activity, startDay, finishDay);
    report->SRpt_Add_Record(activity, report->SRpt_RecDisTbl_NumLines() + 1, false, false, false);
    return bar;
}

UInt GanttFixture::AddBarToActivity(UInt activity, Long startDay, Long finishDay) {
    const UInt bar = doc->DB_File(kBarsFile)->File_New_RecID();
    doc->DB_Set_Int(kBarsFile, 27, bar, Int(activity));
    doc->DB_Set_Int(kBarsFile, 24, bar, 9);
    doc->VPlnDB_Add_Activity_VisItem(activity, Int(kBarsFile), bar, 0);
    const rMoment origin = report->SRpt_StartMom();
    doc->setScheduledStartMoment(bar, rMoment(origin.day + startDay, 480));
    doc->setScheduledFinishMoment(bar, rMoment(origin.day + finishDay, 1020));
    return bar;
}

UInt GanttFixture::AddEmptyActivity() {
    const UInt activity = doc->DB_File(kActivitiesFile)->File_New_RecID();
    report->SRpt_Add_Record(activity, report->SRpt_RecDisTbl_NumLines() + 1, false, false, false);
    return activity;
}

void GanttFixture::LinkFinishToStart(UInt predecessor, UInt successor) {
    SuccessorsTable succ;
    doc->getSuccessorsTable(predecessor, succ);
    rSuccLinkTL s;
    s.bar = successor;
    s.link.type = kLink_FinishToStart;
    succ.Append(s);
    doc->setSuccessorsTable(predecessor, succ);
    PredecessorsTable pred;
    doc->getPredecessorsTable(successor, pred);
    rPredLinkTL p;
    p.file = UInt(kBarsFile);
    p.id = predecessor;
    p.link.type = kLink_FinishToStart;
    pred.Append(p);
    doc->setPredecessorsTable(successor, pred);
}

namespace {
void GanttFixture_PlaceItem(cVPlnDB* doc, cSchedSRpt* report, UInt file, UInt id, UInt activity,
                            Long startDay, Int vOffset) {
    const rMoment origin = report->SRpt_StartMom();
    doc->DB_Set_Long(file, 1, id, origin.day + startDay);
    doc->DB_Set_Int(file, 2, id, 480);
    doc->DB_Set_Int(file, 3, id, vOffset);
    doc->DB_Set_Int(file, 6, id, Int(activity));
    doc->VPlnDB_Add_Activity_VisItem(activity, Int(file), id, 0);
}
}  // namespace

UInt GanttFixture::AddTextBlock(UInt activity, Long startDay, Int vOffset, Int height, Int width,
                                const char* text, bool rowClip) {
    const UInt id = doc->DB_File(kTextBlocksFile)->File_New_RecID();
    rTxtItem item;
    GET_DFLT_TxtItem(&item);
    item.header.position.v = height;
    item.header.position.h = width;
    // The high byte's bit 0 of the placement word confines the item to its row.
    item.header.placement = Int(rowClip ? 0x100 : 0);
    doc->DB_Put_Value(kTextBlocksFile, 4, id, rValue(&item, 0, sizeof item));
    const cStr s(text);
    doc->DB_Put_ValueStr(kTextBlocksFile, 5, id, nullptr, &s);
    GanttFixture_PlaceItem(doc, report, kTextBlocksFile, id, activity, startDay, vOffset);
    return id;
}

UInt GanttFixture::AddPicture(UInt activity, Long startDay, Int vOffset, Int height, Int width) {
    const UInt id = doc->DB_File(kPicturesFile)->File_New_RecID();
    rPictItem item;
    GET_DFLT_SchedItem(&item, Int(sizeof item));
    item.header.position.v = height;
    item.header.position.h = width;
    item.kind = kPict_Platform;
    doc->DB_Put_Value(kPicturesFile, 4, id, rValue(&item, 0, sizeof item));
    GanttFixture_PlaceItem(doc, report, kPicturesFile, id, activity, startDay, vOffset);
    return id;
}

GanttFixture::ABC GanttFixture::BuildABC(Long lineOfB) {
    ABC abc;
    // A new document's report starts with records of its own; A is to be on line 1.
    for (Long line = report->SRpt_RecDisTbl_NumLines(); line >= 1; --line)
        report->SRpt_Remove_Record(report->SRpt_RecDisTbl_RecID(line), line, false, false, false);
    report->SRpt_Set_SchedUnits(kUnitDays);
    report->SRpt_Set_HthDfltLine(18, true, false);
    report->SchedSRpt_ShowHide_Links(true);
    abc.barA = AddActivityWithBar(1, 5);
    abc.activityA = report->SRpt_RecDisTbl_RecID(report->SRpt_RecDisTbl_NumLines());
    const bool far = lineOfB > 3;
    if (!far) {
        abc.barB = AddActivityWithBar(6, 9);
        abc.activityB = report->SRpt_RecDisTbl_RecID(report->SRpt_RecDisTbl_NumLines());
    }
    abc.barC = AddActivityWithBar(10, 12);
    abc.activityC = report->SRpt_RecDisTbl_RecID(report->SRpt_RecDisTbl_NumLines());
    if (far) {
        while (report->SRpt_RecDisTbl_NumLines() < lineOfB - 1) AddEmptyActivity();
        abc.barB = AddActivityWithBar(6, 9);
        abc.activityB = report->SRpt_RecDisTbl_RecID(report->SRpt_RecDisTbl_NumLines());
    }
    LinkFinishToStart(abc.barA, abc.barB);
    LinkFinishToStart(abc.barB, abc.barC);
    abc.textBlock = AddTextBlock(abc.activityA, 2, 2, 30, 60, "Note on A", false);
    doc->VPlnDB_Put_BlkLeader(kTextBlocksFile, abc.textBlock, 0, abc.barB, 1, NilI, nullptr);
    abc.picture = AddPicture(abc.activityC, 13, 2, 14, 24);
    MakeEditor();
    editor->SRE_VDate(false, false);
    return abc;
}

Long GanttFixture::LineOf(UInt activity) const {
    for (Long line = 1; line <= report->SRpt_RecDisTbl_NumLines(); ++line)
        if (report->SRpt_RecDisTbl_RecID(line) == activity) return line;
    return 0;
}

void GanttFixture::BuildMany(Long n) {
    for (Long line = report->SRpt_RecDisTbl_NumLines(); line >= 1; --line)
        report->SRpt_Remove_Record(report->SRpt_RecDisTbl_RecID(line), line, false, false, false);
    report->SRpt_Set_SchedUnits(kUnitDays);
    report->SRpt_Set_HthDfltLine(18, true, false);
    report->SchedSRpt_ShowHide_Links(true);
    const rMoment origin = report->SRpt_StartMom();
    std::vector<UInt> activities(static_cast<size_t>(n)), bars(static_cast<size_t>(n));
    for (Long i = 0; i < n; ++i) {
        const UInt activity = doc->DB_File(kActivitiesFile)->File_New_RecID();
        const UInt bar = doc->DB_File(kBarsFile)->File_New_RecID();
        doc->DB_Set_Int(kBarsFile, 27, bar, Int(activity));
        doc->DB_Set_Int(kBarsFile, 24, bar, 9);
        doc->VPlnDB_Add_Activity_VisItem(activity, Int(kBarsFile), bar, 0);
        const Long day = origin.day + 1 + (i % 60);
        doc->setScheduledStartMoment(bar, rMoment(day, 480));
        doc->setScheduledFinishMoment(bar, rMoment(day + 2, 1020));
        activities[size_t(i)] = activity;
        bars[size_t(i)] = bar;
    }
    for (Long i = 0; i < n; ++i) {
        SuccessorsTable succ;
        PredecessorsTable pred;
        auto succOf = [&](Long j) {
            rSuccLinkTL s;
            s.bar = bars[size_t(j)];
            s.link.type = kLink_FinishToStart;
            succ.Append(s);
        };
        auto predOf = [&](Long j) {
            rPredLinkTL p;
            p.file = UInt(kBarsFile);
            p.id = bars[size_t(j)];
            p.link.type = kLink_FinishToStart;
            pred.Append(p);
        };
        if (i + 1 < n) succOf(i + 1);
        if (i % 7 == 0 && i + 40 < n) succOf(i + 40);
        if (i >= 1) predOf(i - 1);
        if (i >= 40 && (i - 40) % 7 == 0) predOf(i - 40);
        if (succ.mNumLines > 0) doc->setSuccessorsTable(bars[size_t(i)], succ);
        if (pred.mNumLines > 0) doc->setPredecessorsTable(bars[size_t(i)], pred);
        if (i % 100 == 50)
            AddTextBlock(activities[size_t(i)], 1 + (i % 60), 4, 30, 70, "Hanging note", false);
    }
    report->SRpt_RecDisTbl()->Set_NumLines(n);
    report->SRpt_Replace_RecDisTbl_Records(activities.data(), n);
    report->SRpt_Adj_TotHthLines(report->SRpt_TotHthLines() + n * 18, report->SRpt_TotHthLines());
    report->SRpt_Inval_LineTops();
    MakeEditor();
    editor->SRE_VDate(false, false);
}
