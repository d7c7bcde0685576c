// The application shell's small, frequent work: one heartbeat tick with no window open (twelve
// a second), the object factory's answer for a tag (every stored object read), and the update
// request's address with its escaped fields.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "core/RegisterCoreObjTypes.h"
#include "core/appdata/IAppDataStore.h"
#include "core/obj/cObj.h"
#include "database/RegisterDatabaseObjTypes.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/app/cVPlnApp.h"
#include "shell/update/CurlURLFetcher.h"

namespace {

struct Fixture {
    Fixture() {
        ::setenv("VANTREL_DATA_DIR", VANTREL_SOURCE_DIR, 1);
        ::setenv("VANTREL_DEBUG_LOG", "0", 1);
        plat::SetBackend(&backend);
        AppDataStoreHost_Set(&store);
        RegisterCoreObjTypes();
        RegisterDatabaseObjTypes();
        app = std::make_unique<cVPlnApp>(nullptr);
    }
    plat::HeadlessBackend backend;
    cMemAppDataStore store;
    std::unique_ptr<cVPlnApp> app;
};

Fixture* gFixture = nullptr;

Fixture& F() {
    if (!gFixture) {
        gFixture = new Fixture;
        // The application object goes before the event loop's own statics.
        std::atexit([] {
            delete gFixture;
            gFixture = nullptr;
        });
    }
    return *gFixture;
}

void BM_HeartbeatTick(benchmark::State& state) {
    cVPlnApp& app = *F().app;
    for (auto _ : state) app.timedActivity();
}
BENCHMARK(BM_HeartbeatTick);

void BM_FactoryTag(benchmark::State& state) {
    cVPlnApp& app = *F().app;
    for (auto _ : state) {
        cObj* obj = app.UApp_Obj_From_ObjType(nullptr, Int(state.range(0)));
        benchmark::DoNotOptimize(obj);
        if (obj) obj->release();
    }
}
BENCHMARK(BM_FactoryTag)->Arg(108)->Arg(10)->Arg(327);

void BM_UpdateRequestURL(benchmark::State& state) {
    CurlURLFetcher fetcher;
    fetcher.setURL("https://updates.example.invalid/check");
    for (const char* key : {"ip", "lang", "login", "major", "minor", "os", "ver"})
        fetcher.addField(key, "Debian GNU/Linux - 12 & more");
    for (auto _ : state) benchmark::DoNotOptimize(fetcher.RequestURL());
}
BENCHMARK(BM_UpdateRequestURL);

}  // namespace
