// A new document as the package builds it: its custom columns, both view models with their
// layouts, filters and sorts, the regenerate merges, and a build that fails half way.
#include <gtest/gtest.h>

#include <ctime>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/platform/PlatformHosts.h"
#include "core/text/cStr.h"
#include "core/thread/TimeDuration.h"
#include "database/db/cDBMgr.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/IBuiltInContentHost.h"
#include "document/cVPlnDB.h"
#include "package/PackageTestSupport.h"
#include "package/builtin/BuiltInContentHost.h"
#include "package/builtin/BuiltInViews.h"
#include "storage/file/cFileInfo.h"
#include "support/TempDir.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/filter/cFltrLinesTbl.h"
#include "viewmodel/filter/cRsrcFilter.h"
#include "viewmodel/filter/cSchedFilter.h"
#include "viewmodel/filter/cVPlnFilterTbl.h"
#include "viewmodel/layout/cRsrcLayout.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/sort/cSchedSort.h"
#include "viewmodel/sort/cVPlnSortTbl.h"
#include "viewmodel/sort/rSortTL.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace {

// Holds the date that the build sees. The month and year names of the filters depend on it, so it
// must be installed and set before BUILD_VPlnDB is called.
class NewDocumentFixedClock : public IClockHost {
public:
    NewDocumentFixedClock() { ClockHost_Set(this); }
    ~NewDocumentFixedClock() override { ClockHost_Set(nullptr); }
    Long Now() override { return mNow; }
    // Takes the calendar month and year as people write them and shifts them for mktime: 2026
    // becomes 126 and March becomes 2.
    void at(int y, int m, int d) {
        std::tm t{};
        t.tm_year = y - 1900;
        t.tm_mon = m - 1;
        // Noon keeps the date the same even if daylight saving moves the clock by an hour.
        t.tm_mday = d;
        t.tm_hour = 12;
        t.tm_isdst = -1;
        mNow = Long(std::mktime(&t));
    }

private:
    Long mNow = 0;
};

std::string NewDocumentUtf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// Expected names are fetched from the same string collections by number, so the tests compare
// numbers of strings and do not repeat their wording.
std::string Text(Long collection, Long item) {
    return NewDocumentUtf8(cStr(collection, item, cStr::kXMLStrings));
}

std::string MonthName(int y, int m, bool yearOnly) {
    // The style is a copy, so setting parts of it to 0 leaves the shared table of date styles as
    // it was. Without weekday and day, a date shows its month and year, and yearOnly also drops
    // the month.
    cDateTime::rDateStl style = cDateTime::mDateStls[cDateTime::kLongStl];
    style.weekDay = 0;
    style.day = 0;
    if (yearOnly) style.month = 0;
    cStr name;
    // The first of the month stands for the whole month, since the day does not appear in the
    // text.
    cDateTime::DateTime_DateStr_From_DayNum_DateStl(cDateTime::DateTime_DayNum_From_Date(Int(m), 1, Int(y)),
                                                    style, &name);
    return NewDocumentUtf8(name);
}

// A new document of the package's building, made on 15 March 2026.
class NewDocumentBuildTest : public testing::Test {
protected:
    void SetUp() override {
        // Set first, because the build counts its past and coming months from this date.
        mClock.at(2026, 3, 15);
        mDoc = BUILD_VPlnDB(false);
        ASSERT_NE(mDoc, nullptr);
        // Report 1 is the schedule view and report 2 the resource view. A report of another type
        // gives null here, and the checks below then stop the test.
        mSched = dynamic_cast<cSchedSRpt*>(mDoc->DB_Rpt(1));
        mRsrc = dynamic_cast<cRsrcSRpt*>(mDoc->DB_Rpt(2));
        ASSERT_NE(mSched, nullptr);
        ASSERT_NE(mRsrc, nullptr);
    }
    void TearDown() override {
        // Runs even after a failed SetUp, so the document may be null.
        if (mDoc && wDBMgr) wDBMgr->DBMgr_Close_DB(mDoc);
    }

    // The layouts of the Layouts menu, by id in menu order, with a mark for a separator after.
    static std::vector<std::pair<Long, bool>> Menu(cVPlnSRpt* viewModel) {
        std::vector<std::pair<Long, bool>> out;
        cVPlnLayoutTbl* table = viewModel->VPlnSRpt_LayoutTbl();
        cVPlnLayoutDisTbl* order = table->VPlnLayoutTbl_DisTbl();
        // Display numbers run from 1 and are turned into layouts, whose ids may differ from their
        // place. Layouts not shown in the menu are left out, so the schedule's 41 lines give 16
        // entries.
        for (Long n = 1; n <= order->mNumLines; ++n) {
            cVPlnLayout* layout = order->VPlnLayoutDisTbl_Layout_From_Num(n);
            if (layout && layout->VPlnLayout_ShowInMenu())
                out.emplace_back(order->VPlnLayoutDisTbl_LayoutID_From_Num(n), layout->VPlnLayout_SepAfter());
        }
        return out;
    }
    // Filters are numbered from 1 and the vector from 0, so names[18] is filter 19.
    static std::vector<std::string> FilterNames(cVPlnSRpt* viewModel) {
        std::vector<std::string> out;
        cVPlnFilterTbl* table = viewModel->VPlnSRpt_FilterTbl();
        for (Long n = 1; n <= table->VPlnFilterTbl_NumFilters(); ++n)
            out.push_back(NewDocumentUtf8(table->VPlnFilterTbl_Filter(n)->VPlnFilter_Name()));
        return out;
    }
    static std::vector<std::string> SortNames(cVPlnSRpt* viewModel) {
        std::vector<std::string> out;
        cVPlnSortTbl* table = viewModel->VPlnSRpt_SortTbl();
        for (Long n = 1; n <= table->mNumLines; ++n)
            out.push_back(NewDocumentUtf8(table->VPlnSortTbl_Sort(n)->VPlnSort_Name()));
        return out;
    }

