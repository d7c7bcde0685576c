/*
 * Stands in for the view and view model behind the edit commands: edits are applied to a real
 * document and many of the calls are noted as text in mCalls, so the outcome can be read from
 * both. The helpers at the top read and patch raw field bytes, and the methods below build on
 * them. View methods take their targets from the selection table mSel, usually through the copy
 * that Selection() returns, and send bar link changes to the view model. mCalls exists separately
 * in the view and in the view model, so the order of calls between the two is not recorded. Line,
 * link and locator numbers start at 1, while the vectors behind them start at 0.
 */
#include "document/commands/EditCmdSpies.h"

#include <algorithm>
#include <cstring>

#include "document/items/rSchdlItem.h"
#include "document/undo/cReLnkTbl.h"
#include "document/undo/cVPlnOldValMgr.h"
#include "engine/assign/cAssignDB.h"
#include "engine/links/rLink.h"

using ZOV::RetainPointer;

namespace {

// A record that is already free is passed over, so a selection naming the same record twice
// deletes it once. The deletion is made on the loaded buffer and then entered.
void DeleteRecord(cVPlnDB* doc, UInt file, UInt id) {
    if (doc->DB_File_Record_Free(file, id, nullptr)) return;
    auto b = RetainPointer<cSchedLRBf>::Adopt(new cSchedLRBf(doc, file));
    b->load(id);
    b->deleteRecord();
    b->enter();
}

// Returns a copy of the field, because the rValue is local to this call. An empty value gives an
// empty vector, which the two-byte readers below treat as zeros.
std::vector<char> Bytes(const cVPlnDB* doc, UInt file, UInt field, UInt id) {
    rValue v;
    doc->DB_Get_Value(file, file, field, id, false, v);
    return v.empty() ? std::vector<char>() : std::vector<char>(v.bytes(), v.bytes() + v.size);
}

// A position whose two bytes do not fit in the vector reads as 0, so short or empty fields need no
// check by the caller.
Int EditCmdSpiesIntAt(const std::vector<char>& b, size_t at) {
    Int v = 0;
    if (at + 2 <= b.size()) std::memcpy(&v, b.data() + at, 2);
    return v;
}

// Grows the vector with zeros when it is too short, so a field can be built from nothing: on an
// empty vector, writing at 0 and then at 2 gives four bytes. Bytes outside the two written keep
// their values.
void PutIntAt(std::vector<char>& b, size_t at, Int v) {
    if (b.size() < at + 2) b.resize(at + 2, 0);
    std::memcpy(b.data() + at, &v, 2);
}

void Put(cVPlnDB* doc, UInt file, UInt field, UInt id, const std::vector<char>& b) {
    doc->DB_Put_Value(file, field, id, b.empty() ? rValue() : rValue(b.data(), 0, Long(b.size())));
}

// Turns the nil value into 0 so that callers can add a displacement to the result; adding to NilI
// itself would give a meaningless offset.
Int ShortOr0(const cVPlnDB* doc, UInt file, UInt field, UInt id) {
    const Int v = doc->DB_Get_Int(file, file, field, id);
    return v == NilI ? 0 : v;
}

void PutShort(cVPlnDB* doc, UInt file, UInt field, UInt id, Int v) {
    doc->DB_Put_Value(file, field, id, rValue(&v, 0, 2));
}

// Item record size: height at 44, width at 46.
constexpr size_t kItemHeight = 44;
constexpr size_t kItemWidth = 46;

}  // namespace

// Keeps the link in two places, the successors of pred and the predecessors of succ, and both must
// agree. An existing line gets the new type and lags instead of a second line being appended. The
// predecessors are written only if the successors were stored, and the result is true when both
// writes return 0.
bool CmdSpyViewModel::addLink(UInt pred, UInt succ, Int type, Long lag, Long lagCalendar) {
    mCalls.push_back("addLink(" + std::to_string(pred) + "," + std::to_string(succ) + ")");
    const rLink link{type, lag, lagCalendar, 0};
    SuccessorsTable succs;
    mDoc->getSuccessorsTable(pred, succs);
    bool found = false;
    for (Long i = 1; i <= succs.mNumLines; ++i) {
        rSuccLinkTL l = succs.Line(i);
        if (l.bar != succ) continue;
        l.link = link;
        succs.Put_LDataPtr(i, &l);
        found = true;
    }
    if (!found) succs.Append(rSuccLinkTL{succ, link});
    PredecessorsTable preds;
    mDoc->getPredecessorsTable(succ, preds);
    found = false;
    for (Long i = 1; i <= preds.mNumLines; ++i) {
        rPredLinkTL l = preds.Line(i);
        // Predecessor lines can name records of other files, so an equal id alone does not
        // identify the bar.
        if (l.file != kBarsFile || l.id != pred) continue;
        l.link = link;
        preds.Put_LDataPtr(i, &l);
        found = true;
    }
    if (!found) preds.Append(rPredLinkTL{kBarsFile, pred, link});
    return mDoc->setSuccessorsTable(pred, succs) == 0 && mDoc->setPredecessorsTable(succ, preds) == 0;
}

