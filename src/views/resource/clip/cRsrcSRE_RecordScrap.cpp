// Resource rows in the record scrap of the schedule-family editor (clipboard kind 7), which
// writes the head and walks the selection; this view writes and reads the records.
//
// One resource record, after the scrap's head, three object records in this order:
//   object  the resource's row buffer (cRsrcScrapLRBf), text looks in clipboard form, detached
//   object  the base calendar of the resource's work calendar (cWrkCal)
//   object  the resource's own work calendar (cWrkCal)
// A calendar the document does not hold is written as its project calendar, so that a record
// always has both.
//
// A pasted resource is a new one: a name no other resource holds (the copy prefix, 508/11, and
// a space before it as often as needed), a new GUID, no resource id or source-file GUID of the
// copy, and calendars matched by name in the document or added to it.
#include <string>

#include "core/obj/RetainPointer.h"
#include "core/stream/cScrapRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/buffer/cRBf.h"
#include "database/file/cFileObj.h"
#include "document/buffer/cSchedScrapLRBf.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/cRsrcSRE.h"
#include "views/schedule/clip/ScrapBounds.h"

namespace {

constexpr UInt kRsrcScrap_CalendarFld = 16;
constexpr Long kRsrcScrap_Strings = 508;
constexpr Long kRsrcScrap_CopyPrefix = 11;
// Each prefix makes a longer name, so a free one comes before the resources run out; the bound
// only guards against a name field that would cut names short.
constexpr Long kRsrcScrap_MaxPrefixes = 65536;

cWrkCal* RsrcScrap_Calendar(WorkCalendarDB* calendars, Long id) {
    if (!calendars) return nullptr;
    if (id != NilL && calendars->hasWorkCalendar(id)) return calendars->getWorkCalendar(id);
    return calendars->getProjectWorkCalendar(calendars->getProjectCalendarId());
}

Int RsrcScrap_Apnd_Calendar(cVPlnDB* db, cWrkCal* calendar, cRWBf* stream) {
    if (calendar) return APND_Obj(calendar, stream);
    cWrkCal empty(db);
    return APND_Obj(&empty, stream);
}

ZOV::RetainPointer<cWrkCal> RsrcScrap_Read_Calendar(cVPlnDB* db, cRWBf* stream) {
    auto* read = static_cast<cWrkCal*>(ScrapBounds_Get_Obj(stream, cWrkCal::kObjectType, new cWrkCal(db)));
    if (read) read->setDocument(db);
    return ZOV::RetainPointer<cWrkCal>::Adopt(read);
}

// The row buffer read is a resource row whose files the document has.
bool RsrcScrap_Is_Resource_Row(cVPlnDB* db, cRsrcScrapLRBf* row) {
    if (row->LRBf_MasterFile() != kResourcesFile || !row->LRBf_RBf(kResourcesFile)) return false;
    if (const cVLT* files = row->LRBf_Files())
        for (Long i = 1; i <= files->mNumLines; ++i)
            if (!db->DB_File(VLT_UInt(files, i))) return false;
    return true;
}

}  // namespace

void cRsrcSRE::VPlnSRE_Copy_Record(UInt record, cScrapRWBf* stream) {
    cVPlnDB* db = utilDB();
    if (record == 0 || record == NilUI || !stream || !db) return;
    auto row = ZOV::RetainPointer<cRsrcScrapLRBf>::Adopt(new cRsrcScrapLRBf(db));
    row->LRBf_Set_Rpt(SRE_SRpt());
    row->load(record);
    row->VRLScrapLRBf_VDate_Record_TInfo(1);
    // Detached, the row carries every stored value, not only those edited.
    row->detach();
    if (APND_Obj(row.get(), stream) != 0) return;
    row.reset();
    WorkCalendarDB* calendars = db->getWorkCalendarDB();
    cWrkCal* own = RsrcScrap_Calendar(
        calendars, db->DB_Get_Long(kResourcesFile, kResourcesFile, kRsrcScrap_CalendarFld, record));
    cWrkCal* base = own && !own->isBaseCalendar() ? own->getBaseCalendar() : nullptr;
    if (!base) base = RsrcScrap_Calendar(calendars, NilL);
    if (RsrcScrap_Apnd_Calendar(db, base, stream) != 0) return;
    RsrcScrap_Apnd_Calendar(db, own, stream);
}

