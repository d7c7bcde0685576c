// Registers the stored classes of the schedule document with the type-tag registry (start-up).
#pragma once

void RegisterDocumentObjTypes();
