/*
 * Turns an entered amount into a per-minute rate and streams rates field by field, stopping at the
 * first error.
 */
#include "engine/assign/rRsrcRateData.h"

#include "core/stream/cRWBf.h"
#include "engine/units/UnitsManager.h"

bool RsrcRate_Equal(const rRsrcRateData& a, const rRsrcRateData& b) {
    return a.ratePerMinute == b.ratePerMinute;
}

Double RsrcRate_RatePerMin_From_RatePerUnit(Double rate, Long unit, IEngineDocument* document) {
    if (unit < UnitsManager::kElapsedHours || unit > UnitsManager::kWorkYears) return NilD;
    const UnitsManager units(document);
    const Double minutes = units.getMinutesFromUnits(1.0, unit);
    // The negated test also refuses a NaN length, not just zero or negative ones.
    if (!(minutes > 0.0)) return NilD;
    // 120 per elapsed hour gives 120 / 60 = 2.
    return rate / minutes;
}

Int RsrcRate_Apnd_To_RWBf(cRWBf* stream, const rRsrcRateData& rate) {
    Int err = stream->RWBf_Apnd_Double(rate.ratePerMinute);
    if (err == 0) err = stream->RWBf_Apnd_Double(rate.ratePerUnit);
    if (err == 0) err = stream->RWBf_Apnd_Int(rate.unit);
    return err;
}

Int RsrcRate_Get_From_RWBf(cRWBf* stream, rRsrcRateData& rate) {
    // Must keep the append order; a failure midway leaves earlier fields of the caller's rate
    // already overwritten.
    Int err = stream->RWBf_Get_Double(rate.ratePerMinute);
    if (err == 0) err = stream->RWBf_Get_Double(rate.ratePerUnit);
    if (err == 0) err = stream->RWBf_Get_Int(rate.unit);
    return err;
}
