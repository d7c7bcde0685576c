// The display data of one resource row of the resource view: the row data with the row's text
// part and its three data lines (percent usage, hour usage, assignment bars), one data view per
// data-view id. The view model decides which lines show and in which order; nearly every
// operation walks the shown lines and hands each to its view with the rectangle it occupies.
#pragma once

#include "core/table/cVLT.h"
#include "document/data/cRecData.h"
#include "views/resource/line/RsrcAllocEntry.h"
#include "views/resource/line/cRsrcDataView.h"

namespace ZOV {
class DrawingContext;
class Rectangle;
class TextLayoutManager;
}  // namespace ZOV

class cFontMap;
class cRezuzuveMon;
class cRsrcDataBars;
class cRsrcSRE;
class cRsrcSRpt;
class cStr;
class cStrLst;
class cTE;
class cVPlnSRpt;
struct rEInfo;
struct rGraphAttr;
struct rGraphBar;
struct rSelTL;
struct rSREA;

class cRsrcData;

// The data views of a row, line i holding the view of data-view id i.
class cRsrcDataViewTbl : public cIOT {
public:
    static constexpr Int kObjectType = 727;
    static constexpr Int kClassVersion = 1;

    explicit cRsrcDataViewTbl(cRsrcData* owner) : mOwner(owner) {}

    Int ObjectType() const override;
    Int TblVersion() const { return mVersion; }
    void Set_TblVersion(Int v) { mVersion = v; }
    cRsrcData* Owner() const { return mOwner; }

private:
    Int mVersion = 0;
    cRsrcData* mOwner;  // not retained
};

class cRsrcData : public cRecData {
public:
    static constexpr Int kObjectType = 723;
    static constexpr Int kClassVersion = 2;
    static constexpr Int kLineHeight = 106;
    static constexpr Int kTextPartHeight = 16;
    // The data-view ids, which are also the lines of the view table.
    static constexpr Long kPercentUsage = 1, kHourUsage = 2, kAssignmentBars = 3, kNumDataViews = 3;

    cRsrcData();
    ~cRsrcData() override;

    Int ObjectType() const override;
    // The row data's record, Int class version (2), Int text-part height, Bool bar-title flag,
    // then the view table (see the writer).
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;

    // The only maker of views: 1 percent usage, 2 hour usage, 3 assignment bars; null otherwise.
    static cRsrcDataView* RsrcData_Get_NewDataView(cRsrcData* owner, Long id);

    // ---- Views and titles ----
    cRsrcDataView* RsrcData_View(Long id) const;
    cRsrcDataViewTbl* RsrcData_ViewTable() const { return mViewTable; }
    // The data line's title from collection 811; the title is left alone for an unknown id or unit.
    static void RsrcData_RsrcDataView_Str(Int id, cStr* title, cRsrcSRpt* model);
    // The items of the data-title context menu; the caller owns the list.
    cStrLst* RsrcData_Build_DataTitle_StrLst(Long id, cRsrcSRpt* model);

    // ---- Heights ----
    Int RsrcData_TE_Offset() const { return mTextPartHeight; }
    Int RsrcData_DataLine_Height(Long id) const;
    void RsrcData_Set_DataLine_Height(Long id, Int height);
    Int RsrcData_Min_DataLine_Height(Long id) const;
    Int RsrcData_Dflt_DataLine_Height(Long id) const;
    Int RsrcData_Total_DataLine_Height(cRsrcSRpt* model) const;
    Int RsrcData_Total_Height(cRsrcSRpt* model) const;
    Int RsrcData_Min_Height(const cRsrcSRE* sre, cRsrcSRpt* model) const;
    Int RsrcData_Dflt_Height(const cRsrcSRE* sre, cRsrcSRpt* model) const;
    void RsrcData_VDate_Line_Hth(cRsrcSRpt* model);
    void RsrcData_VDate_Line_Hth_For_MinHth(cRsrcSRpt* model);
    void RsrcData_View_VDate_DfltHth(cRsrcSRpt* model);
    void RsrcData_Set_Abs_Hth(Int height, cVPlnSRpt* report, UInt rsrc);
    // Sets the row's height by resizing its data lines from the last shown one up.
    void RecData_Set_LineHth(Int height, Int* old) override;
    // The same with the shown data lines given (the front resource view's otherwise).
    void RsrcData_Set_LineHth_For(Int height, Int* old, cRsrcSRpt* model);
    void RsrcData_Set_TEOffset(ZOV::TextLayoutManager& layout, rTInfo style, cRsrcSRpt* model, bool tell,
                               UInt rsrc);
    bool RsrcData_RsrcDataLine_Compacted(Long id) const;
    void RsrcData_Flag_RsrcDataLine_Compacted(Long id, bool compact, Long* delta);
    Int RsrcData_CellLNum_TBRect(cRsrcSRpt* model, Int* top, Int* bottom) const;

