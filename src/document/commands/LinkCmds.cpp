/*
 * Undo and redo for linking and unlinking bars, resetting bar dates, and freezing or hiding
 * columns. The commands work in two ways. Some exchange: undo swaps the state they hold with the
 * present one, so running the same code again reverses it. The others restore from the document's
 * old-value manager on undo and repeat the edit on redo. In both, Cmnd_Init must run while the
 * view still has the selection and state from before the edit.
 */
#include "document/commands/LinkCmds.h"

#include "core/log/W_Bug.h"
#include "core/table/cVLT.h"
#include "database/db/rValue.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/items/rSchdlItem.h"
#include "document/undo/cReLnkTbl.h"
#include "document/undo/cVPlnOldValMgr.h"
#include "engine/IEngineDocument.h"
#include "engine/links/rLink.h"

using ZOV::RetainPointer;

namespace {

// Fields of the bars file with a bar's stored predecessor and successor tables, which LinkFields
// keeps as raw bytes.
constexpr UInt kCngeSelBars_PredFld = 57, kCngeSelBars_SuccFld = 58;

// Every link of the bar: its successor links and, from each predecessor's side, its
// predecessor links; with leaders, also the leaders of text blocks and pictures that end at it
// (unlinking a bar takes those too, linking leaves them).
void AddBarLinks(cReLnkTbl* table, cVPlnDB* doc, UInt bar, bool leaders) {
    table->ReLnkTbl_AddBarLink(bar, NilUI, true, true);
    PredecessorsTable preds;
    doc->getPredecessorsTable(bar, preds);
    for (Long i = 1; i <= preds.mNumLines; ++i) {
        const rPredLinkTL l = preds.Line(i);
        // A link is entered from its source: if bar 3 precedes bar 5, the call for bar 5 is (3,
        // 5).
        if (l.file == kBarsFile)
            table->ReLnkTbl_AddBarLink(l.id, bar, true, true);
        else if (leaders && (l.file == kTextBlocksFile || l.file == kPicturesFile))
            table->ReLnkTbl_AddBlkLeader(l.file, l.id, bar, true, true, false, 0);
    }
}

// The bars of the row's activity that linking and unlinking a row touch: all but its summary
// bars, whose links come from the activity's children.
std::vector<UInt> RowBars(cVPlnDB* doc, const IEditCmdViewModel* model, Long line) {
    std::vector<UInt> bars;
    // Both 0 and NilUI count as a line without an activity and give an empty list.
    const UInt activity = model ? model->lineRecord(line) : 0;
    if (!doc || activity == 0 || activity == NilUI) return bars;
    Long count = 0;
    const rRowItemTL* items = doc->getActivityItemLines(activity, count);
    for (Long i = 0; items && i < count; ++i)
        if (items[i].file == Int(kBarsFile) && !doc->isSummaryBar(items[i].id)) bars.push_back(items[i].id);
    return bars;
}

}  // namespace

// ---- Linking the selected bars ----

RetainPointer<cReLnkTbl> cCmdCngeSelBars::RecordLinks() const {
    auto table = RetainPointer<cReLnkTbl>::Adopt(new cReLnkTbl(mDoc));
    if (!mDoc) return table;
    // The label decides this at init and at each later exchange, so both recordings cover the same
    // kinds of link.
    const bool leaders = Cmnd_LabelIndex() == kUndoLabelUnLnkBar;
    for (Long i = 1; i <= mSel->mNumLines; ++i) {
        rSelTL l;
        mSel->Get_LData(i, &l);
        if (mSelType == kSel_Items) {
            // The number of the bars file doubles as the item kind of a bar in a selection line.
            if (l.a == kBarsFile)
                AddBarLinks(table.get(), mDoc, l.b, leaders);
            else
                W_Bug("cCmdCngeSelBars: an item that is not a bar is not recorded");
            continue;
        }
        if (mSelType == kSel_Rows) {
            for (UInt bar : RowBars(mDoc, mViewModel, l.line)) AddBarLinks(table.get(), mDoc, bar, leaders);
            continue;
        }
        if (mSelType != kSel_LinkItems || !mViewModel) continue;
        rLnkItemRec link;
        // A link item that the view model no longer finds adds nothing to the table.
        if (!mViewModel->SchedSRpt_Get_Item_Link(l.line, l.a, l.b, &link)) continue;
        if (link.kind == kBarsFile) {
            table->ReLnkTbl_AddBarLink(link.item, link.other, true, true);
        } else if (link.leader) {
            // A leader to a moment has no target item, so MaxUI fills that place and the flag
            // tells the two cases apart; n picks the leader among those of its item.
            const bool toMoment = link.leader->kind == kLeader_ToMoment;
            table->ReLnkTbl_AddBlkLeader(link.kind, link.item,
                                         toMoment ? UInt(MaxUI) : link.leader->toItem.target, true, true,
                                         toMoment, link.n);
        }
    }
    return table;
}

