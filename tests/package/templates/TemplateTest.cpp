// Opening a document as a template: the options, keeping everything, the clearing operations
// and the reset of a whole document.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/except/cZOVException.h"
#include "core/text/cStr.h"
#include "core/thread/TimeDuration.h"
#include "database/db/cDBMgr.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "document/field/cAColTInfo.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "document/settings/cDocProperties.h"
#include "engine/calendar/cWrkCal.h"
#include "package/PackageTestSupport.h"
#include "package/templates/OpenScheduleTemplate.h"
#include "package/templates/TemplateClearing.h"
#include "package/templates/cTemplateOptions.h"
#include "storage/file/cFileInfo.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"
#include "support/TempDir.h"
#include "viewmodel/filter/cVPlnFilterTbl.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/sort/cVPlnSortTbl.h"
#include "viewmodel/vplan/IRecalcEngines.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace {

using Opt = cTemplateOptions;

class TemplateClock : public IClockHost {
public:
    TemplateClock() {
        std::tm t{};
        // std::tm counts years from 1900 and months from 0, so 126 and 2 stand for March 2026.
        t.tm_year = 2026 - 1900;
        t.tm_mon = 2;
        t.tm_mday = 11;  // a Wednesday
        t.tm_hour = 12;
        // A negative value lets mktime work out daylight saving itself, so the moment is local
        // noon in whatever time zone the test runs.
        t.tm_isdst = -1;
        mNow = Long(std::mktime(&t));
        ClockHost_Set(this);
    }
    ~TemplateClock() override { ClockHost_Set(nullptr); }
    // Time stands still at that noon, so a due date reckoned from today can be compared with a
    // fixed calendar day.
    Long Now() override { return mNow; }

private:
    Long mNow = 0;
};

// Appends letters in call order, so a test can check how often an engine ran as well as the
// sequence. The two add...Update requests leave no trace in the string.
class RecordingRecalc : public IRecalcEngines {
public:
    void calculateSchedule(cVPlnSRpt&) override { calls += "S"; }
    // The plus sign tells a run over all bars from a partial one: a sequence ending in "SB+CPG"
    // would not match the expected last five letters "SBCPG".
    void calculateSummaryBars(cVPlnSRpt&, bool all) override { calls += all ? "B+" : "B"; }
    void addSummaryBarUpdate(cVPlnSRpt&, UInt) override {}
    void addSummaryRowUpdate(cVPlnSRpt&, UInt) override {}
    void calculateCriticalPath(cVPlnSRpt&) override { calls += "P"; }
    void calculateColumnSummaries(cVPlnSRpt&) override { calls += "C"; }
    void calculateGraphSummaries(cVPlnSRpt&) override { calls += "G"; }
    std::string calls;
};

// Must be alive while the template is opened, because it is the installed host just from its
// constructor to its destructor. The destructor leaves no host at all; it does not bring back an
// earlier one.
class ScriptedTemplateOptions : public ITemplateOptionsHost {
public:
    ScriptedTemplateOptions() { TemplateOptionsHost_Set(this); }
    ~ScriptedTemplateOptions() override { TemplateOptionsHost_Set(nullptr); }
    bool OpenTemplateOptions_Show(cTemplateOptions& options) override {
        // Counted before the answer is decided, so a cancelled dialog counts as shown too.
        ++shown;
        if (!confirm) return false;
        // Replaces the caller's whole option set instead of merging into it; after a cancel the
        // caller's set is left as it was.
        options = chosen;
        return true;
    }
    cTemplateOptions chosen;
    bool confirm = true;
    int shown = 0;
};

std::string TemplateUtf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// A file the document does not have gives -1, so a check for 0 records cannot pass just because
// the file is absent.
Long Records(cVPlnDB* doc, UInt file) {
    return doc->DB_File(file) ? Long(doc->DB_File(file)->File_NumRecords()) : -1;
}

