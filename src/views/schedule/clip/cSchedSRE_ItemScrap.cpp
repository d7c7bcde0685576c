// The item scrap of the schedule view (bars, text blocks and pictures of the timeline), its
// picture and text flavours, the paste of a picture from another program, and the record parts
// and resources block that the record scrap shares.
//
// Item scrap: the 42-byte head (ScrapHeads.h); when its kind is 1 the relink table object; the
// resources block; then one entry per item, in selection order:
//   object  the item's record buffer, prepared for the clipboard
//   Int x, Int y  the item's reference point in view coordinates (y from the view's top)
//   UInt    the item's id in the source document
//   bars only: Long task calendar id (NilL none), then that calendar object when not NilL;
//              Long number of assignments, each an assignment object and the resource's name
// Resources block: Long n, then per resource its record buffer object, its base calendar
// object and its own calendar object.
//
// A paste reads and checks the whole scrap before it changes anything: a damaged or forged one
// is refused with alert (801, 30) and leaves the document as it was.
#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/clip/IPasteboard.h"
#include "core/clip/Scrap.h"
#include "core/clip/UScrap.h"
#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/Toolbox.h"
#include "core/stream/cScrapRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/buffer/cRBf.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/buffer/cSchedScrapLRBf.h"
#include "document/cVPlnDB.h"
#include "document/commands/DeleteCmds.h"
#include "document/items/rSchdlItem.h"
#include "document/undo/cReLnkTbl.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/units/UnitsManager.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/image/cImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "viewengine/text/cTE.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/clip/ScrapBounds.h"
#include "views/schedule/clip/ScrapHeads.h"
#include "views/schedule/clip/ScrapValues.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/GraphItems.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {
constexpr Int kItemScrap_Kind = 9;
constexpr Int kItemScrap_TextKind = 2;
constexpr Long kItemScrap_AlertCollection = 801;
constexpr Long kItemScrap_BadScrapAlert = 30;
constexpr int kItemScrap_PasteUndoName = 8;
constexpr Int kItemScrap_ItemSel = 8;
constexpr Long kItemScrap_BytesPerItem = 512;
constexpr Int kItemScrap_WatchCursor = 4;
constexpr Int kItemScrap_ArrowCursor = 0;

constexpr UInt kItemScrap_ItemTableFld = 4;    // activities: the item table (Int file, UInt id)
constexpr UInt kItemScrap_HiddenChildFld = 5;  // activities: hidden children (UInt ids)
constexpr UInt kItemScrap_ItemMomentDay = 1;   // text blocks and pictures: moment day
constexpr UInt kItemScrap_ItemMomentMin = 2;   // and minute
constexpr UInt kItemScrap_ItemVOffset = 3;
constexpr UInt kItemScrap_ItemLook = 4;
constexpr UInt kItemScrap_TextFld = 5;
constexpr UInt kItemScrap_BarBits = 25;
constexpr UInt kItemScrap_BarStyle = 26;
constexpr UInt kItemScrap_BarWork = 47;
constexpr UInt kItemScrap_DurationFields[] = {5, 10, 15};
constexpr UInt kItemScrap_RsrcName = 2;
constexpr UInt kItemScrap_RsrcCalendar = 16;
constexpr UInt kItemScrap_RsrcBaseCalendar = 17;
// The placement kind of a page item, in the low byte of the look's third 16-bit value.
constexpr Int kItemScrap_PagePlacement = 2;
constexpr size_t kItemScrap_PlacementAt = 4;
constexpr size_t kItemScrap_TxtValue84At = 84;
// The least a bar's extra data takes: its calendar id and its assignment count.
constexpr Long kItemScrap_BarDataBytes = 8;
// The least an item entry takes after its object: x, y and the old id.
constexpr Long kItemScrap_EntryTailBytes = 6;
// The least a string takes in the stream: its version and length.
constexpr Long kItemScrap_StrBytes = 6;

struct ItemScrap_Units {
    explicit ItemScrap_Units(cVPlnDB* db)
        : units(db), durationUnit(db->getDurationUnits()), workUnit(db->getWorkUnits()) {}
    UnitsManager units;
    Long durationUnit;
    Long workUnit;
};

// Durations and work of a bar's row: to minutes (toMinutes) or back into the document's units.
void ItemScrap_Convert_Bar_Units(cVPlnDB* db, cSRptLRBf* row, bool toMinutes) {
    const ItemScrap_Units u(db);
    auto convert = [&](UInt field, Long unit) {
        const Double v = row->getDouble(kBarsFile, field);
        if (IS_NilD(v)) return;
        row->setDouble(kBarsFile, field,
                       toMinutes ? u.units.getMinutesFromUnits(v, unit)
                                 : u.units.getUnitsFromMinutes(v, unit));
    };
    for (UInt field : kItemScrap_DurationFields) convert(field, u.durationUnit);
    convert(kItemScrap_BarWork, u.workUnit);
}

cStr ItemScrap_Resource_Name(cVPlnDB* db, UInt resource);

// The first resource of the name, compared as text; 0 when none. The field's own text-to-value
// conversion is not used: its value lives in the field and the next conversion overwrites it,
// values of rows still being pasted included.
UInt ItemScrap_Find_Resource(cVPlnDB* db, const cStr& name) {
    cFileObj* file = db ? db->DB_File(kResourcesFile) : nullptr;
    if (!file || !db->DB_Fld(kResourcesFile, kItemScrap_RsrcName) || name.Str_Empty()) return 0;
    std::wstring wanted;
    name.Str_Get(wanted);
    const UInt last = file->File_Highest_RecID();
    for (UInt id = 1; id != 0 && id <= last; ++id) {
        if (file->File_Record_Free(id, nullptr)) continue;
        std::wstring have;
        ItemScrap_Resource_Name(db, id).Str_Get(have);
        if (have == wanted) return id;
    }
    return 0;
}

