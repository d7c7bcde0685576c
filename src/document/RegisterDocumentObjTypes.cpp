/*
 * Registers the document layer's object classes in one call, together with those of the database,
 * engine and storage layers beneath it. The function holds no state and takes no input: the set of
 * classes is fixed at compile time by the list of template arguments. Nothing is returned, so a
 * caller gets no result to check.
 */
#include "document/RegisterDocumentObjTypes.h"

#include "core/app/cUApp.h"
#include "database/RegisterDatabaseObjTypes.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "document/data/cRecData.h"
#include "document/field/ConstraintTypeFld.h"
#include "document/field/TaskCalendarField.h"
#include "document/field/cAColTInfo.h"
#include "document/field/cBarRsrcListFld.h"
#include "document/field/cCalcNumberFlds.h"
#include "document/field/cFlagFld.h"
#include "document/field/cItmVisOrdFld.h"
#include "document/field/cMultFld.h"
#include "document/field/cPerComplFld.h"
#include "document/field/cRecDataFld.h"
#include "document/field/cRsrcRateFld.h"
#include "document/field/cSchedTblFld.h"
#include "document/field/cUniqueIDFld.h"
#include "document/links/cBarSuccIndxTbl.h"
#include "document/links/cLinkStyle.h"
#include "document/links/cLinkStyleTbl.h"
#include "document/links/cPredTblFld.h"
#include "document/outline/cWBSProp.h"
#include "document/ranges/cZOVRange.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "document/undo/cVPlnOldValMgr.h"
#include "engine/RegisterEngineObjTypes.h"
#include "storage/RegisterStorageObjTypes.h"

void RegisterDocumentObjTypes() {
    // The three lower layers go first, so a caller of this function need not call them itself for
    // their classes to be registered.
    RegisterDatabaseObjTypes();
    RegisterEngineObjTypes();
    RegisterStorageObjTypes();
    // Each class is passed as a type, not an object, so its name must be declared by an include
    // above. Some headers declare several: cLFromTbl and cBarSuccVLT have no include of their own
    // name.
    RegisterObjType<cActData>();
    RegisterObjType<cActDataFld>();
    RegisterObjType<cRsrcWrkCalFld>();
    RegisterObjType<cFlagFld>();
    RegisterObjType<cPerComplFld>();
    RegisterObjType<cUniqueIDFld>();
    RegisterObjType<ConstraintTypeFld>();
    RegisterObjType<TaskCalendarField>();
    RegisterObjType<ResourceBaseCalendarField>();
    RegisterObjType<cRsrcRateFld>();
    RegisterObjType<cAColTInfo>();
    RegisterObjType<cItmVisOrdFld>();
    RegisterObjType<cCompActsFld>();
    RegisterObjType<cSumBaryOffTblFld>();
    RegisterObjType<cPredTblFld>();
    RegisterObjType<cSuccTblFld>();
    RegisterObjType<cLinkStyle>();
    RegisterObjType<cLinkStyleTbl>();
    RegisterObjType<cBarSuccIndxTbl>();
    RegisterObjType<cBarSuccVLT>();
    RegisterObjType<cLFromIndxTbl>();
    RegisterObjType<cLFromTbl>();
    RegisterObjType<PredecessorsListFld>();
    RegisterObjType<cBarRsrcListFld>();
    RegisterObjType<cBarRsrcTotFld>();
    RegisterObjType<cTotalCostCalcFld>();
    RegisterObjType<cPercentUsedCalcFld>();
    RegisterObjType<cStatusCalcFld>();
    RegisterObjType<SuccessorsListFld>();
    RegisterObjType<cBarRowIDFld>();
    // The classes marked deprecated are registered in the same way as the others, with no
    // condition around them.
    RegisterObjType<cBarLinkCalcFld_deprecatedV9>();
    RegisterObjType<cWBSCalcFld_deprecatedV9>();
    RegisterObjType<cParentTreeCalcFld_deprecatedV9>();
    RegisterObjType<cRecData>();
    RegisterObjType<cVPlnOldValMgr>();
    RegisterObjType<cZOVRange>();
    RegisterObjType<cZOVRangeMgr>();
    RegisterObjType<cWBSProp>();
    RegisterObjType<cVPlnDB>();
}
