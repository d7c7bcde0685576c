// Registers the stored classes of the record database, and those of core it stands on, with the
// type-tag registry (start-up).
#pragma once

void RegisterDatabaseObjTypes();
