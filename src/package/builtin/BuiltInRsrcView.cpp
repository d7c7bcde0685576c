// The resource view model of a new document: taken from the user's default document when there
// is one, else built with its default columns, its 13 layouts and the built-in resource filters
// and sorts.
#include <initializer_list>

#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"
#include "document/data/cRecData.h"
#include "package/builtin/BuiltInLayouts.h"
#include "package/builtin/BuiltInViews.h"
#include "package/cVPlnDBFilePkg.h"
#include "storage/file/cFileInfo.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/layout/cRsrcLayout.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"

using namespace builtin;

namespace {

constexpr UInt R = kResourcesFile;
// Inclusive end of the field loops in AdjustColumns and VPlnDB_Build_RsrcRpt. Higher fields, such
// as 930 to 939 in the row of item 49, get their columns from
// VPlnDB_Add_Custom_Columns_To_Resource_Layout instead.
constexpr UInt kLastDefaultField = 174;

// One row per built-in resource layout. item picks the name from kLayoutNames. fields holds field
// numbers, not column ids, because the ids are only known once the columns are in the view model's
// table. dataViews may be empty.
struct rRsrcLayout {
    Long item;
    Int timeline, lockedLeft;
    bool menu, separator;
    std::initializer_list<UInt> fields;
    std::initializer_list<Long> dataViews;
};

// Layout 10 named 7/140 twice; a layout holds each column once, so the second place is dropped.
const std::initializer_list<rRsrcLayout>& Layouts() {
    // Static, so the arrays behind the outer and the nested lists outlive the call. Layouts are
    // built in row order; items 53 and 54 are not listed because their columns depend on what the
    // column table holds at the time.
    static const std::initializer_list<rRsrcLayout> layouts = {
        {42, MaxI, 1, true, false, {2}, {1, 2, 3}},
        {43, MaxI, 2, true, false, {2, 70}, {1, 2, 3}},
        {44, MaxI, 1, true, false, {2}, {1, 3}},
        {45, MaxI, 1, true, false, {2, 7}, {2, 3}},
        {46, MaxI, 2, true, true, {2, 17}, {1, 2, 3}},
        {47, NilI, 6, true, false, {2, 5, 6, 4, 8, 3}, {}},
        {48, NilI, 3, true, false, {2, 8, 7}, {}},
        {49, NilI, 3, true, true, {2, 70, 930, 931, 932, 933, 934, 935, 936, 937, 938, 939}, {}},
        {50, NilI, 3, true, false, {2, 70, 170, 90, 93, 100, 107, 160, 120, 140, 3}, {}},
        {51,
         NilI,
         4,
         true,
         false,
         {2, 70, 170, 90, 80, 84, 82, 89, 3, 50, 51, 52, 53, 54, 100, 101, 102, 107, 140, 103, 160, 95, 110},
         {}},
        {52,
         NilI,
         5,
         true,
         false,
         {2,  70, 80, 84,  82,  89,  88,  91,  3,   93,  90, 92, 94, 19,  55, 56,
          57, 59, 58, 104, 161, 140, 100, 107, 108, 109, 81, 85, 83, 171, 170},
         {}},
    };
    return layouts;
}

Int ColumnWidth(UInt field) {
    switch (field) {
    case 2:
        return 160;
    case 3:
        return 140;
    case 4:
    case 5:
    case 6:
    case 8:
        return 72;
    case 7:
    case 86:
    case 87:
    case 88:
        return 60;
    case 50:
    case 54:
    case 55:
    case 59:
    case 70:
    case 81:
    case 83:
    case 85:
    case 90:
    case 91:
    case 92:
    case 94:
    case 95:
    case 160:
    case 161:
        return 120;
    default:
        // Both ends of each range count: field 110 gets 120, while 111 drops to the 80 below.
        if ((field >= 100 && field <= 110) || (field >= 120 && field <= 125) ||
            (field >= 140 && field <= 145) || (field >= 170 && field <= 174))
            return 120;
        return 80;
    }
}

// False both for a hidden field and for a number the database has no field for, so callers can try
// every number from 1 to 174 without knowing the gaps.
bool BuiltInRsrcViewReportable(cVPlnDB& db, UInt field) {
    const cFld* f = db.DB_Fld(R, field);
    return f && f->Fld_Visible();
}

// The resource columns of fields 50 to 174, and every column of another file.
bool TakeForLayout12(const rColTL& c) { return c.mFileID == R ? c.mFldID >= 50 && c.mFldID <= 174 : true; }

// Changes columns that the view model already has and adds none, so the default columns have to be
// in place first. A field without a column is passed over.
void AdjustColumns(cVPlnDB& db, cVPlnSRpt* viewModel) {
    for (UInt field = 1; field <= kLastDefaultField; ++field) {
        if (!BuiltInRsrcViewReportable(db, field)) continue;
        UInt id = 0;
        if (!viewModel->SRpt_FileID_FldID_ColID(R, field, &id)) continue;
        viewModel->SRpt_Set_Column_UseFldName(id, false);
        rColTL* column = viewModel->SRpt_ColID_ColPtr(id);
        if (!column) continue;
        column->mColFlag2 = true;
        column->mWidth = ColumnWidth(field);
        if (field == 2) column->mCellTInfo.style = 1;
        if (field == 4 || field == 8) SumInColumnSummary(viewModel, R, field);
    }
}

// Null when the table built no layout or one of another kind; callers test for this and carry on
// with the next layout.
cRsrcLayout* BuiltInRsrcViewNewLayout(cVPlnLayoutTbl* table, Long item, Int timeline, Int lockedLeft) {
    const cStr name(kLayoutNames, item, cStr::kXMLStrings);
    return dynamic_cast<cRsrcLayout*>(
        RsrcLayoutTbl_Build_Layout(table, 0, &name, timeline, lockedLeft, 0, {}));
}

void Finish(cRsrcLayout* layout, bool menu, bool separator) {
    layout->VPlnLayout_Set_ShowInMenu(menu);
    layout->VPlnLayout_Set_SepAfter(separator);
}

}  // namespace

