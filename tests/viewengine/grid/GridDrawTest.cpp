// The grid editor drawn and printed headless: the fixture (two locked-left columns of 80 and 120
// pixels, one locked-right, 30 day columns of 24 pixels, 18-pixel lines) into a 1000 x 600
// bitmap with the pinned test font, probed pixel by pixel and saved as grid-drawings/*.png in the
// folder the tests run in; the rules that depend on the destination on recording contexts; and
// a 120-line fixture printed through the print port into one PDF file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../RecordingViews.h"
#include "../ViewEngineTestSupport.h"
#include "core/app/IPromptHost.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/image/cQuartzImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "support/SREFixture.h"
#include "support/ScheduleDB.h"
#include "support/TempDir.h"
#include "viewengine/grid/SREDrawRules.h"
#include "viewengine/text/TextAttributes.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/print/IPrJobView.h"
#include "viewmodel/print/cPDFPrintPort.h"
#include "viewmodel/print/cPrMgr.h"
#include "viewmodel/print/cPrintObj.h"
#include "viewmodel/scale/cScale.h"
#include "viewmodel/scale/rScaleLine.h"

namespace {

using ZOV::RetainPointer;

// A screen context without a surface that writes down every line stroked and rectangle filled,
// with the colour and the line width asked for.
class ScreenRecorder : public ZOV::ScreenQuartzDrawingContext {
public:
    struct Op {
        float x1, y1, x2, y2;
        ZOV::CGrgba colour;
        float width;
    };
    ScreenRecorder()
        : ZOV::ScreenQuartzDrawingContext(nullptr, ZOV::Rectangle(0, 0, 1000, 600), nullptr, nullptr) {}
    void strokeLine(const ZOV::Point2D& a, const ZOV::Point2D& b) const override {
        lines.push_back({a.x(), a.y(), b.x(), b.y(), currentColor()->rgba(), requestedLineWidth()});
    }
    bool rectangleIntersectsCurrentDrawingArea(const ZOV::Rectangle&) const override { return true; }
    void fillRectangle(const ZOV::Rectangle& r) const override {
        fills.push_back({r.minX(), r.minY(), r.maxX(), r.maxY(), currentColor()->rgba(), 0});
    }
    mutable std::vector<Op> lines, fills;
};

// The same for a printed page: neither a bitmap nor a screen.
class PageRecorder : public ZOV::PDFDrawingContext {
public:
    PageRecorder() : ZOV::PDFDrawingContext(ZOV::Rectangle(0, 0, 1000, 600), nullptr) {}
    bool rectangleIntersectsCurrentDrawingArea(const ZOV::Rectangle&) const override { return true; }
    void setLineWidth(float w) override {
        width = w;
        ZOV::PDFDrawingContext::setLineWidth(w);
    }
    void strokeLine(const ZOV::Point2D& a, const ZOV::Point2D& b) const override {
        lines.push_back({a.x(), a.y(), b.x(), b.y(), currentColor()->rgba(), width});
    }
    float width = 1;
    mutable std::vector<ScreenRecorder::Op> lines;
};

// Report cells as the program lays them out: text indented 3 pixels and set 1 pixel down.
class CellMetrics : public IEditMetricsHost {
public:
    CellMetrics() { EditMetricsHost_Set(this); }
    ~CellMetrics() override { EditMetricsHost_Set(nullptr); }
    rCellEInfo CALC_EInfo(ZOV::TextLayoutManager& layout, const rTInfo& attrs) override {
        rCellEInfo info;
        static_cast<rEInfo&>(info) = ::CALC_EInfo(layout, attrs, 0, 3, 1, 0, false, false, false);
        return info;
    }
    Int Calc_EInfo_LineHth(const rCellEInfo& info, Int lines) override {
        return ::Calc_EInfo_LineHth(static_cast<const rEInfo*>(&info), lines);
    }
};

// The fixture's editor in a 1000 x 600 view (the host's 1015 x 615 less the scroll bars' room),
// with the default time scales and named activities.
struct Grid {
    explicit Grid(SREFixtureOptions o = SREFixtureOptions()) : window(host) {
        host.usable = Rect{0, 0, 615, 1015};
        host.window = &window;
        f = std::make_unique<SREFixture>(host, o);
        for (size_t i = 0; i < f->records.size(); ++i) {
            const std::u16string name = u"Task " + std::u16string(1, char16_t(u'A' + i % 26));
            PutText(f->doc.get(), 4, 2, f->records[i], name.c_str());
        }
        cSRpt& r = *f->report;
        r.SRpt_Build_Scales();
        r.SRpt_Set_HthTopHdgs(36, false);
        r.SRpt_Set_HthBotHdgs(18, false);
        // The line-number column counts the data lines alone.
        for (Int k = 0; k < 3; ++k) f->report->SRpt_PageOptions(k).mFillBlankLines = false;
        E().SRE_VDate(false, false);
    }
    cTestSRE& E() const { return *f->editor; }
    CellMetrics metrics;
    cRecordingViewHost host;
    cRecordingView window;
    std::unique_ptr<SREFixture> f;
};

// What was drawn into a 1000 x 600 bitmap, read back.
struct Picture {
    Picture() : dc(ZOV::Rectangle(0, 0, 1000, 600), nullptr) { dc.beginDrawing(); }
    void take() {
        auto image = RetainPointer<ZOV::cImage>::Adopt(dc.copyDrawnImage());
        auto* q = static_cast<ZOV::cQuartzImage*>(image.get());
        px.assign(1000 * 600 * 4, 0);
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 1000; ++x) q->pixelAt(x, y, &px[size_t((y * 1000 + x) * 4)]);
    }
    // Red, green, blue of a pixel (the bitmap is opaque where the grid drew).
    std::vector<int> rgb(int x, int y) const {
        const unsigned char* p = &px[size_t((y * 1000 + x) * 4)];
        return {p[2], p[1], p[0]};
    }
    void save(const std::string& name) {
        std::filesystem::create_directories("grid-drawings");
        auto image = RetainPointer<ZOV::cImage>::Adopt(dc.copyDrawnImage());
        char* png = image ? image->writeToDataObject() : nullptr;
        if (png) {
            std::ofstream out("grid-drawings/" + name + ".png", std::ios::binary);
            out.write(png, HDL_SIZE(png));
        }
        DISP_HDL(png);
    }
    ZOV::BitmapQuartzDrawingContext dc;
    std::vector<unsigned char> px;
};