// Looks up the record placed at (line, part) and then its link number item, counted from 1. On
// failure, whether from an unknown position or a number outside the table, out is left untouched.
bool CmdSpyViewModel::SchedSRpt_Get_Item_Link(Long line, UInt part, UInt item, rLnkItemRec* out) {
    auto it = mItemsAt.find({line, part});
    if (it == mItemsAt.end()) return false;
    const auto [file, id] = it->second;
    if (file == kBarsFile) {
        SuccessorsTable s;
        mDoc->getSuccessorsTable(id, s);
        if (item < 1 || item > s.mNumLines) return false;
        const rSuccLinkTL l = s.Line(item);
        *out = rLnkItemRec{kBarsFile,          id,     l.bar, Long(item), l.link.type, l.link.lag,
                           l.link.lagCalendar, nullptr};
        return true;
    }
    // Records other than bars have leaders instead of successors. The result carries the pointer
    // that L_Ptr returns, not a copy of the leader.
    const cVLT* t = mDoc->VPlnDB_BlkLinkTbl(file, id);
    if (!t || item < 1 || item > t->mNumLines) return false;
    *out = rLnkItemRec{file, id, 0, Long(item), 0, 0, 0, reinterpret_cast<const rLeaderTL*>(t->L_Ptr(item))};
    return true;
}

void CmdSpyViewModel::clearLink(UInt pred, UInt succ) {
    mCalls.push_back("clearLink(" + std::to_string(pred) + "," + std::to_string(succ) + ")");
    // The relink entry is made before either table changes, while the link is still present in the
    // document.
    if (mDoc->VPlnDB_Recording_OldVals() && mDoc->VPlnDB_OldValMgr())
        mDoc->VPlnDB_OldValMgr()->OldValMgr_ReLnkTbl()->ReLnkTbl_AddBarLink(pred, succ, true, true);
    SuccessorsTable succs;
    mDoc->getSuccessorsTable(pred, succs);
    // Runs from the last line down, because deleting a line moves the later ones up; counting
    // upwards would skip the line after each deletion.
    for (Long i = succs.mNumLines; i >= 1; --i)
        if (succs.Line(i).bar == succ) succs.Del_Line(i);
    mDoc->setSuccessorsTable(pred, succs);
    PredecessorsTable preds;
    mDoc->getPredecessorsTable(succ, preds);
    for (Long i = preds.mNumLines; i >= 1; --i)
        if (preds.Line(i).file == kBarsFile && preds.Line(i).id == pred) preds.Del_Line(i);
    mDoc->setPredecessorsTable(succ, preds);
}

// The number returned is the one SchedSRpt_Get_Item_Link expects as item for a bar. It holds only
// until an earlier successor line is deleted.
Long CmdSpyViewModel::linkNumber(UInt pred, UInt succ) const {
    SuccessorsTable succs;
    mDoc->getSuccessorsTable(pred, succs);
    for (Long i = 1; i <= succs.mNumLines; ++i)
        if (succs.Line(i).bar == succ) return i;
    return 0;
}

CmdSpyView::CmdSpyView(cVPlnDB* doc, CmdSpyViewModel* vm)
    : mDoc(doc), mVM(vm), mRow(RetainPointer<cSchedLRBf>::Adopt(new cSchedLRBf(doc, kBarsFile))),
      mSel(RetainPointer<cVLT>::Adopt(new cVLT(Int(sizeof(rSelTL))))) {}