// The document is closed in TearDown, which runs before the members are destroyed. That order
// matters because the views point at mRecalc and the clock host is mClock.
class TemplateTest : public testing::Test {
protected:
    void SetUp() override {
        // A fixture of another suite may have replaced the program object that holds the
        // shipped resources.
        if (!wUApp || !wUApp->UApp_Resources()) {
            mApp = std::make_unique<cUApp>();
            auto res = std::make_unique<cFileAppResources>();
            ASSERT_TRUE(res->Load(std::string(VANTREL_SOURCE_DIR) + "/resources"));
            mApp->UApp_Set_Resources(std::move(res));
        }
        // Strings installed by someone else are left in place; mOwnStrings makes TearDown remove
        // the host just when it was set here.
        if (!DialogStringsHost_Get()) {
            DialogStringsHost_Set(&mStrings);
            mOwnStrings = true;
        }
        mDoc = BUILD_VPlnDB(false);
        ASSERT_NE(mDoc, nullptr);
        // Report 1 has to be the schedule view and report 2 the resource view. A report of another
        // type makes the cast null and stops the test at the ASSERT below.
        mSched = dynamic_cast<cSchedSRpt*>(mDoc->DB_Rpt(1));
        mRsrc = dynamic_cast<cRsrcSRpt*>(mDoc->DB_Rpt(2));
        ASSERT_TRUE(mSched && mRsrc);
        // Both views share one recorder, so the letters do not tell which view asked for a
        // calculation.
        mSched->VPlnSRpt_Set_RecalcEngines(&mRecalc);
        mRsrc->VPlnSRpt_Set_RecalcEngines(&mRecalc);
    }
    void TearDown() override {
        // mOpen is false when the code under test has already closed the document, which keeps it
        // from being closed twice.
        if (mDoc && wDBMgr && mOpen) wDBMgr->DBMgr_Close_DB(mDoc);
        if (mOwnStrings) DialogStringsHost_Set(nullptr);
    }

