// Placeholders until the row clipboard is built (its owner deletes this file).
#include "views/schedule/editor/cVPlnSRE.h"

bool cVPlnSRE::VPlnSRE_Cut() { return false; }
bool cVPlnSRE::VPlnSRE_Copy() { return false; }
bool cVPlnSRE::VPlnSRE_Delete() { return false; }
bool cVPlnSRE::VPlnSRE_Paste_VPTR_Scrap(bool) { return false; }
