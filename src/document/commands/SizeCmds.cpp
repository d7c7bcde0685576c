/*
 * Restores column widths, row heights, resource data line heights and chart item sizes after a
 * resize. Cmnd_Init reads the sizes before the edit, most of them into packed tables that pair a
 * size with its line or column. Apart from auto fit, undo exchanges the recorded size with the
 * present one, so running it a second time gives the edit back. Auto fit keeps its recorded sizes
 * unchanged and repeats the fit on redo. Where line heights were restored, the lowest line number
 * concerned is passed on for validation once the sizes are in place.
 */
#include "document/commands/SizeCmds.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/table/cVLT.h"
#include "document/commands/EditCmdView.h"

using ZOV::RetainPointer;

namespace {

// (Int size, Long line or column), 6 bytes.
struct SizeLine {
    Int size;
    Long at;
};
// This is the packed size, not sizeof(SizeLine), which alignment may pad to 8. PutSize and GetSize
// therefore copy field by field and must agree: the size at offset 0, the line or column at offset
// 2.
constexpr Int kSizeLine = 6;

// Line n past the last one appends.
void PutLine(cVLT* t, Long n, const char* b) {
    if (n > t->mNumLines)
        t->Ins_LDataPtr(t->mNumLines + 1, b);
    else
        t->Put_LDataPtr(n, b);
}

void PutSize(cVLT* t, Long n, Int size, Long at) {
    char b[kSizeLine];
    std::memcpy(b, &size, 2);
    std::memcpy(b + 2, &at, 4);
    PutLine(t, n, b);
}

// The line number n must exist in the table, counted from 1, because the bytes are read straight
// from the line's pointer.
SizeLine GetSize(const cVLT* t, Long n) {
    SizeLine l{};
    const char* p = t->L_Ptr(n);
    std::memcpy(&l.size, p, 2);
    std::memcpy(&l.at, p + 2, 4);
    return l;
}

RetainPointer<cVLT> NewSizeTable() { return RetainPointer<cVLT>::Adopt(new cVLT(kSizeLine)); }

bool SelectedColumn(const IEditCmdView* view, Long column) {
    const cVLT* sel = view->SRE_SelTbl();
    // The type is tested first because the locator's a field holds a column number just for a
    // column selection.
    if (view->SRE_SelType() != kSel_Columns || !sel) return false;
    for (Long i = 1; i <= sel->mNumLines; ++i) {
        rSelTL l;
        sel->Get_LData(i, &l);
        if (Long(l.a) == column) return true;
    }
    return false;
}

// The display lines of the selected rows (or of the selection's lines), in selection order.
std::vector<Long> SelectedLines(const IEditCmdView* view) {
    std::vector<Long> lines;
    const cVLT* sel = view->SRE_SelTbl();
    // A null selection table gives an empty list. Repeated lines are kept, so a caller that needs
    // each row once has to remove them.
    for (Long i = 1; sel && i <= sel->mNumLines; ++i) {
        rSelTL l;
        sel->Get_LData(i, &l);
        lines.push_back(l.line);
    }
    return lines;
}

// Clears the view's selection and selects every line of the copy again, last line first, with
// the copy's own type (EditCmd_Reselect selects items, link items and rows only).
void ReselectAll(IEditCmdView* view, const cVLT* copy, Int type) {
    view->Util_Undo_Sel();
    for (Long i = copy->mNumLines; i >= 1; --i) {
        rSelTL l;
        copy->Get_LData(i, &l);
        view->SRE_Flag_Item_Sel(type, l);
    }
}

Long LowestLine(const cVLT* t) {
    Long lowest = 0;
    for (Long i = 1; i <= t->mNumLines; ++i) {
        const Long at = GetSize(t, i).at;
        if (at >= 1 && (lowest == 0 || at < lowest)) lowest = at;
    }
    return lowest;
}

}  // namespace

// ---- Columns ----

