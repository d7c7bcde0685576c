// The progress of recomputing a formula column: a label naming the column, a maximum (the
// largest record id of its file) and the current record. The view engine shows it through the
// host it installs; without one the meter only counts.
#pragma once

#include "core/cTypes.h"
#include "core/text/cStr.h"

class cDBRecalcValsStatMeter;

class IRecalcMeterHost {
public:
    virtual ~IRecalcMeterHost() = default;
    virtual void meterChanged(const cDBRecalcValsStatMeter& meter) = 0;
    virtual void meterDone(const cDBRecalcValsStatMeter& meter) = 0;
};

// Installs the host (not owned); null removes it.
void RecalcMeterHost_Set(IRecalcMeterHost* host);
IRecalcMeterHost* RecalcMeterHost_Get();

// String collection of the progress label (item 1, "^" marks the column name).
inline constexpr Long kRecalcMeterTexts = 513;

class cDBRecalcValsStatMeter {
public:
    explicit cDBRecalcValsStatMeter(const cStr& fieldName);
    virtual ~cDBRecalcValsStatMeter();
    cDBRecalcValsStatMeter(const cDBRecalcValsStatMeter&) = delete;
    cDBRecalcValsStatMeter& operator=(const cDBRecalcValsStatMeter&) = delete;

    void SetMaxValue(Long value);
    void SetCurValue(Long value);
    Long GetMaxValue() const { return mMax; }
    Long GetCurValue() const { return mCur; }
    // Item 1 of collection 513 with the column name in place of its last "^".
    virtual void GetLabel(cStr* out) const;

private:
    cStr mFieldName;
    Long mMax = 0;
    Long mCur = 0;
};
