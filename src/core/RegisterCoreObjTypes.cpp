/*
 * Enters the core classes in the type-tag registry, each under its own kObjectType, so that the
 * object factory can make them from the tag alone. It has to run before stored objects are read:
 * for a tag not yet registered the factory answers with a plain cObj instead of the proper class.
 */
#include "core/RegisterCoreObjTypes.h"

#include "core/app/cUApp.h"
#include "core/server/cIDSrv.h"
#include "core/server/cObjPosSrv.h"
#include "core/server/cObjSrv.h"
#include "core/server/cPosSrv.h"
#include "core/stream/cAppDRWBf.h"
#include "core/stream/cExpRWBf.h"
#include "core/stream/cRWBf.h"
#include "core/stream/cResRWBf.h"
#include "core/stream/cScrapRWBf.h"
#include "core/table/cIB.h"
#include "core/table/cVLT.h"
#include "core/text/cStrLst.h"
#include "core/undo/cCmnd.h"
#include "core/undo/cCmndTxt.h"

void RegisterCoreObjTypes() {
    RegisterObjType<cVLT>();
    RegisterObjType<cIB>();
    RegisterObjType<cRWBf>();
    RegisterObjType<cScrapRWBf>();
    RegisterObjType<cExpRWBf>();
    RegisterObjType<cAppDRWBf>();
    RegisterObjType<cResRWBf>();
    RegisterObjType<cObjSrv>();
    RegisterObjType<cPosSrv>();
    RegisterObjType<cObjPosSrv>();
    RegisterObjType<cIDSrv>();
    RegisterObjType<cCmnd>();
    RegisterObjType<cCmndCutTxt>();
    RegisterObjType<cCmndTxt>();
    RegisterObjType<cCmndTypTxt>();
    RegisterObjType<cStrLst>();
}
