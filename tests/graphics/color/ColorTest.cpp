/*
 * Checks how colours convert between legacy integer components and floats, how system colours are
 * cached, and how gradients keep their direction and keys. The caching test feeds the highlight's
 * red through a TestHost, so the host has to stay alive while colours are looked up.
 */
#include <gtest/gtest.h>

#include "core/color/cZOVColor.h"
#include "graphics/GraphicsTestSupport.h"
#include "graphics/color/cColor.h"
#include "graphics/color/cGradientParameters.h"

using namespace ZOV;

TEST(Color, FromLegacyColourByItsComponentWidth) {
    cColor eight(cZOVColor(255, 0, 128, false), 0.5f);
    EXPECT_FLOAT_EQ(eight.redComponent(), 1);
    EXPECT_FLOAT_EQ(eight.greenComponent(), 0);
    EXPECT_FLOAT_EQ(eight.blueComponent(), 128.0f / 255);
    EXPECT_FLOAT_EQ(eight.alpha(), 0.5f);
    // The same numbers flagged as 16-bit are divided by 65535 instead of 255, so 255 comes out as
    // about 0.0039.
    cColor sixteen(cZOVColor(255, 0, 128, true), 1);
    EXPECT_FLOAT_EQ(sixteen.redComponent(), 255.0f / 65535);

    // An 8-bit colour comes back in 16-bit form.
    cZOVColor back = eight.legacyZOVColorValue();
    UInt r, g, b;
    back.GetRGBColor(&r, &g, &b, true);
    EXPECT_TRUE(back.Is16Bit());
    EXPECT_EQ(r, 65535);
    EXPECT_EQ(g, 0);
    cColor::gray.legacyZOVColorValue().GetRGBColor(&r, &g, &b, true);
    EXPECT_EQ(r, 32767);
    EXPECT_EQ(g, 32767);
    EXPECT_EQ(b, 32767);

    CGrgba c = cColor(cColor::cyan, 0.25f);
    EXPECT_FLOAT_EQ(c.red, 0);
    EXPECT_FLOAT_EQ(c.green, 1);
    EXPECT_FLOAT_EQ(c.alpha, 0.25f);
    EXPECT_FLOAT_EQ(cColor::lightGray.redComponent(), 2.0f / 3);
}

TEST(Color, SystemColoursAreCachedUntilUpdated) {
    ZOV::test::TestHost host;
    cColor::updateSystemColors();
    const cColor* first = cColor::highlight();
    EXPECT_EQ(cColor::highlight(), first);
    EXPECT_FLOAT_EQ(first->redComponent(), 0.25f);
    EXPECT_EQ(cColor::inactiveHighlight(), cColor::inactiveAlternateHighlight());

    // A change in the host does not show by itself: the cached object keeps answering 0.25 until
    // the next update.
    host.highlightRed = 0.75f;
    EXPECT_FLOAT_EQ(cColor::highlight()->redComponent(), 0.25f);
    // This extra hold keeps the old colour alive across the update, so the new one cannot reuse
    // its address and the pointer comparison below stays meaningful.
    first->retain();
    cColor::updateSystemColors();
    const cColor* second = cColor::highlight();
    EXPECT_NE(second, first);
    EXPECT_FLOAT_EQ(second->redComponent(), 0.75f);
    EXPECT_FLOAT_EQ(first->redComponent(), 0.25f);
    DISP_Obj(first);
    cColor::updateSystemColors();
}

TEST(GradientParameters, DirectionIsNormalisedAndKeysKeepInsertionOrder) {
    cGradientParameters g;
    EXPECT_FLOAT_EQ(g.direction().x(), 0);
    EXPECT_FLOAT_EQ(g.direction().y(), 1);
    // The vector has length 5, so it is stored as 3/5 and 4/5.
    g.setDirection(Vector2D(3, 4));
    EXPECT_FLOAT_EQ(g.direction().x(), 0.6f);
    EXPECT_FLOAT_EQ(g.direction().y(), 0.8f);
    // A zero vector has no direction to normalise, and the previous one stays.
    g.setDirection(Vector2D(0, 0));
    EXPECT_FLOAT_EQ(g.direction().x(), 0.6f);

    cColor* mine = new cColor(0.1f, 0.2f, 0.3f, 1);
    // Each insert at 0 pushes the earlier keys back, giving locations 0.3, 0.2, 0.1. Index 99 lies
    // past the end and appends. Keys are not sorted by location.
    g.insertKeyAtIndex(0, 0.1f, &cColor::red);
    g.insertKeyAtIndex(0, 0.2f, mine);
    g.insertKeyAtIndex(0, 0.3f, nullptr);
    g.insertKeyAtIndex(99, 0.9f, &cColor::blue);
    // One count is the test's and one is the key's; after the release below, the key alone keeps
    // the colour alive.
    EXPECT_EQ(mine->retainCount(), 2);
    DISP_Obj(mine);
    ASSERT_EQ(g.keyCount(), 4);
    EXPECT_FLOAT_EQ(g.keyForIndex(0).location, 0.3f);
    EXPECT_FALSE(g.keyForIndex(0).colour);
    EXPECT_FLOAT_EQ(g.keyForIndex(1).colour->blueComponent(), 0.3f);
    EXPECT_EQ(g.keyForIndex(2).colour.get(), &cColor::red);
    EXPECT_EQ(g.keyForIndex(3).colour.get(), &cColor::blue);
}