    // ---- Geometry ----
    Rect RsrcData_TitleCell_Rect(const cRsrcSRE* sre, Long line) const;
    Rect RsrcData_TitleCell_MaxViewRect(const cRsrcSRE* sre, Long line) const;
    Rect RsrcData_TitleCell_DataLine_Rect(const cRsrcSRE* sre, Long line, Long dataLine) const;
    Rect RsrcData_ScheduleCell_Rect(const cRsrcSRE* sre, Long line) const;
    Rect RsrcData_ScheduleCell_DataLine_Rect(const cRsrcSRE* sre, Long line, Long dataLine) const;
    Rect RsrcData_Summary_DataLine_Rect(const cRsrcSRE* sre, Long line, Long dataLine) const;
    Rect RsrcData_MultiPurpose_DataLine_Rect(const cRsrcSRE* sre, Long line, Long dataLine) const;
    void RsrcData_Inval_TitleCell_DataLine_Rect(cRsrcSRE* sre, Long line, Long dataLine) const;
    void RsrcData_Inval_ScheduleCell_DataLine_Rect(cRsrcSRE* sre, Long line, Long dataLine) const;

    // ---- Drawing ----
    void RsrcData_Draw_Title_Cell(ZOV::DrawingContext& dc, const cRsrcSRE* sre, UInt rsrc, Long line) const;
    void RsrcData_Draw_Schedule_Line(ZOV::DrawingContext& dc, const cRsrcSRE* sre, UInt rsrc,
                                     Long line) const;
    void RsrcData_Draw_Row_Background(ZOV::DrawingContext& dc, const cRsrcSRE* sre, Long line) const;
    void drawSelectedItemOverlays(ZOV::DrawingContext& dc, const cRsrcSRE* sre, UInt rsrc, Long line,
                                  Int dataLine, UInt item) const;
    void RsrcData_Draw_ActnType_ExpComp(ZOV::DrawingContext& dc, const cRsrcSRE* sre, Long line,
                                        Rect cell) const;

    // ---- Hit tests: true on a hit, which sets the record's data line ----
    bool RsrcData_PtIn_RsrcDataTitle(const cRsrcSRE* sre, Long line, Point pt, rSREA* hit, Int* cursor) const;
    bool RsrcData_PtIn_RsrcDataLine_Summary(const cRsrcSRE* sre, Long line, Point pt, rSREA* hit,
                                            Int* kind) const;
    bool RsrcData_PtIn_RsrcMultiPur(const cRsrcSRE* sre, Long line, Point pt, rSREA* hit, Int* cursor) const;
    bool RsrcData_PtIn_SzDataLine(const cRsrcSRE* sre, Long line, Point pt, rSREA* hit, Int* cursor) const;
    bool RsrcData_PtIn_DataLine_Item(cRsrcSRE* sre, UInt rsrc, Long line, Point pt, rSREA* hit,
                                     Int* cursor) const;

    // ---- Forwarded to the view of a data line ----
    void RsrcData_Process_ToolTips(cRsrcSRE* sre, UInt rsrc, rSREA* hit);
    void RsrcData_Track_Item(Point pt, cRsrcSRE* sre, UInt rsrc, rSREA hit);
    void RsrcData_Delete_Selected_Item(cRsrcSRE* sre, UInt rsrc, rSelTL item);
    void RsrcData_Track_RsrcMultiPur(cRsrcSRE* sre, Point pt, rSREA hit);
    bool RsrcData_Create_Rezuzuve(cRsrcSRE* sre, cRezuzuveMon* monitor, char* data);
    void RsrcData_Sel_Items_In_Rect(cRsrcSRE* sre, UInt rsrc, Long line, Rect select);
    void RsrcData_SelectAll_RsrcDataSummary(cRsrcSRE* sre, Long line);
    void RsrcData_Inval_Item(cRsrcSRE* sre, UInt rsrc, Long line, UInt bar, bool barOnly);

