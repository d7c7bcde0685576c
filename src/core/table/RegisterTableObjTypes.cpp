#include "core/app/cUApp.h"
#include "core/table/cIB.h"
#include "core/table/cVLT.h"

void RegisterTableObjTypes() {
    // The reader sets the line size; cDynVLT and cIOT records carry this tag too and read as cVLT.
    RegisterObjType(10, [](cRWBf*, Int) -> cObj* { return new cVLT(0); });
    RegisterObjType<cIB>(15);
}
