/*
 * Yields the starting value of a new record from a fixed text, the current moment or a running
 * number. mKind decides which of the other members count, and the same switch on it returns in
 * setting, producing, writing and reading, so a new kind has to be added to each. Producing the
 * text leaves a serial number where it is; it moves on only when DflVal_CommitValue is called. A
 * duplicate passes through the writer and the reader, so a member that either one leaves out is
 * lost in the copy.
 */
#include "database/default/cDBDflVal.h"

#include "core/date/cDateTime.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "database/db/detail/DBCopy.h"
#include "database/field/cFld.h"

namespace {
// The writer stamps this number and the reader takes the second flag only from 3 on; a further
// stored member needs a higher number and its own test in the reader.
constexpr ULong kDflValVersion = 3;
}

cDBDflVal::cDBDflVal() = default;

cDBDflVal::~cDBDflVal() { DBDflVal_Disp_Data(); }

Int cDBDflVal::ObjectType() const { return kObjectType; }

cObj* cDBDflVal::NewSameClassObject() const { return new cDBDflVal; }

void cDBDflVal::DBDflVal_Disp_Data() {
    // Setting the type, reading and destruction all come through here; the null keeps a later call
    // from freeing the same text twice.
    delete mText;
    mText = nullptr;
}

// Clears what the previous kind left behind, but keeps the may-modify and second flags. fieldType
// counts only for the current moment: a time field gets selector 2, a date field 1, and every
// other field 3, date and time together.
void cDBDflVal::DflVal_Set_Type(Int kind, Int fieldType) {
    DBDflVal_Disp_Data();
    mSelector = 0;
    mNext = 0;
    mStep = 0;
    mKind = kind;
    switch (kind) {
    case kSerial:
        mNext = 1;
        mStep = 1;
        break;
    case kCurrent:
        mSelector = fieldType == FldTyp_Time ? kTime : fieldType == FldTyp_Date ? kDate : kDateTime;
        break;
    case kStatic:
        mText = new cStr;
        break;
    default:
        break;
    }
}

void cDBDflVal::DflVal_Set_Static_Str(const cStr* text) {
    // A null text leaves the present one as it is, so clearing the default takes an empty string.
    if (mKind != kStatic || !text) return;
    if (!mText) mText = new cStr;
    mText->Str_Cpy(text);
}

cStr* cDBDflVal::DflVal_Get_Default_Str(cStr* out) const {
    if (!out) return out;
    switch (mKind) {
    case kSerial:
        // Asking twice gives the same number; the caller commits once the record has really taken
        // it.
        out->Str_Cpy_Long(mNext);
        break;
    case kStatic:
        if (mText)
            out->Str_Cpy(mText);
        else
            out->Str_Cpy("");
        break;
    case kCurrent:
        if (mSelector == kDate) {
            cDateTime::DateTime_Current_DateStr(out, 3, 1);
        } else if (mSelector == kTime) {
            cDateTime::DateTime_Current_TimeStr(out, NilI);
        } else if (mSelector == kDateTime) {
            // The time is made in a string of its own and joined behind the date with one space.
            cStr time;
            cDateTime::DateTime_Current_DateStr(out, 3, 1);
            cDateTime::DateTime_Current_TimeStr(&time, NilI);
            out->Str_Cat(" ");
            out->Str_Cat(&time);
        }
        break;
    default:
        out->Str_Cpy("");
        break;
    }
    return out;
}

// A static text passes for date, time and number fields without being parsed here. A current
// moment must match the field exactly: selector 3 (date and time) suits only text and note fields.
bool cDBDflVal::DflVal_Valid_For_Fld(const cFld* field) const {
    if (!field) return false;
    switch (field->FieldType()) {
    case FldTyp_Txt:
    case FldTyp_Note:
        return true;
    case FldTyp_Date:
        return mKind == kStatic || (mKind == kCurrent && mSelector == kDate);
    case FldTyp_Time:
        return mKind == kStatic || (mKind == kCurrent && mSelector == kTime);
    case FldTyp_Dbl:
        return mKind == kStatic || mKind == kSerial;
    default:
        return false;
    }
}

void cDBDflVal::DflVal_CommitValue() {
    // With next 100 and step 5 the first record gets 100 and this leaves 105 for the second. Other
    // kinds are left alone, so callers need not test the kind.
    if (mKind == kSerial) mNext += mStep;
}

// Stored form, after the object header:
//   ULong version (3), Int kind, then by kind:
//     4: Long next number, Long step;  3: Int selector;  2: the text (string form);
//   Bool may-modify flag, Bool second flag (from version 3).
Int cDBDflVal::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    // Writing changes the object too: one read from version 2 reports 3 afterwards.
    mVersion = kDflValVersion;
    if ((err = stream->RWBf_Apnd_ULong(mVersion))) return err;
    if ((err = stream->RWBf_Apnd_Int(mKind))) return err;
    switch (mKind) {
    case kSerial:
        if ((err = stream->RWBf_Apnd_Long(mNext))) return err;
        if ((err = stream->RWBf_Apnd_Long(mStep))) return err;
        break;
    case kCurrent:
        if ((err = stream->RWBf_Apnd_Int(mSelector))) return err;
        break;
    case kStatic: {
        // The reader expects a text for this kind without exception, so an empty one is written
        // when there is none.
        cStr empty;
        if ((err = (mText ? mText : &empty)->Str_ApndTo_RWBf(stream))) return err;
        break;
    }
    default:
        break;
    }
    if ((err = stream->RWBf_Apnd_Bool(Bool(mCanModify)))) return err;
    return stream->RWBf_Apnd_Bool(Bool(mFlag2));
}

Int cDBDflVal::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Get_ULong(mVersion))) return err;
    Int kind = 0;
    if ((err = stream->RWBf_Get_Int(kind))) return err;
    // The kind decides what follows; an unknown one cannot be read past.
    if (kind < kNone || kind > kSerial) return RWBf_Err_BadCount;
    // An unknown kind has returned by now, so the old text and kind survive that refusal. An error
    // further down leaves the object half filled.
    DBDflVal_Disp_Data();
    mKind = kind;
    switch (mKind) {
    case kSerial:
        if ((err = stream->RWBf_Get_Long(mNext))) return err;
        if ((err = stream->RWBf_Get_Long(mStep))) return err;
        break;
    case kCurrent:
        if ((err = stream->RWBf_Get_Int(mSelector))) return err;
        break;
    case kStatic:
        mText = new cStr;
        if ((err = mText->Str_GetFrom_RWBf(stream))) return err;
        break;
    default:
        break;
    }
    if ((err = stream->RWBf_Get_Bool(mCanModify))) return err;
    // Cleared first, so that a version 2 record gives false and not what the object held before.
    mFlag2 = false;
    if (mVersion >= 3) err = stream->RWBf_Get_Bool(mFlag2);
    return err;
}

cDBDflVal* cDBDflVal::DBDflVal_Duplicate(cDBDflVal* into) {
    return static_cast<cDBDflVal*>(DB_Copy_Obj_Into(this, into));
}
