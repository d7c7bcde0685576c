/*
 * Checks the table of work calendars that a document holds: which calendars it starts with, how
 * ids and GUIDs lead to them, and how names, use and streams are handled. Most tests work on the
 * table of the fixture's document, where ids 1, 2 and 3 are taken at the start, so the first
 * calendar a test adds gets id 4. They change that table step by step, and later expectations rest
 * on the ids and GUIDs left by earlier calls. The stream tests write a table or build its bytes by
 * hand and read them into a second document, which starts without the first one's calendars.
 */
#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cDialogStrings.h"
#include "engine/CalendarFixture.h"
#include "support/ByteImage.h"

namespace {

// A document whose records use some calendars.
class DocWithRecords : public EngineDocument {
public:
    // The test sets usedId to choose the one id that this document reports as used by its records.
    // The starting 0 matches none of the ids asked about, so until it is set, use can come from
    // the table's own settings or calendars and not from records.
    bool isWorkCalendarUsedByRecords(Long id) const override { return id == usedId; }
    Long usedId = 0;
};

}  // namespace

TEST_F(CalendarTest, NewTableHasTheBuiltInCalendars) {
    WorkCalendarDB& t = *doc.getWorkCalendarDB();
    EXPECT_EQ(t.getWorkCalendars().size(), 3u);
    EXPECT_EQ(t.getStandardCalendarId(), 1);
    EXPECT_EQ(t.get24HourCalendarId(), 2);
    EXPECT_EQ(t.getNightShiftCalendarId(), 3);
    EXPECT_EQ(t.getProjectCalendarId(), 1);
    EXPECT_EQ(t.getDefaultResourceBaseCalendarId(), 1);
    EXPECT_EQ(t.getDefaultLagCalendar(), 1);
    EXPECT_EQ(t.getNextId(), 4);
    // The GUID lookup has to lead back to the id each calendar is stored under, so both directions
    // are checked for the three built-in ids.
    for (Long id : {1, 2, 3}) {
        cWrkCal* cal = t.getWorkCalendar(id);
        EXPECT_EQ(cal->getCalendarId(), id);
        EXPECT_EQ(cal->getCalendarGUID().Str_Length(), 36);
        EXPECT_EQ(t.findId(cal->getCalendarGUID()), id);
    }
    // Index 1 is Sunday and index 2 Monday. The standard Monday is 8:00 to 12:00 and 13:00 to
    // 17:00, 240 + 240 = 480 minutes. The night shift has just the hour from 23:00 to 24:00 on
    // Monday, as the rest of that shift counts on Tuesday.
    EXPECT_EQ(standard().getStandardDay(2, false).getTotalMinutes(), 480);
    EXPECT_EQ(allDay().getStandardDay(1, false).getTotalMinutes(), 1440);
    EXPECT_EQ(night().getStandardDay(2, false).getTotalMinutes(), 60);
    EXPECT_THROW(t.getWorkCalendar(99), VADIZ::cZOVException);
    EXPECT_THROW(doc.getWorkCalendarFromId(0), VADIZ::cZOVException);
}

