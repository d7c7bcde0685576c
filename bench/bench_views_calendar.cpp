// The calendar view on the engine's generated network of 65,535 bars: rebuilding the per-week bar
// tables with the bars spread over the document's range, and with 10,000 bars crowded into two
// weeks (the stacking of a week is quadratic in its bars at worst), each with the label measures
// kept from the rebuild before and cold; and painting one screen of the calendar.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

#include "BenchNetwork.h"
#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "document/cVPlnDB.h"
#include "document/support/ScheduleGenerator.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "viewengine/host/NullUtilViewHost.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

const bool kCalBenchFontsPinned = [] {
    ::setenv("FONTCONFIG_FILE", VANTREL_SOURCE_DIR "/tests/graphics/data/fonts.conf", 1);
    return true;
}();

class CalBench_Host : public NullUtilViewHost {
public:
    CalBench_Host() : NullUtilViewHost(Rect{0, 0, 1000, 1600}, true) {}
};

enum class CalBench_Spread { kDocumentRange, kTwoWeeks };

struct CalBench {
    CalBench_Host schedHost;
    CalBench_Host calHost;
    cVPlnDB* doc = nullptr;
    cSchedSRpt* report = nullptr;
    cSchedSRE* editor = nullptr;
    cCalendarView* view = nullptr;
    Long bars = 0;
    Long firstDay = 0, lastDay = 0;
};

// The generated network, every bar on its own activity row at levels 1 to 4, scheduled as a new
// document is; with kTwoWeeks its bars are then put into the two weeks from the week of the
// project start, each one to five days long.
CalBench* CalBench_Make(Long bars, CalBench_Spread spread) {
    if (!BenchNetwork_SetUpProcess()) return nullptr;
    auto* b = new CalBench;
    b->bars = bars;
    if (!BenchNetwork_Generate(bars, b->doc, b->report)) return nullptr;
    BenchNetwork_ShowActivityRows(b->doc, b->report, bars);
    if (spread == CalBench_Spread::kTwoWeeks) {
        std::mt19937 random(11);
        std::uniform_int_distribution<int> startDay(0, 9), length(0, 4);
        // From the first day of the week that holds the project start.
        const Long start = ScheduleGenerator::kProjectStartDay;
        const Long base =
            start - (cDateTime::DateTime_WeekDay_From_DayNum(start) + 7 - cDateTime::mStartDayOfWeek) % 7;
        for (Long i = 1; i <= bars; ++i) {
            const UInt bar = UInt(i);
            const rMoment start(base + startDay(random), 480);
            const rMoment finish(start.day + length(random), 1020);
            b->doc->setScheduledStartMoment(bar, start);
            b->doc->setScheduledFinishMoment(bar, finish);
            b->doc->setRevisedStartMoment(bar, start);
            b->doc->setRevisedFinishMoment(bar, finish);
        }
    }
    b->firstDay = MaxL;
    b->lastDay = NilL;
    for (Long i = 1; i <= bars; ++i) {
        rMoment s, f;
        b->doc->getScheduledStartMoment(UInt(i), s);
        b->doc->getScheduledFinishMoment(UInt(i), f);
        if (!s.isEmpty()) b->firstDay = std::min(b->firstDay, s.day);
        if (!f.isEmpty()) b->lastDay = std::max(b->lastDay, f.day);
    }
    b->editor = MakeScheduleEditor(b->schedHost, b->doc, b->report);
    b->view = new cCalendarView(b->calHost, b->editor);
    b->view->Util_Show(false);
    return b;
}

// The whole range, however many week rows it takes: the tables do not depend on the rows
// fitting the body.
void CalBench_Show_Whole_Range(CalBench* b) {
    cCalViewProp& props = *b->view->CalViewUtil_ActiveProps();
    if (props.mRangeStart == b->firstDay && props.mRangeFinish == b->lastDay) return;
    props.mRangeStart = b->firstDay;
    props.mRangeFinish = b->lastDay;
    b->view->CalViewUtil_Set_ScrollOffsets(0, 0);
    b->view->CalViewUtil_Calc_RowsCols(true, true);
    std::fprintf(stderr, "%ld bars over days %ld to %ld: %ld week rows\n", long(b->bars), long(b->firstDay),
                 long(b->lastDay), long(props.RowCount()));
}

CalBench* CalBench_For(Long bars, CalBench_Spread spread) {
    static std::map<std::pair<Long, int>, CalBench*> made;
    const auto key = std::make_pair(bars, int(spread));
    auto it = made.find(key);
    if (it == made.end()) it = made.emplace(key, CalBench_Make(bars, spread)).first;
    return it->second;
}

