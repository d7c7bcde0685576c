/*
 * Checks working-day shift arithmetic, the lookup of days through chains of base calendars, and
 * the binary form in which calendars are stored. Days are minutes counted from midnight, grouped
 * into week-day entries and numbered exception days, and a day marked default defers to the
 * calendar below. The storage tests either write a calendar and read it back, or build an image
 * field by field with the two helpers below and hand it to the reader. Field order and width in
 * those images must match what the reader expects, since one misplaced word shifts all that
 * follows it.
 */
#include <memory>
#include <random>

#include "core/app/cUApp.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "engine/CalendarFixture.h"
#include "engine/RegisterEngineObjTypes.h"
#include "engine/calendar/WorkCalendarDiffInfo.h"
#include "support/ByteImage.h"

namespace {

// Compares what each calendar defines itself: the false argument keeps base calendars out, so two
// calendars that merely inherit the same hours do not pass as equal. A failed ASSERT leaves only
// this helper, and the calling test carries on.
void ExpectSameDays(const cWrkCal& a, const cWrkCal& b) {
    // Eight entries, not seven: kMonday reads entry 2 and kTuesday entry 3, so the week days take
    // 1 to 7 and entry 0 is an extra one that has to match as well.
    for (Int i = 0; i < 8; ++i) {
        SCOPED_TRACE(testing::Message() << "week day " << i);
        EXPECT_TRUE(a.getStandardDay(i, false) == b.getStandardDay(i, false));
    }
    const auto* ta = a.getExceptionDayTable();
    const auto* tb = b.getExceptionDayTable();
    // Both tables must be absent or both present. Only ta is tested for null afterwards, so the
    // use of tb relies on this check.
    ASSERT_EQ(ta == nullptr, tb == nullptr);
    if (!ta) return;
    ASSERT_EQ(ta->size(), tb->size());
    for (size_t i = 0; i < ta->size(); ++i) {
        EXPECT_EQ((*ta)[i].dayNumber, (*tb)[i].dayNumber);
        EXPECT_TRUE((*ta)[i].day == (*tb)[i].day);
        EXPECT_EQ((*ta)[i].getName().Str_Cmp(&(*tb)[i].getName()), 0);
    }
}

// A string is a word of 1, a length in bytes and then its 16-bit units. "Audit" gives 1, 10 and
// five units; an empty string still takes 2 + 4 = 6 bytes.
ImageBytes& WrkCalText(ImageBytes& img, const std::u16string& s) {
    img.i16(1).i32((long long)s.size() * 2);
    for (char16_t c : s) img.i16(c);
    return img;
}

// A stored day has a fixed size: the total and eight start/finish pairs, 2 + 8 * 4 = 34 bytes. The
// total is written as passed and not worked out from the shifts, which lets a test store one that
// disagrees. Pass at most eight shifts, because a ninth would lengthen the record.
ImageBytes& StoredDay(ImageBytes& img, int total, std::initializer_list<std::pair<int, int>> shifts) {
    img.i16(total);
    int k = 0;
    for (auto [s, f] : shifts) {
        img.i16(s).i16(f);
        ++k;
    }
    // Unused slots are filled with NilI so that the next field of the image starts at the right
    // offset.
    for (; k < 8; ++k) img.i16(NilI).i16(NilI);
    return img;
}

}  // namespace

