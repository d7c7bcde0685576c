#include "support/GanttFixture.h"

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