    NewDocumentFixedClock mClock;
    cVPlnDB* mDoc = nullptr;
    cSchedSRpt* mSched = nullptr;
    cRsrcSRpt* mRsrc = nullptr;
};

}  // namespace

TEST_F(NewDocumentBuildTest, HasTheCustomColumnsAndStartsUnmodified) {
    // Both ends belong to a range, so 250 to 299 is 50 fields.
    struct Range {
        UInt file, first, last;
    };
    const Range ranges[] = {
        {1, 250, 299},   {4, 450, 549},   {4, 700, 709},   {1, 1730, 1829}, {1, 890, 899},   {1, 1550, 1559},
        {1, 1670, 1679}, {7, 780, 879},   {7, 650, 659},   {7, 250, 299},   {7, 450, 499},   {4, 760, 779},
        {7, 710, 729},   {1, 830, 839},   {1, 1610, 1619}, {1, 1310, 1319}, {1, 1430, 1439}, {1, 1190, 1199},
        {1, 1070, 1079}, {1, 950, 959},   {1, 1370, 1379}, {1, 1490, 1499}, {1, 1130, 1139}, {1, 1250, 1259},
        {1, 1010, 1019}, {4, 1880, 1889}, {7, 930, 939},
    };
    // Indexed directly by file number. Eight entries are enough because the highest file in the
    // table is 7.
    Long perFile[8] = {};
    for (const Range& r : ranges)
        for (UInt id = r.first; id <= r.last; ++id)
            if (mDoc->DB_Fld(r.file, id)) ++perFile[r.file];
    // File 1 has 50 + 100 fields and fifteen groups of 10, which makes 300. File 4 has 100 + 10 +
    // 20 + 10, and file 7 has 100 + 10 + 50 + 50 + 20 + 10.
    EXPECT_EQ(perFile[1], 300);
    EXPECT_EQ(perFile[4], 140);
    EXPECT_EQ(perFile[7], 240);
    // Adding all these fields and columns must not leave a new document marked as changed.
    EXPECT_FALSE(mDoc->DB_Mod());
    // The currency numbers: thousands separators, currency symbols, two decimals.
    const rFldDisp currency = mDoc->DB_Fld(1, 1610)->Fld_Dflt_FldDisp();
    EXPECT_EQ(currency.bytes[cNumLib::kFlagThouSep], 1);
    EXPECT_EQ(currency.bytes[cNumLib::kFlagCurrency], 1);
    EXPECT_EQ(currency.Word(4), 2);
    // The first five of a range are offered in the information forms, the rest not.
    EXPECT_EQ(mDoc->DB_Fld(1, 254)->Fld_Options() & 16, 0);
    EXPECT_EQ(mDoc->DB_Fld(1, 255)->Fld_Options() & 16, 16);
    EXPECT_EQ(mDoc->DB_Fld(1, 1314)->Fld_Options() & 16, 0);
    EXPECT_EQ(mDoc->DB_Fld(1, 1315)->Fld_Options() & 16, 16);

    // Each custom field has its column in its view model: 440 in the schedule's, 240 in the
    // resource view's; the activity flags are 40 wide, the resource flags 60.
    const auto column = [](cVPlnSRpt* vm, UInt file, UInt field) -> const rColTL* {
        UInt id = 0;
        // Gives null when the view model has no column for the field, so the same function serves
        // for counting and for looking closer.
        return vm->SRpt_FileID_FldID_ColID(file, field, &id) ? vm->SRpt_ColID_ColPtr(id) : nullptr;
    };
    Long columns = 0;
    for (const Range& r : ranges)
        for (UInt id = r.first; id <= r.last; ++id)
            columns += column(r.file == 7 ? static_cast<cVPlnSRpt*>(mRsrc) : mSched, r.file, id) != nullptr;
    EXPECT_EQ(columns, 680);
    ASSERT_NE(column(mSched, 4, 760), nullptr);
    EXPECT_EQ(column(mSched, 4, 760)->mWidth, 40);
    ASSERT_NE(column(mRsrc, 7, 710), nullptr);
    EXPECT_EQ(column(mRsrc, 7, 710)->mWidth, 60);
    EXPECT_TRUE(column(mRsrc, 7, 710)->mColFlag2);
    EXPECT_FALSE(column(mRsrc, 7, 710)->mUseFldName);
}