UInt cRsrcSRE::VPlnSRE_Paste_Record(cScrapRWBf* stream, Long line) {
    cVPlnDB* db = utilDB();
    cRsrcSRpt* report = RsrcSRpt();
    WorkCalendarDB* calendars = db ? db->getWorkCalendarDB() : nullptr;
    if (!stream || !report || !calendars) return NilUI;
    auto row = ZOV::RetainPointer<cRsrcScrapLRBf>::Adopt(static_cast<cRsrcScrapLRBf*>(
        ScrapBounds_Get_Obj(stream, cLRBf::kObjectType, new cRsrcScrapLRBf(db))));
    // A stream that no longer reads has nothing more to give: the paste stops.
    if (!row) return NilUI;
    if (!RsrcScrap_Is_Resource_Row(db, row.get())) return 0;
    // Both calendars are read first, so that a row refused below leaves the stream at the next.
    ZOV::RetainPointer<cWrkCal> base = RsrcScrap_Read_Calendar(db, stream);
    if (!base) return NilUI;
    ZOV::RetainPointer<cWrkCal> own = RsrcScrap_Read_Calendar(db, stream);
    if (!own) return NilUI;
    row->setDB(db);
    row->setDisplayLineNum(NilL);
    row->LRBf_Set_Rpt(report);

    std::wstring name;
    row->getResourceName(name);
    cStr text;
    text.Str_Cpy(name);
    const cStr prefix(kRsrcScrap_Strings, kRsrcScrap_CopyPrefix, cStr::kXMLStrings);
    bool prefixed = false;
    for (Long tries = 0;; ++tries) {
        if (row->setValue(kResourcesFile, cRsrcSRpt::kNameFld, nullptr, &text, nullptr)) break;
        std::wstring refused;
        text.Str_Get(refused);
        // A name refused for anything but being taken (a forged one) does not become free.
        if (tries == kRsrcScrap_MaxPrefixes || report->getResourceID(refused) == 0) return 0;
        cStr longer(prefix);
        longer.Str_Cat(" ");
        longer.Str_Cat(&text);
        text = longer;
        prefixed = true;
    }
    row->setNewResourceGUID();
    row->clearResourceID();
    row->clearResourceFileGUID();

    Long addedBase = NilL, addedOwn = NilL;
    Long baseId = calendars->findCalendarId(base->getCalendarName(), 0);
    if (baseId == NilL) {
        base->setCalendarType(cWrkCal::kBaseCalendarType);
        base->setBaseCalendarId(0);
        baseId = addedBase = calendars->addWorkCalendar(base.release());
    }
    Long ownId = calendars->findCalendarId(own->getCalendarName(), 1);
    if (ownId == NilL || prefixed) {
        own->setCalendarType(cWrkCal::kResourceCalendarType);
        own->setBaseCalendarId(baseId);
        if (prefixed) own->setCalendarName(text);
        ownId = addedOwn = calendars->addWorkCalendar(own.release());
    }
    row->setWorkCalendarId(ownId, baseId);

    const cRBf* entered = SRE_Enter_LRBf(row.get()) ? row->LRBf_RBf(kResourcesFile) : nullptr;
    const UInt record = entered ? entered->RBf_RecID() : 0;
    if (record == 0) {
        // Nothing was pasted: the calendars added for it go again.
        if (addedOwn != NilL) calendars->deleteWorkCalendar(addedOwn);
        if (addedBase != NilL) calendars->deleteWorkCalendar(addedBase);
        return 0;
    }
    if (line > 0) report->SRpt_Insert_Record(record, line, true, true, true);
    return record;
}
