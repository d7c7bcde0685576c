#include "document/calc/cVPlnDynCalcMgr.h"

#include <cstring>
#include <vector>

#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "document/cVPlnDB.h"

namespace {

constexpr Int kClassVersion = 1;

struct rDependency {
    UInt file, field, dependentFile, dependentField;
};

constexpr UInt B = kBarsFile;
constexpr UInt R = kResourcesFile;

// Source (file, field) -> dependent (file, field), in the order they are entered: the revised
// moments and duration drive the bar's and the resource's totals, the resource's cost settings
// its totals and the bar's resource cost, its name the resources column; the bar id drives the
// row id, the costs the total cost, the revised moments and the current moment the percent used,
// which with the percent complete drives the status.
const rDependency kDependencies[] = {
    {B, 6, B, 22},  {B, 6, B, 23},  {B, 6, R, 7},
    {B, 6, R, 8},   {B, 7, B, 22},  {B, 7, B, 23},
    {B, 7, R, 7},   {B, 7, R, 8},   {B, 8, B, 22},
    {B, 8, B, 23},  {B, 8, R, 7},   {B, 8, R, 8},
    {B, 9, B, 22},  {B, 9, B, 23},  {B, 9, R, 7},
    {B, 9, R, 8},   {B, 10, B, 22}, {B, 10, B, 23},
    {B, 10, R, 7},  {B, 10, R, 8},  {R, 4, R, 8},
    {R, 4, R, 7},   {R, 5, R, 8},   {R, 5, R, 7},
    {R, 6, R, 8},   {R, 6, R, 7},   {R, 2, B, 21},
    {R, 4, B, 23},  {R, 5, B, 23},  {R, 6, B, 23},
    {B, 17, B, 28}, {B, 23, B, 45}, {B, 46, B, 45},
    {B, 6, B, 62},  {B, 7, B, 62},  {B, 8, B, 62},
    {B, 9, B, 62},  {B, 10, B, 62}, {0, kPseudoFld_Moment, B, 62},
    {B, 62, B, 63}, {B, 16, B, 63},
};

}  // namespace

cObj* cVPlnDynCalcMgr::NewSameClassObject() const { return new cVPlnDynCalcMgr; }

void cVPlnDynCalcMgr::initializeCalculationManagerAfterConstruction() { DBCalcMgr_Build_ModUpadteTbl(0); }

const std::vector<cVPlnDynCalcMgr::rFixedLine>& cVPlnDynCalcMgr::FixedLines() {
    // Entered into an empty table the pairs always give the same lines: entered once for the
    // run, then copied (every document read rebuilds its table).
    static const std::vector<rFixedLine> lines = [] {
        auto scratch = ZOV::RetainPointer<cVPlnDynCalcMgr>::Adopt(new cVPlnDynCalcMgr);
        scratch->mModUpdateTbl.adopt(new cVLT(Int(sizeof(rModUpdtTL))));
        for (const rDependency& d : kDependencies)
            scratch->DBCalcMgr_Add_ModUpdate(d.file, d.field, d.dependentFile, d.dependentField);
        std::vector<rFixedLine> out;
        const cVLT* table = scratch->mModUpdateTbl.get();
        for (Long i = 1; i <= table->mNumLines; ++i) {
            rModUpdtTL l;
            std::memcpy(&l, table->L_Ptr(i), sizeof l);
            rFixedLine& line = out.emplace_back();
            line.file = l.file;
            line.field = l.field;
            if (l.list)
                for (Long k = 1; k <= l.list->mNumLines; ++k) {
                    rFldOrdTL e;
                    std::memcpy(&e, l.list->L_Ptr(k), sizeof e);
                    line.list.push_back(e);
                }
        }
        return out;
    }();
    return lines;
}

void cVPlnDynCalcMgr::DBCalcMgr_Build_ModUpadteTbl(UInt file) {
    if (mModUpdateTbl)
        DBCalcMgr_Clear_ModUpadteTbl(file);
    else
        mModUpdateTbl.adopt(new cVLT(Int(sizeof(rModUpdtTL))));
    if (mModUpdateTbl->mNumLines == 0) {
        for (const rFixedLine& fixed : FixedLines()) {
            auto* list = new cVLT(Int(sizeof(rFldOrdTL)));
            if (!fixed.list.empty()) {
                list->Set_NumLines(Long(fixed.list.size()));
                std::memcpy(list->L_Ptr(1), fixed.list.data(), fixed.list.size() * sizeof(rFldOrdTL));
            }
            const rModUpdtTL l{fixed.file, fixed.field, list};
            mModUpdateTbl->Ins_LDataPtr(0, &l);
        }
        DBCalcMgr_Forget_Line_Index();
    } else {
        for (const rDependency& d : kDependencies)
            DBCalcMgr_Add_ModUpdate(d.file, d.field, d.dependentFile, d.dependentField);
    }
    if (mModUpdateTbl->mNumLines == 0) DBCalcMgr_Disp_ModUpadteTbl();
}

Int cVPlnDynCalcMgr::Obj_ApndTo_RWBf(cRWBf* stream) {
    const Int err = cAppDynCalcMgr::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    mVPlnVersion = kClassVersion;
    return stream->RWBf_Apnd_Int(mVPlnVersion);
}

Int cVPlnDynCalcMgr::Obj_GetFrom_RWBf(cRWBf* stream) {
    const Int err = cAppDynCalcMgr::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    return stream->RWBf_Get_Int(mVPlnVersion);
}