TEST_F(NewDocumentBuildTest, TheLayoutsMenusOfBothViews) {
    const std::vector<std::pair<Long, bool>> schedule = {
        {1, false}, {2, false},  {3, false},  {4, false},  {5, false},  {6, true},   {7, false}, {8, false},
        {9, true},  {15, false}, {16, false}, {17, false}, {22, false}, {23, false}, {25, true}, {41, false},
    };
    EXPECT_EQ(Menu(mSched), schedule);
    // The display table lists every layout, including the 25 that the menu leaves out.
    EXPECT_EQ(mSched->VPlnSRpt_LayoutTbl()->VPlnLayoutTbl_DisTbl()->mNumLines, 41);
    EXPECT_EQ(mSched->VPlnSRpt_CurLayoutID(), 1);
    EXPECT_EQ(NewDocumentUtf8(mSched->VPlnSRpt_LayoutTbl()->VPlnLayoutTbl_VPlnLayout(1)->VPlnLayout_Name()),
              Text(657, 1));

    // No default document: the resource view is built with all 13 of its layouts.
    const std::vector<std::pair<Long, bool>> resource = {
        {1, false}, {2, false}, {3, false},  {4, false},  {5, true},  {6, false},  {7, false},
        {8, true},  {9, false}, {10, false}, {11, false}, {12, true}, {13, false},
    };
    EXPECT_EQ(Menu(mRsrc), resource);
    auto* first = dynamic_cast<cRsrcLayout*>(mRsrc->VPlnSRpt_LayoutTbl()->VPlnLayoutTbl_VPlnLayout(1));
    ASSERT_NE(first, nullptr);
    // The 41 schedule layouts use strings 1 to 41 of collection 657, so the first resource layout
    // takes string 42.
    EXPECT_EQ(NewDocumentUtf8(first->VPlnLayout_Name()), Text(657, 42));
    EXPECT_FALSE(first->VPlnLayout_BuiltIn());
    // Layout 8 shows the resource name, the image and the ten resource picture columns.
    cVPlnLayout* pictures = mRsrc->VPlnSRpt_LayoutTbl()->VPlnLayoutTbl_VPlnLayout(8);
    // One name, one image and ten pictures make 12 columns. The last must be field 939, the end of
    // the range 930 to 939.
    ASSERT_EQ(pictures->VPlnLayout_Get_NumColumns(), 12);
    UInt file = 0, field = 0;
    mRsrc->SRpt_ColID_FileID_FldID(pictures->VPlnLayout_ColID_From_ColNum(12), &file, &field);
    EXPECT_EQ(field, 939u);
}

// A layout never holds one column twice: resource layout 10 named 7/140 at two places.
TEST_F(NewDocumentBuildTest, NoLayoutHoldsAColumnTwice) {
    for (cVPlnSRpt* vm : {static_cast<cVPlnSRpt*>(mSched), static_cast<cVPlnSRpt*>(mRsrc)}) {
        cVPlnLayoutTbl* table = vm->VPlnSRpt_LayoutTbl();
        for (Long id = 1; id <= table->mNumLines; ++id) {
            cVPlnLayout* layout = table->VPlnLayoutTbl_VPlnLayout(id);
            // An id may have no layout behind it, and such a gap is passed over.
            if (!layout) continue;
            SCOPED_TRACE(testing::Message() << "report " << vm->Rpt_ID() << " layout " << id);
            // Inserting an id that is already in the set reports false, so a repeat fails at the
            // place where the column comes up again.
            std::set<UInt> seen;
            for (Long n = 1; n <= layout->VPlnLayout_Get_NumColumns(); ++n)
                EXPECT_TRUE(seen.insert(layout->VPlnLayout_ColID_From_ColNum(n)).second) << "column " << n;
        }
    }
    // Layout 10 keeps 7/140 at its 19th place and drops the 22nd: 23 columns of 24 named.
    EXPECT_EQ(mRsrc->VPlnSRpt_LayoutTbl()->VPlnLayoutTbl_VPlnLayout(10)->VPlnLayout_Get_NumColumns(), 23);
}