// The type is set even if the locator is already selected. Locators are equal when line, a and b
// all match, and a repeated one is not added again.
void CmdSpyView::SRE_Flag_Item_Sel(Int type, const rSelTL& l) {
    mSelType = type;
    for (const rSelTL& s : Selection())
        if (s.line == l.line && s.a == l.a && s.b == l.b) return;
    mSel->Ins_LDataPtr(mSel->mNumLines + 1, &l);
}

// Returns a copy, so callers can clear or change the selection while they walk the old one.
std::vector<rSelTL> CmdSpyView::Selection() const {
    std::vector<rSelTL> out(size_t(mSel->mNumLines));
    for (Long i = 1; i <= mSel->mNumLines; ++i) mSel->Get_LData(i, &out[size_t(i - 1)]);
    return out;
}

// Clearing the selection leaves mSelType as it was, so the type is set here as well; with an empty
// list there is no SRE_Flag_Item_Sel call to set it.
void CmdSpyView::Select(Int type, const std::vector<rSelTL>& lines) {
    Util_Undo_Sel();
    mSelType = type;
    for (const rSelTL& l : lines) SRE_Flag_Item_Sel(type, l);
}

// The record argument shows up only in the call text; whether old values are kept follows the
// document's own recording state.
void CmdSpyView::VPlnSRE_Delete_Selected_Items(bool record) {
    mCalls.push_back(record ? "deleteItems(record)" : "deleteItems");
    const std::vector<rSelTL> sel = Selection();
    for (auto it = sel.rbegin(); it != sel.rend(); ++it) {
        const rSelTL& l = *it;
        if (mResourceView) {
            // The line's resource loses its assignment to the bar, recorded while the document
            // records.
            const bool was = mDoc->isRecordingReassignments();
            // Reassignment recording is made to follow old-value recording for this one removal,
            // then put back, so the document's setting survives the call. The bar itself stays;
            // only its assignment to the line's resource goes.
            mDoc->setRecordingReassignments(mDoc->VPlnDB_Recording_OldVals());
            mDoc->getAssignDB()->removeAssignment(mVM->lineRecord(l.line), l.b);
            mDoc->setRecordingReassignments(was);
            continue;
        }
        if (l.a == kBarsFile) {
            mRow->load(l.b);
            mRow->deleteRecord();
            mRow->enter();
        } else if (l.a == kTextBlocksFile || l.a == kPicturesFile) {
            DeleteRecord(mDoc, l.a, l.b);
        }
    }
    Util_Undo_Sel();
}

// Line numbers outside the report are dropped before anything is erased, and a line whose record
// is 0 loses just its line.
void CmdSpyView::VPlnSRE_Delete_Selected_Records(bool, bool) {
    mCalls.push_back("deleteRecords");
    std::vector<Long> lines;
    for (const rSelTL& l : Selection())
        if (l.line >= 1 && l.line <= mVM->lineCount()) lines.push_back(l.line);
    std::sort(lines.begin(), lines.end(), std::greater<Long>());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    for (Long line : lines) {
        if (const UInt record = mVM->lineRecord(line)) DeleteRecord(mDoc, kActivitiesFile, record);
        mVM->mLines.erase(mVM->mLines.begin() + (line - 1));
    }
    Util_Undo_Sel();
}

void CmdSpyView::VPlnSRE_Paste_VPTR_Scrap(bool) {
    mCalls.push_back("pasteRecords");
    if (mRowScrap.empty()) return;
    std::vector<Long> targets;
    // The target lines are noted before the deletion below, which empties the selection.
    if (mSelType == kSel_Rows)
        for (const rSelTL& l : Selection()) targets.push_back(l.line);
    const bool was = mDoc->VPlnDB_Recording_OldVals();
    // A paste replaces the selected rows; their deletion is recorded.
    mDoc->VPlnDB_Activate_OldValMgr(true, true);
    if (mSelType == kSel_Rows) VPlnSRE_Delete_Selected_Records(false, false);
    // Recording is off while the new activities are entered, so the replaced rows are recorded and
    // the pasted ones are not. The state found on entry is restored at the end.
    mDoc->VPlnDB_Activate_OldValMgr(false, false);
    Util_Undo_Sel();
    Long line = 0;
    for (size_t i = 0; i < mRowScrap.size(); ++i) {
        // Names go to the selected lines first, then to the lines following the last one used.
        // With rows 3 and 5 selected and three names, the lines are 3, 5 and 6; with no rows
        // selected and four lines present, they are 5, 6 and 7.
        line = i < targets.size() ? targets[i] : line ? line + 1 : mVM->lineCount() + 1;
        auto b = RetainPointer<cSchedLRBf>::Adopt(new cSchedLRBf(mDoc, kActivitiesFile));
        b->load(0);
        b->setActivityName(mRowScrap[i]);
        b->enter();
        // The record id is read after enter(), once the new activity has been written.
        mVM->insertRecord(b->LRBf_MasterRecID(), line);
        SRE_Flag_Item_Sel(kSel_Rows, rSelTL{line, 0, 0});
    }
    mDoc->VPlnDB_Activate_OldValMgr(was, false);
}

