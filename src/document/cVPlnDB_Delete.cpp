// Deleting a bar with what depends on it.
#include "document/cVPlnDB.h"
#include "document/undo/cReLnkTbl.h"
#include "document/undo/cVPlnOldValMgr.h"
#include "engine/assign/cAssignDB.h"
#include "engine/links/rLink.h"

// Unhooks a bar from its neighbours' link tables and clears its resource assignments. It does
// nothing for bar 0 or a record already free.
void cVPlnDB::VPlnDB_Delete_Bar_Dependants(UInt bar) {
    if (bar == 0 || !DB_File(kBarsFile) || DB_File_Record_Free(kBarsFile, bar, nullptr)) return;
    // Null when old values are not being recorded; the link notes for undo are then skipped.
    cReLnkTbl* relink = mRecordOldVals && mOldValMgr ? mOldValMgr->OldValMgr_ReLnkTbl() : nullptr;
    SuccessorsTable succs;
    PredecessorsTable preds;
    // Both tables are fetched before any edit, so the loops below follow the links as they stood.
    getSuccessorsTable(bar, succs);
    getPredecessorsTable(bar, preds);
    if (relink) {
        relink->ReLnkTbl_Unfinal_Bar(bar);
        // The bar's end follows the id it gets back; the other end stays as it is.
        relink->ReLnkTbl_AddBarLink(bar, NilUI, false, true);
        for (Long i = 1; i <= preds.mNumLines; ++i) {
            const rPredLinkTL l = preds.Line(i);
            if (l.file == kBarsFile) relink->ReLnkTbl_AddBarLink(l.id, bar, true, false);
        }
    }
    for (Long i = 1; i <= succs.mNumLines; ++i) {
        const UInt other = succs.Line(i).bar;
        PredecessorsTable back;
        getPredecessorsTable(other, back);
        for (Long j = back.mNumLines; j >= 1; --j)
            if (back.Line(j).file == kBarsFile && back.Line(j).id == bar) back.Del_Line(j);
        // An emptied table is stored as no table.
        setPredecessorsTable(other, back);
    }
    for (Long i = 1; i <= preds.mNumLines; ++i) {
        const rPredLinkTL l = preds.Line(i);
        // A predecessor line can point into another file, where its id is not a bar.
        if (l.file != kBarsFile) continue;
        SuccessorsTable forward;
        getSuccessorsTable(l.id, forward);
        for (Long j = forward.mNumLines; j >= 1; --j)
            if (forward.Line(j).bar == bar) forward.Del_Line(j);
        setSuccessorsTable(l.id, forward);
    }
    if (mAssignDB && mAssignDB->hasResourcesAssigned(bar)) {
        // The flag is shared state, so its earlier value is put back after the clearing.
        const bool was = mRecordReassignments;
        mRecordReassignments = relink != nullptr;
        mAssignDB->clearAssignedResources(bar);
        mRecordReassignments = was;
    }
}
