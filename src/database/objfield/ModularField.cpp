#include "database/objfield/ModularField.h"

#include "core/geom/Geometry.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "database/db/detail/DBStream.h"
#include "database/objfield/FieldStorage.h"
#include "database/objfield/IPictureHost.h"
#include "database/objfield/ObjRef.h"

namespace ZOV {

namespace {
constexpr Int kModularFieldVersion = 1;
constexpr Int kImageFieldVersion = 1;
constexpr Long kMaxPictureSide = 256;
constexpr Int kCellInset = 3;
constexpr ULong kPictureOptions = 5;
IPictureHost* sPictureHost = nullptr;

Rect PictureRect(const Rect& cell) {
    Rect r = cell;
    INSET_RECT(&r, kCellInset, kCellInset);
    return r;
}
}  // namespace

void PictureHost_Set(IPictureHost* host) { sPictureHost = host; }
IPictureHost* PictureHost_Get() { return sPictureHost; }

ModularField::~ModularField() = default;

FieldStorage* ModularField::ModularField_Storage() const {
    if (!mStorage) mStorage.adopt(const_cast<ModularField*>(this)->CreateFieldStorage());
    return mStorage.get();
}

void ModularField::Fld_Build_Val() { ModularField_Storage(); }

void ModularField::Fld_Disp_Val() {
    if (mStorage) mStorage->ClearValues();
}

bool ModularField::Fld_Empty() { return ModularField_Storage()->ValueCount() == 0; }

Long ModularField::Fld_Nil_Val_Size() const { return ModularField_Storage()->ValueTypeSize(); }

Int ModularField::Fld_Put_Value(UInt record, const rValue& value) {
    if (record == 0) return 0;
    FieldStorage* storage = ModularField_Storage();
    const char* p = value.bytes();
    if (!p) {
        storage->RemoveValueFromIndex(record);
        return 0;
    }
    // The storage reads a whole entry at p.
    if (value.size != storage->ValueTypeSize()) return -1;
    storage->SetValueForIndex(p, record);
    return 0;
}

rValue ModularField::Fld_Get_Value(UInt record, bool) const {
    if (!mStorage) return rValue();
    const void* p = mStorage->ValueForIndex(record);
    return p ? rValue(p, 0, mStorage->ValueTypeSize()) : rValue();
}

// Stored form: the base field's part, Int version 1, then the storage's object record.
Int ModularField::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cFld::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_Int(kModularFieldVersion))) return err;
    return ModularField_Storage()->Obj_ApndTo_RWBf(stream);
}

Int ModularField::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cFld::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    Int version = 0;
    if ((err = stream->RWBf_Get_Int(version))) return err;
    ModularField_Storage()->ClearValues();
    // A failed read releases the storage.
    mStorage.adopt(static_cast<FieldStorage*>(stream->RWBf_Get_Obj(mStorage.release())));
    if (!mStorage) return DB_Read_Err(stream);
    return 0;
}

bool ObjectField::Fld_Stores_Objects() const { return true; }

Int ImageField::ObjectType() const { return kObjectType; }
cObj* ImageField::NewSameClassObject() const { return new ImageField; }
Int ImageField::FieldType() const { return FldTyp_Image; }
Int ImageField::FieldDataType() const { return DTyp_Image; }
bool ImageField::Fld_SelfDraw() { return true; }
bool ImageField::Fld_SelfMouse() { return true; }
Int ImageField::Fld_Cursor(const rValue&, const Point&, const Rect&) { return 0; }

cObj* ImageField::CreateImageObject() { return sPictureHost ? sPictureHost->NewPicture() : nullptr; }

FieldStorage* ImageField::CreateFieldStorage() { return new ObjectStorage(&CreateImageObject); }

Int ImageField::Fld_Put_Value(UInt record, const rValue& value) {
    if (record == 0) return 0;
    if (value.empty()) return ModularField::Fld_Put_Value(record, value);
    cObj* picture = ObjRef_Obj(value);
    if (!picture || !sPictureHost || !sPictureHost->IsPicture(picture)) return -1;
    // The storage holds its own reference to the copy.
    auto copy = ZOV::RetainPointer<cObj>::Adopt(
        sPictureHost->CopyScaledToFit(picture, kMaxPictureSide, kMaxPictureSide, true));
    if (!copy) return ModularField::Fld_Put_Value(record, rValue());
    cObj* const slot = copy.get();
    return ModularField::Fld_Put_Value(record, ObjRef_Value(&slot));
}

void ImageField::Fld_Draw(const rValue& value, DrawingContext& context, const Rect& cell, const Rect& clip,
                          const rTInfo&) {
    if (!sPictureHost) return;
    sPictureHost->SaveTextState(context);
    Rect area{};
    SECT_RECT(cell, clip, &area);
    sPictureHost->ClipToRect(context, area);
    cObj* picture = ObjRef_Obj(value);
    if (picture && sPictureHost->IsPicture(picture))
        sPictureHost->DrawPicture(context, picture, PictureRect(cell), kPictureOptions);
    sPictureHost->RestoreTextState(context);
}

Rect ImageField::CanvasRectForCellAndImage(const Rect& cell, const cObj* picture) {
    if (!picture || !sPictureHost) return Rect{0, 0, 0, 0};
    return sPictureHost->Destination(picture, PictureRect(cell), kPictureOptions);
}

// A click on a picture is left to the view, which treats it as a click on any other cell.
bool ImageField::Fld_Mouse_Track(const rValue&, cUtil&, const Point&, const Rect&, const Rect&,
                                 const rTInfo*) {
    return false;
}

// Stored form: the modular field's part, then Int version 1.
Int ImageField::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = ModularField::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    return stream->RWBf_Apnd_Int(kImageFieldVersion);
}

Int ImageField::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = ModularField::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    Int version = 0;
    return stream->RWBf_Get_Int(version);
}

}  // namespace ZOV
