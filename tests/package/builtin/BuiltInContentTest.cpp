/*
 * Checks the built-in content that a new document gets: bar points, bar styles, date ranges,
 * QwikSteps, and the outline levels, name column and summary graphs of a schedule view. The
 * fixture sets a fixed clock and then builds a document, in that order, because the month and year
 * ranges are counted from the current date. The tests read the results back through display
 * tables, which turn a line number into a record id, and several call a builder a second time to
 * see what it adds, moves or leaves alone. QwikSteps go through a host that a spy registers for
 * its own lifetime, so the spy has to exist before the builder is called. A second fixture adds a
 * schedule view model by hand, since the first builds its document without view models.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/thread/TimeDuration.h"
#include "database/db/cDBMgr.h"
#include "database/file/cFileObj.h"
#include "document/IBuiltInContentHost.h"
#include "document/cVPlnDB.h"
#include "document/ranges/cZOVRange.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "document/styles/rBarStyle.h"
#include "package/PackageTestSupport.h"
#include "package/builtin/BuiltInContent.h"
#include "package/builtin/BuiltInContentHost.h"
#include "package/builtin/IQwikStepHost.h"
#include "viewmodel/RegisterViewModelObjTypes.h"
#include "viewmodel/outline/cColOLPrpMgr.h"
#include "viewmodel/outline/cOutLnLvPrp.h"
#include "viewmodel/summary/cTimePerSumRow.h"
#include "viewmodel/summary/cTimePerSumSum.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace {

using ZOV::RetainPointer;

// Registers itself as the clock host while it lives and sets the host to null when destroyed. Two
// of these must not overlap, because the end of one would also remove the other.
class FixedClock : public IClockHost {
public:
    FixedClock() { ClockHost_Set(this); }
    ~FixedClock() override { ClockHost_Set(nullptr); }
    Long Now() override { return mNow; }
    // mktime counts years from 1900 and months from 0, so at(2026, 3, 15) fills in 126, 2 and 15.
    void at(int y, int m, int d) {
        std::tm t{};
        t.tm_year = y - 1900;
        t.tm_mon = m - 1;
        t.tm_mday = d;
        // Noon leaves room on both sides, so a daylight-saving shift of an hour cannot move the
        // moment to another date. The -1 below lets mktime work out whether daylight saving
        // applies.
        t.tm_hour = 12;
        t.tm_isdst = -1;
        mNow = Long(std::mktime(&t));
    }

private:
    Long mNow = 0;
};

std::string Utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// Reads a number stored in the machine's own byte order. The bytes are copied rather than read
// through a cast pointer because the address may not be aligned. Exactly two bytes are copied, so
// v is filled completely only while Int is two bytes wide.
Int GetInt(const char* at) {
    Int v;
    std::memcpy(&v, at, 2);
    return v;
}

// A QwikStep and list that keep what the builder gives them.
struct rSpyStep {
    Int command = 0;
    std::string text;
    bool flag = false;
};
class SpyQwikStep : public IQwikStep {
public:
    void QwikStep_Set_Name(const cStr& name) override { mName = Utf8(name); }
    void QwikStep_Set_Flags(bool first, bool second) override { mFlags = {first, second}; }
    void QwikStep_Add_Command(Int command, Long step) override {
        rSpyStep s;
        s.command = command;
        // Steps count from 1: step 1 goes to the front, and with three steps present step 4 goes
        // to the end. The step must lie between 1 and the current size plus 1, as nothing here
        // checks it.
        mSteps.insert(mSteps.begin() + (step - 1), s);
    }
    void QwikStep_Get_ParmChoices(Long step, Long, std::vector<cStr>& out) override {
        // Command 41 is the one command with choices to offer. For other commands the caller's
        // vector stays as it was passed in.
        if (mSteps[size_t(step - 1)].command == 41) out = {cStr("Schedule"), cStr("Resources")};
    }
    void QwikStep_Set_ParmText(Long step, Long, const cStr& text) override {
        mSteps[size_t(step - 1)].text = Utf8(text);
    }
    void QwikStep_Set_ParmBool(Long step, Long, bool on) override { mSteps[size_t(step - 1)].flag = on; }

    std::string mName;
    std::pair<bool, bool> mFlags;
    std::vector<rSpyStep> mSteps;
};
// Plays both the host and the list it hands out, so whatever document is asked about, the steps
// land in mList, where the test can read them.
class SpyQwikSteps : public IQwikStepList, public IQwikStepHost {
public:
    SpyQwikSteps() { QwikStepHost_Set(this); }
    ~SpyQwikSteps() override { QwikStepHost_Set(nullptr); }
    IQwikStepList* DocumentQwikSteps(cVPlnDB&) override { return this; }
    Long QwikSteps_Count() override { return Long(mList.size()); }
    void QwikSteps_Get_Name(Long position, cStr& out) override {
        out = cStr(mList[size_t(position - 1)]->mName.c_str());
    }
    void QwikSteps_Set_Name(Long position, const cStr& name) override {
        mList[size_t(position - 1)]->mName = Utf8(name);
    }
    std::unique_ptr<IQwikStep> QwikSteps_New() override { return std::make_unique<SpyQwikStep>(); }
    void QwikSteps_Add(std::unique_ptr<IQwikStep> step, Long position) override {
        // The cast holds as long as the step came from QwikSteps_New, which makes a SpyQwikStep.
        // Ownership leaves the incoming pointer here and is taken up again by the unique_ptr built
        // for the insertion.
        auto* spy = static_cast<SpyQwikStep*>(step.release());
        // A position from 1 to the current size inserts before that entry, and any other position
        // appends. With three entries, position 3 goes before the third, while 0 and 4 both go to
        // the end.
        auto at =
            position >= 1 && position <= Long(mList.size()) ? mList.begin() + (position - 1) : mList.end();
        mList.insert(at, std::unique_ptr<SpyQwikStep>(spy));
    }
    // Puts an entry straight into the list without the builder, to stand for a QwikStep that was
    // there beforehand.
    void addNamed(const std::string& name) {
        auto q = std::make_unique<SpyQwikStep>();
        q->mName = name;
        mList.push_back(std::move(q));
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& q : mList) out.push_back(q->mName);
        return out;
    }

    std::vector<std::unique_ptr<SpyQwikStep>> mList;
};

// A new document of the program's own building (with the package's hosts, its view models
// left out), on 15 March 2026.
class BuiltInContentTest : public testing::Test {
protected:
    void SetUp() override {
        // The date has to be set before the build, because the built-in ranges are counted from
        // it.
        mClock.at(2026, 3, 15);
        // The scope has to be alive while BUILD_VPlnDB runs. It ends with SetUp, so it does not
        // cover builds made later in a test body.
        pkgtest::WithoutViewModels scope;
        mDoc = BUILD_VPlnDB(false);
        ASSERT_NE(mDoc, nullptr);
    }
    void TearDown() override {
        // TearDown also runs when SetUp failed, in which case there may be no document to close.
        if (mDoc && wDBMgr) wDBMgr->DBMgr_Close_DB(mDoc);
    }

    cVLT& Points() const { return *mDoc->VPlnDB_BarPointDisTbl(); }
    cVLT& Styles() const { return *mDoc->VPlnDB_BarStyleOrdTbl(); }
    UInt PointLine(Long line) const { return mDoc->VPlnDB_BarPointID_From_BarPointDisTbl_BarPointNum(line); }
    Int Shape(UInt point) const { return mDoc->DB_Get_Int(kBarPointsFile, kBarPointsFile, 1, point); }
    // Zero and negative field values both come back as 0, so a caller needs just one test for a
    // style that names no point.
    UInt StylePoint(UInt style, UInt field) const {
        const Int v = mDoc->DB_Get_Int(kBarStylesFile, kBarStylesFile, field, style);
        return v > 0 ? UInt(v) : 0;
    }
    // Gives the style's kind as a number rather than a yes or no. The built-in styles are expected
    // to give 0 for styles 1 to 10 and 1 for 11 to 14.
    Int Milestone(UInt style) const {
        rBarStyle s;
        mDoc->VPlnDB_Get_BarStyle(style, &s, false, false);
        return s.kind();
    }
    UInt StyleLine(Long line) const {
        // Starts at 0, so that a lookup that writes nothing yields id 0 and not an uninitialised
        // value.
        UInt id = 0;
        Styles().Get_LData(line, &id);
        return id;
    }
    // Every point id a style names is 0 or a record of the bar-point file.
    void ExpectStylesNameRealPoints() const {
        // The six fields form pairs four apart: 1 and 5, 6 and 10, 11 and 15. The first pair holds
        // the start and end points of the scheduled part.
        for (Long line = 1; line <= Styles().mNumLines; ++line)
            for (UInt field : {1u, 5u, 6u, 10u, 11u, 15u}) {
                const UInt point = StylePoint(StyleLine(line), field);
                SCOPED_TRACE(testing::Message() << "style line " << line << " field " << field);
                // Zero is a valid answer, meaning that the style has no point there, so just the
                // nonzero ids are looked up in the point file.
                if (point) {
                    EXPECT_GT(Shape(point), 0);
                }
            }
    }
    cZOVRangeMgr& Ranges() const { return *mDoc->getRangeMgr(); }
    std::string RangeName(Long position) const {
        return Utf8(Ranges().ZOVRangeMgr_GetRange(position)->ZOVRange_Name());
    }

    // As a member, the clock stays installed until after TearDown has closed the document.
    FixedClock mClock;
    cVPlnDB* mDoc = nullptr;
};

}  // namespace

TEST_F(BuiltInContentTest, ANewDocumentHasTheFourteenPointsAfterTheNoPointEntry) {
    EXPECT_EQ(mDoc->DB_File(kBarPointsFile)->File_NumRecords(), 14);
    ASSERT_EQ(Points().mNumLines, 15);
    EXPECT_EQ(PointLine(1), 0);
    // Entry 0 is a filler, so that kinds[k] belongs to point k. Points 13 and 14 are the two with
    // shapes of their own, 6 and 7.
    const Int kinds[15] = {0, 5, 5, 4, 5, 3, 5, 5, 5, 5, 5, 5, 5, 6, 7};
    for (Long k = 1; k <= 14; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Shape(PointLine(k + 1)), kinds[k]);
    }
    char* data = nullptr;
    Long offset = 0, size = 0;
    Int shape = 0;
    mDoc->VPlnDB_Get_BarPoint(PointLine(2), nullptr, nullptr, true, &shape, &data, &offset, &size);
    // The 26 bytes are a two-byte size that counts itself, four two-byte bounds and four vertices
    // of four bytes each: 2 + 8 + 16. The vertices therefore start at offsets 10, 14, 18 and 22.
    ASSERT_EQ(size, 26);
    const char* p = data + offset;
    EXPECT_EQ(GetInt(p), 26);
    EXPECT_EQ(GetInt(p + 2), -10);
    EXPECT_EQ(GetInt(p + 4), -10);
    EXPECT_EQ(GetInt(p + 6), 10);
    EXPECT_EQ(GetInt(p + 8), 10);
    // The first vertex (v, h) = (-10, 0), repeated at the end.
    EXPECT_EQ(GetInt(p + 10), -10);
    EXPECT_EQ(GetInt(p + 12), 0);
    EXPECT_EQ(GetInt(p + 22), -10);
    EXPECT_EQ(GetInt(p + 24), 0);
}

TEST_F(BuiltInContentTest, ReAddingPointsPutsThemAfterTheNoPointEntry) {
    const UInt firstOld = PointLine(2);
    mDoc->VPlnDB_Build_App_BarPoints(false, false, true);
    ASSERT_EQ(Points().mNumLines, 29);
    EXPECT_EQ(PointLine(1), 0);
    EXPECT_EQ(PointLine(16), firstOld);
    const Int kinds[15] = {0, 5, 5, 4, 5, 3, 5, 5, 5, 5, 5, 5, 5, 6, 7};
    std::set<UInt> ids;
    for (Long k = 1; k <= 14; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Shape(PointLine(k + 1)), kinds[k]);
        ids.insert(PointLine(k + 1));
    }
    // Fourteen different ids without the old first one show that new records were made, and not
    // that old ones were listed again.
    EXPECT_EQ(ids.size(), 14u);
    EXPECT_EQ(ids.count(firstOld), 0u);
}

TEST_F(BuiltInContentTest, ANewDocumentHasTheFourteenStyles) {
    ASSERT_EQ(Styles().mNumLines, 14);
    const UInt first = StyleLine(1);
    EXPECT_EQ(mDoc->getDefaultBarStyleId(), Long(first));
    // Style 1's scheduled part starts and ends with the half discs, points 13 and 14.
    EXPECT_EQ(StylePoint(first, 1), PointLine(14));
    EXPECT_EQ(StylePoint(first, 5), PointLine(15));
    EXPECT_EQ(Shape(StylePoint(first, 1)), 6);
    EXPECT_EQ(Shape(StylePoint(first, 5)), 7);
    for (Long n = 1; n <= 14; ++n) {
        SCOPED_TRACE(n);
        const UInt style = StyleLine(n);
        EXPECT_EQ(Milestone(style), n >= 11 ? 1 : 0);
        // The last four styles name no point in fields 11 and 15, and the body appearance of their
        // first part begins with 0.
        if (n >= 11) {
            EXPECT_EQ(StylePoint(style, 11), 0u);
            EXPECT_EQ(StylePoint(style, 15), 0u);
            rBarStyle s;
            mDoc->VPlnDB_Get_BarStyle(style, &s, false, false);
            EXPECT_EQ(GetInt(reinterpret_cast<const char*>(s.parts[0].bodyAppearance)), 0);
        }
    }
    // Style 5 shows the four dates and the activity text.
    rBarStyle s;
    mDoc->VPlnDB_Get_BarStyle(StyleLine(5), &s, false, false);
    ASSERT_EQ(s.numDataDisp, 5);
    rBarDataCell cell;
    // The first cell sits at an offset inside a byte buffer, so it is copied out instead of being
    // read through a cast pointer.
    std::memcpy(&cell, s.dataDisp + s.dataDispOffset, sizeof cell);
    EXPECT_EQ(cell.anchor, 1);
    // The cast reads the offset as a signed byte, so a stored 253 compares as -3.
    EXPECT_EQ(int8_t(cell.hOffset), -3);
    EXPECT_EQ(cell.file, 1);
    EXPECT_EQ(cell.field, 1);
    EXPECT_EQ(GetInt(reinterpret_cast<const char*>(cell.displayFormat)), 3);
    // The first scheduled point of style 1: size 9, pattern 145, outline flag 1, colour 0 92 183.
    mDoc->VPlnDB_Get_BarStyle(StyleLine(1), &s, false, false);
    // The appearance is read as two-byte numbers at byte offsets. Offset 22 holds the second of
    // the three colour values, 92.
    const char* start = reinterpret_cast<const char*>(s.parts[0].startAppearance);
    EXPECT_EQ(GetInt(start), 9);
    EXPECT_EQ(GetInt(start + 2), 145);
    EXPECT_EQ(GetInt(start + 10), 1);
    EXPECT_EQ(GetInt(start + 22), 92);
    ExpectStylesNameRealPoints();
}

// The styles of one run name the points that run made, whatever was deleted before.
TEST_F(BuiltInContentTest, StylesBuiltWithThePointsNameThePointsJustMade) {
    for (Long line : {5, 3}) mDoc->VPlnDB_Delete_BarPoint(PointLine(line));
    ASSERT_EQ(Points().mNumLines, 13);
    mDoc->VPlnDB_Build_App_BarPoints_And_BarStyles(true);
    // The 14 earlier styles stay behind the 14 new ones, so StyleLine(1) is now a new style, and
    // the default has to follow it.
    ASSERT_EQ(Styles().mNumLines, 28);
    const UInt first = StyleLine(1);
    EXPECT_EQ(mDoc->getDefaultBarStyleId(), Long(first));
    // The new points are lines 2 to 15; style 1 names new points 13 and 14.
    EXPECT_EQ(StylePoint(first, 1), PointLine(14));
    EXPECT_EQ(StylePoint(first, 5), PointLine(15));
    // Style 8's revised part names the new diamond (point 4).
    EXPECT_EQ(StylePoint(StyleLine(8), 6), PointLine(5));
    ExpectStylesNameRealPoints();
}

// Styles re-added alone name the newest point of each built-in shape, or none.
TEST_F(BuiltInContentTest, StylesAddedAloneNameTheNewestPointOfTheirShape) {
    const UInt oldHalfDisc = PointLine(14);
    const UInt oldOther = PointLine(15);
    mDoc->VPlnDB_Build_App_BarPoints(false, false, true);
    mDoc->VPlnDB_Delete_BarPoint(PointLine(15));  // the newest "other" half disc
    // With the new and the old point of shape 7 both gone, no point of that shape remains, so
    // field 5 of style 1 must come out as 0. Shape 6 still has two points, and the style has to
    // choose the new one.
    mDoc->VPlnDB_Delete_BarPoint(oldOther);
    mDoc->VPlnDB_Build_App_BarStyles(true);
    const UInt first = StyleLine(1);
    EXPECT_EQ(Shape(StylePoint(first, 1)), 6);
    EXPECT_NE(StylePoint(first, 1), oldHalfDisc);
    EXPECT_EQ(StylePoint(first, 5), 0u);
    ExpectStylesNameRealPoints();
}

TEST_F(BuiltInContentTest, ANewDocumentHasTheBuiltInRanges) {
    // The count is 1 master, 22 named, 48 + 24 months, 4 + 4 years and 2 relative ranges. That
    // puts the named ones at 2 to 23, the months at 24 to 95, the years at 96 to 103 and the
    // relative ones at 104 and 105.
    ASSERT_EQ(Ranges().ZOVRangeMgr_NumRanges(), 105);
    EXPECT_TRUE(Ranges().ZOVRangeMgr_GetRange(1)->ZOVRange_Master());
    EXPECT_EQ(RangeName(1), "Master Range");
    for (Long k = 1; k <= 22; ++k) {
        SCOPED_TRACE(k);
        const cZOVRange* r = Ranges().ZOVRangeMgr_GetRange(k + 1);
        EXPECT_EQ(r->ZOVRange_Kind(), cZOVRange::kNamedRange);
        EXPECT_EQ(r->ZOVRange_NamedRange(), k);
        EXPECT_EQ(r->ZOVRange_InMenu(), k >= 8 && k <= 10);
        EXPECT_EQ(r->ZOVRange_SeparatorAfter(), k == 12 || k == 18);
        EXPECT_FALSE(r->ZOVRange_Master());
        EXPECT_EQ(r->ZOVRange_Scope(), 2);
    }
    EXPECT_EQ(RangeName(8 + 1), "Today");
    // 48 months before March 2026 (from March 2022), 24 from March 2026, 4 years before 2026,
    // 4 from 2026.
    struct Case {
        Long position;
        int month, year;
        bool yearRange, separator;
    } cases[] = {
        {24, 3, 2022, false, false}, {71, 2, 2026, false, false}, {72, 3, 2026, false, false},
        {95, 2, 2028, false, true},  {96, 1, 2022, true, false},  {99, 1, 2025, true, false},
        {100, 1, 2026, true, false}, {103, 1, 2029, true, true},
    };
    // The cases are the first and last position of each group of months or years, so a wrong start
    // or length shows up as a shifted date. For example, 48 months from position 24 end at 71,
    // February 2026.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        const cZOVRange* r = Ranges().ZOVRangeMgr_GetRange(c.position);
        EXPECT_EQ(r->ZOVRange_Kind(), cZOVRange::kCustom);
        EXPECT_FALSE(r->ZOVRange_InMenu());
        EXPECT_EQ(r->ZOVRange_SeparatorAfter(), c.separator);
        const Long first = cDateTime::DateTime_DayNum_From_Date(Int(c.month), 1, Int(c.year));
        // A month ends on its first day plus its length minus 1: for March 2022 that is the 1st +
        // 31 - 1, the 31st. A year range runs from 1 January to 31 December.
        const Long last = c.yearRange ? cDateTime::DateTime_DayNum_From_Date(12, 31, Int(c.year))
                                      : first + cDateTime::DateTime_DayNum_Num_Days_In_Month(first) - 1;
        EXPECT_EQ(r->ZOVRange_CustomStart(), rMoment(first, 0));
        // Minute 1440 is the end of the day, 24 times 60, so the last day belongs to the range in
        // full.
        EXPECT_EQ(r->ZOVRange_CustomFinish(), rMoment(last, 1440));
        const std::string name = RangeName(c.position);
        EXPECT_NE(name.find(std::to_string(c.year)), std::string::npos) << name;
        // The month name must appear for a range of one month and be absent for a whole year,
        // whose name carries just the year.
        EXPECT_EQ(name.find("March") != std::string::npos, !c.yearRange && c.month == 3) << name;
    }
    EXPECT_EQ(RangeName(104), "Today + 14 Days");
    EXPECT_EQ(Ranges().ZOVRangeMgr_GetRange(104)->ZOVRange_DaysAfter(), 14);
    EXPECT_EQ(Ranges().ZOVRangeMgr_GetRange(105)->ZOVRange_DaysAfter(), 90);
    EXPECT_EQ(Ranges().ZOVRangeMgr_GetRange(105)->ZOVRange_Kind(), cZOVRange::kRelativeToToday);
    std::set<std::string> names;
    for (Long i = 1; i <= 105; ++i) names.insert(RangeName(i));
    // With 105 different names, a name identifies a single range.
    EXPECT_EQ(names.size(), 105u);
}

TEST_F(BuiltInContentTest, ReAddingRangesAddsOnlyTheMissingOnes) {
    cBugCapture log;
    // Starts at -1, so that a 0 afterwards proves the builder wrote the count.
    Int added = -1;
    mDoc->VPlnDB_Build_Ranges(true, false, true, &added);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(Ranges().ZOVRangeMgr_NumRanges(), 105);
    EXPECT_TRUE(log.contains("Master Range Existed at Position 1"));

    // A month later, in the same year: one new month, after the last of the future months.
    mClock.at(2026, 4, 15);
    mDoc->VPlnDB_Build_Ranges(true, false, true, &added);
    EXPECT_EQ(added, 1);
    // From April 2026 the months wanted run from April 2022 to March 2028. Of these just March
    // 2028 is missing, and it goes after February 2028 at position 95. March 2022 has dropped out
    // of that span but is still at position 24, as the merge removes nothing.
    ASSERT_EQ(Ranges().ZOVRangeMgr_NumRanges(), 106);
    const cZOVRange* month = Ranges().ZOVRangeMgr_GetRange(96);
    EXPECT_EQ(month->ZOVRange_CustomStart(), rMoment(cDateTime::DateTime_DayNum_From_Date(3, 1, 2028), 0));
    EXPECT_EQ(Ranges().ZOVRangeMgr_GetRange(24)->ZOVRange_CustomStart().day,
              cDateTime::DateTime_DayNum_From_Date(3, 1, 2022));

    // Deleting a named range and re-adding puts it back where it was.
    ASSERT_TRUE(Ranges().ZOVRangeMgr_DeleteRange(5));
    mDoc->VPlnDB_Build_Ranges(true, false, true, &added);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(Ranges().ZOVRangeMgr_GetRange(5)->ZOVRange_NamedRange(), 4);
    // The master range refuses deletion, unlike the named range deleted above.
    EXPECT_FALSE(Ranges().ZOVRangeMgr_DeleteRange(1));
}

TEST_F(BuiltInContentTest, RenamingTakesTheMasterMarkAndAddsAllAgain) {
    Int added = 0;
    mDoc->VPlnDB_Build_Ranges(true, true, false, &added);
    // 22 named, 12 + 24 months, 2 + 4 years, 2 relative; the new master is not counted.
    EXPECT_EQ(added, 66);
    // The list grows by 67 although the count says 66, because of the new master. This call makes
    // 12 past months and 2 past years, where a new document has 48 and 4.
    ASSERT_EQ(Ranges().ZOVRangeMgr_NumRanges(), 105 + 67);
    EXPECT_EQ(RangeName(2), "Old Master Range");
    EXPECT_FALSE(Ranges().ZOVRangeMgr_GetRange(2)->ZOVRange_Master());
    EXPECT_TRUE(Ranges().ZOVRangeMgr_GetRange(1)->ZOVRange_Master());
    // A null argument gives the position of the master range.
    EXPECT_EQ(Ranges().ZOVRangeMgr_Get_Range_Position(nullptr), 1);
}

TEST_F(BuiltInContentTest, QwikStepsGoToTheMacroManager) {
    // Constructing the spy installs it as the host, so this has to come before the build.
    SpyQwikSteps spy;
    Int added = 0;
    mDoc->VPlnDB_Build_QwikSteps(false, true, &added);
    EXPECT_EQ(added, 8);
    ASSERT_EQ(spy.mList.size(), 8u);
    for (size_t m = 0; m < 8; ++m) {
        SCOPED_TRACE(m + 1);
        const SpyQwikStep& q = *spy.mList[m];
        EXPECT_EQ(q.mName, Utf8(cStr(672, Long(m + 1), cStr::kXMLStrings)));
        EXPECT_EQ(q.mFlags, std::make_pair(true, false));
        ASSERT_FALSE(q.mSteps.empty());
        EXPECT_EQ(q.mSteps[0].command, 41);
        EXPECT_EQ(q.mSteps[0].text, "Schedule");
        EXPECT_EQ(q.mSteps[1].command, 21);
    }
    const std::vector<Int> first = {41, 21, 42, 25, 60}, third = {41, 21, 22, 15, 14, 13},
                           seventh = {41, 21, 15, 14, 13};
    // The numbers are indexes from 0, so 0, 2 and 6 stand for QwikSteps 1, 3 and 7. Whole lists
    // are compared, because the order of the commands counts as much as which ones there are.
    for (auto [m, want] : {std::pair{0, first}, std::pair{2, third}, std::pair{6, seventh}}) {
        std::vector<Int> got;
        for (const rSpyStep& s : spy.mList[size_t(m)]->mSteps) got.push_back(s.command);
        EXPECT_EQ(got, want) << m + 1;
    }
    // Index 2 of the first QwikStep is command 42, which takes the range by name. Index 3 of the
    // third is command 15, which takes a yes or no.
    EXPECT_EQ(spy.mList[0]->mSteps[2].text, "Master Range");
    EXPECT_TRUE(spy.mList[2]->mSteps[3].flag);

    // The capture begins after the first build, so the eight messages all come from the second
    // one, one for each QwikStep already in the list.
    cBugCapture log;
    mDoc->VPlnDB_Build_QwikSteps(false, true, &added);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(spy.mList.size(), 8u);
    EXPECT_EQ(log.count(" Existed at Position "), 8u);
}

TEST_F(BuiltInContentTest, AMissingQwikStepLandsAfterThePreviousOne) {
    SpyQwikSteps spy;
    const std::string one = Utf8(cStr(672, 1, cStr::kXMLStrings));
    spy.addNamed("Mine");
    spy.addNamed("Also mine");
    // The first built-in name now stands third, behind two others. The seven missing ones must
    // follow it at indexes 3 to 9, and not go to the front or between the other two.
    spy.addNamed(one);
    Int added = 0;
    mDoc->VPlnDB_Build_QwikSteps(false, true, &added);
    EXPECT_EQ(added, 7);
    const std::vector<std::string> names = spy.names();
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names[2], one);
    EXPECT_EQ(names[3], Utf8(cStr(672, 2, cStr::kXMLStrings)));
    EXPECT_EQ(names[9], Utf8(cStr(672, 8, cStr::kXMLStrings)));
}

TEST_F(BuiltInContentTest, WithoutAQwikStepHostNoneIsBuilt) {
    // Starts at 5, so that a 0 afterwards shows that the builder sets the count even when it has
    // no host to build for.
    Int added = 5;
    mDoc->VPlnDB_Build_QwikSteps(false, true, &added);
    EXPECT_EQ(added, 0);
}

// The schedule view model's outline levels, name column and summary graphs.
class BuiltInScheduleViewTest : public BuiltInContentTest {
protected:
    void SetUp() override {
        // The summary rows are copied through the object stream, which makes their sums by tag.
        RegisterViewModelObjTypes();
        BuiltInContentTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so the document is
        // checked again before it is used.
        ASSERT_NE(mDoc, nullptr);
        mView = new cSchedSRpt;
        const cStr name("Schedule");
        ASSERT_TRUE(mDoc->DB_Add_New_Rpt(mView, &name, kActivitiesFile, 1));
        mDoc->VPlnDB_Set_Key_Files_Flds_Rpts();
        // Adds the column for field 2 of the activities file, the same column whose level table
        // the name-column test looks up.
        mView->SRpt_Add_Dflt_Col(kActivitiesFile, 2, 1);
    }
    cSchedSRpt* mView = nullptr;
};

TEST_F(BuiltInScheduleViewTest, OutlineLevelsAreBuiltWhereMissing) {
    mDoc->VPlnDB_Build_OutLnLvPrpMgr();
    cOutLnLvPrpMgr* levels = mView->VPlnSRpt_OutLnLvPrpMgr();
    struct Case {
        Long level;
        UInt r, g, b;
    } cases[] = {{1, 218, 218, 218}, {2, 207, 207, 255}, {3, 191, 235, 255}, {6, 235, 237, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        cOutLnLvPrp* style = levels->Get_OutLnLvPrp(c.level);
        ASSERT_NE(style, nullptr);
        EXPECT_EQ(style->RecData_BackColor(), cZOVColor(c.r, c.g, c.b, false));
        EXPECT_EQ(style->RecData_LineHth(), 20);
        EXPECT_EQ(style->RecData_BotLineColor(), cZOVColor(128, 128, 128, false));
        EXPECT_EQ(style->RecData_BotLineWidth(), 25);
        EXPECT_EQ(style->RecData_BackMode(), 4);
        EXPECT_EQ(style->RecData_LineMode(), 1);
    }
    // Levels 1 to 6 are the ones built, so a level beyond them has no style.
    EXPECT_EQ(levels->Get_OutLnLvPrp(7), nullptr);

    cOutLnLvPrp* two = levels->Get_OutLnLvPrp(2);
    // Empties level 3 alone. The second build must fill that gap and keep the object at level 2,
    // which is why pointers are compared and not just colours.
    levels->Put_OutLnLvPrp(3, nullptr);
    mDoc->VPlnDB_Build_OutLnLvPrpMgr();
    EXPECT_EQ(levels->Get_OutLnLvPrp(2), two);
    ASSERT_NE(levels->Get_OutLnLvPrp(3), nullptr);
    EXPECT_EQ(levels->Get_OutLnLvPrp(3)->RecData_BackColor(), cZOVColor(191, 235, 255, false));
}

TEST_F(BuiltInScheduleViewTest, TheNameColumnTakesTwelveLevels) {
    mDoc->VPlnDB_Build_AName_ColOLPrpMgr();
    cColOLPrpMgr* table = mView->SRpt_ColOLPrpMgr(kActivitiesFile, 2);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->ColOLPrpMgr_Use());
    ASSERT_EQ(table->mNumLines, 12);
    struct Case {
        Long level;
        Int size;
        Char style;
    } cases[] = {{1, 12, 0}, {2, 11, 0}, {3, 11, 2}, {5, 10, 2}, {6, 9, 0}, {10, 9, 0}, {12, 11, 0}};
    // The sizes go down from 12 at level 1 to 9 at levels 6 to 10 and are back at 11 for level 12,
    // so a table shifted by one line would not match.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        rTInfo t;
        ASSERT_TRUE(table->Get_ColOLPrp(c.level, t));
        EXPECT_EQ(t.size, c.size);
        EXPECT_EQ(t.style, c.style);
    }
    // Building again keeps the column's table and puts twelve more lines first.
    mDoc->VPlnDB_Build_AName_ColOLPrpMgr();
    EXPECT_EQ(mView->SRpt_ColOLPrpMgr(kActivitiesFile, 2), table);
    EXPECT_EQ(table->mNumLines, 24);
}

TEST_F(BuiltInScheduleViewTest, SummaryGraphsAreTheEightRows) {
    mDoc->VPlnDB_Build_SummaryGraphs(true);
    cTimePeriodSummary* summary = mView->SRpt_TimePerSum();
    ASSERT_EQ(summary->TimePerSum_Num_DisLines(), 8);
    struct Case {
        Long line;
        Int label, unit;
        UInt field;
        Int kind;
    } cases[] = {{1, 8, 4, 46, 7}, {2, 7, 3, 46, 7}, {3, 6, 4, 45, 2}, {6, 3, 3, 23, 2}, {8, 1, 3, 46, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        cTimePerSumRow* row = summary->TimePerSum_Dis_Row(c.line);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Utf8(row->mLabels[0]), Utf8(cStr(669, c.label, cStr::kXMLStrings)));
        EXPECT_EQ(row->mUnit, c.unit);
        cTimePerSumSum* sum = row->TimePerSumRow_Sum(1);
        ASSERT_NE(sum, nullptr);
        UInt file = 0, field = 0;
        sum->TimePerSumSum_Get_FileID_FldID(&file, &field);
        EXPECT_EQ(file, 1);
        EXPECT_EQ(field, c.field);
        EXPECT_EQ(sum->mKind, c.kind);
        EXPECT_EQ(sum->mDateKind, 2);
        EXPECT_EQ(sum->mDisplay, 3);
        EXPECT_EQ(sum->mPattern, 145);
        EXPECT_TRUE(sum->mNumFormat.flags[0] && sum->mNumFormat.flags[1] && sum->mNumFormat.flags[3]);
        EXPECT_FALSE(sum->mNumFormat.flags[2] || sum->mNumFormat.flags[4]);
    }
    mDoc->VPlnDB_Build_SummaryGraphs(false);
    EXPECT_EQ(summary->TimePerSum_Num_DisLines(), 16);
    EXPECT_EQ(summary->TimePerSum_Dis_RowID(9), 9);
    mDoc->VPlnDB_Build_SummaryGraphs(true);
    EXPECT_EQ(summary->TimePerSum_Num_DisLines(), 8);
}

TEST_F(BuiltInContentTest, WithoutAScheduleViewModelTheViewBuildersDoNothing) {
    // The fixture builds no view models, so report 1 is missing. The three builders must return
    // without one and must not create it.
    ASSERT_EQ(mDoc->DB_Rpt(1), nullptr);
    mDoc->VPlnDB_Build_OutLnLvPrpMgr();
    mDoc->VPlnDB_Build_AName_ColOLPrpMgr();
    mDoc->VPlnDB_Build_SummaryGraphs(true);
    EXPECT_EQ(mDoc->DB_Rpt(1), nullptr);
}
