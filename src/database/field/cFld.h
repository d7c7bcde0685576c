// The base of every field: one column of a record file, holding the values of all its records
// by record id, with their conversions, default value, choice list and stored form.
#pragma once

#include "core/cTypes.h"
#include "core/obj/RetainPointer.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/field/rEInfo.h"
#include "database/field/rFldDisp.h"

class cDB;
class cCalcFld;
class cFileObj;
class cFldChoicLMgr;
class cDBDflVal;
class cRWBf;
class cTE;
class cChoicLst;
class cUtil;
struct rTInfo;
namespace ZOV {
class DrawingContext;
}

// Field types.
enum : Int {
    FldTyp_Var = 1,
    FldTyp_Txt = 2,
    FldTyp_Note = 3,
    FldTyp_Table = 4,
    FldTyp_Fixed = 5,
    FldTyp_Int = 6,
    FldTyp_LInt = 7,
    FldTyp_Date = 8,
    FldTyp_Time = 9,
    FldTyp_Dbl = 10,
    FldTyp_Dur = 11,
    FldTyp_Unit = 12,
    FldTyp_Link = 13,
    FldTyp_Calc = 14,
    FldTyp_RevLink = 15,
    FldTyp_Calculation = 16,
    FldTyp_Obj = 18,
    FldTyp_URL = 19,
    FldTyp_Image = 20,
};

class cFld : public cObj {
public:
    cFld();
    ~cFld() override;

