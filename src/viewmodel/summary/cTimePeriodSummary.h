// The time-period summary rows under a report's timeline: per-period sums shown as numbers,
// bars or a line, with labels at both sides of the grid.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "core/obj/RetainPointer.h"
#include "core/obj/cObj.h"
#include "core/stream/rTInfo.h"

class cFontMgr;
class cRWBf;
class cSRpt;
class cStr;
class cTimePerSumRow;
class ISpellMgr;
class ISummaryEditor;
struct rMoment;
namespace ZOV {
class DrawingContext;
}

// What a point in the summary hits: the caller's mode, the cursor, the modifier bits, the
// action (1 resize a line, 3 the values, 4 insert a line, 5 a label), the display line and the
// column section.
struct rTimePerSumA {
    Int mode = 0;
    Int cursor = 0;
    UInt keyBits = 0;
    Int actionType = 0;
    Long line = 0;
    Long section = 0;
};

class cTimePeriodSummary : public cObj {
public:
    static constexpr Int kObjectType = 740;
    static constexpr UInt kVersion = 2;

    cTimePeriodSummary();
    cTimePeriodSummary(const cTimePeriodSummary&) = delete;
    cTimePeriodSummary& operator=(const cTimePeriodSummary&) = delete;
    ~cTimePeriodSummary() override;

    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cTimePeriodSummary; }

    // The report whose timeline the rows follow; not owned.
    void TimePerSum_Set_SRpt(cSRpt* report) { mSRpt = report; }
    cSRpt* TimePerSum_SRpt() const { return mSRpt; }
    // The editor that shows the report; null while none does.
    void TimePerSum_Set_SRE(ISummaryEditor* editor) { mSRE = editor; }
    ISummaryEditor* TimePerSum_SRE() const { return mSRE; }

    // Virtual operations in slot order.
    virtual cTimePerSumRow* TimePerSum_Build_Dflt_TimePerSumRow(Int unit);
    virtual void TimePerSum_DblClick_SumLine(Point p, Long line);
    virtual void TimePerSum_ShowFormat();
    virtual Long TimePerSum_Insert_Row(Long line);
    virtual void TimePerSum_Alert_No_Delete_Last();
    virtual bool TimePerSum_Insert_Set(Point p, const rTimePerSumA& hit);
    virtual bool TimePerSum_Move_Set(Point p, const rTimePerSumA& hit);
    virtual void TimePerSum_Generate();
    // Null moments: the whole shown period.
    virtual void TimePerSum_Regenerate(const rMoment* from, const rMoment* to);

    // Rows and display order.
    cTimePerSumRow* TimePerSum_Row(UInt rowID) const;
    UInt TimePerSum_Dis_RowID(Long line) const;
    cTimePerSumRow* TimePerSum_Dis_Row(Long line) const;
    // The highest row id the row table has room for (free ids included).
    Long TimePerSum_Num_RowIDs() const { return Long(mRows.size()); }
    Long TimePerSum_Num_DisLines() const { return Long(mDisIDs.size()); }
    // Takes over the caller's reference. Id 0: the lowest free id; line NilL: not displayed;
    // a line past the end appends. 0 when no id is left (the row is released).
    UInt TimePerSum_Add_Row(UInt rowID, Long line, cTimePerSumRow* row);
    void TimePerSum_AddDel_Row(UInt rowID, cTimePerSumRow* row);
    void TimePerSum_Add_DisID(UInt rowID, Long line);
    // Empties the display order; the rows stay.
    void TimePerSum_Clear_DisIDs() { mDisIDs.clear(); }
    UInt TimePerSum_Add_Dflt_TimePerSumRow(Long line, Int unit);
    bool TimePerSum_Delete_Row(Long line);
    void TimePerSum_Move_Row(Long from, Long to);
    void TimePerSum_Duplicate_Row(Long line, cSRpt* report);
    void TimePerSum_Clear_All();
    UInt TimePerSum_RowID_From_Name(const cStr& name) const;
    void TimePerSum_VDate_For_Deleted_Column(UInt colID);
    Long TimePerSum_Get_NumVals() const;

    // Sizes and refresh.
    Int TimePerSum_Dis_RowHth(Long line) const;
    Long TimePerSum_Dis_TotHth() const;
    void TimePerSum_Set_RowHth(Long line, Int height, Int kind1, Int kind2);
    void TimePerSum_VDate(const Rect& r);
    void TimePerSum_Inval();
    void TimePerSum_Inval_Calc(bool onlyChanged);
    void TimePerSum_Send_VDate_Message(Int kind1, Int kind2);
    void TimePerSum_Set_Suspended(bool suspended, bool regenerate, bool redraw);
    bool TimePerSum_Suspended() const { return mSuspended; }
    bool TimePerSum_Values_Changed() const { return mValuesChanged; }
    const Rect& TimePerSum_Rect() const { return mRect; }
    const Rect& TimePerSum_Section_Rect(Int section) const {
        return mSectionRect[section >= 0 && section < 3 ? section : 1];
    }
    const Rect& TimePerSum_Value_Rect() const { return mValueRect; }
    const Rect& TimePerSum_LineArea_Rect() const { return mLineAreaRect; }

    // Text attributes and labels.
    rTInfo TimePerSum_Get_Row_TInfo(Long line) const;
    bool TimePerSum_Set_Row_TInfo(Long line, const rTInfo& attrs, cFontMgr* fontMgr, Int mode);
    void TimePerSum_Label_TInfo(Long line, Int section, rTInfo* out) const;
    rTInfo TimePerSum_Get_Label_TInfo(Long line, Int section) const;
    bool TimePerSum_Set_Label_TInfo(Long line, Int section, const rTInfo& attrs, cFontMgr* fontMgr, Int mode);
    void TimePerSum_Get_Label_Str(Long line, Int section, cStr* out) const;
    bool TimePerSum_Sel_LabelTE(Long line, Int section, Long selStart, Long selEnd);
    void TimePerSum_New_LabelTE(Long line, Int section, Long selStart, Long selEnd);
    void TimePerSum_VDate_LabelTE_Rect(bool activate);
    bool TimePerSum_Enter_Label_Str();

    // Cells by selection item kind: 11 the values, 12 and 17 a section, 16 the whole line.
    Rect TimePerSum_Cell_Rect(Int kind, Long line, Int section, bool inset) const;
    Rect TimePerSum_Line_TBRect(Long line) const;
    bool TimePerSum_Find_LineNum(Point p, const Rect& r, Long* line) const;

    // Selection and the mouse.
    void TimePerSum_Sel_Line(Int mode, Long line);
    void TimePerSum_Mouse_Sel_Line(Point p, UInt modifiers, Int mode, Long line);
    bool TimePerSum_Analyze_Point(Point p, Int mode, rTimePerSumA* hit);
    bool TimePerSum_Cursor(Point p);
    bool TimePerSum_Mouse(Point p, UInt modifiers);
    void TimePerSum_Track_Sz_Row(Point p, const rTimePerSumA& hit);
    void TimePerSum_Track_Sel_Line(Point p, UInt modifiers, const rTimePerSumA& hit);
    void TimePerSum_Track_Ins_Row(Point p, const rTimePerSumA& hit);
    void TimePerSum_Track_LabelTE(Point p, UInt modifiers, const rTimePerSumA& hit);
    void TimePerSum_Track_MoveRow(Point p, UInt modifiers, const rTimePerSumA& hit);

    // Spelling of the labels; false when the selection cannot end or a display line has no row.
    bool checkSpelling(ISpellMgr* spelling);

    // Drawing.
    void TimePerSum_Draw_Background(ZOV::DrawingContext& dc);
    void TimePerSum_Draw(ZOV::DrawingContext& dc);

protected:
    bool checkSpellingForLabel(ISpellMgr* spelling, Long line, Int section, bool* stopped);
    void TimePerSum_Draw_Frame(ZOV::DrawingContext& dc);
    void TimePerSum_Draw_Lines(ZOV::DrawingContext& dc);
    void TimePerSum_Draw_Labels(ZOV::DrawingContext& dc);
    void TimePerSum_Draw_Values(ZOV::DrawingContext& dc);
    // Selected summary lines in ascending order.
    std::vector<Long> SelectedLines() const;
    bool LabelSelected(Long* line, Int* section) const;

    std::vector<ZOV::RetainPointer<cTimePerSumRow>> mRows;  // entry id - 1; null for a free id
    std::vector<UInt> mDisIDs;
    cSRpt* mSRpt = nullptr;
    ISummaryEditor* mSRE = nullptr;
    bool mValuesChanged = false;
    bool mSuspended = false;
    Rect mRect{0, 0, 0, 0};
    Rect mSectionRect[3] = {};
    Rect mValueRect{0, 0, 0, 0};
    Rect mLineAreaRect{0, 0, 0, 0};
};
