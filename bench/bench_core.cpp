// The object stream and the line tables: 1 M mixed primitives written to and read back from a
// memory stream, and the copy of a 65,535-line table.
#include <benchmark/benchmark.h>

#include <cstring>

#include "core/stream/cExpRWBf.h"
#include "core/table/cVLT.h"

namespace {

// At eight primitives a round this makes 125,000 rounds, or 3,750,000 bytes in each direction.
constexpr Long kPrimitives = 1000000;

// One round of eight primitives: 1 + 1 + 2 + 2 + 4 + 4 + 8 + 8 = 30 bytes.
constexpr int kPerRound = 8;
constexpr int kRoundBytes = 30;

// The argument is the stream's block size, 512 or 65,536 bytes. The rates at the end are computed
// from the constants above, so adding or removing a call in the loops means changing kPerRound and
// kRoundBytes too.
void BM_StreamWriteRead1M(benchmark::State& state) {
    const Long blockSize = Long(state.range(0));
    for (auto _ : state) {
        auto* s = new cExpRWBf;
        INIT_NEW_RWBf(s, blockSize, true, MachineType_Native);
        const Rect r{1, 2, 3, 4};
        for (Long i = 0; i < kPrimitives / kPerRound; ++i) {
            s->RWBf_Apnd_Bool(Bool(i & 1));
            // The counter reaches 124,999, so the narrower types wrap: at i = 65,536 the UInt
            // written is 0.
            s->RWBf_Apnd_Char(Char(i));
            s->RWBf_Apnd_Int(Int(i));
            s->RWBf_Apnd_UInt(UInt(i));
            s->RWBf_Apnd_Long(i);
            s->RWBf_Apnd_ULong(ULong(i));
            s->RWBf_Apnd_Double(Double(i) * 0.5);
            s->RWBf_Apnd_Rect(r);
        }
        Long sum = 0;
        // A failed read leaves its variable as it was.
        Bool b = 0;
        Char c = 0;
        Int n16 = 0;
        UInt u16 = 0;
        Long n32 = 0;
        ULong u32 = 0;
        Double d = 0;
        Rect rr{};
        for (Long i = 0; i < kPrimitives / kPerRound; ++i) {
            // The reads must follow the order of the appends exactly, type by type, because each
            // one takes the next bytes of the stream.
            s->RWBf_Get_Bool(b);
            s->RWBf_Get_Char(c);
            s->RWBf_Get_Int(n16);
            s->RWBf_Get_UInt(u16);
            s->RWBf_Get_Long(n32);
            s->RWBf_Get_ULong(u32);
            s->RWBf_Get_Double(d);
            s->RWBf_Get_Rect(rr);
            sum += b + c + n16 + u16 + n32 + Long(u32) + Long(d) + rr.right;
        }
        // Using the sum keeps the compiler from dropping the values that were read.
        benchmark::DoNotOptimize(sum);
        if (s->RWBf_Last_Err() != 0) state.SkipWithError("stream error");
        s->release();
    }
    // The factor 2 counts every primitive once for the write and once for the read.
    state.SetItemsProcessed(state.iterations() * kPrimitives * 2);
    state.SetBytesProcessed(state.iterations() * (kPrimitives / kPerRound) * kRoundBytes * 2);
}
BENCHMARK(BM_StreamWriteRead1M)->Arg(512)->Arg(65536)->Unit(benchmark::kMillisecond);

// Lines are numbered from 1 and each starts with its own number as a UInt, so lineSize must be at
// least 2. Bytes after the first two are not set here.
cVLT* Table65535(Int lineSize) {
    auto* t = new cVLT(lineSize);
    t->Set_NumLines(65535);
    for (Long i = 1; i <= t->mNumLines; ++i) {
        const UInt id = UInt(i);
        std::memcpy(t->L_Ptr(i), &id, sizeof id);
    }
    return t;
}

void BM_CloneTable65535(benchmark::State& state) {
    cVLT* t = Table65535(Int(state.range(0)));
    for (auto _ : state) {
        cObj* copy = t->Clone();
        benchmark::DoNotOptimize(copy);
        copy->release();
    }
    // With 16-byte lines one pass counts 65,535 * 16 = 1,048,560 bytes.
    state.SetBytesProcessed(state.iterations() * int64_t(t->mNumLines) * t->mSizeLine);
    t->release();
}
BENCHMARK(BM_CloneTable65535)->Arg(2)->Arg(16)->Unit(benchmark::kMicrosecond);

// The generic deep copy through a memory stream, for comparison with the table's direct copy.
void BM_CloneTable65535ThroughStream(benchmark::State& state) {
    cVLT* t = Table65535(Int(state.range(0)));
    for (auto _ : state) {
        // The qualified name bypasses virtual dispatch and runs the base class's Clone, where the
        // benchmark above calls it through the table's own type.
        cObj* copy = t->cObj::Clone();
        if (!copy) state.SkipWithError("clone failed");
        benchmark::DoNotOptimize(copy);
        DISP_Obj(copy);
    }
    state.SetBytesProcessed(state.iterations() * int64_t(t->mNumLines) * t->mSizeLine);
    t->release();
}
BENCHMARK(BM_CloneTable65535ThroughStream)->Arg(2)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
