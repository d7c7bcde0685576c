/*
 * Checks date ranges and the manager that keeps them: storage in both byte orders and in older
 * record versions, ids and positions, the days a range covers, and applying a range to the views.
 * Stored objects go through WrittenObj and ReadObj, while RangeImage lays out records by hand for
 * versions that are no longer written. Positions count from 1, and a range's id is separate from
 * its position. PinnedClock and SpyViews install themselves as global hosts for as long as they
 * live, so a test must create them before the calls that depend on them.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/thread/TimeDuration.h"

#include "core/obj/RetainPointer.h"
#include "core/text/cDialogStrings.h"
#include "document/ranges/cZOVRange.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "support/ByteImage.h"

namespace {

using ZOV::RetainPointer;

// The master range's name comes from its shipped string collection.
class RangeTest : public testing::Test {
protected:
    static std::vector<char> WrittenObj(cObj* obj) {
        auto s = RetainPointer<cRWBf>::Adopt(NewMemStream());
        EXPECT_EQ(obj->Obj_ApndTo_RWBf(s.get()), 0);
        return Written(s.get());
    }
    // The new T is handed to the stream to be filled, and the result is null when reading fails,
    // so callers test the pointer first. The cast is unchecked: the bytes must hold an object of
    // type T.
    template <class T>
    static RetainPointer<T> ReadObj(const std::vector<char>& bytes, bool withVersion) {
        auto s = RetainPointer<cRWBf>::Adopt(StreamOver(bytes, withVersion));
        return RetainPointer<T>::Adopt(static_cast<T*>(s->RWBf_Get_Obj(new T)));
    }

    // Returns a bare pointer that the caller must pass on, either to RetainPointer::Adopt or to a
    // manager's AddRange.
    static cZOVRange* Named(const char* name) {
        auto* r = new cZOVRange;
        r->ZOVRange_Set_Name(cStr(name));
        return r;
    }
    // The position must exist, since GetRange gives null for one past the end and the result is
    // used unchecked.
    static std::string NameAt(const cZOVRangeMgr& m, Long position) {
        std::string s;
        m.ZOVRangeMgr_GetRange(position)->ZOVRange_Name().Str_Get(s);
        return s;
    }
};

// A version-3 range record: kind as stored before named ranges existed.
ImageBytes RangeImage(bool big, int version, int kind, bool master, const std::u16string& name) {
    // The fields are the start day and minute, the finish day and minute, the days after and the
    // days before.
    ImageBytes b(big);
    b.header(cZOVRange::kObjectType).i16(version).i32(100).i16(30).i32(110).i16(40).i16(5).i16(2);
    // Version 4 puts the named range in front of the kind, not at the end, so a reader that
    // misjudges the version would take every later field from the wrong place.
    if (version >= 4) b.i16(19);
    b.i16(kind).u8(1).u8(1);
    StoredStr(b, name);
    // The scope and the master flag came with versions 2 and 3, so a version 1 record ends after
    // the name.
    if (version >= 2) b.i16(2);
    if (version >= 3) b.u8(master ? 1 : 0);
    return b;
}

}  // namespace

TEST_F(RangeTest, RangeRoundTrip) {
    auto r = RetainPointer<cZOVRange>::Adopt(Named("Q3"));
    r->ZOVRange_Set_CustomStartMom(100, 0);
    r->ZOVRange_Set_CustomFinishMom(120, 1440);
    r->ZOVRange_Set_DaysAfter(4);
    r->ZOVRange_Set_DaysBefore(3);
    r->ZOVRange_Set_NamedRange(21);
    r->ZOVRange_Set_Kind(cZOVRange::kNamedRange);
    r->ZOVRange_Set_InMenu(false);
    r->ZOVRange_Set_SeparatorAfter(true);
    r->ZOVRange_Set_Scope(cZOVRange::kScopeWindow);
    const std::vector<char> bytes = WrittenObj(r.get());
    auto back = ReadObj<cZOVRange>(bytes, false);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ZOVRange_CustomStart(), rMoment(100, 0));
    EXPECT_EQ(back->ZOVRange_NamedRange(), 21);
    EXPECT_EQ(back->ZOVRange_Kind(), cZOVRange::kNamedRange);
    EXPECT_FALSE(back->ZOVRange_InMenu());
    EXPECT_TRUE(back->ZOVRange_SeparatorAfter());
    // The byte comparison covers the fields not checked one by one, such as the finish, the day
    // counts and the scope.
    EXPECT_EQ(WrittenObj(back.get()), bytes);
}

// Up to version 3 the kind alone said what the range was, so reading must split it into a kind and
// a named range: stored kind 0 becomes kind 1 with named range 10. From version 4 both are stored,
// so kind 1 stays 1 and keeps its 19.
TEST_F(RangeTest, OlderRangeKindsAreConverted) {
    struct Case {
        int version, kind;
        Int wantKind, wantNamed;
    } cases[] = {
        {3, 0, 1, 10}, {3, 1, 1, 9}, {3, 2, 0, 0}, {3, 3, 2, 0}, {1, 3, 2, 0}, {4, 1, 1, 19},
    };
    for (bool big : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << (big ? "big v" : "little v") << c.version << " kind " << c.kind);
            ImageBytes b(big);
            b.version(big ? 0 : 2).raw(RangeImage(big, c.version, c.kind, false, u"R").bytes());
            auto r = ReadObj<cZOVRange>(b.bytes(), true);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->ZOVRange_Kind(), c.wantKind);
            EXPECT_EQ(r->ZOVRange_NamedRange(), c.wantNamed);
            EXPECT_EQ(r->ZOVRange_CustomStart(), rMoment(100, 30));
            EXPECT_EQ(r->ZOVRange_DaysAfter(), 5);
            EXPECT_EQ(r->ZOVRange_DaysBefore(), 2);
            // Version 1 has no scope field, so the range must get 1 and not the 2 that the later
            // images store.
            EXPECT_EQ(r->ZOVRange_Scope(), c.version >= 2 ? 2 : 1);
        }
    }
}

// Reading replaces the stored name of a master range with "Master Range", but leaves the name
// "Master" as it is. A range without the master flag keeps whatever was stored.
TEST_F(RangeTest, MasterRangeTakesTheMasterName) {
    struct Case {
        const char16_t* stored;
        bool master;
        const char* want;
    } cases[] = {
        {u"Old master", true, "Master Range"},
        {u"Master", true, "Master"},
        {u"Old master", false, "Old master"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        auto r = ReadObj<cZOVRange>(RangeImage(false, 4, 2, c.master, c.stored).bytes(), false);
        ASSERT_TRUE(r);
        std::string name;
        r->ZOVRange_Name().Str_Get(name);
        EXPECT_EQ(name, c.want);
    }
}

TEST_F(RangeTest, AddDeleteAndPositions) {
    cZOVRangeMgr m;
    // AddRange returns the id, not the position. Here -1 and 99 append, 0 puts the range first and
    // 2 puts it second, so the order goes a, then a b, then c a b, then c d a b.
    EXPECT_EQ(m.ZOVRangeMgr_AddRange(Named("a"), -1), 1);
    EXPECT_EQ(m.ZOVRangeMgr_AddRange(Named("b"), 99), 2);
    EXPECT_EQ(m.ZOVRangeMgr_AddRange(Named("c"), 0), 3);
    EXPECT_EQ(m.ZOVRangeMgr_AddRange(Named("d"), 2), 4);
    ASSERT_EQ(m.ZOVRangeMgr_NumRanges(), 4);
    EXPECT_EQ(NameAt(m, 1), "c");
    EXPECT_EQ(NameAt(m, 2), "d");
    EXPECT_EQ(NameAt(m, 3), "a");
    EXPECT_EQ(NameAt(m, 4), "b");
    EXPECT_EQ(m.ZOVRangeMgr_Position_From_ID(2), 4);
    EXPECT_EQ(m.ZOVRangeMgr_GetRange(5), nullptr);
    EXPECT_EQ(m.ZOVRangeMgr_GetRange_FromID(0), nullptr);

    // The argument is a position: the third range is "a", whose id is 1. That is the id "e" gets
    // below; deleting by id would have removed "c" and freed 3 instead.
    EXPECT_TRUE(m.ZOVRangeMgr_DeleteRange(3));
    EXPECT_FALSE(m.ZOVRangeMgr_DeleteRange(9));
    // The lowest free id is taken again.
    EXPECT_EQ(m.ZOVRangeMgr_AddRange(Named("e"), -1), 1);

    m.ZOVRangeMgr_Build_MasterRange();
    EXPECT_EQ(NameAt(m, 1), "Master Range");
    // The master range sits at position 1 and must refuse deletion, though any other range there
    // could be deleted.
    EXPECT_FALSE(m.ZOVRangeMgr_DeleteRange(1));
    cZOVRange* master = m.ZOVRangeMgr_GetRange(1);
    EXPECT_TRUE(master->ZOVRange_Master());
    EXPECT_EQ(master->ZOVRange_Kind(), cZOVRange::kCustom);
    EXPECT_EQ(master->ZOVRange_DaysAfter(), 13);
    EXPECT_EQ(master->ZOVRange_Scope(), cZOVRange::kScopeWindow);
}

TEST_F(RangeTest, ManagerRoundTripAndClone) {
    auto m = RetainPointer<cZOVRangeMgr>::Adopt(new cZOVRangeMgr);
    m->ZOVRangeMgr_AddRange(Named("a"), -1);
    m->ZOVRangeMgr_AddRange(Named("b"), -1);
    m->ZOVRangeMgr_AddRange(Named("c"), -1);
    m->ZOVRangeMgr_DeleteRange(2);
    // The master range is built last yet comes first, so the stored positions must survive as well
    // as the ranges themselves.
    m->ZOVRangeMgr_Build_MasterRange();
    const std::vector<char> bytes = WrittenObj(m.get());
    auto back = ReadObj<cZOVRangeMgr>(bytes, false);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ZOVRangeMgr_Version(), 2);
    ASSERT_EQ(back->ZOVRangeMgr_NumRanges(), 3);
    EXPECT_EQ(NameAt(*back, 1), "Master Range");
    EXPECT_EQ(NameAt(*back, 2), "a");
    EXPECT_EQ(NameAt(*back, 3), "c");
    EXPECT_EQ(WrittenObj(back.get()), bytes);

    auto clone = RetainPointer<cObj>::Adopt(m->Clone());
    ASSERT_TRUE(clone);
    // A clone must write the same bytes as its source, which compares ids, positions and ranges at
    // once.
    EXPECT_EQ(WrittenObj(clone.get()), bytes);
}

// Version 1 managers gain a master range; version 2 ones do not.
TEST_F(RangeTest, ManagerImagesInBothOrders) {
    for (bool big : {false, true}) {
        for (int version : {1, 2}) {
            SCOPED_TRACE(testing::Message() << (big ? "big v" : "little v") << version);
            ImageBytes b(big);
            // After the version come the number of positions, the id at each position and the
            // number of lines. Here one position holds id 2, and there are two lines.
            b.version(big ? 0 : 2).header(cZOVRangeMgr::kObjectType).i16(version).i32(1).i32(2).i32(2);
            // Lines stand in id order and an unused id still takes one: the empty line is id 1, so
            // the range that follows gets id 2.
            b.i16(cZOVRangeMgr::kEmptyLine).i16(cZOVRangeMgr::kRangeLine);
            b.raw(RangeImage(big, 4, 2, false, u"Two").bytes());
            auto m = ReadObj<cZOVRangeMgr>(b.bytes(), true);
            ASSERT_TRUE(m);
            // In version 1 the added master range takes position 1 and pushes "Two" to position 2;
            // in version 2 "Two" stays alone at position 1. Its id is 2 either way.
            ASSERT_EQ(m->ZOVRangeMgr_NumRanges(), version == 1 ? 2 : 1);
            EXPECT_EQ(NameAt(*m, m->ZOVRangeMgr_NumRanges()), "Two");
            EXPECT_EQ(m->ZOVRangeMgr_ID_From_Position(m->ZOVRangeMgr_NumRanges()), 2);
            if (version == 1) {
                EXPECT_EQ(NameAt(*m, 1), "Master Range");
            }
        }
    }
}

TEST_F(RangeTest, DamagedManagersFail) {
    struct Case {
        const char* name;
        ImageBytes image;
    } cases[] = {
        {"huge position count", ImageBytes(false).header(543).i16(2).i32(0x20000000)},
        {"negative line count", ImageBytes(false).header(543).i16(2).i32(0).i32(-1)},
        {"huge line count", ImageBytes(false).header(543).i16(2).i32(0).i32(0x7FFFFFF0).zeros(8)},
        {"bad marker", ImageBytes(false).header(543).i16(2).i32(0).i32(1).i16(7)},
        {"cut range",
         ImageBytes(false).header(543).i16(2).i32(0).i32(1).i16(cZOVRangeMgr::kRangeLine).header(542)},
    };
    // Each image is sound up to one bad value: a count that is negative or far larger than the
    // bytes left, a marker that is neither an empty line nor a range, or a range that stops after
    // its header. The whole read must then give null, not a partly filled manager.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ReadObj<cZOVRangeMgr>(c.image.bytes(), false));
    }
}

namespace {

// Holds the current time still while it exists, so that ranges relative to today have fixed
// answers. The destructor sets the host to null and does not put back an earlier one, so two of
// these must not overlap.
class PinnedClock : public IClockHost {
public:
    // 15 March 2026 (a Sunday), 12:30 local time.
    PinnedClock() {
        std::tm t{};
        // tm counts years from 1900 and months from 0, so 126 is 2026 and 2 is March.
        t.tm_year = 126;
        t.tm_mon = 2;
        t.tm_mday = 15;
        t.tm_hour = 12;
        t.tm_min = 30;
        // With -1 mktime works out itself whether daylight saving time applies; a fixed 0 or 1
        // could move the time by an hour in some time zones.
        t.tm_isdst = -1;
        mNow = Long(std::mktime(&t));
        ClockHost_Set(this);
    }
    ~PinnedClock() override { ClockHost_Set(nullptr); }
    Long Now() override { return mNow; }

private:
    Long mNow = 0;
};

// What the views were asked to show.
class SpyViews : public IRangeViewsHost {
public:
    // The host is a bare pointer to this object, so the destructor has to clear it before the
    // object is gone.
    SpyViews() { RangeViewsHost_Set(this); }
    ~SpyViews() override { RangeViewsHost_Set(nullptr); }
    bool applyRangeToCalendarView(const cZOVRange& range, bool front) override {
        std::string name;
        range.ZOVRange_Name().Str_Get(name);
        // The text records which view was called, the range's name and the front flag, so one
        // comparison of the list checks the calls, their order and their scope.
        calls.push_back("calendar " + name + (front ? " front" : " window"));
        return true;
    }
    bool applyRangeToScheduleView(const rMoment& start, const rMoment& finish, bool front) override {
        calls.push_back("schedule" + std::string(front ? " front" : " window"));
        // Only the schedule view's moments are kept; the resource view records just its call.
        shown = {start, finish};
        return true;
    }
    bool applyRangeToResourceView(const rMoment&, const rMoment&, bool front) override {
        calls.push_back("resource" + std::string(front ? " front" : " window"));
        return true;
    }
    std::vector<std::string> calls;
    std::pair<rMoment, rMoment> shown;
};

// Takes year, month, day for easy reading and passes them on in the order month, day, year.
Long Day(int y, int m, int d) { return cDateTime::DateTime_DayNum_From_Date(Int(m), Int(d), Int(y)); }

}  // namespace

TEST_F(RangeTest, ANewRangeIsTheCurrentMonthForTheWholeWindow) {
    auto r = RetainPointer<cZOVRange>::Adopt(cZOVRangeMgr::ZOVRangeMgr_Create_New_Range());
    std::string name;
    r->ZOVRange_Name().Str_Get(name);
    EXPECT_EQ(name, "New Range");
    EXPECT_EQ(r->ZOVRange_Kind(), cZOVRange::kNamedRange);
    // 10 is the current month, as the cases of the next test show.
    EXPECT_EQ(r->ZOVRange_NamedRange(), 10);
    EXPECT_EQ(r->ZOVRange_Scope(), cZOVRange::kScopeWindow);
    EXPECT_TRUE(r->ZOVRange_InMenu());
    EXPECT_FALSE(r->ZOVRange_Master());
}

TEST_F(RangeTest, RangesCoverWholeDaysFromToday) {
    // Must exist before the ranges are asked for their moments, and must agree with the date in
    // today below.
    PinnedClock clock;
    const Long today = Day(2026, 3, 15);
    struct Case {
        const char* what;
        Int kind, named, before, after;
        Long start, finish;
    } cases[] = {
        {"custom 10 to 12", cZOVRange::kCustom, 0, 0, 0, 10, 12},
        {"relative", cZOVRange::kRelativeToToday, 0, 3, 5, today - 3, today + 5},
        {"this month", cZOVRange::kNamedRange, 10, 0, 0, Day(2026, 3, 1), Day(2026, 3, 31)},
        {"23 is the current month", cZOVRange::kNamedRange, 23, 0, 0, Day(2026, 3, 1), Day(2026, 3, 31)},
        {"0 is the current month", cZOVRange::kNamedRange, 0, 0, 0, Day(2026, 3, 1), Day(2026, 3, 31)},
        {"yesterday", cZOVRange::kNamedRange, 2, 0, 0, today - 1, today - 1},
        {"next year", cZOVRange::kNamedRange, 18, 0, 0, Day(2027, 1, 1), Day(2027, 12, 31)},
        {"last quarter", cZOVRange::kNamedRange, 5, 0, 0, Day(2025, 10, 1), Day(2025, 12, 31)},
        {"next 30 days", cZOVRange::kNamedRange, 21, 0, 0, today, today + 30},
    };
    // Every case also gets the custom days 10 to 12, so a relative or named range that wrongly
    // fell back on them would show. With today at 15 March 2026, the last quarter crosses into
    // 2025, and the next 30 days run from today to today + 30, both included.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cZOVRange r;
        r.ZOVRange_Set_Kind(c.kind);
        r.ZOVRange_Set_NamedRange(c.named);
        r.ZOVRange_Set_DaysBefore(c.before);
        r.ZOVRange_Set_DaysAfter(c.after);
        r.ZOVRange_Set_CustomStartMom(10, 600);
        // The minutes 600 and 30 must not reach the result: a range starts at minute 0 of its
        // first day and ends at minute 1440 of its last.
        r.ZOVRange_Set_CustomFinishMom(12, 30);
        rMoment start, finish;
        r.ZOVRange_Get_StartMom(start);
        r.ZOVRange_Get_FinishMom(finish);
        EXPECT_EQ(start, rMoment(c.start, 0));
        EXPECT_EQ(finish, rMoment(c.finish, 1440));
    }
}

TEST_F(RangeTest, FindingMovingAndCopyingRanges) {
    cZOVRangeMgr m;
    m.ZOVRangeMgr_AddRange(Named("a"), -1);
    m.ZOVRangeMgr_AddRange(Named("ab"), -1);
    m.ZOVRangeMgr_AddRange(Named("a"), -1);
    // Starts at a value no lookup here returns, so each call is seen to set it: to the position
    // when found, and to 0 when not.
    Long position = 9;
    // Two ranges are named "a" and the first one wins. Names match as a whole, so "b" does not
    // find "ab".
    EXPECT_EQ(m.ZOVRangeMgr_GetRange(cStr("a"), &position), m.ZOVRangeMgr_GetRange(1));
    EXPECT_EQ(position, 1);
    EXPECT_EQ(m.ZOVRangeMgr_GetRange(cStr("ab"), &position), m.ZOVRangeMgr_GetRange(2));
    EXPECT_EQ(m.ZOVRangeMgr_GetRange(cStr("b"), &position), nullptr);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(m.ZOVRangeMgr_Get_Range_Position(m.ZOVRangeMgr_GetRange(3)), 3);
    // Null stands for the master range: 0 while there is none, and 1 once it has been built below.
    EXPECT_EQ(m.ZOVRangeMgr_Get_Range_Position(nullptr), 0);

    // The range is taken out and put back at its new position while the others close up: a, ab, a
    // becomes ab, a, a.
    EXPECT_TRUE(m.ZOVRangeMgr_Shift_Range(1, 3));
    EXPECT_EQ(NameAt(m, 1), "ab");
    EXPECT_EQ(NameAt(m, 3), "a");
    EXPECT_TRUE(m.ZOVRangeMgr_Shift_Range(3, 1));
    EXPECT_EQ(NameAt(m, 1), "a");
    EXPECT_FALSE(m.ZOVRangeMgr_Shift_Range(4, 1));

    m.ZOVRangeMgr_Build_MasterRange();
    EXPECT_EQ(m.ZOVRangeMgr_Get_Range_Position(nullptr), 1);
    // The master range stays, and so does the list.
    EXPECT_FALSE(m.ZOVRangeMgr_DeleteRange(1));
    EXPECT_EQ(m.ZOVRangeMgr_NumRanges(), 4);

    // The master range now holds position 1, so position 2 is the first "a".
    cZOVRange* source = m.ZOVRangeMgr_GetRange(2);
    source->ZOVRange_Set_DaysAfter(33);
    auto copy = RetainPointer<cZOVRange>::Adopt(new cZOVRange);
    // Duplicate fills the range it is given and returns that same pointer; with null there is
    // nothing to fill and it returns null.
    EXPECT_EQ(source->ZOVRange_Duplicate(copy.get()), copy.get());
    EXPECT_EQ(copy->ZOVRange_DaysAfter(), 33);
    EXPECT_TRUE(copy->ZOVRange_Equal_Name(cStr("a")));
    EXPECT_EQ(source->ZOVRange_Duplicate(nullptr), nullptr);
}

TEST_F(RangeTest, ApplyingGoesToTheThreeViews) {
    PinnedClock clock;
    cZOVRangeMgr m;
    m.ZOVRangeMgr_Build_MasterRange();
    cZOVRange* own = Named("Own view");
    // View scope reaches the views as front = true, window scope as false.
    own->ZOVRange_Set_Scope(cZOVRange::kScopeView);
    m.ZOVRangeMgr_AddRange(own, -1);
    // Without views nothing happens.
    m.ZOVRangeMgr_Apply_Range(1);

    SpyViews views;
    EXPECT_TRUE(m.VPlnRangeMgr_Apply_Range(cStr("Own view")));
    EXPECT_EQ(views.calls,
              (std::vector<std::string>{"calendar Own view front", "schedule front", "resource front"}));
    // An unknown name gives false, which lets the caller tell it from a range that was applied.
    EXPECT_FALSE(m.VPlnRangeMgr_Apply_Range(cStr("None")));

    views.calls.clear();
    // The last argument says whether the views are updated at once. They get whole days, so the
    // minutes 480 and 1020 turn into 0 and 1440.
    m.ZOVRangeMgr_Set_MasterRange(rMoment(Day(2026, 4, 1), 480), rMoment(Day(2026, 4, 9), 1020), true);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"calendar Master Range window", "schedule window",
                                                     "resource window"}));
    EXPECT_EQ(views.shown.first, rMoment(Day(2026, 4, 1), 0));
    EXPECT_EQ(views.shown.second, rMoment(Day(2026, 4, 9), 1440));

    views.calls.clear();
    // With false the new moments are only stored, so the range changes while the views hear
    // nothing.
    m.ZOVRangeMgr_Set_MasterRange(rMoment(1, 0), rMoment(2, 0), false);
    EXPECT_TRUE(views.calls.empty());
    EXPECT_EQ(m.ZOVRangeMgr_GetRange(1)->ZOVRange_CustomStart(), rMoment(1, 0));
}
