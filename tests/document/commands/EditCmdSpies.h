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

    // Deletes the selected bars through the view's row edit buffer.
    void VPlnSRE_Delete_Selected_Items(bool record) override;
    void VPlnSRE_Delete_Selected_Records(bool, bool) override;
    void VPlnSRE_Move_Bar_Item_Tbls(cVLT* bars, cVLT* items, const Int move[4]) override;
    void SchedSRE_Apply_Shift(const rMoment& offset, Int direction) override {
        mCalls.push_back("shift(" + std::to_string(offset.day) + "," + std::to_string(direction) + ")");
    }
    void VPlnSRE_Set_Bar_PercentComplete(UInt bar, Double percent) override {
        mDoc->setPercentComplete(bar, percent);
    }
    bool SchedSRE_Paste_VPTI_Scrap() override {
        mCalls.push_back("pasteItems");
        return true;
    }
    Long EditView_HideColValue() const override { return mHideValue; }
    void EditView_Set_HideColValue(Long value) override { mHideValue = value; }

    // The selection's locators in order.
    std::vector<rSelTL> Selection() const;
    void Select(Int type, const std::vector<rSelTL>& lines);

    cVPlnDB* mDoc;
    CmdSpyViewModel* mVM;
    ZOV::RetainPointer<cSchedLRBf> mRow;
    ZOV::RetainPointer<cVLT> mSel;
    Int mSelType = 0;
    bool mFinishes = true;
    Long mHideValue = 0;
    std::vector<std::string> mCalls;
    // What the last move received.
    std::vector<rMoveBarTL> mMovedBars;
    std::vector<rMoveItemTL> mMovedItems;
    Int mMove[4] = {};
};
