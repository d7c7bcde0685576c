// The command map: command id to the pair of operations that carry it out, kept sorted by id
// so that every lookup costs the same few comparisons.
#pragma once

#include <cstddef>
#include <vector>

#include "viewengine/command/CommandHandler.h"

struct rCommandEntry {
    ULong id;
    CommandExecuteRef execute;
    CommandUpdateRef update;
};

class cCommandMap {
public:
    // Null when the id has no entry.
    const rCommandEntry* Find(ULong id) const;
    // Inserts the entry or replaces the one of the same id.
    void Set(ULong id, CommandExecuteRef execute, CommandUpdateRef update);
    size_t Count() const { return mEntries.size(); }

private:
    std::vector<rCommandEntry> mEntries;
};
