// Start-up: the shell's entries of the type-tag registry. The shell stores no class of its own;
// it marks the tags of abstract and retired classes that may never be made from a record.
#pragma once

void RegisterShellObjTypes();
