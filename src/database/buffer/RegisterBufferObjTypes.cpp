/*
 * Registers two factories that ignore both arguments and return a newly allocated buffer on each
 * call.
 */
#include "database/buffer/RegisterBufferObjTypes.h"

#include "core/app/cUApp.h"
#include "database/buffer/cLRBf.h"
#include "database/buffer/cRBf.h"

void RegisterBufferObjTypes() {
    RegisterObjType(119, [](cRWBf*, Int) -> cObj* { return new cRBf(nullptr, 0, 0, 0); });
    RegisterObjType(120, [](cRWBf*, Int) -> cObj* { return new cLRBf(nullptr, 0); });
}