TEST(WrkDay, ShiftOperationsKeepTheTotal) {
    rWrkDay d;
    d.setDefault();
    EXPECT_TRUE(d.isDefault());
    // Setting a shift on a default day turns it into a day with its own hours: the total becomes
    // 720 - 480 = 240 rather than being added to the default marker.
    d.setShift(0, 480, 720);
    EXPECT_EQ(d.getTotalMinutes(), 240);
    d.setShift(1, 780, 1020);
    d.setShiftFinish(1, 1080);
    d.setShiftStart(0, 420);
    // Moving one end of a shift adjusts the total: 420 to 720 and 780 to 1080 are 300 minutes
    // each.
    EXPECT_EQ(d.getTotalMinutes(), 300 + 300);
    d.setShift(2, 1100, 1200);
    d.clearShift(1);
    // The cleared middle shift hides the one behind it from every reader.
    EXPECT_EQ(d.getShiftCount(), 1);
    // The running total and the listed shifts now part ways. Clearing shift 1 takes 300 off 700
    // and leaves 400, which still includes the 100 minutes of shift 2, while getShiftsTotal stops
    // at the gap and sees only the 300 of shift 0.
    EXPECT_EQ(d.getTotalMinutes(), 400);
    EXPECT_EQ(d.getShiftsTotal(), 300);
    // Slot 9 is outside the eight slots, so the call changes nothing, the total included.
    d.setShift(9, 0, 10);
    EXPECT_EQ(d.getTotalMinutes(), 400);

    rWrkDay s;
    s.setShift(0, 480, 720);
    s.setShift(1, 780, 1020);
    EXPECT_EQ(s.getTotalWork(0, 1440), 480);
    // Work is the overlap of the range with each shift: 600 to 720 and 780 to 900. The two checks
    // after it use ranges that only touch a shift's end, which count as no overlap.
    EXPECT_EQ(s.getTotalWork(600, 900), 120 + 120);
    EXPECT_EQ(s.getTotalWork(720, 780), 0);
    EXPECT_EQ(s.getTotalWork(1020, 1440), 0);
}

TEST(WrkDay, EqualityLooksAtTheListedShiftsOnly) {
    rWrkDay a, b;
    a.setShift(0, 480, 720);
    b.setShift(0, 480, 720);
    EXPECT_TRUE(a == b);
    // Setting and clearing slot 2 leaves the list at one shift, so whatever remains behind the end
    // of the list must not affect equality.
    b.setShift(2, 800, 900);
    b.clearShift(2);
    EXPECT_TRUE(a == b);
    b.setShift(1, 780, 800);
    EXPECT_FALSE(a == b);
    rWrkDay c, e;
    c.setDefault();
    // A default day and a new day both lack shifts but mean different things: the first defers to
    // a base calendar, the second is nonworking.
    EXPECT_FALSE(c == e);
}

TEST_F(CalendarTest, Presets) {
    struct Case {
        const char* name;
        cWrkCal* cal;
        int totals[8];
    } cases[] = {
        {"standard", &standard(), {480, 0, 480, 480, 480, 480, 480, 0}},
        {"24 hours", &allDay(), {1440, 1440, 1440, 1440, 1440, 1440, 1440, 1440}},
        {"night shift", &night(), {480, 0, 60, 480, 480, 480, 480, 420}},
    };
    // The night shift runs past midnight, so its week is spread differently: Monday has only 60
    // minutes and Saturday 420. The week still adds up to 60 + 4 * 480 + 420 = 2400, the same as
    // the standard one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (Int i = 0; i < 8; ++i) EXPECT_EQ(c.cal->getStandardDay(i, false).getTotalMinutes(), c.totals[i]);
        EXPECT_TRUE(c.cal->isBaseCalendar());
        EXPECT_EQ(c.cal->getCalendarType(), cWrkCal::kBaseCalendarType);
    }
    cWrkCal& r = resource(1);
    EXPECT_EQ(r.getCalendarType(), cWrkCal::kResourceCalendarType);
    EXPECT_FALSE(r.isBaseCalendar());
    // The same entry read both ways: on its own it is a default day, and with the base calendar
    // consulted it gives that calendar's 480 minutes.
    EXPECT_TRUE(r.getStandardDay(3, false).isDefault());
    EXPECT_EQ(r.getStandardDay(3, true).getTotalMinutes(), 480);
    r.addExceptionDay(kMonday, Day({{0, 60}}));
    // Initialising a calendar already in use wipes it: the exception table goes, and the base and
    // own ids return to 0.
    r.initStandard();
    EXPECT_EQ(r.getExceptionDayTable(), nullptr);
    EXPECT_EQ(r.getBaseCalendarId(), 0);
    EXPECT_EQ(r.getCalendarId(), 0);
}

