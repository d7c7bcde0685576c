#include "document/commands/MoveCmds.h"

#include <cstring>

#include "core/table/cVLT.h"
#include "database/field/cCalcFld.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/links/cLinkStyle.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/work/WorkContour.h"

using ZOV::RetainPointer;

namespace {

// A copy of the table, or an empty one of the line size.
RetainPointer<cVLT> CopyOrEmpty(const cVLT* t, Int lineSize) {
    if (RetainPointer<cVLT> copy = cEditCmd::EditCmd_Copy_Table(t)) return copy;
    return RetainPointer<cVLT>::Adopt(new cVLT(lineSize));
}

}  // namespace

// ---- Moving items ----

namespace {

constexpr UInt kMoveCmds_BarActivity = 27;
constexpr UInt kMoveCmds_BarPredecessors = 57;
constexpr UInt kMoveCmds_BarSuccessors = 58;

// Values a move never changes, or that the document derives: calculated fields, stored
// objects, and a bar's link tables, whose lines have a twin in the bar at the other end.
bool MoveCmds_Skipped(UInt file, UInt field, cFld* f) {
    if (!f || dynamic_cast<cCalcFld*>(f) || f->Fld_Stores_Objects()) return true;
    return file == kBarsFile && (field == kMoveCmds_BarPredecessors || field == kMoveCmds_BarSuccessors);
}

bool MoveCmds_Same(const rValue& v, const std::vector<char>& bytes) {
    if (v.empty()) return bytes.empty();
    return size_t(v.size) == bytes.size() && std::memcmp(v.bytes(), bytes.data(), bytes.size()) == 0;
}

}  // namespace

void cCmdMoveItem::Cmnd_Init(va_list args) {
    cEditCmd::Cmnd_Init(args);
    for (Int& v : mMove) v = Int(va_arg(args, int));
    const cVLT* bars = va_arg(args, const cVLT*);
    const cVLT* items = va_arg(args, const cVLT*);
    mBars = CopyOrEmpty(bars, Int(sizeof(rMoveBarTL)));
    mItems = CopyOrEmpty(items, Int(sizeof(rMoveItemTL)));
    mSel = EditCmd_Copy_Sel();
    for (Long i = 1; i <= mBars->mNumLines; ++i) {
        rMoveBarTL l;
        mBars->Get_LData(i, &l);
        MoveItem_Record(kBarsFile, l.bar);
        MoveItem_Record_Work(l.bar);
    }
    for (Long i = 1; i <= mItems->mNumLines; ++i) {
        rMoveItemTL l;
        mItems->Get_LData(i, &l);
        MoveItem_Record(l.kind, l.id);
    }
}

void cCmdMoveItem::MoveItem_Record(UInt file, UInt record) {
    cVPlnDB* doc = mEditView ? mEditView->EditView_Document() : nullptr;
    const cFileObj* f = doc ? doc->DB_File(file) : nullptr;
    if (!f || record == 0 || f->File_Record_Free(record, nullptr)) return;
    for (Long p = 1; p <= f->File_NumFldPositions(); ++p) {
        const UInt field = f->File_Fld_ID(p);
        if (MoveCmds_Skipped(file, field, f->File_Fld(field))) continue;
        const rValue v = f->File_Get_Value(field, record, false);
        RecordedValue r{file, record, field, {}};
        if (!v.empty()) r.bytes.assign(v.bytes(), v.bytes() + v.size);
        mValues.push_back(std::move(r));
    }
}

void cCmdMoveItem::MoveItem_Record_Work(UInt bar) {
    cVPlnDB* doc = mEditView ? mEditView->EditView_Document() : nullptr;
    const cAssignDB* store = doc ? doc->getAssignDB() : nullptr;
    const cBarAssTbl* table = store ? store->getAssignedResources(bar) : nullptr;
    for (Long i = 1; table && i <= table->countAssignments(); ++i) {
        const cAssignment* a = table->getAssignmentByPosition(i);
        if (!a) continue;
        mWork.push_back(RecordedWork{bar, a->getResourceID(),
                                     std::make_shared<WorkContour>(a->getWorkContour()),
                                     table->getPendingMark()});
    }
}

