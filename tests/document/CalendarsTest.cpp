/*
 * Checks how a document finds the work calendar of a bar, a lag, a resource or a sub-project, and
 * how a change of duration or work units rewrites the values stored in bars. The tests write raw
 * fields by number into new records of the fixture's document and compare what its getters then
 * answer. Calendar ids come from the document's own calendar table, and the project calendar is
 * usually set first, so that a fallback can be told apart from a bar's own calendar. The remaining
 * tests cover the current moment and week start, object allocation and summary activities.
 */
#include <gtest/gtest.h>

#include "database/calc/cDBCalcMgr.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/calc/cVPlnDynCalcMgr.h"
#include "document/field/cFlagFld.h"
#include "document/undo/RecTestDoc.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "support/LogCapture.h"

namespace {

class CalendarsTest : public RecTestDoc {
protected:
    // This is the document's own table, so a project calendar set through it is what the getters
    // of mDoc see next.
    WorkCalendarDB& Cals() { return *mDoc->getWorkCalendarDB(); }
    // Field 59 of a bar holds its task calendar id. Passing NilL makes a bar without one, whose
    // calendar then comes from the project.
    UInt NewBar(Long taskCalendar) {
        const UInt bar = NewRecord(kBarsFile);
        mDoc->DB_Set_Long(kBarsFile, 59, bar, taskCalendar);
        return bar;
    }
};

TEST_F(CalendarsTest, BarZeroIsTheProjectCalendarEvenWithBars) {
    Cals().setProjectCalendarId(Cals().get24HourCalendarId());
    // The bar gets a different calendar from the project, so an answer for bar 0 that was taken
    // from a bar would show.
    const UInt bar = NewBar(Cals().getNightShiftCalendarId());
    EXPECT_EQ(mDoc->getWorkCalendarId(0), Cals().get24HourCalendarId());
    EXPECT_EQ(mDoc->getWorkCalendarId(bar), Cals().getNightShiftCalendarId());
    EXPECT_EQ(mDoc->getWorkCalendar(0), Cals().getWorkCalendar(Cals().get24HourCalendarId()));
}

TEST_F(CalendarsTest, BarWithoutTaskCalendarUsesItsFilesProjectCalendar) {
    Cals().setProjectCalendarId(Cals().getNightShiftCalendarId());
    const UInt bar = NewBar(NilL);
    Long id = 0;
    // The id comes back twice, as the return value and through the reference, and both are NilL
    // when the bar has no task calendar.
    EXPECT_EQ(mDoc->getTaskWorkCalendarId(bar, id), NilL);
    EXPECT_EQ(id, NilL);
    EXPECT_EQ(mDoc->getWorkCalendarId(bar), Cals().getNightShiftCalendarId());

    // kThisFileGUID stands for the document itself, so this replaces the night shift set above.
    // The bar is not touched, yet its calendar changes, because the fallback is looked up at each
    // call.
    mDoc->setProjectWorkCalendarId(kThisFileGUID, Cals().get24HourCalendarId());
    mDoc->getProjectWorkCalendarId(kThisFileGUID, id);
    EXPECT_EQ(id, Cals().get24HourCalendarId());
    EXPECT_EQ(mDoc->getWorkCalendarId(bar), Cals().get24HourCalendarId());
}

TEST_F(CalendarsTest, LagCalendarCodes) {
    const Long standard = Cals().getStandardCalendarId();
    const Long hours24 = Cals().get24HourCalendarId();
    const Long night = Cals().getNightShiftCalendarId();
    Cals().setProjectCalendarId(standard);
    const UInt pred = NewBar(night);
    const UInt succ = NewBar(hours24);
    const UInt other = NewBar(NilL);

    // A code that is an id is used as it is; -1 takes the predecessor's calendar, -2 the
    // successor's, -3 the project's and -4 the default code. With -4 and default -2 the answer is
    // hours24, while default -9 is no code and ends at the project calendar. A line from pred to
    // succ overrides the code passed in: line code -5 goes to default -2 and gives hours24,
    // although the passed -1 would give night.
    struct Case {
        const char* name;
        bool withLine;
        // lineCode counts only where withLine is true; the zeros in the other rows are never
        // written.
        Long lineCode, code, defaultCode, expected;
    } cases[] = {
        {"an id", false, 0, night, -3, night},
        {"predecessor", false, 0, -1, -3, night},
        {"successor", false, 0, -2, -3, hours24},
        {"project", false, 0, -3, -1, standard},
        {"default code", false, 0, -4, -2, hours24},
        {"default code that is no code", false, 0, -4, -9, standard},
        {"line decides over the code", true, -1, -2, -3, night},
        {"line with an id", true, hours24, -1, -3, hours24},
        {"line with another code falls to the default", true, -5, -1, -2, hours24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The default code stays in the calendar table from one case to the next, so each case
        // sets its own before asking.
        Cals().setDefaultLagCalendar(c.defaultCode);
        // This line leads to another bar and carries code -2. It is present in every case, so a
        // lookup that does not match the successor would pick up the wrong code.
        std::vector<Succ> lines{{other, 1, 0, -2, 0}};
        if (c.withLine) lines.push_back({succ, 1, 60, c.lineCode, 0});
        PutSuccessors(pred, lines);
        EXPECT_EQ(mDoc->getLagWorkCalendarId(pred, succ, c.code), c.expected);
    }
}

TEST_F(CalendarsTest, DurationUnitsConvertAndLeaveNilAlone) {
    mDoc->setDurationUnits(UnitsManager::kWorkDays);
    const UInt a = NewRecord(kBarsFile), b = NewRecord(kBarsFile), freed = NewRecord(kBarsFile);
    // With eight hours to a work day, 2.0 days become 16.0 hours and 0.5 days become 4.0.
    PutDouble(kBarsFile, 5, a, 2.0);
    PutDouble(kBarsFile, 10, a, 0.5);
    PutDouble(kBarsFile, 15, b, NilD);
    // The conversion has to cope with a bar id that no longer holds a record.
    mDoc->DB_File(kBarsFile)->File_Free_Record(freed);
    // Old values must be tracked before the units change, or the last check could not tell whether
    // the conversion was recorded as an edit.
    mDoc->VPlnDB_Activate_OldValMgr(true, true);

    mDoc->setDurationUnits(UnitsManager::kWorkHours);

    EXPECT_EQ(mDoc->getDurationUnits(), UnitsManager::kWorkHours);
    EXPECT_DOUBLE_EQ(mDoc->DB_Get_Double(1, 1, 5, a), 16.0);
    EXPECT_DOUBLE_EQ(mDoc->DB_Get_Double(1, 1, 10, a), 4.0);
    // A field that was never written stays empty, and the NilD stored in b stays NilD; neither is
    // multiplied into a number.
    EXPECT_TRUE(mDoc->DB_Value_Empty(1, 1, 15, a));
    EXPECT_TRUE(IS_NilD(mDoc->DB_Get_Double(1, 1, 15, b)));
    // Unit changes are not edits of the bars.
    rValue old;
    EXPECT_FALSE(mDoc->DB_Get_OldVal_Val(1, 5, a, &old));
}

TEST_F(CalendarsTest, WorkUnitsConvertBarsWithoutResources) {
    cRecSpyViewModel* rsrc = nullptr;
    AddSchedViewModel();
    rsrc = AddRsrcViewModel();
    // With a resource view model attached, the work unit is kept there, so the starting unit is
    // set on it directly. From hours to days, 16.0 becomes 2.0.
    rsrc->mWorkUnits = UnitsManager::kWorkHours;
    const UInt a = NewRecord(kBarsFile), b = NewRecord(kBarsFile);
    PutDouble(kBarsFile, 47, a, 16.0);
    mDoc->setWork(b, NilD);

    mDoc->setWorkUnits(UnitsManager::kWorkDays);

    EXPECT_EQ(rsrc->mWorkUnits, UnitsManager::kWorkDays);
    EXPECT_EQ(mDoc->getWorkUnits(), UnitsManager::kWorkDays);
    Double work = 0;
    mDoc->getWork(a, work);
    EXPECT_DOUBLE_EQ(work, 2.0);
    // work still holds 2.0 from bar a, so NilD can only be there if this call wrote it.
    mDoc->getWork(b, work);
    EXPECT_TRUE(IS_NilD(work));
}

TEST_F(CalendarsTest, WorkUnitsWithoutViewModelStayInTheDocument) {
    // No bar exists yet, so this only fixes the starting unit. The later change turns 60.0 hours
    // into 3600.0 minutes.
    mDoc->setWorkUnits(UnitsManager::kWorkHours);
    const UInt a = NewRecord(kBarsFile);
    PutDouble(kBarsFile, 47, a, 60.0);
    mDoc->setWorkUnits(UnitsManager::kWorkMinutes);
    EXPECT_EQ(mDoc->getWorkUnits(), UnitsManager::kWorkMinutes);
    EXPECT_DOUBLE_EQ(mDoc->DB_Get_Double(1, 1, 47, a), 3600.0);
}

TEST_F(CalendarsTest, RenamingAResourceRenamesItsOwnCalendar) {
    auto* cal = new cWrkCal(mDoc.get());
    cal->initResource(Cals().getStandardCalendarId());
    const Long calId = Cals().addWorkCalendar(cal);
    const UInt r = NewRecord(kResourcesFile);
    // Field 16 of a resource holds its calendar id, and this link is what carries the new name
    // over to the calendar.
    mDoc->DB_Set_Long(kResourcesFile, 16, r, calId);

    EXPECT_EQ(mDoc->setResourceName(r, L"Ann Lee"), 0);

    std::wstring name;
    mDoc->getResourceName(r, name);
    EXPECT_EQ(name, L"Ann Lee");
    std::wstring calName;
    Cals().getWorkCalendar(calId)->getCalendarName().Str_Get(calName);
    EXPECT_EQ(calName, L"Ann Lee");
    EXPECT_EQ(mDoc->getResourceWorkCalendar(r), Cals().getWorkCalendar(calId));
    // Field 88 follows the name with its initials, so Ann Lee gives AL.
    EXPECT_EQ(Text(kResourcesFile, 88, r), u"AL");
}

TEST_F(CalendarsTest, ResourceWithoutCalendarHasNone) {
    const UInt r = NewRecord(kResourcesFile);
    // An empty calendar field gives null, unlike an id the table does not hold, which gives the
    // project calendar.
    EXPECT_EQ(mDoc->getResourceWorkCalendar(r), nullptr);
    // The rename also succeeds when there is no calendar to rename with it.
    EXPECT_EQ(mDoc->setResourceName(r, L"Bo"), 0);
}

// A calendar id the table does not hold stands for the project calendar, logged once per id.
TEST_F(CalendarsTest, UnknownCalendarIdsGiveTheProjectCalendarLoggedOnce) {
    Cals().setProjectCalendarId(Cals().getNightShiftCalendarId());
    cWrkCal* project = Cals().getWorkCalendar(Cals().getNightShiftCalendarId());
    const UInt bar = NewBar(4711);
    const UInt other = NewBar(4711);
    const UInt r = NewRecord(kResourcesFile);
    mDoc->DB_Set_Long(kResourcesFile, 16, r, 4712);
    // The capture has to start before the first lookup, since a second lookup of the same id logs
    // nothing.
    testsupport::LogCapture log;
    EXPECT_EQ(mDoc->getWorkCalendar(bar), project);
    EXPECT_EQ(mDoc->getWorkCalendar(other), project);
    EXPECT_EQ(mDoc->getResourceWorkCalendar(r), project);
    EXPECT_EQ(mDoc->getWorkCalendarFromId(4713), project);
    EXPECT_EQ(mDoc->getWorkCalendarFromId(4713), project);
    const auto lines = log.lines();
    // The five lookups use three ids, 4711 and 4713 twice and 4712 once, which makes three lines.
    EXPECT_EQ(lines.size(), 3u);
}

TEST_F(CalendarsTest, CalendarUseByRecords) {
    const Long night = Cals().getNightShiftCalendarId();
    const Long hours24 = Cals().get24HourCalendarId();
    EXPECT_FALSE(mDoc->isWorkCalendarUsedByRecords(night));
    const UInt bar = NewBar(NilL), succ = NewBar(NilL);
    // Neither bar has a task calendar, so the use found here comes from the lag calendar in the
    // successor line alone.
    PutSuccessors(bar, {{succ, 1, 0, night, 0}});
    EXPECT_TRUE(mDoc->isWorkCalendarUsedByRecords(night));
    EXPECT_FALSE(mDoc->isWorkCalendarUsedByRecords(hours24));
    const UInt r = NewRecord(kResourcesFile);
    // The rename test links its calendar through field 16; an id in field 17 counts as use too.
    mDoc->DB_Set_Long(kResourcesFile, 17, r, hours24);
    EXPECT_TRUE(mDoc->isWorkCalendarUsedByRecords(hours24));
}

TEST_F(CalendarsTest, MomentAndWeekStartComeFromTheScheduleViewModel) {
    // Without a schedule view model the moment is empty and the week starts on day 1.
    EXPECT_TRUE(mDoc->DB_Moment().isEmpty());
    EXPECT_EQ(mDoc->DB_WeekStart(), 1);
    cRecSpyViewModel* vm = AddSchedViewModel();
    vm->mMoment = rMoment(9000, 600);
    EXPECT_EQ(mDoc->DB_Moment(), rMoment(9000, 600));
    // Mode 1 takes the day as it is. Mode 2 takes the day after it and wraps at the end of the
    // week, so 2 gives 3 and 7 gives 1. Modes 0 and 3 give 1 although the day is 5.
    struct Case {
        Int mode, day, expected;
    } cases[] = {{1, 2, 2}, {1, 7, 7}, {2, 2, 3}, {2, 7, 1}, {0, 5, 1}, {3, 5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " day " << c.day);
        vm->mWeekMode = c.mode;
        vm->mWeekDay = c.day;
        EXPECT_EQ(mDoc->DB_WeekStart(), c.expected);
    }
}

TEST_F(CalendarsTest, FieldAllocationAndManagers) {
    // Adopt takes over the reference that the allocation hands out, so the object is released when
    // the pointer goes out of scope.
    auto flag = ZOV::RetainPointer<cFld>::Adopt(mDoc->DB_Alloc_Fld(cFlagFld::kFieldType));
    ASSERT_NE(dynamic_cast<cFlagFld*>(flag.get()), nullptr);
    auto text = ZOV::RetainPointer<cFld>::Adopt(mDoc->DB_Alloc_Fld(FldTyp_Txt));
    ASSERT_NE(text.get(), nullptr);
    EXPECT_EQ(text->FieldType(), FldTyp_Txt);
    // An unknown type number gives null, not some default field, so a caller has to check the
    // result.
    EXPECT_EQ(mDoc->DB_Alloc_Fld(999), nullptr);
    auto mgr = ZOV::RetainPointer<cAppDynCalcMgr>::Adopt(mDoc->DB_New_AppDynCalcMgr());
    EXPECT_NE(dynamic_cast<cVPlnDynCalcMgr*>(mgr.get()), nullptr);
    // The manager is the document's own subclass but reports the type number of the base class, so
    // the number does not tell the two apart.
    EXPECT_EQ(mgr->ObjectType(), cAppDynCalcMgr::kObjectType);
}

}  // namespace

namespace {

TEST_F(CalendarsTest, BarOfASubProjectUsesThatFilesProjectCalendar) {
    Cals().setProjectCalendarId(Cals().getStandardCalendarId());
    EXPECT_FALSE(mDoc->isMasterFile());
    rPawnFileInfo info;
    info.path = L"/tmp/part.vrl";
    info.calendarId = Cals().getNightShiftCalendarId();
    mDoc->addPawnFile(L"{PART}", info);
    // Holding a sub-project is what makes the document a master file; removing the only one ends
    // that again.
    EXPECT_TRUE(mDoc->isMasterFile());
    EXPECT_EQ(mDoc->getPawnFilesCount(), 1);
    std::wstring guid;
    // Sub-projects are numbered from 1.
    mDoc->getPawnFileGUID(1, guid);
    EXPECT_EQ(guid, L"{PART}");

    const UInt own = NewBar(NilL), pawn = NewBar(NilL), unknown = NewBar(NilL), withTask = NewBar(NilL);
    // Field 52 of a bar holds the GUID of the file it belongs to. Left empty, as for own, the bar
    // belongs to the document itself.
    PutText(kBarsFile, 52, pawn, u"{PART}");
    PutText(kBarsFile, 52, unknown, u"{GONE}");
    PutText(kBarsFile, 52, withTask, u"{PART}");
    // 24 hours is neither file's project calendar here, so the answer for this bar can only come
    // from its task calendar.
    mDoc->DB_Set_Long(kBarsFile, 59, withTask, Cals().get24HourCalendarId());
    EXPECT_EQ(mDoc->getWorkCalendarId(own), Cals().getStandardCalendarId());
    EXPECT_EQ(mDoc->getWorkCalendarId(pawn), Cals().getNightShiftCalendarId());
    EXPECT_EQ(mDoc->getWorkCalendarId(withTask), Cals().get24HourCalendarId());
    // An unknown sub-project answers with an empty file info.
    EXPECT_EQ(mDoc->getWorkCalendarId(unknown), 0);
    EXPECT_EQ(mDoc->getWorkCalendarId(0), Cals().getStandardCalendarId());

    // This changes only the calendar id of the sub-project: its path is kept, and the document's
    // own project calendar stays the standard one.
    mDoc->setProjectWorkCalendarId(L"{PART}", Cals().get24HourCalendarId());
    rPawnFileInfo back;
    ASSERT_TRUE(mDoc->getPawnFileInfo(L"{PART}", back));
    EXPECT_EQ(back.calendarId, Cals().get24HourCalendarId());
    EXPECT_EQ(back.path, L"/tmp/part.vrl");
    EXPECT_EQ(mDoc->getProjectWorkCalendar(L"{PART}"), Cals().getWorkCalendar(Cals().get24HourCalendarId()));
    EXPECT_EQ(Cals().getProjectCalendarId(), Cals().getStandardCalendarId());

    mDoc->removePawnFile(L"{PART}");
    EXPECT_FALSE(mDoc->isMasterFile());
    EXPECT_FALSE(mDoc->getPawnFileInfo(L"{PART}", back));
}

// A bar's calendar, held or not: its task calendar, else the project calendar of its file (the
// document's own, a sub-project's, one unknown), as the file's GUID gives it; bar 0 the
// document's own.
TEST_F(CalendarsTest, BarCalendarsOfEachFile) {
    Cals().setProjectCalendarId(Cals().getNightShiftCalendarId());
    rPawnFileInfo info;
    info.path = L"/tmp/part.vrl";
    info.calendarId = Cals().get24HourCalendarId();
    mDoc->addPawnFile(L"{PART}", info);
    const UInt own = NewBar(NilL), pawn = NewBar(NilL), unknown = NewBar(NilL);
    // Each task calendar differs from the project calendar of the bar's file: standard against
    // night shift for ownTask, night shift against 24 hours for pawnTask.
    const UInt ownTask = NewBar(Cals().getStandardCalendarId()),
               pawnTask = NewBar(Cals().getNightShiftCalendarId());
    PutText(kBarsFile, 52, pawn, u"{PART}");
    PutText(kBarsFile, 52, unknown, u"{GONE}");
    PutText(kBarsFile, 52, pawnTask, u"{PART}");
    cWrkCal* night = Cals().getWorkCalendar(Cals().getNightShiftCalendarId());
    cWrkCal* hours24 = Cals().getWorkCalendar(Cals().get24HourCalendarId());
    cWrkCal* standard = Cals().getWorkCalendar(Cals().getStandardCalendarId());
    testsupport::LogCapture log;
    // The unknown sub-project's file info has calendar 0, which stands for the standard one.
    const struct {
        UInt bar;
        cWrkCal* expected;
    } cases[] = {{0, night},          {own, night},        {pawn, hours24},
                 {unknown, standard}, {ownTask, standard}, {pawnTask, night}};
    // The hold begins after all bar fields are written and is ended by a matching call. Each bar
    // must give the same calendar with and without it.
    for (bool held : {false, true}) {
        if (held) mDoc->holdBarFields(true);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "bar " << c.bar << (held ? " held" : ""));
            EXPECT_EQ(mDoc->getWorkCalendar(Long(c.bar)), c.expected);
        }
        if (held) mDoc->holdBarFields(false);
    }
    mDoc->removePawnFile(L"{PART}");
}

TEST_F(CalendarsTest, SummaryActivitiesOfSubProjects) {
    cStr name("GUID");
    // An activity's sub-project GUID is read from field 13, so the test adds that field before it
    // creates the records.
    ASSERT_NE(mDoc->DB_Add_New_Fld(kActivitiesFile, 13, mDoc->DB_Alloc_Fld(FldTyp_Txt), &name, true, false),
              nullptr);
    const UInt summary = NewRecord(kActivitiesFile), plain = NewRecord(kActivitiesFile),
               none = NewRecord(kActivitiesFile);
    EXPECT_FALSE(mDoc->isSummaryActivity(summary));
    mDoc->addPawnFile(L"{PART}", rPawnFileInfo());
    PutText(kActivitiesFile, 13, summary, u"{PART}");
    // A GUID alone does not make a summary activity. It has to name a sub-project the document
    // holds, so {OTHER} fails just as the empty field does.
    PutText(kActivitiesFile, 13, plain, u"{OTHER}");
    EXPECT_TRUE(mDoc->isSummaryActivity(summary));
    EXPECT_FALSE(mDoc->isSummaryActivity(plain));
    EXPECT_FALSE(mDoc->isSummaryActivity(none));
}

}  // namespace
