#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../ExchangeTestSupport.h"
#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "database/field/cTableFld.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/cWrkCal.h"
#include "exchange/InstallExchangeHosts.h"
#include "exchange/ical/Exporter.h"
#include "exchange/ical/Importer.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/IForeignFileHost.h"
#include "support/TempDir.h"
#include "viewmodel/vplan/cSchedSRpt.h"

using exchangetest::NewDocument;

namespace {

std::string ICalTestRead(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void ICalTestWrite(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

cFileInfo* ICalTestFile(const std::string& path) {
    cStr p;
    p.Str_Cpy(path);
    return new cFileInfo(0, 0, &p);
}

std::string ICalTestUtf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// The display text of a field of a record.
std::string ICalTestText(cVPlnDB* doc, UInt file, UInt field, UInt record) {
    cFld* f = doc->DB_Fld(file, field);
    if (!f) return "<no field>";
    cStr s;
    f->Fld_Cpy_Value_To_Str(f->Fld_Get_Value(record, true), nullptr, &s);
    return ICalTestUtf8(s);
}

Long ICalTestLong(cVPlnDB* doc, UInt file, UInt field, UInt record, Int size) {
    cFld* f = doc->DB_Fld(file, field);
    if (!f) return -1;
    const rValue v = f->Fld_Get_Value(record, false);
    if (v.empty()) return 0;
    if (size == 2) {
        Int i = 0;
        std::memcpy(&i, v.data + v.offset, 2);
        return i;
    }
    Long l = 0;
    std::memcpy(&l, v.data + v.offset, 4);
    return l;
}

// The activities in display order and their bars in table order.
std::vector<UInt> ICalTestActivities(NewDocument& d) {
    std::vector<UInt> out;
    for (Long n = 1; n <= d.schedule()->SRpt_RecDisTbl_NumLines(); ++n)
        if (UInt id = d.schedule()->SRpt_RecDisTbl_RecID(n)) out.push_back(id);
    return out;
}

std::vector<UInt> ICalTestBars(cVPlnDB* doc, UInt activity) {
    std::vector<UInt> out;
    auto* items = dynamic_cast<cTableFld*>(doc->DB_Fld(kActivitiesFile, 4));
    for (Long n = 1; items; ++n) {
        const char* line = items->TableFld_Tbl_L_Ptr(activity, n);
        if (!line) break;
        uint16_t file = 0, id = 0;
        std::memcpy(&file, line, 2);
        std::memcpy(&id, line + 2, 2);
        if (file == kBarsFile) out.push_back(id);
    }
    return out;
}

std::string ICalTestCalendar(const std::string& components) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:test\r\n" + components + "END:VCALENDAR\r\n";
}

class ICalendarTest : public testing::Test {
protected:
    // Imports the calendar text into the document; the document's last activity and its bar.
    std::pair<UInt, UInt> ImportInto(NewDocument& d, const std::string& calendar) {
        const std::string path = mDir / "in.ics";
        ICalTestWrite(path, calendar);
        EXPECT_EQ(ICal::Importer::Import(d.doc(), ICalTestFile(path)), d.doc());
        const std::vector<UInt> activities = ICalTestActivities(d);
        if (activities.empty()) return {0, 0};
        const std::vector<UInt> bars = ICalTestBars(d.doc(), activities.back());
        return {activities.back(), bars.empty() ? UInt(0) : bars.front()};
    }
    testsupport::TempDir mDir;
};

Long ICalTestDay(int y, int m, int d) { return cDateTime::DateTime_DayNum_From_Date(Int(m), Int(d), Int(y)); }

}  // namespace

TEST_F(ICalendarTest, EventsAndToDosBecomeConstrainedBars) {
    const Long jan5 = ICalTestDay(2024, 1, 5);
    struct Case {
        const char* name;
        const char* component;
        Int constraint;
        Long day;
        Int minute;
        // The working time from the constraint moment to this one on the project calendar
        // (minute -1: no duration).
        Long untilDay;
        Int untilMinute;
    } cases[] = {
        {"date-only start, no end", "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20240105\r\nEND:VEVENT\r\n", 3, jan5,
         0, jan5 + 1, 0},
        {"start and duration",
         "BEGIN:VEVENT\r\nDTSTART:20240105T090000\r\nDURATION:PT2H30M\r\nEND:VEVENT\r\n", 3, jan5, 540, jan5,
         690},
        {"a zone changes nothing",
         "BEGIN:VEVENT\r\nDTSTART;TZID=Europe/"
         "Berlin:20240105T090000\r\nDTEND:20240105T100000\r\nEND:VEVENT\r\n",
         3, jan5, 540, jan5, 600},
        {"a UTC mark changes nothing", "BEGIN:VEVENT\r\nDTSTART:20240105T090000Z\r\nEND:VEVENT\r\n", 3, jan5,
         540, jan5, 540},
        {"a to-do with only a due date", "BEGIN:VTODO\r\nDUE:20240105T150000\r\nEND:VTODO\r\n", 6, jan5, 900,
         0, -1},
        {"a recurrence gives one bar",
         "BEGIN:VEVENT\r\nDTSTART:20240105T090000\r\nDTEND:20240105T110000\r\nRRULE:FREQ=DAILY;COUNT=5\r\n"
         "END:VEVENT\r\n",
         3, jan5, 540, jan5, 660},
        {"no dates", "BEGIN:VEVENT\r\nSUMMARY:Nothing\r\nEND:VEVENT\r\n", 1, 0, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewDocument d;
        const Long before = Long(ICalTestActivities(d).size());
        const auto [activity, bar] = ImportInto(d, ICalTestCalendar(c.component));
        ASSERT_EQ(Long(ICalTestActivities(d).size()), before + 1);
        ASSERT_NE(bar, 0);
        // Without dates the bar keeps the default constraint (as soon as possible) and no date.
        EXPECT_EQ(ICalTestLong(d.doc(), kBarsFile, 37, bar, 2), c.constraint);
        if (c.constraint == 1) {
            EXPECT_EQ(ICalTestText(d.doc(), kBarsFile, 38, bar), "");
            continue;
        }
        EXPECT_EQ(ICalTestLong(d.doc(), kBarsFile, 38, bar, 4), c.day);
        EXPECT_EQ(ICalTestLong(d.doc(), kBarsFile, 39, bar, 2), c.minute);
        if (c.untilMinute < 0) continue;
        Double expected = 0;
        d.doc()
            ->getProjectWorkCalendar(kThisFileGUID)
            ->calculateUnits(rMoment(c.day, c.minute), rMoment(c.untilDay, c.untilMinute), expected,
                             d.doc()->getDurationUnits());
        cStr text;
        text.Str_Cpy_Double(expected, 2, false, false);
        cFld* duration = d.doc()->DB_Fld(kBarsFile, 5);
        cStr shown;
        duration->Fld_Cpy_Value_To_Str(duration->Fld_Get_Value(bar, true), nullptr, &shown);
        // The field holds the working time entered as text in the document's duration units.
        EXPECT_NE(ICalTestUtf8(shown), "");
        EXPECT_NEAR(shown.Str_Get_Double(), text.Str_Get_Double(), 0.006);
    }
}

TEST_F(ICalendarTest, PropertiesFillTheirFields) {
    NewDocument d;
    const auto [activity, bar] = ImportInto(
        d, ICalTestCalendar("BEGIN:VEVENT\r\nSUMMARY:Kick-off\r\nDESCRIPTION:First line\\nSecond line\r\n"
                            "UID:abc-123\r\nLOCATION:Room 4\r\nDTSTART:20240105T090000\r\n"
                            "ATTENDEE;CN=Ann Lee:mailto:ann\r\nATTENDEE:mailto:bob\r\n"
                            "PERCENT-COMPLETE:40\r\nEND:VEVENT\r\n"
                            "BEGIN:VTODO\r\nSUMMARY:Done\r\nSTATUS:COMPLETED\r\nEND:VTODO\r\n"
                            "BEGIN:VJOURNAL\r\nSUMMARY:Skipped\r\nEND:VJOURNAL\r\n"));
    const std::vector<UInt> activities = ICalTestActivities(d);
    ASSERT_GE(activities.size(), 2u);
    const UInt first = activities[activities.size() - 2];
    const UInt firstBar = ICalTestBars(d.doc(), first).front();
    EXPECT_EQ(ICalTestText(d.doc(), kActivitiesFile, 2, first), "Kick-off");
    EXPECT_EQ(ICalTestText(d.doc(), kActivitiesFile, 9, first), "First line\rSecond line");
    EXPECT_EQ(ICalTestText(d.doc(), kBarsFile, 51, firstBar), "abc-123");
    EXPECT_EQ(ICalTestText(d.doc(), kBarsFile, 56, firstBar), "Room 4");
    EXPECT_EQ(ICalTestText(d.doc(), kBarsFile, 55, firstBar), "Ann Lee <ann>, bob");
    EXPECT_EQ(ICalTestText(d.doc(), kBarsFile, 16, firstBar), "40");
    EXPECT_EQ(ICalTestText(d.doc(), kActivitiesFile, 2, activity), "Done");
    EXPECT_EQ(ICalTestText(d.doc(), kBarsFile, 16, bar), "100");
}

TEST_F(ICalendarTest, OnlyADocumentTheImportMadeIsMarkedAsICalendar) {
    NewDocument d;
    ImportInto(d, ICalTestCalendar("BEGIN:VEVENT\r\nSUMMARY:A\r\nEND:VEVENT\r\n"));
    EXPECT_EQ(d.doc()->getSourceFormat(), 0);

    const std::string path = mDir / "new.ics";
    ICalTestWrite(path, ICalTestCalendar("BEGIN:VEVENT\r\nSUMMARY:A\r\nEND:VEVENT\r\n"));
    InstallExchangeHosts();
    cStr p;
    p.Str_Cpy(path);
    ASSERT_EQ(ForeignFileHost_Get()->foreignFileKind(p), 13);
    cDB* made = ForeignFileHost_Get()->importForeignFile(ICalTestFile(path), 13, true);
    auto* document = dynamic_cast<cVPlnDB*>(made);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->getSourceFormat(), 5);
    if (wDBMgr) wDBMgr->DBMgr_Close_DB(document);
}

TEST_F(ICalendarTest, UnreadableFilesLeaveTheDocumentAsItWas) {
    for (const char* text : {"", "not a calendar", "BEGIN:VTODO\r\nEND:VTODO\r\n"}) {
        SCOPED_TRACE(text);
        NewDocument d;
        const size_t before = ICalTestActivities(d).size();
        const std::string path = mDir / "bad.ics";
        ICalTestWrite(path, text);
        EXPECT_EQ(ICal::Importer::Import(d.doc(), ICalTestFile(path)), d.doc());
        EXPECT_EQ(ICalTestActivities(d).size(), before);
    }
}

namespace {

// Puts the bar's revised start and finish as the scheduler would.
void ICalTestPlace(cVPlnDB* doc, UInt bar, rMoment start, rMoment finish) {
    const std::pair<UInt, UInt> fields[] = {{6, 7}, {8, 9}};
    const rMoment moments[] = {start, finish};
    for (int i = 0; i < 2; ++i) {
        Long day = moments[i].day;
        Int minute = moments[i].minute;
        doc->DB_Put_Value(kBarsFile, fields[i].first, bar, rValue(&day, 0, 4));
        doc->DB_Put_Value(kBarsFile, fields[i].second, bar, rValue(&minute, 0, 2));
    }
}

// The time of the export and the document's name (which counts the untitled documents).
std::string ICalTestMasked(std::string text, const std::string& name) {
    text = std::regex_replace(text, std::regex("DTSTAMP:[0-9]{8}T[0-9]{6}Z"), "DTSTAMP:<now>");
    return std::regex_replace(text, std::regex("CATEGORIES:" + name + "\r"), "CATEGORIES:<document>\r");
}

}  // namespace

// Each bar of the golden file shows one rule: the timed bar, the all-day bar with its exact
// times first, the bar that ends at midnight, whole days ending at midnight, attendees, the
// percent complete; the summary activity gives no event.
TEST_F(ICalendarTest, ExportWritesTheGoldenCalendar) {
    NewDocument d;
    ImportInto(d, ICalTestCalendar(
                      "BEGIN:VEVENT\r\nSUMMARY:Timed\r\nUID:u1\r\nDESCRIPTION:Two\\nlines\r\n"
                      "ATTENDEE;CN=Ann "
                      "Lee:mailto:a@x.org\r\nATTENDEE:mailto:b@y.org\r\nATTENDEE;CN=Carol:invalid:nomail\r\n"
                      "LOCATION:Room 4\r\nPERCENT-COMPLETE:37\r\nEND:VEVENT\r\n"
                      "BEGIN:VEVENT\r\nSUMMARY:Two days\r\nUID:u2\r\nEND:VEVENT\r\n"
                      "BEGIN:VEVENT\r\nSUMMARY:Evening\r\nUID:u3\r\nEND:VEVENT\r\n"
                      "BEGIN:VEVENT\r\nSUMMARY:Whole days\r\nUID:u4\r\nEND:VEVENT\r\n"));
    const std::vector<UInt> activities = ICalTestActivities(d);
    ASSERT_EQ(activities.size(), 4u);
    const Long monday = ICalTestDay(2024, 1, 8);
    const rMoment places[][2] = {
        {rMoment(monday, 480), rMoment(monday, 1020)},
        {rMoment(monday, 480), rMoment(monday + 1, 1020)},
        {rMoment(monday, 1020), rMoment(monday, 1440)},
        {rMoment(monday, 0), rMoment(monday + 1, 1440)},
    };
    for (size_t i = 0; i < activities.size(); ++i)
        ICalTestPlace(d.doc(), ICalTestBars(d.doc(), activities[i]).front(), places[i][0], places[i][1]);
    // 37.6 percent is written as 37.
    cStr percent("37.6");
    d.doc()->DB_Put_ValueStr(kBarsFile, 16, ICalTestBars(d.doc(), activities[0]).front(), nullptr, &percent);

    const std::string path = mDir / "Plan.ics";
    ASSERT_TRUE(ICal::Exporter::Export(*d.doc(), ICalTestFile(path)));
    cStr name;
    d.doc()->DB_Get_Display_FileName(&name, false);
    std::string category = ICalTestUtf8(name);
    category.resize(category.rfind('.'));
    const std::string written = ICalTestMasked(ICalTestRead(path), category);
    const std::string golden = std::string(VANTREL_TEST_DATA) + "/ical/export.ics";
    if (std::getenv("VANTREL_WRITE_GOLDEN")) ICalTestWrite(golden, written);
    EXPECT_EQ(written, ICalTestRead(golden));
}

TEST_F(ICalendarTest, AFailedExportKeepsTheOldFile) {
    NewDocument d;
    ImportInto(d, ICalTestCalendar("BEGIN:VEVENT\r\nSUMMARY:A\r\nDTSTART:20240105T090000\r\nEND:VEVENT\r\n"));
    // A name so long that no temporary file can be made beside it.
    const std::string path = mDir / (std::string(250, 'p') + ".ics");
    ICalTestWrite(path, "old");
    EXPECT_FALSE(ICal::Exporter::Export(*d.doc(), ICalTestFile(path)));
    EXPECT_EQ(ICalTestRead(path), "old");
    EXPECT_FALSE(ICal::Exporter::Export(*d.doc(), ICalTestFile(mDir / "no-such-folder/x.ics")));
}

TEST_F(ICalendarTest, ARoundTripKeepsNamesNotesAndAttendees) {
    NewDocument d;
    ImportInto(d, ICalTestCalendar("BEGIN:VEVENT\r\nSUMMARY:Review\r\nDTSTART:20240105T090000\r\n"
                                   "DTEND:20240105T110000\r\nATTENDEE;CN=Ann Lee:mailto:a@x.org\r\n"
                                   "ATTENDEE:mailto:b@y.org\r\nEND:VEVENT\r\n"));
    const UInt activity = ICalTestActivities(d).back();
    cStr notes("First\rSecond\r\nThird\nFourth");
    d.doc()->DB_Put_ValueStr(kActivitiesFile, 9, activity, nullptr, &notes);
    const std::string path = mDir / "trip.ics";
    ASSERT_TRUE(ICal::Exporter::Export(*d.doc(), ICalTestFile(path)));

    NewDocument back;
    const auto [again, bar] = ImportInto(back, ICalTestRead(path));
    EXPECT_EQ(ICalTestText(back.doc(), kActivitiesFile, 2, again), "Review");
    const std::string text = ICalTestText(back.doc(), kActivitiesFile, 9, again);
    EXPECT_NE(text.find("First\rSecond\rThird\rFourth"), std::string::npos) << text;
    EXPECT_EQ(ICalTestText(back.doc(), kBarsFile, 55, bar), "Ann Lee <a@x.org>, b@y.org");
    EXPECT_EQ(ICalTestLong(back.doc(), kBarsFile, 38, bar, 4), ICalTestDay(2024, 1, 5));
    EXPECT_EQ(ICalTestLong(back.doc(), kBarsFile, 39, bar, 2), 540);
}

TEST(ICalendarAttendees, EntriesSplitIntoAddressAndName) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, std::string>> expected;
    } cases[] = {
        {"Ann Lee <a@x.org>, b@y.org, Carol", {{"a@x.org", "Ann Lee"}, {"b@y.org", ""}, {"", "Carol"}}},
        {"a@x.org Joe", {{"a@x.org", "Joe"}}},
        {" , \t,", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<ICal::Utils::Attendee> got;
        ICal::Utils::SplitAttendees(c.text, got);
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].address, c.expected[i].first);
            EXPECT_EQ(got[i].name, c.expected[i].second);
        }
    }
}
