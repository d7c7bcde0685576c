// A finished drag in the resource view: the moved assignment bars written through the drag
// operations of the schedule-family editor, the grabbed bar's assignment taken to another
// sub-line, and moved text blocks and pictures; then the recalculation.
#include "core/table/cVLT.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/row/cRsrcData.h"
#include "views/schedule/editor/rItemTrackingData.h"

void cRsrcSRE::VPlnSRE_Move_BarMTbl_Bars(cVLT* table, Long line, UInt grabbedBar, Int mode, Int vertical) {
    cVPlnDB* db = utilDB();
    if (!db || !table || table->mNumLines == 0 || table->mSizeLine != Int(sizeof(rMoveBarTL))) return;
    const Int ends = mode & kItemTrk_MovesBoth;
    const bool oneEnd = ends == kItemTrk_MovesStart || ends == kItemTrk_MovesFinish;
    const bool revised = (mode & (kItemTrk_Scheduled | kItemTrk_Revised)) == kItemTrk_Revised;
    const bool scheduled = (mode & kItemTrk_Scheduled) != 0;
    for (Long i = 1; i <= table->mNumLines; ++i) {
        rMoveBarTL l;
        table->Get_LData(i, &l);
        if (l.minutes == 0 && vertical == 0) continue;
        if (!revised && !scheduled) continue;
        const bool wholeBar = db->isMilestoneBarStyle(l.bar) || !oneEnd;
        if (revised) {
            if (wholeBar)
                dragRevisedBar(l.bar, l.minutes);
            else
                dragRevisedBarPoint(l.bar, mode, l.minutes);
        } else if (wholeBar) {
            dragScheduledBar(l.bar, l.minutes);
        } else {
            dragScheduledBarPoint(l.bar, mode, l.minutes);
        }
    }
    // The resource view's vertical drag is already a number of sub-lines.
    if (line != NilL) RsrcSRE_Move_Assignment_SubLineOff(line, grabbedBar, vertical);
    recalculate(false, SummaryOrder::kColumnFirst);
}

void cRsrcSRE::RsrcSRE_Move_Assignment_SubLineOff(Long line, UInt bar, Int offset) {
    if (cRsrcData* row = RsrcSRE_RsrcData(line))
        row->RsrcData_Move_Assignment_SubLineOff(this, line, RsrcSRE_RecID(line), bar, offset);
}

void cRsrcSRE::VPlnSRE_Move_ItemMTbl_Items(cVLT* table, UInt, UInt, Int, Int) {
    cRsrcSRpt* report = RsrcSRpt();
    if (!report || !table || table->mNumLines == 0 || table->mSizeLine != Int(sizeof(rMoveItemTL))) return;
    for (Long i = 1; i <= table->mNumLines; ++i) {
        rMoveItemTL l;
        table->Get_LData(i, &l);
        // Items keep their place across the lines here: only the time moves.
        if (l.kind == kTextBlocksFile)
            report->moveEditText(l.id, 0, 0, l.minutes, 0);
        else if (l.kind == kPicturesFile)
            report->movePicture(l.id, 0, 0, l.minutes, 0);
    }
}
