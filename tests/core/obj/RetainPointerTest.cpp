#include <gtest/gtest.h>

#include <utility>

#include "core/obj/RetainPointer.h"
#include "core/obj/TestObjects.h"

using ZOV::RetainPointer;

// Counts after each way of taking, sharing, replacing and giving up a reference; the object is
// destroyed exactly once, when the last holder lets go.
TEST(RetainPointer, ReferenceCounts) {
    cPairObj::destroyed = 0;
    {
        auto* fresh = new cPairObj;
        auto a = RetainPointer<cPairObj>::Adopt(fresh);
        EXPECT_EQ(fresh->retainCount(), 1);
        RetainPointer<cPairObj> b(fresh);
        EXPECT_EQ(fresh->retainCount(), 2);
        RetainPointer<cPairObj> c = b;
        EXPECT_EQ(fresh->retainCount(), 3);
        RetainPointer<cPairObj> d = std::move(c);
        EXPECT_EQ(c.get(), nullptr);
        EXPECT_EQ(fresh->retainCount(), 3);
        d.reset();
        b = nullptr;
        EXPECT_EQ(fresh->retainCount(), 1);
        // Handing back a reference to the object already held keeps one.
        fresh->retain();
        a.adopt(fresh);
        EXPECT_EQ(fresh->retainCount(), 1);
        EXPECT_EQ(cPairObj::destroyed, 0);
    }
    EXPECT_EQ(cPairObj::destroyed, 1);

    auto* other = new cPairObj;
    auto held = RetainPointer<cPairObj>::Adopt(new cPairObj);
    held.adopt(other);
    EXPECT_EQ(cPairObj::destroyed, 2);
    cPairObj* given = held.release();
    EXPECT_EQ(given, other);
    EXPECT_FALSE(held);
    EXPECT_EQ(given->retainCount(), 1);
    given->release();
    EXPECT_EQ(cPairObj::destroyed, 3);
}
