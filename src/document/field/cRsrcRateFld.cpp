/*
 * Keeps a resource's rate as 18 packed bytes: the amount and unit as entered, and the rate per
 * minute worked out from them. Typed text goes through RsrcRateFld_RatePerUnit_From_Str into a
 * packed value whose rate per minute is only a placeholder, and Fld_Put_Value works out the real
 * one when the value is stored. Since unit lengths belong to the document, comparisons and
 * RsrcRateFld_RsrcRateData_From_Fld work the rate out again instead of relying on the stored one.
 * Conversions return values that lie in two static buffers, so a result must be used or stored
 * before the next conversion of its kind.
 */
#include "document/field/cRsrcRateFld.h"

#include <cmath>
#include <cstring>

#include "core/number/cNumLib.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "engine/assign/RsrcRateUnits.h"
#include "engine/units/UnitsManager.h"

namespace {

// Unit names after the "/": item 91 hours, 92 days, ... 96 years.
constexpr Long kRsrcRateFldUnitNames = 515;
constexpr Long kFirstUnitName = 91;
constexpr Long kDayName = 92;

// The nil value in full stored size: NilD as the rate per minute, zeros after it. FixedFld_Is_Nil
// looks at the first 8 bytes only, so the rest just has to be defined.
struct rNilRate {
    char bytes[cRsrcRateFld::kValueSize];
    rNilRate() {
        std::memset(bytes, 0, sizeof bytes);
        const Double nil = NilD;
        std::memcpy(bytes, &nil, 8);
    }
};
const rNilRate kNilRate;

// Shared results: one buffer for text conversions, one for number conversions.
char gTextData[cRsrcRateFld::kValueSize];
// Kept apart from the text buffer, so that a number conversion does not overwrite a value just
// converted from text.
char gDblData[cRsrcRateFld::kValueSize];

// RsrcRateFld_Unpack reads 18 bytes without a check, so a value from outside has to pass this test
// first.
bool HasRateBytes(const rValue& v) { return !v.empty() && v.size == cRsrcRateFld::kValueSize; }

// Built at the first call and kept, because the conversions take the units by reference.
const UnitsManager& NoDocumentUnits() {
    static const UnitsManager units(nullptr);
    return units;
}

// Never null: without a document, or with one that has no resource view model, a shared plain
// model does the conversion.
IDocumentViewModel* RateModel(cVPlnDB* db) {
    static IDocumentViewModel plain;
    IDocumentViewModel* vm = db ? db->VPlnDB_RsrcViewModel() : nullptr;
    return vm ? vm : &plain;
}

// For text of two blanks, first ends at 2 and last at 1, so the range handed on is empty.
cStr RsrcRateFldTrimmed(const cStr& text) {
    Long first = 0, last = text.Str_Length() - 1;
    while (first <= last && cStr::Str_Char_Is_WhiteSpace(text.Str_Chr_At_Pos(first))) ++first;
    while (last >= first && cStr::Str_Char_Is_WhiteSpace(text.Str_Chr_At_Pos(last))) --last;
    cStr out;
    text.Str_Get(&out, first, last);
    return out;
}

}  // namespace

cRsrcRateFld::cRsrcRateFld() : cFixedFld(kValueSize) {
    cNumLib::rNumFormat f;
    f.flags[cNumLib::kFlagCurrency] = true;
    f.decimals = 2;
    mNumFormat = FldDisp_From_NumFormat(f);
}

Int cRsrcRateFld::ObjectType() const { return kObjectType; }
cObj* cRsrcRateFld::NewSameClassObject() const { return new cRsrcRateFld; }
Int cRsrcRateFld::FieldType() const { return kFieldType; }
Int cRsrcRateFld::FieldDataType() const { return DTyp_Double; }
rFldDisp cRsrcRateFld::Fld_Dflt_FldDisp() { return mNumFormat; }
void cRsrcRateFld::Fld_Set_Dflt_FldDisp(rFldDisp format) { mNumFormat = format; }
const char* cRsrcRateFld::Fld_Nil_Val_Ptr() const { return kNilRate.bytes; }

// The bytes are copied into a Double because they may lie at an address that is not aligned for
// one. Only the rate per minute decides; a nil amount alone does not make the value nil.
bool cRsrcRateFld::FixedFld_Is_Nil(const char* bytes) const {
    Double d;
    std::memcpy(&d, bytes, 8);
    return IS_NilD(d);
}

bool cRsrcRateFld::Fld_Value_Empty(const rValue& value) {
    if (value.empty()) return true;
    // A shorter value cannot hold a rate per minute to test.
    return value.size >= 8 && FixedFld_Is_Nil(value.bytes());
}

