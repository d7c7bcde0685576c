// Reading a view's selection table (or a copy of one): its locators, one a line.
#pragma once

#include <vector>

#include "core/table/cVLT.h"
#include "document/commands/EditCmdView.h"

// The locator on line i; an empty one past the end or without a table.
inline rSelTL SelTable_Line(const cVLT* table, Long i) {
    rSelTL l;
    if (table) table->Get_LData(i, &l);
    return l;
}

// Every locator in table order.
inline std::vector<rSelTL> SelTable_Lines(const cVLT* table) {
    std::vector<rSelTL> out;
    for (Long i = 1; table && i <= table->mNumLines; ++i) out.push_back(SelTable_Line(table, i));
    return out;
}

// The display lines of the locators in table order.
inline std::vector<Long> SelTable_DisplayLines(const cVLT* table) {
    std::vector<Long> out;
    for (Long i = 1; table && i <= table->mNumLines; ++i) out.push_back(SelTable_Line(table, i).line);
    return out;
}

// Whether a locator of the table is on the display line.
inline bool SelTable_HasLine(const cVLT* table, Long line) {
    for (Long i = 1; table && i <= table->mNumLines; ++i)
        if (SelTable_Line(table, i).line == line) return true;
    return false;
}
