/*
 * Gives the edit commands their shared steps: copying a selection and restoring it, recalculating
 * the schedule, reading a link item and switching old-value recording. A recording command enters
 * itself for its document when it is initialised, and its destructor ends the recording only while
 * that entry still names it. The tables handed out are copies, so a command can restore a
 * selection after the view's own has changed.
 */
#include "document/commands/cOldValCmd.h"

#include <map>

#include "core/table/cVLT.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/items/rSchdlItem.h"
#include "document/links/cLinkStyle.h"

namespace {

// The command whose recording each document runs. A command built at the start of a drag is
// initialised while the previous one is still current; that one's disposal must not switch the
// new command's recording off.
std::map<const cVPlnDB*, const cOldValCmd*>& Recorders() {
    static std::map<const cVPlnDB*, const cOldValCmd*> recorders;
    return recorders;
}

}  // namespace

void Select_From_Old(const cVLT* copy, IEditCmdView* view, Int type) {
    if (!copy || !view || (type != kSel_Items && type != kSel_LinkItems)) return;
    // Table lines count from 1 and are taken last to first, so an empty table selects nothing.
    for (Long i = copy->mNumLines; i >= 1; --i) {
        rSelTL l;
        copy->Get_LData(i, &l);
        view->SRE_Flag_Item_Sel(type, l);
    }
}

cEditCmd::cEditCmd(IEditCmdView* view)
    : mEditView(view), mViewModel(view ? view->EditView_ViewModel() : nullptr) {}

void cEditCmd::Cmnd_Init(va_list) { Cmnd_Set_KeepOnSelChange(true); }

bool cEditCmd::EditCmd_Finish_Edits() {
    if (!mEditView || !mEditView->ENT_CUR_Util_SEL()) return false;
    mEditView->UNDO_CUR_Util_SEL();
    return true;
}

void cEditCmd::EditCmd_Recalc() {
    if (!mViewModel) return;
    mViewModel->calculateSchedule();
    mViewModel->calculateSummaryBars(true);
    mViewModel->calculateColumnSummaries();
    mViewModel->calculateGraphSummaries();
    mViewModel->calculateCriticalPath();
}

ZOV::RetainPointer<cVLT> cEditCmd::EditCmd_Copy_Sel() const {
    if (ZOV::RetainPointer<cVLT> copy = EditCmd_Copy_Table(mEditView ? mEditView->SRE_SelTbl() : nullptr))
        return copy;
    // With no view or no selection table the caller still gets an empty table of the right line
    // size, and can loop over it without a null test.
    return ZOV::RetainPointer<cVLT>::Adopt(new cVLT(Int(sizeof(rSelTL))));
}

ZOV::RetainPointer<cVLT> cEditCmd::EditCmd_Copy_Table(const cVLT* table) {
    if (table)
        if (auto* copy = dynamic_cast<cVLT*>(table->Clone())) return ZOV::RetainPointer<cVLT>::Adopt(copy);
    return ZOV::RetainPointer<cVLT>();
}

void cEditCmd::EditCmd_Reselect(const cVLT* copy, Int type) {
    if (!mEditView) return;
    // Cleared before anything is selected, so a null copy leaves the view with no selection.
    mEditView->Util_Undo_Sel();
    if (type != kSel_Rows) {
        Select_From_Old(copy, mEditView, type);
        return;
    }
    // The link commands act on selected rows too.
    for (Long i = copy ? copy->mNumLines : 0; i >= 1; --i) {
        rSelTL l;
        copy->Get_LData(i, &l);
        mEditView->SRE_Flag_Item_Sel(kSel_Rows, l);
    }
}

bool cEditCmd::EditCmd_Get_Link(Long line, UInt part, UInt item, rLnkItemRec* link, rLeaderTL* leader,
                                ZOV::RetainPointer<cLinkStyle>* style) const {
    *link = rLnkItemRec();
    if (!mViewModel || !mViewModel->SchedSRpt_Get_Item_Link(line, part, item, link)) return false;
    // Bar links and items without a leader leave the caller's leader and style as they were passed
    // in.
    if (link->kind != kBarsFile && link->leader) {
        *leader = *link->leader;
        *style = ZOV::RetainPointer<cLinkStyle>::Adopt(leader->style ? leader->style->LinkStyle_Duplicate()
                                                                     : new cLinkStyle);
        // The copied line still names the view model's style; the caller works with the duplicate
        // instead.
        leader->style = nullptr;
    }
    link->leader = nullptr;
    return true;
}

cOldValCmd::cOldValCmd(IEditCmdView* view) : cEditCmd(view) {}

cOldValCmd::~cOldValCmd() {
    auto& recorders = Recorders();
    auto it = recorders.find(mDoc);
    // If command B was initialised after A on one document, the entry names B: destroying A
    // returns here, and destroying B ends the recording. A command that never bound a document
    // returns here too. The document must outlive the command, as the pointer is used below.
    if (!mDoc || it == recorders.end() || it->second != this) return;
    recorders.erase(it);
    mDoc->VPlnDB_Activate_OldValMgr(false, true);
}

void cOldValCmd::Cmnd_Init(va_list args) {
    cEditCmd::Cmnd_Init(args);
    // The view's own document: the database manager's current one may be another window's.
    mDoc = mEditView ? mEditView->EditView_Document() : nullptr;
    if (!mDoc) return;
    // The manager has to exist before it can be switched on.
    if (!mDoc->VPlnDB_OldValMgr()) mDoc->VPlnDB_Build_OldValMgr();
    // Replaces the entry of an earlier command, which then no longer ends the recording.
    Recorders()[mDoc] = this;
    mDoc->VPlnDB_Activate_OldValMgr(true, true);
}

void cOldValCmd::OldValCmd_Recording(bool on) {
    // Unlike initialisation and destruction, this passes false for clearing, so a command can
    // pause and resume within one recording.
    if (mDoc) mDoc->VPlnDB_Activate_OldValMgr(on, false);
}
