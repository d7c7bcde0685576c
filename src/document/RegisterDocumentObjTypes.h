// Registers the stored classes of the schedule document, and those of the libraries below it,
// with the type-tag registry (start-up).
#pragma once

void RegisterDocumentObjTypes();
