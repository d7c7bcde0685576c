// The schedule view model of a new document: its default columns (every reportable bar field,
// the activity fields 9 to 19 and the custom columns), its 41 built-in layouts, filters and
// sorts; and the custom columns of both view models' column tables.
#include <initializer_list>
#include <utility>

#include "core/platform/Toolbox.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"
#include "package/builtin/BuiltInContent.h"
#include "package/builtin/BuiltInLayouts.h"
#include "package/builtin/BuiltInViews.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/summary/cColumnSummary.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/text/TInfoUtils.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace builtin {

// Adds a column for one field and returns it for further setup. The result is null when the view
// model gives no id or has no entry for it, so callers that set a width have to test it.
rColTL* DefaultColumn(cVPlnSRpt* viewModel, UInt file, UInt field, Long position) {
    const UInt id = viewModel->SRpt_Add_Dflt_Col(file, field, position);
    if (id == 0) return nullptr;
    viewModel->SRpt_Set_Column_UseFldName(id, false);
    rColTL* column = viewModel->SRpt_ColID_ColPtr(id);
    if (column) column->mColFlag2 = true;
    return column;
}

// The column must be in the view model's table before this call, because the summary is keyed by
// column id. With no summary or no such column, nothing happens.
void SumInColumnSummary(cVPlnSRpt* viewModel, UInt file, UInt field) {
    cColumnSummary* summary = viewModel->SRpt_ColSum();
    UInt id = 0;
    if (!summary || !viewModel->SRpt_FileID_FldID_ColID(file, field, &id)) return;
    summary->ColSum_Set_Val_Opt(id, 2, true);
    summary->ColSum_Set_Label_Disp(id, 3);
}

// Column numbers in a layout start at 1, so the last one equals the column count and is included.
bool LayoutHasColumn(const cVPlnLayout* layout, UInt id) {
    for (Long n = 1; n <= layout->VPlnLayout_Get_NumColumns(); ++n)
        if (layout->VPlnLayout_ColID_From_ColNum(n) == id) return true;
    return false;
}

// Turns a file and field into the column id of this view model. A field without a column is
// ignored silently, which lets the layout tables name fields that a given document does not show,
// but also means that columns must be created before layouts.
void AddLayoutColumn(cVPlnSRpt* viewModel, cVPlnLayout* layout, UInt file, UInt field) {
    UInt id = 0;
    // A layout holds each column once.
    if (viewModel->SRpt_FileID_FldID_ColID(file, field, &id) && !LayoutHasColumn(layout, id))
        layout->VPlnLayout_Add_ColID_AdjColNum(0, id);
}

// Adds the columns the layout does not hold yet, in order of column id; a null take accepts them
// all. Entries with file and field both 0 are passed over. With five entries, id 1 already in the
// layout and id 3 at 0/0, it adds 2, 4 and 5. Callers that want a certain column in front add it
// first.
void AddOtherColumns(cVPlnSRpt* viewModel, cVPlnLayout* layout, bool (*take)(const rColTL&)) {
    cDynVLT* table = viewModel->SRpt_ColTbl();
    // A missing column table counts as size 0, so the loop does not run.
    const Long size = table ? table->mNumLines : 0;
    for (Long id = 1; id <= size; ++id) {
        const rColTL* column = viewModel->SRpt_ColID_ColPtr(UInt(id));
        if (!column || (column->mFileID == 0 && column->mFldID == 0) || (take && !take(*column))) continue;
        if (!LayoutHasColumn(layout, UInt(id))) layout->VPlnLayout_Add_ColID_AdjColNum(0, UInt(id));
    }
}

