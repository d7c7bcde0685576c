/*
 * Records the arrangement of a grid-and-timeline view as two tables of 16-bit ids, a timeline
 * position, two lock counts and bit flags, and moves it between a view model, a stream and other
 * layouts. VPlnLayout_Build_Working captures a view, VPlnLayout_Equal_SRpt compares with one and
 * VPlnLayout_Apply writes back to one. A timeline position p from 1 up stands before column p,
 * MaxI stands after the last column and NilI means no timeline. The id tables stay null until a
 * build call makes them, so many reads go through helpers that count a null table as empty.
 */
#include "viewmodel/layout/cVPlnLayout.h"

#include <algorithm>
#include <vector>

#include "core/except/cZOVException.h"
#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cVLT.h"
#include "viewmodel/editor/ISRE.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/print/IHeadFootHosts.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/IActnCol.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

// Type of the action column for the resource data lines; its flag is bit 1 of mActionColFlags.
// This class leaves it off in a default or captured arrangement.
constexpr Int kActnTypeResourceLines = 2;

// The id starts as NilUI, so a missing table yields that value and callers need no null test.
UInt VPlnLayoutIdAt(const cVLT* table, Long n) {
    UInt id = NilUI;
    if (table) table->Get_LData(n, &id);
    return id;
}

// Counts a table not yet built as empty, so loops from 1 to the count simply do not run.
Long VPlnLayoutCount(const cVLT* table) { return table ? table->mNumLines : 0; }

// A stored count of 16-bit ids that the rest of the stream cannot hold is refused.
bool CountFits(cRWBf* stream, Long count, Long size) {
    // Dividing the bytes left avoids the overflow that count * size could meet. With 10 bytes left
    // and size 2, a count of 5 passes and 6 is refused, as is a negative count.
    if (count >= 0 && count <= stream->RWBf_Bytes_Left() / size) return true;
    stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
    return false;
}

// Replaces the contents of the table, which must exist. An error part way leaves the ids read up
// to then in it.
Int ReadIds(cRWBf* stream, cVLT* table) {
    Long count = 0;
    Int err = stream->RWBf_Get_Long(count);
    if (err) return err;
    if (!CountFits(stream, count, 2)) return RWBf_Err_BadCount;
    // Emptied after the count has passed, so a refused count leaves the old ids in place.
    table->Set_NumLines(0);
    for (Long n = 1; n <= count; ++n) {
        UInt id = 0;
        if ((err = stream->RWBf_Get_UInt(id))) return err;
        table->Ins_LDataPtr(0, &id);
    }
    return 0;
}

// A missing table is written as count 0, just like an empty one, so the difference does not
// survive storing.
Int WriteIds(cRWBf* stream, const cVLT* table) {
    Int err = stream->RWBf_Apnd_Long(VPlnLayoutCount(table));
    for (Long n = 1; n <= VPlnLayoutCount(table) && err == 0; ++n)
        err = stream->RWBf_Apnd_UInt(VPlnLayoutIdAt(table, n));
    return err;
}

}  // namespace

cVPlnLayout::cVPlnLayout() = default;

// The layout owns both id tables, so neither may be shared with another layout or a view model.
cVPlnLayout::~cVPlnLayout() {
    DISP_Obj(mColDisTbl);
    DISP_Obj(mTimePerSumDisTbl);
}

// Stored form after the object header (Long 0, Int 708):
//   UInt class version (5), the name as a string, Int timeline position, Int locked left,
//   Int locked right, Bool built-in, Bool show in menu, Bool separator after, Char x 2 the
//   heading flags, Char x 2 the action-column flags, Long number of columns then one UInt
//   column id each, Long number of summary rows then one UInt row id each.
Int cVPlnLayout::Obj_ApndTo_RWBf(cRWBf* stream) {
    // The object header goes first. Obj_GetFrom_RWBf does not read it and starts at the class
    // version.
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    // The name resolves to the constant of this class, so an object of a derived class running
    // this code still writes 5.
    if ((err = stream->RWBf_Apnd_UInt(kClassVersion))) return err;
    if ((err = mName.Str_ApndTo_RWBf(stream))) return err;
    // The order of these loops is the stored format and has to match the reading loops in
    // Obj_GetFrom_RWBf.
    for (Int v : {mSchdlBeforeRptCol, mLLck, mRLck})
        if ((err = stream->RWBf_Apnd_Int(v))) return err;
    for (bool v : {mBuiltIn, mShowInMenu, mSepAfter})
        if ((err = stream->RWBf_Apnd_Bool(Bool(v)))) return err;
    for (char c : {mHdgFlags[0], mHdgFlags[1], mActionColFlags[0], mActionColFlags[1]})
        if ((err = stream->RWBf_Apnd_Char(Char(c)))) return err;
    if ((err = WriteIds(stream, mColDisTbl))) return err;
    return WriteIds(stream, mTimePerSumDisTbl);
}

