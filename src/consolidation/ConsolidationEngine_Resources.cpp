/*
 * Merges the sub-project's resources into the master, matching them by name rather than by GUID. A
 * known name has its permitted fields overwritten; an unknown one becomes a new master record with
 * translated calendars, a line in the resource view and an entry in the table of new resources.
 * Either way the pair of ids goes into mResources. mCalendars must be filled before this runs.
 */
#include <unordered_map>

#include "consolidation/ConsolidationEngine.h"
#include "consolidation/ConsolidationFields.h"
#include "consolidation/ConsolidationText.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "viewmodel/report/cSRpt.h"

using namespace consolidation;

namespace {

// A matched resource may be in use by other files, so its own identity and calendars are kept:
// fields 1, 7 to 17 and 780 to 879 are not overwritten. Field 6 or 18 is copied, the calendar in
// 16 is not.
bool ResourceFieldMerged(UInt field) {
    if (field == 1 || (field >= 7 && field <= 17)) return false;
    return !(field >= 780 && field <= 879);
}

// A new resource takes nearly everything, including its GUID. The file GUID and calendar fields
// are copied too, then overwritten where needed.
bool NewResourceFieldCopied(UInt field) { return field != 1 && field != 9 && field != 11; }

}  // namespace

void ConsolidationEngine::consolidateResources(cVPlnDB* sub, cVPlnDB* master, const std::wstring& fileGUID) {
    mResources.clear();
    const cFileObj* subFile = sub->DB_File(kResources);
    cFileObj* masterFile = master->DB_File(kResources);
    if (!subFile || !masterFile) return;
    // Master resources by name, the first in ascending id for a name: one lookup per resource.
    std::unordered_map<std::u16string, UInt> byName;
    const UInt masterLast = masterFile->File_Highest_RecID();
    for (UInt r = 1; r != 0 && r <= masterLast; ++r)
        if (!masterFile->File_Record_Free(r, nullptr))
            byName.emplace(StoredText(master, kResources, kRsrcName, r), r);

    // Stays empty when the master has no table or the table has no entry for the GUID; the
    // resources are merged all the same.
    std::wstring fileName;
    if (ConsolidationManager* table = master->getConsolidationManager()) {
        ConsolidationManager::FileInfo entry;
        if (table->getFileInfo(fileGUID, entry)) fileName = entry.name;
    }
    cSRpt* rsrcVM = dynamic_cast<cSRpt*>(master->DB_Rpt(2));
    const Long positions = subFile->File_NumFldPositions();
    const UInt last = subFile->File_Highest_RecID();
    for (UInt r = 1; r != 0 && r <= last; ++r) {
        if (subFile->File_Record_Free(r, nullptr)) continue;
        const std::u16string name = StoredText(sub, kResources, kRsrcName, r);
        UInt id = 0;
        if (auto it = byName.find(name); it != byName.end()) {
            id = it->second;
            for (Long p = 1; p <= positions; ++p) {
                const UInt field = subFile->File_Fld_ID(p);
                if (field != 0 && ResourceFieldMerged(field))
                    CopyConsolidatedValue(master, id, sub, r, kResources, field);
            }
        } else {
            id = masterFile->File_New_RecID();
            for (Long p = 1; p <= positions; ++p) {
                const UInt field = subFile->File_Fld_ID(p);
                if (field != 0 && NewResourceFieldCopied(field))
                    CopyConsolidatedValue(master, id, sub, r, kResources, field);
            }
            StoreText(master, kResources, kRsrcFileGUID, id, U16(fileGUID));
            // The copy above brought the sub-project's calendar ids, which mean nothing in the
            // master. When the resource has a calendar, both it and the base calendar are
            // translated.
            if (!sub->DB_Value_Empty(kResources, kResources, kRsrcCalendar, r)) {
                const Long own = sub->DB_Get_Long(kResources, kResources, kRsrcCalendar, r);
                if (own != NilL) {
                    master->DB_Set_Long(kResources, kRsrcCalendar, id, translate(mCalendars, own));
                    master->DB_Set_Long(kResources, kRsrcBaseCalendar, id,
                                        translate(mCalendars, sub->DB_Get_Long(kResources, kResources,
                                                                               kRsrcBaseCalendar, r)));
                }
            }
            if (rsrcVM)
                rsrcVM->SRpt_Add_Record(id, rsrcVM->SRpt_RecDisTbl_NumLines() + 1, true, false, false);
            // A later resource of the same name now merges into this record. If 3 and 8 share a
            // name the master lacks, 3 creates record 20, 8 overwrites its fields, and mResources
            // maps both to 20.
            byName.emplace(name, id);
            newMasterResourcesTable()[Wide(name)] = fileName;
        }
        if (id != 0) mResources[r] = id;
    }
}