TEST_F(CalendarTest, ExceptionDays) {
    cWrkCal& cal = added(&cWrkCal::initStandard);
    Long index = 0;
    EXPECT_FALSE(cal.findExceptionDayTableIndex(kMonday, index));
    // A failed search still reports where the day would go, counting from 1, so an empty table
    // gives 1.
    EXPECT_EQ(index, 1);
    // Days are added out of order on purpose. The table is kept sorted by day number, so Thursday,
    // looked up below, belongs at position 3, after Monday and Tuesday and before Friday.
    cal.addExceptionDay(kFriday, rWrkDay());
    cal.addExceptionDay(kMonday, Day({{600, 700}}))->setName(cStr("Inventory"));
    cal.addExceptionDay(kTuesday, rWrkDay());
    EXPECT_FALSE(cal.findExceptionDayTableIndex(kMonday + 3, index));
    EXPECT_EQ(index, 3);
    // Adding again replaces the definition and keeps the name.
    rUnTypWrkDay* e = cal.addExceptionDay(kMonday, Day({{480, 500}}));
    EXPECT_EQ(e->getName().Str_Cmp("Inventory"), 0);
    EXPECT_EQ(cal.getExceptionDayTable()->size(), 3u);
    // The new shift replaces the old one instead of joining it: 500 - 480 = 20, not 100 + 20.
    EXPECT_EQ(cal.getDayFromDayNum(kMonday, true).getTotalMinutes(), 20);
    EXPECT_FALSE(cal.isWorkDay(kFriday));
    EXPECT_TRUE(cal.isWorkDay(kFriday + 7));

    cal.clearExceptionDay(kTuesday);
    // Clearing a day that has no exception is harmless. The table lasts while one entry remains
    // and is dropped with the last, so callers see a null pointer and not an empty table.
    cal.clearExceptionDay(kTuesday);
    cal.clearExceptionDay(kFriday);
    ASSERT_NE(cal.getExceptionDayTable(), nullptr);
    cal.clearExceptionDay(kMonday);
    EXPECT_EQ(cal.getExceptionDayTable(), nullptr);
    EXPECT_EQ(cal.getExceptionDayFromDayNum(kMonday), nullptr);
}

TEST_F(CalendarTest, BaseCalendarDefinitions) {
    cWrkCal& base = added(&cWrkCal::initStandard);
    base.addExceptionDay(kMonday, Day({{600, 660}}));
    base.addExceptionDay(kTuesday, Day({{600, 660}}));
    // Builds a chain of three, r on mid on base, in which mid adds nothing of its own. Lookups
    // from r therefore have to pass through two levels.
    cWrkCal& mid = resource(base.getCalendarId());
    cWrkCal& r = resource(mid.getCalendarId());
    r.setStandardDay(3, Day({{0, 100}}));  // its own Tuesday
    // A base exception applies only where the resource's own week day is a default day.
    EXPECT_EQ(r.getDayFromDayNum(kMonday, true).getTotalMinutes(), 60);
    // Tuesday has an exception of 60 minutes in base, but r defines its own Tuesday, so the 100
    // minutes win.
    EXPECT_EQ(r.getDayFromDayNum(kTuesday, true).getTotalMinutes(), 100);
    EXPECT_TRUE(r.getDayFromDayNum(kMonday, false).isDefault());
    // The standard day goes down the chain as far as it needs.
    EXPECT_EQ(r.getStandardDay(2, true).getTotalMinutes(), 480);
    EXPECT_TRUE(r.getStandardDay(2, false).isDefault());
    EXPECT_EQ(r.getBaseCalendar(), &mid);
    // A default exception day takes the definition below it.
    rWrkDay def;
    def.setDefault();
    r.addExceptionDay(kTuesday + 7, def);
    // The default exception skips r's own Tuesday of 100 minutes as well and takes the 480 of the
    // calendars below.
    EXPECT_EQ(r.getDayFromDayNum(kTuesday + 7, true).getTotalMinutes(), 480);
}

