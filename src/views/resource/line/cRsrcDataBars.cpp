#include "views/resource/line/cRsrcDataBars.h"

cRsrcDataBars::cRsrcDataBars(cRsrcData* owner) : cRsrcDataScrl(owner) {}
cRsrcDataBars::~cRsrcDataBars() = default;

void cRsrcDataBars::drawSelectedItemOverlay(ZOV::DrawingContext&, const cRsrcSRE*, UInt,
                                            const ZOV::Rectangle&, UInt, const ZOV::Rectangle&) const {}
Int cRsrcDataBars::RsrcDataView_Summary_Height(ZOV::TextLayoutManager& layout) const {
    return mAttr.mCompacted ? cRsrcDataScrl::RsrcDataView_Summary_Height(layout) : Int(0);
}
Int cRsrcDataBars::RsrcDataView_TE_Height(const cRsrcSRE*) const { return 0; }
bool cRsrcDataBars::RsrcDataView_PtIn_Item(Point, cRsrcSRE*, rSREA*, UInt, Int*, Rect) { return false; }
void cRsrcDataBars::RsrcDataView_Process_ToolTips(cRsrcSRE*, UInt, rSREA*, Rect) {}
void cRsrcDataBars::RsrcDataView_Track_Item(Point, cRsrcSRE*, UInt, rSREA) {}
void cRsrcDataBars::RsrcDataView_Inval_Item(cRsrcSRE*, UInt, UInt, Rect, bool, Long) {}
bool cRsrcDataBars::RsrcDataView_Inval_For_ModBarStyle(cRsrcSRE*, UInt, UInt) { return false; }
void cRsrcDataBars::RsrcDataView_Sel_Items_In_Rect(cRsrcSRE*, UInt, Rect, Long, Long, Rect) {}
void cRsrcDataBars::RsrcDataView_Select_RsrcDataSummary(cRsrcSRE*, Long, Long) {}
void cRsrcDataBars::RsrcDataView_Delete_Selected_Item(cRsrcSRE*, UInt, rSelTL) {}
bool cRsrcDataBars::RsrcDataView_Create_Rezuzuve(cRsrcSRE*, cRezuzuveMon*, char*) { return false; }
rTInfo cRsrcDataBars::RsrcDataView_Data_TInfo() const {
    rTInfo style = mAttr.mDataStyle;
    if (!mAttr.mCompacted) style.vAlign = 0;
    return style;
}
void cRsrcDataBars::initializeDataViewAfterConstruction() {
    mAttr = RsrcDataView_Dflt_Attr();
    mAttr.mExpandedHeight = 70;
}
void cRsrcDataBars::RsrcDataScrl_Draw_SubLine(ZOV::DrawingContext&, const cRsrcSRE*, Long, UInt, Rect, Long,
                                              Rect) {}
void cRsrcDataBars::RsrcDataScrl_Draw_SubTitleLine(ZOV::DrawingContext&, const cRsrcSRE*, UInt, Rect, Rect,
                                                   Rect, Long) {}
void cRsrcDataBars::RsrcDataScrl_Draw_Summary(ZOV::DrawingContext&, const cRsrcSRE*, UInt, Rect) {}
Int cRsrcDataBars::RsrcDataScrl_SubLine_Height(const cRsrcSRE*, UInt, Long) const { return 0; }
Long cRsrcDataBars::RsrcDataScrl_Num_SubLines(const cRsrcSRE*, UInt) const { return 0; }
Int cRsrcDataBars::RsrcDataScrl_Get_yGrid_Coord(cRsrcSRE*, UInt, Long, Long, Rect, Int y, Int, Int*,
                                                rGraphBar*) {
    return y;
}

UInt cRsrcDataBars::RsrcDataBars_RecID_From_SubLineNum(const cRsrcSRE*, UInt, Int) const { return 0; }
Long cRsrcDataBars::RsrcDataBars_SubLineNum_From_RecID(const cRsrcSRE*, UInt, UInt) const { return 0; }
Int cRsrcDataBars::RsrcDataBars_Bars_Height(const cRsrcSRE*, UInt, Long) const { return 0; }
bool cRsrcDataBars::RsrcDataBars_Get_GraphBar(const cRsrcSRE*, UInt, Rect, Long, rGraphBar*) const {
    return false;
}

bool cRsrcDataBars::RsrcDataBars_SchedCell_Modifiable(cRsrcSRE*, UInt, Long, UInt, UInt) { return false; }
cTE* cRsrcDataBars::RsrcDataBars_New_RsrcAllocCell_TE(cRsrcSRE*, UInt, UInt, UInt, Int, Long, Rect) {
    return nullptr;
}
void cRsrcDataBars::RsrcDataBars_Reset_TE(cRsrcSRE*, UInt, UInt, UInt, bool) {}
void cRsrcDataBars::RsrcDataBars_VDate_SchedCell_TERects(cRsrcSRE*, UInt, Rect, UInt, UInt) {}
void cRsrcDataBars::RsrcDataBars_Show_SchedCell(cRsrcSRE*, UInt, Long, UInt, UInt, Rect) {}
bool cRsrcDataBars::RsrcDataBars_Advance_SchedCell_Sel(cRsrcSRE*, Int, UInt, Rect, Long, UInt, UInt) {
    return true;
}
bool cRsrcDataBars::RsrcDataBars_Enter_SchedCell_Text(cRsrcSRE*, UInt, Long, UInt, UInt, cStr*) {
    return false;
}
Int cRsrcDataBars::RsrcDataBars_SubLineOff_From_yOff(cRsrcSRE*, UInt, UInt, Int, Rect) { return 0; }
void cRsrcDataBars::RsrcDataBars_Move_Assignment_SubLineOff(cRsrcSRE*, UInt, UInt, Int, Rect) {}