// Passes the schedule's units and period on to the resource view. A null calendar is allowed and
// only skips the calendar range.
void VPlnDB_Build_ResourceRpt_Take_Period(cSRpt* schedule, cSRpt* viewModel, cCalViewProp* calendar) {
    rMoment start, finish;
    Long duration = 0;
    schedule->SRpt_Calc_StartFin_Moms(&start, &finish, &duration);
    viewModel->SRpt_Set_SchedUnits(schedule->SRpt_SchedUnits());
    // This date comes from SRpt_StartMom, not from the start calculated above, which serves the
    // calendar only.
    viewModel->SRpt_Set_StartDate(schedule->SRpt_StartMom().day);
    Long first = start.day;
    Long last = finish.day;
    // Without a calendar the height is 0, which switches the limit below off and also keeps its
    // division from running. With a height of 100 and a span of 2800 days, 400 weeks would need
    // 40000 pixels, so the span is cut to 28000 / 100 = 280 weeks, or 1960 days from the start.
    const Long weekRow = calendar ? calendar->mRowHeight : 0;
    // The calendar view scrolls at most 32000 pixels of week rows.
    if (weekRow > 0 && ((last - first) / 7) * weekRow >= 32001) last = first + 7 * (28000 / weekRow);
    if (calendar) calendar->SetRange(first, last);
    // With no finish moment there is no date to copy, so the length is given as the schedule's
    // number of columns.
    if (schedule->SRpt_FinishMom().isEmpty())
        viewModel->SRpt_Set_Duration(schedule->SRpt_NumSchedCols());
    else
        viewModel->SRpt_Set_FinishDate(schedule->SRpt_FinishMom().day);
}

namespace {

// The default document's file: 817/12 in the per-user application-data folder, else in the
// application's; empty when neither holds it.
cStr DefaultDocumentPath() {
    const cStr name(kProductStrings, kDefaultDocumentName, cStr::kXMLStrings);
    cStr path;
    if (name.Str_Empty()) return path;
    // The order decides: the first folder that holds the file wins, so a per-user default hides
    // one in the application's folder.
    for (Int folder : {cFileInfo::FileInf_UserData_Local_AppData, cFileInfo::FileInf_Application_AppData}) {
        cFileInfo* info = cFileInfo::wFileInfos[folder];
        if (!info || !info->FileInfo_File_Exists(&name)) continue;
        info->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
        // The file name is joined on directly, so the folder path has to end in a separator first.
        cFileInfo::FileInfo_Path_AppendEnding_DirSeparator(&path, true);
        path.Str_Cat(&name);
        return path;
    }
    return path;
}

}  // namespace

