// Registers the stored classes of the storage library with the type-tag registry (start-up).
#pragma once

void RegisterStorageObjTypes();