// Fills the layout in place and returns the first error; fields read before it are already changed
// by then. A null stream gives NilI.
Int cVPlnLayout::Obj_GetFrom_RWBf(cRWBf* stream) {
    if (!stream) return NilI;
    UInt version = 0;
    Int err = stream->RWBf_Get_UInt(version);
    if (err) return err;
    if ((err = mName.Str_GetFrom_RWBf(stream))) return err;
    for (Int* v : {&mSchdlBeforeRptCol, &mLLck, &mRLck})
        if ((err = stream->RWBf_Get_Int(*v))) return err;
    for (bool* v : {&mBuiltIn, &mShowInMenu, &mSepAfter})
        if ((err = stream->RWBf_Get_Bool(*v))) return err;
    for (char* c : {&mHdgFlags[0], &mHdgFlags[1], &mActionColFlags[0], &mActionColFlags[1]}) {
        Char b = 0;
        if ((err = stream->RWBf_Get_Char(b))) return err;
        *c = char(b);
    }
    // Older layouts had no column for the resource data lines' buttons.
    if (version <= 4) BIT_SET(mActionColFlags, kActnTypeResourceLines - 1, false);
    // ReadIds works through the table pointer, so both tables have to exist first, even when no
    // ids were stored.
    VPlnLayout_Build_ColDisTbl();
    VPlnLayout_Build_TimePerSumDisTbl();
    if ((err = ReadIds(stream, mColDisTbl))) return err;
    return ReadIds(stream, mTimePerSumDisTbl);
}

// ---- Names and flags ----

void cVPlnLayout::VPlnLayout_Get_Name(cStr* out) const {
    if (out) *out = mName;
}

void cVPlnLayout::VPlnLayout_Set_Name(const cStr* name) {
    if (name)
        mName = *name;
    else
        mName.Str_Cpy("");
}

// Null text matches nothing, not even an empty name.
bool cVPlnLayout::VPlnLayout_Equal_Name(const cStr* text) const {
    return text && cStr::Str_EqualStrings(&mName, text);
}

// The last argument is ignored. Because bit 3 ends up set, a layout filled by
// VPlnLayout_Build_Working has its summary rows compared in VPlnLayout_Equal_SRpt.
void cVPlnLayout::VPlnLayout_Set_HdgFlags(bool top, bool bottom, bool third, bool) {
    BIT_SET(mHdgFlags, kHdgTop, top);
    BIT_SET(mHdgFlags, kHdgBottom, bottom);
    BIT_SET(mHdgFlags, kHdgThird, third);
    BIT_SET(mHdgFlags, kHdgTimePerSum, true);
}

void cVPlnLayout::VPlnLayout_Get_HdgFlags(bool* top, bool* bottom, bool* third, bool* fourth) const {
    if (top) *top = BIT_TST(mHdgFlags, kHdgTop);
    if (bottom) *bottom = BIT_TST(mHdgFlags, kHdgBottom);
    if (third) *third = BIT_TST(mHdgFlags, kHdgThird);
    if (fourth) *fourth = true;
}

// The two flag bytes hold bits 0 to 15. The range test keeps BIT_TST inside them, and a bit
// outside reads as false.
bool cVPlnLayout::VPlnLayout_HdgFlag(Int bit) const {
    return bit >= 0 && bit < 16 && BIT_TST(mHdgFlags, bit);
}

void cVPlnLayout::VPlnLayout_Set_HdgFlag(Int bit, bool on) {
    if (bit >= 0 && bit < 16) BIT_SET(mHdgFlags, bit, on);
}

