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
    const Long last = Long(fo->File_Highest_RecID());
    Long freePos = 0, nextFree = 0;
    ids->IDSrv_Set_FreeTbl_Counters(1, &freePos, &nextFree);
    for (Long id = 1; id <= last; ++id) {
        if (id == nextFree) id = ids->IDSrv_Next_Good_ID(id, &freePos, &nextFree);
        if (id > last) break;
        f(UInt(id));
    }
}

// ForEachRecordUnchanged by runs: f(first, last) for each run of consecutive ids in use, the
// same ids in the same order, so that a sweep may go over a run's values with no test per id.
// The free table's counters are the ones ForEachRecordUnchanged steps by.
template <class F>
void ForEachRecordRun(const cIDSrv* ids, Long last, F&& f) {
    Long freePos = 0, nextFree = 0;
    ids->IDSrv_Set_FreeTbl_Counters(1, &freePos, &nextFree);
    for (Long id = 1; id <= last;) {
        if (id == nextFree) id = ids->IDSrv_Next_Good_ID(id, &freePos, &nextFree);
        if (id > last) break;
        // The ids up to the next free one, which a walk id by id stops at; with none ahead, the rest.
        const Long end = nextFree > id && nextFree <= last ? nextFree - 1 : last;
        f(UInt(id), UInt(end));
        id = end + 1;
    }
}

template <class F>
void ForEachRecordRun(const cDB* db, UInt file, F&& f) {
    const cFileObj* fo = db->DB_File(file);
    if (!fo) return;
    ForEachRecordRun(fo->File_RecIDs(), Long(fo->File_Highest_RecID()), f);
}

inline std::vector<char> ValueBytes(const rValue& v) {
    return v.empty() ? std::vector<char>() : std::vector<char>(v.bytes(), v.bytes() + v.size);
}
