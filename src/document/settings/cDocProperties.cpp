#include "document/settings/cDocProperties.h"

// Until the trailer format is built, a document has no trailer and writes none.
bool cDocProperties::DocProperties_FileHasPropertyData(Int) { return false; }
bool cDocProperties::DocProperties_Read(Int) { return true; }
bool cDocProperties::DocProperties_Write(Int) { return true; }
