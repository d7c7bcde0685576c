#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "document/styles/rBarStyle.h"
#include "support/ByteImage.h"
#include "viewmodel/ViewModelTestSupport.h"
#include "viewmodel/print/IHeadFootHosts.h"
#include "viewmodel/print/cCalViewHFoot.h"
#include "viewmodel/print/cHFCalc.h"
#include "viewmodel/print/cSchedHFoot.h"
#include "viewmodel/print/cVPlnHFoot.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace {

using ZOV::RetainPointer;

std::string HeadFootVariablesUtf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// The value a variable gives: its type, and the day, minute, number or text.
struct Value {
    // The fields start at zero because Get fills just the one that matches the variable's type;
    // the others keep these values.
    bool given = false;
    Int type = 0;
    Long day = 0;
    Int minute = 0;
    Double number = 0;
    std::string text;
    Int length = 0;
};

// Length goes in as the size of the raw buffer and comes back as the size of the variable's value,
// so 16 becomes 2 for a time. The raw bytes mean something only together with the returned type,
// which therefore picks the field and the number of bytes to copy.
Value Get(cHeadFoot& hf, Int code) {
    char raw[16] = {};
    Value v;
    v.length = 16;
    cStr text;
    v.given = hf.HeadFoot_GetCalcVar(code, raw, &v.length, &v.type, &text);
    if (v.type == DTyp_Date) std::memcpy(&v.day, raw, 4);
    if (v.type == DTyp_Time) std::memcpy(&v.minute, raw, 2);
    if (v.type == DTyp_Double) std::memcpy(&v.number, raw, 8);
    // A long is widened into number, so that tests compare counts and doubles through the same
    // field.
    if (v.type == DTyp_Long) {
        Long n = 0;
        std::memcpy(&n, raw, 4);
        v.number = n;
    }
    // Text comes back through its own string and not through the raw bytes, so it is taken over
    // whatever the type is.
    v.text = HeadFootVariablesUtf8(text);
    return v;
}

// The text a formula gives.
std::string Eval(cHeadFoot& hf, const char* formula, bool* ok = nullptr) {
    cStr out;
    const cStr f(formula);
    // The text is returned even when the formula fails, because a failed formula can still show
    // something, such as "#Error". Callers that care about success must pass ok.
    const bool good = hf.HeadFoot_Text_FromCalc(&out, &f);
    if (ok) *ok = good;
    return HeadFootVariablesUtf8(out);
}

// A schedule view model over a new document with one live editor.
struct HFFixture {
    HFFixture() : doc(NewScheduleDocument()), report(new cSchedSRpt) {
        const cStr name("Schedule");
        cRpt::initializeNewReport(report, &name, doc.get(), 4);
    }
    // The editor is detached before the report is disposed. Both steps run in the destructor's
    // body, while the editor and document members are still alive. Tests that never called Open
    // come through here as well.
    ~HFFixture() {
        report->SRpt_Remove_SRE(&editor);
        DISP_Obj(report);
    }
    // Kept apart from the constructor so that a test can first see what the variables answer while
    // the report has no editor.
    void Open() { report->SRpt_Add_SRE(&editor); }

    UInt Activity(Int level = 1) {
        const UInt rec = doc->DB_File(kActivitiesFile)->File_New_RecID();
        auto* data = static_cast<cActData*>(doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1));
        data->ActData_Set_Level(level);
        cObj* obj = data;
        EXPECT_EQ(doc->DB_Put_Value(kActivitiesFile, 1, rec, ObjRef_Value(&obj)), 0);
        report->SRpt_Add_Record(rec, report->SRpt_RecDisTbl_NumLines() + 1, false, false, false);
        return rec;
    }
    // A bar of the activity with its planned, revised and actual moments (empty ones left out).
    UInt Bar(UInt activity, rMoment start, rMoment finish, rMoment actualStart = rMoment(),
             rMoment actualFinish = rMoment()) {
        // Planned and revised moments get the same values, so variables based on either set must
        // agree. Actual moments are written just when given, which leaves a bar with no actual
        // dates by default.
        const UInt bar = doc->DB_File(kBarsFile)->File_New_RecID();
        doc->VPlnDB_Add_Activity_VisItem(activity, 1, bar, 0);
        doc->setScheduledStartMoment(bar, start);
        doc->setScheduledFinishMoment(bar, finish);
        doc->setRevisedStartMoment(bar, start);
        doc->setRevisedFinishMoment(bar, finish);
        if (!actualStart.isEmpty()) doc->setActualStartMoment(bar, actualStart);
        if (!actualFinish.isEmpty()) doc->setActualFinishMoment(bar, actualFinish);
        return bar;
    }

    RetainPointer<cVPlnDB> doc;
    cSchedSRpt* report;
    cRecordingSRE editor;
};

