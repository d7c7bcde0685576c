// Record database: filling a text column of 65,535 records, reading through a link field,
// and deleting activities that bars link to.
#include <benchmark/benchmark.h>

#include <string>

#include "core/table/cVLT.h"
#include "database/db/cDB.h"
#include "database/field/cFld.h"
#include "database/field/cLinkFld.h"
#include "database/file/cFileObj.h"

namespace {
class cBenchDB : public cDB {
public:
    Long getDurationUnits() override { return 4; }
    void setDurationUnits(Long) override {}
    Long getWorkUnits() override { return 4; }
    void setWorkUnits(Long) override {}
};

cBenchDB* NewDB(int files) {
    auto* db = new cBenchDB;
    cDB::initializeNewDB(*db, nullptr, nullptr);
    for (int i = 0; i < files; ++i) db->DB_Add_New_File(0, nullptr, false, false);
    return db;
}

void AddFld(cDB* db, UInt file, UInt id, Int type) {
    cStr name("F");
    db->DB_Add_New_Fld(file, id, db->DB_Alloc_Fld(type), &name, true, false);
}

const std::u16string kText = u"Activity name 00000";

void FillText(benchmark::State& state, bool ascending) {
    for (auto _ : state) {
        state.PauseTiming();
        cBenchDB* db = NewDB(1);
        AddFld(db, 1, 1, FldTyp_Txt);
        state.ResumeTiming();
        for (Long i = 0; i < 65535; ++i) {
            const UInt r = UInt(ascending ? i + 1 : 65535 - i);
            db->DB_Put_Value(1, 1, r, rValue(kText.data(), 0, Long(kText.size() * 2)));
        }
        state.PauseTiming();
        DISP_Obj(db);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 65535);
}

void BM_FillTextAscending(benchmark::State& state) { FillText(state, true); }
void BM_FillTextDescending(benchmark::State& state) { FillText(state, false); }

// Bars (file 1) link to activities (file 4) through field 27.
cBenchDB* NewSchedule(UInt activities, UInt barsPerActivity) {
    cBenchDB* db = NewDB(4);
    AddFld(db, 4, 2, FldTyp_Txt);
    AddFld(db, 1, 2, FldTyp_Int);
    AddFld(db, 1, 27, FldTyp_Link);
    db->DB_File(4)->File_Link(1, 27);
    for (UInt a = 1; a <= activities; ++a) {
        db->DB_File(4)->File_New_RecID();
        db->DB_Put_Value(4, 2, a, rValue(kText.data(), 0, Long(kText.size() * 2)));
    }
    for (UInt b = 1; b <= activities * barsPerActivity; ++b) {
        db->DB_File(1)->File_New_RecID();
        db->DB_Set_Int(1, 27, b, Int((b - 1) / barsPerActivity + 1));
        db->DB_Set_Int(1, 2, b, Int(b % 100));
    }
    return db;
}

void BM_ReadThroughLink(benchmark::State& state) {
    cBenchDB* db = NewSchedule(1000, 10);
    Long total = 0;
    for (auto _ : state) {
        for (Long i = 0; i < 100000; ++i) {
            rValue v;
            db->DB_Get_Value(1, 4, 2, UInt(i % 10000 + 1), true, v);
            total += v.size;
        }
    }
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(state.iterations() * 100000);
    DISP_Obj(db);
}

void DeleteActivities(benchmark::State& state, bool deleteLinked) {
    for (auto _ : state) {
        state.PauseTiming();
        cBenchDB* db = NewSchedule(1000, 10);
        static_cast<cLinkFld*>(db->DB_Fld(1, 27))->LinkFld_Set_DeleteLinked(deleteLinked);
        cIOT* touched = cDB::DB_Build_LkRecTbl();
        state.ResumeTiming();
        for (UInt a = 1; a <= 1000; ++a) db->DB_Delete_Record(4, a, touched, nullptr);
        state.PauseTiming();
        DISP_Obj(touched);
        DISP_Obj(db);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_DeleteActivitiesUnlinkingBars(benchmark::State& state) { DeleteActivities(state, false); }
void BM_DeleteActivitiesWithTheirBars(benchmark::State& state) { DeleteActivities(state, true); }
}  // namespace

BENCHMARK(BM_FillTextAscending)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillTextDescending)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadThroughLink)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteActivitiesUnlinkingBars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteActivitiesWithTheirBars)->Unit(benchmark::kMillisecond);