cStr ItemScrap_Resource_Name(cVPlnDB* db, UInt resource) {
    cStr name;
    db->DB_Cpy_ValueStr(kResourcesFile, kResourcesFile, kItemScrap_RsrcName, resource, nullptr, &name);
    return name;
}

// A calendar of the document to write for an id; the project calendar for one it does not hold.
cWrkCal* ItemScrap_Calendar(cVPlnDB* db, Long id) {
    WorkCalendarDB* calendars = db->getWorkCalendarDB();
    if (!calendars) return nullptr;
    if (calendars->hasWorkCalendar(id)) return calendars->getWorkCalendar(id);
    return calendars->getProjectWorkCalendar(calendars->getProjectCalendarId());
}

Int ItemScrap_Apnd_Calendar(cVPlnDB* db, cRWBf* stream, Long id) {
    cWrkCal* calendar = ItemScrap_Calendar(db, id);
    if (calendar) return APND_Obj(calendar, stream);
    cWrkCal empty(db);
    return APND_Obj(&empty, stream);
}

ZOV::RetainPointer<cWrkCal> ItemScrap_Read_Calendar(cVPlnDB* db, cRWBf* stream) {
    auto* read = static_cast<cWrkCal*>(ScrapBounds_Get_Obj(stream, cWrkCal::kObjectType, new cWrkCal(db)));
    if (read) read->setDocument(db);
    return ZOV::RetainPointer<cWrkCal>::Adopt(read);
}

// Reads a row buffer object of the expected master file (0: any item file) whose files the
// document has; null when damaged or forged.
template <class Buffer>
ZOV::RetainPointer<Buffer> ItemScrap_Read_Row(cVPlnDB* db, cRWBf* stream, Buffer* fresh, UInt masterFile) {
    auto* read = static_cast<Buffer*>(ScrapBounds_Get_Obj(stream, cLRBf::kObjectType, fresh));
    auto row = ZOV::RetainPointer<Buffer>::Adopt(read);
    if (!row) return row;
    const UInt master = row->LRBf_MasterFile();
    const bool masterOk = masterFile ? master == masterFile : ScrapHeads_Is_ItemFile(master);
    bool filesOk = masterOk && row->LRBf_RBf(master) != nullptr;
    if (const cVLT* files = row->LRBf_Files())
        for (Long i = 1; filesOk && i <= files->mNumLines; ++i)
            filesOk = db->DB_File(VLT_UInt(files, i)) != nullptr;
    if (!filesOk) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadClass);
        return ZOV::RetainPointer<Buffer>();
    }
    return row;
}

// Reads a cStr whose stream length fits what is left.
bool ItemScrap_Read_Str(cRWBf* stream, cStr& out) {
    if (stream->RWBf_Bytes_Left() < kItemScrap_StrBytes) return false;
    return out.Str_GetFrom_RWBf(stream) == 0 && stream->RWBf_Last_Err() == 0;
}

// The display line of a text block or picture: its activity's.
Long ItemScrap_Item_Line(cSchedSRE* view, UInt file, UInt id) {
    Long line = 0, top = 0;
    if (file == kBarsFile) return view->SchedSRE_Get_Bar_LineNum_RTop32(id, &line, &top) ? line : 0;
    return view->SchedSRE_Get_Item_LineNum_RTop32(file, id, &line, &top) ? line : 0;
}

// One resource of a resources block, read and checked.
struct ItemScrap_ResourceEntry {
    ZOV::RetainPointer<cRsrcScrapLRBf> row;
    ZOV::RetainPointer<cWrkCal> base;
    ZOV::RetainPointer<cWrkCal> own;
};

bool ItemScrap_Read_Resources(cVPlnDB* db, cRWBf* stream, std::vector<ItemScrap_ResourceEntry>* out) {
    Long n = 0;
    if (stream->RWBf_Get_Long(n) != 0) return false;
    if (!ScrapBounds_Count_Fits(stream, n, 3 * kScrapBounds_ObjHeadBytes)) return false;
    for (Long i = 0; i < n; ++i) {
        ItemScrap_ResourceEntry e;
        e.row = ItemScrap_Read_Row(db, stream, new cRsrcScrapLRBf(db), kResourcesFile);
        if (!e.row) return false;
        e.base = ItemScrap_Read_Calendar(db, stream);
        if (!e.base) return false;
        e.own = ItemScrap_Read_Calendar(db, stream);
        if (!e.own) return false;
        if (out) out->push_back(std::move(e));
    }
    return true;
}

// A bar's calendar and assignments, read and checked.
struct ItemScrap_BarData {
    ZOV::RetainPointer<cWrkCal> calendar;
    std::vector<std::pair<ZOV::RetainPointer<cAssignment>, cStr>> assignments;
};

bool ItemScrap_Read_BarData(cVPlnDB* db, cRWBf* stream, ItemScrap_BarData* out) {
    Long calendarId = NilL;
    if (stream->RWBf_Get_Long(calendarId) != 0) return false;
    ZOV::RetainPointer<cWrkCal> calendar;
    if (calendarId != NilL) {
        calendar = ItemScrap_Read_Calendar(db, stream);
        if (!calendar) return false;
    }
    Long n = 0;
    if (stream->RWBf_Get_Long(n) != 0) return false;
    if (!ScrapBounds_Count_Fits(stream, n, kScrapBounds_ObjHeadBytes + kItemScrap_StrBytes)) return false;
    ItemScrap_BarData data;
    data.calendar = calendar;
    for (Long i = 0; i < n; ++i) {
        auto* read = static_cast<cAssignment*>(
            ScrapBounds_Get_Obj(stream, cAssignment::kObjectType, new cAssignment()));
        auto assignment = ZOV::RetainPointer<cAssignment>::Adopt(read);
        if (!assignment) return false;
        cStr name;
        if (!ItemScrap_Read_Str(stream, name)) return false;
        if (out) data.assignments.emplace_back(assignment, name);
    }
    if (out) *out = std::move(data);
    return true;
}

