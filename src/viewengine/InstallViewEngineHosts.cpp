#include "viewengine/InstallViewEngineHosts.h"

// The command chain's own host comes from the shell; the view engine implements none of the
// lower libraries' hosts yet.
void InstallViewEngineHosts() {}
