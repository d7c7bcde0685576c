// A spy view and a spy view model for the edit commands: they keep widths, heights and the
// selection, record the calls the commands make, and carry out deletions through a real row
// edit buffer of the document.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "core/undo/cCmnd.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"

struct CmdSpyWindow : IUndoWindow {
    bool Wnd_OnScreen() const override { return true; }
    bool Wnd_Active() const override { return true; }
    void Wnd_Show() override {}
};

class CmdSpyViewModel : public IEditCmdViewModel {
public:
    explicit CmdSpyViewModel(cVPlnDB* doc) : mDoc(doc) {}

    void calculateSchedule() override { mCalls.push_back("calculateSchedule"); }
    void calculateSummaryBars(bool) override { mCalls.push_back("calculateSummaryBars"); }
    void calculateCriticalPath() override { mCalls.push_back("calculateCriticalPath"); }
    void calculateColumnSummaries() override { mCalls.push_back("calculateColumnSummaries"); }
    void calculateGraphSummaries() override { mCalls.push_back("calculateGraphSummaries"); }

    Long lineCount() const override { return Long(mLines.size()); }
    UInt lineRecord(Long line) const override {
        return line >= 1 && line <= lineCount() ? mLines[size_t(line - 1)] : 0;
    }
    void insertRecord(UInt record, Long line) override {
        mLines.insert(mLines.begin() + std::min<Long>(line - 1, lineCount()), record);
    }
    cLRBf* buildLineBuffer(UInt file) override {
        return mNoBuffers || file < kBarsFile || file > kActivitiesFile ? nullptr
                                                                        : new cSchedLRBf(mDoc, file);
    }
    // Links in both bars' tables, updating a link that is there.
    bool addLink(UInt pred, UInt succ, Int type, Long lag, Long lagCalendar) override;

    // Link items: the item at (line, position) names a record of files 1 to 3 (mItemsAt); link
    // number k is a bar's k-th successor line or an item's k-th leader.
    bool SchedSRpt_Get_Item_Link(Long line, UInt part, UInt item, rLnkItemRec* out) override;
    // Removes the link from both bars' tables; while the document records old values the
    // link goes into its relink table first.
    void clearLink(UInt pred, UInt succ);
    // The successor line number of the link, 0 when there is none.
    Long linkNumber(UInt pred, UInt succ) const;

    Int RsrcSRpt_DataLine_Height(Long line, Long dataLine) const override {
        auto it = mSubHeights.find({line, dataLine});
        return it == mSubHeights.end() ? 16 : it->second;
    }
    void RsrcSRpt_Set_DataLine_Height(Long line, Long dataLine, Int height) override {
        mSubHeights[{line, dataLine}] = height;
    }

    Int SRpt_ColType(Long column) const override {
        return mTimeline == column ? kColType_Timeline : kColType_Grid;
    }
    Int SRpt_ColWth(Long column) const override {
        return column == mTimeline ? mTimelineWidth : SRpt_Rpt_ColWth(column);
    }
    Int SRpt_Rpt_ColWth(Long column) const override {
        auto it = mWidths.find(column);
        return it == mWidths.end() ? 0 : it->second;
    }
    void SRpt_Set_Rpt_ColWth(Long column, Int width) override { mWidths[column] = width; }
    void SRpt_Set_Sched_ColWth(Int width) override { mTimelineWidth = width; }
    Int SRpt_LineHth(Long line) const override {
        auto it = mHeights.find(line);
        return it == mHeights.end() ? 20 : it->second;
    }
    void SRpt_Set_LineHth(Long line, Int height) override { mHeights[line] = height; }
    Long SRpt_Freeze_RptColumn(Long column) override { return std::exchange(mFrozen, column); }
    void SRpt_VDate_SREs_For_TopDisLNum(Long line) override {
        mCalls.push_back("refreshFrom(" + std::to_string(line) + ")");
    }
    void SRpt_VDate_All_SREs() override { mCalls.push_back("refreshAll"); }
    cVLT* SRpt_ColTbl() const override { return mColumns.get(); }
    void SRpt_Set_ColTbl(cVLT* table) override { mColumns = ZOV::RetainPointer<cVLT>(table); }
    void SRpt_LayoutValues(Int out[3]) const override {
        for (int i = 0; i < 3; ++i) out[i] = mLayout[i];
    }
    void SRpt_Set_LayoutValues(const Int values[3]) override {
        for (int i = 0; i < 3; ++i) mLayout[i] = values[i];
    }

    cVPlnDB* mDoc;
    std::vector<std::string> mCalls;
    std::vector<UInt> mLines;
    std::map<Long, Int> mWidths, mHeights;
    Long mTimeline = 0;
    Int mTimelineWidth = 0;
    Long mFrozen = 0;
    Int mLayout[3] = {};
    ZOV::RetainPointer<cVLT> mColumns;
    bool mNoBuffers = false;
    std::map<std::pair<Long, UInt>, std::pair<UInt, UInt>> mItemsAt;
    std::map<std::pair<Long, Long>, Int> mSubHeights;
};

class CmdSpyView : public IEditCmdView {
public:
    CmdSpyView(cVPlnDB* doc, CmdSpyViewModel* vm);

    cVPlnDB* EditView_Document() const override { return mDoc; }
    IEditCmdViewModel* EditView_ViewModel() const override { return mVM; }
    bool ENT_CUR_Util_SEL() override {
        mCalls.push_back("finish");
        return mFinishes;
    }
    void UNDO_CUR_Util_SEL() override { mCalls.push_back("cancel"); }
    Int SRE_SelType() const override { return mSelType; }
    const cVLT* SRE_SelTbl() const override { return mSel.get(); }
    void SRE_Flag_Item_Sel(Int type, const rSelTL& l) override;
    void SRE_Sel_Item(Int type, const rSelTL& l) override {
        Util_Undo_Sel();
        SRE_Flag_Item_Sel(type, l);
    }
    void Util_Undo_Sel() override { mSel->Set_NumLines(0); }
    void invalidate() override { mCalls.push_back("invalidate"); }
    void SRE_VDate_Menus_For_Sel() override { mCalls.push_back("menus"); }