// A link is stored with both of its bars, so a change to the selected bars also alters bars
// outside the selection. That is why every record in use is copied.
std::vector<cCmdCngeSelBars::LinkFields> cCmdCngeSelBars::RecordLinkFields() const {
    std::vector<LinkFields> out;
    cFileObj* bars = mDoc ? mDoc->DB_File(kBarsFile) : nullptr;
    if (!bars) return out;
    auto bytes = [&](UInt field, UInt bar) {
        rValue v;
        mDoc->DB_Get_Value(kBarsFile, kBarsFile, field, bar, false, v);
        return v.empty() ? std::vector<char>() : std::vector<char>(v.bytes(), v.bytes() + v.size);
    };
    // UInt has 16 bits: if the highest id were 65535, the increment would wrap to 0 and the first
    // test alone would never end the loop.
    for (UInt bar = 1; bar <= bars->File_Highest_RecID() && bar != 0; ++bar) {
        if (bars->File_Record_Free(bar, nullptr)) continue;
        out.push_back(LinkFields{bar, bytes(kCngeSelBars_PredFld, bar), bytes(kCngeSelBars_SuccFld, bar)});
    }
    return out;
}

void cCmdCngeSelBars::RestoreLinkFields(const std::vector<LinkFields>& fields) const {
    cFileObj* bars = mDoc ? mDoc->DB_File(kBarsFile) : nullptr;
    if (!bars) return;
    auto put = [&](UInt field, UInt bar, const std::vector<char>& b) {
        // An empty copy is written as an empty value, not skipped, so a bar that had no links when
        // recorded loses those it has gained since.
        const rValue v = b.empty() ? rValue() : rValue(b.data(), 0, Long(b.size()));
        mDoc->DB_Put_Value(kBarsFile, field, bar, v);
    };
    for (const LinkFields& f : fields) {
        if (bars->File_Record_Free(f.bar, nullptr)) continue;
        put(kCngeSelBars_PredFld, f.bar, f.pred);
        put(kCngeSelBars_SuccFld, f.bar, f.succ);
    }
}

void cCmdCngeSelBars::Cmnd_Init(va_list args) {
    cEditCmd::Cmnd_Init(args);
    mDoc = mEditView ? mEditView->EditView_Document() : nullptr;
    mSelType = mEditView ? mEditView->SRE_SelType() : 0;
    // RecordLinks reads mDoc, mSelType and mSel, so all three must be set before it is called.
    mSel = EditCmd_Copy_Sel();
    mTable = RecordLinks();
    mLinkFields = RecordLinkFields();
}

bool cCmdCngeSelBars::Cmnd_Undo() {
    if (!EditCmd_Finish_Edits()) return false;
    if (!mDoc || !mTable) return false;
    // The command acts on its own selection again, link items as well as items and rows.
    if (mSelType == kSel_Items || mSelType == kSel_Rows || mSelType == kSel_LinkItems)
        EditCmd_Reselect(mSel.get(), mSelType);
    // The present links have to be read before the unlinking below removes them. After linking bar
    // 3 to bar 5, the first undo records that link here and removes it; the next run finds none,
    // and relinks 3 to 5 from mTable.
    RetainPointer<cReLnkTbl> present = RecordLinks();
    std::vector<LinkFields> presentFields = RecordLinkFields();
    // The Unlink command's flavour takes away what it took the first time (leaders to the bars
    // with their links) and leaves a schedule that follows the links it gives back.
    const bool unlinking = Cmnd_LabelIndex() == kUndoLabelUnLnkBar;
    if (unlinking) {
        mEditView->SchedSRE_Do_Sel_Link_Op(1, 0, false);
    } else {
        mEditView->SchedSRE_Do_Sel_Link_Op(false);
    }
    mTable->ReLnkTbl_ReLink(mViewModel);
    // Must come after the relinking, which adds lines at the ends of the tables; the recorded
    // bytes then overwrite them in their old order.
    RestoreLinkFields(mLinkFields);
    if (unlinking) EditCmd_Recalc();
    mTable = present;
    mLinkFields = std::move(presentFields);
    return true;
}

// ---- Unlinking ----

void cCmdUnLnkBar::Cmnd_Init(va_list args) {
    cOldValCmd::Cmnd_Init(args);
    mSelType = mEditView ? mEditView->SRE_SelType() : 0;
    mSel = EditCmd_Copy_Sel();
}

