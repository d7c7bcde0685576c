#include "database/RegisterDatabaseObjTypes.h"

#include "core/RegisterCoreObjTypes.h"
#include "core/app/cUApp.h"
#include "database/buffer/cLRBf.h"
#include "database/buffer/cRBf.h"
#include "database/field/cCalcFld.h"
#include "database/field/cDateFld.h"
#include "database/field/cDblFld.h"
#include "database/field/cIntFld.h"
#include "database/field/cLinkFld.h"
#include "database/field/cTableFld.h"
#include "database/field/cTxtFld.h"
#include "database/field/cVarFld.h"
#include "database/file/cFileObj.h"
#include "database/formula/cCalculationFld.h"
#include "database/formula/cDBFldCalc.h"
#include "database/hyperlink/cURLObj.h"
#include "database/objfield/ModularField.h"
#include "database/objfield/cURLFld.h"

// The abstract classes (102 cFld, 107 cFixedFld, 118 cRpt) and the database itself, which only a
// document class makes, have no entry; nor have field storages, which are read into their
// field's storage, nor the managers and defaults that their database reads in place.
void RegisterDatabaseObjTypes() {
    RegisterCoreObjTypes();
    RegisterObjType<cFileObj>();
    RegisterObjType<cVarFld>();
    RegisterObjType<cTxtFld>();
    RegisterObjType<cNoteFld>();
    RegisterObjType<cTableFld>();
    RegisterObjType<cIntFld>();
    RegisterObjType<cLIntFld>();
    RegisterObjType<cDateFld>();
    RegisterObjType<cTimeFld>();
    RegisterObjType<cDblFld>();
    RegisterObjType<cDurFld>();
    RegisterObjType<cLinkFld>();
    RegisterObjType<cCalcFld>();
    RegisterObjType<cRevLinkFld_deprecatedV9>();
    RegisterObjType<cRBf>();
    RegisterObjType<cLRBf>();
    RegisterObjType<cCalculationFld>();
    RegisterObjType<cURLFld>();
    RegisterObjType<ZOV::ImageField>();
    RegisterObjType<cDBFldCalc>();
    RegisterObjType<cURLObj>();
}