// Unknown project and base calendar ids fall back, each logged once until the table forgets;
// a project calendar whose own base is unknown simply has none (no cycle to cut).
TEST_F(CalendarTest, UnknownProjectAndBaseIdsFallBackAndAreLoggedOnce) {
    // An unknown base id falls back to the project calendar, and an unknown project id to the
    // standard one. The first lookups log 95 and 88, two lines, and repeating them through the
    // derived calendar adds none. After forgetReportedIds the single lookup of 88 logs twice, once
    // for 88 and once for the 95 it falls back to, which makes 2 + 2 = 4.
    WorkCalendarDB& t = *doc.getWorkCalendarDB();
    t.setProjectCalendarId(95);
    cBugCapture log;
    EXPECT_EQ(t.getProjectWorkCalendar(95), &standard());
    EXPECT_EQ(t.getProjectWorkCalendar(95), &standard());
    EXPECT_EQ(t.getProjectWorkCalendar(2), &allDay());
    EXPECT_EQ(t.getBaseWorkCalendar(88), &standard());
    EXPECT_EQ(t.getBaseWorkCalendar(3), &night());
    auto* derived = new cWrkCal(&doc);
    derived->initResource(88);
    const Long id = t.addWorkCalendar(derived);
    EXPECT_EQ(derived->getBaseCalendar(), &standard());
    EXPECT_EQ(derived->getStandardDay(2, true).getTotalMinutes(), 480);
    EXPECT_EQ(log.lines().size(), 2u) << testing::PrintToString(log.lines());
    t.forgetReportedIds();
    EXPECT_EQ(t.getBaseWorkCalendar(88), &standard());
    EXPECT_EQ(log.lines().size(), 4u);

    // Now the derived calendar is itself the project calendar, so the fallback for its unknown
    // base 88 would be the calendar itself. It gets no base instead, and its Monday, which it took
    // from the base before, counts 0 minutes rather than 480.
    t.setProjectCalendarId(id);
    log.clear();
    EXPECT_EQ(derived->getBaseCalendar(), nullptr);
    EXPECT_EQ(derived->getStandardDay(2, true).getTotalMinutes(), 0);
    EXPECT_EQ(log.count("cycle"), 0u);
    // A table without its standard calendar has nothing to give.
    t.setProjectCalendarId(95);
    t.deleteWorkCalendar(1);
    EXPECT_THROW(t.getProjectWorkCalendar(95), VADIZ::cZOVException);
}

TEST_F(CalendarTest, AddingUnderAGuid) {
    WorkCalendarDB& t = *doc.getWorkCalendarDB();
    // The GUID is taken before the call below puts another calendar in the place of the one it
    // came from.
    const cStr guid = standard().getCalendarGUID();
    auto* replacement = new cWrkCal(&doc);
    replacement->init24Hour();
    // A GUID the table knows keeps its id: the calendar under 1 is replaced and the next id stays
    // 4. The unknown GUID further down takes that 4 as a new entry.
    EXPECT_EQ(t.addWorkCalendar(guid, replacement), 1);
    EXPECT_EQ(t.getWorkCalendar(1), replacement);
    EXPECT_EQ(t.getNextId(), 4);
    auto* fresh = new cWrkCal(&doc);
    EXPECT_EQ(t.addWorkCalendar(cStr("NEW-GUID"), fresh), 4);
    EXPECT_EQ(t.findId(cStr("NEW-GUID")), 4);
    cStr g;
    t.findGuid(4, g);
    EXPECT_EQ(g.Str_Cmp("NEW-GUID"), 0);
    EXPECT_EQ(t.findId(cStr("unknown")), 0);
    // g still holds "NEW-GUID" from the lookup of id 4, so this also shows that an unknown id
    // empties the result rather than leaving it as it was.
    t.findGuid(77, g);
    EXPECT_TRUE(g.Str_Empty());
    // Ids are never reused.
    t.deleteWorkCalendar(4);
    // Deleting an id that is already gone does nothing. Its GUID has left the index as well, and
    // the next calendar gets 5 although 4 is free again.
    t.deleteWorkCalendar(4);
    EXPECT_FALSE(t.hasWorkCalendar(4));
    EXPECT_EQ(t.findId(cStr("NEW-GUID")), 0);
    EXPECT_EQ(t.addWorkCalendar(new cWrkCal(&doc)), 5);
}

TEST_F(CalendarTest, SetReplacesOnlyHeldIds) {
    WorkCalendarDB& t = *doc.getWorkCalendarDB();
    cWrkCal* edited = standard().WrkCal_Duplicate(nullptr);
    edited->setStandardDay(2, rWrkDay());
    t.setWorkCalendar(1, edited);
    EXPECT_EQ(t.getWorkCalendar(1), edited);
    EXPECT_EQ(standard().getStandardDay(2, false).getTotalMinutes(), 0);
    // The table does not take a calendar set under an id it does not hold, which is why this one
    // can live on the stack. It is still given the id 50. With a held id the table would own it,
    // and the calendar would have to come from new, as edited does.
    cWrkCal stranger(&doc);
    t.setWorkCalendar(50, &stranger);
    EXPECT_FALSE(t.hasWorkCalendar(50));
    EXPECT_EQ(stranger.getCalendarId(), 50);
    // A held calendar set under another held id leaves its old id: it is owned once.
    t.setWorkCalendar(2, edited);
    EXPECT_FALSE(t.hasWorkCalendar(1));
    EXPECT_EQ(t.getWorkCalendar(2), edited);
    // Adding a calendar the table already holds moves it to a new id. The ids go from 1, 2, 3 to
    // 2, 3 by the set above and to 3, 4 here, so two calendars are left.
    EXPECT_EQ(t.addWorkCalendar(cStr("MOVED"), edited), 4);
    EXPECT_EQ(t.getWorkCalendars().size(), 2u);
}

