// The polygon editor's shape operations, grid mapping and snapping, and the selection it keeps
// within the shape.
#include <gtest/gtest.h>

#include <vector>

#include "support/FakeViewObjectFactory.h"
#include "ui/control/cPolygonEditor.h"

using namespace VADIZ;

namespace {

std::vector<cPoint> Pts(std::initializer_list<std::pair<Long, Long>> list) {
    std::vector<cPoint> out;
    for (auto [x, y] : list) out.emplace_back(x, y);
    return out;
}

cGrid TenByTen() {
    cGrid g;
    g.mOriginX = 100;
    g.mOriginY = 100;
    g.mToleranceX = g.mToleranceY = 5;
    return g;
}

}  // namespace

// A cell of 10 and a tolerance of 5: 5 pixels off a grid line map to it, 6 to the next.
TEST(PolygonEditor, GridMappingRoundsWithTheTolerance) {
    const cGrid g = TenByTen();
    struct Case {
        Long x, y, gx, gy;
    } cases[] = {
        {105, 100, 0, 0}, {106, 100, 1, 0}, {95, 100, 0, 0}, {94, 100, -1, 0},
        {100, 95, 0, 0},  {100, 94, 0, 1},  {130, 60, 3, 4}, {100, 106, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(g.ActualToGrid(cPoint(c.x, c.y)), cPoint(c.gx, c.gy));
    }
    EXPECT_EQ(g.Pixel(cPoint(3, 4)), cPoint(130, 60));
}

// Snapping from the anchor: under 30 degrees horizontal, 30 to 60 diagonal, above vertical.
TEST(PolygonEditor, SnappingFollowsTheAngle) {
    const cGrid g = TenByTen();
    struct Case {
        Long gx, gy, sx, sy;
    } cases[] = {{5, 1, 5, 0}, {3, 3, 3, 3}, {1, 6, 0, 6}, {-5, -1, -5, 0}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gx << "," << c.gy);
        const cPoint actual = g.Pixel(cPoint(c.gx, c.gy));
        EXPECT_EQ(g.ActualToGridSnap(cPoint(0, 0), actual), cPoint(c.sx, c.sy));
    }
}

TEST(PolygonEditor, ShapeOperations) {
    struct Case {
        const char* name;
        std::vector<cPoint> points;
        bool connected;
        bool weld;
        int segment;
        std::vector<cPoint> expected;
    } cases[] = {
        {"weld segment 0", Pts({{0, 0}, {4, 2}, {8, 0}}), false, true, 0, Pts({{2, 1}, {8, 0}})},
        {"split segment 0", Pts({{0, 0}, {3, 3}}), false, false, 0, Pts({{0, 0}, {1, 1}, {3, 3}})},
        {"weld the closing segment", Pts({{0, 0}, {4, 0}, {4, 4}}), true, true, 2, Pts({{2, 2}, {4, 0}})},
        {"split the closing segment", Pts({{0, 0}, {4, 0}, {4, 4}}), true, false, 2,
         Pts({{0, 0}, {4, 0}, {4, 4}, {2, 2}})},
        {"a segment that is not there", Pts({{0, 0}, {4, 0}}), false, true, 1, Pts({{0, 0}, {4, 0}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cVADIZPolygon shape;
        shape.mPoints = c.points;
        shape.mConnected = c.connected;
        if (c.weld)
            shape.WeldSegment(c.segment);
        else
            shape.SplitSegment(c.segment);
        EXPECT_EQ(shape.mPoints, c.expected);
    }
    cVADIZPolygon shape;
    shape.mPoints = Pts({{0, 0}, {6, 0}, {6, 6}});
    EXPECT_EQ(shape.IsInSegment(cPoint(3, 0)), 0);
    EXPECT_EQ(shape.IsInSegment(cPoint(6, 2)), 1);
    EXPECT_EQ(shape.IsInSegment(cPoint(3, 3)), -1);
    shape.mConnected = true;
    EXPECT_EQ(shape.IsInSegment(cPoint(3, 3)), 2);
    const cRect r = shape.EnclosingRect();
    EXPECT_EQ(r, cRect(0, 6, 6, 0));
}

// The editor's grid comes from its size; removing the selected last point moves the selection
// to the new last one; Revert brings the loaded shape back.
TEST(PolygonEditor, TheEditorKeepsItsSelectionInTheShape) {
    FakeViewObjectFactory factory;
    cPolygonEditor editor;
    editor.SetPaneInfo(cPaneInfo(40, cPoint(0, 0), cSize(204, 104), L"", true, true));
    editor.Create();
    EXPECT_EQ(editor.Grid().mOriginX, 100);
    EXPECT_EQ(editor.Grid().mOriginY, 50);
    EXPECT_EQ(editor.Grid().mCountX, 10);
    EXPECT_EQ(editor.Grid().mCountY, 10);
    editor.Load(Pts({{0, 0}, {2, 2}, {4, 0}}), false);
    editor.mSelectedPoint = 2;
    editor.RemovePoint(2);
    EXPECT_EQ(editor.mSelectedPoint, 1);
    editor.mSelectedPoint = -1;
    editor.mSelectedSegment = 1;
    editor.ClearPoints();
    EXPECT_EQ(editor.mSelectedSegment, -1);
    editor.Revert();
    EXPECT_EQ(editor.GetPoints(), Pts({{0, 0}, {2, 2}, {4, 0}}));
    editor.SetUniformScale(5);
    EXPECT_EQ(editor.Grid().mCountX, 20);
}