// Both tables and the move values are copied before anything is applied, so mMovedBars and
// mMovedItems also hold lines that are then skipped.
void CmdSpyView::VPlnSRE_Move_Bar_Item_Tbls(cVLT* bars, cVLT* items, const Int move[4]) {
    mMovedBars.assign(size_t(bars->mNumLines), rMoveBarTL{});
    for (Long i = 1; i <= bars->mNumLines; ++i) bars->Get_LData(i, &mMovedBars[size_t(i - 1)]);
    mMovedItems.assign(size_t(items->mNumLines), rMoveItemTL{});
    for (Long i = 1; i <= items->mNumLines; ++i) items->Get_LData(i, &mMovedItems[size_t(i - 1)]);
    for (int i = 0; i < 4; ++i) mMove[i] = move[i];
    for (const rMoveBarTL& l : mMovedBars) {
        if (mDoc->DB_File_Record_Free(kBarsFile, l.bar, nullptr)) continue;
        // Refusal applies to later moves only, and then the vertical offset stays unchanged too.
        // The same bar still follows a purely vertical move or a move to an earlier time.
        if (l.minutes > 0 && std::find(mRefusedBars.begin(), mRefusedBars.end(), l.bar) != mRefusedBars.end())
            continue;
        PutShort(mDoc, kBarsFile, 24, l.bar, Int(ShortOr0(mDoc, kBarsFile, 24, l.bar) + move[3]));
        // A purely vertical move must not snap the start to 8:00, so the dates are left alone.
        if (l.minutes == 0) continue;
        rMoment start, finish;
        mDoc->getScheduledStartMoment(l.bar, start);
        mDoc->getScheduledFinishMoment(l.bar, finish);
        const Long from = start.day * 1440 + start.minute, span = finish.day * 1440 + finish.minute - from;
        Long to = from + l.minutes;
        // A time past minute 480 goes to the next day; 480 or less stays on its day. A bar from
        // day 10 8:00 to day 12 17:00 has span 3420. Moved by 1500, it reaches day 11 9:00 and
        // snaps to day 12 8:00, finishing on day 14 17:00. Moved by -100, it reaches 6:20 on day
        // 10 and snaps back to 8:00.
        const Long day = to / 1440 + (to % 1440 > 480 ? 1 : 0);
        to = day * 1440 + 480;
        mDoc->setScheduledStartMoment(l.bar, rMoment(day, 480));
        mDoc->setScheduledFinishMoment(l.bar, rMoment((to + span) / 1440, Int((to + span) % 1440)));
    }
    for (const rMoveItemTL& l : mMovedItems) {
        if (mDoc->DB_File_Record_Free(l.kind, l.id, nullptr)) continue;
        // The division drops part days in both directions: 2000 minutes move the item one day,
        // -2000 one day back, and 1000 not at all.
        const Long day = mDoc->DB_Get_Long(l.kind, l.kind, 1, l.id) + l.minutes / 1440;
        mDoc->DB_Put_Value(l.kind, 1, l.id, rValue(&day, 0, 4));
        PutShort(mDoc, l.kind, 3, l.id, Int(ShortOr0(mDoc, l.kind, 3, l.id) + l.vertical));
    }
}

// The old link is removed before the new one is added, so naming the same target again leaves the
// link in place with the new type and lags. A newTarget of 0 only removes.
void CmdSpyView::SchedSRE_Move_BarLink(UInt source, UInt oldTarget, UInt newTarget, Int type, Long lag,
                                       Long lagCalendar) {
    mVM->clearLink(source, oldTarget);
    if (newTarget) mVM->addLink(source, newTarget, type, lag, lagCalendar);
}