// Reads the whole item scrap after its head without changing anything: true when every part
// is there and reads.
bool ItemScrap_Check(cVPlnDB* db, cRWBf* stream, const rVPTIScrap& head) {
    if (head.bars < 0 || head.others < 0) return false;
    const Long items = Long(head.bars) + Long(head.others);
    if (head.kind == 1) {
        const Int tag = cReLnkTbl(db).ObjectType();
        auto table = ZOV::RetainPointer<cObj>::Adopt(ScrapBounds_Get_Obj(stream, tag, new cReLnkTbl(db)));
        if (!table) return false;
    }
    if (!ItemScrap_Read_Resources(db, stream, nullptr)) return false;
    if (!ScrapBounds_Count_Fits(stream, items, kScrapBounds_ObjHeadBytes + kItemScrap_EntryTailBytes))
        return false;
    Long bars = 0, others = 0;
    for (Long i = 0; i < items; ++i) {
        auto row = ItemScrap_Read_Row(db, stream, new cSchedScrapLRBf(db, 0), 0);
        if (!row) return false;
        Int x = 0, y = 0;
        UInt old = 0;
        if (stream->RWBf_Get_Int(x) || stream->RWBf_Get_Int(y) || stream->RWBf_Get_UInt(old)) return false;
        if (row->LRBf_MasterFile() == kBarsFile) {
            ++bars;
            if (!ItemScrap_Read_BarData(db, stream, nullptr)) return false;
        } else {
            ++others;
        }
    }
    // Counts that lie about the kinds are a forged head.
    return bars == head.bars && others == head.others;
}

// Keeps the current undo command through the selection changes of a paste: the paste selects
// what it made, and the command's undo deletes that selection.
class ItemScrap_KeepCmnd {
public:
    ItemScrap_KeepCmnd() : mCmnd(CurCmnd), mWas(CurCmnd && CurCmnd->Cmnd_KeepOnSelChange()) {
        if (mCmnd) mCmnd->Cmnd_Set_KeepOnSelChange(true);
    }
    ~ItemScrap_KeepCmnd() {
        if (mCmnd && mCmnd == CurCmnd) mCmnd->Cmnd_Set_KeepOnSelChange(mWas);
    }
    ItemScrap_KeepCmnd(const ItemScrap_KeepCmnd&) = delete;
    ItemScrap_KeepCmnd& operator=(const ItemScrap_KeepCmnd&) = delete;

private:
    cCmnd* mCmnd;
    bool mWas;
};

}  // namespace

// ---- Shared record parts ----

void AddResourceRecords(cVPlnDB* db, Long activity, std::set<Long>& resources) {
    if (!db || activity <= 0 || activity > Long(MaxUI)) return;
    cAssignDB* assigns = db->getAssignDB();
    rValue items;
    db->DB_Get_Value(kActivitiesFile, kActivitiesFile, kItemScrap_ItemTableFld, UInt(activity), false, items);
    for (Long at = 0; assigns && items.bytes() && at + 4 <= items.size; at += 4) {
        Int file = 0;
        UInt id = 0;
        std::memcpy(&file, items.bytes() + at, 2);
        std::memcpy(&id, items.bytes() + at + 2, 2);
        if (file != Int(kBarsFile)) continue;
        if (cBarAssTbl* table = assigns->getAssignedResources(id))
            for (Long p = 1; p <= table->countAssignments(); ++p)
                if (cAssignment* a = table->getAssignmentByPosition(p)) resources.insert(a->getResourceID());
    }
    rValue hidden;
    db->DB_Get_Value(kActivitiesFile, kActivitiesFile, kItemScrap_HiddenChildFld, UInt(activity), false,
                     hidden);
    const Long n = hidden.bytes() ? hidden.size / 2 : 0;
    for (Long k = n - 1; k >= 0; --k) {
        UInt child = 0;
        std::memcpy(&child, hidden.bytes() + 2 * k, 2);
        if (child != 0 && child != activity) AddResourceRecords(db, child, resources);
    }
}

void cSchedSRE::SchedSRE_Write_Resources_Block(cScrapRWBf* stream, const std::set<Long>& resources) {
    cVPlnDB* db = utilDB();
    if (!stream) return;
    const bool named = db && db->DB_Fld(kResourcesFile, kItemScrap_RsrcName) != nullptr;
    std::vector<UInt> ids;
    if (named)
        for (Long id : resources)
            if (id > 0 && id <= Long(MaxUI)) ids.push_back(UInt(id));
    if (stream->RWBf_Apnd_Long(Long(ids.size())) != 0) return;
    for (UInt id : ids) {
        auto row = ZOV::RetainPointer<cRsrcScrapLRBf>::Adopt(new cRsrcScrapLRBf(db));
        row->load(id);
        // Detached, the row carries every stored value, not only those edited.
        row->detach();
        row->VRLScrapLRBf_VDate_Record_TInfo(1);
        const Long own = row->getLong(kResourcesFile, kItemScrap_RsrcCalendar);
        Long base = row->getLong(kResourcesFile, kItemScrap_RsrcBaseCalendar);
        if (base == NilL || base <= 0) {
            const cWrkCal* ownCal = ItemScrap_Calendar(db, own);
            base = ownCal ? ownCal->getBaseCalendarId() : NilL;
        }
        if (APND_Obj(row.get(), stream) != 0) return;
        if (ItemScrap_Apnd_Calendar(db, stream, base) != 0) return;
        if (ItemScrap_Apnd_Calendar(db, stream, own) != 0) return;
    }
}

