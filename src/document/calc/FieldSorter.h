// Orders (file, field) lines by the fields' names, a trailing number compared as a number:
// "Cost" < "Cost 1" < "Cost 2" < "Cost 10". Lines whose field does not exist come after every
// field that does, by (file, field).
#pragma once

#include "database/calc/cDBCalcMgr.h"

class cVPlnDB;

class FieldSorter {
public:
    // Throws std::invalid_argument for a null document.
    explicit FieldSorter(const cVPlnDB* db);

    bool operator()(const rFldOrdTL& a, const rFldOrdTL& b) const;

private:
    const cVPlnDB* mDB;
};
