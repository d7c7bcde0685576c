// Record database: filling a text column of 65,535 records in several orders (through the
// database and on the block store alone), rewriting blocks with growing sizes, reading through
// a link field, and deleting activities that bars link to.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/table/cIB.h"
#include "core/table/cVLT.h"
#include "database/db/cDB.h"
#include "database/field/cFld.h"
#include "database/field/cLinkFld.h"
#include "database/file/cFileObj.h"

namespace {
// Answers a fixed 4 for both units and ignores attempts to change them, so the measures depend on
// no document settings.
class cBenchDB : public cDB {
public:
    Long getDurationUnits() override { return 4; }
    void setDurationUnits(Long) override {}
    Long getWorkUnits() override { return 4; }
    void setWorkUnits(Long) override {}
};

// The callers address the files made here by number, from 1 up to the count asked for.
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

// The text has 19 characters of two bytes, so each value stored is 38 bytes long. RewriteGrowing
// starts its blocks at the same length.
const std::u16string kText = u"Activity name 00000";
constexpr Long kRecords = 65535;

enum class Order { Ascending, Descending, Random };

// Record (or block) numbers 1 to 65,535 in the order asked for; the random order is the same
// on every run.
std::vector<Long> Numbers(Order order) {
    std::vector<Long> v(kRecords);
    for (Long i = 0; i < kRecords; ++i) v[size_t(i)] = i + 1;
    if (order == Order::Descending) std::reverse(v.begin(), v.end());
    // The fixed seed repeats the order for one build, but the standard leaves the shuffle's
    // algorithm open, so another library may give a different order.
    if (order == Order::Random) std::shuffle(v.begin(), v.end(), std::mt19937(12345));
    return v;
}

// Every pass fills a new database, so each put stores a record's first value rather than replacing
// one. Building and disposing of the database happen with the clock stopped.
void FillText(benchmark::State& state, Order order) {
    const std::vector<Long> numbers = Numbers(order);
    for (auto _ : state) {
        state.PauseTiming();
        cBenchDB* db = NewDB(1);
        AddFld(db, 1, 1, FldTyp_Txt);
        state.ResumeTiming();
        for (Long r : numbers)
            db->DB_Put_Value(1, 1, UInt(r), rValue(kText.data(), 0, Long(kText.size() * 2)));
        state.PauseTiming();
        DISP_Obj(db);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_FillTextAscending(benchmark::State& state) { FillText(state, Order::Ascending); }
void BM_FillTextDescending(benchmark::State& state) { FillText(state, Order::Descending); }
void BM_FillTextRandom(benchmark::State& state) { FillText(state, Order::Random); }

// The same fill on a block store alone.
void FillBlocks(benchmark::State& state, Order order) {
    const std::vector<Long> numbers = Numbers(order);
    const char* text = reinterpret_cast<const char*>(kText.data());
    const Long len = Long(kText.size() * 2);
    for (auto _ : state) {
        // Creating the empty store is inside the measured time here, unlike the database in
        // FillText; only its disposal is left out.
        auto* b = new cIB;
        for (Long i : numbers) b->IB_Add_Blk(i, false, text, 0, len);
        state.PauseTiming();
        DISP_Obj(b);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_BlockStoreFillAscending(benchmark::State& state) { FillBlocks(state, Order::Ascending); }
void BM_BlockStoreFillDescending(benchmark::State& state) { FillBlocks(state, Order::Descending); }
void BM_BlockStoreFillRandom(benchmark::State& state) { FillBlocks(state, Order::Random); }

// 65,535 rewrites of a full store's blocks, each longer than the block was: one block in the
// middle over and over (sizes 2 to 128 bytes, then again), or blocks in random order growing
// by 2 bytes each time they come up.
void RewriteGrowing(benchmark::State& state, bool oneBlock) {
    const std::vector<Long> numbers = Numbers(Order::Random);
    // The buffer must be at least as long as the largest block written from it, which is 128 bytes
    // in the one-block case.
    const std::string bytes(256, 'x');
    for (auto _ : state) {
        state.PauseTiming();
        auto* b = new cIB;
        for (Long i = 1; i <= kRecords; ++i) b->IB_Add_Blk(i, false, bytes.data(), 0, 38);
        // One element more than there are blocks lets the block number, which starts at 1, serve
        // as the index.
        std::vector<Long> size(size_t(kRecords) + 1, 38);
        state.ResumeTiming();
        for (Long k = 0; k < kRecords; ++k) {
            if (oneBlock) {
                // This is block 32,767. Its length is 2 at k = 0, 128 at k = 63 and 2 again at k =
                // 64.
                b->IB_Add_Blk(kRecords / 2, false, bytes.data(), 0, 2 + 2 * (k % 64));
            } else {
                const Long i = numbers[size_t(k)];
                // The compound assignment stores the new length and passes it on. The numbers hold
                // every block once, so within a pass each block is rewritten a single time, from
                // 38 to 40 bytes.
                b->IB_Add_Blk(i, false, bytes.data(), 0, size[size_t(i)] += 2);
            }
        }
        state.PauseTiming();
        DISP_Obj(b);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_BlockStoreRewriteOneBlockGrowing(benchmark::State& state) { RewriteGrowing(state, true); }
void BM_BlockStoreRewriteRandomGrowing(benchmark::State& state) { RewriteGrowing(state, false); }

// Bars (file 1) link to activities (file 4) through field 27.
cBenchDB* NewSchedule(UInt activities, UInt barsPerActivity) {
    cBenchDB* db = NewDB(4);
    AddFld(db, 4, 2, FldTyp_Txt);
    AddFld(db, 1, 2, FldTyp_Int);
    AddFld(db, 1, 27, FldTyp_Link);
    // The link is registered on the activities file once field 27 exists and before any record is
    // made.
    db->DB_File(4)->File_Link(1, 27);
    for (UInt a = 1; a <= activities; ++a) {
        // The returned number is not used: the loop counter stands for the record, which relies on
        // a new file handing out 1, 2, 3 and so on.
        db->DB_File(4)->File_New_RecID();
        db->DB_Put_Value(4, 2, a, rValue(kText.data(), 0, Long(kText.size() * 2)));
    }
    // The product has to stay below 65,535, since b is a 16-bit UInt and could not pass that limit
    // to end the loop.
    for (UInt b = 1; b <= activities * barsPerActivity; ++b) {
        db->DB_File(1)->File_New_RecID();
        // Consecutive bars share an activity. With 10 bars each, bars 1 to 10 get activity 1, bar
        // 11 gets activity 2 and bar 10,000 gets activity 1,000.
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
            // The request names the bars file, then field 2 of the activities file, with a bar's
            // record number, so the link has to be followed to find the text. The 100,000 reads go
            // through the 10,000 bars ten times.
            db->DB_Get_Value(1, 4, 2, UInt(i % 10000 + 1), true, v);
            total += v.size;
        }
    }
    // The total of the sizes is used only so that the reads cannot be optimised away.
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(state.iterations() * 100000);
    DISP_Obj(db);
}

// Both variants delete all 1,000 activities from a newly built schedule; the flag on the bars'
// link field decides what becomes of the 10,000 bars. The deletions consume the data, so the
// schedule is rebuilt for each pass with the clock stopped.
void DeleteActivities(benchmark::State& state, bool deleteLinked) {
    for (auto _ : state) {
        state.PauseTiming();
        cBenchDB* db = NewSchedule(1000, 10);
        static_cast<cLinkFld*>(db->DB_Fld(1, 27))->LinkFld_Set_DeleteLinked(deleteLinked);
        // One table is shared by all the deletions of a pass and disposed of before the database.
        cIOT* touched = cDB::DB_Build_LkRecTbl();
        state.ResumeTiming();
        for (UInt a = 1; a <= 1000; ++a) db->DB_Delete_Record(4, a, touched, nullptr);
        state.PauseTiming();
        DISP_Obj(touched);
        DISP_Obj(db);
        state.ResumeTiming();
    }
    // Items are activities deleted, so the ten bars behind each of them are part of the cost of
    // one item.
    state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_DeleteActivitiesUnlinkingBars(benchmark::State& state) { DeleteActivities(state, false); }
void BM_DeleteActivitiesWithTheirBars(benchmark::State& state) { DeleteActivities(state, true); }
}  // namespace

BENCHMARK(BM_FillTextAscending)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillTextDescending)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillTextRandom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlockStoreFillAscending)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlockStoreFillDescending)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlockStoreFillRandom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlockStoreRewriteOneBlockGrowing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlockStoreRewriteRandomGrowing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadThroughLink)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteActivitiesUnlinkingBars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteActivitiesWithTheirBars)->Unit(benchmark::kMillisecond);