bool cSchedSRE::SchedSRE_Check_Resources_Block(cScrapRWBf* stream) {
    cVPlnDB* db = utilDB();
    return db && stream && ItemScrap_Read_Resources(db, stream, nullptr);
}

bool cSchedSRE::SchedSRE_Pre_Paste_Sel_Items(cScrapRWBf* stream) {
    cVPlnDB* db = utilDB();
    std::vector<ItemScrap_ResourceEntry> entries;
    if (!db || !stream || !ItemScrap_Read_Resources(db, stream, &entries)) return false;
    WorkCalendarDB* calendars = db->getWorkCalendarDB();
    for (ItemScrap_ResourceEntry& e : entries) {
        std::wstring wname;
        e.row->getResourceName(wname);

        cStr name;
        name.Str_Cpy(wname);
        // A resource of that name is the one the pasted assignments find.
        if (ItemScrap_Find_Resource(db, name) != 0) continue;
        Long base = calendars->findCalendarId(e.base->getCalendarName(), 0);
        if (base == NilL) {
            e.base->setCalendarType(cWrkCal::kBaseCalendarType);
            e.base->setBaseCalendarId(0);
            e.base->setCalendarGUID(cStr());
            base = calendars->addWorkCalendar(e.base.release());
        }
        Long own = calendars->findCalendarId(e.own->getCalendarName(), 1);
        if (own == NilL) {
            e.own->setCalendarType(cWrkCal::kResourceCalendarType);
            e.own->setBaseCalendarId(base);
            e.own->setCalendarGUID(cStr());
            own = calendars->addWorkCalendar(e.own.release());
        }
        e.row->setDB(db);
        e.row->VRLScrapLRBf_VDate_Record_TInfo(2);
        // A new resource of this document with the copied values; the copied row's links name
        // records of the copying document.
        auto row = ZOV::RetainPointer<cRsrcLRBf>::Adopt(new cRsrcLRBf(db));
        row->load(0);
        ItemScrap_Copy_Master_Values(db, e.row.get(), row.get());
        row->clearResourceID();
        row->clearResourceFileGUID();
        row->setNewResourceGUID();
        row->setWorkCalendarId(own, base);
        row->enter();
    }
    return true;
}

bool cSchedSRE::SchedSRE_Write_Scrap_Record(cScrapRWBf* stream, UInt file, UInt id) {
    cVPlnDB* db = utilDB();
    if (!db || !stream || !ScrapHeads_Is_ItemFile(file) || id == 0) return false;
    auto row = ZOV::RetainPointer<cSchedScrapLRBf>::Adopt(new cSchedScrapLRBf(db, file));
    row->LRBf_Set_Rpt(SRE_SRpt());
    row->load(id);
    row->detach();
    if (file == kBarsFile)
        ItemScrap_Convert_Bar_Units(db, row.get(), true);
    else if (file == kTextBlocksFile)
        row->VRLScrapLRBf_VDate_TxtBlk_TInfo(1);
    else
        row->VRLScrapLRBf_VDate_ActPicts_TInfo(1);
    return APND_Obj(row.get(), stream) == 0;
}

void cSchedSRE::SchedSRE_Write_Bar_Scrap_Data(cScrapRWBf* stream, UInt bar) {
    cVPlnDB* db = utilDB();
    if (!db || !stream) return;
    Long calendarId = db->DB_Get_Long(kBarsFile, kBarsFile, 59, bar);
    WorkCalendarDB* calendars = db->getWorkCalendarDB();
    if (calendarId != NilL && !(calendars && calendars->hasWorkCalendar(calendarId))) calendarId = NilL;
    if (stream->RWBf_Apnd_Long(calendarId) != 0) return;
    if (calendarId != NilL && APND_Obj(calendars->getWorkCalendar(calendarId), stream) != 0) return;
    cBarAssTbl* table = db->getAssignDB() ? db->getAssignDB()->getAssignedResources(bar) : nullptr;
    std::vector<cAssignment*> assignments;
    for (Long p = 1; table && p <= table->countAssignments(); ++p)
        if (cAssignment* a = table->getAssignmentByPosition(p)) assignments.push_back(a);
    if (stream->RWBf_Apnd_Long(Long(assignments.size())) != 0) return;
    for (cAssignment* a : assignments) {
        if (APND_Obj(a, stream) != 0) return;
        if (ItemScrap_Resource_Name(db, a->getResourceID()).Str_ApndTo_RWBf(stream) != 0) return;
    }
}

cSRptLRBf* cSchedSRE::SchedSRE_Read_Scrap_Record(cScrapRWBf* stream) {
    cVPlnDB* db = utilDB();
    if (!db || !stream) return nullptr;
    const Long at = stream->RWBf_Position();
    auto row = ItemScrap_Read_Row(db, stream, new cSchedScrapLRBf(db, 0), 0);
    if (!row) {
        // Activity records of the record scrap share the form.
        stream->RWBf_Set_Position(at);
        stream->RWBf_Set_Last_Err(0);
        row = ItemScrap_Read_Row(db, stream, new cSchedScrapLRBf(db, 0), kActivitiesFile);
    }
    if (!row) return nullptr;
    row->setDB(db);
    row->LRBf_Set_Rpt(SRE_SRpt());
    row->setEditorType(cVPlnLRBf::kScheduleEditor);
    return row.release();
}

