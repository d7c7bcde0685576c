// Registers the stored classes of the core library with the type-tag registry (start-up).
#pragma once

void RegisterCoreObjTypes();