// Puts the prefix and a space before the name of each layout in the display order. Calling it
// again adds a second prefix, since names are not checked for one. Without a display order no
// layout is renamed.
void PrefixLayouts(cVPlnLayoutTbl* table) {
    cVPlnLayoutDisTbl* order = table->VPlnLayoutTbl_DisTbl();
    if (!order) return;
    const cStr prefix(kDocumentNames, kRegeneratePrefix, cStr::kXMLStrings);
    // Shift (virtual key 56) held: the old layouts also leave the menu order.
    const bool leaveMenu = KEY_DOWN(56);
    // The ids are copied first because the loop below may delete from the order, which moves later
    // entries up. With layouts 4, 7 and 9, deleting 4 while counting by position would put 7 in
    // first place and go on to 9, leaving 7 out.
    std::vector<Long> ids;
    for (Long n = 1; n <= order->mNumLines; ++n) ids.push_back(order->VPlnLayoutDisTbl_LayoutID_From_Num(n));
    for (Long id : ids) {
        cVPlnLayout* layout = table->VPlnLayoutTbl_VPlnLayout(id);
        if (!layout) continue;
        cStr name(prefix);
        name.Str_Cat(" ");
        name.Str_Cat(&layout->VPlnLayout_Name());
        layout->VPlnLayout_Set_Name(&name);
        // Takes the id out of the order only; the renamed layout is not removed from the layout
        // table here.
        if (leaveMenu) order->VPlnLayoutDisTbl_Del_LayoutID(id);
    }
}

}  // namespace builtin

using namespace builtin;