// The id is found by the GUID of the calendar stored under it, not by the one it replaced.
TEST_F(CalendarTest, SetIndexesTheNewCalendarsGuid) {
    WorkCalendarDB& t = *doc.getWorkCalendarDB();
    // Read now, since after the set below allDay() leads to the new calendar and its GUID.
    const cStr oldGuid = allDay().getCalendarGUID();
    cWrkCal* other = new cWrkCal(&doc);
    other->setCalendarGUID(cStr("OTHER-GUID"));
    t.setWorkCalendar(2, other);
    EXPECT_EQ(t.findId(cStr("OTHER-GUID")), 2);
    EXPECT_EQ(t.findId(oldGuid), 0);
    // A copy with the same GUID keeps it found.
    t.setWorkCalendar(2, other->WrkCal_Duplicate(nullptr));
    EXPECT_EQ(t.findId(cStr("OTHER-GUID")), 2);
    t.deleteWorkCalendar(2);
    EXPECT_EQ(t.findId(cStr("OTHER-GUID")), 0);
}

TEST_F(CalendarTest, FindsCalendarsByName) {
    WorkCalendarDB& t = *doc.getWorkCalendarDB();
    standard().setCalendarName(cStr("Night"));
    cWrkCal& r = resource(1);
    r.setCalendarName(cStr("Night"));
    cWrkCal& n1 = added(&cWrkCal::initStandard);
    n1.setCalendarName(cStr("Night 1"));
    // The second argument parts base calendars (0) from resource calendars (1), so both may be
    // named "Night" and each is found in its own group. The comparison is case sensitive, and a
    // name held in the other group gives NilL.
    EXPECT_EQ(t.findCalendarId(cStr("Night"), 0), 1);
    EXPECT_EQ(t.findCalendarId(cStr("Night"), 1), r.getCalendarId());
    EXPECT_EQ(t.findCalendarId(cStr("night"), 0), NilL);
    EXPECT_EQ(t.findCalendarId(cStr("Night 1"), 1), NilL);

    cStr unique;
    // "Night" and "Night 1" are both taken by base calendars, so the first free number is 2. A
    // name that is free comes back without a number.
    WorkCalendarUtils::MakeUnigueName(&doc, cStr("Night"), 0, unique);
    EXPECT_EQ(unique.Str_Cmp("Night 2"), 0);
    WorkCalendarUtils::MakeUnigueName(&doc, cStr("Day"), 0, unique);
    EXPECT_EQ(unique.Str_Cmp("Day"), 0);
    // The result is true for "Night 1", which a calendar has, and false for "Day", which none has.
    // Callers must read it that way round.
    EXPECT_TRUE(WorkCalendarUtils::IsUnigueName(&doc, cStr("Night 1"), 0));
    EXPECT_FALSE(WorkCalendarUtils::IsUnigueName(&doc, cStr("Day"), 0));
}

