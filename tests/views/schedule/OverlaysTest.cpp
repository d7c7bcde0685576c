/*
 * Paints the selection highlights of a bar, a link and a text block onto one canvas and probes
 * single pixels inside and just outside them. A bar with a cell and a picture then go through the
 * PDF drawing context, where the check is that drawing begins, finishes and yields an image. Both
 * tests start from the same default bar.
 */
#include <gtest/gtest.h>

#include "core/obj/RetainPointer.h"
#include "document/links/cLinkStyle.h"
#include "graphics/image/cImage.h"
#include "viewmodel/text/ItemDefaults.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/GraphItems.h"
#include "views/schedule/graphics/GraphLinks.h"

namespace {

rGraphBar DefaultBar() {
    rGraphBar bar;
    GET_DEFAULT_BarStyle(&bar.style);
    bar.startX = 20;
    bar.finishX = 120;
    bar.centreY = 20;
    bar.percent = 30;
    return bar;
}

}  // namespace

// Selection highlights cover what is selected and nothing far from it.
TEST(Overlays, SelectionHighlightsCoverTheirGraphics) {
    viewstest::Canvas c(300, 120);
    const rGraphBar bar = DefaultBar();
    drawSelectedBarOverlay(c.ctx(), bar, true);
    cLinkStyle style;
    rGraphLink link;
    link.style = &style;
    // Points are vertical first, while painted() takes x first: {60, 20} is probed below as
    // painted(20, 60).
    link.start = {60, 20};
    link.end = {100, 120};
    drawSelectedLinkOverlay(c.ctx(), link, false);
    rGraphTxt txt;
    GET_DFLT_TxtItem(&txt.item);
    txt.rect = Rect{60, 160, 100, 280};
    drawSelectedTextBlockOverlay(c.ctx(), txt, true);
    c.take();
    c.save("selection-overlays");
    EXPECT_TRUE(c.painted(70, 20));
    EXPECT_FALSE(c.painted(70, 40));
    EXPECT_TRUE(c.painted(20, 60));    // the link's start handle
    EXPECT_TRUE(c.painted(120, 100));  // its end handle
    EXPECT_TRUE(c.painted(220, 80));
    // The text block's rectangle is top 60, left 160, bottom 100, right 280, so y 80 is inside it
    // and y 110 lies ten below.
    EXPECT_FALSE(c.painted(220, 110));
}

// Printed pages draw through the PDF context with the same functions.
TEST(Overlays, BarsDrawIntoAPDFPage) {
    ZOV::PDFDrawingContext pdf(ZOV::Rectangle(0, 0, 200, 100), nullptr);
    ASSERT_TRUE(pdf.beginDrawing());
    rGraphBar bar = DefaultBar();
    rBarDataCell cells[1] = {viewstest::MakeCell(2)};
    viewstest::SetCells(bar.style, cells, 1);
    DRAW_GRAPH_BAR(pdf, &bar, kLabelMode_All);
    rGraphPict pict;
    GET_DFLT_SchedItem(&pict.header, Int(sizeof pict.header));
    pict.rect = Rect{50, 20, 90, 80};
    DRAW_GRAPH_PICT(pdf, &pict, Rect{0, 0, 100, 200}, nullptr);
    ASSERT_TRUE(pdf.finishDrawing());
    auto image = ZOV::RetainPointer<ZOV::cImage>::Adopt(pdf.copyDrawnImage());
    EXPECT_NE(image.get(), nullptr);
}
