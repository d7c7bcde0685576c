#include <cstring>

#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/server/cIDSrv.h"
#include "core/table/cVLT.h"
#include "database/buffer/cRBf.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/IDocumentViewModel.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"

namespace {

constexpr UInt kSummaryActRecData = 1;
constexpr Int kSummaryItemBar = 1;

// Whether a new record of the file can get an id, as the row buffer finds it when it enters one.
bool HasFreeRecID(const cFileObj* file) {
    const cIDSrv* ids = file ? file->File_RecIDs() : nullptr;
    return !ids || (ids->mFreeTbl && ids->mFreeTbl->mNumLines > 0) || ids->mHighID < ids->mMax;
}

}  // namespace

bool cVPlnDB::isShowSummaryBars() const {
    const IDocumentViewModel* vm = VPlnDB_SchedViewModel();
    return !vm || vm->isShowSummaryBars();
}

void cVPlnDB::getActivitySummaryOptions(UInt activity, rSummaryOptions& options) const {
    auto* data = dynamic_cast<cActData*>(
        const_cast<cVPlnDB*>(this)->VPlnDB_RecData(kActivitiesFile, kSummaryActRecData, activity));
    if (!data) data = VPlnDB_Dflt_ActData();
    options = rSummaryOptions{};
    if (!data) return;
    options.masterBar = data->ActData_MasterSumOption();
    options.perStyle = data->ActData_PerStyleSumOption();
    options.milestone = data->ActData_SumMileStoneOption();
    options.milestoneStyle = data->ActData_MileStoneStyleOption();
    options.sumBarStyle = data->SumBarStyle();
    options.sumMilestoneStyle = data->SumMileStone();
}

void cVPlnDB::getScheduleColumnBarFields(std::vector<UInt>& fields) const {
    fields.clear();
    const IDocumentViewModel* vm = VPlnDB_SchedViewModel();
    if (!vm) return;
    std::vector<std::pair<UInt, UInt>> columns;
    vm->getColumnFields(columns);
    for (const auto& [file, field] : columns)
        if (file == kBarsFile) fields.push_back(field);
}

Int cVPlnDB::getFieldSummaryType(UInt field) {
    Long line = NilL;
    return VPlnDB_Get_SumOpt_From_FldID(field, line);
}

void cVPlnDB::getBarNumber(UInt bar, UInt field, Double& v) const {
    v = DB_Get_Val_As_Dbl(kBarsFile, kBarsFile, field, bar);
    if (IS_NilD(v)) v = NilD;
}

Int cVPlnDB::setBarNumber(UInt bar, UInt field, Double v) {
    return DB_Set_Dbl_As_Val(kBarsFile, field, bar, v);
}

Int cVPlnDB::setBarShortValue(UInt bar, UInt field, Int v) { return DB_Set_Int(kBarsFile, field, bar, v); }
Int cVPlnDB::getBarShortValue(UInt bar, UInt field) const {
    const cFld* f = DB_Fld(kBarsFile, field);
    const rValue v = f ? f->Fld_Get_Value(bar, true) : rValue();
    Int value = NilI;
    if (!v.empty() && v.size == 2) std::memcpy(&value, v.bytes(), 2);
    return value;
}

void cVPlnDB::getBarMoment(UInt bar, UInt dateField, UInt timeField, rMoment& m) const {
    getMoment(bar, kBarsFile, dateField, timeField, m);
}

Int cVPlnDB::setBarMoment(UInt bar, UInt dateField, UInt timeField, const rMoment& m) {
    return setMoment(bar, kBarsFile, dateField, timeField, m);
}

UInt cVPlnDB::createSummaryBar(UInt activity, UInt style, bool master) {
    // A full bar file refuses the row only once it has been completed and checked: in a full
    // document that cost was paid again for every summary bar of an update.
    if (!HasFreeRecID(DB_File(kBarsFile))) {
        if (mFullBarFileSerial != mEditSerial) {
            mFullBarFileSerial = mEditSerial;
            W_Bug("cVPlnDB: the bar file is full; summary bars of this activity and others are not made",
                  activity);
        }
        return 0;
    }
    cSchedLRBf row(this, kBarsFile);
    row.load(0);
    row.setBarActivity(activity);
    row.setSummaryBar(true);
    row.setConstraintType(1);
    row.setBarStyleID(style);
    row.setMasterSummaryBar(master);
    Int offset = -1;
    if (IDocumentViewModel* vm = VPlnDB_SchedViewModel()) {
        const Long line = vm->lineOfRecord(activity);
        row.setDisplayLineNum(line);
        offset = vm->newBarVerticalOffset(line, kBarsFile, style);
    }
    row.setBarVerticalOffset(offset < 0 ? Int(10) : offset);
    if (!row.enter()) return 0;
    const UInt bar = row.LRBf_MasterRecID();
    if (bar != 0 && VPlnDB_Activity_VisItem_ItemNum(activity, kSummaryItemBar, bar) == 0)
        VPlnDB_Add_Activity_VisItem(activity, kSummaryItemBar, bar, 0);
    return bar;
}

Int cVPlnDB::deleteBarRecord(UInt bar) {
    if (bar == 0 || !isBarInUse(bar)) return -1;
    UInt activity = 0;
    getBarActivityID(bar, activity);
    cSchedLRBf row(this, kBarsFile);
    row.load(bar);
    row.deleteRecord();
    if (!row.enter()) return -1;
    // The activity's item table would otherwise keep naming a bar that is gone.
    if (activity != 0) VPlnDB_Del_Activity_VisItem(activity, kSummaryItemBar, bar);
    return 0;
}

void cVPlnDB::hideBar(UInt bar, bool hide) {
    VPlnDB_Set_BarBit(bar, kBarBit_Hidden, hide);
    if (IDocumentViewModel* vm = VPlnDB_SchedViewModel()) vm->barHiddenChanged(bar, hide);
}

void cVPlnDB::updateBarCalculationValue(UInt bar, UInt field) {
    if (IDocumentViewModel* vm = VPlnDB_SchedViewModel()) vm->updateCalculationValue(bar, kBarsFile, field);
}