// Types count from 1 and bits from 0, so type 1 is bit 0 and type 16 is bit 15. Other types are
// ignored, which keeps the write inside the two bytes.
void cVPlnLayout::VPlnLayout_Set_ActionColFlag(Int type, bool on) {
    if (type >= 1 && type <= 16) BIT_SET(mActionColFlags, type - 1, on);
}

bool cVPlnLayout::VPlnLayout_ActionColFlag(Int type) const {
    return type >= 1 && type <= 16 && BIT_TST(mActionColFlags, type - 1);
}

// Replaces the first byte of each field as a whole and leaves the second alone. Unlike
// VPlnLayout_Set_HdgFlags, it does not force the time-period summary bit.
void cVPlnLayout::VPlnLayout_Set_FlagBytes(Char headings, Char actions) {
    mHdgFlags[0] = char(headings);
    mActionColFlags[0] = char(actions);
}

// ---- Columns ----

void cVPlnLayout::VPlnLayout_Build_ColDisTbl() {
    // An existing table keeps its ids, so this may be called ahead of each insertion.
    if (!mColDisTbl) mColDisTbl = new cVLT(2);
}

void cVPlnLayout::VPlnLayout_Build_TimePerSumDisTbl() {
    if (!mTimePerSumDisTbl) mTimePerSumDisTbl = new cVLT(2);
}

void cVPlnLayout::VPlnLayout_Add_ColID(Long n, UInt id) {
    VPlnLayout_Build_ColDisTbl();
    mColDisTbl->Ins_LDataPtr(n, &id);
}

UInt cVPlnLayout::VPlnLayout_ColID_From_ColNum(Long n) const {
    if (n < 1)
        throw VADIZ::cZOVException(
            "cVPlnLayout::VPlnLayout_ColID_From_ColNum - THROWING due to INVALID column number",
            "VRL/Source/VRLLayout", 292);
    return n <= VPlnLayoutCount(mColDisTbl) ? VPlnLayoutIdAt(mColDisTbl, n) : NilUI;
}

UInt cVPlnLayout::VPlnLayout_GetDel_ColID(Long n) {
    UInt id = NilUI;
    if (mColDisTbl) mColDisTbl->GetDel_LData(n, &id);
    return id;
}

namespace {

// The column an adjusted number addresses; 0 for the timeline itself.
Long ColumnOfAdjusted(Int p, Long columns, Long n, bool* timeline) {
    *timeline = false;
    // With the timeline last, numbers past the columns address it: with 4 columns, 1 to 4 are the
    // columns and 5 is the timeline.
    if (p == MaxI) {
        if (n > columns) *timeline = true;
        return *timeline ? 0 : n;
    }
    // The timeline takes number p itself: with p = 3, numbers 1 and 2 are columns 1 and 2, and 3
    // is the timeline.
    if (p >= 1 && n == p) {
        *timeline = true;
        return 0;
    }
    // Above the timeline the numbers run one ahead of the columns, so with p = 3 number 4 is
    // column 3. With p below 1 no timeline is counted and n passes unchanged.
    return (p >= 1 && n > p) ? n - 1 : n;
}

}  // namespace

UInt cVPlnLayout::VPlnLayout_ColID_From_AdjColNum(Long n) const {
    bool timeline = false;
    const Long col = ColumnOfAdjusted(mSchdlBeforeRptCol, VPlnLayoutCount(mColDisTbl), n, &timeline);
    // The test for col < 1 keeps a number of 0 or less from reaching the throw in
    // VPlnLayout_ColID_From_ColNum.
    if (timeline || col < 1) return NilUI;
    return VPlnLayout_ColID_From_ColNum(col);
}

// Changes the column table alone; the timeline position and lock counts stay as they are. With p =
// 3 and 4 columns, number 4 inserts at column 3 and number 6 appends.
void cVPlnLayout::VPlnLayout_Add_ColID_AdjColNum(Long n, UInt id) {
    bool timeline = false;
    const Long col = ColumnOfAdjusted(mSchdlBeforeRptCol, VPlnLayoutCount(mColDisTbl), n, &timeline);
    if (!timeline) VPlnLayout_Add_ColID(col, id);
}

