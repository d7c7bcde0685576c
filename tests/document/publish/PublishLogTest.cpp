/*
 * Checks how a cPublishLog edits its list of entries and how that list is stored and read back.
 * The tests fill a log through MakeEntry, turn it into bytes with WrittenLog and read bytes into a
 * second log with ReadLog, so they can compare the two logs, feed in bytes laid out by hand, or
 * cut good bytes short. Indexes count from 0, and both writing and reading report success as 0.
 * Each test makes its own logs and streams, so no state passes from one to another.
 */
#include <gtest/gtest.h>

#include "core/obj/RetainPointer.h"
#include "document/publish/cPublishLog.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;
using Entry = cPublishLog::PublishLogEntry;

Entry MakeEntry(cPublishLog::PublishService service, const char* file, Long day) {
    Entry e;
    e.mService = service;
    e.mFileName.Str_Cpy(file);
    e.mURL.Str_Cpy("http://example.invalid/cal/");
    e.mLogin.Str_Cpy("ann");
    // A moment is a day number and a minute within that day, so 600 is 10:00.
    e.mMoment = rMoment(day, 600);
    return e;
}

std::vector<char> WrittenLog(cPublishLog& log) {
    auto s = RetainPointer<cRWBf>::Adopt(NewMemStream());
    EXPECT_EQ(log.Obj_ApndTo_RWBf(s.get()), 0);
    return Written(s.get());
}

// withVersion is true for bytes that begin with the mark from ImageBytes::version, and false for
// the output of WrittenLog, which is read without one.
Int ReadLog(const std::vector<char>& bytes, bool withVersion, cPublishLog& log) {
    auto s = RetainPointer<cRWBf>::Adopt(StreamOver(bytes, withVersion));
    return log.Obj_GetFrom_RWBf(s.get());
}

std::string FileName(const cPublishLog& log, unsigned i) {
    std::string s;
    log.GetPublishLogEntryAtIndex(i).mFileName.Str_Get(s);
    return s;
}

}  // namespace

TEST(PublishLog, InsertAndRemoveAtIndex) {
    cPublishLog log;
    log.InsertPublishLogEntryAtIndex(MakeEntry(cPublishLog::kPublishWebServer, "b.ics", 1), 0);
    log.InsertPublishLogEntryAtIndex(MakeEntry(cPublishLog::kPublishWebServer, "a.ics", 2), 0);
    log.InsertPublishLogEntryAtIndex(MakeEntry(cPublishLog::kPublishDotMac, "c.ics", 3), 2);
    // Index 2 above equals the count and appends; 99 lies beyond the count of 3 and must append as
    // well, not fail or leave a gap.
    log.InsertPublishLogEntryAtIndex(MakeEntry(cPublishLog::kPublishDotMac, "d.ics", 4), 99);
    ASSERT_EQ(log.GetPublishLogEntryCount(), 4u);
    EXPECT_EQ(FileName(log, 0), "a.ics");
    EXPECT_EQ(FileName(log, 1), "b.ics");
    EXPECT_EQ(FileName(log, 2), "c.ics");
    EXPECT_EQ(FileName(log, 3), "d.ics");
    log.RemovePublishLogEntryAtIndex(1);
    // Two removals are asked for but only one entry goes: index 7 is past the end and must change
    // nothing.
    log.RemovePublishLogEntryAtIndex(7);
    ASSERT_EQ(log.GetPublishLogEntryCount(), 3u);
    EXPECT_EQ(FileName(log, 1), "c.ics");
}

TEST(PublishLog, RoundTripKeepsEverything) {
    cPublishLog log;
    log.InsertPublishLogEntryAtIndex(MakeEntry(cPublishLog::kPublishHostedService, "one.ics", 14000), 0);
    log.InsertPublishLogEntryAtIndex(MakeEntry(cPublishLog::kPublishDotMac, "two.ics", 14001), 1);
    log.InsertPublishLogEntryAtIndex(MakeEntry(cPublishLog::kPublishWebServer, "three.ics", 14002), 2);
    const std::vector<char> bytes = WrittenLog(log);
    cPublishLog back;
    ASSERT_EQ(ReadLog(bytes, false, back), 0);
    ASSERT_EQ(back.GetPublishLogEntryCount(), 3u);
    for (unsigned i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Entry& a = log.GetPublishLogEntryAtIndex(i);
        const Entry& b = back.GetPublishLogEntryAtIndex(i);
        EXPECT_EQ(a.mService, b.mService);
        EXPECT_EQ(a.mFileName.Str_Cmp(&b.mFileName), 0);
        EXPECT_EQ(a.mURL.Str_Cmp(&b.mURL), 0);
        EXPECT_EQ(a.mLogin.Str_Cmp(&b.mLogin), 0);
        EXPECT_EQ(a.mMoment, b.mMoment);
    }
    // Writing the copy again must give identical bytes, which also covers stored data the field
    // checks do not compare.
    EXPECT_EQ(WrittenLog(back), bytes);
}

TEST(PublishLog, ImageInBothOrders) {
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        ImageBytes b(big);
        b.version(big ? 0 : 2).i16(1).i32(1).i16(2);
        StoredStr(b, u"x.ics");
        StoredStr(b, u"http://h/x.ics");
        StoredStr(b, u"bob");
        // The entry ends with its day in 32 bits and its minute in 16; 725 is 12:05.
        b.i32(14005).i16(725);
        cPublishLog log;
        ASSERT_EQ(ReadLog(b.bytes(), true, log), 0);
        ASSERT_EQ(log.GetPublishLogEntryCount(), 1u);
        const Entry& e = log.GetPublishLogEntryAtIndex(0);
        EXPECT_EQ(e.mService, cPublishLog::kPublishWebServer);
        EXPECT_EQ(FileName(log, 0), "x.ics");
        EXPECT_EQ(e.mLogin.Str_Cmp("bob"), 0);
        EXPECT_EQ(e.mMoment, rMoment(14005, 725));
    }
}

TEST(PublishLog, DamagedImagesFail) {
    cPublishLog log;
    log.InsertPublishLogEntryAtIndex(MakeEntry(cPublishLog::kPublishDotMac, "a.ics", 1), 0);
    // The stored log ends with the entry's 16-bit minute, so dropping two bytes in the last case
    // leaves all but that field readable.
    const std::vector<char> whole = WrittenLog(log);
    struct Case {
        const char* name;
        std::vector<char> bytes;
    } cases[] = {
        {"empty", {}},
        {"no count", ImageBytes(false).i16(1).bytes()},
        {"negative count", ImageBytes(false).i16(1).i32(-2).bytes()},
        {"count beyond the bytes", ImageBytes(false).i16(1).i32(0x10000000).zeros(100).bytes()},
        {"cut entry", std::vector<char>(whole.begin(), whole.end() - 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cPublishLog back;
        EXPECT_NE(ReadLog(c.bytes, false, back), 0);
        // The result code tells of the failure, not the count: one entry may remain after it, but
        // never as many as a false count claims.
        EXPECT_LE(back.GetPublishLogEntryCount(), 1u);
    }
}
