// An activity's item table (activities field 4) read into (file, id) pairs, back to front as
// stored: a copy, so the caller may change the items while it walks them.
#pragma once

#include <utility>
#include <vector>

#include "core/cTypes.h"

class cVPlnDB;

std::vector<std::pair<Int, UInt>> ActivityItemTable_Read(cVPlnDB* db, UInt activity);