TEST_F(NewDocumentBuildTest, ScheduleFiltersOfADocumentMadeOnTheFifteenthOfMarch) {
    const std::vector<std::string> names = FilterNames(mSched);
    // The 89 are 18 at the start, 12 past and 24 coming months, 6 years and 29 more named by
    // strings. For those last ones the string number is the index minus 58: names[60] is 659/2 and
    // names[88] is 659/30.
    ASSERT_EQ(names.size(), 89u);
    EXPECT_EQ(names[0], Text(516, 1));
    // Past months: March of the year before to February; coming months: March to February two
    // years later, the last with a separator.
    EXPECT_EQ(names[18], MonthName(2025, 3, false));
    EXPECT_EQ(names[29], MonthName(2026, 2, false));
    EXPECT_EQ(names[30], MonthName(2026, 3, false));
    EXPECT_EQ(names[53], MonthName(2028, 2, false));
    cVPlnFilterTbl* table = mSched->VPlnSRpt_FilterTbl();
    // Filter 54 is names[53], the last of the coming months, and the separator belongs after it.
    EXPECT_TRUE(table->VPlnFilterTbl_Filter(54)->mSeparatorAfter);
    EXPECT_FALSE(table->VPlnFilterTbl_Filter(53)->mSeparatorAfter);
    // The six years run from 2024 to 2029, two before the current year and four from it on.
    EXPECT_EQ(names[54], MonthName(2024, 1, true));
    EXPECT_EQ(names[59], MonthName(2029, 1, true));
    EXPECT_EQ(names[60], Text(659, 2));
    EXPECT_EQ(names[88], Text(659, 30));

    // Filter 19 is names[18], March 2025, and stands for all the month filters.
    auto* march = dynamic_cast<cSchedFilter*>(table->VPlnFilterTbl_Filter(19));
    ASSERT_NE(march, nullptr);
    EXPECT_EQ(march->mCriteriaMode, 1);
    EXPECT_EQ(march->mRangeTests, 15);
    // No named range is set, because the filter gives its own start and finish dates.
    EXPECT_EQ(march->mNamedRange, NilI);
    EXPECT_EQ(march->mStartBound.moment.day, cDateTime::DateTime_DayNum_From_Date(3, 1, 2025));
    EXPECT_EQ(march->mStartBound.moment.minute, 0);
    EXPECT_EQ(march->mFinishBound.moment.day, cDateTime::DateTime_DayNum_From_Date(3, 31, 2025));
    // Minute 1440 closes the 31st, so the whole last day counts.
    EXPECT_EQ(march->mFinishBound.moment.minute, 1440);

    // The column-value filters: 659/10 has eight lines in parentheses; the status filters
    // compare the status field with its number.
    Long pos = 0;
    auto* slip = dynamic_cast<cSchedFilter*>(
        table->VPlnFilterTbl_Filter_From_Name(cStr(659, 10, cStr::kXMLStrings), &pos));
    ASSERT_NE(slip, nullptr);
    EXPECT_EQ(slip->VPlnFilter_NumLines(), 8);
    EXPECT_TRUE(slip->VPlnFilter_OpenParen(2));
    EXPECT_TRUE(slip->VPlnFilter_CloseParen(3));
    EXPECT_EQ(slip->VPlnFilter_Get_Linker(1), kFltr_Or);
    EXPECT_EQ(slip->VPlnFilter_Get_Comparer(1), kFltr_Less);
    EXPECT_TRUE(slip->mShowInMenu);
    auto* status = table->VPlnFilterTbl_Filter_From_Name(cStr(659, 26, cStr::kXMLStrings), &pos);
    ASSERT_NE(status, nullptr);
    cStr key;
    status->VPlnFilter_Get_Key_Str(1, key);
    // The status field shows the number 2 by its name.
    EXPECT_EQ(NewDocumentUtf8(key), Text(678, 2));
    EXPECT_EQ(dynamic_cast<cSchedFilter*>(status)->mOutlineMode, 3);
}

TEST_F(NewDocumentBuildTest, RegeneratingFiltersInTheSameMonthAddsOnlyTheOlderPeriods) {
    cVPlnFilterTbl* table = mSched->VPlnSRpt_FilterTbl();
    // Filter 65 is names[64], and 64 - 58 gives string 6.
    cVPlnFilter* critical = table->VPlnFilterTbl_Filter(65);
    ASSERT_EQ(NewDocumentUtf8(critical->VPlnFilter_Name()), Text(659, 6));
    // Changed on purpose as a marker: if the merge rebuilt this filter, the setting would be back
    // to true.
    critical->mShowInMenu = false;
    Int count = -1;
    mDoc->VPlnDB_Build_Filters_Sched(false, true, &count);
    // This call reaches 48 months back, where the new document has 12. The 36 missing ones are
    // March 2022 to February 2025, and 2 more older periods come with them.
    EXPECT_EQ(count, 36 + 2);
    EXPECT_EQ(table->VPlnFilterTbl_NumFilters(), 89 + 38);
    const std::vector<std::string> names = FilterNames(mSched);
    // The 36 older months go in before the twelve that exist, oldest first.
    EXPECT_EQ(names[18], MonthName(2022, 3, false));
    EXPECT_EQ(names[53], MonthName(2025, 2, false));
    // March 2025 moves from index 18 to 54, which is 18 + 36.
    EXPECT_EQ(names[54], MonthName(2025, 3, false));
    // An existing built-in keeps its settings.
    Long pos = 0;
    EXPECT_FALSE(table->VPlnFilterTbl_Filter_From_Name(cStr(659, 6, cStr::kXMLStrings), &pos)->mShowInMenu);
    // A second merge finds every name and must add nothing.
    mDoc->VPlnDB_Build_Filters_Sched(false, true, &count);
    EXPECT_EQ(count, 0);
}

