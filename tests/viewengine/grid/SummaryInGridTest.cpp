// The report's summaries in a live grid editor: the time-period summary rows under the lines and
// the column summary under the columns take their geometry, clicks, keys and drags from the
// editor that shows them.
#include <gtest/gtest.h>

#include "GridInteraction.h"
#include "core/geom/Geometry.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "graphics/image/cQuartzImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "viewengine/InstallViewEngineHosts.h"
#include "viewengine/grid/cSRE.h"
#include "viewengine/track/cTrackingManager.h"
#include "viewmodel/summary/cColumnSummary.h"
#include "viewmodel/summary/cTimePerSumRow.h"
#include "viewmodel/summary/cTimePeriodSummary.h"

namespace {

constexpr UInt kSummaryInGridDown = 31, kSummaryInGridEscape = 27;

// What was drawn into a bitmap of the fixture's view, read back.
struct SummaryInGridBitmap {
    // Drawing begins at once, so a test can pass dc straight to the editor. No background is
    // filled, which is what lets painted() tell touched pixels from untouched ones.
    SummaryInGridBitmap() : dc(ZOV::Rectangle(0, 0, kW, kH), nullptr) { dc.beginDrawing(); }
    // Has to run after the drawing and before the pixel queries, which read the copy made here.
    // Later drawing does not show until it is called again.
    void take() {
        auto image = ZOV::RetainPointer<ZOV::cImage>::Adopt(dc.copyDrawnImage());
        auto* q = static_cast<ZOV::cQuartzImage*>(image.get());
        px.assign(size_t(kW) * kH * 4, 0);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) q->pixelAt(x, y, &px[size_t((y * kW + x) * 4)]);
    }
    // Four bytes a pixel, row by row: (2, 1) starts at (1015 + 2) * 4 = 4068. Coordinates are not
    // checked, so callers must stay inside the bitmap.
    const unsigned char* at(int x, int y) const { return &px[size_t((y * kW + x) * 4)]; }
    // The fourth byte is alpha; above zero means that something was drawn there.
    bool painted(int x, int y) const { return at(x, y)[3] > 0; }
    // Darker than the grid's light greys: text or a black line.
    bool dark(int x, int y) const { return painted(x, y) && at(x, y)[0] < 120 && at(x, y)[1] < 120; }
    static constexpr int kW = 1015, kH = 615;
    ZOV::BitmapQuartzDrawingContext dc;
    std::vector<unsigned char> px;
};

class SummaryInGrid : public testing::Test {
protected:
    SummaryInGrid() {
        // The summaries end a pending edit through the view engine, as in the program.
        InstallViewEngineHosts();
        cSRpt& r = g.R();
        for (const char* label : {"Work", "Cost", "Count"}) {
            auto* row = new cTimePerSumRow(&r, 0, nullptr);
            row->TimePerSumRow_Add_Blank_Sum();
            row->mLabels[0].Str_Cpy(label);
            row->mHeight = 30;
            // MaxL as the position puts the row at the end, so the lines read Work, Cost, Count.
            Sum()->TimePerSum_Add_Row(0, MaxL, row);
        }
        // The rows were added after the grid was built, so the layout is renewed before tests ask
        // for rectangles.
        E().SRE_VDate(false, false);
    }
    cTestSRE& E() { return g.E(); }
    cTimePeriodSummary* Sum() { return g.R().SRpt_TimePerSum(); }
    // The middle of summary line n over the timeline (values) or over the left section (label).
    Point InLine(Long n, bool label = false) {
        const Rect band = E().SRE_TimePerSumRect();
        Int top = band.top;
        for (Long k = 1; k < n; ++k) top = Int(top + Sum()->TimePerSum_Dis_RowHth(k));
        const Rect area =
            label ? E().SRE_ColSectRect(cSRE::kSectLockedLeft) : E().SRE_SchedRect(cSRE::kSectMain);
        return Point{Int(top + Sum()->TimePerSum_Dis_RowHth(n) / 2), Int((area.left + area.right) / 2)};
    }
    std::pair<Long, Long> Sel() {
        Long line = 0, column = 0;
        // MaxI accepts any number of selected cells, so with several selected this gives the
        // first.
        E().SRE_Get_Sel_Cell(E().SRE_Sel_Type(), MaxI, &line, &column);
        return {line, column};
    }
    ScriptedInput input;
    ScriptedMouse mouse;
    InteractionGrid<> g;
};