// Leaves the lock counts and the timeline position alone, whereas
// VPlnLayout_VDate_For_Deleted_Column adjusts them.
UInt cVPlnLayout::VPlnLayout_GetDel_ColID_AdjColNum(Long n) {
    bool timeline = false;
    const Long col = ColumnOfAdjusted(mSchdlBeforeRptCol, VPlnLayoutCount(mColDisTbl), n, &timeline);
    return timeline ? NilUI : VPlnLayout_GetDel_ColID(col);
}

Long cVPlnLayout::VPlnLayout_Get_NumColumns() const { return VPlnLayoutCount(mColDisTbl); }

Long cVPlnLayout::VPlnLayout_Get_NumDisLines() const {
    return VPlnLayoutCount(mColDisTbl) + (mSchdlBeforeRptCol != NilI ? 1 : 0);
}

// The text is emptied first, so a null view model gives an empty name and not the caller's old
// text.
void cVPlnLayout::VPlnLayout_Get_ColID_Name(UInt id, cVPlnSRpt* viewModel, cStr* out) const {
    if (!out) return;
    out->Str_Cpy("");
    if (viewModel) viewModel->SRpt_ColID_Col_Name(id, out);
}

// Takes a column out and keeps the locks and the timeline in place around the remaining ones. A
// layout that does not show the column is unchanged.
void cVPlnLayout::VPlnLayout_VDate_For_Deleted_Column(UInt id) {
    Long q = 0;
    if (!mColDisTbl || !mColDisTbl->LSearch(&id, 2, 0, 1, &q)) return;
    // Counted before the removal, because the right-lock test works with the old numbering.
    const Long c = VPlnLayoutCount(mColDisTbl);
    // Removing a locked column shrinks its group. With 6 columns and 2 locked on the right, the
    // right group starts at 6 + 1 - 2 = 5.
    if (q <= mLLck)
        --mLLck;
    else if (q >= c + 1 - mRLck)
        --mRLck;
    // Removing a column ahead of the timeline moves it one place: position 4 becomes 3 when column
    // 2 goes. If column 4 itself goes, position 4 stays and now stands before the next column.
    // MaxI is a marker and must not be counted down.
    if (mSchdlBeforeRptCol != MaxI && q < mSchdlBeforeRptCol) --mSchdlBeforeRptCol;
    mColDisTbl->Del_Line(q);
}

// ---- Summary rows ----

void cVPlnLayout::VPlnLayout_Add_TimePerSumRow(Long n, UInt id) {
    VPlnLayout_Build_TimePerSumDisTbl();
    mTimePerSumDisTbl->Ins_LDataPtr(n, &id);
}

void cVPlnLayout::VPlnLayout_Del_TimePerSumRow(Long n) {
    if (mTimePerSumDisTbl) mTimePerSumDisTbl->Del_Line(n);
}

Long cVPlnLayout::VPlnLayout_Search_RowID(UInt id) const {
    Long pos = 0;
    return mTimePerSumDisTbl && mTimePerSumDisTbl->LSearch(&id, 2, 0, 1, &pos) ? pos : 0;
}

UInt cVPlnLayout::VPlnLayout_RowID_From_RowNum(Long n) const { return VPlnLayoutIdAt(mTimePerSumDisTbl, n); }

Long cVPlnLayout::VPlnLayout_Get_NumDisRows() const { return VPlnLayoutCount(mTimePerSumDisTbl); }

void cVPlnLayout::VPlnLayout_Clear_RowDisTbl() {
    if (mTimePerSumDisTbl) mTimePerSumDisTbl->Set_NumLines(0);
}

// ---- Building, comparing and copying ----

