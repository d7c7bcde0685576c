// Builds the schema of a new schedule document: the seven record files, their built-in fields,
// the links between them and the stock of custom fields. The steps are members of cVPlnDB
// (schema/cVPlnDB_Schema.cpp); this runs them in their order.
#pragma once

#include "core/cTypes.h"

class cVPlnDB;

// Runs the schema steps on a new document that has no files yet, in this order: files 1 to 6,
// the fields of bars, text blocks, pictures, activities, bar styles and bar points, file 7 and
// its fields, the links, the custom fields. The document's key files and fields, its date
// ranges, view models and built-in content come after it. 0 on success; -1 when a file is
// missing afterwards (the database refused it; what was added stays with db). Throws
// VADIZ::cZOVException when the custom field names are missing (no custom field is added).
Int DocumentSchema_Build(cVPlnDB* db);
