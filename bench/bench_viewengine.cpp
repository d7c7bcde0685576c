// Command dispatch: the lookup of a command id (isValidCommandID and the map lookup that
// executeCommand makes) over the 249 registered ids and 1,000 unregistered ones, and a sweep
// of all 249 updateCommand calls through a chain of four handlers that override nothing.
// Goals: under 50 ns a lookup, under 50 us a sweep.
// Text editing: breaking a 2,000-character note into lines in a 300-pixel box with the tests'
// pinned font (DejaVu Sans 12), and typing one character in its middle with the line breaks
// kept up to date. Goal: under 1 ms each.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "core/text/cStr.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/command/cCommandMap.h"
#include "viewengine/text/cTxtEdit.h"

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

// Before any text is laid out: fontconfig reads only the tests' own configuration.
const bool kFontsPinned = [] {
    ::setenv("FONTCONFIG_FILE", VANTREL_SOURCE_DIR "/tests/graphics/data/fonts.conf", 1);
    return true;
}();

// Words of 1 to 10 letters separated by spaces, a paragraph break about every 400 characters.
cStr NoteText(Long length) {
    std::u16string text;
    ULong seed = 2024;
    while (Long(text.size()) < length) {
        seed = seed * 1103515245u + 12345u;
        const int letters = 1 + int((seed >> 16) % 10);
        for (int k = 0; k < letters; ++k) text.push_back(char16_t(u'a' + (seed >> (k + 3)) % 26));
        text.push_back(text.size() % 400 < 11 ? u'\r' : u' ');
    }
    text.resize(size_t(length));
    cStr s;
    s.Str_Cpy_Data(reinterpret_cast<const char*>(text.data()), 0, Long(text.size() * 2), cStr::kKindUTF16);
    return s;
}

// A note field's engine: word wrap (over-long words split) in a 300-pixel box.
struct NoteEditor {
    ZOV::BitmapQuartzDrawingContext context{ZOV::Rectangle(0, 0, 320, 40), nullptr};
    cStr text = NoteText(2000);
    cTxtEdit* edit;
    NoteEditor() {
        rTInfo attrs;
        attrs.font = 0;
        attrs.size = 12;
        attrs.hAlign = -1;
        edit = new cTxtEdit(context, attrs, Rect{0, 0, 2000, 300}, Rect{11, 2, 4, 2}, 15, 11, 1, &text);
    }
    ~NoteEditor() { DISP_Obj(edit); }
};

void BM_BreakNoteIntoLines(benchmark::State& state) {
    NoteEditor note;
    const rTInfo attrs = note.edit->TxtEdit_TInfo();
    for (auto _ : state) {
        // New attributes: the text is measured again, not only broken.
        note.edit->TxtEdit_Set_TInfo(attrs);
        note.edit->TxtEdit_CalcLineBreaks();
        benchmark::DoNotOptimize(note.edit->TxtEdit_NumLines());
    }
    state.counters["lines"] = note.edit->TxtEdit_NumLines();
}
BENCHMARK(BM_BreakNoteIntoLines)->Unit(benchmark::kMillisecond);

// One character typed in the middle; the backspace that takes it out again is not timed.
void BM_TypeInTheMiddleOfANote(benchmark::State& state) {
    NoteEditor note;
    const cTxtEdit::rCharPos middle{1000, 0};
    for (auto _ : state) {
        state.PauseTiming();
        note.edit->TxtEdit_SetSel(1, middle, middle);
        state.ResumeTiming();
        note.edit->TxtEdit_Char(UInt('x'));
        state.PauseTiming();
        note.edit->TxtEdit_DeleteKey(8);
        state.ResumeTiming();
    }
    state.counters["lines"] = note.edit->TxtEdit_NumLines();
}
BENCHMARK(BM_TypeInTheMiddleOfANote)->Unit(benchmark::kMillisecond);

}  // namespace
