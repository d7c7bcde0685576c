// The legend drawn with the real sample bars that the views install at start-up.
#include <gtest/gtest.h>

#include "../ViewsTestSupport.h"
#include "core/table/cVLT.h"
#include "document/cVPlnDB.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/legend/ILegendHosts.h"
#include "viewmodel/legend/cLegend.h"
#include "views/InstallViewsHosts.h"

namespace {

TEST(LegendSampleBars, EachLineShowsItsStyleInTheLeftHalf) {
    InstallViewsHosts();
    ASSERT_NE(LegendBarHost_Get(), nullptr);
    cVPlnDB* doc = viewstest::NewDocument();
    ASSERT_NE(doc, nullptr);
    cVLT* order = doc->VPlnDB_BarStyleOrdTbl();
    ASSERT_NE(order, nullptr);
    ASSERT_GE(order->mNumLines, 3);

    auto* legend = new cLegend(doc);
    legend->title() = cStr("Legend");
    const char* labels[] = {"Plain", "Revised", "Progress"};
    for (Int i = 0; i < 3; ++i) {
        UInt id = 0;
        order->Get_LData(i + 1, &id);
        legend->addLine(id, Int(i + 1), cStr(labels[i]));
    }
    viewstest::Canvas c(240, 140);
    const Rect frame{10, 10, 130, 230};
    legend->CompPict_Draw(c.ctx(), frame, frame);
    c.take();
    c.save("legend-sample-bars");
    // The rows below the title each hold a bar in the left half and a label in the right one.
    const Long titleBottom = 10 + CALC_EInfo(c.ctx(), legend->titleAttributes()).lineHeight + 10;
    const Long rowHeight = (130 - 2 - titleBottom) / 3;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const int top = int(titleBottom + i * rowHeight), bottom = int(top + rowHeight);
        EXPECT_GT(c.paintedIn(10, top, 120, bottom), 0);
        EXPECT_GT(c.paintedIn(121, top, 230, bottom), 0);
    }
    DISP_Obj(legend);
    LegendBarHost_Set(nullptr);
    viewstest::CloseDocument(doc);
}

}  // namespace
