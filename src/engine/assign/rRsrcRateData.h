// A resource rate as cost calculations use it: the amount per minute, the amount as entered and
// the unit it was entered in (a UnitsManager::UnitType, 1 to 12).
#pragma once

#include "core/cTypes.h"

class cRWBf;
class IEngineDocument;

// Stored rate, 18 bytes, writer's byte order:
//   0  Double  rate per minute (NilD when the rate is empty)
//   8  Double  rate per unit
//  16  Int     rate unit
#pragma pack(push, 2)
struct rRsrcRateData {
    Double ratePerMinute = 0.0;
    Double ratePerUnit = 0.0;
    Int unit = 0;
};
#pragma pack(pop)
static_assert(sizeof(rRsrcRateData) == 18);

// Rates compare by their rate per minute only.
bool RsrcRate_Equal(const rRsrcRateData& a, const rRsrcRateData& b);
// The rate per minute of an amount per unit: elapsed units by their fixed lengths, work units by
// the document's work minutes (a new document's without one); NilD for a unit outside 1 to 12.
Double RsrcRate_RatePerMin_From_RatePerUnit(Double rate, Long unit, IEngineDocument* document);
// Stream form inside other records: Double, Double, Int; the first stream error, else 0.
Int RsrcRate_Apnd_To_RWBf(cRWBf* stream, const rRsrcRateData& rate);
Int RsrcRate_Get_From_RWBf(cRWBf* stream, rRsrcRateData& rate);