void cVPlnLayout::VPlnLayout_Build_Dflt() {
    // Ids already in the tables are kept; what follows resets the position, locks and flags only.
    VPlnLayout_Build_ColDisTbl();
    VPlnLayout_Build_TimePerSumDisTbl();
    mSchdlBeforeRptCol = NilI;
    mLLck = 0;
    mRLck = 0;
    BIT_SET(mHdgFlags, kHdgTop, true);
    BIT_SET(mHdgFlags, kHdgBottom, true);
    BIT_SET(mHdgFlags, kHdgThird, false);
    // With this bit clear, VPlnLayout_Equal_SRpt leaves the summary rows out of the comparison.
    BIT_SET(mHdgFlags, kHdgTimePerSum, false);
    for (Int t : {1, 3, 4, 5}) VPlnLayout_Set_ActionColFlag(t, true);
    VPlnLayout_Set_ActionColFlag(kActnTypeResourceLines, false);
}

// Expects a newly made layout, because the column and row ids are appended to whatever the tables
// hold. The name and menu settings are not touched.
void cVPlnLayout::VPlnLayout_Build_Working(cVPlnSRpt* viewModel) {
    if (!viewModel) return;
    VPlnLayout_Build_ColDisTbl();
    VPlnLayout_Build_TimePerSumDisTbl();
    for (Long r = 1; r <= viewModel->SRpt_NumRptColumns(); ++r)
        VPlnLayout_Add_ColID(0, viewModel->SRpt_ColDisTbl_ColID(r));
    if (const cTimePeriodSummary* sums = viewModel->SRpt_TimePerSum())
        for (Long n = 1; n <= sums->TimePerSum_Num_DisLines(); ++n)
            VPlnLayout_Add_TimePerSumRow(0, sums->TimePerSum_Dis_RowID(n));
    mSchdlBeforeRptCol = viewModel->SRpt_SchedColPos();
    mLLck = viewModel->SRpt_NumLLckCols();
    mRLck = viewModel->SRpt_NumRLckCols();
    VPlnLayout_Set_HdgFlags(viewModel->SRpt_ShowTopHdgs(), viewModel->SRpt_ShowBotHdgs(),
                            viewModel->SRpt_BotMirrorsTop(), true);
    IActnCol* actions = viewModel->VPlnSRpt_ActnCol();
    const Int types = actions ? actions->ActnCol_Num_ActnTypes() : 0;
    // Types run from 1 to types - 1, so a count of 6 covers types 1 to 5.
    if (types > 1)
        for (Int t = 1; t < types; ++t) {
            const Int col = actions->ActnCol_ColID_From_ActnType(t);
            VPlnLayout_Set_ActionColFlag(t, t != kActnTypeResourceLines && col > 0 &&
                                                actions->ActnCol_Displaying_ColID(col));
        }
}

// Needs a view model that is not null. With no action columns or a type count of 1 or less there
// is nothing to compare, and the answer is true whatever the flags say.
bool cVPlnLayout::VPlnLayout_Equal_ActnCols(cVPlnSRpt* viewModel) const {
    IActnCol* actions = viewModel->VPlnSRpt_ActnCol();
    const Int types = actions ? actions->ActnCol_Num_ActnTypes() : 0;
    for (Int t = 1; types > 1 && t < types; ++t) {
        const Int col = actions->ActnCol_ColID_From_ActnType(t);
        const bool shown = col > 0 && actions->ActnCol_Displaying_ColID(col);
        if (shown != VPlnLayout_ActionColFlag(t)) return false;
    }
    return true;
}

// The name and menu settings take no part, so layouts with different names can match the same
// view.
bool cVPlnLayout::VPlnLayout_Equal_SRpt(cVPlnSRpt* viewModel) {
    if (!viewModel) return false;
    const Long c = viewModel->SRpt_NumRptColumns();
    if (VPlnLayoutCount(mColDisTbl) != c) return false;
    for (Long r = 1; r <= c; ++r)
        if (VPlnLayoutIdAt(mColDisTbl, r) != viewModel->SRpt_ColDisTbl_ColID(r)) return false;
    if (VPlnLayout_HdgFlag(kHdgTimePerSum)) {
        const cTimePeriodSummary* sums = viewModel->SRpt_TimePerSum();
        // A view without a summary object counts as having 0 rows. A layout listing rows then
        // differs, and for one without rows the loop does not run, so the null pointer is not
        // used.
        const Long rows = sums ? sums->TimePerSum_Num_DisLines() : 0;
        if (VPlnLayoutCount(mTimePerSumDisTbl) != rows) return false;
        for (Long n = 1; n <= rows; ++n)
            if (VPlnLayoutIdAt(mTimePerSumDisTbl, n) != sums->TimePerSum_Dis_RowID(n)) return false;
    }
    const Int p = viewModel->SRpt_SchedColPos();
    // Positions past the last column all mean the same place: with 4 columns, 5 in the view equals
    // MaxI in the layout.
    if (p != mSchdlBeforeRptCol && !(p > c && mSchdlBeforeRptCol > c)) return false;
    if (mLLck != viewModel->SRpt_NumLLckCols() || mRLck != viewModel->SRpt_NumRLckCols()) return false;
    if (VPlnLayout_HdgFlag(kHdgTop) != viewModel->SRpt_ShowTopHdgs() ||
        VPlnLayout_HdgFlag(kHdgBottom) != viewModel->SRpt_ShowBotHdgs() ||
        VPlnLayout_HdgFlag(kHdgThird) != viewModel->SRpt_BotMirrorsTop())
        return false;
    return VPlnLayout_Equal_ActnCols(viewModel);
}