TEST(WorkCalendarUtils, CalendarsInUse) {
    DocWithRecords d;
    WorkCalendarDB& t = *d.getWorkCalendarDB();
    // This document does not come from the fixture, so the test itself has to create the built-in
    // calendars before it refers to ids 1, 2 and 3.
    t.init();
    auto* spare = new cWrkCal(&d);
    spare->initStandard();
    const Long spareId = t.addWorkCalendar(spare);
    auto* res = new cWrkCal(&d);
    res->initResource(2);
    const Long resId = t.addWorkCalendar(res);
    // Calendar 1 is the table's default for the project, for resources and for lag. The resource
    // calendar counts as used without any record naming it, while the night shift and the spare
    // calendar have nothing that refers to them.
    EXPECT_TRUE(WorkCalendarUtils::IsCalendarInUse(&d, 1));
    EXPECT_TRUE(WorkCalendarUtils::IsCalendarInUse(&d, resId));
    EXPECT_FALSE(WorkCalendarUtils::IsCalendarInUse(&d, 3));
    EXPECT_FALSE(WorkCalendarUtils::IsCalendarInUse(&d, spareId));
    t.setDefaultLagCalendar(spareId);
    EXPECT_TRUE(WorkCalendarUtils::IsCalendarInUse(&d, spareId));
    d.usedId = 3;
    EXPECT_TRUE(WorkCalendarUtils::IsCalendarInUse(&d, 3));
}

TEST_F(CalendarTest, TableStreamRoundTrip) {
    WorkCalendarDB& t = *doc.getWorkCalendarDB();
    cWrkCal& r = resource(3);
    r.setCalendarName(cStr("Crew"));
    r.addExceptionDay(kMonday, Day({{60, 120}}));
    // The lag setting can hold a negative value, which is no calendar's id, and the stream must
    // keep it as it is.
    t.setDefaultLagCalendar(-2);
    auto w = ZOV::RetainPointer<cRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(t.Obj_ApndTo_RWBf(w.get()), 0);
    EXPECT_EQ(w->RWBf_Last_Err(), 0);

    EngineDocument other;
    WorkCalendarDB& back = *other.getWorkCalendarDB();
    auto s = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(Written(w.get()), false));
    ASSERT_EQ(back.Obj_GetFrom_RWBf(s.get()), 0);
    // Nothing may be left over: the reader has to take exactly the bytes the writer put out, or
    // whatever follows the table in a longer stream would be read from the wrong place.
    EXPECT_EQ(s->RWBf_Bytes_Left(), 0);
    EXPECT_EQ(back.getNextId(), 5);
    EXPECT_EQ(back.getDefaultLagCalendar(), -2);
    EXPECT_EQ(back.getNightShiftCalendarId(), 3);
    ASSERT_EQ(back.getWorkCalendars().size(), 4u);
    for (const auto& [id, cal] : t.getWorkCalendars()) {
        SCOPED_TRACE(id);
        cWrkCal* copy = back.getWorkCalendar(id);
        // The calendars read must belong to the document that reads them, since a calendar reaches
        // its base through its document.
        EXPECT_EQ(copy->getDocument(), &other);
        EXPECT_EQ(back.findId(cal->getCalendarGUID()), id);
        for (Int i = 0; i < 8; ++i)
            EXPECT_TRUE(copy->getStandardDay(i, false) == cal->getStandardDay(i, false));
    }
    EXPECT_EQ(back.getWorkCalendar(4)->getCalendarName().Str_Cmp("Crew"), 0);
    EXPECT_EQ(back.getWorkCalendar(4)->getDayFromDayNum(kMonday, true).getTotalMinutes(), 60);
}