namespace {

// Names a column by file and field, since schedule layouts mix columns of two files and column ids
// are not fixed in advance.
struct rFF {
    UInt file, field;
};

constexpr UInt A = kActivitiesFile;
constexpr UInt B = kBarsFile;

// One row per built-in schedule layout. item picks the name from kLayoutNames and also marks the
// special case in BuildLayout, so it must stay in step with that test. summaryRows holds name
// numbers for kSummaryRowNames, not row ids.
struct rSchedLayout {
    Long item;
    Int timeline, lockedLeft;
    bool menu, separator;
    std::initializer_list<rFF> columns;
    std::initializer_list<Long> summaryRows;
};

// Items 1 to 26. The loop in VPlnDB_Build_Layouts_Sched adds 27 to 36, LateLayouts adds 37 to 40,
// and 41 is built last, which makes 41 in item order.
const std::initializer_list<rSchedLayout>& BuiltInSchedViewLayouts() {
    static const std::initializer_list<rSchedLayout> layouts = {
        {1, MaxI, 4, true, false, {{A, 2}, {B, 5}, {B, 1}, {B, 3}}, {}},
        {2, MaxI, 1, true, false, {{A, 2}}, {}},
        {3, MaxI, 7, true, false, {{A, 2}, {B, 5}, {B, 1}, {B, 3}, {B, 21}, {B, 60}, {B, 47}}, {}},
        {4, MaxI, 6, true, false, {{A, 2}, {B, 5}, {B, 1}, {B, 3}, {B, 49}, {B, 21}}, {}},
        {5, MaxI, 6, true, false, {{A, 2}, {B, 5}, {B, 1}, {B, 2}, {B, 3}, {B, 4}}, {}},
        {6, MaxI, 5, true, true, {{A, 16}, {A, 2}, {B, 5}, {B, 1}, {B, 3}}, {}},
        {7, NilI, 2, true, false, {{A, 2}, {A, 9}}, {}},
        {8,
         NilI,
         4,
         true,
         false,
         {{A, 2}, {A, 9}, {B, 56}, {B, 55}, {B, 5}, {B, 1}, {B, 2}, {B, 3}, {B, 4}},
         {}},
        {9, NilI, 1, true, true, {{A, 2}}, {}},
        {10, MaxI, 2, false, false, {{A, 2}, {B, 44}}, {}},
        {11, MaxI, 4, false, false, {{A, 2}, {B, 44}, {B, 42}, {B, 43}}, {}},
        {12, NilI, 3, false, false, {{A, 16}, {A, 2}, {A, 9}}, {}},
        {13,
         MaxI,
         4,
         false,
         false,
         {{A, 2}, {B, 5}, {B, 1}, {B, 3}, {B, 16}, {B, 21}, {A, 700}, {B, 18}},
         {}},
        {14,
         MaxI,
         4,
         false,
         false,
         {{A, 2}, {B, 5}, {B, 1}, {B, 3}, {B, 16}, {B, 21}, {A, 700}, {B, 18}, {B, 49}, {A, 9}},
         {}},
        {15, MaxI, 8, true, false, {{A, 2}, {B, 15}, {B, 11}, {B, 13}, {B, 16}, {B, 62}, {B, 63}}, {}},
        {16, MaxI, 8, true, false, {{A, 2}, {B, 5}, {B, 1}, {B, 3}, {B, 10}, {B, 6}, {B, 8}, {B, 16}}, {}},
        {17, MaxI, 12, true, false, {{A, 2}, {B, 5}, {B, 1}, {B, 3}, {B, 15}, {B, 11}, {B, 13}, {B, 16}}, {}},
        {18,
         MaxI,
         12,
         false,
         false,
         {{A, 2}, {B, 5}, {B, 1}, {B, 2}, {B, 3}, {B, 4}, {B, 10}, {B, 6}, {B, 7}, {B, 8}, {B, 9}, {B, 16}},
         {}},
        {19, MaxI, 5, false, false, {{A, 2}, {B, 5}, {B, 1}, {B, 3}, {B, 46}}, {2}},
        {20, MaxI, 5, false, false, {{A, 2}, {B, 5}, {B, 1}, {B, 3}, {B, 23}}, {4}},
        {21, NilI, 4, false, false, {{A, 2}, {B, 46}, {B, 23}, {B, 45}}, {}},
        {22, MaxI, 4, true, false, {{A, 2}, {B, 5}, {B, 1}, {B, 3}, {B, 46}, {B, 23}, {B, 45}}, {2, 4, 6}},
        {23,
         MaxI,
         7,
         true,
         false,
         {{A, 2}, {B, 37}, {B, 38}, {B, 16}, {B, 5}, {B, 1}, {B, 3}, {B, 49}, {B, 21}},
         {}},
        {24,
         MaxI,
         7,
         false,
         false,
         {{A, 2},
          {B, 37},
          {B, 38},
          {B, 16},
          {B, 5},
          {B, 1},
          {B, 3},
          {B, 10},
          {B, 6},
          {B, 8},
          {B, 49},
          {B, 21}},
         {}},
        {25,
         MaxI,
         10,
         true,
         true,
         {{A, 2}, {B, 5}, {B, 1}, {B, 3}, {B, 21}, {B, 47}, {B, 60}, {B, 64}, {B, 61}, {B, 59}},
         {}},
        {26, MaxI, 7, false, false, {{A, 2}, {B, 5}, {B, 1}, {B, 3}, {B, 49}, {B, 17}, {B, 50}}, {}},
    };
    return layouts;
}

// Kept apart from the first table so that the ten layouts built by the loop can come between the
// two.
const std::initializer_list<rSchedLayout>& LateLayouts() {
    static const std::initializer_list<rSchedLayout> layouts = {
        {37,
         NilI,
         9,
         false,
         false,
         {{A, 2}, {B, 5}, {B, 1}, {B, 3}, {B, 10}, {B, 6}, {B, 8}, {B, 21}, {A, 9}},
         {}},
        {38, NilI, 8, false, false, {{A, 2}, {B, 5}, {B, 1}, {B, 3}, {B, 21}, {B, 46}, {B, 23}, {B, 45}}, {}},
        {39, NilI, 8, false, false, {{A, 2}, {B, 5}, {B, 1}, {B, 3}, {B, 10}, {B, 6}, {B, 8}, {B, 16}}, {}},
        {40, NilI, 7, false, false, {{A, 2}, {B, 5}, {B, 1}, {B, 3}, {B, 10}, {B, 6}, {B, 8}}, {}},
    };
    return layouts;
}

constexpr Long kSummaryRowNames = 669;
// Heading flags 0 and 1; every action type but 2.
constexpr Char kHeadingByte = Char(0xC0);
// In binary 0xC0 is 1100 0000 and 0xBF is 1011 1111. Read from the high bit, the flags count from
// 0 and the action types from 1, so the single clear bit, second from the top, is type 2.
constexpr Char kActionByte = Char(0xBF);

// Builds an empty layout with the heading and action bytes shared by all schedule layouts. The new
// id is received but not passed on; callers work with the returned pointer.
cVPlnLayout* NewLayout(cVPlnLayoutTbl* table, Long item, Int timeline, Int lockedLeft, Int lockedRight) {
    const cStr name(kLayoutNames, item, cStr::kXMLStrings);
    Long id = 0;
    return VPlnLayoutTbl_Build_Layout(table, &id, &name, timeline, lockedLeft, lockedRight, true,
                                      kHeadingByte, kActionByte, {}, {});
}

// Finds the row by its name from the string table, so the view model's summary must already
// contain a row of that name.
void AddSummaryRow(cVPlnSRpt* viewModel, cVPlnLayout* layout, Long item) {
    cTimePeriodSummary* summary = viewModel->SRpt_TimePerSum();
    if (!summary) return;
    const UInt row = summary->TimePerSum_RowID_From_Name(cStr(kSummaryRowNames, item, cStr::kXMLStrings));
    // Both 0 and NilUI count as not found; the layout then simply goes without the row.
    if (row != 0 && row != NilUI) layout->VPlnLayout_Add_TimePerSumRow(MaxL, row);
}

void BuildLayout(cVPlnSRpt* viewModel, cVPlnLayoutTbl* table, const rSchedLayout& l) {
    // Only item 14 gets a locked column on the right.
    cVPlnLayout* layout = NewLayout(table, l.item, l.timeline, l.lockedLeft, l.item == 14 ? 1 : 0);
    for (const rFF& c : l.columns) AddLayoutColumn(viewModel, layout, c.file, c.field);
    // The row of item 14 lists ten columns, and number 10 is the last of them, {A, 9}. The number
    // counts columns in the layout, so adding or dropping one in that row means changing it here
    // too.
    if (l.item == 14) layout->VPlnLayout_Set_SchdlBeforeRptCol(10);
    layout->VPlnLayout_Set_ShowInMenu(l.menu);
    layout->VPlnLayout_Set_SepAfter(l.separator);
    for (Long row : l.summaryRows) AddSummaryRow(viewModel, layout, row);
}

// Fields not listed get 60. Field 21 gets 116, for example, and field 1 gets the default.
Int BarColumnWidth(UInt field) {
    switch (field) {
    case 16:
    case 61:
    case 64:
        return 50;
    case 17:
    case 18:
    case 44:
        return 36;
    case 21:
        return 116;
    case 37:
        return 134;
    case 49:
    case 50:
    case 57:
    case 58:
        return 92;
    case 55:
    case 56:
        return 115;
    case 63:
        return 136;
    default:
        return 60;
    }
}

// Called for fields 9 to 19 only. Activity field 2 is not covered, as VPlnDB_Build_SchedRpt adds
// that column and sets its width itself.
Int ActivityColumnWidth(UInt field) {
    switch (field) {
    case 9:
        return 332;
    case 10:
        return 36;
    case 11:
        return 40;
    case 17:
        return 152;
    default:
        return 60;
    }
}

bool Reportable(cVPlnDB& db, UInt file, UInt field) {
    const cFld* f = db.DB_Fld(file, field);
    return f && f->Fld_Visible();
}

// Bar columns come first, then activity columns, then custom ones. Activity field 2 is missing
// from the loops because it must already be in the table, at position 1, when a new schedule view
// is built.
void BuildDefaultColumns(cVPlnDB& db, cVPlnSRpt* viewModel) {
    const Int durationUnits = Int(db.getDurationUnits());
    for (UInt field = 1; field <= 65; ++field) {
        if (!Reportable(db, kBarsFile, field)) continue;
        rColTL* column = DefaultColumn(viewModel, kBarsFile, field, NilI);
        if (!column) continue;
        column->mWidth = BarColumnWidth(field);
        // These three fields show durations in the document's own units, which are written into
        // the column's display settings.
        if (field == 5 || field == 10 || field == 15) column->mFldDisp.Set_Word(0, durationUnits);
        column->mCellTInfo =
            Make_TInfo(0, viewModel->SRpt_Get_DefaultTSize(1), 0, field == 21 ? -1 : 0, 0, cZOVColor::black);
        // Has to follow DefaultColumn, since the summary looks the column up by file and field.
        if (field == 23 || field == 45 || field == 46) SumInColumnSummary(viewModel, kBarsFile, field);
    }
    for (UInt field = 9; field <= 19; ++field) {
        if (!Reportable(db, kActivitiesFile, field)) continue;
        if (rColTL* column = DefaultColumn(viewModel, kActivitiesFile, field, NilI))
            column->mWidth = ActivityColumnWidth(field);
    }
    VPlnDB_Add_Custom_Columns_To_Schedule_Layout(db, viewModel);
}

}  // namespace

