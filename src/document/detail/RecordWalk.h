// Walks over the record ids in use of one file of a document, and the copy of a value that
// outlives the next change of its field.
#pragma once

#include <vector>

#include "core/server/cIDSrv.h"
#include "core/table/cVLT.h"
#include "database/db/cDB.h"
#include "database/db/rValue.h"
#include "database/file/cFileObj.h"

// Calls f(id) for each record id in use, from 1 up to the highest, until a call answers true;
// whether one did.
template <class F>
bool AnyRecord(const cDB* db, UInt file, F&& f) {
    const cFileObj* fo = db->DB_File(file);
    if (!fo) return false;
    const UInt last = fo->File_Highest_RecID();
    for (UInt id = 1; id != 0 && id <= last; ++id)
        if (!fo->File_Record_Free(id, nullptr) && f(id)) return true;
    return false;
}

template <class F>
void ForEachRecord(const cDB* db, UInt file, F&& f) {
    AnyRecord(db, file, [&](UInt id) {
        f(id);
        return false;
    });
}

// ForEachRecord for an f that neither adds nor frees records of the file: the sorted free table
// is walked once beside the ids rather than searched for each id, which a sweep over every bar
// of a large document felt.
template <class F>
void ForEachRecordUnchanged(const cDB* db, UInt file, F&& f) {
    const cFileObj* fo = db->DB_File(file);
    if (!fo) return;
    const cIDSrv* ids = fo->File_RecIDs();
    const cVLT* free = ids->mFreeTbl.get();
    const Long freeCount = free ? free->mNumLines : 0;
    const Long last = Long(fo->File_Highest_RecID());
    Long p = 1, nextFree = freeCount >= 1 ? ids->ValSrv_Val(free, 1) : 0;
    for (Long id = 1; id <= last; ++id) {
        while (p <= freeCount && nextFree < id) nextFree = ++p <= freeCount ? ids->ValSrv_Val(free, p) : 0;
        if (p <= freeCount && nextFree == id) continue;
        f(UInt(id));
    }
}

inline std::vector<char> ValueBytes(const rValue& v) {
    return v.empty() ? std::vector<char>() : std::vector<char>(v.bytes(), v.bytes() + v.size);
}