// Plays both the calendar view and the host that finds the front views. It registers itself on
// construction and clears the host on destruction, so its scope decides how long the header code
// can see a calendar, and two of them must not overlap.
class cStandInCalendar : public ICalViewUtil, public IHeadFootViewsHost {
public:
    cStandInCalendar() { HeadFootViewsHost_Set(this); }
    ~cStandInCalendar() override { HeadFootViewsHost_Set(nullptr); }
    Int CalViewUtil_Cur_Page() override { return 3; }
    Long CalViewUtil_Num_PageBreaks() override { return breaks; }
    Long CalViewUtil_Start_DayNum() override { return start; }
    Long CalViewUtil_Finish_DayNum() override { return finish; }
    // Both end days count: a range from start to start + 6 gives start + 6 + 1 - start = 7.
    void CalViewUtil_Get_DurationString(cStr* out) override { out->Str_Cpy_Long(finish + 1 - start); }
    // Turning the flag off leaves the host registered but without a calendar, a different case
    // from having no host at all.
    ICalViewUtil* HeadFoot_Front_CalView() override { return calendar ? this : nullptr; }
    cVPlnDB* HeadFoot_Front_Schedule_Document() override { return schedule; }

    bool calendar = true;
    // With -1 the page count variable is expected to show 1, while a positive value such as 4 is
    // shown as it is.
    Long breaks = -1;
    Long start = 0, finish = 0;
    cVPlnDB* schedule = nullptr;
};

}  // namespace

