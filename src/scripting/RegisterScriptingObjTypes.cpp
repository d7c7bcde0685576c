#include "scripting/RegisterScriptingObjTypes.h"

#include "core/app/cUApp.h"
#include "scripting/macro/cMacroObj.h"
#include "scripting/macro/cVRLMacro.h"
#include "scripting/macro/cVRLMacroMgr.h"

void RegisterScriptingObjTypes() {
    // A manager read on its own (not through its document) knows no document.
    RegisterObjType(cMacroMgr::kObjectType, [](cRWBf*, Int) -> cObj* { return new cVRLMacroMgr(nullptr); });
    RegisterObjType(cMacroObj::kObjectType, [](cRWBf*, Int) -> cObj* { return new cMacroObj(nullptr); });
    RegisterObjType(cVRLMacro::kObjectType, [](cRWBf*, Int) -> cObj* { return new cVRLMacro(nullptr); });
}