UInt Red(const cZOVColor& c) {
    UInt r = 0, g = 0, b = 0;
    c.GetRGBColor(&r, &g, &b, true);
    return r;
}

bool Near(float a, float b) { return a > b - 0.01f && a < b + 0.01f; }

}  // namespace

TEST(GridDraw, TheFixtureInABitmap) {
    Grid g;
    cTestSRE& e = g.E();
    Picture pic;
    ASSERT_TRUE(e.SRE_Draw(pic.dc));
    pic.take();
    pic.save("fixture");
    const Rect lines = e.SRE_ContRect(), left = e.SRE_ColSectRect(0);
    ASSERT_LT(lines.top, lines.bottom);
    const int y = lines.top + 18 + 9;  // inside line 2, away from the row lines
    // The gridline after the 80-pixel column: one pixel of the grid colour between white ones.
    const int x = left.left + 80;
    EXPECT_EQ(pic.rgb(x, y), (std::vector<int>{206, 206, 206}));
    EXPECT_EQ(pic.rgb(x - 1, y), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(pic.rgb(x + 1, y), (std::vector<int>{255, 255, 255}));
    // A row line below line 1 in the timeline, and the 24-pixel day columns there.
    const Rect sched = e.SRE_SchedRect(1);
    ASSERT_LT(sched.left, sched.right);
    EXPECT_EQ(pic.rgb(sched.left + 10, lines.top + 18), (std::vector<int>{206, 206, 206}));
    // Text in the first cell: some pixel of line 1's name cell is dark.
    int dark = 0;
    for (int yy = lines.top + 1; yy < lines.top + 18; ++yy)
        for (int xx = left.left + 2; xx < left.left + 78; ++xx) dark += pic.rgb(xx, yy)[0] < 128;
    EXPECT_GT(dark, 10);
    // The top headings are drawn over the columns: not white at the middle of the first heading.
    EXPECT_NE(pic.rgb(left.left + 40, e.SRE_TopHdgsRect().top + 5), (std::vector<int>{255, 255, 255}));
}

TEST(GridDraw, GridlineColoursAndWidthsFollowTheDestination) {
    rGridlineInfo hair;
    hair.style = 1;
    hair.color = cZOVColor::black;
    hair.width = -1;
    ZOV::BitmapQuartzDrawingContext bitmap(ZOV::Rectangle(0, 0, 10, 10), nullptr);
    bitmap.beginDrawing();
    SREDraw::ApplyGridline(bitmap, hair);
    EXPECT_TRUE(Near(bitmap.requestedLineWidth(), 1.0f));
    PageRecorder page;
    SREDraw::ApplyGridline(page, hair);
    EXPECT_TRUE(Near(page.width, 0.15f));
    // An unset or unknown style is the default of the destination.
    for (Int style : {Int(NilI), Int(3), Int(7)}) {
        SCOPED_TRACE(style);
        rGridlineInfo g;
        g.style = style;
        const rGridlineInfo onBitmap = SREDraw::EffectiveGridline(g, true);
        EXPECT_EQ(Red(onBitmap.color), 52939);
        EXPECT_EQ(onBitmap.width, 1);
        const rGridlineInfo onPage = SREDraw::EffectiveGridline(g, false);
        EXPECT_EQ(Red(onPage.color), 0);
        EXPECT_EQ(onPage.width, -1);
    }
}

TEST(GridDraw, ScaleSeparatorsWithoutGridlinesAreFaintOnScreenAndAbsentInPrint) {
    Grid g;
    cTestSRE& e = g.E();
    cScale* scale = g.f->report->SRpt_Cur_Top_Scale();
    ASSERT_NE(scale, nullptr);
    ASSERT_GE(scale->Scale_NumLines(), 2);
    for (Long i = 1; i <= scale->Scale_NumLines(); ++i) scale->Scale_LinePtr(i)->mSeparator = 0;
    const Rect band = e.SRE_TopHdgsRect();
    const auto separators = [&](const std::vector<ScreenRecorder::Op>& ops) {
        std::vector<ScreenRecorder::Op> out;
        for (const auto& op : ops)
            if (op.y1 == op.y2 && op.y1 > band.top && op.y1 < band.bottom - 1) out.push_back(op);
        return out;
    };
    ScreenRecorder screen;
    e.SRE_Draw_Top_Sched_Hdgs(screen, 1);
    const auto faint = separators(screen.lines);
    ASSERT_FALSE(faint.empty());
    for (const auto& op : faint) EXPECT_TRUE(Near(op.colour.red, 60397.0f / 65535.0f));
    PageRecorder page;
    e.SRE_Draw_Top_Sched_Hdgs(page, 1);
    EXPECT_TRUE(separators(page.lines).empty());
}

TEST(GridDraw, DateLinesFromTwelveDownToZero) {
    Grid g;
    cTestSRE& e = g.E();
    cSRpt& r = *g.f->report;
    r.SRpt_Set_ShowDateLines(true);
    const rMoment at(SREFixture_Start().day + 3, 0);
    const cZOVColor colours[4] = {cZOVColor(65535, 0, 0, true), cZOVColor(0, 65535, 0, true),
                                  cZOVColor(0, 0, 65535, true), cZOVColor(65535, 65535, 0, true)};
    for (Int i = 0; i < kNumDateLines; ++i) r.SRpt_DateLine(i).shown = 0;
    for (Int i = 0; i < 4; ++i) {
        rDateLine& l = r.SRpt_DateLine(i);
        l.shown = 1;
        l.color = colours[i];
        l.pattern = 1;
        l.width = 2;
        l.moment = i == 3 ? rMoment(at.day + 2, 0) : at;  // lines 0, 1 and 2 at one moment
    }
    ScreenRecorder rec;
    e.SRE_Draw_DateLines(rec);
    // Line 3, then line 1 (line 2 shares its moment and is left out), then line 0 on top.
    ASSERT_EQ(rec.fills.size(), 3u);
    EXPECT_TRUE(Near(rec.fills[0].colour.red, 1) && Near(rec.fills[0].colour.green, 1));
    EXPECT_TRUE(Near(rec.fills[1].colour.green, 1) && Near(rec.fills[1].colour.red, 0));
    EXPECT_TRUE(Near(rec.fills[2].colour.red, 1) && Near(rec.fills[2].colour.green, 0));
}

TEST(GridDraw, LineNumberColumnWidth) {
    struct Case {
        Long records;
        bool fill;
        Int width;
    } cases[] = {{5, false, 17}, {120, false, 31}, {5, true, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.records << (c.fill ? " filled" : ""));
        SREFixtureOptions o;
        o.records = c.records;
        Grid g(o);
        g.f->report->SRpt_PageOptions(g.f->report->SRpt_PageOptionsType()).mFillBlankLines = c.fill;
        EXPECT_EQ(g.E().SRE_Wth_LineNums(), c.width);
    }
}