void cCmdMoveItem::MoveItem_Restore_Work() const {
    cVPlnDB* doc = mEditView ? mEditView->EditView_Document() : nullptr;
    cAssignDB* store = doc ? doc->getAssignDB() : nullptr;
    if (!store) return;
    for (const RecordedWork& w : mWork) {
        cAssignment* a = store->getAssignment(w.bar, w.resource);
        if (!a) continue;
        a->setWorkContour(*w.contour);
        if (cBarAssTbl* table = store->getAssignedResources(w.bar)) table->setPendingMark(w.pendingMark);
        doc->VPlnDB_Manually_Update_For_AddDelMod_Assign(w.bar, w.resource);
    }
}

bool cCmdMoveItem::Cmnd_Undo() {
    if (!EditCmd_Finish_Edits()) return false;
    cVPlnDB* doc = mEditView->EditView_Document();
    // The work first: the document refreshes the bar's values that follow it, and the recorded
    // values put back below are the ones the bar had.
    MoveItem_Restore_Work();
    if (doc) {
        // A bar that changed rows goes back through a row buffer, which keeps the item tables of
        // both activities in step.
        for (const RecordedValue& r : mValues) {
            if (r.file != kBarsFile || r.field != kMoveCmds_BarActivity) continue;
            if (doc->DB_File_Record_Free(kBarsFile, r.record, nullptr)) continue;
            if (MoveCmds_Same(doc->DB_File(kBarsFile)->File_Get_Value(r.field, r.record, false), r.bytes))
                continue;
            UInt activity = 0;
            if (r.bytes.size() == sizeof activity) std::memcpy(&activity, r.bytes.data(), sizeof activity);
            auto b = RetainPointer<cSchedLRBf>::Adopt(new cSchedLRBf(doc, kBarsFile));
            b->load(r.record);
            b->setBarActivity(activity);
            b->enter();
        }
        for (const RecordedValue& r : mValues) {
            const cFileObj* f = doc->DB_File(r.file);
            if (!f || f->File_Record_Free(r.record, nullptr)) continue;
            if (MoveCmds_Same(f->File_Get_Value(r.field, r.record, false), r.bytes)) continue;
            doc->DB_Put_Value(r.file, r.field, r.record,
                              r.bytes.empty() ? rValue() : rValue(r.bytes.data(), 0, Long(r.bytes.size())));
        }
    }
    EditCmd_Recalc();
    EditCmd_Reselect(mSel.get(), kSel_Items);
    mEditView->invalidate();
    return true;
}

bool cCmdMoveItem::Cmnd_Redo() {
    if (!EditCmd_Finish_Edits()) return false;
    // The views' table processors move the selected items with the drag's vertical offset, and
    // write the tables' lines back: the move runs on the recorded selection and fresh copies.
    EditCmd_Reselect(mSel.get(), kSel_Items);
    RetainPointer<cVLT> bars = CopyOrEmpty(mBars.get(), Int(sizeof(rMoveBarTL)));
    RetainPointer<cVLT> items = CopyOrEmpty(mItems.get(), Int(sizeof(rMoveItemTL)));
    CLEAR_wABarIDTbl();
    mEditView->VPlnSRE_Move_Bar_Item_Tbls(bars.get(), items.get(), mMove);
    return true;
}

// ---- Moving a link or leader ----

void cCmdMoveLnkItem::Cmnd_Init(va_list args) {
    cEditCmd::Cmnd_Init(args);
    mLine = va_arg(args, Long);
    mPart = UInt(va_arg(args, int));
    mItem = UInt(va_arg(args, int));
    EditCmd_Get_Link(mLine, mPart, mItem, &mLink, &mLeader, &mStyle);
}

