#include "document/undo/cReAssignTbl.h"

cReAssignTbl::cReAssignTbl(cVPlnDB* document) : cVLT(kLineSize), mDB(document) {}

void cReAssignTbl::ReAssignTbl_Clear() { Set_NumLines(0); }

void cReAssignTbl::ReAssignTbl_ReAssign(IDocumentViewModel*) {}

void cReAssignTbl::ReAssignTbl_AddAssign(cAssignment*, Long, Long) {}