// ---- Custom columns ----

void VPlnDB_Add_Custom_Columns_To_Layout(cVPlnDB&, cVPlnSRpt* viewModel, UInt file, UInt first, UInt last) {
    if (!viewModel) return;
    // last is included. The second test stops the loop should the unsigned field number wrap round
    // to 0 after the largest value, provided first is above 0.
    for (UInt field = first; field <= last && field >= first; ++field) {
        rColTL* column = DefaultColumn(viewModel, file, field, NilI);
        if (!column) continue;
        // The tests here and below look at the field number alone, whatever the file. The resource
        // range 780 to 879 takes in 830 to 839, so those resource columns are summed as well.
        column->mWidth = field >= 760 && field <= 779 ? 40 : 60;
        if ((field >= 830 && field <= 839) || (field >= 1610 && field <= 1619))
            SumInColumnSummary(viewModel, file, field);
    }
}

// The layouts rely on several of these ranges: items 13 and 14 use activity field 700, and items
// 27 to 36 use bar fields from 1310 up to 1679. Dropping such a range would silently empty those
// places in the layouts.
void VPlnDB_Add_Custom_Columns_To_Schedule_Layout(cVPlnDB& db, cVPlnSRpt* viewModel) {
    constexpr struct {
        UInt file, first, last;
    } ranges[] = {
        {B, 250, 299},   {A, 450, 549},   {A, 700, 709},   {B, 1730, 1829}, {A, 760, 779},   {B, 830, 839},
        {B, 890, 899},   {B, 1310, 1319}, {B, 1370, 1379}, {B, 1430, 1439}, {B, 1490, 1499}, {B, 1550, 1559},
        {B, 1610, 1619}, {B, 1670, 1679}, {B, 950, 959},   {B, 1010, 1019}, {B, 1070, 1079}, {B, 1130, 1139},
        {B, 1190, 1199}, {B, 1250, 1259}, {A, 1880, 1889},
    };
    for (const auto& r : ranges) VPlnDB_Add_Custom_Columns_To_Layout(db, viewModel, r.file, r.first, r.last);
}

