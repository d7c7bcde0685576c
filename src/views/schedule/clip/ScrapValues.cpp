/*
 * Walks the field positions of the master file and copies each stored field from one row to the
 * other, by clone or by value.
 */
#include "views/schedule/clip/ScrapValues.h"

#include "database/buffer/cLRBf.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"

void ItemScrap_Copy_Master_Values(cVPlnDB* db, cLRBf* from, cLRBf* to) {
    const UInt file = from->LRBf_MasterFile();
    cFileObj* f = db->DB_File(file);
    // Rows of different master files are left alone without an error, since field ids mean
    // something only within one file.
    if (!f || to->LRBf_MasterFile() != file) return;
    for (Long p = 1; p <= f->File_NumFldPositions(); ++p) {
        const UInt id = f->File_Fld_ID(p);
        cFld* field = f->File_Fld(id);
        if (!field) continue;
        const Int type = field->FieldType();
        if (type == FldTyp_Link || type == FldTyp_RevLink || type == FldTyp_Calc ||
            type == FldTyp_Calculation || field->Fld_Is_Calculation())
            continue;
        // Object fields are handed over as a clone, not through rValue.
        if (field->Fld_Stores_Objects()) {
            to->setObj(file, id, from->cloneObj(file, id));
            continue;
        }
        rValue v;
        from->getValue(file, id, true, v);
        to->setValue(file, id, v, nullptr);
    }
}
