#include "shell/RegisterShellObjTypes.h"

// The shell stores no class of its own. The tags that may never be made from a record (the
// abstract and retired classes) stay out of the registry: the application object's factory
// answers them.
void RegisterShellObjTypes() {}
