/*
 * Registers the core classes area by area. The stream classes are entered here with their tags
 * written out; tables, servers, text and undo each have a function of their own.
 */
#include "core/app/cUApp.h"
#include "core/server/cIDSrv.h"
#include "core/stream/cAppDRWBf.h"
#include "core/stream/cResRWBf.h"
#include "core/stream/cScrapRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cStrLst.h"
#include "core/undo/cCmnd.h"

namespace {
void RegisterStreamObjTypes() {
    RegisterObjType<cRWBf>(501);
    RegisterObjType<cScrapRWBf>(502);
    RegisterObjType<cExpRWBf>(503);
    RegisterObjType<cAppDRWBf>(504);
    RegisterObjType<cResRWBf>(505);
}
}  // namespace

void RegisterCoreObjTypes() {
    RegisterStreamObjTypes();
    RegisterTableObjTypes();
    RegisterServerObjTypes();
    RegisterTextObjTypes();
    RegisterUndoObjTypes();
}