TEST_F(CalendarTest, WalkFormFindsExceptionsWithoutSearching) {
    cWrkCal& base = added(&cWrkCal::initStandard);
    base.addExceptionDay(kTuesday, Day({{600, 660}}));
    base.addExceptionDay(kTuesday + 1, Day({{600, 630}}));
    cWrkCal& r = resource(base.getCalendarId());
    r.setStandardDay(3, Day({{0, 100}}));
    // These four values carry the position of a walk from one call to the next, one pair for r's
    // exceptions and one for the base calendar's. They start at 0, and the same variables must be
    // passed while the days advance in one direction.
    Long oi = 0, on = 0, bi = 0, bn = 0;
    EXPECT_EQ(r.getDayFromDayNum(kMonday, oi, on, bi, bn, &base, false).getTotalMinutes(), 480);
    // r has no exceptions, so its index becomes NilL at once. The base pair already points ahead
    // to Tuesday, which lets days before it be answered without a search.
    EXPECT_EQ(oi, NilL);
    EXPECT_EQ(bn, kTuesday);
    EXPECT_EQ(r.getDayFromDayNum(kTuesday, oi, on, bi, bn, &base, false).getTotalMinutes(), 100);
    EXPECT_EQ(r.getDayFromDayNum(kTuesday + 1, oi, on, bi, bn, &base, false).getTotalMinutes(), 30);
    // Once the last base exception has been used, the base index is NilL too.
    EXPECT_EQ(bi, NilL);

    // Random walks in both directions agree with the plain lookup.
    std::mt19937 rng(7);
    // The fixed seed keeps the data the same from run to run. Day numbers fall from kMonday - 100
    // to kMonday + 99, and starts below 700 with finishes from 700 to 1399 keep the shifts in
    // order and within the day. About one exception in five is a default day, to cover the fall
    // through to the base.
    for (int i = 0; i < 60; ++i) {
        const Long d = kMonday - 100 + Long(rng() % 200);
        rWrkDay day;
        day.setShift(0, Int(rng() % 700), Int(700 + rng() % 700));
        if (rng() % 5 == 0) day.setDefault();
        (rng() % 2 ? r : base).addExceptionDay(d, day);
    }
    for (bool backward : {false, true}) {
        SCOPED_TRACE(backward ? "backward" : "forward");
        // The position belongs to one direction, so it is cleared before the backward walk begins.
        oi = on = bi = bn = 0;
        for (int step = 0; step < 300; ++step) {
            // The 300 days reach about 50 past the exceptions at both ends, so the walks also
            // cover the stretches before the first and after the last one.
            const Long d = backward ? kMonday + 150 - step : kMonday - 150 + step;
            EXPECT_TRUE(r.getDayFromDayNum(d, oi, on, bi, bn, &base, backward) ==
                        r.getDayFromDayNum(d, true));
        }
    }
}

TEST_F(CalendarTest, EmptyWeekIgnoresExceptionDays) {
    cWrkCal& cal = added(&cWrkCal::initStandard);
    for (Int i = 0; i < 8; ++i) cal.setStandardDay(i, rWrkDay());
    cal.addExceptionDay(kMonday, Day({{480, 600}}));
    // Only the week counts: the exception adds 120 working minutes, yet the calendar is empty. A
    // resource calendar whose days are all default is not.
    EXPECT_TRUE(cal.isEmpty());
    EXPECT_FALSE(standard().isEmpty());
    EXPECT_FALSE(resource(1).isEmpty());
}