    // ---- The assignment-bars line only ----
    cTE* RsrcData_New_RsrcAllocCell_TE(cRsrcSRE* sre, UInt rsrc, Long line, UInt cell, UInt n, Int selStart,
                                       Long selEnd);
    void RsrcData_Reset_TE(cRsrcSRE* sre, UInt rsrc, UInt n, UInt cell, bool redraw);
    void RsrcData_VDate_SchedCell_TERects(cRsrcSRE* sre, UInt rsrc, Long line, UInt cell, UInt n);
    bool RsrcData_Advance_SchedCell_Sel(cRsrcSRE* sre, Int direction, UInt rsrc, Long line, UInt cell,
                                        UInt n);
    void RsrcData_Show_SchedCell(cRsrcSRE* sre, UInt rsrc, Long line, UInt cell, UInt n);
    // Without a shown assignment-bars line nothing is entered (kRefused).
    RsrcAllocEntry RsrcData_Enter_SchedCell_Text(cRsrcSRE* sre, UInt rsrc, Long line, UInt cell, UInt n,
                                                 cStr* text);
    bool RsrcData_SchedCell_Modifiable(cRsrcSRE* sre, UInt rsrc, Long line, UInt cell, UInt n);
    Int RsrcData_SubLineOff_From_yOff(cRsrcSRE* sre, Long line, UInt rsrc, UInt bar, Int offset);
    void RsrcData_Move_Assignment_SubLineOff(cRsrcSRE* sre, Long line, UInt rsrc, UInt bar, Int offset);
    Int RsrcData_Get_yGrid_Coord(cRsrcSRE* sre, UInt rsrc, Long line, Int y, Int offset, Int* k,
                                 rGraphBar* bar);
    bool RsrcData_Get_GraphBar(cRsrcSRE* sre, UInt rsrc, rSREA hit, bool revised, rGraphBar* out);

    // ---- Attributes and text styles ----
    rRsrcDataViewAttr RsrcData_View_Attr(cRsrcSRpt* model, Long id, UInt rsrc) const;
    bool RsrcData_View_Apply(Long id, const rRsrcDataViewAttr* attr);
    bool RsrcData_View_Set_Text_TInfo(cRsrcSRE* sre, Long line, Long dataLine, rTInfo style, Long id,
                                      Int mode);
    bool RsrcData_View_Set_Data_TInfo(cRsrcSRE* sre, Long line, Long dataLine, rTInfo style, Long id,
                                      Int mode);
    bool RsrcData_View_Set_Scale_TInfo(cRsrcSRE* sre, Long line, Long dataLine, rTInfo style, Long id);
    rTInfo RsrcData_View_Get_Text_TInfo(const cRsrcSRE* sre, Long dataLine) const;
    rTInfo RsrcData_View_Get_Data_TInfo(const cRsrcSRE* sre, Long dataLine) const;
    void RsrcData_VDate_TInfo(cVPlnSRpt* model, Int mode);
    void RsrcData_VDate_TInfo_For_OldVal(cFontMap* map);
    void RsrcData_View_VDate_TInfo_For_Delete(cVPlnSRpt* model);

    // ---- Scroll bars of the scrolling data lines (cRsrcData_ScrollBars.cpp) ----
    bool RsrcData_VDate_DataScrl_SBar(const cRsrcSRE* sre, UInt rsrc, Long line, Long dataLine);
    // Whether the row still has room to show its scroll bars there; without it they are released.
    bool RsrcData_ShowHide_DataScrl_SBar(const cRsrcSRE* sre, Long line, bool show);
    void RsrcData_ActivateDeactivate_DataScrl_SBar(cRsrcSRE* sre, Long line, bool activate);
    void RsrcData_Disp_Line_SBar(const cRsrcSRE* sre, Long line);
    void RsrcData_Disp_DataLine_SBar(const cRsrcSRE* sre, Long dataLine);
    void RsrcData_Delete_DataScrl_SBar(cRsrcSRE* sre, Long line);

    // ---- Drawing contexts of the histograms (cRsrcData_Contexts.cpp) ----
    bool setContextForUnder100(ZOV::DrawingContext& dc, Long id, bool outline, ZOV::Rectangle* r) const;
    bool setContextForOver100(ZOV::DrawingContext& dc, Long id, bool outline, ZOV::Rectangle* r) const;
    bool setContextForNonWork(ZOV::DrawingContext& dc, Long id, bool outline, ZOV::Rectangle* r) const;
    bool setContextForVacation(ZOV::DrawingContext& dc, Long id, bool outline, ZOV::Rectangle* r) const;
    void setContextFor100PercentLine(ZOV::DrawingContext& dc, Long id) const;
    static bool setContextWithAttributes(ZOV::DrawingContext& dc, const rGraphAttr& band, bool outline,
                                         ZOV::Rectangle* r);
    void RsrcData_View_TInfo_Data(ZOV::TextLayoutManager& layout, Long id, rTInfo* style,
                                  rEInfo* metrics) const;

    Int RsrcData_Version() const { return mVersion; }
    bool RsrcData_BarTitleFlag() const { return mBarTitleFlag; }
    void RsrcData_Set_BarTitleFlag(bool on) { mBarTitleFlag = on; }
    void RsrcData_Set_TextPartHeight(Int h) { mTextPartHeight = h; }

private:
    // The view shown on data line dataLine of the model; null when none.
    cRsrcDataView* ShownView(cRsrcSRpt* model, Long dataLine) const;

    Int mVersion = 0;
    cRsrcDataViewTbl* mViewTable = nullptr;  // owned
    Int mTextPartHeight = kTextPartHeight;
    bool mBarTitleFlag = false;
};
