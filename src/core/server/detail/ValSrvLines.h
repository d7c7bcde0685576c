// The identifiers of a table of a server's values line by line, the line size and the kind
// looked at once rather than for each line: reading a document checks every line of its
// servers' tables.
#pragma once

#include <cstring>

#include "core/server/cValSrv.h"
#include "core/table/cVLT.h"

// f(i, id) for the lines i = 1, 2, ... of table, each id as server.ValSrv_Val reads it, until f
// answers false; whether none did.
template <class F>
bool ValSrv_Each_Val(const cValSrv& server, const cVLT* table, F&& f) {
    if (!table) return true;
    const Long n = table->mNumLines, size = table->mSizeLine;
    const char* lines = table->mLinesHdl;
    auto each = [&](auto read) {
        for (Long i = 1; i <= n; ++i)
            if (!f(i, read(lines + (i - 1) * size))) return false;
        return true;
    };
    switch (size) {
    case 2:
        if (server.mKind == kSrvKind_Int)
            return each([](const char* p) {
                Int v;
                std::memcpy(&v, p, 2);
                return Long(v);
            });
        return each([](const char* p) {
            UInt v;
            std::memcpy(&v, p, 2);
            return Long(v);
        });
    case 4:
        return each([](const char* p) {
            Long v;
            std::memcpy(&v, p, 4);
            return v;
        });
    default:
        return each([](const char*) { return Long(0); });
    }
}