cSRptLRBf* cSchedSRE::SchedSRE_New_Row_From_Scrap(cSRptLRBf* scrap, Long displayLine) {
    cVPlnDB* db = utilDB();
    cSRpt* report = SRE_SRpt();
    if (!db || !report || !scrap) return nullptr;
    cSRptLRBf* row = report->SRpt_Build_LRBf(scrap->LRBf_MasterFile());
    if (!row) return nullptr;
    report->SRpt_Load_LRBf(row, displayLine, 0);
    // Font numbers of the clipboard form become this document's font ids (entering the scrap
    // row itself would do it in its completion; the new row is a plain one).
    if (auto* scrapRow = dynamic_cast<cSchedScrapLRBf*>(scrap)) {
        switch (scrap->LRBf_MasterFile()) {
        case kTextBlocksFile:
            scrapRow->VRLScrapLRBf_VDate_TxtBlk_TInfo(2);
            break;
        case kPicturesFile:
            scrapRow->VRLScrapLRBf_VDate_ActPicts_TInfo(2);
            break;
        case kActivitiesFile:
            scrapRow->VRLScrapLRBf_VDate_Record_TInfo(2);
            break;
        default:
            break;
        }
    }
    ItemScrap_Copy_Master_Values(db, scrap, row);
    // An item belongs to the activity of its line; without this the row would make one.
    const UInt activity = displayLine > 0 ? report->SRpt_RecDisTbl_RecID(displayLine) : 0;
    if (activity != 0 && scrap->LRBf_MasterFile() != kActivitiesFile && row->LRBf_RBf(kActivitiesFile))
        row->LRBf_Put_RecID(kActivitiesFile, activity);
    return row;
}

void cSchedSRE::SchedSRE_Prepare_Pasted_Bar(cSRptLRBf* bar) {
    cVPlnDB* db = utilDB();
    auto* row = dynamic_cast<cSchedLRBf*>(bar);
    if (!db || !row || row->LRBf_MasterFile() != kBarsFile) return;
    const Int bits = row->getInt(kBarsFile, kItemScrap_BarBits);
    if (bits != NilI) row->setBarBits(bits);
    const UInt style = UInt(row->getInt(kBarsFile, kItemScrap_BarStyle));
    rBarStyle found{};
    if (!db->VPlnDB_Get_BarStyle(style, &found, false, false)) row->setBarStyleID(style);
    ItemScrap_Convert_Bar_Units(db, row, false);
    row->setValue(kBarsFile, 59, rValue(), nullptr);
    row->clearPredecessorsTable();
    row->clearSuccessorsTable();
    row->clearBarFileGUID();
    row->clearBarID();
    row->setNewBarGUID();
}

bool cSchedSRE::SchedSRE_Check_Bar_Scrap_Data(cScrapRWBf* stream) {
    cVPlnDB* db = utilDB();
    return db && stream && ItemScrap_Read_BarData(db, stream, nullptr);
}

bool cSchedSRE::SchedSRE_Read_Bar_Scrap_Data(cScrapRWBf* stream, UInt newBar) {
    cVPlnDB* db = utilDB();
    ItemScrap_BarData data;
    if (!db || !stream || !ItemScrap_Read_BarData(db, stream, &data)) return false;
    if (data.calendar) {
        WorkCalendarDB* calendars = db->getWorkCalendarDB();
        Long id = calendars->findCalendarId(data.calendar->getCalendarName(), 1);
        if (id == NilL) {
            data.calendar->setCalendarGUID(cStr());
            id = calendars->addWorkCalendar(data.calendar.release());
        }
        db->DB_Set_Long(kBarsFile, 59, newBar, id);
    }
    cAssignDB* assigns = db->getAssignDB();
    for (auto& [assignment, name] : data.assignments) {
        const UInt resource = ItemScrap_Find_Resource(db, name);
        // An assignment whose resource this document lacks is dropped.
        if (resource == 0 || !assigns || assigns->hasAssignment(resource, newBar)) continue;
        assignment->setDocument(db);
        assignment->setResourceID(resource);
        assignment->setBarID(newBar);
        assigns->AssignDB_Add_Assignment(assignment.release(), 0, 0);
    }
    return true;
}

// ---- Copy of items ----

void cSchedSRE::SchedSRE_Draw_For_Copy_Sel_Items(ZOV::DrawingContext& dc, const Rect& area) {
    cVPlnDB* db = utilDB();
    const cVLT* table = SRE_SelTbl();
    if (!db || SRE_Sel_Type() != kItemScrap_ItemSel || !table) return;
    // Bars first, then the text blocks and pictures over them, each in selection order, as
    // the view shows them; summary bars are not copied and not drawn.
    for (const bool bars : {true, false}) {
        for (Long i = 1; i <= table->mNumLines; ++i) {
            const rSelTL l = SelTable_Line(table, i);
            if ((l.a == kBarsFile) != bars || !ScrapHeads_Is_ItemFile(l.a)) continue;
            Int top = 0, bottom = 0;
            const Long own = ItemScrap_Item_Line(this, l.a, l.b);
            SRE_Line_TBRect(own ? own : l.line, &top, &bottom);
            if (l.a == kPicturesFile) {
                rGraphPict p;
                if (VPlnSRE_Get_GraphPict(l.b, kSectMain, top, true, &p)) DRAW_GRAPH_PICT(dc, &p, area, db);
            } else if (l.a == kTextBlocksFile) {
                rGraphTxt t;
                if (!VPlnSRE_Get_GraphTxt(l.b, kSectMain, top, true, &t, nullptr)) continue;
                // The whole block is copied, whatever the window shows of it.
                if (t.editor) {
                    Rect whole = t.rect;
                    INSET_RECT(&whole, -2, -2);
                    t.editor->TE_Reset_MaxV(ENCLOSING_RECT(whole, area));
                }
                DRAW_GRAPH_TXT(dc, &t);
            } else {
                rGraphBar g;
                if (db->isSummaryBar(l.b) || !VPlnSRE_Get_Bar_GraphBar(l.b, kSectMain, top, true, &g))
                    continue;
                // A bar leaves its drawing state (alpha among it) behind.
                dc.saveState();
                DRAW_GRAPH_BAR(dc, &g, kLabelMode_Schedule);
                dc.restoreState();
            }
        }
    }
}