TEST_F(CalendarTest, DiffRecordsWhatDiffers) {
    cWrkCal& a = added(&cWrkCal::initStandard);
    cWrkCal& b = added(&cWrkCal::initStandard);
    a.addExceptionDay(kMonday, rWrkDay());
    a.addExceptionDay(kTuesday, rWrkDay());
    b.addExceptionDay(kTuesday, rWrkDay());
    b.addExceptionDay(kFriday, rWrkDay());
    b.setStandardDay(4, Day({{480, 600}}));
    WorkCalendarDiffInfo info;
    cWrkCal::Diff(&a, &b, info, true);
    EXPECT_FALSE(info.areBaseCalendarsDifferent());
    EXPECT_EQ(info.getTypicalDaysDifferent(), std::set<Int>{4});
    // Days found on one side only are reported from either side, Monday from a and Friday from b.
    // Tuesday is in both with equal content and is left out.
    EXPECT_EQ(info.getExceptionsDifferent(), (std::set<Long>{kMonday, kFriday}));

    cWrkCal& r1 = resource(a.getCalendarId());
    cWrkCal& r2 = resource(b.getCalendarId());
    WorkCalendarDiffInfo withBase, withoutBase;
    // r1 and r2 hold nothing but default days, so they differ only through their bases. With true,
    // the base's entry 4 shows up as a difference; with false, the two compare as equal.
    cWrkCal::Diff(&r1, &r2, withBase, true);
    cWrkCal::Diff(&r1, &r2, withoutBase, false);
    EXPECT_TRUE(withBase.areBaseCalendarsDifferent());
    EXPECT_EQ(withBase.getTypicalDaysDifferent(), std::set<Int>{4});
    EXPECT_FALSE(withoutBase.isDifferent());
    WorkCalendarDiffInfo none;
    // With no second calendar there is nothing to compare, and the result stays empty.
    cWrkCal::Diff(&r1, nullptr, none, true);
    EXPECT_FALSE(none.isDifferent());
}

TEST_F(CalendarTest, DuplicateCopiesEverything) {
    cWrkCal& cal = resource(1);
    cal.setCalendarName(cStr("Crane"));
    cal.setStandardDay(5, Day({{360, 600}, {660, 900}}));
    cal.addExceptionDay(kMonday, Day({{480, 500}}))->setName(cStr("Audit"));
    auto copy = ZOV::RetainPointer<cWrkCal>::Adopt(cal.WrkCal_Duplicate(nullptr));
    ASSERT_TRUE(copy);
    ExpectSameDays(cal, *copy);
    // The copy keeps the id and GUID of its source, so the two cannot be told apart by either.
    EXPECT_EQ(copy->getCalendarId(), cal.getCalendarId());
    EXPECT_EQ(copy->getCalendarGUID().Str_Cmp(&cal.getCalendarGUID()), 0);
    EXPECT_EQ(copy->getCalendarName().Str_Cmp("Crane"), 0);
    EXPECT_EQ(copy->getBaseCalendarId(), 1);
    EXPECT_EQ(copy->getCalendarType(), cWrkCal::kResourceCalendarType);
    EXPECT_EQ(copy->getDocument(), &doc);
}

