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
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/image/cQuartzImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "support/CellEditMetrics.h"
#include "support/LogCapture.h"
#include "support/SREFixture.h"
#include "support/ScheduleDB.h"
#include "support/TempDir.h"
#include "support/TextRecorder.h"
#include "viewengine/grid/SREDrawRules.h"
#include "viewengine/text/TextAttributes.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/print/IPrJobView.h"
#include "viewmodel/print/cHeadFoot.h"
#include "viewmodel/print/cPDFPrintPort.h"
#include "viewmodel/print/cPrMgr.h"
#include "viewmodel/print/cPrintObj.h"
#include "viewmodel/report/rColTL.h"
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
    cCellEditMetrics metrics;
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

// A heading wider than its column wraps at its space onto a second line of the heading, each
// line inside the column, where it was drawn as one line cut at both ends.
TEST(GridDraw, AHeadingWiderThanItsColumnWrapsAtItsSpaces) {
    Grid g;
    cTestSRE& e = g.E();
    cSRpt& r = *g.f->report;
    const UInt id = r.SRpt_ColDisTbl_ColID(1);
    r.SRpt_Set_Column_UseFldName(id, false);
    rColTL* column = r.SRpt_ColID_ColPtr(id);
    ASSERT_NE(column, nullptr);
    ASSERT_NE(column->mHeading, nullptr);
    column->mHeading->Str_Cpy("Scheduled Duration");
    const Rect cell = e.SRE_Cell_Rect(1, 0, 0, 1, 0, NullRect, false, false, false);
    ASSERT_LT(cell.left, cell.right);
    testsupport::TextRecorder dc(1000, 600);
    ASSERT_TRUE(e.SRE_Draw(dc));
    const auto lines = dc.In(cell.left, cell.top, cell.right, cell.bottom);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text.substr(0, 9), "Scheduled");
    EXPECT_EQ(lines[1].text, "Duration");
    for (const auto& l : lines) {
        SCOPED_TRACE(l.text);
        EXPECT_GE(l.x, float(cell.left));
        EXPECT_LE(l.right(), float(cell.right));
        EXPECT_GE(l.top(), float(cell.top) - 0.5f);
        EXPECT_LE(l.bottom(), float(cell.bottom) + 0.5f);
    }
}