// Each class knows the names of its own collection and of its bases; a resource-view header
// (cVPlnSRptHFoot) knows none of the project variables 16 to 29.
TEST(HeadFootVariables, EachClassKnowsItsOwnNamesAndItsBases) {
    HFFixture f;
    cHeadFoot base(f.report);
    cVPlnSRptHFoot resource(f.report);
    cSchedHFoot schedule(f.report);
    cCalViewHFoot calendar(f.report);
    // The columns run from the base to the most derived class, so once a row turns true it stays
    // true to the right. A derived class that lost its base's names would break that pattern.
    struct Case {
        const char* formula;
        bool base, resource, schedule, calendar;
    } cases[] = {
        {"[Page]", true, true, true, true},
        {"[File Path]", true, true, true, true},
        {"[Current View]", false, true, true, true},
        {"[Last Sort Applied]", false, true, true, true},
        {"[Project Actual Start Date]", false, false, true, true},
        {"[Duration Units]", false, false, true, true},
        {"[View Timeline Columns]", false, false, true, true},
        {"[Calendar Duration]", false, false, false, true},
        {"[Nothing]", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        bool ok = false;
        Eval(base, c.formula, &ok);
        EXPECT_EQ(ok, c.base);
        const std::string shown = Eval(resource, c.formula, &ok);
        EXPECT_EQ(ok, c.resource);
        // A name that is not known must leave a visible error in the header, not just a false
        // result.
        if (!c.resource) {
            EXPECT_EQ(shown, "#Error");
        }
        Eval(schedule, c.formula, &ok);
        EXPECT_EQ(ok, c.schedule);
        Eval(calendar, c.formula, &ok);
        EXPECT_EQ(ok, c.calendar);
    }
    // The codes 16 to 29 themselves mean nothing to the resource header.
    for (Int code = 16; code <= 29; ++code) EXPECT_FALSE(Get(resource, code).given) << code;
    EXPECT_EQ(resource.HeadFoot_Variable_StringCollectionID(), 825);
    EXPECT_EQ(schedule.HeadFoot_Variable_StringCollectionID(), 826);
    EXPECT_EQ(calendar.HeadFoot_AutoFunction_StringCollectionID(), 827);
    EXPECT_EQ(base.HeadFoot_Variable_StringCollectionID(), 526);
}

// The base's variables: pages from the views, the view's name by view kind, and empty file
// texts for a document without a file.
TEST(HeadFootVariables, DocumentAndViewVariables) {
    HFFixture f;
    cSchedHFoot hf(f.report);
    EXPECT_EQ(Get(hf, 1).type, DTyp_Date);
    EXPECT_EQ(Get(hf, 1).day, cDateTime::DateTime_Cur_Moment().day);
    EXPECT_EQ(Get(hf, 2).type, DTyp_Time);
    EXPECT_EQ(Get(hf, 2).length, 2);
    EXPECT_EQ(Get(hf, 7).length, 4);
    EXPECT_EQ(Get(hf, 11).length, 4);
    EXPECT_EQ(Get(hf, 8).text, "");
    EXPECT_EQ(Get(hf, 12).text, "");
    EXPECT_EQ(Get(hf, 9).text, "Schedule View");
    f.doc->setViewType(4);
    EXPECT_EQ(Get(hf, 9).text, "Resource View");
    f.doc->setViewType(6);
    EXPECT_EQ(Get(hf, 9).text, "Calendar View");
    EXPECT_EQ(Get(hf, 13).text, "");
    // Code 30 lies just past 29, the last code the schedule header answers.
    EXPECT_FALSE(Get(hf, 30).given);
}

// Project dates: the earliest start by day, then minute, whatever order the bars come in; the
// latest finish, a milestone-style bar counting with its start; nothing without an editor.
TEST(HeadFootVariables, ProjectDates) {
    // The fixture is declared before the header, so the header is destroyed first and never
    // outlives the report it points to.
    HFFixture f;
    cSchedHFoot hf(f.report);
    // The three activities have outline levels 1, 2 and 3. The third gets no bar at first, which
    // matters for the outline depth below.
    const UInt a = f.Activity(), b = f.Activity(2), c = f.Activity(3);
    const Long d = cDateTime::DateTime_DayNum_From_Date(3, 2, 2026);
    // The bar met first (on the first line) starts a day later but earlier in its day.
    f.Bar(a, rMoment(d + 1, 420), rMoment(d + 4, 1020));
    // This start at (d, 480) must win over (d + 1, 420), although 420 is the smaller minute: the
    // day is compared first. The finish still comes from the other bar, since d + 4 is later than
    // d + 2.
    f.Bar(b, rMoment(d, 480), rMoment(d + 2, 600));
    (void)c;

    EXPECT_FALSE(Get(hf, 16).given);
    EXPECT_FALSE(Get(hf, 19).given);
    EXPECT_EQ(hf.SchedHFoot_GetNumOutLineLevels(), 0);
    // Without an editor the call returns 0 and leaves the caller's moment alone, so a recognisable
    // value is put in beforehand.
    rMoment untouched(5, 5);
    EXPECT_EQ(hf.SchedHFoot_GetProjectStartDate(0, false, &untouched), 0);
    EXPECT_EQ(untouched, rMoment(5, 5));

    f.Open();
    rMoment start, finish;
    EXPECT_EQ(hf.SchedHFoot_GetProjectStartDate(cSchedHFoot::kPlanned, false, &start), d);
    EXPECT_EQ(start, rMoment(d, 480));
    EXPECT_EQ(hf.SchedHFoot_GetProjectFinishDate(cSchedHFoot::kPlanned, false, &finish), d + 4);
    EXPECT_EQ(finish, rMoment(d + 4, 1020));
    EXPECT_EQ(Get(hf, 18).day, d);
    EXPECT_EQ(Get(hf, 21).day, d + 4);
    EXPECT_EQ(Get(hf, 17).day, d);
    // No bar has actual dates.
    EXPECT_EQ(hf.SchedHFoot_GetProjectStartDate(cSchedHFoot::kActual, false, &start), NilL);
    // The moment still held (d, 480) from the planned query, so being empty now shows that the
    // call cleared it. With an editor but no dates the result is NilL, unlike the 0 given without
    // an editor.
    EXPECT_TRUE(start.isEmpty());
    EXPECT_EQ(hf.SchedHFoot_GetProjectDuration(cSchedHFoot::kActual, false, cSchedHFoot::kDocumentUnits), 0);
    EXPECT_EQ(Get(hf, 28).number, 0);
    EXPECT_GT(Get(hf, 22).number, 0);
    // Only activities with a bar count for the outline depth.
    EXPECT_EQ(hf.SchedHFoot_GetNumOutLineLevels(), 2);
    EXPECT_EQ(Get(hf, 23).type, DTyp_Long);
    EXPECT_EQ(Get(hf, 23).number, 2);

    rBarStyle milestone;
    milestone.setKind(kBarStyle_Milestone);
    const Int points[6] = {};
    const UInt style = f.doc->VPlnDB_Enter_BarStyle(&milestone, points, 0, false);
    // Stops the test here if no style was entered, since the bar below is given this ID.
    ASSERT_NE(style, 0);
    const UInt late = f.Bar(c, rMoment(d + 3, 600), rMoment(d + 9, 600));
    // The moment is optional: with a null pointer the day is still returned. As an ordinary bar
    // this one finishes last, on d + 9.
    EXPECT_EQ(hf.SchedHFoot_GetProjectFinishDate(cSchedHFoot::kPlanned, false, nullptr), d + 9);
    // Giving the bar the milestone style makes it count with its start, d + 3, instead of its
    // finish, d + 9. The latest finish then falls back to d + 4 from the first bar.
    f.doc->DB_Set_Int(kBarsFile, 26, late, Int(style));
    EXPECT_EQ(hf.SchedHFoot_GetProjectFinishDate(cSchedHFoot::kPlanned, false, &finish), d + 4);
    EXPECT_EQ(finish, rMoment(d + 4, 1020));
}

// The shown period, the timeline's column count and the duration units' name.
TEST(HeadFootVariables, PeriodAndUnits) {
    HFFixture f;
    cSchedHFoot hf(f.report);
    EXPECT_EQ(Get(hf, 24).day, f.report->SRpt_StartMom().day);
    // A report without a finish moment ends its period at the moment of its last column, so the
    // expected day is worked out the same way.
    const rMoment last = f.report->SRpt_FinishMom().isEmpty()
                             ? f.report->SRpt_Moment_From_ColNum(f.report->SRpt_NumSchedCols())
                             : f.report->SRpt_FinishMom();
    EXPECT_EQ(Get(hf, 25).day, last.day);
    EXPECT_EQ(Get(hf, 27).type, DTyp_Double);
    EXPECT_EQ(Get(hf, 27).number, Double(f.report->SRpt_NumSchedCols()));

    // No host is registered yet, so the text is empty even though the report has a document. The
    // units come from the schedule document that the host names.
    EXPECT_EQ(Get(hf, 29).text, "");
    cStandInCalendar views;
    views.schedule = f.doc.get();
    f.doc->setDurationUnits(4);
    EXPECT_EQ(Get(hf, 29).text, HeadFootVariablesUtf8(cStr(515, 82, cStr::kXMLStrings)));
    // Guards against the comparison above passing because both texts are empty.
    EXPECT_FALSE(Get(hf, 29).text.empty());
}

// A calendar header takes the calendar's page, page count and range when a calendar view is
// found; without one, 16 to 18 keep the schedule's meanings and 4 and 5 answer 0.
TEST(HeadFootVariables, CalendarVariables) {
    HFFixture f;
    cCalViewHFoot hf(f.report);
    {
        cStandInCalendar views;
        views.start = cDateTime::DateTime_DayNum_From_Date(1, 5, 2026);
        views.finish = views.start + 6;
        EXPECT_EQ(Get(hf, 4).text, "3");
        EXPECT_EQ(Get(hf, 5).text, "1");
        views.breaks = 4;
        EXPECT_EQ(Get(hf, 5).text, "4");
        EXPECT_EQ(Get(hf, 18).text, "7");
        EXPECT_EQ(Get(hf, 16).type, DTyp_Text);
        cStr day;
        cDateTime::DateTime_DateStr_From_DayNum(views.start, &day, 3, 7);
        EXPECT_EQ(Get(hf, 16).text, HeadFootVariablesUtf8(day));
        views.calendar = false;
        EXPECT_EQ(Get(hf, 4).text, "0");
        EXPECT_EQ(Get(hf, 5).text, "0");
        // Without a calendar, code 16 falls back to the schedule's project date, and no editor is
        // attached here to supply one.
        EXPECT_FALSE(Get(hf, 16).given);
    }
    EXPECT_EQ(Get(hf, 4).text, "0");
}

// Each class writes the stored form of its base under its own tag and reads back as itself, also
// from a big-endian writer's bytes; duplicates are of the same class.
TEST(HeadFootVariables, StoredUnderTheirOwnTags) {
    HFFixture f;
    struct Case {
        cHeadFoot* hf;
        Int tag;
    } cases[] = {{new cVPlnSRptHFoot(f.report), 712},
                 {new cSchedHFoot(f.report), 736},
                 {new cCalViewHFoot(f.report), 702}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Adopt takes over the reference from new, so the header is released at the end of each
        // pass, before the fixture disposes the report.
        RetainPointer<cHeadFoot> held = RetainPointer<cHeadFoot>::Adopt(c.hf);
        rCellContent cell = cHeadFoot::HeadFoot_Build_CellContent(1, rCellContent::kText, nullptr);
        const cStr text("= [Page]");
        c.hf->HeadFoot_AddCell(&cell, 1, kHeadFootHeader, &text);
        EXPECT_EQ(c.hf->ObjectType(), c.tag);
        auto s = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
        ASSERT_EQ(c.hf->Obj_ApndTo_RWBf(s.get()), 0);
        const std::vector<char> bytes = Written(s.get());
        auto in = RetainPointer<cExpRWBf>::Adopt(StreamOver(bytes, false));
        auto back = RetainPointer<cObj>::Adopt(in->RWBf_Read_Obj());
        ASSERT_NE(back.get(), nullptr);
        EXPECT_EQ(back->ObjectType(), c.tag);
        auto* read = dynamic_cast<cHeadFoot*>(back.get());
        ASSERT_NE(read, nullptr);
        cStr shown;
        read->HeadFoot_GetCellDisplayText(1, 1, kHeadFootHeader, &shown);
        // The display text is the formula as entered, not its result, so it shows that the cell's
        // content survived the round trip.
        EXPECT_EQ(HeadFootVariablesUtf8(shown), "= [Page]");

        // Hand-built big-endian bytes test the swapping independently of the writer. The margins
        // make a missed swap plain: 40 is 0x0028 and would read as 0x2800, which is 10240.
        ImageBytes big(true);
        big.version(MachineType_Mac).header(c.tag).i16(5).u8(1).u8(0).i16(40).i16(60);
        for (int col = 0; col < 6; ++col) big.i32(0);
        auto bin = RetainPointer<cExpRWBf>::Adopt(StreamOver(big.bytes()));
        auto swapped = RetainPointer<cObj>::Adopt(bin->RWBf_Read_Obj());
        ASSERT_NE(swapped.get(), nullptr);
        EXPECT_EQ(swapped->ObjectType(), c.tag);
        auto* sw = dynamic_cast<cHeadFoot*>(swapped.get());
        ASSERT_NE(sw, nullptr);
        EXPECT_EQ(sw->HeadFoot_TopMargin(), 40);
        EXPECT_EQ(sw->HeadFoot_BottomMargin(), 60);
        EXPECT_FALSE(sw->HeadFoot_FooterShown());

        // Duplication is called through the base pointer, so the tag check shows that the copy
        // keeps its derived class. The copy also stays with the same report.
        RetainPointer<cHeadFoot> dup = RetainPointer<cHeadFoot>::Adopt(c.hf->HeadFoot_Duplicate());
        ASSERT_NE(dup.get(), nullptr);
        EXPECT_EQ(dup->ObjectType(), c.tag);
        EXPECT_EQ(dup->HeadFoot_Owner(), f.report);
    }
}
