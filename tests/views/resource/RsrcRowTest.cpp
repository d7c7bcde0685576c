#include <gtest/gtest.h>

#include "views/resource/ResourceFixture.h"
#include "views/resource/row/cRsrcData.h"

TEST(RsrcRow, NewRowHasItsThreeViews) {
    cRsrcData row;
    EXPECT_EQ(row.RecData_LineHth(), 106);
    EXPECT_EQ(row.RsrcData_TE_Offset(), 16);
    for (Long id = 1; id <= 3; ++id) EXPECT_NE(row.RsrcData_View(id), nullptr) << id;
    EXPECT_EQ(row.RsrcData_View(4), nullptr);
}

TEST(RsrcRow, FixtureHasThreeResources) {
    ResourceFixture f;
    ASSERT_NE(f.report, nullptr);
    EXPECT_NE(f.LineOf(f.resourceA), 0);
    EXPECT_NE(f.LineOf(f.resourceB), 0);
    EXPECT_NE(f.LineOf(f.resourceC), 0);
    EXPECT_EQ(f.bars.size(), 8u);
}
