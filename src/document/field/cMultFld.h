// Calculated text fields of bars: the value of a record is a text worked out by
// MultFld_Calculate_Str. The predecessors (bars field 49) and successors (50) columns show a
// bar's links as link text, the bar id text (28) its bar id; three more classes only read what
// version-9 documents stored and never write.
#pragma once

#include <string>
#include <vector>

#include "database/field/cCalcFld.h"
#include "document/links/LinkFieldParser.h"

class cStr;
class cVPlnDB;

class cMultFld : public cCalcFld {
public:
    static constexpr Int kMultVersion = 1;

    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    Int FieldDataType() const override;
    // The text as it is.
    bool Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp* format, rValue* out) override;
    cStr* Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out) override;
    // The text of MultFld_Calculate_Str, valid until the next calculation of this field.
    rValue CalcFld_Calculate_Value(UInt record, bool flag, cLRBf* buffer) override;
    // Value block of the fields that keep their texts (MultFld_Keeps_Values): Long n, then n
    // stored strings for records 1 to n (the empty text where a record has none).
    Int CalcFld_ValBlk_ApndTo_RWBf(cRWBf* stream) override;
    Int CalcFld_ValBlk_GetFrom_RWBf(cRWBf* stream) override;

    // Fills text with the record's value; from the row buffer when one is given. The base
    // gives the empty text.
    virtual void MultFld_Calculate_Str(UInt record, cStr& text, cLRBf* buffer);
    virtual bool MultFld_Keeps_Values() const { return false; }

protected:
    // The schedule document of the field's file; null for a free-standing field.
    cVPlnDB* MultFld_Document() const;

    Int mMultVersion = kMultVersion;
    std::u16string mText;
};

// The bar's predecessors as link text (bars field 49).
class PredecessorsListFld : public cMultFld {
public:
    static constexpr Int kObjectType = 343;
    static constexpr Int kFieldType = 1018;
    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new PredecessorsListFld; }
    Int FieldType() const override { return kFieldType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    bool MultFld_Keeps_Values() const override { return true; }
    void MultFld_Calculate_Str(UInt record, cStr& text, cLRBf* buffer) override;
    void PredecessorsListFld_Get_Value(UInt bar, cStr& text);
};

// The bar's successors as link text (bars field 50).
class SuccessorsListFld : public cMultFld {
public:
    static constexpr Int kObjectType = 344;
    static constexpr Int kFieldType = 1019;
    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new SuccessorsListFld; }
    Int FieldType() const override { return kFieldType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    bool MultFld_Keeps_Values() const override { return true; }
    void MultFld_Calculate_Str(UInt record, cStr& text, cLRBf* buffer) override;
    void SuccessorsListFld_Get_Value(UInt bar, cStr& text);
};

// The link texts of many bars worked out in one go, each the value PredecessorsListFld or
// SuccessorsListFld works out for the bar: what a text tells of the bar at a link's other end
// (its row id and bar id, whether it is a summary bar), whether a row shows two bars or more and
// the type words are looked up once a sweep, not once a link. Valid while no bar, row, link or
// duration unit changes.
class LinkTextSweep {
public:
    explicit LinkTextSweep(cVPlnDB& db);
    // The value of the bar's predecessors (successors) field; valid until the next call.
    rValue predecessors(UInt bar);
    rValue successors(UInt bar);

private:
    struct Other {
        bool known = false;
        bool summary = false;
        UInt rowId = 0;
        UInt barId = 0;
    };
    const Other& other(UInt bar);
    // The bar's value of a link table field.
    rValue Lines(UInt field, UInt bar) const;
    // 0: the row shows no activity; 1: fewer than two bars that are not summary bars; 2: more.
    Char rowBars(UInt row);
    void add(UInt bar, Long type, Long lagMinutes);
    rValue write();

    cVPlnDB& mDb;
    Long mDurationUnits;
    std::vector<Other> mOthers;
    Other mUncached;
    std::vector<Char> mRows;
    std::u16string mTypeWords[5];
    LinkFieldParser::LinkInfoList mList;
    std::u16string mText;
};

// Settings that the bar id text and the version-9 bar-link field store but do not use: a
// prefix, two further texts, a separator and two flags.
struct rBarIDTextSettings {
    std::u16string prefix = u"Hid";
    std::u16string text2;
    std::u16string text3;
    std::u16string separator = u":";
    bool flag1 = true;
    bool flag2 = true;

    Int Apnd(cRWBf* stream) const;
    Int Get(cRWBf* stream);
    bool operator==(const rBarIDTextSettings&) const = default;
};

// The bar's bar id (bars field 17) in decimal (bars field 28).
class cBarRowIDFld : public cMultFld {
public:
    static constexpr Int kObjectType = 338;
    static constexpr Int kFieldType = 1010;
    static constexpr Int kVersion = 1;
    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cBarRowIDFld; }
    Int FieldType() const override { return kFieldType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    rValue CalcFld_Calculate_Value(UInt record, bool flag, cLRBf* buffer) override;
    void CalcFld_Evaluate_All_Records() override;
    void MultFld_Calculate_Str(UInt record, cStr& text, cLRBf* buffer) override;

    rBarIDTextSettings mSettings;

private:
    // The text of a bar id value (mText, cleared by the caller).
    rValue BarRowIDFld_Text(const rValue& id);
};

// Read only: the bar-link text field of version-9 documents; its value is always empty.
class cBarLinkCalcFld_deprecatedV9 : public cMultFld {
public:
    static constexpr Int kObjectType = 328;
    static constexpr Int kFieldType = 1010;
    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cBarLinkCalcFld_deprecatedV9; }
    Int FieldType() const override { return kFieldType; }
    // Writes nothing: the field is not carried into new documents.
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    Int mVersion9 = 0;
    rBarIDTextSettings mSettings;
};

// Read only: the outline-code and parent-tree text fields of version-9 documents.
class cWBSCalcFld_deprecatedV9 : public cMultFld {
public:
    static constexpr Int kObjectType = 365;
    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cWBSCalcFld_deprecatedV9; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    bool MultFld_Keeps_Values() const override { return true; }

    Int mVersion9 = 0;
};

class cParentTreeCalcFld_deprecatedV9 : public cMultFld {
public:
    static constexpr Int kObjectType = 364;
    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cParentTreeCalcFld_deprecatedV9; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    bool MultFld_Keeps_Values() const override { return true; }

    Int mVersion9 = 0;
};
