/*
 * Gives three kinds of object field their new-value objects and their stored form. A save writes
 * the base class's part first and then one version number, and a load reads in the same order, so
 * a change to one side needs the same change to the other. A cActDataFld therefore carries two
 * versions after the object field's part: that of the row data and its own. The first stream error
 * ends the work and is returned.
 */
#include "document/field/cRecDataFld.h"

#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "database/objfield/ObjRef.h"
#include "document/data/cActData.h"
#include "engine/calendar/cWrkCal.h"

cObj* cRecDataFld::NewSameClassObject() const { return new cRecDataFld; }
Int cRecDataFld::FieldType() const { return kFieldType; }
Int cRecDataFld::FieldDataType() const { return DTyp_None; }
cObj* cRecDataFld::ObjFld_New_Obj() { return new cRecData(20); }

// An empty value, or an object that is not row data, gets the object field's own text. For a line
// height of 20 the result is "Hth =  20", with two blanks, since the second piece adds one more.
cStr* cRecDataFld::Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out) {
    auto* data = dynamic_cast<cRecData*>(Fld_Value_Empty(value) ? nullptr : ObjRef_Obj(value));
    if (!data) return cObjFld::Fld_Cpy_Value_To_Str(value, format, out);
    if (!out) return out;
    out->Str_Cpy("Hth = ");
    out->Str_Cat(" ");
    out->Str_Cat_Int(data->RecData_LineHth());
    return out;
}

// Stored form: the object field's part, then Int version (1).
Int cRecDataFld::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObjFld::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    return stream->RWBf_Apnd_Int(kClassVersion);
}

Int cRecDataFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObjFld::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    Int version = 0;
    // The version is read to move the stream past it; its value changes nothing here.
    return stream->RWBf_Get_Int(version);
}

Int cActDataFld::ObjectType() const { return kObjectType; }
cObj* cActDataFld::NewSameClassObject() const { return new cActDataFld; }
cObj* cActDataFld::ObjFld_New_Obj() { return new cActData(20); }

// Stored form: the row-data field's part, then UInt version (1).
Int cActDataFld::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cRecDataFld::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    // This is the class's own UInt constant, which hides the Int one of cRecDataFld.
    return stream->RWBf_Apnd_UInt(kClassVersion);
}

Int cActDataFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cRecDataFld::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    UInt version = 0;
    return stream->RWBf_Get_UInt(version);
}

Int cRsrcWrkCalFld::ObjectType() const { return kObjectType; }
cObj* cRsrcWrkCalFld::NewSameClassObject() const { return new cRsrcWrkCalFld; }
Int cRsrcWrkCalFld::FieldType() const { return kFieldType; }
cObj* cRsrcWrkCalFld::ObjFld_New_Obj() { return new cWrkCal(nullptr); }

// Stored form: the object field's part, then Int version (1).
Int cRsrcWrkCalFld::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObjFld::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    return stream->RWBf_Apnd_Int(kClassVersion);
}

Int cRsrcWrkCalFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObjFld::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    Int version = 0;
    return stream->RWBf_Get_Int(version);
}
