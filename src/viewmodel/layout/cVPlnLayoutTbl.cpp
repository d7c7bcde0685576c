/*
 * Keeps layouts in numbered slots, the slot number being the layout's id, and holds the menu order
 * apart as a list of those ids. Deleting a layout empties its slot without closing the gap, so the
 * other ids stay valid and loops over the slots must allow for null. Switching by name first saves
 * the view's arrangement into the layout being left, then applies the named one. The stream
 * carries the slots before the menu order, so that menu entries can be checked against the layouts
 * read.
 */
#include "viewmodel/layout/cVPlnLayoutTbl.h"

#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "viewmodel/layout/cRsrcLayout.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

// The smallest stored layout record: header, version, empty name, three Int, three Bool, four
// flag bytes and two counts.
constexpr Long kMinStoredLayout = 6 + 2 + 6 + 6 + 3 + 4 + 4 + 4;

// Both callers pass 4, the least a slot or menu entry takes. With 40 bytes left, a count above 10
// is refused before its loop starts.
bool VPlnLayoutTblCountFits(cRWBf* stream, Long count, Long size) {
    if (count >= 0 && count <= stream->RWBf_Bytes_Left() / size) return true;
    stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
    return false;
}

}  // namespace

// ---- Menu order ----

void cVPlnLayoutDisTbl::VPlnLayoutDisTbl_Add_LayoutID(Long n, Long id) { Ins_LDataPtr(n, &id); }

// An id that is not in the menu is ignored.
void cVPlnLayoutDisTbl::VPlnLayoutDisTbl_Del_LayoutID(Long id) {
    Long pos = 0;
    if (LSearch(&id, 3, 0, 1, &pos)) Del_Line(pos);
}

// Positions start at 1, and NilI tells that the layout is not in the menu.
Int cVPlnLayoutDisTbl::VPlnLayoutDisTbl_Num_From_LayoutID(Long id) const {
    Long pos = 0;
    return LSearch(&id, 3, 0, 1, &pos) ? Int(pos) : NilI;
}

Long cVPlnLayoutDisTbl::VPlnLayoutDisTbl_LayoutID_From_Num(Long n) const {
    Long id = NilL;
    return Get_LData(n, &id) ? id : NilL;
}

// Null for a position outside the list, an entry whose slot is empty, or a list without a layout
// table.
cVPlnLayout* cVPlnLayoutDisTbl::VPlnLayoutDisTbl_Layout_From_Num(Long n) const {
    const Long id = VPlnLayoutDisTbl_LayoutID_From_Num(n);
    return id != NilL && mLayoutTbl ? mLayoutTbl->VPlnLayoutTbl_VPlnLayout(id) : nullptr;
}

// ---- Table ----

cVPlnLayoutTbl::cVPlnLayoutTbl() : mDisTbl(new cVPlnLayoutDisTbl(this)) {}

cVPlnLayoutTbl::~cVPlnLayoutTbl() { DISP_Obj(mDisTbl); }

// The stream reader and VPlnLayoutTbl_Set_Layout_From_SRpt get their blank layouts by this name;
// the version of cRsrcLayoutTbl makes cRsrcLayout objects.
cVPlnLayout* cVPlnLayoutTbl::VPlnLayoutTbl_New_Layout() { return new cVPlnLayout; }

cVPlnLayout* cRsrcLayoutTbl::VPlnLayoutTbl_New_Layout() { return new cRsrcLayout; }

// Gives null for an id below 1 or an emptied slot. The cast is unchecked, so the slots may hold
// nothing but layouts.
cVPlnLayout* cVPlnLayoutTbl::VPlnLayoutTbl_VPlnLayout(Long id) const {
    return id >= 1 ? static_cast<cVPlnLayout*>(Get_Obj(id)) : nullptr;
}