TEST_F(CalendarTest, StreamRoundTrip) {
    cWrkCal& cal = resource(2);
    cal.setCalendarName(cStr("Shift B"));
    // Entry 0 lies outside the week days, and giving it its own hours shows that it is stored too.
    // Entry 6 uses both limits of a day, 0 and 1440.
    cal.setStandardDay(0, Day({{1, 2}}));
    cal.setStandardDay(6, Day({{0, 300}, {360, 1440}}));
    cal.addExceptionDay(kMonday, Day({{480, 500}}))->setName(cStr("Audit"));
    cal.addExceptionDay(kFriday, rWrkDay());
    auto w = ZOV::RetainPointer<cRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(cal.Obj_ApndTo_RWBf(w.get()), 0);
    auto r = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(Written(w.get()), false));
    auto back = ZOV::RetainPointer<cWrkCal>::Adopt(static_cast<cWrkCal*>(r->RWBf_Get_Obj(new cWrkCal(&doc))));
    ASSERT_TRUE(back);
    ExpectSameDays(cal, *back);
    EXPECT_EQ(back->getCalendarName().Str_Cmp("Shift B"), 0);
    EXPECT_EQ(back->getBaseCalendarId(), 2);
    EXPECT_EQ(back->getCalendarId(), cal.getCalendarId());
    EXPECT_EQ(back->getCalendarGUID().Str_Cmp(&cal.getCalendarGUID()), 0);
    EXPECT_EQ(back->getCalendarType(), cWrkCal::kResourceCalendarType);
    // The reader must use up exactly what the writer produced, or an object stored behind this one
    // would be read from the wrong place.
    EXPECT_EQ(r->RWBf_Bytes_Left(), 0);

    // Without exception days the presence word is 0 and no count follows.
    cWrkCal& plain = added(&cWrkCal::initStandard);
    auto p = ZOV::RetainPointer<cRWBf>::Adopt(NewMemStream());
    plain.Obj_ApndTo_RWBf(p.get());
    const Long withoutExceptions = p->RWBf_Length();
    plain.addExceptionDay(kMonday, rWrkDay());
    plain.clearExceptionDay(kMonday);
    auto q = ZOV::RetainPointer<cRWBf>::Adopt(NewMemStream());
    plain.Obj_ApndTo_RWBf(q.get());
    // A table that was filled and emptied again leaves no trace in the stored form.
    EXPECT_EQ(q->RWBf_Length(), withoutExceptions);
    plain.addExceptionDay(kMonday, rWrkDay());
    auto t = ZOV::RetainPointer<cRWBf>::Adopt(NewMemStream());
    plain.Obj_ApndTo_RWBf(t.get());
    // One exception adds a count (4), a day number (4), an empty name (6) and a day (34), 48 bytes
    // in all. The presence word is written in both cases and so adds nothing.
    EXPECT_EQ(t->RWBf_Length(), withoutExceptions + 4 + 4 + 6 + 34);
}

// Big-endian image of a version-2 calendar. A stored total of NilI makes a default day even
// with shifts stored; any other stored total is replaced by the sum of the shifts.
TEST_F(CalendarTest, ReadsABigEndianImage) {
    ImageBytes img(true);
    img.version(MachineType_Mac).header(cWrkCal::kObjectType).i16(2);
    // The name holds a character beyond ASCII, so its 16-bit units have to be read in the right
    // byte order.
    WrkCalText(img, u"Ma\u00e9l").i16(77);
    for (int i = 0; i < 8; ++i) {
        if (i == 2)
            StoredDay(img, NilI, {{480, 720}});
        else if (i == 3)
            StoredDay(img, 999, {{480, 720}, {780, 1020}});
        else
            StoredDay(img, 0, {});
    }
    // The 1 says that an exception table is present and the 2 is its count. Each entry is a day
    // number, a name and a day.
    img.i16(0).i32(1).i32(2);
    img.i32(kMonday);
    WrkCalText(img, u"Audit");
    StoredDay(img, 20, {{480, 500}});
    img.i32(kFriday);
    WrkCalText(img, u"");
    StoredDay(img, NilI, {});
    img.i32(5).i32(9);
    WrkCalText(img, u"{G}").u8(1);
    auto s = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(img.bytes()));
    auto cal = ZOV::RetainPointer<cWrkCal>::Adopt(static_cast<cWrkCal*>(s->RWBf_Get_Obj(new cWrkCal(&doc))));
    ASSERT_TRUE(cal);
    const cStr name(u"Ma\u00e9l");
    EXPECT_EQ(cal->getCalendarName().Str_Cmp(&name), 0);
    EXPECT_EQ(cal->getCalendarGUID().Str_Cmp("{G}"), 0);
    EXPECT_EQ(cal->getReserved(), 77);
    EXPECT_TRUE(cal->getStandardDay(2, false).isDefault());
    // The stored shift 480 to 720 is dropped along with the NilI total, whereas entry 3 trades its
    // stored 999 for 240 + 240 = 480.
    EXPECT_EQ(cal->getStandardDay(2, false).getShiftCount(), 0);
    EXPECT_EQ(cal->getStandardDay(3, false).getTotalMinutes(), 480);
    ASSERT_NE(cal->getExceptionDayTable(), nullptr);
    ASSERT_EQ(cal->getExceptionDayTable()->size(), 2u);
    EXPECT_EQ(cal->getExceptionDayFromDayNum(kMonday)->getName().Str_Cmp("Audit"), 0);
    EXPECT_EQ(cal->getExceptionDayFromDayNum(kMonday)->day.getTotalMinutes(), 20);
    EXPECT_TRUE(cal->getExceptionDayFromDayNum(kFriday)->day.isDefault());
    EXPECT_EQ(cal->getBaseCalendarId(), 5);
    EXPECT_EQ(cal->getCalendarId(), 9);
    EXPECT_EQ(cal->getCalendarType(), cWrkCal::kResourceCalendarType);
}