TEST_F(NewDocumentBuildTest, TheJapaneseBuildLeavesOutTheTwoOverdueFilters) {
    // The country code is shared by the whole program, so it is saved here and put back before the
    // checks, and later tests see the old value.
    const Long before = cUApp::getCountryCode();
    cUApp::setCountryCode(builtin::kJapaneseCountryCode);
    cVPlnFilterTbl* table = mSched->VPlnSRpt_FilterTbl();
    // The filters from SetUp were built under the other country code and already include the two
    // in question, so the table is emptied before the build.
    table->VPlnFilterTbl_Delete_All_Filters();
    Int count = 0;
    mDoc->VPlnDB_Build_Filters_Sched(false, false, &count);
    cUApp::setCountryCode(before);
    // The full set of 89 less the two, strings 15 and 16 of collection 659.
    EXPECT_EQ(count, 87);
    Long pos = 0;
    EXPECT_EQ(table->VPlnFilterTbl_Filter_From_Name(cStr(659, 15, cStr::kXMLStrings), &pos), nullptr);
    EXPECT_EQ(table->VPlnFilterTbl_Filter_From_Name(cStr(659, 16, cStr::kXMLStrings), &pos), nullptr);
}

// The third resource filter has a name of its own, so that a merge can add it back.
TEST_F(NewDocumentBuildTest, ResourceFiltersEachHaveTheirOwnName) {
    const std::vector<std::string> names = FilterNames(mRsrc);
    ASSERT_EQ(names.size(), 13u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 13u);
    // The resource filters use strings 31 to 43 of the collection, directly after the schedule's.
    EXPECT_EQ(names[0], Text(659, 31));
    EXPECT_EQ(names[12], Text(659, 43));
    cVPlnFilterTbl* table = mRsrc->VPlnSRpt_FilterTbl();
    auto* over = dynamic_cast<cRsrcFilter*>(table->VPlnFilterTbl_Filter(4));
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->mAllocationTest, cRsrcFilter::kOverAllocated);
    EXPECT_TRUE(over->mSeparatorAfter);
    auto* last = dynamic_cast<cRsrcFilter*>(table->VPlnFilterTbl_Filter(13));
    EXPECT_EQ(last->mCriteriaMode, 3);
    EXPECT_EQ(last->VPlnFilter_NumLines(), 2);

    // Removes the last filter, so that exactly one name is missing. Comparing the full list
    // afterwards also shows that it returned to its old place.
    table->VPlnFilterTbl_Delete_Filter(13);
    Int count = 0;
    mDoc->VPlnDB_Build_Filters_Rsrc(false, true, &count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(FilterNames(mRsrc), names);
}

TEST_F(NewDocumentBuildTest, TheScheduleSortsAndTheirMerge) {
    // The file and field that each sort compares, in the order of the sorts. Sort n uses entry n -
    // 1.
    const std::vector<std::pair<UInt, UInt>> keys = {{4, 2}, {1, 1}, {1, 3}, {1, 5}, {1, 21}};
    cVPlnSortTbl* table = mSched->VPlnSRpt_SortTbl();
    ASSERT_EQ(table->mNumLines, 5);
    for (Long n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        auto* sort = dynamic_cast<cSchedSort*>(table->VPlnSortTbl_Sort(n));
        ASSERT_NE(sort, nullptr);
        EXPECT_EQ(NewDocumentUtf8(sort->VPlnSort_Name()), Text(658, n));
        ASSERT_EQ(sort->VPlnSort_NumLines(), 1);
        const rSortTL* line = sort->VPlnSort_SortTLPtr(1);
        EXPECT_EQ(line->fileID, keys[size_t(n - 1)].first);
        EXPECT_EQ(line->fldID, keys[size_t(n - 1)].second);
        EXPECT_EQ(line->direction, 1);
        EXPECT_TRUE(sort->VPlnSort_KeepOutline());
        EXPECT_TRUE(sort->VPlnSort_ShowInMenu());
    }
    EXPECT_EQ(SortNames(mRsrc).size(), 6u);

    // Nothing is added when every name is there.
    Int count = -1;
    // Starts from a count of -1, so that the 0 is known to come from the builder.
    mDoc->VPlnDB_Build_Sorts_Sched(false, true, &count);
    EXPECT_EQ(count, 0);
    // With 658/3 deleted and a sort of the user's first, 658/3 goes in right after 658/2.
    table->VPlnSortTbl_Delete_Sort(3);
    auto* mine = new cSchedSort(mSched);
    const cStr name("Mine");
    mine->VPlnSort_Set_Name(&name);
    // Position 1 moves 658/1 and 658/2 to places 2 and 3, so the sort that comes back must land at
    // place 4. Its old place, 3, would put it before 658/2.
    table->VPlnSortTbl_Add_Sort(1, mine);
    mDoc->VPlnDB_Build_Sorts_Sched(false, true, &count);
    EXPECT_EQ(count, 1);
    const std::vector<std::string> expected = {"Mine",       Text(658, 1), Text(658, 2),
                                               Text(658, 3), Text(658, 4), Text(658, 5)};
    EXPECT_EQ(SortNames(mSched), expected);
}

