#include "viewmodel/RegisterViewModelObjTypes.h"

#include "core/app/cUApp.h"
#include "document/RegisterDocumentObjTypes.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/outline/cOutLnLvPrp.h"
#include "viewmodel/scale/cScale.h"

void RegisterViewModelObjTypes() {
    RegisterDocumentObjTypes();
    RegisterObjType<cFontMap>();
    RegisterObjType<cOutLnLvPrp>();
    RegisterObjType<cOutLnLvPrpMgr>();
    RegisterObjType<cScale>();
}