TEST_F(CalendarTest, ReadsTheOldLayoutInBothByteOrders) {
    for (bool big : {true, false}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        ImageBytes img(big);
        img.version(big ? MachineType_Mac : MachineType_PC).header(cWrkCal::kObjectType).i16(1);
        WrkCalText(img, u"Old");
        img.i16(0);
        // The days other than entry 4 store a shift from 600 to 600, which is valid and adds no
        // minutes.
        for (int i = 0; i < 8; ++i) StoredDay(img, i == 4 ? 240 : 0, {{600, i == 4 ? 840 : 600}});
        img.i16(0).i32(1);
        // The exception table as a line-table record of 38-byte lines.
        img.header(10).i32(2).i16(38).i32(76);
        img.i32(kMonday);
        StoredDay(img, 60, {{480, 540}});
        img.i32(kTuesday);
        StoredDay(img, NilI, {});
        auto s = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(img.bytes()));
        auto cal =
            ZOV::RetainPointer<cWrkCal>::Adopt(static_cast<cWrkCal*>(s->RWBf_Get_Obj(new cWrkCal(&doc))));
        ASSERT_TRUE(cal);
        EXPECT_EQ(cal->getStandardDay(4, false).getTotalMinutes(), 240);
        ASSERT_NE(cal->getExceptionDayTable(), nullptr);
        EXPECT_EQ(cal->getExceptionDayFromDayNum(kMonday)->day.getTotalMinutes(), 60);
        EXPECT_TRUE(cal->getExceptionDayFromDayNum(kTuesday)->day.isDefault());
        // The old layout ends with the exception table, so the base and own ids keep the value 0.
        EXPECT_EQ(cal->getBaseCalendarId(), 0);
        EXPECT_EQ(cal->getCalendarId(), 0);
    }
}

TEST_F(CalendarTest, RefusesACountBeyondTheData) {
    ImageBytes img(false);
    img.version(MachineType_PC).header(cWrkCal::kObjectType).i16(2);
    WrkCalText(img, u"X").i16(0);
    for (int i = 0; i < 8; ++i) StoredDay(img, 0, {});
    // Claims 2147483632 exceptions and then ends. The reader has to report an error and return
    // null instead of trusting the count.
    img.i16(0).i32(1).i32(0x7FFFFFF0);
    auto s = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(img.bytes()));
    EXPECT_EQ(s->RWBf_Get_Obj(new cWrkCal(&doc)), nullptr);
    EXPECT_NE(s->RWBf_Last_Err(), 0);
}

TEST_F(CalendarTest, StoredCalendarsComeFromTheFactory) {
    // Registration comes first because RWBf_Read_Obj is given no object to fill and has to create
    // one from the stored type.
    RegisterEngineObjTypes();
    auto w = ZOV::RetainPointer<cRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(night().Obj_ApndTo_RWBf(w.get()), 0);
    auto r = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(Written(w.get()), false));
    auto obj = ZOV::RetainPointer<cObj>::Adopt(r->RWBf_Read_Obj());
    ASSERT_TRUE(obj);
    // The cast below is valid only for this type, hence an ASSERT that stops the test on a
    // mismatch.
    ASSERT_EQ(obj->ObjectType(), cWrkCal::kObjectType);
    ExpectSameDays(night(), *static_cast<cWrkCal*>(obj.get()));
    auto table = ZOV::RetainPointer<cObj>::Adopt(ObjFromRegistry(nullptr, WorkCalendarDB::kObjectType));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->ObjectType(), WorkCalendarDB::kObjectType);
}

