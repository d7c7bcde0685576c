// Registers the stored classes of the scheduling engine with the type-tag registry (start-up).
#pragma once

void RegisterEngineObjTypes();
