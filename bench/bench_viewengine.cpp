// Command dispatch: the lookup of a command id (isValidCommandID and the map lookup that
// executeCommand makes) over the 249 registered ids and 1,000 unregistered ones, and a sweep
// of all 249 updateCommand calls through a chain of four handlers that override nothing.
// Goals: under 50 ns a lookup, under 50 us a sweep.
#include <benchmark/benchmark.h>

#include <vector>

#include "viewengine/command/CommandHandler.h"
#include "viewengine/command/cCommandMap.h"

namespace {

std::vector<ULong> RegisteredIds() {
    std::vector<ULong> ids;
    for (size_t i = 0; i < CommandNames_Count(); ++i) ids.push_back(CommandNames_Table()[i].id);
    return ids;
}

// Four printable characters spread over the id space, none of them a command.
std::vector<ULong> UnregisteredIds() {
    std::vector<ULong> ids;
    ULong seed = 12345;
    while (ids.size() < 1000) {
        seed = seed * 1103515245u + 12345u;
        ULong id = 0;
        for (int k = 0; k < 4; ++k) id = (id << 8) | ULong(' ' + ((seed >> (k * 7)) % 95));
        if (!CommandHandler::isValidCommandID(id)) ids.push_back(id);
    }
    return ids;
}

void BM_IsValidCommandID(benchmark::State& state, bool registered) {
    const std::vector<ULong> ids = registered ? RegisteredIds() : UnregisteredIds();
    for (auto _ : state)
        for (ULong id : ids) benchmark::DoNotOptimize(CommandHandler::isValidCommandID(id));
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(ids.size()));
}
BENCHMARK_CAPTURE(BM_IsValidCommandID, registered249, true);
BENCHMARK_CAPTURE(BM_IsValidCommandID, unregistered1000, false);

// The lookup executeCommand makes before it calls the operation.
void BM_MapLookup(benchmark::State& state, bool registered) {
    const std::vector<ULong> ids = registered ? RegisteredIds() : UnregisteredIds();
    const cCommandMap& map = CommandHandler::CommandDispatchMap();
    for (auto _ : state)
        for (ULong id : ids) benchmark::DoNotOptimize(map.Find(id));
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(ids.size()));
}
BENCHMARK_CAPTURE(BM_MapLookup, registered249, true);
BENCHMARK_CAPTURE(BM_MapLookup, unregistered1000, false);

// A link of the chain that only knows its successor.
class cPassingHandler : public CommandHandler {
public:
    explicit cPassingHandler(CommandHandler* next) : mNext(next) {}
    CommandHandler* nextCommandHandler() const override { return mNext; }

private:
    CommandHandler* mNext;
};

void BM_UpdateSweep(benchmark::State& state) {
    cPassingHandler application(nullptr);
    cPassingHandler document(&application);
    cPassingHandler window(&document);
    cPassingHandler view(&window);
    const std::vector<ULong> ids = RegisteredIds();
    for (auto _ : state) {
        for (ULong id : ids) {
            bool checked = false, enabled = false;
            benchmark::DoNotOptimize(view.updateCommand(id, checked, enabled, nullptr));
            benchmark::DoNotOptimize(enabled);
        }
    }
}
BENCHMARK(BM_UpdateSweep)->Unit(benchmark::kMicrosecond);

}  // namespace
