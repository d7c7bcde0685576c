#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/stream/cExpRWBf.h"
#include "core/table/cVLT.h"
#include "database/DBTestSupport.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/field/cCalcFld.h"
#include "database/file/cFileObj.h"

namespace {
std::vector<std::pair<UInt, UInt>> List(const cVLT* l) {
    std::vector<std::pair<UInt, UInt>> out;
    for (Long i = 1; l && i <= l->mNumLines; ++i) {
        rFldOrdTL e;
        std::memcpy(&e, l->L_Ptr(i), 4);
        out.emplace_back(e.file, e.field);
    }
    return out;
}

// A computed field that counts its evaluations.
class cCountingFld : public cCalcFld {
public:
    rValue CalcFld_Calculate_Value(UInt, bool, cLRBf*) override {
        ++mEvaluated;
        return rValue();
    }
    int mEvaluated = 0;
};
}  // namespace

TEST(CalcMgr, UpdateListsKeepRecomputationOrder) {
    // C uses A, D uses C: whichever order the entries come in, A's list is C then D.
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        cDBCalcMgr mgr;
        if (!reversed) {
            mgr.DBCalcMgr_Add_ModUpdate(1, 3, 1, 4);
            mgr.DBCalcMgr_Add_ModUpdate(1, 1, 1, 3);
            mgr.DBCalcMgr_Add_ModUpdate(1, 1, 1, 4);
        } else {
            mgr.DBCalcMgr_Add_ModUpdate(1, 3, 1, 4);
            mgr.DBCalcMgr_Add_ModUpdate(1, 1, 1, 4);
            mgr.DBCalcMgr_Add_ModUpdate(1, 1, 1, 3);
        }
        mgr.DBCalcMgr_Add_ModUpdate(1, 1, 1, 3);
        EXPECT_EQ(List(mgr.DBCalcMgr_FileFld_UpdateTbl(1, 1)),
                  (std::vector<std::pair<UInt, UInt>>{{1, 3}, {1, 4}}));
        EXPECT_EQ(List(mgr.DBCalcMgr_FileFld_UpdateTbl(1, 3)), (std::vector<std::pair<UInt, UInt>>{{1, 4}}));
        EXPECT_EQ(mgr.DBCalcMgr_FileFld_UpdateTbl(1, 4), nullptr);
        rModUpdtTL line;
        EXPECT_FALSE(mgr.DBCalcMgr_UpdateTbl(2, 1, &line));
        EXPECT_EQ(line.list, nullptr);
        EXPECT_TRUE(mgr.DBCalcMgr_UpdateTbl(1, 3, &line));
        mgr.DBCalcMgr_Add_ModUpdate(0, kPseudoFld_Moment, 2, 1);
        mgr.DBCalcMgr_Clear_ModUpadteTbl(1);
        EXPECT_EQ(mgr.DBCalcMgr_ModUpdateTbl()->mNumLines, 1);
        mgr.DBCalcMgr_Clear_ModUpadteTbl(0);
        EXPECT_EQ(mgr.DBCalcMgr_ModUpdateTbl()->mNumLines, 0);
    }
}

TEST(CalcMgr, MomentRecalculationAndStoredForm) {
    cTestDB* db = NewScheduleDB();
    cDBCalcMgr* mgr = db->DB_CalcMgr();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->DBCalcMgr_DB(), db);
    EXPECT_FALSE(mgr->DBCalcMgr_Recalc_For_Mod_DBMoment());
    auto* counting =
        static_cast<cCountingFld*>(cFld::initializeNewField(new cCountingFld, nullptr, false, false));
    db->DB_File(1)->File_Add_Fld(counting, 0, 50);
    mgr->DBCalcMgr_Add_ModUpdate(0, kPseudoFld_Moment, 1, 50);
    EXPECT_TRUE(mgr->DBCalcMgr_Recalc_For_Mod_DBMoment());
    EXPECT_EQ(counting->mEvaluated, 6);

    auto* copy = new cDBCalcMgr;
    cRWBf* s = INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native);
    mgr->Obj_ApndTo_RWBf(s);
    copy = static_cast<cDBCalcMgr*>(s->RWBf_Get_Obj(copy));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->DBCalcMgr_DB(), nullptr);
    EXPECT_EQ(List(copy->DBCalcMgr_FileFld_UpdateTbl(0, kPseudoFld_Moment)),
              (std::vector<std::pair<UInt, UInt>>{{1, 50}}));
    DISP_Obj(copy);
    DISP_Obj(s);

    // No update table stored: both tables stay empty.
    s = INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native);
    cDBCalcMgr empty;
    empty.Obj_ApndTo_RWBf(s);
    auto* read = static_cast<cDBCalcMgr*>(s->RWBf_Get_Obj(new cDBCalcMgr));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->DBCalcMgr_ModUpdateTbl(), nullptr);
    EXPECT_EQ(read->DBCalcMgr_DependencyTbl(), nullptr);
    DISP_Obj(read);
    DISP_Obj(s);

    // A field definition change rebuilds the file's entries from the (formula-less) dependencies.
    db->DB_VDate_For_Mod_Field(1, 2, FldTyp_Txt, true, false, 0);
    EXPECT_NE(mgr->DBCalcMgr_FileFld_UpdateTbl(0, kPseudoFld_Moment), nullptr);
    db->DB_VDate_For_Mod_Field(0, 2, FldTyp_Txt, true, false, 0);
    EXPECT_EQ(mgr->DBCalcMgr_ModUpdateTbl(), nullptr);
    DISP_Obj(db);
}