// The month the timeline scrolled into shows its label in the part of the month that shows (where
// it fits), not centred on the whole month and cut at the timeline's left edge.
TEST(GridDraw, TheLabelOfAPeriodThatBeganLeftOfTheTimelineShowsInsideIt) {
    SREFixtureOptions o;
    o.dayColumns = 120;
    Grid g(o);
    cTestSRE& e = g.E();
    cScale* scale = g.f->report->SRpt_Cur_Top_Scale();
    ASSERT_NE(scale, nullptr);
    Long months = 0;
    for (Long i = 1; i <= scale->Scale_NumLines(); ++i)
        if (scale->Scale_LinePtr(i)->mKind == kScaleKindMonths) months = i;
    ASSERT_GT(months, 0) << "the day scale has a months line";
    // From 1 May: the timeline begins on 25 May, seven days before the month ends.
    e.SRE_Reset_ColOrigin(3 + 24);
    e.SRE_VDate(false, false);
    const Rect sched = e.SRE_SchedRect(1), band = e.SRE_TopHdgsRect();
    testsupport::TextRecorder dc(1000, 600);
    e.SRE_Draw_Top_Sched_Hdgs(dc, 1);
    std::vector<testsupport::TextRecorder::Line> labels;
    for (const auto& l : dc.In(float(sched.left) - 1000, band.top, sched.right, band.bottom))
        if (l.text.find("2026") != std::string::npos) labels.push_back(l);
    ASSERT_FALSE(labels.empty());
    const auto& may = labels.front();
    EXPECT_GE(may.x, float(sched.left)) << may.text;
    EXPECT_LE(may.right(), float(sched.left + 7 * 24)) << may.text;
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

TEST(GridDraw, AlignmentGridKindsAndSpacingsAreBroughtIntoTheirDomain) {
    struct Case {
        Int kind, expected;
        bool logged;
    } kinds[] = {{1, 1, false}, {2, 2, false}, {3, 3, false}, {4, 4, false},
                 {0, 1, true},  {5, 1, true},  {-7, 1, true}};
    for (const Case& c : kinds) {
        SCOPED_TRACE(c.kind);
        testsupport::LogCapture log;
        EXPECT_EQ(SREDraw::AlignGridKind(c.kind), c.expected);
        EXPECT_EQ(!log.lines().empty(), c.logged);
    }
    struct Step {
        Int spacing, expected;
        bool logged;
    } steps[] = {{10, 10, false}, {1, 1, false}, {0, 1, true}, {-3, 1, true}};
    for (const Step& c : steps) {
        SCOPED_TRACE(c.spacing);
        testsupport::LogCapture log;
        EXPECT_EQ(SREDraw::AlignGridStep(c.spacing, "spacing"), c.expected);
        EXPECT_EQ(!log.lines().empty(), c.logged);
    }
    // Snapping to half lines: the middle of the line.
    Grid g;
    g.f->report->SRpt_Set_SnapToGrid(true);
    Int top = 0, bottom = 0;
    g.E().SRE_Line_TBRect(2, &top, &bottom);
    EXPECT_EQ(g.E().SRE_Get_yGrid_Coord(Int(top + 2), 2, 0, nullptr, 0, 0, 0), (top + bottom) / 2);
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

// The layout's header text lands in the header band and nowhere else; an empty header and
// footer leave the page as it was.
TEST(GridDraw, HeaderAndFooterDrawInTheirBands) {
    Grid g;
    const Rect page{0, 0, 600, 1000}, header{10, 10, 40, 990}, footer{560, 10, 590, 990};
    const auto darkIn = [](const Picture& pic, const Rect& r) {
        int dark = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                dark += pic.px[size_t((y * 1000 + x) * 4 + 2)] < 128 ? 1 : 0;
        return dark;
    };
    {
        Picture pic;
        pic.dc.setColor(ZOV::cColor::white);
        pic.dc.fillRectangle(ZOV::Rectangle(0, 0, 1000, 600));
        g.E().SRE_Draw_HeaderFooter(pic.dc, page, header, footer);
        pic.take();
        EXPECT_EQ(darkIn(pic, page), 0);
    }
    cHeadFoot* hf = g.f->report->SRpt_HeadFoot();
    ASSERT_NE(hf, nullptr);
    rCellContent c = cHeadFoot::HeadFoot_Build_CellContent(0, rCellContent::kText, nullptr);
    c.attrs.size = 14;
    const cStr text("Project Plan");
    hf->HeadFoot_AddCell(&c, 1, kHeadFootHeader, &text);
    Picture pic;
    pic.dc.setColor(ZOV::cColor::white);
    pic.dc.fillRectangle(ZOV::Rectangle(0, 0, 1000, 600));
    g.E().SRE_Draw_HeaderFooter(pic.dc, page, header, footer);
    pic.take();
    EXPECT_GT(darkIn(pic, header), 0);
    EXPECT_EQ(darkIn(pic, footer), 0);
    EXPECT_EQ(darkIn(pic, Rect{40, 0, 560, 1000}), 0);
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

// ---- Pagination and printing ----

namespace {

// US Letter in points with a quarter inch the printer cannot reach.
const Rect kPaper{-18, -18, 774, 594};
const Rect kPage{0, 0, 756, 576};

// An editor that records the reasons its page-option alert is called with.
class cAlertSRE : public cTestSRE {
public:
    using cTestSRE::cTestSRE;
    void SRE_Alert_Invalid_PrintPreviewPageOptions(Long reason) override {
        reasons.push_back(reason);
        cTestSRE::SRE_Alert_Invalid_PrintPreviewPageOptions(reason);
    }
    std::vector<Long> reasons;
};

// Alerts answered at once, counted by (collection, item).
class CountingPrompts : public IPromptHost {
public:
    CountingPrompts() { PromptHost_Set(this); }
    ~CountingPrompts() override { PromptHost_Set(nullptr); }
    void SHOW_OK_ALERT(Long, Long collection, Long item) override {
        shown.push_back(collection * 1000 + item);
    }
    bool SHOW_CAN_ALERT(Long, Long, Long) override { return false; }
    Int QwikBox_SHOW_Variable(const cStr&, const cStr&, Int, Int) override { return 1; }
    bool QwikTips_Show(Long) override { return true; }
    std::vector<Long> shown;
};

void Build(cSRE& e, rPrintOptions options = rPrintOptions{}) {
    Rect paper = kPaper, printable = kPage, page = kPage;
    EXPECT_TRUE(e.SRE_Build_PgBreaks(&paper, &printable, &page, options));
}

// The print job's view of an editor.
class EditorJob : public IPrJobView {
public:
    explicit EditorJob(cSRE& e) : mE(e) {}
    bool Util_PrJob_VDate(Long* flags, Int* steps, Int* collection, Int* index) override {
        return mE.Util_PrJob_VDate(flags, steps, collection, index);
    }
    Long Util_PrJob_NumPages() override { return mE.Util_PrJob_NumPages(); }
    const cFontMap* fontMap() const override { return nullptr; }
    bool Util_PrJob_Draw_Page(ZOV::DrawingContext& dc, Int page, Long* state, bool last) override {
        return mE.Util_PrJob_Draw_Page(dc, page, state, last);
    }
    bool Util_PrJob_WindowTitle(cStr& out) override {
        out.Str_Cpy("Grid");
        return true;
    }

private:
    cSRE& mE;
};

int PdfPageCount(const std::string& file) {
    FILE* p = ::popen(("pdfinfo '" + file + "' 2>/dev/null").c_str(), "r");
    if (!p) return -1;
    std::string out;
    char buf[1024];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    if (::pclose(p) != 0) return -1;
    const size_t at = out.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + 6);
}

}  // namespace

TEST(GridPages, NoPagesUntilPageBreaksAreBuilt) {
    Grid g;
    EXPECT_EQ(g.E().pageCount(), 0);
    Build(g.E());
    EXPECT_GE(g.E().pageCount(), 1);
    g.E().SRE_Disp_PgBreak_Tbls();
    EXPECT_EQ(g.E().pageCount(), 0);
}

// Pages are counted in 32 bits: 3,300 pages down by 20 across is 66,000 pages, for the editor,
// the print job and a header's [Pages] alike.
TEST(GridPages, ALongScheduleCountsMoreThan32767Pages) {
    Grid g;
    Build(g.E());
    g.E().GrowPageBreaks(3300, 20);
    EXPECT_EQ(g.E().pageCount(), 66000);
    EXPECT_EQ(g.E().Util_PrJob_NumPages(), 66000);
    INIT_PrMgr();
    wPrMgr->PrMgr_Set_JobPage(40000, g.E().Util_PrJob_NumPages());
    cHeadFoot headFoot(g.f->report);
    EXPECT_EQ(headFoot.HeadFoot_NumPages(), 66000);
    wPrMgr->PrMgr_Set_JobPage(0, 0);
    g.E().SRE_Disp_PgBreak_Tbls();
}

TEST(GridPages, FitToPagesKeepsTimelineColumnsEvenAndAtLeastFour) {
    struct Case {
        Long dayColumns;
        Int pagesAcross;
        Int width;
    } cases[] = {
        // 575 - 1 - 200 - 100 = 274 across one page for 30 columns: 9, made even.
        {30, 1, 8},
        // Two pages: 1150 - 300 = 850 / 30 = 28.
        {30, 2, 28},
        // 400 columns on one page: below 1, raised to 4.
        {400, 1, 4},
        // No timeline columns: paginated as standard, the width kept.
        {0, 1, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dayColumns << " columns on " << c.pagesAcross);
        SREFixtureOptions o;
        o.dayColumns = c.dayColumns;
        Grid g(o);
        cSRpt& r = *g.f->report;
        if (c.dayColumns == 0) r.SRpt_Set_Sched_ColWth(24, false);
        r.SRpt_Set_PageOptionsType(2);
        rPrintPreviewPageOptions& opts = r.SRpt_PageOptions(2);
        opts.mMargins = Rect{0, 0, 0, 0};
        opts.mRepeatLLckCols = opts.mRepeatRLckCols = false;
        opts.mPageFlags = UInt((opts.mPageFlags & ~kPageFlag_PagesAcrossMask & ~kPageFlag_LineNumbers) |
                               (UInt(c.pagesAcross) << kPageFlag_PagesAcrossShift));
        Build(g.E());
        EXPECT_EQ(r.SRpt_Sched_ColWth(), c.width);
        EXPECT_GE(g.E().pageCount(), 1);
    }
}

TEST(GridPages, TiledChartsAreCutAt32000PixelsAfterTheAlert) {
    struct Case {
        Long dayColumns;
        Long records;
        Int lineHeight;
        std::vector<Long> reasons;
    } cases[] = {
        {2000, 5, 18, {1}},   // 48,000 pixels of timeline
        {30, 100, 400, {2}},  // 40,000 pixels of lines
        {30, 5, 18, {}},      // small
        {2000, 100, 400, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dayColumns << " x " << c.records);
        SREFixtureOptions o;
        o.dayColumns = c.dayColumns;
        o.records = c.records;
        o.lineHeight = c.lineHeight;
        Grid g(o);
        cAlertSRE e(g.host, g.host.useableRect(), g.f->doc.get(), g.f->report);
        g.f->report->SRpt_Set_PageOptionsType(1);
        CountingPrompts prompts;
        Build(e);
        EXPECT_EQ(e.reasons, c.reasons);
        std::vector<Long> alerts;
        for (Long reason : c.reasons) alerts.push_back(801000 + 35 + reason);
        EXPECT_EQ(prompts.shown, alerts);
        // The chart's pages across and down cover at most 32,000 pixels each way.
        EXPECT_LE(Long(e.SRE_Tiled_hPages() - 1) * (kPage.right - kPage.left - 1), 32000);
        EXPECT_LE(Long(e.SRE_Tiled_vPages() - 1) * (kPage.bottom - kPage.top - 1), 32000);
        // Nothing is printed past the cut.
        EXPECT_LE(e.SRE_hPgBreakTbl()->mNumLines, e.SRE_Tiled_hPages());
        EXPECT_LE(e.SRE_vPgBreakTbl()->mNumLines, e.SRE_Tiled_vPages());
    }
}

TEST(GridPages, The120LineFixturePrintsIntoOnePdf) {
    SREFixtureOptions o;
    o.records = 120;
    Grid g(o);
    cTestSRE& e = g.E();
    testsupport::TempDir folder{"vantrel-grid-print"};
    cPDFPrintPort port;
    IPrintPort* oldPort = PrintPortHost_Get();
    INIT_PrMgr();
    wPrMgr->PrMgr_Close_Printer();
    port.PDFPort_Set_OutputFolder(folder.str());
    PrintPortHost_Set(&port);
    ASSERT_TRUE(g.f->report->SRpt_Init_PrintObj());
    EditorJob job(e);
    const bool printed = g.f->report->SRpt_PrintObj()->PrintObj_Do_PrJob(&job);
    const Int pages = e.pageCount();
    const std::string file = port.PDFPort_Last_Output();
    wPrMgr->PrMgr_Close_Printer();
    wPrMgr->PrMgr_Set_CurError(0);
    PrintPortHost_Set(oldPort);
    ASSERT_TRUE(printed);
    // 120 lines of 18 pixels do not fit on one Letter page.
    EXPECT_GE(pages, 3);
    ASSERT_FALSE(file.empty());
    std::filesystem::create_directories("grid-drawings");
    std::filesystem::copy_file(file, "grid-drawings/fixture-120.pdf",
                               std::filesystem::copy_options::overwrite_existing);
    const int read = PdfPageCount(file);
    if (read < 0) GTEST_SKIP() << "pdfinfo is not installed";
    EXPECT_EQ(read, pages);
}