bool cCmdMoveLnkItem::Cmnd_Undo() {
    if (!EditCmd_Finish_Edits()) return false;
    rLnkItemRec present;
    rLeaderTL presentLeader;
    RetainPointer<cLinkStyle> presentStyle;
    if (!EditCmd_Get_Link(mLine, mPart, mItem, &present, &presentLeader, &presentStyle)) return true;
    cVPlnDB* doc = mEditView->EditView_Document();
    if ((mLink.kind == kTextBlocksFile || mLink.kind == kPicturesFile) && doc && mStyle) {
        rLeaderTL leader = mLeader;
        // The document's leader takes a copy of the style of its own.
        leader.style = mStyle->LinkStyle_Duplicate();
        doc->VPlnDB_Put_BlkLeader(mLink.kind, mLink.item, mLink.n, leader);
    } else if (mLink.kind == kBarsFile) {
        // The link now ends where the edit put it; it goes back to the recorded end.
        mEditView->SchedSRE_Move_BarLink(mLink.item, present.other, mLink.other, mLink.linkType, mLink.lag,
                                         mLink.lagCalendar);
    }
    mEditView->SRE_Sel_Item(kSel_LinkItems, LnkItem_SelTL(mLine, mPart, mItem));
    mLink = present;
    mLeader = presentLeader;
    mStyle = presentStyle;
    mEditView->invalidate();
    return true;
}

// ---- Shifting in time ----

void cCmdShiftItem::Cmnd_Init(va_list args) {
    cEditCmd::Cmnd_Init(args);
    if (const rMoment* offset = va_arg(args, const rMoment*)) mOffset = *offset;
    mDirection = Int(va_arg(args, int));
    mSel = EditCmd_Copy_Sel();
}

bool cCmdShiftItem::Cmnd_Undo() {
    if (!EditCmd_Finish_Edits()) return false;
    mDirection = mDirection ? 0 : 1;
    EditCmd_Reselect(mSel.get(), kSel_Items);
    mEditView->SchedSRE_Apply_Shift(mOffset, mDirection);
    return true;
}

// ---- Filling a bar ----

cCmdFillBar::Values cCmdFillBar::Read() const {
    Values v;
    if (cVPlnDB* doc = mEditView ? mEditView->EditView_Document() : nullptr) {
        doc->getPercentComplete(mBar, v.percent);
        doc->getActualStartMoment(mBar, v.actualStart);
        doc->getActualFinishMoment(mBar, v.actualFinish);
        doc->getActualDuration(mBar, v.actualDuration);
    }
    return v;
}

void cCmdFillBar::Cmnd_Init(va_list args) {
    cEditCmd::Cmnd_Init(args);
    mLine = va_arg(args, Long);
    mBar = UInt(va_arg(args, int));
    mValues = Read();
}

// Undo puts the recorded values back as they were: setting the percentage through the bar
// validation would complete the actual dates again; then the recalculation the edit ran. Redo
// makes the edit again.
bool cCmdFillBar::Cmnd_Undo() {
    if (!EditCmd_Finish_Edits()) return false;
    cVPlnDB* doc = mEditView->EditView_Document();
    const Values present = Read();
    if (mRedo) {
        mEditView->VPlnSRE_Set_Bar_PercentComplete(mBar, mValues.percent);
    } else {
        if (doc) {
            doc->setPercentComplete(mBar, mValues.percent);
            doc->setActualStartMoment(mBar, mValues.actualStart);
            doc->setActualFinishMoment(mBar, mValues.actualFinish);
            doc->setActualDuration(mBar, mValues.actualDuration);
        }
        if (IEditCmdViewModel* model = mEditView->EditView_ViewModel()) {
            model->calculateSchedule();
            model->calculateSummaryBars(false);
            model->calculateGraphSummaries();
            model->calculateColumnSummaries();
            model->calculateCriticalPath();
        }
    }
    mRedo = !mRedo;
    mValues = present;
    mEditView->invalidate();
    return true;
}
