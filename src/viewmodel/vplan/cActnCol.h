// The action columns: the strip of narrow button columns at the left of the schedule and resource
// grids (row id, page break, information, expand/collapse), which of them exist and which are
// displayed, with their widths. The view model owns them and stores them with the view.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"
#include "viewmodel/vplan/IActnCol.h"

class cDynVLT;
class cVLT;
class cRWBf;
class ISRE;

// A line of the column table; its line number is the column id. A line of zeros is free.
struct rActnColTL {
    static constexpr Int kResizable = 0x0001;
    Int type = 0;
    Int width = 0;
    Int flags = 0;
};

class cActnCol : public cObj, public IActnCol {
public:
    static constexpr UInt kClassVersion = 2;
    // Action types.
    static constexpr Int kRowID = 1;
    static constexpr Int kNoContent = 2;
    static constexpr Int kPageBreak = 3;
    static constexpr Int kInformation = 4;
    static constexpr Int kExpandCollapse = 5;
    // Widths a built column gets.
    static constexpr Int kRowIDWidth = 22;
    static constexpr Int kColumnWidth = 19;

    cActnCol();
    cActnCol(const cActnCol&) = delete;
    cActnCol& operator=(const cActnCol&) = delete;
    ~cActnCol() override;

    // Stored form after the object header, writer's byte order:
    //   UInt  class version (2)
    //   Long  presence of the column table, then its cVLT record (lines: Int type, Int width,
    //         Int flags)
    //   Long  presence of the display table, then its cVLT record (lines: Int column id)
    //   Int   total width
    //   Bool  visible
    // Formats before 137 kept columns other than the row id narrower than 19: they are widened.
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // The action type at a build position; NilI past the last. The base knows the row id only.
    virtual Int ActnCol_ActnType_From_Pos(Int position);
    // The string-collection entry naming a type, and a type's heading icon; false when none.
    virtual bool ActnCol_ActnStrLResID(Int type, Int* collection, Int* index);
    virtual bool ActnCol_ActnIconResID(Int type, Int* icon);

    // One column per build position, each appended to the display table; null for null.
    static cActnCol* ActnCol_Build(cActnCol* columns);

    // IActnCol. The types run from 1 up to, not including, ActnCol_Num_ActnTypes().
    Int ActnCol_Num_ActnTypes() override { return 2; }
    Int ActnCol_ColID_From_ActnType(Int type) override;
    bool ActnCol_Displaying_ColID(Int column) override;
    // Inserts a column id at a display position; a position past the end appends.
    void ActnCol_Add_Column_To_ColDisTbl(Int column, Int position) override;
    // The table is released when it becomes empty; a position out of range does nothing.
    void ActnCol_Delete_Column_From_ColDisTbl(Long position) override;
    // NilI when the column is not displayed.
    Long ActnCol_ColDisNum_From_ColID(Int column) override;
    void ActnCol_Clear_ColDisTbl() override;
    void ActnCol_Disp_ColDisTbl() override;
    Int ActnCol_VDate_ColWth() override;

    void ActnCol_Build_ColTbl();
    void ActnCol_Build_ColDisTbl();
    // The column id at a display position; 0 when none.
    Int ActnCol_ColID_From_ColDisNum(Long position) const;
    // Writes the line (the first free one when line is below 1); its number.
    Int ActnCol_Add_Column_To_ColTbl(const rActnColTL* column, Int line);
    // NilI when the column id has no line.
    Int ActnCol_Get_ColID_Wth(UInt column) const;
    // With recompute the total follows; with refresh too, the view model's editors redraw.
    void ActnCol_Set_ColID_Wth(UInt column, Int width, bool recompute, bool refresh);
    bool ActnCol_Get_ColTL(UInt column, rActnColTL* out) const;

    Long ActnCol_NumDisColumns() const;
    Int ActnCol_TotWth() const { return mTotWth; }
    // How far the editor's grid is pushed right.
    Int ActnCol_Wth_Offset() const { return mTotWth; }
    bool ActnCol_Visible() const { return mVisible; }
    void ActnCol_Set_Visible(bool on) { mVisible = on; }
    cDynVLT* ActnCol_ColTbl() const { return mColTbl; }
    cVLT* ActnCol_ColDisTbl() const { return mColDisTbl; }
    ISRE* ActnCol_SRE() const { return mSRE; }
    void ActnCol_Set_SRE(ISRE* editor) { mSRE = editor; }

private:
    UInt mVersion = kClassVersion;
    cDynVLT* mColTbl = nullptr;
    cVLT* mColDisTbl = nullptr;
    Int mTotWth = 0;
    bool mVisible = false;
    ISRE* mSRE = nullptr;  // not owned
};

// The action columns of the schedule document's views: types 1 to 5, named by string collection
// 519 and shown with icons 900 + type.
class cVPlnActnCol : public cActnCol {
public:
    static constexpr Int kObjectType = 707;
    static constexpr Int kTypeNames = 519;

    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cVPlnActnCol; }
    // After the base's part: UInt class version (2).
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    Int ActnCol_ActnType_From_Pos(Int position) override;
    bool ActnCol_ActnStrLResID(Int type, Int* collection, Int* index) override;
    bool ActnCol_ActnIconResID(Int type, Int* icon) override;
    Int ActnCol_Num_ActnTypes() override { return VPlnActnCol_Num_ActnTypes(); }
    virtual Int VPlnActnCol_Num_ActnTypes() { return 6; }
    virtual Int VPlnActnCol_ActnTypIndxResID() { return 129; }

private:
    UInt mVPlnVersion = kClassVersion;
};