// Writes the layout to a memory stream and reads it into an object from the virtual
// VPlnLayout_Build_NewObj, which keeps the kind. A field missing from the stored form is missing
// from the copy. The name is copied too, so a lookup by name cannot tell the two apart until one
// is renamed.
cVPlnLayout* cVPlnLayout::VPlnLayout_Duplicate() {
    cExpRWBf* stream = new cExpRWBf;
    cVPlnLayout* copy = nullptr;
    if (INIT_NEW_RWBf(stream, 512, true, MachineType_Native) && stream->RWBf_Data() &&
        Obj_ApndTo_RWBf(stream) == 0) {
        copy = VPlnLayout_Build_NewObj();
        // The returned pointer replaces the one passed in, so a null result reaches the caller.
        if (copy) copy = static_cast<cVPlnLayout*>(stream->RWBf_Get_Obj(copy));
    }
    stream->release();
    if (copy) copy->mBuiltIn = false;
    return copy;
}

void cVPlnLayout::VPlnLayout_Dump() {
    W_Bug("*** Layout: ", mName);
    W_Bug("SchdlBeforeRptCol, LLck, RLck = ", mSchdlBeforeRptCol, mLLck, mRLck);
    // The first byte of each pair becomes the high half: bytes 0xC0 and 0x01 give 0xC001.
    W_Bug_Hex("HdgFlags, ActionColFlags = ", Long(UInt((UInt(Char(mHdgFlags[0])) << 8) | Char(mHdgFlags[1]))),
              Long(UInt((UInt(Char(mActionColFlags[0])) << 8) | Char(mActionColFlags[1]))));
    if (mColDisTbl) {
        W_Bug("   * Num DisCols = ", mColDisTbl->mNumLines);
        for (Long n = 1; n <= mColDisTbl->mNumLines; ++n)
            W_Bug("      ", Long(VPlnLayoutIdAt(mColDisTbl, n)));
    } else {
        W_Bug("ColDisTbl is NULL");
    }
    if (mTimePerSumDisTbl) {
        W_Bug("   * Num TiemPerSumRows = ", mTimePerSumDisTbl->mNumLines);
        for (Long n = 1; n <= mTimePerSumDisTbl->mNumLines; ++n)
            W_Bug("      ", Long(VPlnLayoutIdAt(mTimePerSumDisTbl, n)));
    } else {
        W_Bug("TimePerSumDisTbl is NULL");
    }
}

// ---- Applying ----

void cVPlnLayout::VPlnLayout_Apply(cVPlnSRpt* viewModel, bool resetOrigins, bool redraw) {
    // When the selection edit cannot be ended, the view model is left as it was.
    if (!viewModel || !HeadFoot_End_Selection_Edit()) return;
    HeadFoot_Undo_Selection_Edit();
    VPlnLayout_Apply_Base(viewModel, resetOrigins, redraw);
}

