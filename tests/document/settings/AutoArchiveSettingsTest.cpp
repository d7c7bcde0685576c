/*
 * Tests how automatic archiving settings are stored, read, given their defaults and prepared for
 * an archive copy. Streams are built in memory, either by the settings' own writer or byte by byte
 * with ImageBytes, and read into a new object for comparison. DefaultFolder stands in for the
 * application-wide preferences through a global host, so a test that depends on the default folder
 * must create it before the settings.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/except/cZOVException.h"
#include "core/obj/RetainPointer.h"
#include "document/IAutoSettingsHost.h"
#include "document/settings/cAutoArchiveSettings.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;

std::string AutoArchiveSettingsUtf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

TEST(AutoArchiveSettings, PersistentDataRoundTrips) {
    struct Case {
        bool enabled, useDefault;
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
        a->mUseDefaultLocation = c.useDefault;
        a->mLocation.Str_Cpy(c.location);
        a->mCount = c.count;
        a->mLastArchiveTime = c.last;
        auto w = RetainPointer<cRWBf>::Adopt(NewMemStream());
        ASSERT_EQ(a->AutoArchiveSettings_WritePersistentData(w.get()), 0);
        // The written bytes go into a second stream, so reading starts at their beginning and
        // shares no state with the writer.
        auto s = RetainPointer<cRWBf>::Adopt(StreamOver(Written(w.get()), false));
        auto b = RetainPointer<cAutoArchiveSettings>::Adopt(new cAutoArchiveSettings);
        ASSERT_EQ(b->AutoArchiveSettings_ReadPersistentData(s.get()), 0);
        EXPECT_EQ(b->mEnabled, c.enabled);
        EXPECT_EQ(b->mUseDefaultLocation, c.useDefault);
        EXPECT_EQ(AutoArchiveSettingsUtf8(b->mLocation), c.location);
        EXPECT_EQ(b->mCount, c.count);
        EXPECT_EQ(b->mLastArchiveTime, c.last);
        // The reader must use up exactly what the writer produced; a byte left over would shift
        // whatever is read next from the same stream.
        EXPECT_EQ(s->RWBf_Bytes_Left(), 0);
    }
}

TEST(AutoArchiveSettings, ReadsABigEndianImage) {
    ImageBytes img(true);
    img.version(MachineType_Mac);
    // The stored order is a 16-bit 1, one byte each for enabled and default location, the location
    // text, then the count and the last archive time as 32-bit numbers.
    img.i16(1).u8(1).u8(0);
    StoredStr(img, u"/srv/arc");
    // The time has four different bytes, so a wrong byte order cannot go unnoticed: it would read
    // as 0x04030201.
    img.i32(12).i32(0x01020304);
    auto s = RetainPointer<cRWBf>::Adopt(StreamOver(img.bytes()));
    auto a = RetainPointer<cAutoArchiveSettings>::Adopt(new cAutoArchiveSettings);
    ASSERT_EQ(a->AutoArchiveSettings_ReadPersistentData(s.get()), 0);
    EXPECT_TRUE(a->mEnabled);
    EXPECT_FALSE(a->mUseDefaultLocation);
    EXPECT_EQ(AutoArchiveSettingsUtf8(a->mLocation), "/srv/arc");
    EXPECT_EQ(a->mCount, 12u);
    EXPECT_EQ(a->mLastArchiveTime, 0x01020304);
}

// A form cut short changes nothing.
TEST(AutoArchiveSettings, ShortFormLeavesTheSettings) {
    ImageBytes img(false);
    img.i16(1).u8(1).u8(1);
    StoredStr(img, u"p");
    // The image ends after the count, so the 32-bit archive time that should follow is missing.
    img.i32(3);
    auto s = RetainPointer<cRWBf>::Adopt(StreamOver(img.bytes(), false));
    auto a = RetainPointer<cAutoArchiveSettings>::Adopt(new cAutoArchiveSettings);
    // Chosen to differ from the image, which holds count 3 and enabled 1. A reader that assigned
    // fields as it went would leave those values behind when it fails at the end.
    a->mCount = 9;
    a->mEnabled = false;
    EXPECT_NE(a->AutoArchiveSettings_ReadPersistentData(s.get()), 0);
    EXPECT_FALSE(a->mEnabled);
    EXPECT_TRUE(a->mLocation.Str_Empty());
    EXPECT_EQ(a->mCount, 9u);
}

// The initial default folder as the application-wide preferences give it.
class DefaultFolder : public IAutoSettingsHost {
public:
    // Registers itself as the global host for its lifetime. The destructor sets the host to null
    // and does not bring back an earlier one, so two of these must not overlap. The path is kept
    // as a pointer and has to outlive the object.
    explicit DefaultFolder(const char* path) : mPath(path) { AutoSettingsHost_Set(this); }
    ~DefaultFolder() override { AutoSettingsHost_Set(nullptr); }
    bool promptForPropertiesOnSave() override { return false; }
    bool autoArchiveOnClose() override { return true; }
    Long autoArchiveIntervalTicks() override { return 0; }
    void autoArchiveLocationPath(cStr& out) override { out.Str_Cpy(mPath); }
    bool initialDefaultLocationPath(cStr& out) override {
        // A null path plays the case of no default folder: the answer is false and the output is
        // left untouched.
        if (!mPath) return false;
        out.Str_Cpy(mPath);
        return true;
    }
    bool nextArchiveFileName(cVPlnDB&, cStr&, const cStr&) override { return false; }
    bool archiveFolderChosenHere(const cStr&) override { return false; }
    void noteArchiveFolderChosen(const cStr&) override {}

private:
    const char* mPath;
};

TEST(AutoArchiveSettings, NewSettingsArchiveIntoTheDefaultFolder) {
    struct Case {
        const char* folder;  // null: the default folder cannot be made
        const char* location;
    } cases[] = {{"/home/ann/Archives/", "/home/ann/Archives/"}, {nullptr, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        // Must exist before the settings below, whose constructor takes its location from the
        // host.
        DefaultFolder host(c.folder);
        auto a = RetainPointer<cAutoArchiveSettings>::Adopt(new cAutoArchiveSettings);
        EXPECT_TRUE(a->mEnabled);
        EXPECT_TRUE(a->mUseDefaultLocation);
        // Without a default folder the location is empty, but archiving and the use of the default
        // location stay switched on.
        EXPECT_EQ(AutoArchiveSettingsUtf8(a->mLocation), c.location);
        EXPECT_EQ(a->mCount, 0u);
        EXPECT_EQ(a->mLastArchiveTime, 0);
    }
}

TEST(AutoArchiveSettings, ArchiveCopySettingsAndRestoringThem) {
    DefaultFolder host("/home/ann/Archives/");
    auto doc = RetainPointer<cAutoArchiveSettings>::Adopt(new cAutoArchiveSettings);
    doc->mUseDefaultLocation = false;
    doc->mLocation.Str_Cpy("/srv/own/");
    doc->mCount = 41;
    doc->mLastArchiveTime = 1700000000;
    auto saved = RetainPointer<cAutoArchiveSettings>::Adopt(new cAutoArchiveSettings);
    // Hands the present values to saved and turns doc into the settings for the archive copy:
    // archiving off, default folder, count 0.
    doc->AutoArchiveSettings_PrepareForArchiving(*saved);
    EXPECT_FALSE(doc->mEnabled);
    EXPECT_TRUE(doc->mUseDefaultLocation);
    EXPECT_EQ(AutoArchiveSettingsUtf8(doc->mLocation), "/home/ann/Archives/");
    EXPECT_EQ(doc->mCount, 0u);
    // Differs from the 0 of newly made settings.
    EXPECT_EQ(doc->mLastArchiveTime, -1);

    *doc = *saved;
    *doc = *doc;
    // Checked after the restore from saved and an assignment of doc to itself. The old values must
    // have reached saved before they were overwritten, and the self-assignment must not empty the
    // location text.
    EXPECT_TRUE(doc->mEnabled);
    EXPECT_FALSE(doc->mUseDefaultLocation);
    EXPECT_EQ(AutoArchiveSettingsUtf8(doc->mLocation), "/srv/own/");
    EXPECT_EQ(doc->mCount, 41u);
    EXPECT_EQ(doc->mLastArchiveTime, 1700000000);
}

// A null stream is an exception in both directions, whereas a stream that is too short is reported
// through the return value.
TEST(AutoArchiveSettings, AMissingStreamThrows) {
    auto a = RetainPointer<cAutoArchiveSettings>::Adopt(new cAutoArchiveSettings);
    EXPECT_THROW(a->AutoArchiveSettings_WritePersistentData(nullptr), VADIZ::cZOVException);
    EXPECT_THROW(a->AutoArchiveSettings_ReadPersistentData(nullptr), VADIZ::cZOVException);
}

}  // namespace
