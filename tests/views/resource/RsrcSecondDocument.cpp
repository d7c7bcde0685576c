/*
 * Makes a new document, puts its reports 1 and 2 on the same schedule units and opens an editor on
 * report 2.
 */
#include "views/resource/RsrcSecondDocument.h"

#include "core/obj/cObj.h"
#include "document/cVPlnDB.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/resource/cRsrcSRE.h"

namespace {

constexpr Int kSecondDocument_DayUnit = 2;

}  // namespace

RsrcSecondDocument::RsrcSecondDocument() {
    doc = viewstest::NewDocument();
    if (!doc) return;
    report = dynamic_cast<cRsrcSRpt*>(doc->DB_Rpt(2));
    if (auto* schedule = dynamic_cast<cSchedSRpt*>(doc->DB_Rpt(1)))
        schedule->SRpt_Set_SchedUnits(kSecondDocument_DayUnit);
    // Without the report the editor stays null, and AddResource and ResourceOn answer 0.
    if (!report) return;
    report->SRpt_Set_SchedUnits(kSecondDocument_DayUnit);
    editor = MakeResourceEditor(host, doc, report);
    editor->SRE_VDate(false, false);
}

RsrcSecondDocument::~RsrcSecondDocument() {
    // The editor goes first, since it was made on the document closed next.
    DISP_Obj(editor);
    viewstest::CloseDocument(doc);
}

UInt RsrcSecondDocument::AddResource(const wchar_t* name) { return report ? report->addResource(name) : 0; }

UInt RsrcSecondDocument::ResourceOn(Long line) const {
    return report && line >= 1 && line <= report->SRpt_RecDisTbl_NumLines()
               ? report->SRpt_RecDisTbl_RecID(line)
               : 0;
}
