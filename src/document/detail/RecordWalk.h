// Walks over the record ids in use of one file of a document, and the copy of a value that
// outlives the next change of its field.
#pragma once

#include <vector>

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

inline std::vector<char> ValueBytes(const rValue& v) {
    return v.empty() ? std::vector<char>() : std::vector<char>(v.bytes(), v.bytes() + v.size);
}
