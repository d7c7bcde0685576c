/*
 * Merges bar points and the bar styles built from them into the master. Points come first: they
 * fill mPoints, which the styles need to translate their six point ids, and the styles in turn
 * fill mStyles for whatever refers to a style. Records are matched by GUID within one file GUID.
 * Styles follow the pre, consolidate, post order with mCandidates, while the points step looks up
 * its own matches and deletes nothing.
 */
#include <cstring>
#include <unordered_map>

#include "consolidation/ConsolidationEngine.h"
#include "consolidation/ConsolidationFields.h"
#include "consolidation/ConsolidationText.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/styles/rBarStyle.h"

using namespace consolidation;

namespace {

constexpr UInt kPointGUID = 4;
constexpr UInt kPointFileGUID = 5;
// The fields whose values begin with the start and end point ids of the three parts.
constexpr UInt kStylePointFields[6] = {1, 5, 6, 10, 11, 15};

// Points and styles are found among all master records of the kind, by GUID and file GUID.
std::unordered_map<std::u16string, UInt> StyleRecordsOfFile(cVPlnDB* master, UInt file, UInt guidField,
                                                            UInt fileGUIDField,
                                                            const std::wstring& fileGUID) {
    std::unordered_map<std::u16string, UInt> out;
    const cFileObj* fo = master->DB_File(file);
    if (!fo) return out;
    const std::u16string want = U16(fileGUID);
    const UInt last = fo->File_Highest_RecID();
    for (UInt r = 1; r != 0 && r <= last; ++r) {
        if (fo->File_Record_Free(r, nullptr) || StoredText(master, file, fileGUIDField, r) != want) continue;
        const std::u16string guid = StoredText(master, file, guidField, r);
        // Records without a GUID stay out, so an empty GUID cannot match. For a repeated GUID the
        // lowest record id is kept.
        if (!guid.empty()) out.emplace(guid, r);
    }
    return out;
}

// Only the leading two bytes of the value are the point id. A missing or shorter value gives 0,
// meaning no point.
UInt StylePointIdOf(cVPlnDB* db, UInt style, UInt field) {
    rValue v;
    db->DB_Get_Value(kBarStyles, kBarStyles, field, style, true, v);
    if (v.size < 2) return 0;
    UInt id = 0;
    std::memcpy(&id, v.bytes(), 2);
    return id;
}

}  // namespace

void ConsolidationEngine::consolidateBarStylePoints(cVPlnDB* sub, cVPlnDB* master,
                                                    const std::wstring& fileGUID) {
    mPoints.clear();
    const cFileObj* points = sub->DB_File(kBarPoints);
    if (!points || !master->DB_File(kBarPoints)) return;
    auto found = StyleRecordsOfFile(master, kBarPoints, kPointGUID, kPointFileGUID, fileGUID);
    const UInt last = points->File_Highest_RecID();
    for (UInt p = 1; p != 0 && p <= last; ++p) {
        if (points->File_Record_Free(p, nullptr)) continue;
        Int shape = 0;
        char* data = nullptr;
        Long offset = 0, size = 0;
        sub->VPlnDB_Get_BarPoint(p, nullptr, nullptr, true, &shape, &data, &offset, &size);
        const std::u16string guid = StoredText(sub, kBarPoints, kPointGUID, p);
        // A point without a GUID skips the lookup and is added as new.
        auto it = guid.empty() ? found.end() : found.find(guid);
        UInt id = 0;
        if (it != found.end()) {
            // A match is rewritten under its existing id, so master styles that refer to it stay
            // valid.
            id = master->VPlnDB_Enter_BarPoint(shape, data, offset, size, nullptr, it->second);
        } else {
            id = master->VPlnDB_Add_BarPoint(shape, data, offset, size, nullptr, 0);
            if (id != 0) {
                StoreText(master, kBarPoints, kPointGUID, id, guid);
                StoreText(master, kBarPoints, kPointFileGUID, id, U16(fileGUID));
            }
        }
        // A point the master did not accept gets no entry, so the map holds no pair that leads to
        // 0.
        if (id != 0) mPoints[p] = id;
    }
}

void ConsolidationEngine::preConsolidateBarStyles(cVPlnDB* master, const std::wstring& fileGUID) {
    collectCandidates(master, kBarStyles, kStyleGUID, kStyleFileGUID, fileGUID);
}

// Needs the candidates from preConsolidateBarStyles and the ids in mPoints. A match is overwritten
// in place and unmarked; otherwise a style is added and stamped with both GUIDs, by which the next
// run can find it.
void ConsolidationEngine::consolidateBarStyles(cVPlnDB* sub, cVPlnDB* master, const std::wstring& fileGUID) {
    mStyles.clear();
    const cFileObj* styles = sub->DB_File(kBarStyles);
    if (!styles || !master->DB_File(kBarStyles)) return;
    const UInt last = styles->File_Highest_RecID();
    for (UInt s = 1; s != 0 && s <= last; ++s) {
        if (styles->File_Record_Free(s, nullptr)) continue;
        rBarStyle style;
        if (!sub->VPlnDB_Get_BarStyle(s, &style, false, false)) continue;
        Int pointIds[6];
        // The ids are read from the raw field values and translated one by one. If style field 5
        // begins with point 7 and mPoints maps 7 to 31, pointIds[1] becomes 31.
        for (int k = 0; k < 6; ++k)
            pointIds[k] = Int(translate(mPoints, StylePointIdOf(sub, s, kStylePointFields[k])));
        const std::u16string guid = StoredText(sub, kBarStyles, kStyleGUID, s);
        UInt id = findCandidate(guid);
        if (id != 0) {
            master->VPlnDB_Enter_BarStyle(&style, pointIds, id, true);
            mCandidates[id] = false;
        } else {
            id = master->VPlnDB_Add_BarStyle(&style, pointIds, 0, true);
            // Without a record there is nothing to stamp, and the style is left out of mStyles as
            // well.
            if (id != 0) {
                StoreText(master, kBarStyles, kStyleGUID, id, guid);
                StoreText(master, kBarStyles, kStyleFileGUID, id, U16(fileGUID));
            }
        }
        if (id != 0) mStyles[s] = id;
    }
}

// A mark that is still set means no style of the sub-project claimed this master style during the
// merge. Records already free are passed over, so none is deleted twice.
void ConsolidationEngine::postConsolidateBarStyles(cVPlnDB* master, const std::wstring&) {
    const cFileObj* styles = master->DB_File(kBarStyles);
    for (const auto& [id, marked] : mCandidates)
        if (marked && !styles->File_Record_Free(id, nullptr)) master->VPlnDB_Delete_BarStyle(id, false);
}