void CmdSpyView::SchedSRE_Size_Item(UInt kind, UInt id, const rItemSize& size) {
    mDoc->setMoment(id, kind, 1, 2, size.moment);
    PutShort(mDoc, kind, 3, id, size.vOffset);
    // The stored item record is read, patched at its two size positions and written back whole, so
    // its other contents survive a resize.
    std::vector<char> item = Bytes(mDoc, kind, 4, id);
    PutIntAt(item, kItemHeight, size.size.v);
    PutIntAt(item, kItemHeight + 2, size.size.h);
    Put(mDoc, kind, 4, id, item);
}

// Reads the same fields and positions that SchedSRE_Size_Item writes, so a size taken here can be
// handed back to restore the item. A free record returns false with size untouched.
bool CmdSpyView::SchedSRE_Get_Item_Size(UInt kind, UInt id, rItemSize* size) {
    if (mDoc->DB_File_Record_Free(kind, id, nullptr)) return false;
    mDoc->getMoment(id, kind, 1, 2, size->moment);
    size->vOffset = ShortOr0(mDoc, kind, 3, id);
    const std::vector<char> item = Bytes(mDoc, kind, 4, id);
    size->size = Point{EditCmdSpiesIntAt(item, kItemHeight), EditCmdSpiesIntAt(item, kItemHeight + 2)};
    return true;
}

// Searches by record instead of by position. If a record is placed more than once, the lowest line
// wins, as the map is ordered by line first. The top reported is 0 for any item found.
bool CmdSpyView::VPlnSRE_Get_Item_LineNum_ActRTop(UInt kind, UInt id, Long* line, Int* top) {
    for (const auto& [at, item] : mVM->mItemsAt)
        if (item.first == kind && item.second == id) {
            *line = at.first;
            *top = 0;
            return true;
        }
    return false;
}

void CmdSpyView::SchedSRE_Apply_Shift(const rMoment& offset, Int direction) {
    mCalls.push_back("shift(" + std::to_string(offset.day) + "," + std::to_string(direction) + ")");
    // Only whole days count; the offset's minutes are ignored and the bar keeps its times of day.
    // With an offset of 3 days and direction 1, a bar on days 10 to 12 moves to days 7 to 9.
    const Long days = direction == 0 ? offset.day : -offset.day;
    for (const rSelTL& l : Selection()) {
        if (l.a != kBarsFile || mDoc->DB_File_Record_Free(kBarsFile, l.b, nullptr)) continue;
        rMoment start, finish;
        mDoc->getScheduledStartMoment(l.b, start);
        mDoc->getScheduledFinishMoment(l.b, finish);
        start.day += days;
        finish.day += days;
        mDoc->setScheduledStartMoment(l.b, start);
        mDoc->setScheduledFinishMoment(l.b, finish);
    }
}

bool CmdSpyView::SchedSRE_Paste_VPTI_Scrap() {
    mCalls.push_back("pasteItems");
    // An empty scrap counts as success here and leaves the selection alone, whereas
    // VPlnPgE_Paste_VPTI_Scrap returns false for it.
    if (mItemScrap.empty()) return true;
    Util_Undo_Sel();
    for (Int stamp : mItemScrap) {
        const UInt id = NewRecord(kTextBlocksFile);
        rTxtItem item{};
        item.value84 = stamp;
        Put(mDoc, kTextBlocksFile, 4, id,
            std::vector<char>(reinterpret_cast<char*>(&item), reinterpret_cast<char*>(&item) + sizeof item));
        SRE_Flag_Item_Sel(kSel_Items, Item_SelTL(1, kTextBlocksFile, id));
    }
    return true;
}

void CmdSpyView::SchedSRE_Delete_Selected_LnkItems(bool) {
    mCalls.push_back("deleteLinkItems");
    const std::vector<rSelTL> sel = Selection();
    // Link items are addressed by number, and removing one renumbers those after it. With links 1
    // and 2 of a bar selected in that order, removing 2 first leaves 1 valid; the other way round,
    // number 2 would no longer be found.
    for (auto it = sel.rbegin(); it != sel.rend(); ++it) {
        rLnkItemRec link;
        if (!mVM->SchedSRpt_Get_Item_Link(it->line, it->a, it->b, &link)) continue;
        if (link.kind == kBarsFile)
            mVM->clearLink(link.item, link.other);
        else
            mDoc->VPlnDB_Delete_BlkLeader(link.kind, link.item, link.n);
    }
    Util_Undo_Sel();
}