// Shifts that the walks cannot follow are refused in week days and in exception days, in the
// current and in the old layout.
TEST_F(CalendarTest, RefusesDamagedShifts) {
    using Shifts = std::initializer_list<std::pair<int, int>>;
    // Together the cases fix the rule for a stored list: 0 <= start <= finish <= 1440, and no
    // shift starts before the previous one ends. Equality is allowed, as in 720 followed by 720.
    struct Case {
        const char* name;
        Shifts shifts;
        bool accepted;
    } cases[] = {
        {"two shifts touching", {{480, 720}, {720, 1440}}, true},
        {"a shift of no length", {{600, 600}}, true},
        {"in reverse order", {{900, 1000}, {100, 200}}, false},
        {"overlapping", {{100, 300}, {200, 400}}, false},
        {"negative length", {{500, 400}}, false},
        {"starting before midnight", {{-5, 100}}, false},
        {"finishing after midnight", {{100, 1500}}, false},
    };
    // Writes a week in which entry at holds the given shifts and the others are empty. Passing -1
    // matches no entry and gives a week without shifts.
    auto week = [](ImageBytes& img, Shifts damaged, int at) {
        for (int i = 0; i < 8; ++i)
            if (i == at)
                StoredDay(img, 0, damaged);
            else
                StoredDay(img, 0, {});
    };
    // The accepted cases use the same images as the refused ones apart from the shifts, which
    // shows that a refusal comes from the shifts and not from a badly built image.
    for (const auto& c : cases) {
        for (bool big : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (big ? ", big-endian" : ", little-endian"));
            const MachineType mach = big ? MachineType_Mac : MachineType_PC;
            std::vector<std::pair<const char*, ImageBytes>> images;
            // A week day.
            ImageBytes wd(big);
            wd.version(mach).header(cWrkCal::kObjectType).i16(2);
            WrkCalText(wd, u"W").i16(0);
            week(wd, c.shifts, 3);
            // The presence word is 0 here, so no count follows and the base id 0 and own id 7 come
            // next.
            wd.i16(0).i32(0).i32(0).i32(7);
            WrkCalText(wd, u"").u8(0);
            images.emplace_back("week day", wd);
            // An exception day.
            ImageBytes ex(big);
            ex.version(mach).header(cWrkCal::kObjectType).i16(2);
            WrkCalText(ex, u"E").i16(0);
            week(ex, {}, -1);
            ex.i16(0).i32(1).i32(1).i32(kMonday);
            WrkCalText(ex, u"");
            StoredDay(ex, 0, c.shifts);
            ex.i32(0).i32(7);
            WrkCalText(ex, u"").u8(0);
            images.emplace_back("exception day", ex);
            // An exception day of the old layout.
            ImageBytes old(big);
            old.version(mach).header(cWrkCal::kObjectType).i16(1);
            WrkCalText(old, u"O").i16(0);
            week(old, {}, -1);
            // One line of 38 bytes, so the line count is 1 and the data size equals the line size.
            old.i16(0).i32(1).header(10).i32(1).i16(38).i32(38).i32(kMonday);
            StoredDay(old, 0, c.shifts);
            images.emplace_back("old exception day", old);
            for (const auto& [where, img] : images) {
                SCOPED_TRACE(where);
                auto s = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(img.bytes()));
                auto cal = ZOV::RetainPointer<cWrkCal>::Adopt(
                    static_cast<cWrkCal*>(s->RWBf_Get_Obj(new cWrkCal(&doc))));
                EXPECT_EQ(bool(cal), c.accepted);
                if (!c.accepted) {
                    // The exact code matters: a read that failed for another reason, such as
                    // running out of data, would not prove that the shifts were checked.
                    EXPECT_EQ(s->RWBf_Last_Err(), RWBf_Err_BadCount);
                }
            }
        }
    }
}
