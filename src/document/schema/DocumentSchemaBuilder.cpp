/*
 * Runs the schema steps on a document database in their fixed order, then checks that the files
 * exist.
 */
#include "document/schema/DocumentSchemaBuilder.h"

#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"

Int DocumentSchema_Build(cVPlnDB* db) {
    if (!db) return -1;
    db->VPlnDB_Build_Files();
    db->VPlnDB_Build_ActBars();
    db->VPlnDB_Build_ActTxtBlks();
    db->VPlnDB_Build_ActPicts();
    db->VPlnDB_Build_Activities();
    db->VPlnDB_Build_Bars();
    db->VPlnDB_Build_BarPoints();
    db->VPlnDB_Build_Resources();
    db->VPlnDB_Build_Links();
    db->VPlnDB_Build_Custom_Columns();
    // The steps return nothing, so a refused file shows only here, as a null or a different id.
    for (UInt file = kBarsFile; file <= kResourcesFile; ++file) {
        const cFileObj* f = db->DB_File(file);
        if (!f || f->File_ID() != file) return -1;
    }
    return 0;
}
