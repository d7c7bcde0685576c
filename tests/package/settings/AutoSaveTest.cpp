/*
 * Checks how cAutoSave loads, keeps and writes its record under key 8, 1, 2755, and how a new
 * interval reaches the schedule host. AutoSave_Init fills the static fields from the store once,
 * or writes an initial record if there is none. Later changes stay in memory until
 * AutoSave_WritePreferences runs. AutoSave_Forget stands in for a new run, so it comes before any
 * load that has to read the store again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "package/settings/AutoSettingsFixture.h"
#include "support/ByteImage.h"

namespace {

using package_test::AutoSettingsTest;

// Registers itself as the schedule host while it lives and keeps each reported interval in order,
// so a test can check both the values and the number of calls.
class IntervalSpy : public IAutoSaveScheduleHost {
public:
    IntervalSpy() { AutoSaveScheduleHost_Set(this); }
    ~IntervalSpy() override { AutoSaveScheduleHost_Set(nullptr); }
    void autoSaveIntervalChanged(Long ticks) override { mSeen.push_back(ticks); }
    std::vector<Long> mSeen;
};

TEST_F(AutoSettingsTest, AutoSaveFirstRunWritesTheInitialRecord) {
    ASSERT_FALSE(mStore.HasRecord(8, 1, 2755));
    cAutoSave::AutoSave_Init();
    EXPECT_TRUE(cAutoSave::sAutoSaveInitialized);
    EXPECT_FALSE(cAutoSave::sAutoSaveOn);
    EXPECT_FALSE(cAutoSave::sAutoSavePrompt);
    EXPECT_FALSE(cAutoSave::sPromptForPropertiesOnSave);
    EXPECT_EQ(cAutoSave::sAutoSaveIntervalTicks, 36000);
    // Machine type 2, version 1, four flags off, 36000 ticks.
    const std::vector<char> expected = {2, 1, 0, 0, 0, 0, 0, char(0xA0), char(0x8C), 0, 0};
    // 36000 is 0x8CA0, so in little-endian order the interval is stored as A0 8C 00 00.
    EXPECT_EQ(mStore.Record(8, 1, 2755), expected);
    EXPECT_EQ(mStore.OutstandingBlocks(), 0);
}

// The first byte names the byte order of everything after it; a record is read once per run.
TEST_F(AutoSettingsTest, AutoSaveReadsARecordOfEitherByteOrder) {
    for (bool big : {true, false}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        cAutoSave::AutoSave_Forget();
        ImageBytes img(big);
        // The flags are on, prompt, prompt for properties, and on close or quit. The single 0 in
        // third place would reveal swapped neighbours.
        img.u8(big ? 0 : 2).i16(1).u8(1).u8(1).u8(0).u8(1).i32(7200);
        PutRecord(2755, img.bytes());
        cAutoSave::AutoSave_Init();
        EXPECT_TRUE(cAutoSave::sAutoSaveOn);
        EXPECT_TRUE(cAutoSave::sAutoSavePrompt);
        EXPECT_FALSE(cAutoSave::sPromptForPropertiesOnSave);
        EXPECT_TRUE(cAutoSave::sAutoSaveOnCloseOrQuit);
        EXPECT_EQ(cAutoSave::sAutoSaveIntervalTicks, 7200);
        EXPECT_EQ(mStore.Record(8, 1, 2755), img.bytes()) << "a record that was read is not rewritten";

        // The stored record still says on, so a second read would turn this back to true.
        cAutoSave::sAutoSaveOn = false;
        cAutoSave::AutoSave_Init();
        EXPECT_FALSE(cAutoSave::sAutoSaveOn) << "read only once";
    }
}

// The fields read before a short record ends keep their values, and those become the new record.
TEST_F(AutoSettingsTest, AShortAutoSaveRecordIsRewritten) {
    // The data stops after the first two flags. The read reports failure but does not undo what it
    // has already set.
    PutRecord(2755, {2, 1, 0, 1, 1});
    EXPECT_FALSE(cAutoSave::AutoSave_ReadPreferences());
    EXPECT_TRUE(cAutoSave::sAutoSaveOn);
    EXPECT_TRUE(cAutoSave::sAutoSavePrompt);
    cAutoSave::AutoSave_Forget();
    cAutoSave::AutoSave_Init();
    // The two flags from the short record survive, while the missing ones and the interval take
    // their initial values of 0, 0 and 36000.
    const std::vector<char> expected = {2, 1, 0, 1, 1, 0, 0, char(0xA0), char(0x8C), 0, 0};
    EXPECT_EQ(mStore.Record(8, 1, 2755), expected);
}

TEST_F(AutoSettingsTest, AutoSaveRecordRoundTrips) {
    cAutoSave::AutoSave_Init();
    cAutoSave::sAutoSaveOn = true;
    cAutoSave::sPromptForPropertiesOnSave = true;
    // 123456 is 0x1E240 and needs three bytes, so an interval cut to 16 bits would not survive the
    // round trip.
    cAutoSave::sAutoSaveIntervalTicks = 123456;
    ASSERT_TRUE(cAutoSave::AutoSave_WritePreferences());
    cAutoSave::AutoSave_Forget();
    cAutoSave::AutoSave_Init();
    EXPECT_TRUE(cAutoSave::sAutoSaveOn);
    EXPECT_FALSE(cAutoSave::sAutoSavePrompt);
    EXPECT_TRUE(cAutoSave::sPromptForPropertiesOnSave);
    EXPECT_EQ(cAutoSave::sAutoSaveIntervalTicks, 123456);
}

TEST_F(AutoSettingsTest, AutoSaveWithoutAStoreKeepsTheValuesInMemory) {
    // With no store, loading still completes with the initial values, and only the explicit write
    // reports failure.
    AppDataStoreHost_Set(nullptr);
    cAutoSave::AutoSave_Init();
    EXPECT_TRUE(cAutoSave::sAutoSaveInitialized);
    EXPECT_EQ(cAutoSave::sAutoSaveIntervalTicks, 36000);
    EXPECT_FALSE(cAutoSave::AutoSave_WritePreferences());
}

TEST_F(AutoSettingsTest, ANewAutoSaveIntervalReschedulesWithoutWriting) {
    IntervalSpy spy;
    // 36000 is already the current interval, so this call reports nothing. Of the two calls with
    // 7200 only the first is a change, which leaves one entry in the spy.
    cAutoSave::AutoSave_SetAutoSaveIntervalTicks(36000);
    cAutoSave::AutoSave_SetAutoSaveIntervalTicks(7200);
    cAutoSave::AutoSave_SetAutoSaveIntervalTicks(7200);
    EXPECT_EQ(spy.mSeen, std::vector<Long>{7200});
    EXPECT_EQ(cAutoSave::sAutoSaveIntervalTicks, 7200);
    const std::vector<char> initial = {2, 1, 0, 0, 0, 0, 0, char(0xA0), char(0x8C), 0, 0};
    // The test never calls AutoSave_Init itself, yet a record exists: setting the interval loads
    // the settings first. It holds 36000, so it was written before the change to 7200.
    EXPECT_EQ(mStore.Record(8, 1, 2755), initial);
}

}  // namespace