char* cRsrcRateFld::Fld_Disp_SwapStr(char* out) {
    if (out) std::strcpy(out, "!8i");
    return out;
}

// The line form has to follow the order and sizes that RsrcRateFld_Pack writes, so a change of the
// layout must be made in both.
void cRsrcRateFld::FixedLFld_Swap_Vals(cRWBf* stream) {
    if (mValTbl && mValTbl->mNumLines > 0) mValTbl->VLT_Swap_LineData(stream, "ddi");
}

void cRsrcRateFld::Fld_Vdate_EInfo(rEInfo* info) {
    if (!info) return;
    info->entryKind = 0;
    info->maxChars = 30;
}

// Null when the field is in no database or in one that is not a cVPlnDB; callers must allow for
// that.
cVPlnDB* cRsrcRateFld::RsrcRateFld_Doc() const { return dynamic_cast<cVPlnDB*>(Fld_DB()); }

// Copied member by member, because the 18-byte form has no room for padding that the struct may
// have. The caller provides kValueSize bytes.
void cRsrcRateFld::RsrcRateFld_Pack(const rRsrcRateData& data, char* out) {
    std::memcpy(out, &data.ratePerMinute, 8);
    std::memcpy(out + 8, &data.ratePerUnit, 8);
    std::memcpy(out + 16, &data.unit, 2);
}

cRsrcRateFld::rRsrcRateData cRsrcRateFld::RsrcRateFld_Unpack(const char* bytes) {
    rRsrcRateData d;
    std::memcpy(&d.ratePerMinute, bytes, 8);
    std::memcpy(&d.ratePerUnit, bytes + 8, 8);
    std::memcpy(&d.unit, bytes + 16, 2);
    return d;
}

Double cRsrcRateFld::RsrcRateFld_RatePerMin(Double ratePerUnit, Long unit, cVPlnDB* db) {
    return RateModel(db)->ratePerMinFromRatePerUnit(ratePerUnit, unit,
                                                    db ? db->getUnitsManager() : NoDocumentUnits());
}

Double cRsrcRateFld::RsrcRateFld_RatePerUnit(Double ratePerMinute, Long unit, cVPlnDB* db) {
    return RateModel(db)->ratePerUnitFromRatePerMin(ratePerMinute, unit,
                                                    db ? db->getUnitsManager() : NoDocumentUnits());
}

// The rate per minute in the given value is ignored, since Fld_Conv_Str_To_Value and
// Fld_Conv_Dbl_To_Val leave 0 there. The new bytes are built in a local copy, so the caller's
// value stays as it was. Empty values and values of another size go to the base class unchanged.
Int cRsrcRateFld::Fld_Put_Value(UInt record, const rValue& value) {
    if (Fld_Value_Empty(value) || !HasRateBytes(value)) return cFixedFld::Fld_Put_Value(record, value);
    rRsrcRateData d = RsrcRateFld_Unpack(value.bytes());
    d.ratePerMinute = RsrcRateFld_RatePerMin(d.ratePerUnit, d.unit, RsrcRateFld_Doc());
    char copy[kValueSize];
    RsrcRateFld_Pack(d, copy);
    return cFixedFld::Fld_Put_Value(record, rValue(copy, 0, kValueSize));
}

// The order of the arguments matters: a must be a stored value, while b may be fresh from a
// conversion with a placeholder rate per minute. Rates in different units are equal when they come
// to exactly the same rate per minute. Two values without rate bytes are equal, and record 0 never
// is.
bool cRsrcRateFld::Fld_Equal_Values(UInt record, const rValue& a, const rValue& b, bool) {
    if (record == 0) return false;
    const bool aData = HasRateBytes(a), bData = HasRateBytes(b);
    if (aData != bData) return false;
    if (!aData) return true;
    const rRsrcRateData bd = RsrcRateFld_Unpack(b.bytes());
    return RsrcRateFld_Unpack(a.bytes()).ratePerMinute ==
           RsrcRateFld_RatePerMin(bd.ratePerUnit, bd.unit, RsrcRateFld_Doc());
}

// Gives -1 when a is below b, 1 when it is above, 0 when they are equal and 2 when they cannot be
// ordered, as with a value of the wrong size or a NaN. As in Fld_Equal_Values, a counts with its
// stored rate and b with a fresh one.
Int cRsrcRateFld::Fld_Compare_Values(UInt, const rValue& a, const rValue& b) {
    if (!HasRateBytes(a) || !HasRateBytes(b)) return 2;
    const rRsrcRateData bd = RsrcRateFld_Unpack(b.bytes());
    const Double bMin = RsrcRateFld_RatePerMin(bd.ratePerUnit, bd.unit, RsrcRateFld_Doc());
    const Double aMin = RsrcRateFld_Unpack(a.bytes()).ratePerMinute;
    if (bMin > aMin) return -1;
    if (aMin > bMin) return 1;
    if (aMin == bMin) return 0;
    return 2;
}

