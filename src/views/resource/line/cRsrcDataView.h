// The base of the data lines of a resource row (percent usage, hour usage, assignment bars): the
// line's attributes, which the resource-row format dialog reads, compares and applies, and the
// drawing that every data line shares (backgrounds, title text, separator lines).
#pragma once

#include "core/cTypes.h"
#include "core/color/cZOVColor.h"
#include "core/obj/cObj.h"
#include "core/stream/rTInfo.h"

namespace ZOV {
class DrawingContext;
class Rectangle;
class TextLayoutManager;
}  // namespace ZOV

class cFontMap;
class cRezuzuveMon;
class cRsrcData;
class cRsrcSRE;
class cRWBf;
class cVPlnSRpt;
struct rSelTL;
struct rSREA;

// The fill and outline of one band of a usage graph.
struct rGraphAttr {
    cZOVColor mColor;
    Int mPattern = 0;
    Int mOutline = 0;  // non-zero draws an outline
    cZOVColor mOutColor;
    Int mOutPattern = 0;
    Int mOutWidth = 0;  // hundredths of the line-width unit
};

// The value scale beside a usage line. Only mShowScale and mScaleStyle are drawn from; the other
// seven are kept, compared and applied with the rest.
struct rGraphScaleAttr {
    Int mShowScale = 0;
    rTInfo mScaleStyle;
    Int mScaleValue1 = 0;
    cZOVColor mScaleColor1;
    Int mScaleValue2 = 0;
    cZOVColor mScaleColor2;
    Int mScaleValue3 = 0;
    cZOVColor mScaleColor3;
    Int mScaleValue4 = 0;
};

// The attributes of one data line. A new record is all zero; RsrcDataView_Dflt_Attr gives the
// defaults and RsrcDataView_Empty_Attr the "not set / differs" values.
struct rRsrcDataViewAttr {
    rRsrcDataViewAttr();

    Int mExpandedHeight;
    Int mCompactedHeight;
    Bool mCompacted;
    Int mDefaultHeight;
    Int mMinExpandedHeight;
    Int mMinCompactedHeight;
    Int mPageBreak;
    Int mBackgroundOption;  // 1 nowhere, 2 title part, 3 timeline part, 4 both
    cZOVColor mBackgroundColor;
    Int mBackgroundPattern;
    Int mBottomLineOption;  // 1 the view's gridlines, 2 own line in the title part, 3 in the timeline part, 4
                            // both
    cZOVColor mBottomLineColor;
    Int mBottomLinePattern;
    Int mBottomLineSize;
    rTInfo mTitleStyle;
    rTInfo mDataStyle;
    rGraphAttr mUnder100;
    rGraphAttr mOver100;
    rGraphAttr mNonWork;
    rGraphAttr mVacation;
    cZOVColor m100LineColor;
    Int m100LineWidth;
    rGraphScaleAttr mScale;
};

class cRsrcDataView : public cObj {
public:
    static constexpr Int kObjectType = 726;
    static constexpr Int kClassVersion = 2;

    explicit cRsrcDataView(cRsrcData* owner);
    ~cRsrcDataView() override;

