/*
 * Checks cDBCalcMgr, which keeps for a file and field the list of computed fields to work out
 * again when that field changes, in the order they must be computed. Entries are added one
 * dependency at a time, then looked up, cleared, renumbered and sent through a stream. Two tests
 * use a manager without a database; the last uses the one belonging to a test database, where a
 * change of the moment really evaluates a field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "core/stream/cExpRWBf.h"
#include "core/table/cVLT.h"
#include "database/DBTestSupport.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/field/cCalcFld.h"
#include "database/file/cFileObj.h"

namespace {
// Table lines count from 1, and a null list gives an empty result. Each entry is copied out before
// use, its four bytes holding the file and the field.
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
    // The result is always empty, since the tests look only at how often the field was evaluated.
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
            // D enters A's list before C does. The manager already knows that D uses C, and so has
            // to put C in front instead of appending it.
            mgr.DBCalcMgr_Add_ModUpdate(1, 3, 1, 4);
            mgr.DBCalcMgr_Add_ModUpdate(1, 1, 1, 4);
            mgr.DBCalcMgr_Add_ModUpdate(1, 1, 1, 3);
        }
        // Adding a known dependency again must not lengthen the list.
        mgr.DBCalcMgr_Add_ModUpdate(1, 1, 1, 3);
        EXPECT_EQ(List(mgr.DBCalcMgr_FileFld_UpdateTbl(1, 1)),
                  (std::vector<std::pair<UInt, UInt>>{{1, 3}, {1, 4}}));
        EXPECT_EQ(List(mgr.DBCalcMgr_FileFld_UpdateTbl(1, 3)), (std::vector<std::pair<UInt, UInt>>{{1, 4}}));
        EXPECT_EQ(mgr.DBCalcMgr_FileFld_UpdateTbl(1, 4), nullptr);
        rModUpdtTL line;
        // A failed look-up still sets the list to null, so the caller can read it though line was
        // not initialised.
        EXPECT_FALSE(mgr.DBCalcMgr_UpdateTbl(2, 1, &line));
        EXPECT_EQ(line.list, nullptr);
        EXPECT_TRUE(mgr.DBCalcMgr_UpdateTbl(1, 3, &line));
        // The moment is entered under file 0. Clearing file 1 drops the lines for its fields but
        // leaves this one, though it updates another file.
        mgr.DBCalcMgr_Add_ModUpdate(0, kPseudoFld_Moment, 2, 1);
        mgr.DBCalcMgr_Clear_ModUpadteTbl(1);
        EXPECT_EQ(mgr.DBCalcMgr_ModUpdateTbl()->mNumLines, 1);
        mgr.DBCalcMgr_Clear_ModUpadteTbl(0);
        EXPECT_EQ(mgr.DBCalcMgr_ModUpdateTbl()->mNumLines, 0);
    }
}

// The update list of a field is found by the line index as by the search of the table's lines,
// on a table grown in any order, with look-ups between the changes, after a file's lines are
// cleared, the fields renumbered, the table let go and made again, and read from its stored form;
// for fields beyond what the index covers too.
TEST(CalcMgr, TheLineIndexFindsWhatTheSearchFinds) {
    cDBCalcMgr mgr;
    // The fixed seed gives the same changes on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    const UInt kFields[] = {0, 1, 2, 3, 5, 8, 13, 21, 34, 40, 4095, 4096, 5000, kPseudoFld_Moment};
    Long checked = 0, found = 0;
    // Asks both look-ups for every pair of file and field and wants the same list, or none from
    // either. File 4 gets no entries at all, so it covers the missing file.
    auto same = [&](const cDBCalcMgr& m, const char* step) {
        SCOPED_TRACE(step);
        for (UInt file = 0; file <= 4; ++file)
            for (UInt field : kFields) {
                rModUpdtTL line;
                const bool has = m.DBCalcMgr_UpdateTbl(file, field, &line);
                const cVLT* list = m.DBCalcMgr_FileFld_UpdateTbl(file, field);
                EXPECT_EQ(list, has ? line.list : nullptr) << file << " " << field;
                ++checked;
                if (list) ++found;
            }
    };
    same(mgr, "no table");
    // About one addition in three is followed by a full comparison, so look-ups fall between
    // changes and an index left over from before an addition would show.
    auto add = [&](int n) {
        for (int i = 0; i < n; ++i) {
            const UInt file = UInt(rng() % 4);
            const UInt field = kFields[rng() % std::size(kFields)];
            mgr.DBCalcMgr_Add_ModUpdate(file, field, UInt(1 + rng() % 3), UInt(1 + rng() % 60));
            if (rng() % 3 == 0) same(mgr, "growing");
        }
    };
    add(60);
    same(mgr, "grown");
    mgr.DBCalcMgr_Clear_ModUpadteTbl(2);
    same(mgr, "file 2 cleared");
    // As many lines as were cleared, for fields the file had not: the table keeps its count.
    std::vector<UInt> had, others;
    const cVLT* table = mgr.DBCalcMgr_ModUpdateTbl();
    for (Long i = 1; i <= table->mNumLines; ++i) {
        rModUpdtTL line;
        std::memcpy(&line, table->L_Ptr(i), sizeof line);
        if (line.file == 3) had.push_back(line.field);
    }
    for (UInt field : kFields)
        if (std::find(had.begin(), had.end(), field) == had.end()) others.push_back(field);
    // Without lines to clear and fields to put in their place, the exchange below would test
    // nothing.
    ASSERT_FALSE(had.empty());
    ASSERT_FALSE(others.empty());
    // The count is the same before and after the exchange although the fields differ, so an index
    // that told a changed table by its number of lines alone would give wrong lists.
    const Long lines = table->mNumLines;
    mgr.DBCalcMgr_Clear_ModUpadteTbl(3);
    // If the unused fields run out, fields the file had before fill in. No field is added twice,
    // so each pass makes one new line.
    for (size_t i = 0; i < had.size(); ++i)
        mgr.DBCalcMgr_Add_ModUpdate(3, i < others.size() ? others[i] : had[i], 1, 1);
    EXPECT_EQ(mgr.DBCalcMgr_ModUpdateTbl()->mNumLines, lines);
    same(mgr, "cleared and grown");
    // Swaps fields 5 and 8. An index that kept the old numbers would return the list of one for
    // the other.
    mgr.DBCalcMgr_Renumber_ModUpdateTbl([](UInt, UInt field) {
        return field == 5 ? UInt(8) : field == 8 ? UInt(5) : 0;
    });
    same(mgr, "renumbered");
    // The table is gone now, and neither look-up may still find a line of it.
    mgr.DBCalcMgr_Disp_ModUpadteTbl();
    same(mgr, "let go");
    add(40);
    same(mgr, "made again");
    cRWBf* s = INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native);
    mgr.Obj_ApndTo_RWBf(s);
    auto* read = static_cast<cDBCalcMgr*>(s->RWBf_Get_Obj(new cDBCalcMgr));
    ASSERT_NE(read, nullptr);
    same(*read, "read");
    DISP_Obj(read);
    DISP_Obj(s);
    // Guards against a test that passes by comparing nothing. One comparison covers 5 files by 14
    // fields, or 70 pairs, and the eight fixed ones make 560, so more than 1000 needs at least
    // seven made while growing.
    EXPECT_GT(found, 200);
    EXPECT_GT(checked, 1000);
}

TEST(CalcMgr, MomentRecalculationAndStoredForm) {
    cTestDB* db = NewScheduleDB();
    cDBCalcMgr* mgr = db->DB_CalcMgr();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->DBCalcMgr_DB(), db);
    // Nothing depends on the moment yet, so there is no work and the answer is false.
    EXPECT_FALSE(mgr->DBCalcMgr_Recalc_For_Mod_DBMoment());
    auto* counting =
        static_cast<cCountingFld*>(cFld::initializeNewField(new cCountingFld, nullptr, false, false));
    db->DB_File(1)->File_Add_Fld(counting, 0, 50);
    // Makes field 50 of file 1 depend on the moment, so the next recalculation has to evaluate it.
    mgr->DBCalcMgr_Add_ModUpdate(0, kPseudoFld_Moment, 1, 50);
    EXPECT_TRUE(mgr->DBCalcMgr_Recalc_For_Mod_DBMoment());
    EXPECT_EQ(counting->mEvaluated, 6);

    auto* copy = new cDBCalcMgr;
    cRWBf* s = INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native);
    mgr->Obj_ApndTo_RWBf(s);
    // The result replaces copy, so a failed read shows as null.
    copy = static_cast<cDBCalcMgr*>(s->RWBf_Get_Obj(copy));
    ASSERT_NE(copy, nullptr);
    // The database is not part of the stored form; a manager just read belongs to none, though its
    // update lists are complete.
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
