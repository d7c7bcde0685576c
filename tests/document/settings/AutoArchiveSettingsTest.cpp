#include <gtest/gtest.h>

#include <string>

#include "core/obj/RetainPointer.h"
#include "document/settings/cAutoArchiveSettings.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;

std::string Utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

TEST(AutoArchiveSettings, PersistentDataRoundTrips) {
    struct Case {
        bool enabled, useLocation;
        const char* location;
        ULong count;
        Long last;
    } cases[] = {{false, false, "", 0, 0},
                 {true, false, "/home/ann/archive", 5, 1700000000},
                 {true, true, "x", 1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        auto a = RetainPointer<cAutoArchiveSettings>::Adopt(new cAutoArchiveSettings);
        a->mEnabled = c.enabled;
        a->mUseLocation = c.useLocation;
        a->mLocation.Str_Cpy(c.location);
        a->mCount = c.count;
        a->mLastArchiveTime = c.last;
        auto w = RetainPointer<cRWBf>::Adopt(NewMemStream());
        ASSERT_EQ(a->AutoArchiveSettings_WritePersistentData(w.get()), 0);
        auto s = RetainPointer<cRWBf>::Adopt(StreamOver(Written(w.get()), false));
        auto b = RetainPointer<cAutoArchiveSettings>::Adopt(new cAutoArchiveSettings);
        ASSERT_EQ(b->AutoArchiveSettings_ReadPersistentData(s.get()), 0);
        EXPECT_EQ(b->mEnabled, c.enabled);
        EXPECT_EQ(b->mUseLocation, c.useLocation);
        EXPECT_EQ(Utf8(b->mLocation), c.location);
        EXPECT_EQ(b->mCount, c.count);
        EXPECT_EQ(b->mLastArchiveTime, c.last);
        EXPECT_EQ(s->RWBf_Bytes_Left(), 0);
    }
}

TEST(AutoArchiveSettings, ReadsABigEndianImage) {
    ImageBytes img(true);
    img.version(MachineType_Mac);
    img.i16(1).u8(1).u8(0);
    StoredStr(img, u"/srv/arc");
    img.i32(12).i32(0x01020304);
    auto s = RetainPointer<cRWBf>::Adopt(StreamOver(img.bytes()));
    auto a = RetainPointer<cAutoArchiveSettings>::Adopt(new cAutoArchiveSettings);
    ASSERT_EQ(a->AutoArchiveSettings_ReadPersistentData(s.get()), 0);
    EXPECT_TRUE(a->mEnabled);
    EXPECT_FALSE(a->mUseLocation);
    EXPECT_EQ(Utf8(a->mLocation), "/srv/arc");
    EXPECT_EQ(a->mCount, 12u);
    EXPECT_EQ(a->mLastArchiveTime, 0x01020304);
}

// A form cut short changes nothing.
TEST(AutoArchiveSettings, ShortFormLeavesTheSettings) {
    ImageBytes img(false);
    img.i16(1).u8(1).u8(1);
    StoredStr(img, u"p");
    img.i32(3);
    auto s = RetainPointer<cRWBf>::Adopt(StreamOver(img.bytes(), false));
    auto a = RetainPointer<cAutoArchiveSettings>::Adopt(new cAutoArchiveSettings);
    a->mCount = 9;
    EXPECT_NE(a->AutoArchiveSettings_ReadPersistentData(s.get()), 0);
    EXPECT_FALSE(a->mEnabled);
    EXPECT_TRUE(a->mLocation.Str_Empty());
    EXPECT_EQ(a->mCount, 9u);
}

}  // namespace
