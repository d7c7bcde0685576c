/*
 * Supplies the field type whose new values are resource rows, and stores it as the base field's
 * part followed by a version number, read back in that same order.
 */
#include "views/resource/row/cRsrcDataFld.h"

#include "core/stream/cRWBf.h"
#include "views/resource/row/cRsrcData.h"

Int cRsrcDataFld::ObjectType() const { return kObjectType; }
cObj* cRsrcDataFld::NewSameClassObject() const { return new cRsrcDataFld; }
cObj* cRsrcDataFld::ObjFld_New_Obj() { return new cRsrcData; }
void cRsrcDataFld::Fld_Set_DB(cDB*) {}

// Stored form: the row-data field's part, then Int version (1).
Int cRsrcDataFld::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cRecDataFld::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    return stream->RWBf_Apnd_Int(kFldClassVersion);
}

Int cRsrcDataFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    // A failed base read returns its error and leaves mVersion as it was.
    Int err = cRecDataFld::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    return stream->RWBf_Get_Int(mVersion);
}