void cCmdSzCol::Cmnd_Init(va_list args) {
    cEditCmd::Cmnd_Init(args);
    mColumn = va_arg(args, Long);
    if (!mEditView || !mViewModel) return;
    // When the sized column belongs to the selection, all selected columns are recorded together.
    // Otherwise mTable stays null, and that is how Cmnd_Undo knows to restore the single column
    // from mWidth.
    if (SelectedColumn(mEditView, mColumn)) {
        mTable = NewSizeTable();
        const cVLT* sel = mEditView->SRE_SelTbl();
        for (Long i = 1; i <= sel->mNumLines; ++i) {
            rSelTL l;
            sel->Get_LData(i, &l);
            PutSize(mTable.get(), mTable->mNumLines + 1, mViewModel->SRpt_Rpt_ColWth(Long(l.a)), Long(l.a));
        }
        return;
    }
    mWidth = mViewModel->SRpt_ColWth(mColumn);
}

bool cCmdSzCol::Cmnd_Undo() {
    if (!EditCmd_Finish_Edits()) return false;
    if (!mViewModel) return true;
    if (mTable) {
        for (Long i = 1; i <= mTable->mNumLines; ++i) {
            const SizeLine l = GetSize(mTable.get(), i);
            // The present width has to be read before the recorded one is set. With 80 recorded
            // and 120 present, the column gets 80 and the table line then holds 120 for the next
            // run.
            const Int present = mViewModel->SRpt_Rpt_ColWth(l.at);
            mViewModel->SRpt_Set_Rpt_ColWth(l.at, l.size);
            mEditView->SRE_Flag_Item_Sel(kSel_Columns, Cell_SelTL(0, UInt(l.at)));
            PutSize(mTable.get(), i, present, l.at);
        }
        return true;
    }
    const Int present = mViewModel->SRpt_ColWth(mColumn);
    // The timeline's width goes through a setter of its own, which takes no column number.
    if (mViewModel->SRpt_ColType(mColumn) == kColType_Timeline)
        mViewModel->SRpt_Set_Sched_ColWth(mWidth);
    else
        mViewModel->SRpt_Set_Rpt_ColWth(mColumn, mWidth);
    mWidth = present;
    return true;
}

// ---- Rows ----

void cCmdSzLine::Cmnd_Init(va_list args) {
    cOldValCmd::Cmnd_Init(args);
    const Long line = va_arg(args, Long);
    mTable = NewSizeTable();
    if (!mEditView || !mViewModel) return;
    mFromRows = mEditView->SRE_SelType() == kSel_Rows;
    // With rows selected, the line passed as an argument is not used; the selected rows are
    // recorded in its place.
    const std::vector<Long> lines = mFromRows ? SelectedLines(mEditView) : std::vector<Long>{line};
    for (Long l : lines) PutSize(mTable.get(), mTable->mNumLines + 1, mViewModel->SRpt_LineHth(l), l);
}

bool cCmdSzLine::Cmnd_Undo() {
    if (!EditCmd_Finish_Edits()) return false;
    if (!mViewModel) return true;
    // The heights found now are collected in a second table with the same lines in the same order.
    // It replaces mTable at the end and so becomes the record for the next run.
    RetainPointer<cVLT> present = NewSizeTable();
    for (Long i = 1; i <= mTable->mNumLines; ++i) {
        const SizeLine l = GetSize(mTable.get(), i);
        PutSize(present.get(), i, mViewModel->SRpt_LineHth(l.at), l.at);
        mViewModel->SRpt_Set_LineHth(l.at, l.size);
    }
    if (mFromRows) {
        mEditView->Util_Undo_Sel();
        for (Long i = 1; i <= mTable->mNumLines; ++i)
            mEditView->SRE_Flag_Item_Sel(kSel_Rows, rSelTL{GetSize(mTable.get(), i).at, 0, 0});
    }
    // A changed height shifts the lines beneath it, so the topmost restored line is the one passed
    // on. An empty table gives 0 and skips the call.
    if (const Long lowest = LowestLine(mTable.get())) mViewModel->SRpt_VDate_SREs_For_TopDisLNum(lowest);
    mTable = present;
    return true;
}

// ---- Resource data lines ----

