/*
 * Decodes the packed item table of one activity into (file, id) pairs; a missing database or an
 * empty or nil activity id gives an empty list.
 */
#include "views/schedule/gantt/ActivityItemTable.h"

#include <cstring>

#include "database/db/rValue.h"
#include "document/cVPlnDB.h"

namespace {

// Each line is 4 bytes: Int record file, UInt record id.
constexpr UInt kActivityItemTable_Fld = 4;

}  // namespace

std::vector<std::pair<Int, UInt>> ActivityItemTable_Read(cVPlnDB* db, UInt activity) {
    std::vector<std::pair<Int, UInt>> out;
    if (!db || activity == 0 || activity == NilUI) return out;
    rValue v;
    db->DB_Get_Value(kActivitiesFile, kActivitiesFile, kActivityItemTable_Fld, activity, false, v);
    // Stops before an incomplete entry: 10 bytes give two pairs, and the last 2 bytes are ignored.
    for (Long at = 0; v.bytes() && at + 4 <= v.size; at += 4) {
        Int file = 0;
        UInt id = 0;
        std::memcpy(&file, v.bytes() + at, 2);
        std::memcpy(&id, v.bytes() + at + 2, 2);
        out.emplace_back(file, id);
    }
    return out;
}