    // Adds an activity record with its name in field 2 and its own data object in field 1, then a
    // row at the end of the schedule view. With shown false the record exists without a row, like
    // a child under a collapsed parent.
    UInt Activity(const char16_t* name, Int level, bool shown = true) {
        const UInt id = mDoc->DB_File(kActivitiesFile)->File_New_RecID();
        const cStr text(name);
        mDoc->DB_Put_ValueStr(kActivitiesFile, 2, id, nullptr, &text);
        // Works on a clone, so setting the level does not change the default data that the next
        // activity starts from.
        auto* data = static_cast<cActData*>(mDoc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1));
        data->ActData_Set_Level(level);
        cObj* obj = data;
        // The object is released here just when the put reports an error; after a result of 0 it
        // is left to the field.
        if (mDoc->DB_Put_Value(kActivitiesFile, 1, id, ObjRef_Value(&obj)) != 0) DISP_Obj(obj);
        // The number of lines plus 1 is the position after the last row: 1 in an empty view, 2
        // after one activity.
        if (shown) mSched->SRpt_Add_Record(id, mSched->SRpt_RecDisTbl_NumLines() + 1, true, false, false);
        return id;
    }
    // Builds a bar on which clearing shows: scheduled from 08:00 (480) to 17:00 (1020) on the day,
    // revised to two days later, actually started at 09:00 (540) and 40 percent done.
    UInt Bar(UInt activity, Long day) {
        const UInt bar = mDoc->DB_File(kBarsFile)->File_New_RecID();
        // Bar and activity are tied from both sides: field 27 of the bar takes the activity's id,
        // and the next call enters the bar among the activity's items.
        mDoc->DB_Set_Int(kBarsFile, 27, bar, Int(activity));
        mDoc->VPlnDB_Add_Activity_VisItem(activity, Int(kBarsFile), bar, 0);
        mDoc->setScheduledStartMoment(bar, rMoment(day, 480));
        mDoc->setScheduledFinishMoment(bar, rMoment(day, 1020));
        mDoc->setRevisedStartMoment(bar, rMoment(day + 2, 480));
        mDoc->setRevisedFinishMoment(bar, rMoment(day + 2, 1020));
        // The revised mark is set apart from the revised moments, so a reset has to undo both.
        mDoc->markBarRevised(bar, true);
        mDoc->setActualStartMoment(bar, rMoment(day, 540));
        mDoc->setPercentComplete(bar, 40);
        return bar;
    }
    UInt Resource(const char16_t* name) {
        const UInt id = mDoc->DB_File(kResourcesFile)->File_New_RecID();
        const cStr text(name);
        mDoc->DB_Put_ValueStr(kResourcesFile, 2, id, nullptr, &text);
        mRsrc->SRpt_Add_Record(id, mRsrc->SRpt_RecDisTbl_NumLines() + 1, true, false, false);
        return id;
    }
    // Adds the layout to the schedule view's table alone; the resource view's count stays as it
    // was.
    void CustomLayout() {
        cVPlnLayout* layout = mSched->VPlnSRpt_New_Layout();
        const cStr name("My layout");
        layout->VPlnLayout_Set_Name(&name);
        Long id = 0;
        mSched->VPlnSRpt_LayoutTbl()->VPlnLayoutTbl_Add_VPlnLayout(layout, -1, &id);
    }
    // What expanding every activity recalculates on its own (the calls are then forgotten).
    std::string ExpansionCalls() {
        // Dropping earlier letters first makes the returned string hold the expansion's calls
        // alone. The second clearing lets the test that follows start from an empty record.
        mRecalc.calls.clear();
        mSched->SchedSRpt_ExpandAll(false, MaxI);
        std::string calls = mRecalc.calls;
        mRecalc.calls.clear();
        return calls;
    }
    Long Layouts(cVPlnSRpt* vm) { return vm->VPlnSRpt_LayoutTbl()->VPlnLayoutTbl_DisTbl()->mNumLines; }
    std::vector<std::string> LayoutNames(cVPlnSRpt* vm) {
        std::vector<std::string> names;
        cVPlnLayoutDisTbl* order = vm->VPlnSRpt_LayoutTbl()->VPlnLayoutTbl_DisTbl();
        // Layout numbers run from 1 up to and including mNumLines. A number without a layout is
        // skipped, so the list can be shorter than Layouts reports.
        for (Long n = 1; n <= order->mNumLines; ++n)
            if (cVPlnLayout* l = order->VPlnLayoutDisTbl_Layout_From_Num(n))
                names.push_back(TemplateUtf8(l->VPlnLayout_Name()));
        return names;
    }

    std::unique_ptr<cUApp> mApp;
    cResDialogStrings mStrings;
    bool mOwnStrings = false;
    // Installed by its constructor, so the time is already fixed when SetUp builds the document.
    TemplateClock mClock;
    RecordingRecalc mRecalc;
    cVPlnDB* mDoc = nullptr;
    cSchedSRpt* mSched = nullptr;
    cRsrcSRpt* mRsrc = nullptr;
    bool mOpen = true;
};

}  // namespace