cStr* cRsrcRateFld::Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out) {
    if (!out) return out;
    if (Fld_Value_Empty(value) || !HasRateBytes(value)) {
        out->Str_Cpy("");
        return out;
    }
    const rRsrcRateData d = RsrcRateFld_Unpack(value.bytes());
    // The amount is shown as entered, so a change of the document's unit lengths does not alter
    // the text.
    Fld_Number_Str(d.ratePerUnit, format ? *format : mNumFormat, out);
    out->Str_Cat("/");
    // Elapsed and work units share one name; an unknown unit reads as days.
    const Long item = d.unit >= 1 && d.unit <= 12 ? kFirstUnitName + (d.unit - 1) / 2 : kDayName;
    // Units 1 and 2 give item 91, 3 and 4 give 92, and so on up to 11 and 12, which give 96.
    out->Str_Cat(kRsrcRateFldUnitNames, item, cStr::kXMLStrings);
    return out;
}

// Without a "/" the whole text is the amount and the unit is a work hour. For "80/days" the amount
// is 80 and the unit a work day, as only the first letter of the name counts.
bool cRsrcRateFld::RsrcRateFld_RatePerUnit_From_Str(const cStr* text, Double* ratePerUnit, Int* unit,
                                                    cVPlnDB*) {
    if (!text) return false;
    const Long slash = text->Str_Chr('/');
    cStr amount;
    if (slash < 0)
        amount.Str_Cpy(text);
    else
        text->Str_Get(&amount, 0, slash - 1);
    // Symbols go before blanks are trimmed, because removing the symbol from "$ 80" leaves a blank
    // in front of the number.
    cNumLib::NumLib_Strip_CurrencySymbols(&amount, false);
    amount = RsrcRateFldTrimmed(amount);
    Double d = NilD;
    // An empty amount skips the number conversion and stays NilD, so clearing the text is accepted
    // as "no rate" and not refused as a bad number.
    if (!amount.Str_Empty() && !cNumLib::NumLib_Double_From_NumStr(&amount, &d, nullptr)) return false;
    Int u = UnitsManager::kWorkHours;
    if (slash >= 0) {
        cStr name;
        text->Str_Get(&name, slash + 1, text->Str_Length() - 1);
        name = RsrcRateFldTrimmed(name);
        // Typed rates are always in work units; the letters are lower case only.
        switch (name.Str_Empty() ? 0 : name.Str_Chr_At_Pos(0)) {
        case 'd':
            u = UnitsManager::kWorkDays;
            break;
        case 'w':
            u = UnitsManager::kWorkWeeks;
            break;
        case 'm':
            u = UnitsManager::kWorkMonths;
            break;
        case 'q':
            u = UnitsManager::kWorkQuarters;
            break;
        case 'y':
            u = UnitsManager::kWorkYears;
            break;
        default:
            break;
        }
    }
    // The results are written only here, after the last possible failure, so refused text leaves
    // the caller's variables alone. Either pointer may be null.
    if (ratePerUnit) *ratePerUnit = d;
    if (unit) *unit = u;
    return true;
}

// "80/d" gives {0, 80, work days} and an empty text {NilD, NilD, work hours}. The 0 marks the
// value as not empty; with NilD there, Fld_Put_Value would take a typed rate for an empty one.
bool cRsrcRateFld::Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp*, rValue* out) {
    Double rate = NilD;
    Int unit = 0;
    if (!RsrcRateFld_RatePerUnit_From_Str(text, &rate, &unit, nullptr)) {
        if (out) out->clear();
        return false;
    }
    // The rate per minute is computed when the value is stored.
    RsrcRateFld_Pack({IS_NilD(rate) ? NilD : 0.0, rate, unit}, gTextData);
    if (out) *out = rValue(gTextData, 0, kValueSize);
    return true;
}

// Goes from the entered unit to a rate per minute and from there to the document's duration unit,
// with the unit lengths now in force. Without a document there is no such unit, and the result is
// NilD.
Double cRsrcRateFld::Fld_Conv_Val_To_Dbl(const rValue& value) {
    cVPlnDB* db = RsrcRateFld_Doc();
    if (!db || Fld_Value_Empty(value) || !HasRateBytes(value)) return NilD;
    const rRsrcRateData d = RsrcRateFld_Unpack(value.bytes());
    return RsrcRateFld_RatePerUnit(RsrcRateFld_RatePerMin(d.ratePerUnit, d.unit, db), db->getDurationUnits(),
                                   db);
}