TEST_F(NewDocumentBuildTest, RegeneratingLayoutsRenamesTheOldOnesAndAppendsTheBuiltIns) {
    // The 7 is there so that the 0 shows a count really written. The count stays 0 although 41
    // layouts are added.
    Int count = 7;
    mDoc->VPlnDB_Build_Layouts_Sched(false, true, false, &count);
    EXPECT_EQ(count, 0);
    cVPlnLayoutTbl* table = mSched->VPlnSRpt_LayoutTbl();
    // The 41 old layouts keep ids 1 to 41 and their lines, and the new ones follow as 42 to 82.
    // The new version of layout 2 is therefore id 43.
    EXPECT_EQ(table->VPlnLayoutTbl_DisTbl()->mNumLines, 82);
    // An old layout keeps its name behind a prefix, string 677/12 and a space, which frees the
    // plain name for the new one.
    EXPECT_EQ(NewDocumentUtf8(table->VPlnLayoutTbl_VPlnLayout(2)->VPlnLayout_Name()),
              Text(677, 12) + " " + Text(657, 2));
    EXPECT_EQ(NewDocumentUtf8(table->VPlnLayoutTbl_VPlnLayout(43)->VPlnLayout_Name()), Text(657, 2));
}

namespace {

// The Shift key held through the current event's modifiers.
class ShiftHeld : public IInputHost {
public:
    // Installs itself for its lifetime, so the scope of the variable decides how long Shift counts
    // as held.
    ShiftHeld() { InputHost_Set(this); }
    ~ShiftHeld() override { InputHost_Set(nullptr); }
    KeyModifiers CurrentEventModifiers() override {
        KeyModifiers m;
        m.shift = true;
        return m;
    }
    bool IsKeyDown(Int) override { return false; }
    void MouseGlobal(Double* h, Double* v) override { *h = *v = 0; }
};

}  // namespace

// With Shift held the renamed layouts also leave the menu order; the column table stays.
TEST_F(NewDocumentBuildTest, RegeneratingResourceLayoutsWithShiftHeldTakesTheOldOnesOutOfTheMenu) {
    // Counted before the build, because the check is that building the layouts again adds no
    // columns to the view.
    const Long columns = mRsrc->SRpt_ColTbl()->mNumLines;
    Int count = 0;
    {
        // The inner block releases Shift as soon as the build is done, before the results are
        // read.
        ShiftHeld shift;
        mDoc->VPlnDB_Build_Layouts_Rsrc(false, true, false, &count);
    }
    cVPlnLayoutTbl* table = mRsrc->VPlnSRpt_LayoutTbl();
    EXPECT_EQ(table->VPlnLayoutTbl_DisTbl()->mNumLines, 13);
    EXPECT_EQ(NewDocumentUtf8(table->VPlnLayoutTbl_VPlnLayout(1)->VPlnLayout_Name()),
              Text(677, 12) + " " + Text(657, 42));
    EXPECT_EQ(table->VPlnLayoutTbl_DisTbl()->VPlnLayoutDisTbl_LayoutID_From_Num(1), 14);
    EXPECT_EQ(mRsrc->SRpt_ColTbl()->mNumLines, columns);
}

TEST_F(NewDocumentBuildTest, TheResourceViewModelOfANewDocument) {
    // A new resource view shows three data lines, in the order of their ids.
    EXPECT_EQ(mRsrc->RsrcSRpt_NumDataLines(), 3);
    for (Long n = 1; n <= 3; ++n) EXPECT_EQ(mRsrc->RsrcSRpt_DataLineDisTbl_DataID(n), n);
    EXPECT_EQ(mRsrc->SRpt_SchedUnits(), 2);
    EXPECT_EQ(mRsrc->getWorkUnits(), 2);
    EXPECT_EQ(mDoc->getWorkUnits(), 2);
    EXPECT_EQ(NewDocumentUtf8(mRsrc->Rpt_Name()), Text(811, 2));
    // The resource name is shown first, 160 wide and bold.
    UInt file = 0, field = 0;
    // Asks for the first displayed column and not for a column id, because the test is about what
    // comes first on screen.
    mRsrc->SRpt_ColDis_FileID_FldID(1, &file, &field);
    EXPECT_EQ(file, 7u);
    EXPECT_EQ(field, 2u);
    EXPECT_EQ(mRsrc->SRpt_Rpt_ColWth(1), 160);
    EXPECT_EQ(mRsrc->SRpt_Main_DisColNum(), 1);
    EXPECT_EQ(mRsrc->SRpt_ColDisTbl_ColPtr(1)->mCellTInfo.style, 1);
}