TEST(TemplateOptions, RangeIsChecked) {
    cTemplateOptions options;
    // An option is read before its own Set, so one that an earlier Set had switched on by mistake
    // would show up here.
    for (unsigned o = 0; o < Opt::kNumOptions; ++o) {
        EXPECT_FALSE(options.IsSet(Opt::TemplateOption(o)));
        options.Set(Opt::TemplateOption(o), true);
        EXPECT_TRUE(options.IsSet(Opt::TemplateOption(o)));
    }
    // The last value is what -1 becomes as an unsigned number, so a negative option is covered as
    // well.
    for (unsigned bad : {27u, 28u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(bad);
        try {
            options.Set(Opt::TemplateOption(bad), true);
            // Reached just when Set returns normally; without it a missing exception would go
            // unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const VADIZ::cZOVException& e) {
            EXPECT_STREQ(e.what(), "TemplateOption out of range");
        }
        EXPECT_THROW(options.IsSet(Opt::TemplateOption(bad)), VADIZ::cZOVException);
    }
}

TEST_F(TemplateTest, OpenedWithoutAskingKeepsEverythingButExpandsEveryActivity) {
    const UInt parent = Activity(u"Phase", 1);
    // The child gets a record but no row, so the view shows one line before the opening.
    const UInt child = Activity(u"Task", 2, false);
    Bar(child, 16443);
    auto* data = dynamic_cast<cActData*>(mDoc->VPlnDB_RecData(kActivitiesFile, 1, parent));
    ASSERT_NE(data, nullptr);
    data->ActData_Set_Collapsed(true);
    // Field 5 of the parent takes the child's id. Together with the collapsed flag this leaves a
    // hidden child, and the later check for two rows holds only if the opening expands the parent.
    mDoc->DB_Put_Value(kActivitiesFile, 5, parent, rValue(&child, 0, 2));
    Resource(u"Ann");
    CustomLayout();
    // The counts are taken after the setup, so the custom layout is included and must survive the
    // opening.
    const Long layouts = Layouts(mSched), filters = mSched->VPlnSRpt_FilterTbl()->VPlnFilterTbl_NumFilters();
    const Long sorts = mSched->VPlnSRpt_SortTbl()->mNumLines,
               ranges = mDoc->getRangeMgr()->ZOVRangeMgr_NumRanges();
    const Long bars = Records(mDoc, kBarsFile);

    ScriptedTemplateOptions dialog;
    ASSERT_TRUE(OPEN_SCHEDULE_TEMPLATE(mDoc, false));
    EXPECT_EQ(dialog.shown, 0);
    EXPECT_EQ(mSched->SRpt_RecDisTbl_NumLines(), 2);
    EXPECT_EQ(mSched->SRpt_RecDisTbl_RecID(2), child);
    data = dynamic_cast<cActData*>(mDoc->VPlnDB_RecData(kActivitiesFile, 1, parent));
    EXPECT_FALSE(data && data->ActData_Collapsed());
    EXPECT_EQ(Layouts(mSched), layouts);
    EXPECT_EQ(mSched->VPlnSRpt_FilterTbl()->VPlnFilterTbl_NumFilters(), filters);
    EXPECT_EQ(mSched->VPlnSRpt_SortTbl()->mNumLines, sorts);
    EXPECT_EQ(mDoc->getRangeMgr()->ZOVRangeMgr_NumRanges(), ranges);
    EXPECT_EQ(Records(mDoc, kBarsFile), bars);
    EXPECT_EQ(Records(mDoc, kResourcesFile), 1);
    // Letters from the expansion itself are allowed here; a schedule calculation is not.
    EXPECT_EQ(mRecalc.calls.find('S'), std::string::npos);
}

TEST_F(TemplateTest, CancelledDialogClosesTheDocument) {
    ScriptedTemplateOptions dialog;
    dialog.confirm = false;
    const Long before = pkgtest::ManagedCount();
    EXPECT_FALSE(OPEN_SCHEDULE_TEMPLATE(mDoc, true));
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(pkgtest::ManagedCount(), before - 1);
    // Tells TearDown that the document is gone. The checks above are EXPECTs, so a failure in them
    // still gets here.
    mOpen = false;
}

TEST_F(TemplateTest, DeletingScheduleLayoutsLeavesTheBuiltInOnes) {
    CustomLayout();
    // 41 built-in layouts and the one just added.
    ASSERT_EQ(Layouts(mSched), 42);
    const std::string expansion = ExpansionCalls();
    ScriptedTemplateOptions dialog;
    dialog.chosen.Set(Opt::DeleteScheduleLayouts, true);
    ASSERT_TRUE(OPEN_SCHEDULE_TEMPLATE(mDoc, true));
    EXPECT_EQ(Layouts(mSched), 41);
    const auto names = LayoutNames(mSched);
    EXPECT_EQ(names.size(), 41u);
    // The count alone would not show which layout went, so the custom one is looked up by name.
    EXPECT_EQ(std::count(names.begin(), names.end(), "My layout"), 0);
    // The expected first name is read from the shipped strings instead of being spelled out, so a
    // changed text there does not break the test.
    EXPECT_EQ(names.front(), TemplateUtf8(cStr(657, 1, cStr::kXMLStrings)));
    // The resource view was not asked.
    EXPECT_EQ(Layouts(mRsrc), 13);
    // The single options recalculate once, in their order (the rebuilt layouts update their
    // summary bars themselves before).
    const std::string& calls = mRecalc.calls;
    // Guards the substr below: with three letters, 3 - 5 would wrap round to a huge unsigned
    // position and substr would throw.
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls.substr(calls.size() - 5), "SBCPG");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), 'S'), 1);
    (void)expansion;
}

