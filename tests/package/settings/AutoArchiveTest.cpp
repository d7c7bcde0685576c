/*
 * Drives the static settings of cAutoArchive against the fixture's record store, then the naming
 * of archive files. In the settings tests a record is either absent or planted with PutRecord,
 * AutoArchive_Init loads it or falls back to defaults, and the static fields and the stored bytes
 * under key 8, 1, 2756 are compared. Since the settings are static, a test that loads twice calls
 * AutoArchive_Forget in between. The last two tests go through the host that InstallPackageHosts
 * provides, and they clear it before they end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "core/obj/RetainPointer.h"
#include "core/thread/TimeDuration.h"
#include "document/IAutoSettingsHost.h"
#include "document/cVPlnDB.h"
#include "document/settings/cAutoArchiveSettings.h"
#include "package/InstallPackageHosts.h"
#include "package/settings/AutoSettingsFixture.h"
#include "support/ByteImage.h"
#include "support/LogCapture.h"

namespace {

using package_test::AutoSettingsTest;
using storage_test::S;
using storage_test::U8;

// The string is sized before Str_Get writes straight into its buffer. The same Str_Length serves
// as size and as limit, so the two must not drift apart.
std::u16string U16(const cStr& s) {
    std::u16string out(size_t(s.Str_Length()), u'\0');
    s.Str_Get(out.data(), s.Str_Length(), false);
    return out;
}

// Acts as the clock host for as long as it lives and gives the same second on every call. The
// destructor sets the host to null and does not bring back an earlier clock.
class AutoArchiveFixedClock : public IClockHost {
public:
    explicit AutoArchiveFixedClock(Long now) : mNow(now) { ClockHost_Set(this); }
    ~AutoArchiveFixedClock() override { ClockHost_Set(nullptr); }
    Long Now() override { return mNow; }

private:
    Long mNow;
};

class AutoArchiveTest : public AutoSettingsTest {
protected:
    // Builds the expected folder from the documents path, adding a slash only if one is missing:
    // "/r/Docs" and "/r/Docs/" give the same result. An empty documents path would yield a
    // relative folder, so use this only where that path exists.
    std::string DefaultFolder() {
        cStr docs;
        cFileInfo::FileInfo_Get_MyDocuments_Path(&docs);
        std::string d = U8(docs);
        if (!d.empty() && d.back() != '/') d += '/';
        return d + "Vantrel Schedule Archives/";
    }
};

TEST_F(AutoArchiveTest, FirstRunTakesTheDefaultFolderAndWritesTheRecord) {
    ASSERT_FALSE(mStore.HasRecord(8, 1, 2756));
    cAutoArchive::AutoArchive_Init();
    const std::string folder = DefaultFolder();
    // rfind from position 0 can match only at the start, so this is a prefix test: the default
    // folder must lie under the test's own root and not in a real home directory.
    ASSERT_EQ(folder.rfind(mRoot, 0), 0u) << folder;
    EXPECT_EQ(U8(cAutoArchive::sAutoArchiveLocationPath), folder);
    EXPECT_EQ(cAutoArchive::sAutoArchiveSeparator, '-');
    EXPECT_TRUE(cAutoArchive::sAutoArchiveOnClose);
    EXPECT_TRUE(cAutoArchive::sAutoArchiveInitialized);

    ImageBytes expected(false);
    // After the byte order mark and the 16-bit 1 come four flags (on close, on interval, add
    // separator, append as prefix), the separator, the appendage type and the interval. The folder
    // follows last because its length varies.
    expected.u8(2).i16(1).u8(1).u8(0).u8(1).u8(0).u8('-').i32(0).i32(36288000);
    StoredStr(expected, U16(cAutoArchive::sAutoArchiveLocationPath));
    EXPECT_EQ(mStore.Record(8, 1, 2756), expected.bytes());
}

// A user without a documents folder is no fault: there is no default archive folder then, and
// nothing is logged (this used to print an error line in every process that made a document).
TEST_F(AutoArchiveTest, WithoutADocumentsFolderTheArchiveFolderIsEmptyAndNothingIsLogged) {
    // The file infos are rebuilt after HOME changes, and the assertion on docs confirms that the
    // documents path really is empty. Without that the checks below would prove nothing.
    mEnv.Set("HOME", mRoot + "/no-such-home");
    cFileInfo::FileInfo_Build_All_FileInfos();
    cStr docs;
    ASSERT_TRUE(cFileInfo::FileInfo_Get_MyDocuments_Path(&docs)->Str_Empty());
    testsupport::LogCapture log;
    cStr path;
    // A marker value, to show that a failed lookup leaves the caller's string alone instead of
    // emptying it.
    path.Str_Cpy("unchanged");
    EXPECT_FALSE(cAutoArchive::AutoArchive_GetInitialDefaultLocationPath(path));
    EXPECT_EQ(U8(path), "unchanged");
    cAutoArchive::AutoArchive_Init();
    EXPECT_TRUE(cAutoArchive::sAutoArchiveLocationPath.Str_Empty());
    EXPECT_TRUE(mStore.HasRecord(8, 1, 2756));
    EXPECT_TRUE(log.quiet()) << log.stderrText();
}

TEST_F(AutoArchiveTest, ReadsARecordOfEitherByteOrder) {
    for (bool big : {true, false}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        // Both passes expect the same field values, so without this the little-endian pass could
        // succeed on what the big-endian one left in memory.
        cAutoArchive::AutoArchive_Forget();
        ImageBytes img(big);
        // Each value differs from its first-run default, so a field that was never read shows up.
        // The flags alternate 0, 1, 0, 1, which also exposes a read that is off by one byte.
        img.u8(big ? 0 : 2).i16(1).u8(0).u8(1).u8(0).u8(1).u8('_').i32(2).i32(216000);
        StoredStr(img, u"/srv/archives/");
        PutRecord(2756, img.bytes());
        cAutoArchive::AutoArchive_Init();
        EXPECT_FALSE(cAutoArchive::sAutoArchiveOnClose);
        EXPECT_TRUE(cAutoArchive::sAutoArchiveOnInterval);
        EXPECT_FALSE(cAutoArchive::sAutoArchiveAddSeparator);
        EXPECT_TRUE(cAutoArchive::sAutoArchiveAppendAsPrefix);
        EXPECT_EQ(cAutoArchive::sAutoArchiveSeparator, '_');
        EXPECT_EQ(cAutoArchive::sAutoArchiveAppendage, cAutoArchive::kAppendage_DateTime);
        EXPECT_EQ(cAutoArchive::sAutoArchiveIntervalTicks, 216000);
        EXPECT_EQ(U8(cAutoArchive::sAutoArchiveLocationPath), "/srv/archives/");
        // Loading must not convert the record: the first-run test shows that a written record
        // starts with 2, while the big-endian one here has to keep its 0.
        EXPECT_EQ(mStore.Record(8, 1, 2756), img.bytes());
    }
}

TEST_F(AutoArchiveTest, AShortRecordGetsTheDefaultFolderAndIsRewritten) {
    // The record ends after the add separator flag, so on close is 0 and on interval is 1, but the
    // folder is never reached.
    PutRecord(2756, {2, 1, 0, 0, 1, 1});
    cAutoArchive::AutoArchive_Init();
    EXPECT_FALSE(cAutoArchive::sAutoArchiveOnClose);
    EXPECT_TRUE(cAutoArchive::sAutoArchiveOnInterval);
    EXPECT_EQ(U8(cAutoArchive::sAutoArchiveLocationPath), DefaultFolder());
    // The second load has only the store to go by. On close is still false although its default is
    // true, so the value cannot come from a reset to defaults.
    cAutoArchive::AutoArchive_Forget();
    cAutoArchive::AutoArchive_Init();
    EXPECT_FALSE(cAutoArchive::sAutoArchiveOnClose);
    EXPECT_EQ(U8(cAutoArchive::sAutoArchiveLocationPath), DefaultFolder());
}

TEST_F(AutoArchiveTest, SettersChangeOnlyTheValuesInMemory) {
    cAutoArchive::AutoArchive_Init();
    const std::vector<char> record = mStore.Record(8, 1, 2756);
    cAutoArchive::AutoArchive_SetAutoArchiveLocationPath(S("/elsewhere/"));
    cAutoArchive::AutoArchive_SetAutoArchiveIntervalTicks(3600);
    cStr path;
    cAutoArchive::AutoArchive_GetAutoArchiveLocationPath(path);
    EXPECT_EQ(U8(path), "/elsewhere/");
    EXPECT_EQ(cAutoArchive::sAutoArchiveIntervalTicks, 3600);
    EXPECT_EQ(mStore.Record(8, 1, 2756), record);
}

// The appendage goes in without writing past the name's end, with or without an extension.
TEST_F(AutoArchiveTest, ArchiveFileNames) {
    // Pins the time zone so that the date names have fixed digits. tzset must follow the change
    // for the C library to take it up.
    testsupport::EnvScope tz;
    tz.Set("TZ", "UTC");
    tzset();
    using K = cAutoArchive::AutoArchiveAppendageType;
    // Types 0 and 1 both give the counter form, as the third case checks.
    const K counter = K(0), date = cAutoArchive::kAppendage_DateTime;
    // The appendage goes before the last dot, so "a.b.vrl" becomes "a.b-0000.vrl". Only the last
    // four digits of the counter are kept: 12345 gives 2345 and 10000 gives 0000.
    struct Case {
        const char* name;
        bool prefix;
        K kind;
        // Zero means that nothing stands between name and appendage.
        char separator;
        ULong counter;
        // Used by the date form only, which ignores the counter and drops the seconds. 4102444800
        // does not fit a signed 32-bit integer, so the value must stay 64 bits wide.
        int64_t seconds;
        const char* expected;
    } cases[] = {
        {"Plan.vrl", false, counter, '-', 5, 0, "Plan-0005.vrl"},
        {"Plan.vrl", false, counter, '-', 12345, 0, "Plan-2345.vrl"},
        {"Plan.vrl", false, K(1), '-', 7, 0, "Plan-0007.vrl"},
        {"Plan.vrl", false, counter, 0, 5, 0, "Plan0005.vrl"},
        {"Plan.vrl", true, counter, '_', 5, 0, "0005_Plan.vrl"},
        {"Plan", false, counter, '-', 5, 0, "Plan-0005"},
        {"Plan", true, counter, 0, 5, 0, "0005Plan"},
        {"Plan.", false, counter, '-', 5, 0, "Plan-0005."},
        {"a.b.vrl", false, counter, '-', 10000, 0, "a.b-0000.vrl"},
        {"", false, counter, '-', 1, 0, "Untitled-0001.vrl"},
        {"Plan.vrl", true, date, '-', 5, 0, "197001010000-Plan.vrl"},
        {"Plan.vrl", false, date, '.', 5, 1700000000, "Plan.202311142213.vrl"},
        {"Plan.vrl", false, date, '-', 5, int64_t(4102444800), "Plan-210001010000.vrl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        cStr name = S(c.name);
        cAutoArchive::AutoArchive_BuildArchiveFileName(c.prefix, c.kind, c.separator, c.counter, c.seconds,
                                                       name);
        EXPECT_EQ(U8(name), c.expected);
    }
    // A long name without an extension.
    cStr longName = S(std::string(600, 'x'));
    cAutoArchive::AutoArchive_BuildArchiveFileName(false, counter, '-', 4, 0, longName);
    EXPECT_EQ(U8(longName), std::string(600, 'x') + "-0004");
    tz.Unset("TZ");
    tzset();
}

TEST_F(AutoArchiveTest, TheNextArchiveNameIsOneNoItemOfTheFolderHas) {
    InstallPackageHosts();
    AutoArchiveFixedClock clock(1700000000);
    cAutoArchive::AutoArchive_Init();
    const std::string folder = mRoot + "/arch/";
    std::filesystem::create_directories(folder);
    auto doc = ZOV::RetainPointer<cVPlnDB>::Adopt(new cVPlnDB);
    // The next number is the count plus one, hence 0005. It stays 0005 in every round below, so
    // asking for a name does not advance the count.
    doc->getAutoArchiveSettings()->mCount = 4;
    IAutoSettingsHost* host = AutoSettingsHost_Get();
    ASSERT_NE(host, nullptr);

    const char* expected[] = {"Plan-0005.vrl", "Plan-0005-1.vrl", "Plan-0005-2.vrl"};
    for (const char* e : expected) {
        SCOPED_TRACE(e);
        cStr name = S("Plan.vrl");
        ASSERT_TRUE(host->nextArchiveFileName(*doc, name, S(folder)));
        EXPECT_EQ(U8(name), e);
        // Takes the name just handed out, which forces the next round to a higher suffix.
        storage_test::WriteFile(folder + e, "x");
    }
    // A dangling symbolic link is an item of the folder too.
    ASSERT_EQ(symlink((mRoot + "/nowhere").c_str(), (folder + "Plan-0005-3.vrl").c_str()), 0);
    // A check that follows links would find Plan-0005-3.vrl missing, as its target does not exist,
    // and would hand out that name.
    cStr name = S("Plan.vrl");
    ASSERT_TRUE(host->nextArchiveFileName(*doc, name, S(folder)));
    EXPECT_EQ(U8(name), "Plan-0005-4.vrl");
    AutoSettingsHost_Set(nullptr);
}

TEST_F(AutoArchiveTest, FoldersChosenInThisRun) {
    InstallPackageHosts();
    IAutoSettingsHost* host = AutoSettingsHost_Get();
    EXPECT_FALSE(host->archiveFolderChosenHere(S("/srv/a")));
    host->noteArchiveFolderChosen(S("/srv/a"));
    EXPECT_TRUE(host->archiveFolderChosenHere(S("/srv/a")));
    EXPECT_FALSE(host->archiveFolderChosenHere(S("/srv/b")));
    // Forgetting the settings also clears the folders noted in the host, so the note lasts no
    // longer than the loaded settings.
    cAutoArchive::AutoArchive_Forget();
    EXPECT_FALSE(host->archiveFolderChosenHere(S("/srv/a")));
    AutoSettingsHost_Set(nullptr);
}

}  // namespace
