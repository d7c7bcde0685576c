#include <gtest/gtest.h>

#include "core/app/cUApp.h"
#include "core/obj/RetainPointer.h"
#include "engine/EngineDocument.h"
#include "engine/critpath/cCritPathTbl.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;

TEST(CritPathTbl, BodyRoundTripsWithoutAnObjectHeader) {
    EngineDocument doc;
    auto table = RetainPointer<cCritPathTbl>::Adopt(new cCritPathTbl(&doc));
    EXPECT_EQ(table->ObjectType(), 704);
    EXPECT_EQ(table->getVersion(), 1);
    EXPECT_EQ(table->getFlag(), 0);
    auto w = RetainPointer<cRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(table->CritPathTbl_ApndTo_RWBf(w.get()), 0);
    const std::vector<char> bytes = Written(w.get());
    ImageBytes expected(false);
    expected.i16(1).i32(0);
    EXPECT_EQ(bytes, expected.bytes());

    auto back = RetainPointer<cCritPathTbl>::Adopt(new cCritPathTbl(&doc));
    auto s = RetainPointer<cRWBf>::Adopt(StreamOver(bytes, false));
    ASSERT_EQ(back->CritPathTbl_GetFrom_RWBf(s.get()), 0);
    EXPECT_EQ(back->getDocument(), &doc);
    EXPECT_EQ(back->mNumLines, 0);
}

// The registry makes the table itself, not a plain line table of its base.
TEST(CritPathTbl, RegisteredTagMakesTheTable) {
    RegisterObjType<cCritPathTbl>();
    auto obj = RetainPointer<cObj>::Adopt(ObjFromRegistry(nullptr, cCritPathTbl::kObjectType));
    ASSERT_NE(dynamic_cast<cCritPathTbl*>(obj.get()), nullptr);
    auto w = RetainPointer<cRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(obj->Obj_ApndTo_RWBf(w.get()), 0);
    ImageBytes expected(false);
    expected.header(704).i16(1).i32(0);
    EXPECT_EQ(Written(w.get()), expected.bytes());
}

TEST(CritPathTbl, ReadsABigEndianImageAndRefusesPaths) {
    struct Case {
        long long count;
        Int err;
    } cases[] = {{0, 0}, {2, RWBf_Err_BadCount}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        ImageBytes img(true);
        img.version(MachineType_Mac);
        img.i16(1).i32(c.count);
        auto s = RetainPointer<cRWBf>::Adopt(StreamOver(img.bytes()));
        auto table = RetainPointer<cCritPathTbl>::Adopt(new cCritPathTbl);
        EXPECT_EQ(table->CritPathTbl_GetFrom_RWBf(s.get()), c.err);
    }
}

}  // namespace
