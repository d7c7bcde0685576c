#include "support/GanttFixture.h"

#include "core/date/rMoment.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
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
    const UInt bar = doc->DB_File(kBarsFile)->File_New_RecID();
    doc->DB_Set_Int(kBarsFile, 27, bar, Int(activity));
    doc->DB_Set_Int(kBarsFile, 24, bar, 9);
    doc->VPlnDB_Add_Activity_VisItem(activity, Int(kBarsFile), bar, 0);
    const rMoment origin = report->SRpt_StartMom();
    doc->setScheduledStartMoment(bar, rMoment(origin.day + startDay, 480));
    doc->setScheduledFinishMoment(bar, rMoment(origin.day + finishDay, 1020));
    report->SRpt_Add_Record(activity, report->SRpt_RecDisTbl_NumLines() + 1, false, false, false);
    return bar;
}