namespace {

// A content host whose resource view model cannot be built.
class ThrowingHost : public IBuiltInContentHost {
public:
    // Forwarding to the package's host fills the document with real content, so there is something
    // to release when the resource view throws.
    void buildBarPoints(cVPlnDB& d, bool a, bool b, bool c) override { mHost.buildBarPoints(d, a, b, c); }
    void buildBarStyles(cVPlnDB& d, bool r) override { mHost.buildBarStyles(d, r); }
    void buildBarPointsAndStyles(cVPlnDB& d, bool r) override { mHost.buildBarPointsAndStyles(d, r); }
    void buildRanges(cVPlnDB& d, bool a, bool b, bool c, Int* n) override {
        mHost.buildRanges(d, a, b, c, n);
    }
    void buildQwikSteps(cVPlnDB& d, bool a, bool b, Int* n) override { mHost.buildQwikSteps(d, a, b, n); }
    void buildOutlineLevels(cVPlnDB& d) override { mHost.buildOutlineLevels(d); }
    void buildNameColumnLevels(cVPlnDB& d) override { mHost.buildNameColumnLevels(d); }
    void buildSummaryGraphs(cVPlnDB& d, bool c) override { mHost.buildSummaryGraphs(d, c); }
    void buildScheduleViewModel(cVPlnDB& d) override { mHost.buildScheduleViewModel(d); }
    // The single step that fails. The exception has to pass out of BUILD_VPlnDB to the caller and
    // must not be swallowed on the way.
    void buildResourceViewModel(cVPlnDB&) override { throw std::runtime_error("no resource view"); }
    void buildLayouts(cVPlnDB&, Long, bool, bool, Int*) override {}
    void buildFilters(cVPlnDB&, Long, bool, bool, Int*) override {}
    void buildSorts(cVPlnDB&, Long, bool, bool, Int*) override {}

private:
    IBuiltInContentHost& mHost = BuiltInContentHost_Package();
};

}  // namespace

// A build that throws half way leaves no document behind, and the one that was current stays so.
TEST_F(NewDocumentBuildTest, AFailedBuildReleasesTheHalfBuiltDocument) {
    // Taken while the document from SetUp is the one open, so the same number afterwards means
    // that the half-built one has left the manager.
    const Long managed = wDBMgr->ObjPosSrv_Num_Pos();
    ASSERT_EQ(wDBMgr->DBMgr_CurDB(), mDoc);
    ThrowingHost host;
    BuiltInContentHost_Set(&host);
    EXPECT_THROW(BUILD_VPlnDB(false), std::runtime_error);
    // The host is shared by the whole program and the throwing one is a local variable, so the
    // package's host is put back before that variable goes out of scope.
    BuiltInContentHost_Set(&BuiltInContentHost_Package());
    EXPECT_EQ(wDBMgr->ObjPosSrv_Num_Pos(), managed);
    EXPECT_EQ(wDBMgr->DBMgr_CurDB(), mDoc);
}

