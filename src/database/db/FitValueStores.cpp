/*
 * Walks a database's files by position and their fields by id, trimming each field's value storage
 * according to its class: a fixed-size field fits itself, while a variable-length or computed one
 * hands over its block store to be fitted here.
 */
#include "database/db/FitValueStores.h"

#include "core/server/cObjPosSrv.h"
#include "core/table/cIB.h"
#include "database/db/cDB.h"
#include "database/field/cCalcFld.h"
#include "database/field/cFixedFld.h"
#include "database/field/cTxtFld.h"
#include "database/field/cVarFld.h"
#include "database/file/cFileObj.h"

void DB_Fit_Value_Stores(cDB* db) {
    cObjPosSrv* files = db ? db->DB_Files() : nullptr;
    if (!files) return;
    for (Long p = 1; p <= files->ObjPosSrv_Num_Pos(); ++p) {
        cFileObj* file = db->DB_File(files->ObjPosSrv_Get_ID(p));
        if (!file) continue;
        for (Long id = 1; id <= file->File_Highest_FldID(); ++id) {
            cFld* field = file->File_Fld(id);
            cIB* store = nullptr;
            // A null field fails every cast, so an unused id simply ends with no store.
            if (auto* fixed = dynamic_cast<cFixedFld*>(field))
                fixed->FixedFld_Fit();
            else if (auto* var = dynamic_cast<cVarFld*>(field))
                store = var->VarFld_ValBlks();
            else if (auto* calc = dynamic_cast<cCalcFld*>(field))
                store = calc->CalcFld_ValBlks();
            // Fixed-size fields leave store null and skip both steps.
            if (store) store->IB_Fit();
            // As a text or computed field's reader leaves it: equal blocks kept once.
            if (store && (dynamic_cast<cTxtFld*>(field) || dynamic_cast<cCalcFld*>(field)))
                store->IB_Share_Equal_Blocks();
        }
    }
}
