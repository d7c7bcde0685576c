/*
 * Implements the Gantt editor's handling of its line record buffer and of outline levels. Loading
 * a cell runs the base load and then caches the activity's level in the buffer; placing the main
 * column's cell editor reads that level back, or asks the view model when the buffer holds another
 * line or file.
 */
#include "views/schedule/gantt/cSchedSRE.h"

#include "database/buffer/cLRBf.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/undo/cReLnkTbl.h"
#include "graphics/geometry/Geometry.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewmodel/sort/cVPlnSort.h"
#include "viewmodel/vplan/cSchedSRpt.h"

cSchedSRE::cSchedSRE(IUtilViewHost& host, cVPlnDB* db, cSchedSRpt* report) : cVPlnSRE(host, db, report) {}

cSchedSRE::~cSchedSRE() { DISP_Obj(mCurReLnkTbl); }

cSRptLRBf* cSchedSRE::getLRBf(UInt file) {
    // A buffer of the same master file is reused with whatever it has loaded; another file
    // replaces it, which invalidates pointers obtained earlier.
    if (!mLRBf || mLRBf->LRBf_MasterFile() != file) SRE_Rebuild_LRBf(file);
    return mLRBf;
}

cSchedSRE* cSchedSRE::frontScheduleView(bool displayedOnly) {
    ICommandChainHost* host = CommandChainHost_Get();
    CommandHandler* window = host ? host->FrontDocumentWindow() : nullptr;
    if (!window) return nullptr;
    CommandHandler* view =
        displayedOnly ? host->DisplayedMainUtil(window) : host->ScheduleReportEditor(window);
    // The cast gives null when the displayed view is of another kind.
    return dynamic_cast<cSchedSRE*>(view);
}

void cSchedSRE::SRE_Rebuild_LRBf(UInt file) {
    cSRptLRBf* fresh = SRE_SRpt() ? SRE_SRpt()->SRpt_Build_LRBf(file) : nullptr;
    DISP_Obj(mLRBf);
    mLRBf = fresh;
    // Display lines count from 1, so 0 marks the new buffer as not loaded.
    mLoadedLine = 0;
}

void cSchedSRE::SRE_Load_LRBf_For_Cell(Long line, Long column, Long cellLine) {
    cVPlnSRE::SRE_Load_LRBf_For_Cell(line, column, cellLine);
    auto* buffer = dynamic_cast<cSchedLRBf*>(mLRBf);
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (buffer && report) buffer->setActivityLevel(report->findActivityLevel(line));
}

void cSchedSRE::SRE_VDate_TE_Cell_Rect_For_Outline(Long line, Long column, Rect* r) {
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (!r || !report || !report->SRpt_ColNum_Is_Main(column)) return;
    Int level = 0;
    auto* buffer = dynamic_cast<cSchedLRBf*>(mLRBf);
    // The cached level counts only for the line it was loaded for.
    if (buffer && mLoadedLine == line && buffer->LRBf_MasterFile() == kActivitiesFile)
        level = buffer->getActivityLevel();
    else
        level = report->SchedSRpt_Activity_Level(line);
    // Level 1 is not indented: with an indent of 10, level 3 moves the left edge by 20.
    if (level > 1) r->left = Int(r->left + (level - 1) * Long(report->VPlnSRpt_OutlineIndent()));
}

cVPlnSort* cSchedSRE::VPlnSRE_Build_Selection_Sort(Int direction) {
    cVPlnSort* sort = cVPlnSRE::VPlnSRE_Build_Selection_Sort(direction);
    if (sort) sort->VPlnSort_Set_KeepOutline(true);
    return sort;
}

cSchedSRE* MakeScheduleEditor(IUtilViewHost& host, cVPlnDB* db, cSchedSRpt* report) {
    return new cSchedSRE(host, db, report);
}