void CmdSpyView::SchedSRE_Do_Sel_Link_Op(bool link) {
    mCalls.push_back(link ? "link" : "unlink");
    const std::vector<rSelTL> sel = Selection();
    if (link) {
        // Each selected bar is linked to the next in selection order, so A, B, C gives A to B and
        // B to C. A single bar gives no link.
        for (size_t i = 0; i + 1 < sel.size(); ++i)
            mVM->addLink(sel[i].b, sel[i + 1].b, kLink_FinishToStart, 0, kLagCal_Default);
        return;
    }
    if (mSelType == kSel_LinkItems) {
        SchedSRE_Delete_Selected_LnkItems(false);
        return;
    }
    for (const rSelTL& l : sel) {
        if (l.a != kBarsFile) continue;
        // The tables are read afresh for each bar. A link between two selected bars is removed
        // from both sides at the first one, so the second no longer lists it.
        SuccessorsTable succs;
        mDoc->getSuccessorsTable(l.b, succs);
        for (Long i = succs.mNumLines; i >= 1; --i) mVM->clearLink(l.b, succs.Line(i).bar);
        PredecessorsTable preds;
        mDoc->getPredecessorsTable(l.b, preds);
        for (Long i = preds.mNumLines; i >= 1; --i)
            if (preds.Line(i).file == kBarsFile) mVM->clearLink(preds.Line(i).id, l.b);
    }
}

void CmdSpyView::VPlnSRE_Reset_Bar_Dates(bool revised, bool actual) {
    for (const rSelTL& l : Selection()) {
        if (l.a != kBarsFile) continue;
        auto b = RetainPointer<cSchedLRBf>::Adopt(new cSchedLRBf(mDoc, kBarsFile));
        b->load(l.b);
        // Both ranges are handled in one pass and entered together, so a bar is written once even
        // when revised and actual dates are emptied at the same time.
        for (UInt field = 6; field <= 15; ++field)
            if ((field <= 10 && revised) || (field >= 11 && actual))
                b->setValue(kBarsFile, field, rValue(), nullptr);
        b->enter();
    }
}

void CmdSpyView::SRE_Insert_New_RptLine(Long line, bool) {
    mCalls.push_back("insertLine(" + std::to_string(line) + ")");
    mVM->insertRecord(NewRecord(kActivitiesFile), line);
}

void CmdSpyView::SRE_Best_Fit() {
    mCalls.push_back("bestFit");
    const std::vector<rSelTL> sel = Selection();
    if (mSelType == kSel_Columns) {
        // In a column selection, a holds the column number. The timeline column is passed over
        // because its width is kept apart from the grid widths.
        for (const rSelTL& l : sel)
            if (mVM->SRpt_ColType(l.a) == kColType_Grid) mVM->SRpt_Set_Rpt_ColWth(l.a, 100);
    } else if (mSelType == kSel_Rows || mSelType == kSel_Cells) {
        for (const rSelTL& l : sel) mVM->SRpt_Set_LineHth(l.line, 40);
    } else {
        for (Long line = 1; line <= mVM->lineCount(); ++line) mVM->SRpt_Set_LineHth(line, 40);
    }
}

void CmdSpyView::VPlnPgE_Delete_Selected_PgItems(bool) {
    mCalls.push_back("deletePageItems");
    const std::vector<rSelTL> sel = Selection();
    for (auto it = sel.rbegin(); it != sel.rend(); ++it) DeleteRecord(mDoc, it->a, it->b);
    Util_Undo_Sel();
}

bool CmdSpyView::VPlnPgE_Paste_VPTI_Scrap() {
    mCalls.push_back("pastePageItems");
    if (mItemScrap.empty()) return false;
    Util_Undo_Sel();
    Long n = 1;
    for (Int stamp : mItemScrap)
        SRE_Flag_Item_Sel(kSel_Items, Item_SelTL(n++, kTextBlocksFile, NewPageItem(20, 20, stamp)));
    return true;
}

void CmdSpyView::VPlnPgE_Add_PgItm_TxtItem(Int stampKind, Point where, bool) {
    mCalls.push_back("addPageItem(" + std::to_string(stampKind) + ")");
    Util_Undo_Sel();
    SRE_Flag_Item_Sel(kSel_Items, Item_SelTL(1, kTextBlocksFile, NewPageItem(where.h, where.v, stampKind)));
}

