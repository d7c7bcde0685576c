// The summary row under a report's columns: count, sum, average, extremes and standard
// deviation of the shown values of each column that asks for them.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"
#include "core/stream/rTInfo.h"

#include <vector>

class cColSumTbl;
class cDB;
class cFld;
class cFontMgr;
class cRWBf;
class cSRpt;
class cStr;
class ISummaryEditor;
struct rColSumTL;
namespace ZOV {
class DrawingContext;
}

// What a point in the summary row hits: the caller's mode, the cursor, the editor's key-state
// bits, the action (1 select, 2 row height, 3 column width) and the column id.
struct rColSumA {
    Int mode = 0;
    Int cursor = 0;
    UInt keyBits = 0;
    Int actionType = 0;
    Long colID = 0;
};

class cColumnSummary : public cObj {
public:
    static constexpr Int kObjectType = 528;
    static constexpr UInt kVersion = 2;
    // Value options, by the 1-based numbers every operation uses.
    enum : Int { kOptCount = 1, kOptSum, kOptAverage, kOptMinimum, kOptMaximum, kOptStdDev };

    cColumnSummary();
    cColumnSummary(const cColumnSummary&) = delete;
    cColumnSummary& operator=(const cColumnSummary&) = delete;
    ~cColumnSummary() override;

    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cColumnSummary; }

    // The report whose columns are summed; not owned.
    void ColSum_Set_SRpt(cSRpt* report) { mSRpt = report; }
    cSRpt* ColSum_SRpt() const { return mSRpt; }
    // The editor that shows the report; null while none does.
    void ColSum_Set_SRE(ISummaryEditor* editor) { mSRE = editor; }
    ISummaryEditor* ColSum_SRE() const { return mSRE; }
    cColSumTbl* ColSum_Tbl() const { return mTbl; }

    // Lines of a drawn cell run sum, average, standard deviation, minimum, maximum, count.
    static Int ColSum_Opt_From_Print_Order(Int order);
    static Int ColSum_Print_Order_From_Opt(Int option);
    // Whether a field of that data type (0: the field's own, the field looked up when null)
    // may show the option.
    static bool ColSum_VDate_Fld_For_Val(cDB* db, UInt file, UInt fld, Int option, cFld* field, Int type);

    // Virtual operations in slot order.
    virtual bool ColSum_Allow_Process_Val(UInt file, UInt fld, UInt rec, UInt colID);
    virtual void ColSum_DblClick_SumCell(UInt colID);
    virtual bool ColSum_Analyze_Point(Point p, Int mode, rColSumA* hit);
    virtual bool ColSum_Has_Entry(UInt colID);
    virtual bool ColSum_Has_Disp_Opt(UInt colID, Int option);
    virtual Int ColSum_Label_Disp(UInt colID);
    virtual bool ColSum_AnyHave_Val_Opt(Int option);
    virtual bool ColSum_Has_Val_Opt(UInt colID, Int option);
    virtual Double ColSum_Get_Val_Dbl(UInt colID, Int option);
    virtual void ColSum_Get_Val_Str(UInt colID, Int option, cStr* out);

    // Options and entries.
    void ColSum_Set_Val_Opt(UInt colID, Int option, bool on);
    void ColSum_Set_Disp_Opt(UInt colID, Int option, bool on);
    void ColSum_Set_Label_Disp(UInt colID, Int style);
    bool ColSum_Has_Sums() const;
    void ColSum_Delete(UInt colID);
    void ColSum_VDate_For_Mod_Field(UInt file, UInt fld, Int kind, bool modified, bool deleted);

    // Text attributes.
    bool ColSum_Has_TInfo(UInt colID, rTInfo* out);
    rTInfo ColSum_Get_TInfo(UInt colID);
    bool ColSum_Set_TInfo(UInt colID, const rTInfo& attrs, cFontMgr* fontMgr, Int mode);

    // Values: column id 0 is every displayed column.
    void ColSum_Calc_Vals(UInt colID);
    void ColSum_Init_Calc(UInt colID);
    void ColSum_Add_Val(Long line, UInt colID);
    void ColSum_Process_Val(UInt file, UInt fld, UInt rec, UInt colID);
    void ColSum_End_Calc(UInt colID);
    void ColSum_Set_Suspended(bool suspended, bool recalculate, bool redraw);
    bool ColSum_Suspended() const { return mSuspended; }

    // Geometry, drawing and hit testing; all need an editor.
    void ColSum_VDate(const Rect& r) { mRect = r; }
    void ColSum_VDate_Hth(Int) {}
    const Rect& ColSum_Rect() const { return mRect; }
    Rect ColSum_ColSum_ColRect(UInt colID, bool inset, bool flag);
    void ColSum_Inval(bool onlyChanged);
    Long ColSum_Hth(UInt colID);
    Long ColSum_TotHth();
    void ColSum_Draw_Contents(ZOV::DrawingContext& dc, const Rect& cell, const Rect& section, UInt colID,
                              const rTInfo& attrs);
    bool ColSum_Cursor(Point p);
    bool ColSum_Mouse(Point p, UInt modifiers);
    void ColSum_Track_SzColSum(Point p, const rColSumA& hit);

protected:
    // One column being calculated: where its values come from and its record.
    struct CalcCol;
    CalcCol* CalcEntry(UInt colID);
    void ProcessInto(CalcCol& c, UInt rec);
    // The ids of the displayed report columns, in display order.
    std::vector<UInt> DisplayedColIDs() const;
    bool GetTL(UInt colID, bool create, rColSumTL* out);
    void PutTL(UInt colID, const rColSumTL& r);

    cColSumTbl* mTbl;
    Rect mRect{0, 0, 0, 0};
    cSRpt* mSRpt = nullptr;
    ISummaryEditor* mSRE = nullptr;
    bool mSuspended = false;
    // Between ColSum_Init_Calc and ColSum_End_Calc.
    std::vector<CalcCol>* mCalc = nullptr;
};
