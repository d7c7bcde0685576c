// The layouts of a view model stored under layout ids (1-based slots; a released slot is free
// and reused), with their menu order; the resource view's table makes resource layouts.
#pragma once

#include <initializer_list>

#include "core/cTypes.h"
#include "core/table/cVLT.h"

class cRWBf;
class cStr;
class cVPlnLayout;
class cVPlnLayoutTbl;
class cVPlnSRpt;

// The layout ids in menu order (32-bit each); it refers back to its layout table.
class cVPlnLayoutDisTbl : public cVLT {
public:
    static constexpr Int kClassVersion = 1;

    explicit cVPlnLayoutDisTbl(cVPlnLayoutTbl* table) : cVLT(4), mLayoutTbl(table) {}

    // n below 1 or past the end appends.
    void VPlnLayoutDisTbl_Add_LayoutID(Long n, Long id);
    void VPlnLayoutDisTbl_Del_LayoutID(Long id);
    // NilI when absent.
    Int VPlnLayoutDisTbl_Num_From_LayoutID(Long id) const;
    // NilL when absent.
    Long VPlnLayoutDisTbl_LayoutID_From_Num(Long n) const;
    // Null when absent.
    cVPlnLayout* VPlnLayoutDisTbl_Layout_From_Num(Long n) const;

private:
    cVPlnLayoutTbl* mLayoutTbl;
};

class cVPlnLayoutTbl : public cIOT {
public:
    static constexpr Int kClassVersion = 2;

    cVPlnLayoutTbl();
    ~cVPlnLayoutTbl() override;

    // A new layout of the table's kind.
    virtual cVPlnLayout* VPlnLayoutTbl_New_Layout();

    cVPlnLayoutDisTbl* VPlnLayoutTbl_DisTbl() const { return mDisTbl; }
    // Null for a free or missing slot.
    cVPlnLayout* VPlnLayoutTbl_VPlnLayout(Long id) const;
    // Stores the layout (the caller's reference) in slot 1 of an empty table, else the first
    // free slot, and inserts its id into the menu order at position (0 first; negative or past
    // the end appends). Null layouts are ignored.
    void VPlnLayoutTbl_Add_VPlnLayout(cVPlnLayout* layout, Long position, Long* id);
    // Leaves the slot free.
    void VPlnLayoutTbl_Delete_VPlnLayout(Long id);
    void VPlnLayoutTbl_Apply_Layout(Long id, cVPlnSRpt* viewModel, bool resetOrigins, bool redraw);
    // Keeps the present arrangement in the current layout, then applies the first layout (by
    // id) of that name; false when there is none.
    bool VPlnLayoutTbl_Apply_Layout_Name(cVPlnSRpt* viewModel, const cStr* name, bool resetOrigins,
                                         bool redraw);
    // Replaces the layout under id by one built from the view model, keeping its name and
    // menu marks.
    void VPlnLayoutTbl_Set_Layout_From_SRpt(cVPlnSRpt* viewModel, Long id);
    cVPlnLayout* VPlnLayoutTbl_Layout_From_Name(const cStr* name, Long* id) const;
    // The first id whose layout bears the view model's current layout name; 0 when none.
    Long VPlnLayoutTbl_Get_Current_LayoutID(const cVPlnSRpt* viewModel) const;
    void VPlnLayoutTbl_VDate_For_Deleted_Column(UInt columnID);

    // The table's stored form in the view model's stream (see the writer).
    Int VPlnLayoutTbl_ApndTo_RWBf(cRWBf* stream);
    Int VPlnLayoutTbl_GetFrom_RWBf(cRWBf* stream);

private:
    cVPlnLayoutDisTbl* mDisTbl;
};

// The resource view's layout table.
class cRsrcLayoutTbl : public cVPlnLayoutTbl {
public:
    cVPlnLayout* VPlnLayoutTbl_New_Layout() override;
};

// The builders of the built-in layouts. A new layout with these values: the flag bytes go into
// the first byte of each flag field, and action type 2 is cleared. With a table it is appended
// to the menu order and its id given in *id; without one the caller owns it.
cVPlnLayout* VPlnLayoutTbl_Build_Layout(cVPlnLayoutTbl* table, Long* id, const cStr* name, Int timelinePos,
                                        Int lockedLeft, Int lockedRight, bool builtIn, Char headingFlags,
                                        Char actionFlags, std::initializer_list<UInt> columns,
                                        std::initializer_list<UInt> summaryRows);
// A resource layout, not built-in, heading bits 0, 1 and 3 and action types 1, 3, 4 and 5 on,
// appended to the menu order of the table.
cVPlnLayout* RsrcLayoutTbl_Build_Layout(cVPlnLayoutTbl* table, Long number, const cStr* name, Int timelinePos,
                                        Int lockedLeft, Int lockedRight, std::initializer_list<UInt> columns);