// The corner is changed without limits, so it can leave the page: (20, 20) moved by (5, -30)
// becomes (25, -10). An item with no stored corner starts from (0, 0).
void CmdSpyView::VPlnPgE_Move_Sel_Items(Int dx, Int dy) {
    mCalls.push_back("movePageItems(" + std::to_string(dx) + "," + std::to_string(dy) + ")");
    for (const rSelTL& l : Selection()) {
        std::vector<char> at = Bytes(mDoc, l.a, 1, l.b);
        PutIntAt(at, 0, Int(EditCmdSpiesIntAt(at, 0) + dx));
        PutIntAt(at, 2, Int(EditCmdSpiesIntAt(at, 2) + dy));
        Put(mDoc, l.a, 1, l.b, at);
    }
}

// Combines the corner from field 1 with the size from the item record. An item made by NewPageItem
// at (20, 20) is 80 wide and 30 high, which gives right 100 and bottom 50.
bool CmdSpyView::itemSelectionRectangle(UInt kind, Long number, Rect* rect) {
    const UInt id = UInt(number);
    if (mDoc->DB_File_Record_Free(kind, id, nullptr)) return false;
    const std::vector<char> at = Bytes(mDoc, kind, 1, id);
    const std::vector<char> item = Bytes(mDoc, kind, 4, id);
    rect->left = EditCmdSpiesIntAt(at, 0);
    rect->top = EditCmdSpiesIntAt(at, 2);
    rect->bottom = Int(rect->top + EditCmdSpiesIntAt(item, kItemHeight));
    rect->right = Int(rect->left + EditCmdSpiesIntAt(item, kItemWidth));
    return true;
}

// The reverse of itemSelectionRectangle: the rectangle is split again into a corner and a size.
// The handle appears only in the call text, since the rectangle already holds the result.
void CmdSpyView::VPlnPgE_Size_Item(UInt kind, Long number, const Rect& rect, Int handle) {
    mCalls.push_back("sizePageItem(" + std::to_string(handle) + ")");
    const UInt id = UInt(number);
    std::vector<char> at = Bytes(mDoc, kind, 1, id);
    PutIntAt(at, 0, rect.left);
    PutIntAt(at, 2, rect.top);
    Put(mDoc, kind, 1, id, at);
    std::vector<char> item = Bytes(mDoc, kind, 4, id);
    PutIntAt(item, kItemHeight, Int(rect.bottom - rect.top));
    PutIntAt(item, kItemWidth, Int(rect.right - rect.left));
    Put(mDoc, kind, 4, id, item);
}

UInt CmdSpyView::NewRecord(UInt file, const std::wstring& guid) {
    auto b = RetainPointer<cSchedLRBf>::Adopt(new cSchedLRBf(mDoc, file));
    b->load(0);
    // The owning activity has to be put into the buffer before enter(). With mItemRow at 0 nothing
    // is set here.
    if (mItemRow && b->isItemFile()) b->LRBf_Put_RecID(kActivitiesFile, mItemRow);
    if (file == kActivitiesFile) b->setActivityName(L"row");
    if (file == kTextBlocksFile) b->setString(kTextBlocksFile, 5, L"text");
    if (!guid.empty() && file == kTextBlocksFile) b->setTextBlockGUID(guid);
    b->enter();
    return b->LRBf_MasterRecID();
}

// The record is created first because its id is needed to store the item record and the corner.
UInt CmdSpyView::NewPageItem(Int x, Int y, Int stamp) {
    const UInt id = NewRecord(kTextBlocksFile);
    rTxtItem item{};
    item.header.placement = 2;
    item.value84 = stamp;
    std::vector<char> b(reinterpret_cast<char*>(&item), reinterpret_cast<char*>(&item) + sizeof item);
    // The size is laid over the bytes of the finished struct at the positions the size readers
    // use, so it must come after the copy.
    PutIntAt(b, kItemHeight, 30);
    PutIntAt(b, kItemWidth, 80);
    Put(mDoc, kTextBlocksFile, 4, id, b);
    std::vector<char> at;
    PutIntAt(at, 0, x);
    PutIntAt(at, 2, y);
    Put(mDoc, kTextBlocksFile, 1, id, at);
    return id;
}