void VPlnDB_Add_Custom_Columns_To_Resource_Layout(cVPlnDB& db, cVPlnSRpt* viewModel) {
    constexpr UInt R = kResourcesFile;
    constexpr std::pair<UInt, UInt> ranges[] = {{250, 299}, {450, 499}, {650, 659},
                                                {780, 879}, {710, 729}, {930, 939}};
    for (const auto& [first, last] : ranges)
        VPlnDB_Add_Custom_Columns_To_Layout(db, viewModel, R, first, last);
}

// ---- The schedule view model ----

void VPlnDB_Build_Layouts_Sched(cVPlnDB& db, bool buildColumns, bool prefixOld, Int* count) {
    if (count) *count = 0;
    auto* viewModel = dynamic_cast<cVPlnSRpt*>(db.DB_Rpt(1));
    if (!viewModel) return;
    // Columns come before layouts, because AddLayoutColumn leaves out a field that has no column
    // yet.
    if (buildColumns) BuildDefaultColumns(db, viewModel);
    cVPlnLayoutTbl* table = viewModel->VPlnSRpt_LayoutTbl();
    if (!table) return;
    // Renaming comes before building, so that only the layouts already present get the prefix.
    if (prefixOld) PrefixLayouts(table);
    for (const rSchedLayout& l : BuiltInSchedViewLayouts()) BuildLayout(viewModel, table, l);
    // One layout for each of ten numbered sets of custom fields. For j = 3 the name is item 30 and
    // the bar fields are 1553, 1313, 1373, 1433, 1493, 1673 and 1613, after activity field 2.
    for (Long j = 0; j < 10; ++j) {
        cVPlnLayout* layout = NewLayout(table, 27 + j, MaxI, 6, 0);
        for (const rFF c :
             {rFF{A, 2}, rFF{B, UInt(1550 + j)}, rFF{B, UInt(1310 + j)}, rFF{B, UInt(1370 + j)},
              rFF{B, UInt(1430 + j)}, rFF{B, UInt(1490 + j)}, rFF{B, UInt(1670 + j)}, rFF{B, UInt(1610 + j)}})
            AddLayoutColumn(viewModel, layout, c.file, c.field);
        layout->VPlnLayout_Set_ShowInMenu(false);
        layout->VPlnLayout_Set_SepAfter(false);
    }
    for (const rSchedLayout& l : LateLayouts()) BuildLayout(viewModel, table, l);
    cVPlnLayout* all = NewLayout(table, 41, MaxI, 1, 0);
    AddLayoutColumn(viewModel, all, A, 2);
    // Field 2 is already in front, so this adds the rest of the column table, custom columns
    // included.
    AddOtherColumns(viewModel, all, nullptr);
    all->VPlnLayout_Set_ShowInMenu(true);
    all->VPlnLayout_Set_SepAfter(false);
    for (Long row = 1; row <= 8; ++row) AddSummaryRow(viewModel, all, row);

    viewModel->VPlnSRpt_Set_CurLayoutID(1);
    table->VPlnLayoutTbl_Apply_Layout(1, viewModel, false, true);
    viewModel->VPlnSRpt_VDate_ColumnHeadings_For_Mod_DurUnits(Int(db.getDurationUnits()));
    viewModel->SRpt_VDate_All_SREs(1, 1);
}

