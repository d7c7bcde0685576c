// The rate field of resources (standard and overtime rate): an amount per time unit as entered,
// stored with the same rate per minute, which cost calculations use.
#pragma once

#include "database/field/cFixedFld.h"
#include "engine/assign/rRsrcRateData.h"

class cVPlnDB;

class cRsrcRateFld : public cFixedFld {
public:
    using rRsrcRateData = ::rRsrcRateData;

    static constexpr Int kObjectType = 334;
    static constexpr Int kFieldType = 1009;
    // Stored value, 18 bytes, writer's byte order:
    //   0  Double rate per minute (NilD: no rate)
    //   8  Double rate per unit, the amount as entered
    //  16  Int    rate unit (UnitsManager::UnitType 1-12)
    static constexpr Int kValueSize = 18;
    // Resources fields of the standard and overtime rates.
    static constexpr UInt kStandardRateFld = 5;
    static constexpr UInt kOvertimeRateFld = 6;

    // Shows currency with 2 decimals.
    cRsrcRateFld();

    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;
    Int FieldType() const override;
    Int FieldDataType() const override;
    rFldDisp Fld_Dflt_FldDisp() override;
    void Fld_Set_Dflt_FldDisp(rFldDisp format) override;
    const char* Fld_Nil_Val_Ptr() const override;
    bool Fld_Value_Empty(const rValue& value) override;
    char* Fld_Disp_SwapStr(char* out) override;
    void FixedLFld_Swap_Vals(cRWBf* stream) override;
    void Fld_Vdate_EInfo(rEInfo* info) override;
    // Stores the value with its rate per minute recomputed for the field's document.
    Int Fld_Put_Value(UInt record, const rValue& value) override;
    // By rate per minute: a's stored one against b's recomputed one.
    bool Fld_Equal_Values(UInt record, const rValue& a, const rValue& b, bool caseFlag) override;
    Int Fld_Compare_Values(UInt record, const rValue& a, const rValue& b) override;
    // The amount, "/" and the unit's name; empty for an empty value.
    cStr* Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out) override;
    // The value lies in a buffer shared by every rate field until the next text conversion.
    bool Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp* format, rValue* out) override;
    // The rate per the document's duration unit.
    Double Fld_Conv_Val_To_Dbl(const rValue& value) override;
    rValue Fld_Conv_Dbl_To_Val(Double d) override;

    // The resource's rate in resources field 5 or 6, its rate per minute recomputed for the
    // document's current unit lengths; {NilD, 0, 0} when the value is empty.
    static rRsrcRateData RsrcRateFld_RsrcRateData_From_Fld(UInt field, UInt resource, cVPlnDB* db);
    // False when the resource has no work calendar or the text is not a rate.
    static bool RsrcRateFld_Conv_Str_To_RsrcRateData(const cStr* text, UInt resource, cVPlnDB* db,
                                                     rRsrcRateData* out);
    // The parser: "amount[/unit]", the unit's first letter d, w, m, q or y naming a work day,
    // week, month, quarter or year, anything else a work hour. False when the amount is no
    // number; an empty amount gives NilD. The document is not used.
    static bool RsrcRateFld_RatePerUnit_From_Str(const cStr* text, Double* ratePerUnit, Int* unit,
                                                 cVPlnDB* db);
    // The text of a rate in the resource field's default display; nothing without the field.
    static void RsrcRateFld_Cpy_RsrcRateData_To_Str(const rRsrcRateData& data, UInt field, cStr* out,
                                                    cVPlnDB* db);
    static bool RsrcRateFld_Equal_RsrcRateData(const rRsrcRateData& a, const rRsrcRateData& b);
    static Int RsrcRateFld_Apnd_RsrcRateData_To_RWBf(cRWBf* stream, const rRsrcRateData& data);
    static Int RsrcRateFld_Get_RsrcRateData_From_RWBf(cRWBf* stream, rRsrcRateData* data);

    // Conversions through the document's resource view model (its units when it has none;
    // the units of a new document without a document).
    static Double RsrcRateFld_RatePerMin(Double ratePerUnit, Long unit, cVPlnDB* db);
    static Double RsrcRateFld_RatePerUnit(Double ratePerMinute, Long unit, cVPlnDB* db);

    // The stored 18-byte form of a rate.
    static void RsrcRateFld_Pack(const rRsrcRateData& data, char* out);
    static rRsrcRateData RsrcRateFld_Unpack(const char* bytes);

protected:
    bool FixedFld_Is_Nil(const char* bytes) const override;

private:
    cVPlnDB* RsrcRateFld_Doc() const;

    rFldDisp mNumFormat;
};
