// Lays out the seven record files of a new schedule document and their built-in fields, with
// the database's own field classes standing in where a schedule field class is still missing.
#pragma once

#include "core/cTypes.h"

class cDB;

// Adds files 1 to 7 and their fields to db, which must have no files yet. 0 on success; -1 when
// the database refused a file or a field (what was added stays with db).
Int DocumentSchema_Build(cDB* db);
