// Start-up: the shell's entries of the type-tag registry (none: see the .cpp).
#pragma once

void RegisterShellObjTypes();