bool cCmdUnLnkBar::Cmnd_Undo() {
    if (!mDoc || !mDoc->VPlnDB_OldValMgr()) return false;
    // Recording stays off while the links are put back; a return added before it is switched on
    // again would leave it off.
    OldValCmd_Recording(false);
    mDoc->VPlnDB_OldValMgr()->OldValMgr_ReLnkTbl()->ReLnkTbl_ReLink(mViewModel);
    // The dates follow the links given back.
    EditCmd_Recalc();
    OldValCmd_Recording(true);
    return true;
}

bool cCmdUnLnkBar::Cmnd_Redo() {
    if (!EditCmd_Finish_Edits()) return false;
    // Emptied before the unlinking, which records the removed links anew for the next undo.
    if (mDoc) mDoc->VPlnDB_Clear_OldValMgr_OldVals();
    // The same unlinking as the first time: a link item is deleted as a link item, and a bar's
    // leaders go with its links.
    const bool ownType = mSelType == kSel_LinkItems || mSelType == kSel_Rows;
    EditCmd_Reselect(mSel.get(), ownType ? mSelType : Int(kSel_Items));
    mEditView->SchedSRE_Do_Sel_Link_Op(1, 0, false);
    return true;
}

// ---- Resetting dates ----

void cCmdResetDates::Cmnd_Init(va_list args) {
    cOldValCmd::Cmnd_Init(args);
    // Int is narrower than int and is promoted when passed through the variable arguments, so it
    // must be read as int. The revised flag comes first.
    mRevised = Char(va_arg(args, int) != 0);
    mActual = Char(va_arg(args, int) != 0);
    mSelType = mEditView ? mEditView->SRE_SelType() : 0;
    mSel = EditCmd_Copy_Sel();
}

bool cCmdResetDates::Cmnd_Undo() {
    if (!mDoc || !mEditView) return false;
    OldValCmd_Recording(false);
    EditCmd_Reselect(mSel.get(), mSelType);
    mDoc->VPlnDB_Enter_OldValMgr(mViewModel);
    mEditView->SRE_Inval_Lines();
    OldValCmd_Recording(true);
    return true;
}

// Runs the reset again with the two stored flags instead of keeping the new dates; the old values
// are cleared first so that this run's records stand alone.
bool cCmdResetDates::Cmnd_Redo() {
    if (!mEditView) return false;
    if (mDoc) mDoc->VPlnDB_Clear_OldValMgr_OldVals();
    EditCmd_Reselect(mSel.get(), mSelType);
    mEditView->VPlnSRE_Reset_Bar_Dates(mRevised != 0, mActual != 0);
    return true;
}

// ---- Columns ----

void cCmdFreezeCol::Cmnd_Init(va_list args) {
    cEditCmd::Cmnd_Init(args);
    mColumn = va_arg(args, Long);
}

bool cCmdFreezeCol::Cmnd_Undo() {
    if (!EditCmd_Finish_Edits()) return false;
    // The call returns the column frozen until now, which becomes the next value to set: with
    // column 3 frozen and 0 held, undo unfreezes and keeps 3, and the next run freezes 3 again.
    if (mViewModel) mColumn = mViewModel->SRpt_Freeze_RptColumn(mColumn);
    return true;
}

void cCmdHideCol::Cmnd_Init(va_list args) {
    cEditCmd::Cmnd_Init(args);
    for (Int& v : mLayout) v = Int(va_arg(args, int));
    mViewValue = va_arg(args, Long);
    mColumns = EditCmd_Copy_Table(va_arg(args, const cVLT*));
}

bool cCmdHideCol::Cmnd_Undo() {
    if (!EditCmd_Finish_Edits()) return false;
    if (!mViewModel) return true;
    // Holds a reference to the model's present table, so that it outlives its replacement in the
    // next line.
    RetainPointer<cVLT> present(mViewModel->SRpt_ColTbl());
    if (mColumns) mViewModel->SRpt_Set_ColTbl(mColumns.get());
    mColumns = present;
    Int layout[3] = {};
    // Read before the recorded values are set, since these would otherwise overwrite what the next
    // run needs.
    mViewModel->SRpt_LayoutValues(layout);
    mViewModel->SRpt_Set_LayoutValues(mLayout);
    for (int i = 0; i < 3; ++i) mLayout[i] = layout[i];
    const Long value = mEditView->EditView_HideColValue();
    mEditView->EditView_Set_HideColValue(mViewValue);
    mViewValue = value;
    // Refreshes only once table, layout and view value have all been exchanged, so no view is
    // updated from a mixture of old and new.
    mViewModel->SRpt_VDate_All_SREs();
    return true;
}
