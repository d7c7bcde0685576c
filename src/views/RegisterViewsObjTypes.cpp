#include "views/RegisterViewsObjTypes.h"

#include "core/app/cUApp.h"
#include "views/schedule/gantt/cSchedSRE.h"

// A view is made on its window's host, never read from a stream: its tag is known to the factory,
// which makes no object for it.
void RegisterViewsObjTypes() {
    RegisterObjType(cSchedSRE::kObjectType, [](cRWBf*, Int) -> cObj* { return nullptr; });
}
