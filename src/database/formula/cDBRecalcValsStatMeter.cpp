/*
 * Passes each change of a progress meter's maximum or current value, and its end, to the installed
 * host, and builds its label from a text with a mark.
 */
#include "database/formula/cDBRecalcValsStatMeter.h"

namespace {
IRecalcMeterHost* gHost = nullptr;
}  // namespace

void RecalcMeterHost_Set(IRecalcMeterHost* host) { gHost = host; }

IRecalcMeterHost* RecalcMeterHost_Get() { return gHost; }

cDBRecalcValsStatMeter::cDBRecalcValsStatMeter(const cStr& fieldName) : mFieldName(fieldName) {}

cDBRecalcValsStatMeter::~cDBRecalcValsStatMeter() {
    // The meter's members still exist here, but the host must not keep the reference afterwards.
    if (gHost) gHost->meterDone(*this);
}

void cDBRecalcValsStatMeter::SetMaxValue(Long value) {
    mMax = value;
    if (gHost) gHost->meterChanged(*this);
}

void cDBRecalcValsStatMeter::SetCurValue(Long value) {
    mCur = value;
    if (gHost) gHost->meterChanged(*this);
}

void cDBRecalcValsStatMeter::GetLabel(cStr* out) const {
    if (!out) return;
    out->Str_Get_From_XML_StringCollection(kRecalcMeterTexts, 1, cStr::kXMLStrings);
    out->Str_Insert_At_Mark(&mFieldName, '^', true, true, false);
}