// Position 0 means first in the menu here, as it is turned into 1; other values are passed on
// unchanged. Without a layout the table is untouched and the id is 0.
void cVPlnLayoutTbl::VPlnLayoutTbl_Add_VPlnLayout(cVPlnLayout* layout, Long position, Long* id) {
    if (id) *id = 0;
    if (!layout) return;
    // An emptied slot is used again, so a new layout can receive the id of a deleted one.
    const Long slot = mNumLines == 0 ? 1 : DynVLT_First_Clear_Line();
    Put_Obj(slot, layout);
    mDisTbl->VPlnLayoutDisTbl_Add_LayoutID(position == 0 ? 1 : position, slot);
    if (id) *id = slot;
}

// The menu entry goes together with the layout, so the menu does not point at an empty slot.
void cVPlnLayoutTbl::VPlnLayoutTbl_Delete_VPlnLayout(Long id) {
    if (!VPlnLayoutTbl_VPlnLayout(id)) return;
    mDisTbl->VPlnLayoutDisTbl_Del_LayoutID(id);
    Put_Obj(id, nullptr);
}

void cVPlnLayoutTbl::VPlnLayoutTbl_Apply_Layout(Long id, cVPlnSRpt* viewModel, bool resetOrigins,
                                                bool redraw) {
    cVPlnLayout* layout = VPlnLayoutTbl_VPlnLayout(id);
    if (!layout || !viewModel) return;
    layout->VPlnLayout_Apply(viewModel, resetOrigins, redraw);
    // Applying looks the id up by name, which finds the first match. Setting it again selects the
    // exact layout when two share a name.
    viewModel->VPlnSRpt_Set_CurLayoutID(id);
}

bool cVPlnLayoutTbl::VPlnLayoutTbl_Apply_Layout_Name(cVPlnSRpt* viewModel, const cStr* name,
                                                     bool resetOrigins, bool redraw) {
    if (!viewModel) return false;
    // Has to run while the view still shows the old arrangement, which applying overwrites. It
    // takes effect even if the name is then not found, and does nothing when the current id names
    // no layout.
    VPlnLayoutTbl_Set_Layout_From_SRpt(viewModel, viewModel->VPlnSRpt_CurLayoutID());
    Long id = 0;
    if (!VPlnLayoutTbl_Layout_From_Name(name, &id)) return false;
    VPlnLayoutTbl_Apply_Layout(id, viewModel, resetOrigins, redraw);
    return true;
}

// Puts a new layout in the same slot, so the id and menu entry stay valid. A layout pointer
// fetched earlier no longer refers to what the table holds.
void cVPlnLayoutTbl::VPlnLayoutTbl_Set_Layout_From_SRpt(cVPlnSRpt* viewModel, Long id) {
    const cVPlnLayout* old = VPlnLayoutTbl_VPlnLayout(id);
    if (!old || !viewModel) return;
    cVPlnLayout* layout = VPlnLayoutTbl_New_Layout();
    if (!layout) return;
    layout->VPlnLayout_Build_Working(viewModel);
    // VPlnLayout_Build_Working does not set the name or menu settings, so they come from the old
    // layout, and must be taken before Put_Obj replaces it.
    layout->VPlnLayout_Set_Name(&old->VPlnLayout_Name());
    layout->VPlnLayout_Set_ShowInMenu(old->VPlnLayout_ShowInMenu());
    layout->VPlnLayout_Set_SepAfter(old->VPlnLayout_SepAfter());
    layout->VPlnLayout_Set_BuiltIn(false);
    Put_Obj(id, layout);
}

// Goes by slot number and not by menu order, so of two layouts with the same name the lower id
// wins.
cVPlnLayout* cVPlnLayoutTbl::VPlnLayoutTbl_Layout_From_Name(const cStr* name, Long* id) const {
    if (id) *id = 0;
    for (Long n = 1; n <= mNumLines; ++n) {
        cVPlnLayout* layout = VPlnLayoutTbl_VPlnLayout(n);
        if (layout && layout->VPlnLayout_Equal_Name(name)) {
            if (id) *id = n;
            return layout;
        }
    }
    return nullptr;
}