void cSchedSRE::SchedSRE_Copy_Sel_Items_Picture(rVPTIScrap* head) {
    if (!head || SRE_Sel_Type() != kItemScrap_ItemSel) return;
    const Rect r = head->rect;
    if (r.right <= r.left || r.bottom <= r.top) return;
    // The bitmap starts at the origin; the drawing is moved so that the rectangle's top-left
    // lands there.
    const Rect size{0, 0, Int(r.bottom - r.top), Int(r.right - r.left)};
    ZOV::BitmapQuartzDrawingContext dc(ZOV::Rectangle(size), fontMap());
    if (!dc.beginDrawing()) return;
    dc.translateOrigin(ZOV::Vector2D(-float(r.left), -float(r.top)));
    SchedSRE_Draw_For_Copy_Sel_Items(dc, r);
    if (!dc.finishDrawing()) return;
    if (ZOV::cImage* image = dc.copyDrawnImage()) {
        image->sendToPasteboard(nullptr);
        image->release();
    }
}

void cSchedSRE::SchedSRE_Copy_Sel_Items_Text(rVPTIScrap*) {
    cVPlnDB* db = utilDB();
    const cVLT* table = SRE_SelTbl();
    if (!db || !table || SRE_Sel_Type() != kItemScrap_ItemSel) return;
    cStr all;
    for (Long i = 1; i <= table->mNumLines; ++i) {
        const rSelTL l = SelTable_Line(table, i);
        if (l.a != kTextBlocksFile) continue;
        cStr text;
        db->DB_Cpy_ValueStr(kTextBlocksFile, kTextBlocksFile, kItemScrap_TextFld, l.b, nullptr, &text);
        if (text.Str_Empty()) continue;
        if (!all.Str_Empty()) {
            const char16_t cr[] = {13, 0};
            all.Str_Cat(cr);
        }
        all.Str_Cat(&text);
    }
    if (!all.Str_Empty()) all.Str_Put_Scrap();
}

void cSchedSRE::SchedSRE_Appnd_Item_ReLnkTbl(cScrapRWBf* stream) {
    cVPlnDB* db = utilDB();
    const cVLT* table = SRE_SelTbl();
    cReLnkTbl relink(db);
    for (Long i = 1; table && i <= table->mNumLines; ++i) {
        const rSelTL l = SelTable_Line(table, i);
        if (ScrapHeads_Is_ItemFile(l.a)) relink.ReLnkTbl_AddLink(l.a, l.b, NilUI, false, false);
    }
    APND_Obj(&relink, stream);
}

void cSchedSRE::SchedSRE_Pre_Copy_Sel_Items(cScrapRWBf* stream) {
    cVPlnDB* db = utilDB();
    const cVLT* table = SRE_SelTbl();
    std::set<Long> resources;
    cAssignDB* assigns = db ? db->getAssignDB() : nullptr;
    for (Long i = 1; assigns && table && i <= table->mNumLines; ++i) {
        const rSelTL l = SelTable_Line(table, i);
        if (l.a != kBarsFile) continue;
        if (cBarAssTbl* t = assigns->getAssignedResources(l.b))
            for (Long p = 1; p <= t->countAssignments(); ++p)
                if (cAssignment* a = t->getAssignmentByPosition(p)) resources.insert(a->getResourceID());
    }
    SchedSRE_Write_Resources_Block(stream, resources);
}

bool cSchedSRE::SchedSRE_Copy_Sel_Items_Items(rVPTIScrap* head) {
    cVPlnDB* db = utilDB();
    const cVLT* table = SRE_SelTbl();
    if (!db || !head || !table || SRE_Sel_Type() != kItemScrap_ItemSel) return false;
    SET_CURSOR(kItemScrap_WatchCursor);
    auto stream = ZOV::RetainPointer<cScrapRWBf>::Adopt(new cScrapRWBf);
    INIT_NEW_RWBf(stream.get(), kItemScrap_BytesPerItem * std::max<Long>(table->mNumLines, 1), true,
                  MachineType_Native);
    char raw[rVPTIScrap::kSize];
    VPTIScrap_Write(*head, raw);
    bool ok = stream->RWBf_Appnd_Blk(raw, 0, rVPTIScrap::kSize) == 0;
    if (ok && head->kind == 1) SchedSRE_Appnd_Item_ReLnkTbl(stream.get());
    if (ok) SchedSRE_Pre_Copy_Sel_Items(stream.get());
    Int bars = 0, others = 0;
    for (Long i = 1; ok && i <= table->mNumLines; ++i) {
        const rSelTL l = SelTable_Line(table, i);
        if (!ScrapHeads_Is_ItemFile(l.a)) continue;
        Int x = 0, v = 0;
        if (l.a == kBarsFile) {
            // A summary bar belongs to its outline, not to the selection's items.
            if (db->isSummaryBar(l.b)) continue;
            Int startH = NilI, finishH = NilI;
            if (!SchedSRE_Get_Bar_Sched_Loc(l.b, kSectMain, &startH, &finishH, &v)) continue;
            if (startH == NilI && finishH == NilI) continue;
            x = startH != NilI ? startH : finishH;
        } else if (!SchedSRE_Get_Item_Loc(l.a, l.b, kSectMain, &x, &v)) {
            continue;
        }
        Int top = 0, bottom = 0;
        SRE_Line_TBRect(ItemScrap_Item_Line(this, l.a, l.b) ? ItemScrap_Item_Line(this, l.a, l.b) : l.line,
                        &top, &bottom);
        ok = SchedSRE_Write_Scrap_Record(stream.get(), l.a, l.b) && stream->RWBf_Apnd_Int(x) == 0 &&
             stream->RWBf_Apnd_Int(Int(v + top)) == 0 && stream->RWBf_Apnd_UInt(l.b) == 0;
        if (!ok) break;
        if (l.a == kBarsFile) {
            SchedSRE_Write_Bar_Scrap_Data(stream.get(), l.b);
            ++bars;
        } else {
            ++others;
        }
    }
    head->bars = bars;
    head->others = others;
    stream->RWBf_Flush_Blk();
    if (ok && stream->RWBf_Length() >= rVPTIScrap::kSize) {
        ScrapHeads_Put_Count(stream->RWBf_Data(), rVPTIScrap::kBarCountOffset, bars);
        ScrapHeads_Put_Count(stream->RWBf_Data(), rVPTIScrap::kOtherCountOffset, others);
        ok = stream->ScrapRWBf_Put_Scrap(kItemScrap_Kind);
    }
    SET_CURSOR(kItemScrap_ArrowCursor);
    return ok;
}