    Int ObjectType() const override;
    // Object header, Int class version (2), then the attribute record.
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    virtual void RsrcDataView_Draw_Title_Cell_Contents(ZOV::DrawingContext& dc, const cRsrcSRE* sre,
                                                       UInt rsrc, Rect line, Rect maxView, Long dataLine);
    virtual void RsrcDataView_Frame_Title_Cell(ZOV::DrawingContext& dc, const cRsrcSRE* sre, Rect line,
                                               Long dataLine);
    virtual void RsrcDataView_Draw_TitleCell_Data(ZOV::DrawingContext& dc, const cRsrcSRE* sre, UInt rsrc,
                                                  Long id, Rect line, Rect maxView);
    virtual void RsrcDataView_Draw_Schedule_Line(ZOV::DrawingContext& dc, const cRsrcSRE* sre, Long line,
                                                 UInt rsrc, Rect r, Long dataLine);
    virtual void RsrcDataView_Draw_Background(ZOV::DrawingContext& dc, const cRsrcSRE* sre, UInt line,
                                              Rect r);
    virtual void drawSelectedItemOverlay(ZOV::DrawingContext& dc, const cRsrcSRE* sre, UInt rsrc,
                                         const ZOV::Rectangle& dataLine, UInt item,
                                         const ZOV::Rectangle& title) const;
    virtual Int RsrcDataView_Min_Height();
    virtual Int RsrcDataView_MultiPurpose_Width(const cRsrcSRE* sre);
    virtual Int RsrcDataView_Summary_Height(ZOV::TextLayoutManager& layout) const;
    virtual Int RsrcDataView_Dflt_Height();
    virtual Int RsrcDataView_TE_Height(const cRsrcSRE* sre) const;
    virtual void RsrcDataView_Flag_Compacted(bool compact);
    virtual bool RsrcDataView_PtIn_Item(Point pt, cRsrcSRE* sre, rSREA* hit, UInt rsrc, Int* cursor, Rect r);
    virtual void RsrcDataView_Process_ToolTips(cRsrcSRE* sre, UInt rsrc, rSREA* hit, Rect r);
    virtual void RsrcDataView_Track_Item(Point pt, cRsrcSRE* sre, UInt rsrc, rSREA hit);
    virtual void RsrcDataView_Inval_Item(cRsrcSRE* sre, UInt rsrc, UInt bar, Rect r, bool skip,
                                         Long dataLine);
    virtual bool RsrcDataView_Inval_For_ModBarStyle(cRsrcSRE* sre, UInt rsrc, UInt style);
    virtual void RsrcDataView_Sel_Items_In_Rect(cRsrcSRE* sre, UInt rsrc, Rect select, Long line,
                                                Long dataLine, Rect r);
    virtual void RsrcDataView_Select_RsrcDataSummary(cRsrcSRE* sre, Long line, Long dataLine);
    virtual void RsrcDataView_Delete_Selected_Item(cRsrcSRE* sre, UInt rsrc, rSelTL item);
    virtual void RsrcDataView_Track_MultiPur(cRsrcSRE* sre, Point pt, rSREA hit);
    virtual bool RsrcDataView_Create_Rezuzuve(cRsrcSRE* sre, cRezuzuveMon* monitor, char* data);
    virtual rTInfo RsrcDataView_Data_TInfo() const;
    virtual void initializeDataViewAfterConstruction();

    // The strip at the right end of the title cell on line, w wide, spanning r vertically.
    Rect RsrcDataView_MultiPurpose_Rect(cRsrcSRE* sre, Long line, Rect r);
    // Merges style into the data style and caches one line's height of it; true on a change.
    bool RsrcDataView_Set_Data_TInfo(ZOV::TextLayoutManager& layout, rTInfo style, cFontMap* map, Int mode);
    // Mode 2: each style gets a new font-map id with one use; mode 1: ids back to font numbers.
    void RsrcDataView_VDate_TInfo(cVPlnSRpt* model, Int mode);
    void RsrcDataView_VDate_TInfo_For_OldVal(cFontMap* map);
    void RsrcDataView_VDate_TInfo_For_Delete(cVPlnSRpt* model);

    static rRsrcDataViewAttr RsrcDataView_Empty_Attr();
    static rRsrcDataViewAttr RsrcDataView_Dflt_Attr();
    // The values a and b share; the empty value where they differ.
    static rRsrcDataViewAttr RsrcDataView_Compare(const rRsrcDataViewAttr* a, const rRsrcDataViewAttr* b,
                                                  bool graph, bool heights, bool pageBreak);
    // Copies every set member of source into target; true when anything was set.
    static bool RsrcDataView_Compare_Set(rRsrcDataViewAttr* target, const rRsrcDataViewAttr* source,
                                         bool styles);
    static Int RsrcDataView_Attr_ApndTo_RWBf(rRsrcDataViewAttr* attr, cRWBf* stream);
    static Int RsrcDataView_Attr_GetFrom_RWBf(rRsrcDataViewAttr* attr, cRWBf* stream);

    // The current height: compacted or expanded, whichever the line is.
    Int RsrcDataView_Cur_Height() const;
    void RsrcDataView_Set_Cur_Height(Int height);
    bool RsrcDataView_Compacted() const { return mAttr.mCompacted != 0; }

    rRsrcDataViewAttr& RsrcDataView_Attr() { return mAttr; }
    const rRsrcDataViewAttr& RsrcDataView_Attr() const { return mAttr; }
    cRsrcData* RsrcDataView_Owner() const { return mOwner; }
    void RsrcDataView_Set_Owner(cRsrcData* owner) { mOwner = owner; }
    Int RsrcDataView_Version() const { return mVersion; }
    Int RsrcDataView_DataLineHeight() const { return mDataLineHeight; }

protected:
    Int mVersion = kClassVersion;
    cRsrcData* mOwner;  // not retained
    rRsrcDataViewAttr mAttr;
    Int mDataLineHeight = NilI;  // not stored
};