Long cVPlnLayoutTbl::VPlnLayoutTbl_Get_Current_LayoutID(const cVPlnSRpt* viewModel) const {
    Long id = 0;
    if (viewModel) VPlnLayoutTbl_Layout_From_Name(&viewModel->VPlnSRpt_CurLayoutName(), &id);
    return id;
}

// Walks the slots and not the menu, so layouts without a menu entry are updated too.
void cVPlnLayoutTbl::VPlnLayoutTbl_VDate_For_Deleted_Column(UInt columnID) {
    for (Long n = 1; n <= mNumLines; ++n)
        if (cVPlnLayout* layout = VPlnLayoutTbl_VPlnLayout(n))
            layout->VPlnLayout_VDate_For_Deleted_Column(columnID);
}

// Stored form, in place in the view model's stream:
//   Long MaxL (a marker), Int class version (2), Long number of slots, then per slot a
//   presence word and, when present, the layout's object record; then the menu order:
//   Int class version (1), Long number of entries, one Long layout id each.
Int cVPlnLayoutTbl::VPlnLayoutTbl_ApndTo_RWBf(cRWBf* stream) {
    if (!stream) return NilI;
    Int err = stream->RWBf_Apnd_Long(MaxL);
    if (err == 0) err = stream->RWBf_Apnd_Int(kClassVersion);
    if (err == 0) err = stream->RWBf_Apnd_Long(mNumLines);
    for (Long n = 1; n <= mNumLines && err == 0; ++n) {
        cVPlnLayout* layout = VPlnLayoutTbl_VPlnLayout(n);
        // An empty slot is written as well, with no record after it, so later layouts return under
        // their old ids.
        err = stream->RWBf_Apnd_DataRef(layout);
        if (err == 0 && layout) err = APND_Obj(layout, stream);
    }
    if (err == 0) err = stream->RWBf_Apnd_Int(cVPlnLayoutDisTbl::kClassVersion);
    if (err == 0) err = stream->RWBf_Apnd_Long(mDisTbl->mNumLines);
    for (Long n = 1; n <= mDisTbl->mNumLines && err == 0; ++n)
        err = stream->RWBf_Apnd_Long(mDisTbl->VPlnLayoutDisTbl_LayoutID_From_Num(n));
    return err;
}

Int cVPlnLayoutTbl::VPlnLayoutTbl_GetFrom_RWBf(cRWBf* stream) {
    if (!stream) return NilI;
    Long marker = 0;
    // A marker that cannot be read is taken as a stream without layouts: the result is 0 and the
    // table keeps what it had.
    if (stream->RWBf_Get_Long(marker) != 0) return 0;
    Int version = 0;
    Int err = stream->RWBf_Get_Int(version);
    if (err) return err;
    Long slots = 0;
    if ((err = stream->RWBf_Get_Long(slots))) return err;
    if (!VPlnLayoutTblCountFits(stream, slots, 4)) return RWBf_Err_BadCount;
    // The old layouts go only after the slot count has passed. An error further on leaves the
    // table partly filled.
    Disp_Lines();
    mDisTbl->Set_NumLines(0);
    for (Long n = 1; n <= slots; ++n) {
        Long present = 0;
        if ((err = stream->RWBf_Get_DataRef(present))) return err;
        // The slot is skipped but n still advances: with slot 2 empty, the layout stored third
        // goes back to slot 3.
        if (!present) continue;
        // A record takes at least 35 bytes, so a shorter rest is refused before a layout is made.
        if (stream->RWBf_Bytes_Left() < kMinStoredLayout) {
            stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
            return RWBf_Err_BadCount;
        }
        cVPlnLayout* layout = VPlnLayoutTbl_New_Layout();
        layout = layout ? static_cast<cVPlnLayout*>(stream->RWBf_Get_Obj(layout)) : nullptr;
        // Falls back on a class error when the stream recorded none, so the caller does not take
        // the failure for success.
        if (!layout) return stream->RWBf_Last_Err() ? stream->RWBf_Last_Err() : RWBf_Err_BadClass;
        Put_Obj(n, layout);
    }
    Int disVersion = 0;
    if ((err = stream->RWBf_Get_Int(disVersion))) return err;
    Long entries = 0;
    if ((err = stream->RWBf_Get_Long(entries))) return err;
    if (!VPlnLayoutTblCountFits(stream, entries, 4)) return RWBf_Err_BadCount;
    for (Long n = 1; n <= entries; ++n) {
        Long id = 0;
        if ((err = stream->RWBf_Get_Long(id))) return err;
        // An entry must name a layout that was read.
        if (id >= 1 && id <= slots && VPlnLayoutTbl_VPlnLayout(id))
            mDisTbl->VPlnLayoutDisTbl_Add_LayoutID(0, id);
    }
    return 0;
}