TEST_F(TemplateTest, ResetAllLeavesTheSchemaAndSettingsOnly) {
    const UInt a = Activity(u"A", 1);
    Bar(a, 16443);
    Resource(u"Ann");
    CustomLayout();
    // These ASSERTs make sure there is something to delete; otherwise the zeros checked after the
    // reset would prove nothing.
    ASSERT_GT(mSched->VPlnSRpt_FilterTbl()->VPlnFilterTbl_NumFilters(), 0);
    ASSERT_GT(mDoc->getRangeMgr()->ZOVRangeMgr_NumRanges(), 1);
    ASSERT_NE(mDoc->getDocProperties(), nullptr);

    const std::string expansion = ExpansionCalls();
    ScriptedTemplateOptions dialog;
    dialog.chosen.Set(Opt::ResetAll, true);
    ASSERT_TRUE(OPEN_SCHEDULE_TEMPLATE(mDoc, true));
    // Text blocks and pictures were not added by this test, but their files must still exist,
    // since Records gives -1 for a missing one.
    for (UInt file : {kActivitiesFile, kBarsFile, kTextBlocksFile, kPicturesFile, kResourcesFile}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(Records(mDoc, file), 0);
    }
    EXPECT_EQ(mSched->SRpt_RecDisTbl_NumLines(), 0);
    EXPECT_EQ(mRsrc->SRpt_RecDisTbl_NumLines(), 0);
    // Layouts come back to the built-in numbers, 41 and 13, whereas filters and sorts go down to
    // none.
    EXPECT_EQ(Layouts(mSched), 41);
    EXPECT_EQ(Layouts(mRsrc), 13);
    const auto names = LayoutNames(mSched);
    EXPECT_EQ(std::count(names.begin(), names.end(), "My layout"), 0);
    // The casts give both views one common type, without which the braced list would not compile.
    for (cVPlnSRpt* vm : {static_cast<cVPlnSRpt*>(mSched), static_cast<cVPlnSRpt*>(mRsrc)}) {
        EXPECT_EQ(vm->VPlnSRpt_FilterTbl()->VPlnFilterTbl_NumFilters(), 0);
        EXPECT_EQ(vm->VPlnSRpt_SortTbl()->mNumLines, 0);
    }
    // Only the master range is left.
    ASSERT_EQ(mDoc->getRangeMgr()->ZOVRangeMgr_NumRanges(), 1);
    // 90 days after Wednesday 11 March 2026 is Tuesday 9 June; its working time ends at 17:00.
    rMoment due(cDateTime::DateTime_DayNum_From_Date(6, 9, 2026), 1440);
    // From 11 March, 20 days reach the end of March, 30 more the end of April, 31 more the end of
    // May, and 9 remain. The moment starts at minute 1440, the end of that day, so going backward
    // stays on it and lands at 17 * 60 = 1020.
    mDoc->getProjectWorkCalendar(kThisFileGUID)->snapDateBackward(due);
    EXPECT_EQ(due.day, cDateTime::DateTime_DayNum_From_Date(6, 9, 2026));
    EXPECT_EQ(due.minute, 1020);
    EXPECT_EQ(mDoc->getDocProperties()->mDueDate,
              cDateTime::DateTime_time_t_From_DayNum_MinNum(due.day, due.minute));
    // No schedule and no critical path is calculated: only the summary updates that expanding
    // the activities and rebuilding the layouts ask for themselves.
    EXPECT_EQ(mRecalc.calls.find('S'), std::string::npos) << mRecalc.calls;
    EXPECT_EQ(mRecalc.calls.find('P'), std::string::npos) << mRecalc.calls;
    (void)expansion;
}