// The number is taken as an amount per duration unit of the document. The rate per minute stays 0
// until Fld_Put_Value works it out.
rValue cRsrcRateFld::Fld_Conv_Dbl_To_Val(Double d) {
    cVPlnDB* db = RsrcRateFld_Doc();
    if (!db) return rValue();
    RsrcRateFld_Pack({0.0, d, Int(db->getDurationUnits())}, gDblData);
    return rValue(gDblData, 0, kValueSize);
}

cRsrcRateFld::rRsrcRateData cRsrcRateFld::RsrcRateFld_RsrcRateData_From_Fld(UInt field, UInt resource,
                                                                            cVPlnDB* db) {
    const rRsrcRateData none{NilD, 0.0, 0};
    cFld* f = db ? db->DB_Fld(kResourcesFile, field) : nullptr;
    if (!f) return none;
    const rValue v = f->Fld_Get_Value(resource, false);
    if (f->Fld_Value_Empty(v) || !HasRateBytes(v)) return none;
    rRsrcRateData d = RsrcRateFld_Unpack(v.bytes());
    // Follows the document's current unit lengths; the stored line keeps the rate it was stored with.
    if (!IS_NilD(d.ratePerMinute)) d.ratePerMinute = RsrcRateFld_RatePerMin(d.ratePerUnit, d.unit, db);
    return d;
}

// The resource only has to have a work calendar; it plays no part in the conversion itself. Unlike
// Fld_Conv_Str_To_Value, this fills in the rate per minute at once. With a null out the call only
// checks the text.
bool cRsrcRateFld::RsrcRateFld_Conv_Str_To_RsrcRateData(const cStr* text, UInt resource, cVPlnDB* db,
                                                        rRsrcRateData* out) {
    if (!db || !db->getResourceWorkCalendar(resource)) return false;
    Double rate = NilD;
    Int unit = 0;
    if (!RsrcRateFld_RatePerUnit_From_Str(text, &rate, &unit, db)) return false;
    if (!out) return true;
    out->ratePerUnit = rate;
    out->unit = unit;
    out->ratePerMinute = IS_NilD(rate) ? NilD : RsrcRateFld_RatePerMin(rate, unit, db);
    return true;
}

void cRsrcRateFld::RsrcRateFld_Cpy_RsrcRateData_To_Str(const rRsrcRateData& data, UInt field, cStr* out,
                                                       cVPlnDB* db) {
    cFld* f = db ? db->DB_Fld(kResourcesFile, field) : nullptr;
    if (!f || !out) return;
    char bytes[kValueSize];
    // The field formats only packed values, so the rate is packed into a local buffer first. A
    // rate per minute of NilD comes out as empty text.
    RsrcRateFld_Pack(data, bytes);
    const rFldDisp format = f->Fld_Dflt_FldDisp();
    f->Fld_Cpy_Value_To_Str(rValue(bytes, 0, kValueSize), &format, out);
}

bool cRsrcRateFld::RsrcRateFld_Equal_RsrcRateData(const rRsrcRateData& a, const rRsrcRateData& b) {
    return RsrcRate_Equal(a, b);
}

Int cRsrcRateFld::RsrcRateFld_Apnd_RsrcRateData_To_RWBf(cRWBf* stream, const rRsrcRateData& data) {
    return RsrcRate_Apnd_To_RWBf(stream, data);
}

Int cRsrcRateFld::RsrcRateFld_Get_RsrcRateData_From_RWBf(cRWBf* stream, rRsrcRateData* data) {
    // A short stream leaves the caller's rate as it was.
    rRsrcRateData d;
    const Int err = RsrcRate_Get_From_RWBf(stream, d);
    if (!err && data) *data = d;
    return err;
}

// Stored form: the value table's part, then Int 1 (class version), then the number display
// format's stored form (UInt 1, seven Bools, Int decimals).
Int cRsrcRateFld::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cFixedFld::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_Int(1))) return err;
    return FldDisp_NumFormat_ApndTo_RWBf(stream, mNumFormat);
}

Int cRsrcRateFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cFixedFld::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    // Reading the version brings the stream to the display format; its value is not looked at.
    Int version = 0;
    if ((err = stream->RWBf_Get_Int(version))) return err;
    return FldDisp_NumFormat_GetFrom_RWBf(stream, mNumFormat);
}