    // Deletes the selected bars, text blocks and pictures through row edit buffers; as a
    // resource view, the assignments of the selected bars to the resources of their lines.
    void VPlnSRE_Delete_Selected_Items(bool record) override;
    // Deletes the activities of the selected rows and their lines, the lowest line last.
    void VPlnSRE_Delete_Selected_Records(bool, bool) override;
    // Replaces the selected rows (or appends after the last line) by activities named from
    // mRowScrap, and selects them.
    void VPlnSRE_Paste_VPTR_Scrap(bool) override;
    // As the drag writers do, snapping and validating: bars' scheduled dates by the line's
    // minutes, the start snapped forward to 8:00 of a day and the span kept, and their vertical
    // offset (field 24) by move[3]; a bar of mRefusedBars is left as it is when moved later. Items: anchor
    // day by the minutes in whole days, vertical offset (field 3) by the line's displacement.
    void VPlnSRE_Move_Bar_Item_Tbls(cVLT* bars, cVLT* items, const Int move[4]) override;
    void SchedSRE_Move_BarLink(UInt source, UInt oldTarget, UInt newTarget, Int type, Long lag,
                               Long lagCalendar) override;
    // A chart item's size is its anchor moment (fields 1, 2) and the height in its item record.
    void SchedSRE_Size_Item(UInt kind, UInt id, const rItemSize& size) override;
    bool SchedSRE_Get_Item_Size(UInt kind, UInt id, rItemSize* size) override;
    bool VPlnSRE_Get_Item_LineNum_ActRTop(UInt kind, UInt id, Long* line, Int* top) override;
    // Shifts the selected bars' scheduled dates by the offset's days: direction 0 forward.
    void SchedSRE_Apply_Shift(const rMoment& offset, Int direction) override;
    void VPlnSRE_Set_Bar_PercentComplete(UInt bar, Double percent) override {
        mDoc->setPercentComplete(bar, percent);
    }
    // Text blocks from mItemScrap on line 1, selected.
    bool SchedSRE_Paste_VPTI_Scrap() override;
    void SchedSRE_Copy_Sel_Items() override { mCalls.push_back("copyItems"); }
    void SchedSRE_Delete_Selected_LnkItems(bool) override;
    // Unlinking takes every bar link of each selected bar (recorded in the document's relink
    // table while it records), or the selected link items; linking chains the selected bars.
    void SchedSRE_Do_Sel_Link_Op(bool link) override;
    // The unlinking of the Unlink command's redo: the spy's unlink.
    void SchedSRE_Do_Sel_Link_Op(Int, Int, bool) override { SchedSRE_Do_Sel_Link_Op(false); }
    // Empties the revised (fields 6 to 10) or actual (11 to 15) dates of the selected bars.
    void VPlnSRE_Reset_Bar_Dates(bool revised, bool actual) override;
    void SRE_Insert_New_RptLine(Long line, bool) override;
    // Rows, cells: the selected lines get height 40; columns: the selected grid columns width
    // 100; otherwise every line 40.
    void SRE_Best_Fit() override;
    Long EditView_HideColValue() const override { return mHideValue; }
    void EditView_Set_HideColValue(Long value) override { mHideValue = value; }

    // The page editor: page items are text blocks (file 2) and pictures (3) with their top-left
    // corner in field 1 (16-bit x, 16-bit y) and their size at offset 44 of the item record.
    void VPlnPgE_Delete_Selected_PgItems(bool) override;
    bool VPlnPgE_Paste_VPTI_Scrap() override;
    void VPlnPgE_Add_PgItm_TxtItem(Int stampKind, Point where, bool) override;
    void VPlnPgE_Move_Sel_Items(Int dx, Int dy) override;
    void VPlnPgE_Size_Item(UInt kind, Long number, const Rect& rect, Int handle) override;
    bool itemSelectionRectangle(UInt kind, Long number, Rect* rect) override;
    cLRBf* VPlnPgE_Build_LRBf(UInt file) override { return new cSchedLRBf(mDoc, file); }

    // A new record of the file written through a row edit buffer; its id.
    UInt NewRecord(UInt file, const std::wstring& guid = {});
    // A new page text item at (x, y) with the stamp kind; its id.
    UInt NewPageItem(Int x, Int y, Int stamp);

    // The selection's locators in order.
    std::vector<rSelTL> Selection() const;
    void Select(Int type, const std::vector<rSelTL>& lines);

    cVPlnDB* mDoc;
    CmdSpyViewModel* mVM;
    ZOV::RetainPointer<cSchedLRBf> mRow;
    ZOV::RetainPointer<cVLT> mSel;
    Int mSelType = 0;
    bool mFinishes = true;
    bool mResourceView = false;
    // The activity that new bars, text blocks and pictures belong to; 0: each gets a new one.
    UInt mItemRow = 0;
    // What the pastes paste: activity names for rows, stamp kinds of text items.
    std::vector<std::wstring> mRowScrap;
    std::vector<Int> mItemScrap;
    Long mHideValue = 0;
    std::vector<std::string> mCalls;
    // What the last move received.
    std::vector<rMoveBarTL> mMovedBars;
    std::vector<rMoveItemTL> mMovedItems;
    Int mMove[4] = {};
    std::vector<UInt> mRefusedBars;
};