// ---- Builders ----

cVPlnLayout* VPlnLayoutTbl_Build_Layout(cVPlnLayoutTbl* table, Long* id, const cStr* name, Int timelinePos,
                                        Int lockedLeft, Int lockedRight, bool builtIn, Char headingFlags,
                                        Char actionFlags, std::initializer_list<UInt> columns,
                                        std::initializer_list<UInt> summaryRows) {
    // Stays 0 when no table is given; the layout is then handed over through the return value
    // alone.
    if (id) *id = 0;
    auto* layout = new cVPlnLayout;
    layout->VPlnLayout_Set_Name(name);
    layout->VPlnLayout_Set_SchdlBeforeRptCol(timelinePos);
    layout->VPlnLayout_Set_LLck(lockedLeft);
    layout->VPlnLayout_Set_RLck(lockedRight);
    layout->VPlnLayout_Set_BuiltIn(builtIn);
    layout->VPlnLayout_Set_FlagBytes(headingFlags, actionFlags);
    // Has to follow the flag bytes, which may have set the bit for type 2.
    layout->VPlnLayout_Set_ActionColFlag(2, false);
    layout->VPlnLayout_Build_ColDisTbl();
    layout->VPlnLayout_Build_TimePerSumDisTbl();
    for (UInt c : columns) layout->VPlnLayout_Add_ColID(0, c);
    for (UInt r : summaryRows) layout->VPlnLayout_Add_TimePerSumRow(0, r);
    if (table) table->VPlnLayoutTbl_Add_VPlnLayout(layout, -1, id);
    return layout;
}

// The second parameter is unused and no id is reported. VPlnLayout_Build_Dflt is not called, so
// the flags are set here one by one.
cVPlnLayout* RsrcLayoutTbl_Build_Layout(cVPlnLayoutTbl* table, Long, const cStr* name, Int timelinePos,
                                        Int lockedLeft, Int lockedRight,
                                        std::initializer_list<UInt> columns) {
    auto* layout = new cRsrcLayout;
    layout->VPlnLayout_Set_Name(name);
    layout->VPlnLayout_Set_SchdlBeforeRptCol(timelinePos);
    layout->VPlnLayout_Set_LLck(lockedLeft);
    layout->VPlnLayout_Set_RLck(lockedRight);
    // The third heading bit stays clear. The summary bit is set although no summary rows are
    // added.
    for (Int bit : {cVPlnLayout::kHdgTop, cVPlnLayout::kHdgBottom, cVPlnLayout::kHdgTimePerSum})
        layout->VPlnLayout_Set_HdgFlag(bit, true);
    // Type 2 is left out and keeps its initial cleared flag.
    for (Int t : {1, 3, 4, 5}) layout->VPlnLayout_Set_ActionColFlag(t, true);
    layout->VPlnLayout_Build_ColDisTbl();
    layout->VPlnLayout_Build_TimePerSumDisTbl();
    for (UInt c : columns) layout->VPlnLayout_Add_ColID(0, c);
    if (table) table->VPlnLayoutTbl_Add_VPlnLayout(layout, -1, nullptr);
    return layout;
}