namespace {

// A user's home whose per-user application-data folder may hold the default document.
class DefaultDocumentTest : public testing::Test {
protected:
    void SetUp() override {
        // The variables must point into the temporary folder before the file infos are built,
        // since the folder paths are worked out from them.
        for (const char* var :
             {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            mEnv.Set(var, mHome.str());
        cFileInfo::FileInfo_Build_All_FileInfos();
        cFileInfo* folder = cFileInfo::wFileInfos[cFileInfo::FileInf_UserData_Local_AppData];
        ASSERT_NE(folder, nullptr);
        cStr path;
        folder->FileInfo_FullPathName(&path, cFileInfo::kPathStylePOSIX);
        // The folder needs a separator at its end before the file name is joined on.
        cFileInfo::FileInfo_Path_AppendEnding_DirSeparator(&path, true);
        path.Str_Cat(builtin::kProductStrings, builtin::kDefaultDocumentName, cStr::kXMLStrings);
        mPath = NewDocumentUtf8(path);
        // The path must begin with the temporary folder. Otherwise the test stops here, before it
        // can write a default document into the real user's folder.
        ASSERT_EQ(mPath.rfind(mHome.str(), 0), 0u) << mPath;
    }
    void TearDown() override { cFileInfo::FileInfo_Dispose_All_FileInfos(); }

    testsupport::TempDir mHome{"vantrel-default-doc"};
    // Declared after mHome and so destroyed before it.
    testsupport::EnvScope mEnv;
    std::string mPath;
};

}  // namespace

// A default document whose resource view has a layout of the user's own: a new document takes
// that view model and gets no built-in resource layouts, filters or sorts.
TEST_F(DefaultDocumentTest, ANewDocumentTakesTheResourceViewOfTheDefaultDocument) {
    // The temporary home is still empty, so this document is built from scratch and has the 13
    // resource layouts deleted below.
    cVPlnDB* dflt = BUILD_VPlnDB(false);
    ASSERT_NE(dflt, nullptr);
    auto* view = dynamic_cast<cRsrcSRpt*>(dflt->DB_Rpt(2));
    ASSERT_NE(view, nullptr);
    cVPlnLayoutTbl* layouts = view->VPlnSRpt_LayoutTbl();
    for (Long id = 1; id <= 13; ++id) layouts->VPlnLayoutTbl_Delete_VPlnLayout(id);
    const cStr team("Team Plan");
    // A name that no built-in layout has, which makes it easy to tell a view taken over from one
    // newly built.
    RsrcLayoutTbl_Build_Layout(layouts, 0, &team, MaxI, 1, 0, {});
    view->VPlnSRpt_FilterTbl()->VPlnFilterTbl_Delete_All_Filters();
    view->VPlnSRpt_SortTbl()->VPlnSortTbl_Delete_All_Sorts();
    // Leaves two of the three data lines, a second mark that a freshly built view would not show.
    view->RsrcSRpt_Hide_RsrcDataLine(1);
    ASSERT_EQ(pkgtest::SaveAs(dflt, mPath), 0);
    // Closed before the count is taken, so the total below does not include it.
    wDBMgr->DBMgr_Close_DB(dflt);

    const Long managed = pkgtest::ManagedCount();
    cVPlnDB* doc = BUILD_VPlnDB(false);
    ASSERT_NE(doc, nullptr);
    // The default document was opened and closed again, never made current.
    EXPECT_EQ(pkgtest::ManagedCount(), managed + 1);
    EXPECT_EQ(wDBMgr->DBMgr_CurDB(), doc);
    auto* taken = dynamic_cast<cRsrcSRpt*>(doc->DB_Rpt(2));
    ASSERT_NE(taken, nullptr);
    // The view came from a document that is closed by now, so it must point to its new owner.
    EXPECT_EQ(taken->Rpt_DB(), doc);
    cVPlnLayoutDisTbl* order = taken->VPlnSRpt_LayoutTbl()->VPlnLayoutTbl_DisTbl();
    ASSERT_EQ(order->mNumLines, 1);
    EXPECT_EQ(NewDocumentUtf8(order->VPlnLayoutDisTbl_Layout_From_Num(1)->VPlnLayout_Name()), "Team Plan");
    EXPECT_EQ(taken->VPlnSRpt_FilterTbl()->VPlnFilterTbl_NumFilters(), 0);
    EXPECT_EQ(taken->VPlnSRpt_SortTbl()->mNumLines, 0);
    EXPECT_EQ(taken->RsrcSRpt_NumDataLines(), 2);
    EXPECT_FALSE(doc->DB_Mod());
    // The fixture closes no documents, so the test does it itself.
    wDBMgr->DBMgr_Close_DB(doc);
}

// A file of that name that is no schedule document gives a resource view built from scratch.
TEST_F(DefaultDocumentTest, AnUnreadableDefaultDocumentIsIgnored) {
    // 64 equal bytes put a file in the expected place, but one that cannot be read as a document.
    pkgtest::WriteBytes(mPath, std::vector<char>(64, 'x'));
    cVPlnDB* doc = BUILD_VPlnDB(false);
    ASSERT_NE(doc, nullptr);
    auto* view = dynamic_cast<cRsrcSRpt*>(doc->DB_Rpt(2));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->VPlnSRpt_LayoutTbl()->VPlnLayoutTbl_DisTbl()->mNumLines, 13);
    EXPECT_EQ(view->VPlnSRpt_FilterTbl()->VPlnFilterTbl_NumFilters(), 13);
    // Just the new document is managed, so the failed attempt to open the file left nothing
    // behind.
    EXPECT_EQ(pkgtest::ManagedCount(), 1);
    wDBMgr->DBMgr_Close_DB(doc);
}

// The calendar view shows the schedule's period, but no more week rows than 28000 pixels hold
// once it would pass 32000: 100 weeks of 400-pixel rows give 70 weeks.
TEST_F(NewDocumentBuildTest, TheCalendarRangeIsCutToTheRowsItCanShow) {
    // 5 January 2026 is a Monday, and each case spans whole weeks: 700 days are 100 weeks and 70
    // days are 10.
    const Long start = cDateTime::DateTime_DayNum_From_Date(1, 5, 2026);
    struct Case {
        Long days;
        Int rowHeight;
        Long shown;
    } cases[] = {{700, 400, 490}, {700, 300, 700}, {70, 400, 70}};
    // The three cases sit around the limit: 100 rows of 400 make 40000 pixels and are cut, 100
    // rows of 300 make 30000 and stay whole although that is more than 28000, and 10 rows of 400
    // make 4000.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.days << " days, rows " << c.rowHeight);
        mSched->SRpt_Set_StartDate(start);
        mSched->SRpt_Set_FinishDate(start + c.days);
        rMoment s, f;
        Long n = 0;
        mSched->SRpt_Calc_StartFin_Moms(&s, &f, &n);
        // Each case gets its own calendar, so a range cut in one case cannot carry over to the
        // next.
        cCalViewProp calendar(mSched);
        // The row height must be set before the period is taken, because the number of weeks that
        // fit is worked out from it.
        calendar.mRowHeight = c.rowHeight;
        VPlnDB_Build_ResourceRpt_Take_Period(mSched, mRsrc, &calendar);
        // Confirms that the schedule really spans the full period, so a shorter calendar range
        // comes from the cut and not from the input.
        ASSERT_EQ(f.day - s.day, c.days);
        EXPECT_EQ(calendar.mRangeStart, s.day);
        EXPECT_EQ(calendar.mRangeFinish - calendar.mRangeStart, c.shown);
        // The cut applies to the calendar. The resource view still takes over the schedule's units
        // and start unchanged.
        EXPECT_EQ(mRsrc->SRpt_SchedUnits(), mSched->SRpt_SchedUnits());
        EXPECT_EQ(mRsrc->SRpt_StartMom().day, mSched->SRpt_StartMom().day);
    }
}
