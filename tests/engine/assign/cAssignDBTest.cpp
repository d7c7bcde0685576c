#include <gtest/gtest.h>

#include "core/obj/RetainPointer.h"
#include "engine/EngineDocument.h"
#include "engine/assign/cAssignDB.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;

TEST(AssignDB, EmptyStoreRoundTripsAndHasNoAssignments) {
    EngineDocument doc;
    auto store = RetainPointer<cAssignDB>::Adopt(new cAssignDB(&doc));
    EXPECT_EQ(store->ObjectType(), 700);
    EXPECT_FALSE(store->hasResourcesAssigned(1));
    auto w = RetainPointer<cRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(store->Obj_ApndTo_RWBf(w.get()), 0);
    const std::vector<char> bytes = Written(w.get());
    ImageBytes expected(false);
    expected.header(700).i16(1).i32(0);
    EXPECT_EQ(bytes, expected.bytes());

    auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(bytes, false));
    auto back = RetainPointer<cAssignDB>::Adopt(new cAssignDB(&doc));
    ASSERT_EQ(s->SkipBytes(6), 0);
    ASSERT_EQ(back->Obj_GetFrom_RWBf(s.get()), 0);
    EXPECT_EQ(back->getVersion(), 1);
    EXPECT_EQ(back->getDocument(), &doc);
}

TEST(AssignDB, ReadsABigEndianImageAndRefusesAssignments) {
    struct Case {
        long long count;
        Int err;
    } cases[] = {{0, 0}, {1, RWBf_Err_BadCount}, {-1, RWBf_Err_BadCount}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        ImageBytes img(true);
        img.version(MachineType_Mac);
        img.i16(1).i32(c.count);
        auto s = RetainPointer<cRWBf>::Adopt(StreamOver(img.bytes()));
        auto store = RetainPointer<cAssignDB>::Adopt(new cAssignDB);
        EXPECT_EQ(store->Obj_GetFrom_RWBf(s.get()), c.err);
        if (c.err) {
            EXPECT_EQ(s->RWBf_Last_Err(), c.err);
        }
    }
}

}  // namespace