void VPlnDB_Build_SchedRpt(cVPlnDB& db) {
    auto* viewModel = new cSchedSRpt;
    const cStr name(kProductStrings, kScheduleViewName, cStr::kXMLStrings);
    // The document keeps the report; a failed add has released it.
    if (!db.DB_Add_New_Rpt(viewModel, &name, kActivitiesFile, 0)) return;
    db.VPlnDB_Set_Key_Files_Flds_Rpts();
    viewModel->VPlnSRpt_VDate_WrkUnits_ForWorkCal(db.getProjectWorkCalendar(kThisFileGUID));
    // Added before any other column and at position 1, so that the width set for column 1 on the
    // next line lands on it.
    DefaultColumn(viewModel, kActivitiesFile, 2, 1);
    viewModel->SRpt_Set_Rpt_ColWth(1, 160, false, false);
    VPlnDB_Build_OutLnLvPrpMgr(db);
    VPlnDB_Build_AName_ColOLPrpMgr(db);
    // The layouts look summary rows up by name and skip those they do not find, so the summaries
    // are set up before them.
    VPlnDB_Build_SummaryGraphs(db, true);
    Int count = 0;
    // The first flag also creates the default columns, which is why they are not added separately
    // here.
    VPlnDB_Build_Layouts_Sched(db, true, false, &count);
    VPlnDB_Build_Filters_Sched(db, false, false, &count);
    VPlnDB_Build_Sorts_Sched(db, false, false, &count);
}
