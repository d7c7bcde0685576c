// Fields that hand every value operation to a pluggable storage made on first use; object
// fields among them; and the picture column, whose records each hold one picture, scaled down
// when it is entered and drawn inside the cell by the field itself.
#pragma once

#include "core/obj/RetainPointer.h"
#include "database/field/cFld.h"
#include "database/objfield/FieldStorage.h"

namespace ZOV {

class ModularField : public cFld {
public:
    ~ModularField() override;

    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    void Fld_Build_Val() override;
    // Empties the storage, which stays.
    void Fld_Disp_Val() override;
    bool Fld_Empty() override;
    Long Fld_Nil_Val_Size() const override;
    // Record 0 is ignored; a value that is not of the storage's entry size is refused with -1.
    Int Fld_Put_Value(UInt record, const rValue& value) override;
    rValue Fld_Get_Value(UInt record, bool emptyAsNone) const override;

    virtual FieldStorage* CreateFieldStorage() = 0;

    // Made first when there is none.
    FieldStorage* ModularField_Storage() const;

protected:
    ModularField() = default;

private:
    // Made lazily, also by readers of the field.
    mutable ZOV::RetainPointer<FieldStorage> mStorage;
};

class ObjectField : public ModularField {
public:
    bool Fld_Stores_Objects() const override;
};

class ImageField : public ObjectField {
public:
    ImageField() = default;

    static constexpr Int kObjectType = 125;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;
    Int FieldType() const override;
    Int FieldDataType() const override;
    FieldStorage* CreateFieldStorage() override;
    // Stores a copy of a picture scaled to fit within 256 x 256 (the caller's picture is never
    // kept); a value that holds anything but a picture is refused with -1; the empty value
    // removes the record's picture, and so does a picture that cannot be scaled.
    Int Fld_Put_Value(UInt record, const rValue& value) override;
    bool Fld_SelfDraw() override;
    void Fld_Draw(const rValue& value, DrawingContext& context, const Rect& cell, const Rect& clip,
                  const rTInfo& text) override;
    bool Fld_SelfMouse() override;
    // Not handled: the view treats a click on a picture as one on any other cell.
    bool Fld_Mouse_Track(const rValue& value, cUtil& view, const Point& where, const Rect& cell,
                         const Rect& clip, const rTInfo* text) override;
    Int Fld_Cursor(const rValue& value, const Point& where, const Rect& cell) override;

    // The rectangle in which the picture is drawn in the cell; the null rectangle without one.
    static Rect CanvasRectForCellAndImage(const Rect& cell, const cObj* picture);
    // An empty stored picture of the drawing layer; null when there is none.
    static cObj* CreateImageObject();
};

}  // namespace ZOV