TEST_F(SummaryInGrid, TheRowsAreLaidOutUnderTheLinesAndDrawn) {
    const Rect band = E().SRE_TimePerSumRect();
    ASSERT_GT(band.bottom - band.top, 60) << "the three rows have room";
    // Both summaries must refer to the same editor, since they take their geometry from it.
    EXPECT_EQ(Sum()->TimePerSum_SRE(), E().SRE_SummaryEditor());
    EXPECT_EQ(g.R().SRpt_ColSum()->ColSum_SRE(), E().SRE_SummaryEditor());
    Rect values = Sum()->TimePerSum_Cell_Rect(11, 2, 1, false);
    EXPECT_EQ(values.left, E().SRE_SchedRect(cSRE::kSectMain).left);
    EXPECT_EQ(values.top, band.top + 30);
    // The rows' separators and labels are drawn into the band.
    SummaryInGridBitmap out;
    ASSERT_TRUE(E().SRE_Draw(out.dc));
    out.take();
    long painted = 0;
    // Rows 31 to 58 keep clear of the separators near 30 and 60, so the dark pixels counted belong
    // to the label.
    for (Int y = Int(band.top + 31); y < band.top + 59; ++y)
        for (Int x = E().SRE_ColSectRect(0).left; x < E().SRE_ColSectRect(0).right; ++x)
            painted += out.dark(x, y);
    EXPECT_GT(painted, 0) << "the label \"Cost\" of line 2";
}

TEST_F(SummaryInGrid, ClicksSelectTheRowsAndTheKeysMoveTheSelection) {
    ASSERT_TRUE(E().Util_Mouse_Contents(InLine(1), 1));
    // A click on the values selects with kind 11; the label test below gets kind 12 from the left
    // section.
    EXPECT_EQ(E().SRE_Sel_Type(), 11);
    EXPECT_EQ(Sel().first, 1);
    EXPECT_TRUE(E().SRE_Advance_Sel(kSummaryInGridDown, cUtil::kDirDown));
    EXPECT_EQ(Sel().first, 2);
    // A drag over the values from line 2 to line 3 selects both.
    mouse.samples = {InLine(3)};
    ASSERT_TRUE(E().Util_Mouse_Contents(InLine(2), 1));
    EXPECT_EQ(E().SRE_Sel_Type(), 11);
    EXPECT_EQ(E().SRE_SelTbl()->mNumLines, 2);
}

TEST_F(SummaryInGrid, ALabelIsEditedInPlaceAndEntered) {
    // Cleared first, so that the later check proves this click set it. It is cleared again at the
    // end, before the grid it could point to is gone.
    CurEditUtil = nullptr;
    ASSERT_TRUE(E().Util_Mouse_Contents(InLine(2, true), 1));
    ASSERT_EQ(E().SRE_Sel_Type(), 12);
    EXPECT_EQ(CurEditUtil, &E()) << "the label is the pending edit";
    cTE* te = E().utilTE();
    ASSERT_NE(te, nullptr);
    cStr text;
    te->TE_Cpy_String(text);
    EXPECT_EQ(Utf8(text), "Cost");
    const cStr typed("Budget");
    // The range 0 to 32000 covers the whole label, so the typed text replaces "Cost" instead of
    // joining it.
    te->TE_Set_TE_String(&typed, 0, 32000);
    // The arrow enters the label and opens the next one with its text selected.
    EXPECT_TRUE(E().SRE_Advance_Sel(kSummaryInGridDown, cUtil::kDirDown));
    EXPECT_EQ(Utf8(Sum()->TimePerSum_Dis_Row(2)->mLabels[0]), "Budget");
    ASSERT_EQ(E().SRE_Sel_Type(), 12);
    EXPECT_EQ(Sel().first, 3);
    // The text editor is fetched again, because the earlier pointer belonged to the label that has
    // just been entered.
    ASSERT_NE(E().utilTE(), nullptr);
    E().utilTE()->TE_Cpy_String(text);
    EXPECT_EQ(Utf8(text), "Count");
    // Escape leaves the label's cell selected.
    EXPECT_TRUE(E().Util_KeyDown(kSummaryInGridEscape));
    // Kind 17 is the label's cell selected without an open edit, so there is no text editor left.
    EXPECT_EQ(E().SRE_Sel_Type(), 17);
    EXPECT_EQ(Sel().first, 3);
    EXPECT_EQ(E().utilTE(), nullptr);
    CurEditUtil = nullptr;
}