TEST_F(TemplateTest, BarOptions) {
    // Two activities with a bar each, a week apart, show that the options reach more than the
    // first bar.
    const UInt a = Activity(u"A", 1), b = Activity(u"B", 1);
    const UInt barA = Bar(a, 16443), barB = Bar(b, 16450);
    ScriptedTemplateOptions dialog;
    dialog.chosen.Set(Opt::ResetRevisedBars, true);
    dialog.chosen.Set(Opt::ClearActualProgress, true);
    ASSERT_TRUE(OPEN_SCHEDULE_TEMPLATE(mDoc, true));
    for (UInt bar : {barA, barB}) {
        SCOPED_TRACE(bar);
        rMoment rs, ss, rf, sf, as;
        mDoc->getRevisedStartMoment(bar, rs);
        mDoc->getScheduledStartMoment(bar, ss);
        mDoc->getRevisedFinishMoment(bar, rf);
        mDoc->getScheduledFinishMoment(bar, sf);
        // Bar put the revised moments two days after the scheduled ones, so they are equal only if
        // the reset moved them back.
        EXPECT_TRUE(rs == ss);
        EXPECT_TRUE(rf == sf);
        EXPECT_FALSE(mDoc->isBarRevised(bar));
        mDoc->getActualStartMoment(bar, as);
        EXPECT_TRUE(as.isEmpty());
        // Starts at a value that is no valid percentage, so a getter that writes nothing cannot
        // pass for 0 percent.
        Double percent = -1;
        mDoc->getPercentComplete(bar, percent);
        EXPECT_EQ(percent, 0);
    }
    EXPECT_EQ(Records(mDoc, kActivitiesFile), 2);
}

// Chooses options whose work can overlap, such as activities together with their bars and links.
// Steps that find their records already gone must neither fail nor leave anything behind.
TEST_F(TemplateTest, SupersedingOptionsRunOnce) {
    const UInt a = Activity(u"A", 1);
    Bar(a, 16443);
    Resource(u"Ann");
    ScriptedTemplateOptions dialog;
    for (auto o : {Opt::DeleteActivities, Opt::DeleteBars, Opt::DeleteLinks, Opt::DeleteResources,
                   Opt::DeleteResourceCustomData, Opt::DeleteRanges})
        dialog.chosen.Set(o, true);
    ASSERT_TRUE(OPEN_SCHEDULE_TEMPLATE(mDoc, true));
    EXPECT_EQ(Records(mDoc, kActivitiesFile), 0);
    EXPECT_EQ(Records(mDoc, kBarsFile), 0);
    EXPECT_EQ(Records(mDoc, kResourcesFile), 0);
    EXPECT_EQ(mSched->SRpt_RecDisTbl_NumLines(), 0);
    // One range stays although deleting ranges was chosen: the master range.
    EXPECT_EQ(mDoc->getRangeMgr()->ZOVRangeMgr_NumRanges(), 1);
    // Layouts, filters and sorts were not chosen.
    EXPECT_EQ(Layouts(mSched), 41);
    EXPECT_GT(mSched->VPlnSRpt_FilterTbl()->VPlnFilterTbl_NumFilters(), 0);
}