namespace {

struct SubLine {
    Int height;
    Long line;
    Long dataLine;
};
constexpr Int kSubLine = 12;

void PutSub(cVLT* t, Long n, const SubLine& s) {
    // Zeroing the buffer gives the two unused bytes a defined value before the whole line is
    // copied into the table.
    char b[kSubLine] = {};
    std::memcpy(b, &s.height, 2);
    std::memcpy(b + 2, &s.line, 4);
    std::memcpy(b + 8, &s.dataLine, 4);
    PutLine(t, n, b);
}

SubLine GetSub(const cVLT* t, Long n) {
    SubLine s{};
    const char* p = t->L_Ptr(n);
    std::memcpy(&s.height, p, 2);
    std::memcpy(&s.line, p + 2, 4);
    std::memcpy(&s.dataLine, p + 8, 4);
    return s;
}

}  // namespace

void cCmdSzSubLine::Cmnd_Init(va_list args) {
    cOldValCmd::Cmnd_Init(args);
    const Long line = va_arg(args, Long);
    const Long dataLine = va_arg(args, Long);
    mTable = RetainPointer<cVLT>::Adopt(new cVLT(kSubLine));
    if (!mEditView || !mViewModel) return;
    // The type is kept because undo has to flag the lines again under the same type, and it also
    // decides how a locator is read below.
    mSelType = mEditView->SRE_SelType();
    mFromSel = mSelType == kSel_Rows || mSelType == kSel_RsrcDataLines || mSelType == kSel_RsrcDataLines2;
    const cVLT* sel = mEditView->SRE_SelTbl();
    if (mFromSel && sel) {
        for (Long i = 1; i <= sel->mNumLines; ++i) {
            rSelTL l;
            sel->Get_LData(i, &l);
            // A data line's locator names its data line after the display line; a selected row
            // is sized on the given data line.
            const Long id = mSelType == kSel_Rows ? dataLine : Long(ULong(l.a) | (ULong(l.b) << 16));
            PutSub(mTable.get(), mTable->mNumLines + 1,
                   {mViewModel->RsrcSRpt_DataLine_Height(l.line, id), l.line, id});
        }
        return;
    }
    // This is reached when the selection is of another type or has no table; the record is then
    // the one data line given in the arguments.
    PutSub(mTable.get(), 1, {mViewModel->RsrcSRpt_DataLine_Height(line, dataLine), line, dataLine});
}

bool cCmdSzSubLine::Cmnd_Undo() {
    if (!EditCmd_Finish_Edits()) return false;
    if (!mViewModel) return true;
    Long lowest = 0;
    for (Long i = 1; i <= mTable->mNumLines; ++i) {
        SubLine s = GetSub(mTable.get(), i);
        const Int present = mViewModel->RsrcSRpt_DataLine_Height(s.line, s.dataLine);
        mViewModel->RsrcSRpt_Set_DataLine_Height(s.line, s.dataLine, s.height);
        // Just the height is exchanged. The line and data line stay as recorded, so the table
        // still names the same places for the reselection below and for the next run.
        s.height = present;
        PutSub(mTable.get(), i, s);
        // The lowest line is worked out here because LowestLine reads the 6-byte layout, not these
        // 12-byte lines.
        if (s.line >= 1 && (lowest == 0 || s.line < lowest)) lowest = s.line;
    }
    if (mFromSel) {
        mEditView->Util_Undo_Sel();
        for (Long i = 1; i <= mTable->mNumLines; ++i) {
            const SubLine s = GetSub(mTable.get(), i);
            // The data line number is split into the two 16-bit halves that Cmnd_Init joins for a
            // data line selection: 70000 becomes 4464 and 1, as 1 * 65536 + 4464 = 70000.
            mEditView->SRE_Flag_Item_Sel(
                mSelType, rSelTL{s.line, UInt(s.dataLine & 0xFFFF), UInt((s.dataLine >> 16) & 0xFFFF)});
        }
    }
    if (lowest) mViewModel->SRpt_VDate_SREs_For_TopDisLNum(lowest);
    return true;
}

// ---- Auto fit ----