// A built-in calendar read back takes the running language's name unless the user named it.
TEST_F(CalendarTest, ReadingKeepsTheUsersNameOfABuiltInCalendar) {
    if (cStr(682, 4, cStr::kXMLStrings).Str_Empty()) {
        // Texts are read once per run: these stand in for the shipped ones.
        VADIZ::cMemDialogStrings source;
        VADIZ::cDialogStrings texts;
        texts.SetText(VADIZ::cDialogStrings::kStrings, 4, L"Standard");
        texts.SetText(VADIZ::cDialogStrings::kStrings, 5, L"24 Hours");
        texts.SetText(VADIZ::cDialogStrings::kStrings, 6, L"Night Shift");
        source.Add(682, texts);
        DialogStringsHost_Set(&source);
        // Building each string makes its text be read while the source is set. The host is cleared
        // right after, because source is a local that ends with this block.
        for (Long item : {4, 5, 6}) cStr(682, item, cStr::kXMLStrings);
        DialogStringsHost_Set(nullptr);
    }
    const cStr standardName(682, 4, cStr::kXMLStrings), nightName(682, 6, cStr::kXMLStrings);
    // With an empty standard name the "no name" case would compare empty with empty and prove
    // nothing.
    ASSERT_FALSE(standardName.Str_Empty());
    struct Case {
        const char* label;
        cStr stored;
        cStr read;
    } cases[] = {
        {"the user's own name", cStr("Office hours"), cStr("Office hours")},
        {"no name", cStr(""), standardName},
        {"another built-in name", nightName, standardName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        standard().setCalendarName(c.stored);
        auto w = ZOV::RetainPointer<cRWBf>::Adopt(NewMemStream());
        ASSERT_EQ(doc.getWorkCalendarDB()->Obj_ApndTo_RWBf(w.get()), 0);
        EngineDocument other;
        auto s = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(Written(w.get()), false));
        ASSERT_EQ(other.getWorkCalendarDB()->Obj_GetFrom_RWBf(s.get()), 0);
        EXPECT_EQ(other.getWorkCalendarDB()->getWorkCalendar(1)->getCalendarName().Str_Cmp(&c.read), 0);
    }
}

TEST_F(CalendarTest, TableReadsABigEndianImage) {
    ImageBytes img(true);
    img.version(MachineType_Mac);
    // The first value is the next id, the second the standard calendar's id and the last the lag
    // setting, as the expectations below show. The pair after them is the count of calendars, 1,
    // and the id of that one, 2.
    for (int v : {3, 2, 0, 2, 0, 2, -3}) img.i32(v);
    img.i32(1).i32(2);
    img.header(cWrkCal::kObjectType).i16(2);
    // The length is in bytes, so the two 16-bit characters take 4, and the single "G" further down
    // takes 2.
    img.i16(1).i32(4).i16('N').i16('W');  // name
    img.i16(0);
    // All eight days are written with all eight shift places, used or not. Day 3 has 60 minutes in
    // its first place, 600 to 660, and the unused places hold NilI pairs.
    for (int i = 0; i < 8; ++i) {
        img.i16(i == 3 ? 60 : 0);
        for (int k = 0; k < 8; ++k)
            if (i == 3 && k == 0)
                img.i16(600).i16(660);
            else
                img.i16(NilI).i16(NilI);
    }
    img.i16(0).i32(0);
    img.i32(0).i32(2).i16(1).i32(2).i16('G').u8(0);
    // The GUID index follows the calendars in the stream, here with one entry that leads from "G"
    // to id 2.
    img.i32(1).i16(1).i32(2).i16('G').i32(2);
    auto s = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(img.bytes()));
    EngineDocument other;
    WorkCalendarDB& back = *other.getWorkCalendarDB();
    ASSERT_EQ(back.Obj_GetFrom_RWBf(s.get()), 0);
    EXPECT_EQ(back.getNextId(), 3);
    EXPECT_EQ(back.getStandardCalendarId(), 2);
    EXPECT_EQ(back.getDefaultLagCalendar(), -3);
    cWrkCal* cal = back.getWorkCalendar(2);
    EXPECT_EQ(cal->getStandardDay(3, false).getTotalMinutes(), 60);
    EXPECT_EQ(back.findId(cStr("G")), 2);
}

TEST(WorkCalendarDB, RefusesACountBeyondTheData) {
    ImageBytes img(false);
    // The leading values are a plausible table, so the read gets as far as the count. That
    // announces 100000 calendars with no data behind it: the read must return an error and leave
    // the table without any calendar.
    for (int v : {4, 1, 2, 1, 3, 1, 1}) img.i32(v);
    img.i32(100000);
    auto s = ZOV::RetainPointer<cRWBf>::Adopt(StreamOver(img.bytes(), false));
    EngineDocument d;
    EXPECT_NE(d.getWorkCalendarDB()->Obj_GetFrom_RWBf(s.get()), 0);
    EXPECT_TRUE(d.getWorkCalendarDB()->getWorkCalendars().empty());
}