// Copies by writing the source's view, resource data and calendar to a buffer and reading them
// back as objects of this document. Report 1, the schedule, must exist already. A false result can
// leave viewModel partly read, so the caller must not go on using its contents.
bool VPlnDB_Build_ResourceRpt_From_Dflt(cVPlnDB& db, cRsrcSRpt* viewModel) {
    auto* schedule = dynamic_cast<cSchedSRpt*>(db.DB_Rpt(1));
    if (!schedule || !viewModel || !wDBMgr) return false;
    const cStr path = DefaultDocumentPath();
    if (path.Str_Empty()) return false;

    // Opened quietly, never shown and never made current; its password is not asked for.
    auto pkg = ZOV::RetainPointer<cVPlnDBFilePkg>::Adopt(NEW_VPlnDBFilePkg(false));
    auto info = ZOV::RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &path));
    pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
    pkg->VPlnDBFilePkg_Ignore_PassWrd();
    cDB* opened = nullptr;
    cDB* current = wDBMgr->DBMgr_CurDB();
    // release() hands the package over to the database manager; pkg is empty from here on.
    if (wDBMgr->DBMgr_Open_DB(pkg.release(), false, true, &opened, true) != 0 || !opened) return false;
    // If opening has changed the current database, the earlier one is put back before any other
    // work is done.
    if (wDBMgr->DBMgr_CurDB() != current) wDBMgr->DBMgr_Set_CurDB(current);
    auto* source = dynamic_cast<cVPlnDB*>(opened);
    auto* sourceView = source ? dynamic_cast<cRsrcSRpt*>(source->DB_Rpt(2)) : nullptr;
    auto* sourceSchedule = source ? dynamic_cast<cVPlnSRpt*>(source->DB_Rpt(1)) : nullptr;
    cRecData* sourceData = source ? source->VPlnDB_Dflt_RsrcData() : nullptr;
    cCalViewProp* sourceCalendar = sourceSchedule ? sourceSchedule->VPlnSRpt_CalViewProp() : nullptr;

    // From here a failure is only noted in ok, without an early return, so that the opened
    // document still reaches the close below.
    bool ok = sourceView && sourceData && sourceCalendar;
    auto stream = ZOV::RetainPointer<cExpRWBf>::Adopt(new cExpRWBf);
    // The write order is version, view, resource data, calendar. The reads below have to follow
    // the same order.
    ok = ok && INIT_NEW_RWBf(stream.get(), 512, true, MachineType_Native) && stream->RWBf_Apnd_Version() == 0;
    ok = ok && sourceView->Obj_ApndTo_RWBf(stream.get()) == 0;
    ok = ok && sourceData->Obj_ApndTo_RWBf(stream.get()) == 0;
    ok = ok && sourceCalendar->Obj_ApndTo_RWBf(stream.get()) == 0;
    ZOV::RetainPointer<cRecData> data;
    ZOV::RetainPointer<cCalViewProp> calendar;
    if (ok) {
        // The buffer is flushed, rewound and cleared of its last error so that it can be read from
        // the start.
        stream->RWBf_Flush_Blk();
        stream->RWBf_Set_Position(0);
        stream->RWBf_Set_Last_Err(0);
        ok = stream->RWBf_Read_Version() == 0;
        // A failed read releases the object it was given: the caller's reference stays.
        viewModel->retain();
        ok = ok && stream->RWBf_Get_Obj(viewModel) != nullptr;
        if (ok) viewModel->release();
        if (ok) data.adopt(cVPlnDB::VPlnDB_Read_RsrcData(stream.get()));
        ok = ok && data;
        // The calendar is created for this document's schedule, not for the source's, and then
        // filled from the buffer.
        if (ok) calendar.adopt(static_cast<cCalViewProp*>(stream->RWBf_Get_Obj(new cCalViewProp(schedule))));
        ok = ok && calendar;
    }
    stream.reset();
    // Everything has been read back by now. Closing comes before the test of ok, so a failed copy
    // closes the source too.
    wDBMgr->DBMgr_Close_DB(opened);
    if (!ok) return false;

    // The view model is tied to this document before it is added to it.
    viewModel->Rpt_Set_DB(nullptr, &db);
    db.VPlnDB_Set_Dflt_RsrcData(data.get());
    if (!db.DB_Add_Rpt(viewModel, 0)) return false;
    schedule->VPlnSRpt_Set_CalViewProp(calendar.release());
    // calendar gave up its pointer in the step before, so it is fetched again from the schedule.
    VPlnDB_Build_ResourceRpt_Take_Period(schedule, viewModel, schedule->VPlnSRpt_CalViewProp());
    return true;
}

