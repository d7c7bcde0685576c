// A named, stored arrangement of a grid-and-timeline view: the columns shown and their order,
// where the timeline stands, the locked columns, the headings, action columns and time-period
// summary rows shown. Applying one rewrites the view model's arrangement.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"

class cRWBf;
class cVLT;
class cVPlnSRpt;

class cVPlnLayout : public cObj {
public:
    static constexpr Int kObjectType = 708;
    static constexpr UInt kClassVersion = 5;
    // Heading-flag bits.
    static constexpr Int kHdgTop = 0;
    static constexpr Int kHdgBottom = 1;
    static constexpr Int kHdgThird = 2;
    static constexpr Int kHdgTimePerSum = 3;

    cVPlnLayout();
    cVPlnLayout(const cVPlnLayout&) = delete;
    cVPlnLayout& operator=(const cVPlnLayout&) = delete;
    ~cVPlnLayout() override;

    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cVPlnLayout; }

    // Virtual operations in slot order.
    // The arrangement of a new layout of the layout list.
    virtual void VPlnLayout_Build_Dflt();
    // Takes the view model's present arrangement.
    virtual void VPlnLayout_Build_Working(cVPlnSRpt* viewModel);
    // A new, empty layout of the same kind.
    virtual cVPlnLayout* VPlnLayout_Build_NewObj() const { return new cVPlnLayout; }
    virtual void VPlnLayout_Apply(cVPlnSRpt* viewModel, bool resetOrigins, bool redraw);
    virtual bool VPlnLayout_Equal_SRpt(cVPlnSRpt* viewModel);
    virtual void VPlnLayout_Dump();

    void VPlnLayout_Get_Name(cStr* out) const;
    const cStr& VPlnLayout_Name() const { return mName; }
    void VPlnLayout_Set_Name(const cStr* name);
    bool VPlnLayout_Equal_Name(const cStr* text) const;

    Int VPlnLayout_SchdlBeforeRptCol() const { return mSchdlBeforeRptCol; }
    void VPlnLayout_Set_SchdlBeforeRptCol(Int p) { mSchdlBeforeRptCol = p; }
    Int VPlnLayout_LLck() const { return mLLck; }
    void VPlnLayout_Set_LLck(Int n) { mLLck = n; }
    Int VPlnLayout_RLck() const { return mRLck; }
    void VPlnLayout_Set_RLck(Int n) { mRLck = n; }
    bool VPlnLayout_BuiltIn() const { return mBuiltIn; }
    void VPlnLayout_Set_BuiltIn(bool on) { mBuiltIn = on; }
    bool VPlnLayout_ShowInMenu() const { return mShowInMenu; }
    void VPlnLayout_Set_ShowInMenu(bool on) { mShowInMenu = on; }
    bool VPlnLayout_SepAfter() const { return mSepAfter; }
    void VPlnLayout_Set_SepAfter(bool on) { mSepAfter = on; }

    // Sets bits 0 to 2 and always bit 3; the getter reads bits 0 to 2 and answers true for the
    // fourth.
    void VPlnLayout_Set_HdgFlags(bool top, bool bottom, bool third, bool fourth);
    void VPlnLayout_Get_HdgFlags(bool* top, bool* bottom, bool* third, bool* fourth) const;
    bool VPlnLayout_HdgFlag(Int bit) const;
    void VPlnLayout_Set_HdgFlag(Int bit, bool on);
    // Bit type - 1 of the action-column flags.
    void VPlnLayout_Set_ActionColFlag(Int type, bool on);
    bool VPlnLayout_ActionColFlag(Int type) const;
    // The first byte of each flag field (the built-in layouts' builders).
    void VPlnLayout_Set_FlagBytes(Char headings, Char actions);

    // Columns: n from 1; 0 or past the end appends; the table is made when missing.
    void VPlnLayout_Add_ColID(Long n, UInt id);
    // Throws VADIZ::cZOVException below 1; NilUI past the last column.
    UInt VPlnLayout_ColID_From_ColNum(Long n) const;
    UInt VPlnLayout_GetDel_ColID(Long n);
    // Adjusted numbers count the timeline as a column: number p is the timeline itself (NilUI,
    // and inserting there does nothing), numbers above it address column n - 1.
    UInt VPlnLayout_ColID_From_AdjColNum(Long n) const;
    void VPlnLayout_Add_ColID_AdjColNum(Long n, UInt id);
    UInt VPlnLayout_GetDel_ColID_AdjColNum(Long n);
    Long VPlnLayout_Get_NumColumns() const;
    // Columns, plus one when the timeline position is not NilI.
    Long VPlnLayout_Get_NumDisLines() const;
    void VPlnLayout_Get_ColID_Name(UInt id, cVPlnSRpt* viewModel, cStr* out) const;

    // Time-period summary rows.
    void VPlnLayout_Add_TimePerSumRow(Long n, UInt id);
    void VPlnLayout_Del_TimePerSumRow(Long n);
    // Position or 0.
    Long VPlnLayout_Search_RowID(UInt id) const;
    // NilUI without a row table.
    UInt VPlnLayout_RowID_From_RowNum(Long n) const;
    Long VPlnLayout_Get_NumDisRows() const;
    void VPlnLayout_Clear_RowDisTbl();

    void VPlnLayout_VDate_For_Deleted_Column(UInt id);
    // A copy of its own kind through a memory stream, built-in cleared; null on failure.
    cVPlnLayout* VPlnLayout_Duplicate();
    void VPlnLayout_Build_ColDisTbl();
    void VPlnLayout_Build_TimePerSumDisTbl();

protected:
    // Whether the view model's action columns match the flags (types 1 up to the count).
    bool VPlnLayout_Equal_ActnCols(cVPlnSRpt* viewModel) const;
    // The base part of applying, after what a derived layout does first.
    void VPlnLayout_Apply_Base(cVPlnSRpt* viewModel, bool resetOrigins, bool redraw);

    cStr mName;
    Int mSchdlBeforeRptCol = 0;
    Int mLLck = 0;
    Int mRLck = 0;
    bool mBuiltIn = false;
    bool mShowInMenu = true;
    bool mSepAfter = false;
    char mHdgFlags[2] = {0, 0};
    char mActionColFlags[2] = {0, 0};
    cVLT* mColDisTbl = nullptr;
    cVLT* mTimePerSumDisTbl = nullptr;
};