void cCmdAutoFit::Cmnd_Init(va_list args) {
    cOldValCmd::Cmnd_Init(args);
    mTable = NewSizeTable();
    mSel = EditCmd_Copy_Sel();
    if (!mEditView || !mViewModel) return;
    mSelType = mEditView->SRE_SelType();
    if (mSelType == kSel_Columns) {
        for (Long i = 1; i <= mSel->mNumLines; ++i) {
            rSelTL l;
            mSel->Get_LData(i, &l);
            // Selected columns of other types are left out of the table, so undo does not touch
            // their widths.
            if (mViewModel->SRpt_ColType(Long(l.a)) == kColType_Grid)
                PutSize(mTable.get(), mTable->mNumLines + 1, mViewModel->SRpt_Rpt_ColWth(Long(l.a)),
                        Long(l.a));
        }
    } else if (mSelType == kSel_Rows || mSelType == kSel_Cells) {
        std::vector<Long> lines = SelectedLines(mEditView);
        // A cell selection names a row once per cell.
        std::sort(lines.begin(), lines.end());
        // std::unique drops just adjacent repeats, which is why the lines are sorted first: 4, 2,
        // 4 becomes 2, 4, 4 and then 2, 4.
        lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
        for (Long l : lines) PutSize(mTable.get(), mTable->mNumLines + 1, mViewModel->SRpt_LineHth(l), l);
    } else {
        // With any other selection type every display line is recorded, so undo can put back
        // whichever heights the fit changed.
        for (Long l = 1; l <= mViewModel->lineCount(); ++l)
            PutSize(mTable.get(), mTable->mNumLines + 1, mViewModel->SRpt_LineHth(l), l);
    }
}

// Puts the recorded sizes back without noting the present ones. Cmnd_Redo works the fit out again,
// so the table keeps the sizes from before the fit and serves each later undo.
bool cCmdAutoFit::Cmnd_Undo() {
    if (!EditCmd_Finish_Edits()) return false;
    if (!mViewModel) return true;
    for (Long i = 1; i <= mTable->mNumLines; ++i) {
        const SizeLine l = GetSize(mTable.get(), i);
        if (mSelType == kSel_Columns)
            mViewModel->SRpt_Set_Rpt_ColWth(l.at, l.size);
        else
            mViewModel->SRpt_Set_LineHth(l.at, l.size);
    }
    ReselectAll(mEditView, mSel.get(), mSelType);
    const Long lowest = mSelType == kSel_Columns ? 1 : LowestLine(mTable.get());
    if (lowest) mViewModel->SRpt_VDate_SREs_For_TopDisLNum(lowest);
    return true;
}

bool cCmdAutoFit::Cmnd_Redo() {
    if (!EditCmd_Finish_Edits()) return false;
    // The recorded selection and its type must be back before the fit, which is given no arguments
    // to say what it should work on.
    ReselectAll(mEditView, mSel.get(), mSelType);
    mEditView->SRE_Best_Fit();
    return true;
}

// ---- Chart items ----

void cCmdSzItem::Cmnd_Init(va_list args) {
    cEditCmd::Cmnd_Init(args);
    mKind = UInt(va_arg(args, int));
    mId = UInt(va_arg(args, int));
    mLine = va_arg(args, Long);
    // The whole place and size: a moment and a height alone lose a moved left or top edge.
    if (const rItemSize* size = va_arg(args, const rItemSize*)) mSize = *size;
}

bool cCmdSzItem::Cmnd_Undo() {
    if (!EditCmd_Finish_Edits()) return false;
    // The item may now be on another line than the recorded one. If the lookup fails, the recorded
    // line still serves for the selection.
    Long line = mLine;
    Int top = 0;
    if (mEditView->VPlnSRE_Get_Item_LineNum_ActRTop(mKind, mId, &line, &top)) mLine = line;
    mEditView->SRE_Sel_Item(kSel_Items, Item_SelTL(mLine, mKind, mId));
    rItemSize present;
    // An item that is gone keeps the recorded size for a later exchange.
    if (!mEditView->SchedSRE_Get_Item_Size(mKind, mId, &present)) return true;
    mEditView->SchedSRE_Size_Item(mKind, mId, mSize);
    // The size read before the resize becomes the record, so the next run exchanges the two again.
    mSize = present;
    // A moved top edge may have taken the item to another line: the selection follows it.
    if (mEditView->VPlnSRE_Get_Item_LineNum_ActRTop(mKind, mId, &line, &top) && line != mLine) {
        mLine = line;
        mEditView->SRE_Sel_Item(kSel_Items, Item_SelTL(mLine, mKind, mId));
    }
    return true;
}
