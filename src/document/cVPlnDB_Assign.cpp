// What the assignments of the engine ask of the schedule document: resource costs and rates,
// the texts of numbers as the document's fields show them, and time-scale periods of a bar.
#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "document/field/cRsrcRateFld.h"

namespace {

constexpr UInt kRsrcFixedCost = 4;
// Far more periods than any time scale shows; keeps a wild period number from looping long.
constexpr Long kMaxPeriods = 100000;

}  // namespace

Int cVPlnDB::getCurrentBarStyleMilestoneType() {
    IDocumentViewModel* vm = VPlnDB_SchedViewModel();
    return vm ? vm->getCurrentBarStyleMilestoneType() : 0;
}

void cVPlnDB::getResourceFixedCost(UInt resource, Double& v) const {
    v = resource == 0 ? NilD : DB_Get_Double(kResourcesFile, kResourcesFile, kRsrcFixedCost, resource);
}

void cVPlnDB::getResourceRateData(UInt resource, Int field, rRsrcRateData& rate) const {
    rate = cRsrcRateFld::RsrcRateFld_RsrcRateData_From_Fld(UInt(field), resource, const_cast<cVPlnDB*>(this));
}

void cVPlnDB::rateDataToText(const rRsrcRateData& rate, Int field, cStr& text) {
    cRsrcRateFld::RsrcRateFld_Cpy_RsrcRateData_To_Str(rate, UInt(field), &text, this);
}

bool cVPlnDB::rateDataFromText(const cStr& text, UInt resource, rRsrcRateData& rate) {
    return cRsrcRateFld::RsrcRateFld_Conv_Str_To_RsrcRateData(&text, resource, this, &rate);
}

bool cVPlnDB::formatNumberAsField(Int file, Int field, Double value, cStr& text) {
    cFld* f = DB_Fld(file, field);
    if (!f) return false;
    f->Fld_Cpy_Value_To_Str(f->Fld_Conv_Dbl_To_Val(value), nullptr, &text);
    return true;
}

void cVPlnDB::calculateDatesForUnitPosition(UInt bar, Long unit, Long period, rMoment& start,
                                            rMoment& finish) {
    start.clear();
    finish.clear();
    rMoment from;
    getRevisedStartMoment(bar, from);
    if (from.isEmpty() || period < 1 || period > kMaxPeriods) return;
    cDateTime::DateTime_Get_Range(Int(unit), from, finish, true);
    for (Long n = 2; n <= period; ++n) cDateTime::DateTime_Get_Range_Next(Int(unit), from, finish, true);
    start = from;
}
