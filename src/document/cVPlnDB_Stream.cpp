#include "document/cVPlnDB.h"

Int cVPlnDB::Obj_ApndTo_RWBf(cRWBf* stream) { return cDB::Obj_ApndTo_RWBf(stream); }
Int cVPlnDB::Obj_GetFrom_RWBf(cRWBf* stream) { return cDB::Obj_GetFrom_RWBf(stream); }
