// Reading a generated document of 10,000 bars with links and 40 custom fields (20 number fields
// of the bars, 20 text fields of the activities, each with a value in every record) written in
// the version-9 layout, which converts it, beside reading the same document written now.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/IBuiltInContentHost.h"
#include "document/cVPlnDB.h"
#include "document/support/ScheduleGenerator.h"
#include "package/InstallPackageHosts.h"
#include "package/OldDocFixture.h"
#include "package/RegisterPackageObjTypes.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;

constexpr Long kBars = 10000;

struct Images {
    std::vector<char> old, current;
    size_t links = 0;
};

// The images are built on the first call and kept in a function static, so both benchmarks read
// the same document. Every early return hands back whatever has been filled so far, and an image
// left empty is what ReadImage reports as an error.
const Images& Built() {
    static const Images images = [] {
        Images im;
        if (!ScheduleGenerator_SetUpProcess(VANTREL_SOURCE_DIR "/resources")) return im;
        RegisterPackageObjTypes();
        InstallPackageHosts();
        ScheduleGeneratorOptions options;
        options.shape = ScheduleShape::kNetwork;
        options.bars = kBars;
        RetainPointer<cVPlnDB> doc = ScheduleGenerator(options).build();
        if (!doc || !BuiltInContentHost_Get()) return im;
        // The conversion works through the view models, which a generated document lacks.
        BuiltInContentHost_Get()->buildScheduleViewModel(*doc);
        BuiltInContentHost_Get()->buildResourceViewModel(*doc);
        // The links are collected while the document still has its current schema; WriteOldDoc
        // takes them as an argument of its own.
        const std::vector<olddoc::rOldLink> links = olddoc::CurrentLinks(doc.get());
        im.links = links.size();
        olddoc::MakeOldSchema(doc.get());
        // The 20 passes give the bars fields 29 to 48 and the activities fields 9 to 28. The two
        // fill loops below use the same offsets and must change with these.
        for (UInt i = 0; i < 20; ++i) {
            olddoc::AddOldField(doc.get(), kBarsFile, UInt(29 + i), FldTyp_Dbl);
            olddoc::AddOldField(doc.get(), kActivitiesFile, UInt(9 + i), FldTyp_Txt);
        }
        cFileObj* bars = doc->DB_File(kBarsFile);
        cFileObj* acts = doc->DB_File(kActivitiesFile);
        // UInt is 16 bits wide, so a highest record of 65,535 would keep the second test true for
        // ever; the test for 0 ends the loop when the counter wraps.
        for (UInt r = 1; r != 0 && r <= bars->File_Highest_RecID(); ++r) {
            if (bars->File_Record_Free(r, nullptr)) continue;
            // The values differ by record and field: bar 3 gets 3.0 in field 29 and 22.0 in field
            // 48.
            for (UInt i = 0; i < 20; ++i) doc->DB_Set_Double(kBarsFile, UInt(29 + i), r, Double(r + i));
        }
        const cStr text("note");
        for (UInt r = 1; r != 0 && r <= acts->File_Highest_RecID(); ++r) {
            if (acts->File_Record_Free(r, nullptr)) continue;
            for (UInt i = 0; i < 20; ++i)
                doc->DB_Put_ValueStr(kActivitiesFile, UInt(9 + i), r, nullptr, &text);
        }
        im.old = olddoc::WriteOldDoc(doc.get(), 6, links);
        // The same document read once converts it; written again it is the current format.
        Int err = 0;
        RetainPointer<cVPlnDB> converted = RetainPointer<cVPlnDB>::Adopt(olddoc::ReadOldDoc(im.old, &err));
        // The old image is already filled at this point, so a failed conversion stops only
        // BM_ReadCurrent.
        if (!converted) return im;
        auto s = RetainPointer<cRWBf>::Adopt(NewMemStream());
        // The version has to go into the stream ahead of the object, and the image is kept only if
        // both appends return 0.
        if (s->RWBf_Apnd_Version() == 0 && converted->Obj_ApndTo_RWBf(s.get()) == 0)
            im.current = Written(s.get());
        return im;
    }();
    return images;
}

void ReadImage(benchmark::State& state, const std::vector<char>& bytes) {
    if (bytes.empty()) {
        state.SkipWithError("the document could not be generated or written");
        return;
    }
    for (auto _ : state) {
        Int err = 0;
        // Each pass opens a new stream over the bytes and reads into a new document, so the time
        // includes creating and releasing both.
        auto s = RetainPointer<cRWBf>::Adopt(StreamOver(bytes, true));
        auto* doc = static_cast<cVPlnDB*>(s->RWBf_Get_Obj(new cVPlnDB));
        err = s->RWBf_Last_Err();
        if (!doc || err) {
            state.SkipWithError("the read failed");
            if (doc) doc->release();
            return;
        }
        doc->release();
    }
    state.counters["links"] = double(Built().links);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

// The argument is evaluated before ReadImage starts its loop, which keeps generating and writing
// the document out of the measured time.
void BM_ReadVersion9(benchmark::State& state) { ReadImage(state, Built().old); }
void BM_ReadCurrent(benchmark::State& state) { ReadImage(state, Built().current); }

}  // namespace

BENCHMARK(BM_ReadVersion9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCurrent)->Unit(benchmark::kMillisecond);