// Needs a view model that is not null. The columns go in first, because the lock limits and column
// origins below are worked out from them.
void cVPlnLayout::VPlnLayout_Apply_Base(cVPlnSRpt* viewModel, bool resetOrigins, bool redraw) {
    viewModel->VPlnSRpt_Set_CurLayoutName(&mName);

    const Long count = VPlnLayoutCount(mColDisTbl);
    // With no columns the data pointer may be null, and the count passed along is 0.
    std::vector<UInt> ids(static_cast<size_t>(count));
    for (Long n = 1; n <= count; ++n) ids[size_t(n - 1)] = VPlnLayoutIdAt(mColDisTbl, n);
    viewModel->VPlnSRpt_Set_ColDisTbl(ids.data(), count);

    const Long c = viewModel->SRpt_NumRptColumns();
    // Uses the column count read back from the view model. MaxI becomes c + 1, so with 4 columns
    // the timeline stands at 5.
    const Long p = std::min<Long>(mSchdlBeforeRptCol, c + 1);
    // Keeps the locked groups on their own sides of the timeline. With 4 columns and p = 3, at
    // most columns 3 and 4 lock on the right and 1 and 2 on the left. With p at 0 or below, the
    // left group may take all the columns and the right group none.
    const Long right = p > 0 ? std::min<Long>(mRLck, c + 1 - p) : std::min<Long>(mRLck, 0);
    const Long left = p > 0 ? std::min<Long>(mLLck, p - 1) : std::min<Long>(mLLck, c);
    viewModel->VPlnSRpt_Set_ColLocks(Int(p), Int(left), Int(right));

    viewModel->VPlnSRpt_Set_HdgFlags(VPlnLayout_HdgFlag(kHdgTop), VPlnLayout_HdgFlag(kHdgBottom),
                                     VPlnLayout_HdgFlag(kHdgThird), true);

    if (cTimePeriodSummary* sums = viewModel->SRpt_TimePerSum()) {
        sums->TimePerSum_Clear_DisIDs();
        for (Long n = 1; n <= VPlnLayoutCount(mTimePerSumDisTbl); ++n) {
            const UInt id = VPlnLayoutIdAt(mTimePerSumDisTbl, n);
            // A layout may name a summary row that the view no longer has.
            if (sums->TimePerSum_Row(id)) sums->TimePerSum_Add_DisID(id, MaxL);
        }
    }

    if (IActnCol* actions = viewModel->VPlnSRpt_ActnCol()) {
        actions->ActnCol_Clear_ColDisTbl();
        // Also set for a wanted column that was already shown, so it tells whether the layout has
        // action columns, not whether the table changed.
        bool added = false;
        for (Int t = 1; t < actions->ActnCol_Num_ActnTypes(); ++t) {
            const Int col = actions->ActnCol_ColID_From_ActnType(t);
            if (col <= 0) continue;
            const bool shown = actions->ActnCol_Displaying_ColID(col);
            if (VPlnLayout_ActionColFlag(t)) {
                if (!shown) actions->ActnCol_Add_Column_To_ColDisTbl(col, t);
                added = true;
            } else if (shown) {
                actions->ActnCol_Delete_Column_From_ColDisTbl(actions->ActnCol_ColDisNum_From_ColID(col));
            }
        }
        if (added)
            actions->ActnCol_VDate_ColWth();
        else
            actions->ActnCol_Disp_ColDisTbl();
    }

    // The origin becomes the first column after the left-locked ones, column 3 when 2 are locked.
    // The count comes from the view model, since the layout's own may have been limited above.
    if (resetOrigins)
        for (Long n = 1; n <= viewModel->SRpt_Num_SREs(); ++n)
            if (ISRE* e = viewModel->SRpt_SRE(n); e && e->SRE_Active())
                e->SRE_Reset_ColOrigin(viewModel->SRpt_NumLLckCols() + 1);

    viewModel->calculateSummaryBars(true);
    viewModel->calculateColumnSummaries();
    viewModel->calculateGraphSummaries();

    // Finds the id through the name set at the start, so that name has to be in place by now.
    // Without a match the id becomes 0.
    if (cVPlnLayoutTbl* table = viewModel->VPlnSRpt_LayoutTbl())
        viewModel->VPlnSRpt_Set_CurLayoutID(table->VPlnLayoutTbl_Get_Current_LayoutID(viewModel));
    StatBar_VDate();
    if (redraw) viewModel->SRpt_VDate_All_SREs(1, 1);
}