void VPlnDB_Build_Layouts_Rsrc(cVPlnDB& db, bool adjustColumns, bool prefixOld, Int* count) {
    if (count) *count = 0;
    auto* viewModel = dynamic_cast<cVPlnSRpt*>(db.DB_Rpt(2));
    if (!viewModel) return;
    if (adjustColumns) AdjustColumns(db, viewModel);
    cVPlnLayoutTbl* table = viewModel->VPlnSRpt_LayoutTbl();
    if (!table) return;
    // Old layouts are renamed before new ones are added; the other way round, the new ones would
    // get the prefix as well.
    if (prefixOld) PrefixLayouts(table);
    for (const rRsrcLayout& l : Layouts()) {
        cRsrcLayout* layout = BuiltInRsrcViewNewLayout(table, l.item, l.timeline, l.lockedLeft);
        if (!layout) continue;
        // AddLayoutColumn passes over a field that has no column, so a layout can end up with
        // fewer columns than its row lists.
        for (UInt field : l.fields) AddLayoutColumn(viewModel, layout, R, field);
        for (Long view : l.dataViews) layout->RsrcLayout_Add_DataView(view);
        Finish(layout, l.menu, l.separator);
    }
    // Field 2 is added by hand here, since TakeForLayout12 turns down resource fields below 50.
    if (cRsrcLayout* layout = BuiltInRsrcViewNewLayout(table, 53, NilI, 1)) {
        AddLayoutColumn(viewModel, layout, R, 2);
        AddOtherColumns(viewModel, layout, TakeForLayout12);
        Finish(layout, true, true);
    }
    if (cRsrcLayout* layout = BuiltInRsrcViewNewLayout(table, 54, NilI, 1)) {
        AddLayoutColumn(viewModel, layout, R, 2);
        // With no filter, each column in use is taken. Field 2 is already in the layout and is
        // skipped when the walk reaches it.
        AddOtherColumns(viewModel, layout, nullptr);
        Finish(layout, true, false);
    }
    viewModel->VPlnSRpt_Set_CurLayoutID(1);
    table->VPlnLayoutTbl_Apply_Layout(1, viewModel, false, true);
    viewModel->VPlnSRpt_VDate_ColumnHeadings_For_Mod_WorkUnits(Int(db.getWorkUnits()));
}

void VPlnDB_Build_RsrcRpt(cVPlnDB& db) {
    auto* viewModel = new cRsrcSRpt;
    // On success the document already holds the view model, so none of the default building below
    // runs.
    if (VPlnDB_Build_ResourceRpt_From_Dflt(db, viewModel)) {
        db.VPlnDB_Set_Key_Files_Flds_Rpts();
        return;
    }
    // What the copy may have read goes: the view model is built afresh.
    DISP_Obj(viewModel);
    viewModel = new cRsrcSRpt;
    const cStr name(kResourceViewNames, kResourceViewName, cStr::kXMLStrings);
    if (!db.DB_Add_New_Rpt(viewModel, &name, R, 0)) return;
    db.VPlnDB_Set_Key_Files_Flds_Rpts();
    viewModel->SRpt_Set_SchedUnits(2);
    for (UInt field = 1; field <= kLastDefaultField; ++field)
        if (BuiltInRsrcViewReportable(db, field)) DefaultColumn(viewModel, R, field, field == 2 ? 1 : NilI);
    // Has to come before the layouts: item 49 names fields 930 to 939, and these have columns only
    // after this call.
    VPlnDB_Add_Custom_Columns_To_Resource_Layout(db, viewModel);
    viewModel->SRpt_Set_Rpt_ColWth(1, 160, false, false);
    viewModel->VPlnSRpt_Set_ColLocks(2, viewModel->SRpt_NumLLckCols(), viewModel->SRpt_NumRLckCols());
    Int count = 0;
    cVPlnLayoutTbl* table = viewModel->VPlnSRpt_LayoutTbl();
    // Without a table this stays 0, so the branch that uses the table is entered only when there
    // is one.
    const Long current = table ? table->VPlnLayoutTbl_Get_Current_LayoutID(viewModel) : 0;
    viewModel->VPlnSRpt_Set_CurLayoutID(current);
    // A layout that is already current is applied as it stands. The built-in layouts, and the
    // widths from AdjustColumns, come only when there is none.
    if (current > 0)
        table->VPlnLayoutTbl_Apply_Layout(current, viewModel, false, false);
    else
        VPlnDB_Build_Layouts_Rsrc(db, true, false, &count);
    VPlnDB_Build_Filters_Rsrc(db, false, false, &count);
    VPlnDB_Build_Sorts_Rsrc(db, false, false, &count);
}