TEST_F(SummaryInGrid, DraggingARowBoundaryResizesTheRowOrTheSelectedRows) {
    const Rect band = E().SRE_TimePerSumRect();
    const Int x =
        Int((E().SRE_SchedRect(cSRE::kSectMain).left + E().SRE_SchedRect(cSRE::kSectMain).right) / 2);
    struct Case {
        const char* name;
        bool selectFirstTwo;
        std::vector<Int> heights;
    } cases[] = {
        {"one row", false, {30, 42, 30}},
        {"the selected rows", true, {42, 42, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left taller rows. Setting them back to 30 also keeps the band rectangle,
        // read before the loop, valid for the next press.
        for (Long n = 1; n <= 3; ++n) Sum()->TimePerSum_Set_RowHth(n, 30, 0, 0);
        E().SRE_Clear_Selection();
        if (c.selectFirstTwo) {
            E().SRE_Flag_Item_Sel(16, true, false, rSelTL{1, 0, 0});
            E().SRE_Flag_Item_Sel(16, true, false, rSelTL{2, 0, 0});
        }
        // Must follow the height reset, or the press would be tested against the old row
        // boundaries.
        E().SRE_VDate(false, false);
        // The top edge of line 2, dragged 12 pixels up.
        const Point press{Int(band.top + 30), x};
        ASSERT_TRUE(E().Util_Mouse_Contents(press, 1));
        // The press leaves a tracking manager on the editor, and the test moves it by hand instead
        // of through the scripted mouse.
        ZOV::cTrackingManager* m = E().trackingManager();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->ObjectType(), 757);
        m->trackToPoint(Point{Int(press.v - 6), x});
        // Both points are measured from the press, so the total is 12; adding the steps up would
        // give 18 and a height of 48.
        m->trackToPoint(Point{Int(press.v - 12), x});
        // Removing the manager ends the drag; the heights are read after that.
        E().setTrackingManager(nullptr);
        std::vector<Int> heights;
        for (Long n = 1; n <= 3; ++n) heights.push_back(Sum()->TimePerSum_Dis_RowHth(n));
        EXPECT_EQ(heights, c.heights);
    }
}

TEST_F(SummaryInGrid, SelectedColumnSummaryCellsAreOverlaidAsOneBand) {
    const Rect bottom = E().SRE_BotHdgsRect();
    ASSERT_GT(bottom.bottom, bottom.top);
    for (Long column : {1, 2}) E().SRE_Flag_Item_Sel(13, true, false, rSelTL{0, UInt(column), 0});
    const Rect c1 = E().SRE_Cell_Rect(13, 0, 0, 1, 0, NullRect, false, false, false);
    const Rect c2 = E().SRE_Cell_Rect(13, 0, 0, 2, 0, NullRect, false, false, false);
    ASSERT_GT(c1.right, c1.left);
    ASSERT_GT(c2.right, c2.left);
    SummaryInGridBitmap out;
    // The grid itself is not drawn, so a painted pixel can come from the overlays alone.
    E().drawSelectionOverlays(out.dc);
    out.take();
    const Int y = Int((c1.top + c1.bottom) / 2);
    EXPECT_TRUE(out.painted(Int((c1.left + c1.right) / 2), y)) << "inside the first cell";
    EXPECT_TRUE(out.painted(Int((c2.left + c2.right) / 2), y)) << "inside the second";
    // Five pixels above the bottom headings must stay untouched, which shows that the band does
    // not spill into the lines.
    EXPECT_FALSE(out.painted(Int((c1.left + c1.right) / 2), Int(bottom.top - 5))) << "above the summary";
}

}  // namespace
