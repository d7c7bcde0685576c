#include <gtest/gtest.h>

#include <cstring>

#include "core/geom/Geometry.h"
#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "database/field/rEInfo.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/text/ItemDefaults.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/graphics/GraphItems.h"

namespace {

// A picture item at (20, 20)-(80, 60) with the default border: margin 1, a half-point grey
// frame, a grey shadow 2 off and a white fill.
rGraphPict Picture(Int kind, const char* data, Long length) {
    rGraphPict p;
    GET_DFLT_SchedItem(&p.header, Int(sizeof p.header));
    p.kind = kind;
    p.rect = Rect{20, 20, 60, 80};
    p.data = data;
    p.length = length;
    return p;
}

}  // namespace

// A picture without data, and a bitmap whatever its data, draw only their shadow, fill and frame.
TEST(GraphItems, APictureWithoutDrawableContentShowsOnlyItsBorder) {
    const char junk[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    struct Case {
        const char* name;
        Int kind;
        Long length;
    } cases[] = {
        {"no data", kGraphPict_Legacy, 0}, {"bitmap", kGraphPict_Bitmap, 16}, {"composite", -100, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        viewstest::Canvas c(100, 80);
        rGraphPict p = Picture(k.kind, junk, k.length);
        DRAW_GRAPH_PICT(c.ctx(), &p, Rect{0, 0, 80, 100}, nullptr);
        c.take();
        if (k.kind == kGraphPict_Legacy) c.save("picture-no-data");
        // Content white, shadow grey beyond the right and bottom edges, nothing further out.
        for (int x = 22; x < 78; x += 7)
            for (int y = 22; y < 58; y += 7) EXPECT_TRUE(c.is(x, y, 255, 255, 255)) << x << "," << y;
        EXPECT_TRUE(c.is(81, 40, 128, 128, 128));
        EXPECT_TRUE(c.is(50, 61, 128, 128, 128));
        EXPECT_FALSE(c.painted(83, 40));
        EXPECT_FALSE(c.painted(19, 40));
        // The frame darkens the edge.
        EXPECT_LT(c.at(20, 40).r, 250);
    }
}

TEST(GraphItems, TextBlocksDrawTheirBorderAndAnalyseByHandles) {
    viewstest::Canvas c(100, 80);
    rGraphTxt t;
    GET_DFLT_TxtItem(&t.item);
    t.rect = Rect{10, 10, 40, 60};
    DRAW_GRAPH_TXT(c.ctx(), &t);
    c.take();
    EXPECT_TRUE(c.is(30, 25, 255, 255, 255));
    EXPECT_TRUE(c.is(61, 25, 128, 128, 128));
    struct Case {
        Int h, v;
        bool hit;
        Int part;
    } cases[] = {
        {30, 25, true, 0}, {10, 10, true, 1}, {60, 40, true, 4}, {5, 5, false, 0}, {70, 50, false, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.h << "," << k.v);
        Int part = -1;
        EXPECT_EQ(ANALYZE_GRAPH_TXT(Point{k.v, k.h}, &t, 4, &part), k.hit);
        EXPECT_EQ(part, k.part);
    }
    EXPECT_TRUE(GRAPH_TXT_IN_RECT(&t, Rect{0, 0, 11, 11}));
    EXPECT_FALSE(GRAPH_TXT_IN_RECT(&t, Rect{0, 0, 10, 10}));
    rGraphPict p = Picture(kGraphPict_Legacy, nullptr, 0);
    MAP_GRAPH_PICT(&p, Rect{0, 0, 100, 100}, Rect{0, 0, 200, 200});
    EXPECT_EQ(p.rect.left, 40);
    EXPECT_EQ(p.rect.bottom, 120);
}

TEST(GraphItems, TextBlockMetrics) {
    struct Case {
        Rect r;
        Int line;
        bool changed;
        Int right, bottom;
    } cases[] = {{{0, 0, 5, 5}, 10, true, 11, 11},
                 {{0, 0, 30, 40}, 10, false, 40, 30},
                 {{0, 0, 30, 10}, 10, true, 11, 30}};
    for (const Case& k : cases) {
        Rect r = k.r;
        EXPECT_EQ(VDATE_NEW_TxtItem_TERect(k.line, &r), k.changed);
        EXPECT_EQ(r.right, k.right);
        EXPECT_EQ(r.bottom, k.bottom);
    }
    viewstest::Canvas c(10, 10);
    rTxtItem item{};
    GET_DFLT_TxtItem(&item);
    rEInfo e;
    CALC_TXTBLK_EINFO(&e, c.ctx(), &item);
    EXPECT_EQ(e.afterLineBreaks, 2);
    EXPECT_GT(e.lineHeight, 0);
    // Vertical alignment 2 (the low four bits at byte 59) centres in a tall rectangle.
    reinterpret_cast<Char*>(&item.header)[59] = 0x12;
    EXPECT_EQ(TXTBLK_TOP_GRID_OFFSET(c.ctx(), Rect{0, 0, 101, 50}, &item), 50);
    reinterpret_cast<Char*>(&item.header)[59] = 0x10;
    EXPECT_EQ(TXTBLK_TOP_GRID_OFFSET(c.ctx(), Rect{0, 0, 101, 50}, &item), 0);
}

// A text block narrower and lower than one line grows to the line height + 1 when its look is
// re-applied to its editor.
TEST(GraphItems, ReapplyingTheLookGrowsASmallTextBlock) {
    viewstest::Canvas c(10, 10);
    rTxtItem item{};
    GET_DFLT_TxtItem(&item);
    rEInfo e;
    CALC_TXTBLK_EINFO(&e, c.ctx(), &item);
    const cStr text("A");
    cTE* editor = new cTE(c.ctx(), nullptr, TInfo_From_Block(item.textInfo), e, Rect{20, 30, 24, 36},
                          Rect{0, 0, 200, 300}, &text, 0, 0);
    RESET_TxtItem_TE_TEInfo(c.ctx(), &item, editor, false);
    const Rect r = editor->TE_TERect();
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.right, 30 + 10 + 1);
    EXPECT_EQ(r.bottom, 20 + 10 + 1);
    EXPECT_EQ(editor->TE_EInfo().afterLineBreaks, 2);
    DISP_Obj(editor);
}