    static constexpr Int kObjectType = 102;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    virtual Int FieldType() const = 0;
    virtual void Fld_Set_DB(cDB* db);
    virtual void Fld_Set_File_FldID(cFileObj* file, UInt id);
    // Null without a choice list; the first argument is not used.
    virtual cChoicLst* Fld_Build_ChoicLst(UInt unused, cTE* editor);
    // Makes (releases) the value store; the base has none.
    virtual void Fld_Build_Val();
    virtual void Fld_Disp_Val();
    virtual cStr* Fld_Cpy_Dis_Name(const rFldDisp* format, cStr* out);
    virtual cStr* Fld_Type_Str(cStr* out);
    virtual cStr* Fld_Description_Str(cStr* out, bool withName, bool unused);
    virtual rFldDisp Fld_Dflt_FldDisp();
    virtual void Fld_Set_Dflt_FldDisp(rFldDisp format);
    virtual Int FieldDataType() const = 0;
    virtual Int Fld_Compare_DataType();
    virtual Int Fld_KeyType();
    virtual bool Fld_Equal_Values(UInt record, const rValue& a, const rValue& b, bool caseFlag);
    virtual Int Fld_Compare_Values(UInt record, const rValue& a, const rValue& b);
    // The swap format of the stored display format; out needs 8 bytes.
    virtual char* Fld_Disp_SwapStr(char* out);
    virtual void Fld_Vdate_EInfo(rEInfo* info);
    virtual Int Fld_Dflt_Alignment();
    virtual bool Fld_Val_Calced(UInt record);
    virtual bool Fld_Is_Calculation();
    // The field as a computed field, or null: what a cast would give, without its walk of the
    // class tree for every value a pass recomputes.
    virtual cCalcFld* Fld_As_CalcFld();
    virtual bool Fld_Empty();
    virtual bool Fld_Value_Empty(const rValue& value);
    virtual const char* Fld_Nil_Val_Ptr() const;
    virtual Long Fld_Nil_Val_Size() const;
    virtual Double Fld_Conv_Val_To_Dbl(const rValue& value);
    virtual rValue Fld_Conv_Dbl_To_Val(Double d);
    virtual Double Fld_Get_Val_Dbl(UInt record);
    // At most 255 characters and a terminating zero into out (256 bytes).
    virtual void Fld_Conv_Dbl_To_Str(Double d, rFldDisp* format, char* out);
    virtual cStr* Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out);
    // False when the text cannot be read as a value of the field; out is then the empty value.
    virtual bool Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp* format, rValue* out);
    virtual Int Fld_Put_Value(UInt record, const rValue& value);
    virtual rValue Fld_Get_Value(UInt record, bool emptyAsNone) const;
    virtual bool Fld_Stores_Objects() const;
    virtual bool Fld_SelfDraw();
    virtual void Fld_Draw(const rValue& value, ZOV::DrawingContext& context, const Rect& cell,
                          const Rect& clip, const rTInfo& text);
    virtual bool Fld_SelfMouse();
    virtual bool Fld_Mouse_Track(const rValue& value, cUtil& view, const Point& where, const Rect& cell,
                                 const Rect& clip, const rTInfo* text);
    virtual Int Fld_Cursor(const rValue& value, const Point& where, const Rect& cell);
    virtual void initializeFieldAfterConstruction();

    // Builds the value store, then sets both names and the two flags; null for a null field.
    static cFld* initializeNewField(cFld* field, const cStr* name, bool visible, bool custom);

    void Fld_Set_Name(const cStr* name);
    void Fld_Set_Default_Name(const cStr* name);
    // The default name as a view of a text kept for the run (Str_XML_String's), not a copy: a
    // document names every field so each time it is opened.
    void Fld_Refer_Default_Name(const cStr& lasting);
    cStr* Fld_Cpy_Name(cStr* out) const;
    cStr* Fld_Cpy_Default_Name(cStr* out) const;
    const cStr& Fld_Name() const { return mName; }
    void Fld_Set_Options(Long options) { mOptions = options; }
    Long Fld_Options() const { return mOptions; }

    // Keeps a duplicate of source (null drops the list); with releaseSource, source is released.
    void Fld_Dup_ChoicLMgr(cFldChoicLMgr* source, bool releaseSource);
    void Fld_Disp_ChoicLMgr();
    void Fld_Dup_DBDflVal(cDBDflVal* source, bool releaseSource);
    // Takes over the caller's reference.
    void Fld_Set_ChoicLMgr(cFldChoicLMgr* list);
    void Fld_Set_DBDflVal(cDBDflVal* value);
    cFldChoicLMgr* Fld_ChoicLMgr() const { return mChoicLMgr.get(); }
    cDBDflVal* Fld_DBDflVal() const { return mDflVal.get(); }

    bool Fld_Get_Default_Value(rValue* out);
    void Fld_Commit_Default_Value();
    bool Fld_Default_Value_CanModify() const;
    // Drops a default value whose kind does not suit this field.
    void Fld_VDate_Default_Values();

    // Whether another record of the file holds an equal value.
    bool Fld_Find_Value(UInt record, const rValue& value);
    void Fld_Get_CurrencySymbol(Int n, cStr* out) const;
    // target is a new, empty field of the same class; null when the copy fails (target released).
    cFld* Fld_Duplicate(cFld* target, bool keepValues);

    cFileObj* Fld_File() const { return mFile; }
    UInt Fld_ID() const { return mFldID; }
    // The database of the field's file; null for a free-standing field.
    cDB* Fld_DB() const;
    ULong Fld_Version() const { return mVersion; }
    bool Fld_Visible() const { return mVisible; }
    bool Fld_Custom() const { return mCustom; }
    bool Fld_Reserved() const { return mReserved; }
    bool Fld_Unique() const { return mUnique; }
    void Fld_Set_Visible(bool on) { mVisible = on; }
    void Fld_Set_Custom(bool on) { mCustom = on; }
    void Fld_Set_Unique(bool on) { mUnique = on; }

protected:
    // Appends the result-type part of the description (formula fields); the base adds nothing.
    virtual void Fld_Description_Result_Str(cStr* out);
    // The number text of d in the number format held by a display format, with the
    // database's currency symbols.
    cStr* Fld_Number_Str(Double d, const rFldDisp& format, cStr* out) const;

    ULong mVersion = 5;
    cStr mName;
    cFileObj* mFile = nullptr;
    UInt mFldID = 0;
    Long mOptions = 0;
    bool mVisible = false;
    bool mCustom = false;
    bool mReserved = false;
    bool mUnique = false;
    ZOV::RetainPointer<cFldChoicLMgr> mChoicLMgr;
    ZOV::RetainPointer<cDBDflVal> mDflVal;
    cStr mDefaultName;
};

// Key types of field types 1 to 13 (1 outside).
Int Fld_KeyType_Of_FieldType(Int fieldType);
