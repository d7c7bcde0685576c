/*
 * Checks the table of consolidated files: its stored form, its lookups, its repairs and its
 * refusal of damaged input. The table holds its entries by GUID and, apart from them, a list that
 * gives their order, and the two have to agree. Helpers write a table to bytes and read bytes back
 * through memory streams, so that results can be compared with images built by hand, field by
 * field. Reading and writing both return 0 for success.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/except/cZOVException.h"
#include "core/obj/RetainPointer.h"
#include "document/cVPlnDB.h"
#include "document/consolidation/ConsolidationManager.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;
using Info = ConsolidationManager::FileInfo;

// Leaves fileGUID unset. The round trip expects it to equal the key the entry was inserted under,
// so the table has to fill it in.
Info MakeInfo(const std::wstring& path, Long calendar) {
    Info i;
    i.path = path;
    i.name = L"name of " + path;
    i.summaryActivityId = 7;
    i.projectCalendarId = calendar;
    i.projectStart = rMoment(14000, 480);
    i.projectFinish = rMoment(14100, 1020);
    return i;
}

// Uses EXPECT because the ASSERT macros return without a value and so do not fit a function that
// returns one.
std::vector<char> WrittenTable(ConsolidationManager& t) {
    auto s = RetainPointer<cRWBf>::Adopt(NewMemStream());
    EXPECT_EQ(t.Obj_ApndTo_RWBf(s.get()), 0);
    return Written(s.get());
}

// withVersion tells whether the bytes begin with a version stamp, as in the version-1 image. The
// result is handed back unchecked, so that tests can expect failure too.
Int ReadTable(const std::vector<char>& bytes, bool withVersion, ConsolidationManager& t) {
    auto s = RetainPointer<cRWBf>::Adopt(StreamOver(bytes, withVersion));
    return t.Obj_GetFrom_RWBf(s.get());
}

ImageBytes& Str(ImageBytes& b, const std::u16string& s) { return StoredStr(b, s); }

}  // namespace

TEST(ConsolidationTable, NewTableWritesItsEmptyForm) {
    ConsolidationManager t;
    EXPECT_EQ(t.ObjectType(), 766);
    ImageBytes want(false);
    // The fields in order are the table's version, the separate-projects flag, the number of GUIDs
    // in the order list and the number of entries.
    want.i16(2).u8(0).i32(0).i32(0);
    EXPECT_EQ(WrittenTable(t), want.bytes());
    ConsolidationManager back;
    EXPECT_EQ(ReadTable(want.bytes(), false, back), 0);
    EXPECT_EQ(back.getFileCount(), 0);
    EXPECT_FALSE(back.isSeperateProjects());
}

TEST(ConsolidationTable, RoundTripKeepsOrderAndEntries) {
    ConsolidationManager t;
    // ZZZ goes in before AAA, so a table that gave its files back in sorted order instead of
    // insertion order would fail.
    ASSERT_TRUE(t.insertFile(L"ZZZ", MakeInfo(L"/p/one", 4)));
    ASSERT_TRUE(t.insertFile(L"AAA", MakeInfo(L"/p/two", 5)));
    t.setSeperateProjects(true);
    const std::vector<char> bytes = WrittenTable(t);

    ConsolidationManager back;
    ASSERT_EQ(ReadTable(bytes, false, back), 0);
    EXPECT_TRUE(back.isSeperateProjects());
    ASSERT_EQ(back.getFileCount(), 2);
    std::wstring g;
    back.getFileGUID(1, g);
    EXPECT_EQ(g, L"ZZZ");
    back.getFileGUID(2, g);
    EXPECT_EQ(g, L"AAA");
    EXPECT_TRUE(back.files() == t.files());
    EXPECT_EQ(back.getFileInfo(L"AAA").fileGUID, L"AAA");
    EXPECT_EQ(WrittenTable(back), bytes);
}

TEST(ConsolidationTable, Lookups) {
    ConsolidationManager t;
    ASSERT_TRUE(t.insertFile(L"G1", MakeInfo(L"/p/Plan", 4)));
    ASSERT_TRUE(t.insertFile(L"G2", MakeInfo(L"/p/other", 4)));
    // An empty GUID is refused, and so is a path already in the table, even under a new GUID.
    // Paths are compared with case, so "/p/plan" is not found.
    EXPECT_FALSE(t.insertFile(L"", MakeInfo(L"/p/x", 4)));
    EXPECT_FALSE(t.insertFile(L"G3", MakeInfo(L"/p/Plan", 4)));
    EXPECT_TRUE(t.hasFile(L"/p/Plan"));
    EXPECT_FALSE(t.hasFile(L"/p/plan"));
    EXPECT_TRUE(t.hasFileGUID(L"G2"));
    EXPECT_TRUE(t.isSummaryActivity(L"G2"));
    EXPECT_FALSE(t.hasFileGUID(L"G3"));

    Info copy;
    // The form that fills a copy returns false for an unknown GUID and leaves the copy as it was.
    // The form that returns a reference has no such way out and throws; a change made through it,
    // like the 99, stays in the table.
    copy.name = L"untouched";
    EXPECT_FALSE(t.getFileInfo(L"nope", copy));
    EXPECT_EQ(copy.name, L"untouched");
    EXPECT_TRUE(t.getFileInfo(L"G1", copy));
    EXPECT_EQ(copy.path, L"/p/Plan");
    t.getFileInfo(L"G1").summaryActivityId = 99;
    EXPECT_EQ(t.getFileInfo(L"G1").summaryActivityId, 99);
    try {
        t.getFileInfo(L"nope");
        ADD_FAILURE() << "no throw";
    } catch (const VADIZ::cZOVException& e) {
        EXPECT_EQ(e.Message(), "ConsolidationManager::getFileInfo: invalid key");
    }

    std::wstring g;
    t.getFileGUID(1, g);
    EXPECT_EQ(g, L"G1");
    // Positions count from 1 and close up after an erase: G2 moves from 2 to 1, and asking for
    // position 2 then empties the string.
    EXPECT_TRUE(t.eraseFile(L"G1"));
    EXPECT_FALSE(t.eraseFile(L"G1"));
    t.getFileGUID(1, g);
    EXPECT_EQ(g, L"G2");
    t.getFileGUID(2, g);
    EXPECT_TRUE(g.empty());

    t.setSeperateProjects(true);
    // Clearing removes the files but keeps the separate-projects setting.
    t.clear();
    EXPECT_EQ(t.getFileCount(), 0);
    EXPECT_TRUE(t.isSeperateProjects());
}

// Version-1 entries carry no calendar id; the other byte order reads the same.
TEST(ConsolidationTable, Version1ImageInBothOrders) {
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        ImageBytes b(big);
        b.version(big ? 0 : 2);
        // One GUID in the order list, then one entry, which stores the GUID twice, then path,
        // name, activity id, start and finish. With no calendar id in the image, the entry must
        // read as 0.
        b.i16(1).u8(1).i32(1);
        Str(b, u"G1");
        b.i32(1);
        Str(b, u"G1");
        Str(b, u"G1");
        Str(b, u"/p/a");
        Str(b, u"A");
        b.i32(12).i32(14000).i16(480).i32(14010).i16(1020);
        ConsolidationManager t;
        ASSERT_EQ(ReadTable(b.bytes(), true, t), 0);
        Info i;
        ASSERT_TRUE(t.getFileInfo(L"G1", i));
        EXPECT_EQ(i.path, L"/p/a");
        EXPECT_EQ(i.name, L"A");
        EXPECT_EQ(i.summaryActivityId, 12);
        EXPECT_EQ(i.projectCalendarId, 0);
        EXPECT_EQ(i.projectStart, rMoment(14000, 480));
        EXPECT_EQ(i.projectFinish, rMoment(14010, 1020));
        EXPECT_TRUE(t.isSeperateProjects());
    }
}

TEST(ConsolidationTable, RepairsOfOlderSections) {
    cVPlnDB doc;
    doc.getWorkCalendarDB()->setProjectCalendarId(3);
    ConsolidationManager t;
    t.insertFile(L"G1", MakeInfo(L"/a", 0));
    t.insertFile(L"G2", MakeInfo(L"/b", 9));
    // Both entries take the document's project calendar, 3. The 9 is replaced just like the 0, so
    // an id already set does not protect an entry.
    t.convertToVrl10(&doc);
    EXPECT_EQ(t.getFileInfo(L"G1").projectCalendarId, 3);
    EXPECT_EQ(t.getFileInfo(L"G2").projectCalendarId, 3);

    // Agreeing counts stay.
    t.issue993Fix(&doc);
    EXPECT_EQ(t.getFileCount(), 2);

    // Three entries, two GUIDs in the order: emptied.
    ImageBytes b(false);
    // Written by hand, because the order list has to hold two GUIDs against three entries. Reading
    // accepts the mismatch, and getFileCount gives 3, so it counts the entries and not the order.
    b.i16(2).u8(0).i32(2);
    Str(b, u"A");
    Str(b, u"B");
    b.i32(3);
    for (const char16_t* g : {u"A", u"B", u"C"}) {
        Str(b, g);
        Str(b, g);
        Str(b, u"/x");
        Str(b, u"x");
        b.i32(0).i32(0).i32(0).i16(0).i32(0).i16(0);
    }
    ConsolidationManager bad;
    ASSERT_EQ(ReadTable(b.bytes(), false, bad), 0);
    EXPECT_EQ(bad.getFileCount(), 3);
    bad.issue993Fix(&doc);
    EXPECT_EQ(bad.getFileCount(), 0);
    EXPECT_TRUE(bad.fileOrder().empty());
}

TEST(ConsolidationTable, DamagedImagesFail) {
    ConsolidationManager t;
    t.insertFile(L"G1", MakeInfo(L"/a", 1));
    const std::vector<char> whole = WrittenTable(t);
    // The fixed part before the first GUID takes 2 + 1 + 4 = 7 bytes, so a cut at 9 falls inside
    // the order list. An entry ends with a 4-byte day and a 2-byte minute, so losing 3 bytes also
    // breaks the day. The last three cases claim counts that the remaining bytes cannot back up,
    // or a negative one.
    struct Case {
        const char* name;
        std::vector<char> bytes;
    } cases[] = {
        {"empty", {}},
        {"cut in the order", std::vector<char>(whole.begin(), whole.begin() + 9)},
        {"cut in an entry", std::vector<char>(whole.begin(), whole.end() - 3)},
        {"huge order count", ImageBytes(false).i16(2).u8(0).i32(0x7FFFFFFF).bytes()},
        {"negative order count", ImageBytes(false).i16(2).u8(0).i32(-1).bytes()},
        {"huge entry count", ImageBytes(false).i16(2).u8(0).i32(0).i32(100000).zeros(40).bytes()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConsolidationManager back;
        EXPECT_NE(ReadTable(c.bytes, false, back), 0);
    }
}
