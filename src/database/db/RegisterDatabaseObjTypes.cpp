/*
 * Enters the database's object classes under their type numbers, between the core types, which
 * come first, and the object field and buffer types, which their own functions add.
 */
#include "core/app/cUApp.h"
#include "database/buffer/RegisterBufferObjTypes.h"
#include "database/db/cDB.h"
#include "database/field/cCalcFld.h"
#include "database/field/cDateFld.h"
#include "database/field/cDblFld.h"
#include "database/field/cIntFld.h"
#include "database/field/cLinkFld.h"
#include "database/field/cTableFld.h"
#include "database/field/cTxtFld.h"
#include "database/file/cFileObj.h"
#include "database/formula/cCalculationFld.h"
#include "database/formula/cDBFldCalc.h"
#include "database/objfield/RegisterObjFieldObjTypes.h"

// The abstract classes (102 cFld, 107 cFixedFld, 118 cRpt) and the database itself, which
// only a document class makes, have no entry.
void RegisterDatabaseObjTypes() {
    // The number is the key under which a class is entered, so a new class needs one that no other
    // class uses.
    RegisterCoreObjTypes();
    RegisterObjType<cFileObj>(101);
    RegisterObjType<cVarFld>(103);
    RegisterObjType<cTxtFld>(104);
    RegisterObjType<cNoteFld>(105);
    RegisterObjType<cTableFld>(106);
    RegisterObjType<cIntFld>(108);
    RegisterObjType<cLIntFld>(109);
    RegisterObjType<cDateFld>(110);
    RegisterObjType<cTimeFld>(111);
    RegisterObjType<cDblFld>(112);
    RegisterObjType<cDurFld>(113);
    RegisterObjType<cLinkFld>(115);
    RegisterObjType<cCalcFld>(116);
    // DB_Alloc_Fld also still makes this class, for FldTyp_RevLink.
    RegisterObjType<cRevLinkFld_deprecatedV9>(117);
    RegisterObjType<cCalculationFld>(121);
    RegisterObjType<cDBFldCalc>(126);
    RegisterObjFieldObjTypes();
    RegisterBufferObjTypes();
}