void cSchedSRE::SchedSRE_Copy_Sel_Items() {
    if (!OPEN_SCRAP()) {
        Bug_Beep("SchedSRE_Copy_Sel_Items - OPEN_SCRAP failed");
        return;
    }
    if (!EMPTY_SCRAP()) {
        Bug_Beep("SchedSRE_Copy_Sel_Items - EMPTY_SCRAP failed");
        CLOSE_SCRAP();
        return;
    }
    rVPTIScrap head;
    head.rect = SchedSRE_Sel_Item_Encl_Rect();
    SchedSRE_Copy_Sel_Items_Picture(&head);
    SchedSRE_Copy_Sel_Items_Text(&head);
    SchedSRE_Copy_Sel_Items_Items(&head);
    if (!CLOSE_SCRAP()) Bug_Beep("SchedSRE_Copy_Sel_Items - CLOSE_SCRAP failed");
}

// ---- Paste of items ----

bool cSchedSRE::SchedSRE_Paste_VPTI_Scrap(bool undoable, IPasteboard* pasteboard) {
    cVPlnDB* db = utilDB();
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (!db || !report) return false;
    char* data = nullptr;
    Long size = 0;
    if (!GET_SCRAP(kItemScrap_Kind, &data, &size, pasteboard) || size <= 0) {
        if (data) DISP_HDL(data);
        return false;
    }
    auto stream = ZOV::RetainPointer<cScrapRWBf>::Adopt(new cScrapRWBf);
    INIT_NEW_RWBf(stream.get(), kItemScrap_BytesPerItem, false, MachineType_Native);
    stream->RWBf_Set_DataHdl(data, size);
    if (!VPlnSRE_End_Pending_Edit()) return true;

    rVPTIScrap head;
    const bool headRead = VPTIScrap_Read(stream->RWBf_Data(), stream->RWBf_Length(), head);
    if (headRead && head.version == kScrapHeads_FormatVersion && head.bars == 0 && head.others == 0)
        return true;
    if (!headRead || head.version != kScrapHeads_FormatVersion) {
        PromptHost().SHOW_OK_ALERT(0, kItemScrap_AlertCollection, kItemScrap_BadScrapAlert);
        return true;
    }
    stream->RWBf_Set_Position(rVPTIScrap::kSize);
    if (!ItemScrap_Check(db, stream.get(), head)) {
        PromptHost().SHOW_OK_ALERT(0, kItemScrap_AlertCollection, kItemScrap_BadScrapAlert);
        return true;
    }
    stream->RWBf_Set_Position(rVPTIScrap::kSize);
    stream->RWBf_Set_Last_Err(0);

    const Rect timeline = SRE_SchedRect(kSectMain);
    const Rect contents = SRE_ContRect();
    if (timeline.right <= timeline.left || timeline.bottom <= timeline.top) return true;
    // Without a timeline column no item has a place to go.
    if (report->SRpt_NumSchedCols() == 0) return true;

    if (undoable)
        LOAD_UNDO(new cCmdPasteItem(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection,
                  kItemScrap_PasteUndoName);

    const ItemScrap_KeepCmnd keep;
    SRE_Clear_Selection();

    ZOV::RetainPointer<cReLnkTbl> relink;
    if (head.kind == 1) {
        relink = ZOV::RetainPointer<cReLnkTbl>::Adopt(static_cast<cReLnkTbl*>(
            ScrapBounds_Get_Obj(stream.get(), cReLnkTbl(db).ObjectType(), new cReLnkTbl(db))));
        if (!relink) return true;
        relink->ReLnkTbl_Set_DB(db);
    }
    if (!SchedSRE_Pre_Paste_Sel_Items(stream.get())) return true;

    const Rect area{contents.top, timeline.left, contents.bottom, timeline.right};
    Rect target = CENTER_RECT(head.rect, area);
    MIN_LOCATE_RECT(&target, area.left, area.top);

    const Long items = Long(head.bars) + Long(head.others);
    for (Long i = 0; i < items; ++i) {
        auto scrapRow = ZOV::RetainPointer<cSRptLRBf>::Adopt(SchedSRE_Read_Scrap_Record(stream.get()));
        if (!scrapRow || !ScrapHeads_Is_ItemFile(scrapRow->LRBf_MasterFile())) break;
        Int x = 0, y = 0;
        UInt oldId = 0;
        stream->RWBf_Get_Int(x);
        stream->RWBf_Get_Int(y);
        stream->RWBf_Get_UInt(oldId);
        Point p{y, x};
        MAP_POINT(Point{y, x}, head.rect, target, &p);
        Long line = 0;
        const bool under = SRE_Find_LNum(p.v, contents.top, 1, SRE_NumLines(), &line);
        if (!under) line = 1;
        Int lineTop = 0, lineBottom = 0;
        SRE_Line_TBRect(line, &lineTop, &lineBottom);
        const rMoment moment = SRE_Moment_From_xCoord(kSectMain, p.h);
        // Below the last row there is no line under the point: the item goes to the top of
        // line 1, not hundreds of pixels under it where its row would hide it.
        const Int offset = under ? Int(p.v - lineTop) : Int(0);
        const Long displayLine = SRE_SRpt_DisLNum(line);
        report->createDefaultRecordsUpToLine(displayLine);
        auto row =
            ZOV::RetainPointer<cSRptLRBf>::Adopt(SchedSRE_New_Row_From_Scrap(scrapRow.get(), displayLine));
        auto* sched = dynamic_cast<cSchedLRBf*>(row.get());
        if (!sched) break;
        const UInt above = displayLine > 1 ? report->SRpt_RecDisTbl_RecID(displayLine - 1) : 0;
        sched->setActivityLevel(above ? std::max<Int>(db->VPlnDB_Activity_Level(above), 1) : 1);
        const UInt file = row->LRBf_MasterFile();
        if (file == kTextBlocksFile || file == kPicturesFile) {
            row->setMoment(file, kItemScrap_ItemMomentDay, kItemScrap_ItemMomentMin, moment);
            row->setInt(file, kItemScrap_ItemVOffset, offset);
            rValue look;
            row->getValue(file, kItemScrap_ItemLook, true, look);
            if (!look.empty() && size_t(look.size) >= kItemScrap_PlacementAt + 2) {
                std::vector<char> bytes(look.bytes(), look.bytes() + look.size);
                if (Char(bytes[kItemScrap_PlacementAt]) == kItemScrap_PagePlacement) {
                    bytes[kItemScrap_PlacementAt] = 0;
                    if (file == kTextBlocksFile && bytes.size() >= kItemScrap_TxtValue84At + 2)
                        bytes[kItemScrap_TxtValue84At] = 0;
                    row->setValue(file, kItemScrap_ItemLook, rValue(bytes.data(), 0, Long(bytes.size())),
                                  nullptr);
                }
            }
            if (file == kTextBlocksFile) {
                sched->clearTextBlockFileGUID();
                sched->setNewTextBlockGUID();
            } else {
                sched->clearPictureFileGUID();
                sched->setNewPictureGUID();
            }
        } else {
            sched->setBarVerticalOffset(offset);
            SchedSRE_Prepare_Pasted_Bar(row.get());
            if (const UInt activity = report->SRpt_RecDisTbl_RecID(displayLine))
                sched->setBarActivity(activity);
        }
        // Entered as a whole row: completed, written, and the view model told (the activity's
        // visible items among it).
        if (!row->enter()) break;
        const cRBf* record = row->LRBf_RBf(file);
        const UInt newId = record ? record->RBf_RecID() : 0;
        if (file == kBarsFile) {
            SchedSRE_Read_Bar_Scrap_Data(stream.get(), newId);
            if (db->VPlnDB_Bar_Hidden(newId) && !db->isSummaryBar(newId))
                report->setHiddenBarCount(report->VPlnSRpt_HiddenBarCount() + 1);
        }
        if (newId == 0) continue;
        SRE_Flag_Item_Sel(kItemScrap_ItemSel, true, true, Item_SelTL(line, file, newId));
        if (relink) relink->ReLnkTbl_VDate_RecID(file, oldId, newId);
    }
    SRE_Disp_LRBf();
    // The pasted items are aligned one by one: the selection's align command discards the
    // pending undo, and this paste's undo is the one pending.
    if (const cVLT* pasted = SRE_SelTbl(); pasted && SRE_Sel_Type() == kItemScrap_ItemSel) {
        std::vector<rSelTL> items;
        for (Long k = 1; k <= pasted->mNumLines; ++k) items.push_back(SelTable_Line(pasted, k));
        for (const rSelTL& l : items) {
            if (l.a == kBarsFile)
                VPlnSRE_Align_ABar(l.line, l.b, true);
            else
                SchedSRE_Align_Item(l.line, l.a, l.b);
        }
    }
    SRE_VDate_Menus_For_Sel();
    if (relink) relink->ReLnkTbl_ReLink(report);
    recalculate(true);
    return true;
}

bool cSchedSRE::SchedSRE_Paste_PICT_Scrap(bool undoable, IPasteboard* pasteboard) {
    char* data = nullptr;
    try {
        data = GET_SCRAP_PICT(pasteboard);
    } catch (ULong status) {
        W_Bug("SchedSRE_Paste_PICT_Scrap - the clipboard failed", Long(status));
        return false;
    }
    const Long size = data ? PICT_SIZE(data) : 0;
    if (!data || size <= 0) {
        if (data) DISP_PICT(data);
        return false;
    }
    if (undoable)
        LOAD_UNDO(new cCmdPasteItem(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection,
                  kItemScrap_PasteUndoName);
    // The new picture item takes the block over.
    SchedSRE_Add_Activity_Picture(data, size, -1, nullptr);
    return true;
}
