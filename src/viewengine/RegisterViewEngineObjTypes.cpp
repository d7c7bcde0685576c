#include "viewengine/RegisterViewEngineObjTypes.h"

// The command map and handlers are not stored; the view engine has no stored class yet.
void RegisterViewEngineObjTypes() {}