void CalBench_Rebuild(benchmark::State& state, CalBench_Spread spread) {
    CalBench* b = CalBench_For(Long(state.range(0)), spread);
    if (!b) {
        state.SkipWithError("no document");
        return;
    }
    CalBench_Show_Whole_Range(b);
    // Cold: the label measures kept between rebuilds are dropped first, as after opening.
    const bool cold = state.range(1) != 0;
    for (auto _ : state) {
        if (cold) b->view->mLabelMeasures.reset();
        b->view->BuildBarTables();
    }
    Long entries = 0, shown = 0, largest = 0;
    for (const cCalendarView::WeekBarAreas& week : b->view->CalViewUtil_WeekBarAreas()) {
        entries += Long(week.size());
        largest = std::max<Long>(largest, Long(week.size()));
        for (const auto& [id, a] : week) {
            (void)id;
            shown += a.mShown ? 1 : 0;
        }
    }
    state.counters["weeks"] = double(b->view->CalViewUtil_WeekBarAreas().size());
    state.counters["entries"] = double(entries);
    state.counters["shown"] = double(shown);
    state.counters["largest_week"] = double(largest);
}

// Every bar of the network in the weeks it touches over the whole range.
void BM_CalendarRebuildBarTables(benchmark::State& state) {
    CalBench_Rebuild(state, CalBench_Spread::kDocumentRange);
}
BENCHMARK(BM_CalendarRebuildBarTables)
    ->Args({65535, 0})
    ->Args({65535, 1})
    ->ArgNames({"bars", "cold"})
    ->Unit(benchmark::kMillisecond);

// 10,000 bars in two weeks: thousands of bars stacked in each week row, most of them pushed past
// the row's height limit.
void BM_CalendarRebuildCrowdedBarTables(benchmark::State& state) {
    CalBench_Rebuild(state, CalBench_Spread::kTwoWeeks);
}
BENCHMARK(BM_CalendarRebuildCrowdedBarTables)
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->ArgNames({"bars", "cold"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

// ---- One screen of the calendar ----
// Six week rows at the default sizes painted into a 1,600 x 1,000 bitmap, at the first, a middle
// and the last shown weeks of the network of 65,535 bars. The body holds at most 28,000 pixels
// of week rows, so the calendar shows the weeks from the project start that fit (212 at the
// default row height); the first of them are the network's busiest (hundreds of bars a week),
// the later ones hold a few dozen each. Goal: under 8 ms a frame. The counters are per frame:
// the week rows walked and the bar pieces loaded and painted.

namespace {

void BM_CalendarPaintScreen(benchmark::State& state) {
    CalBench* b = CalBench_For(65535, CalBench_Spread::kDocumentRange);
    if (!b) {
        state.SkipWithError("no document");
        return;
    }
    cCalendarView& v = *b->view;
    cCalViewProp& props = *v.CalViewUtil_ActiveProps();
    if (props.mRangeStart != ScheduleGenerator::kProjectStartDay) {
        v.CalViewUtil_Set_ScrollOffsets(0, 0);
        props.ResizeCalendarBodyHeight(ScheduleGenerator::kProjectStartDay, b->lastDay, 132);
    }
    const Long rows = props.RowCount();
    const Long top = state.range(0) == 0 ? 0 : state.range(0) == 1 ? rows / 2 : std::max<Long>(0, rows - 6);
    v.CalViewUtil_Set_ScrollOffsets(0, Int(-top * props.mRowHeight));
    v.CalViewUtil_VDate(false);
    ZOV::BitmapQuartzDrawingContext ctx(ZOV::Rectangle(0, 0, 1600, 1000), nullptr);
    ctx.beginDrawing();
    v.drawContentInContext(ctx);
    v.CalViewUtil_Reset_Draw_Counters();
    for (auto _ : state) v.drawContentInContext(ctx);
    const double frames = double(std::max<int64_t>(1, int64_t(state.iterations())));
    state.counters["rows"] = double(v.CalViewUtil_Draw_Counters().rows) / frames;
    state.counters["pieces"] = double(v.CalViewUtil_Draw_Counters().entries) / frames;
    state.counters["first_row"] = double(v.mFirstVisibleRow);
    state.counters["weeks"] = double(rows);
}
BENCHMARK(BM_CalendarPaintScreen)->DenseRange(0, 2)->ArgName("at")->Unit(benchmark::kMillisecond);

}  // namespace
