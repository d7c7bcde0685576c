// Registers the stored classes of the macros: the manager (544), the plain macro (545) and the
// application's macro (327).
#pragma once

void RegisterScriptingObjTypes();