TEST_F(TemplateTest, DeletedActivitiesGiveTheirFontUsesBack) {
    const UInt a = Activity(u"A", 1);
    cFontMap* map = mSched->SRpt_FontMap();
    ASSERT_NE(map, nullptr);
    const Int id = map->FontMap_Inc_FontNum(21);
    ASSERT_GT(id, 0);
    const Int before = map->FontMap_Use_Count(id);
    // Takes the use that belongs to the cell written below. The ASSERT on before + 1 shows that
    // the put itself does not count another.
    map->FontMap_Inc_ID(id, 21);
    auto* cells = dynamic_cast<cAColTInfo*>(mDoc->DB_Fld(kActivitiesFile, 3));
    ASSERT_NE(cells, nullptr);
    char cell[24] = {};
    // The cell holds the font id in bytes 0 and 1 and the size in bytes 2 and 3; the rest stays
    // zero.
    std::memcpy(cell, &id, 2);
    const Int size = 12;
    std::memcpy(cell + 2, &size, 2);
    cells->TableFld_Put_LDataPtr(a, 1, cell, nullptr, false);
    ASSERT_EQ(map->FontMap_Use_Count(id), before + 1);
    VPlnDB_Delete_All_Activities(*mDoc);
    // Back to the earlier count, not to zero: the deletion may give back just the use of the
    // deleted cell.
    EXPECT_EQ(map->FontMap_Use_Count(id), before);
    EXPECT_EQ(Records(mDoc, kActivitiesFile), 0);
}

TEST_F(TemplateTest, MissingPartsAreNamedAndResetFailuresReachTheCaller) {
    try {
        OPEN_SCHEDULE_TEMPLATE(nullptr, false);
        ADD_FAILURE();
    } catch (const VADIZ::cZOVException& e) {
        EXPECT_STREQ(e.what(), "db is NULL");
    }
    EXPECT_THROW(VPlnDB_Delete_All_Custom_Layouts(*mDoc, 1), VADIZ::cZOVException);

    // A macro manager host that finds none: the reset stops there and says so.
    class NoMacros : public IMacroClearHost {
    public:
        // Answering false makes the reset throw with "MacroMgr is null".
        bool MacroMgr_ClearMacros(cDB*) override { return false; }
    } none;
    MacroClearHost_Set(&none);
    Activity(u"A", 1);
    try {
        DB_Clear_All_Values(*mDoc, false);
        ADD_FAILURE() << "a failing step was swallowed";
    } catch (const VADIZ::cZOVException& e) {
        EXPECT_STREQ(e.what(), "MacroMgr is null");
    }
    // The host is a local object of this test, so its pointer must be taken out before the test
    // returns.
    MacroClearHost_Set(nullptr);
    // The steps before it were done.
    EXPECT_EQ(Records(mDoc, kActivitiesFile), 0);
}

TEST_F(TemplateTest, ATemplateFileOpensWithoutItsPassword) {
    Activity(u"A", 1);
    testsupport::TempDir dir;
    const std::string path = dir / "template.vrl";
    ASSERT_EQ(pkgtest::SaveAs(mDoc, path), 0);
    cStr p(path.c_str());
    // Adopt takes over the reference that new created, so the file info is released when the
    // pointer goes out of scope.
    auto file = ZOV::RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
    cVPlnDB* opened = nullptr;
    ASSERT_EQ(OPEN_TEMPLATE_FILE(file.get(), false, &opened), 0);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(Records(opened, kActivitiesFile), 1);
    // TearDown closes mDoc alone, so this second document is closed here, while the temporary
    // folder still exists.
    wDBMgr->DBMgr_Close_DB(opened);
}
