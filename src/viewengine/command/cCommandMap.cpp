/*
 * Keeps the entries sorted by id without duplicates, so Find and Set share one binary search.
 */
#include "viewengine/command/cCommandMap.h"

#include <algorithm>

namespace {
bool IdBefore(const rCommandEntry& entry, ULong id) { return entry.id < id; }
}  // namespace

const rCommandEntry* cCommandMap::Find(ULong id) const {
    auto it = std::lower_bound(mEntries.begin(), mEntries.end(), id, IdBefore);
    return it != mEntries.end() && it->id == id ? &*it : nullptr;
}

void cCommandMap::Set(ULong id, CommandExecuteRef execute, CommandUpdateRef update) {
    auto it = std::lower_bound(mEntries.begin(), mEntries.end(), id, IdBefore);
    if (it != mEntries.end() && it->id == id) {
        it->execute = execute;
        it->update = update;
    } else {
        // With ids 10 and 30 stored, 20 goes before 30. Inserting can move entries, which
        // invalidates pointers from Find.
        mEntries.insert(it, rCommandEntry{id, execute, update});
    }
}
