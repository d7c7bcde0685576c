/*
 * Checks that a report's stored record survives writing and reading, and that records of older
 * versions or of the other byte order read as expected. StoredFields turns a report into pairs of
 * name and text and Scramble moves its members off their defaults, so that two snapshots can be
 * compared entry by entry. The fixture's Write and Read carry a report through a memory stream,
 * and Read then binds the result to the fixture's document. Older and foreign records come from
 * ReportImage, and corrupt ones are made by cutting or patching such bytes. The last test sends a
 * report through a document's own stream, which needs a report class registered under its own tag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cVLT.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"
#include "support/ByteImage.h"
#include "support/LogCapture.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/report/ReportImage.h"
#include "viewmodel/report/ReportStandIns.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/scale/cScale.h"

using ZOV::RetainPointer;

namespace {

// Prints top, left, bottom, right. Page margins are stored left first, so the image's words 50,
// 100, 60, 110 print as "100,50,110,60".
std::string Str(const Rect& r) {
    std::ostringstream o;
    o << r.top << ',' << r.left << ',' << r.bottom << ',' << r.right;
    return o.str();
}

// The suffix tells a 16-bit colour ("w") from a narrow one ("n"), so two colours with equal
// components still differ as text when only their depth was lost.
std::string Str(const cZOVColor& c) {
    UInt r = 0, g = 0, b = 0;
    c.GetRGBColor(&r, &g, &b, true);
    std::ostringstream o;
    o << r << ',' << g << ',' << b << (c.Is16Bit() ? "w" : "n");
    return o.str();
}

std::string ReportStreamUtf8(const cStr& s) {
    std::string out;
    s.Str_Get(out);
    return out;
}

// Day first, then the minute: "15000@0" is day 15000 at minute 0, although the record stores the
// minute ahead of the day.
std::string Str(const rMoment& m) { return std::to_string(m.day) + "@" + std::to_string(m.minute); }

std::string Str(const rPrintPreviewPageOptions& p) {
    std::ostringstream o;
    // The five switches from the fill flag on run together as digits. std::hex stays in force
    // after the flags, so mPageValueB is printed in hexadecimal too: 77 reads "4d".
    o << p.mPageKind << ' ' << p.mHorizAlign << ' ' << Str(p.mMargins) << ' ' << p.mFrameShown << ' '
      << p.mFrameWidth << ' ' << Str(p.mFrameGaps) << ' ' << p.mBlankLinesMin << ' ' << p.mBlankLinesMax
      << ' ' << p.mFillBlankLines << p.mRepeatLLckCols << p.mRepeatRLckCols << p.mRepeatTopHdgs
      << p.mRepeatBotHdgs << ' ' << std::hex << p.mPageFlags << ' ' << p.mPageValueB;
    return o.str();
}

std::string Str(const rDateLine& l) {
    std::ostringstream o;
    o << int(l.shown) << ' ' << Str(l.color) << ' ' << l.pattern << ' ' << l.width << ' ' << Str(l.moment)
      << ' ' << l.interval;
    return o.str();
}

// Gives the ids in line order and then the line size, so {3, 1, 2} in two-byte lines reads "3 1 2
// /2". The size is included because equal ids in lines of another width are not the same stored
// table. Lines count from 1 and must hold at least two bytes.
std::string ReportStreamIds(const cVLT* t) {
    if (!t) return "null";
    std::string s;
    for (Long i = 1; i <= t->mNumLines; ++i) {
        UInt id = 0;
        std::memcpy(&id, t->L_Ptr(i), 2);
        s += std::to_string(id) + ' ';
    }
    return s + "/" + std::to_string(t->mSizeLine);
}

// The bytes an object (or a block writer) writes, as text.
template <class Fn>
std::string BytesOf(Fn write) {
    // Adopt takes over the new stream's reference, so the stream is released when this function
    // returns.
    auto s = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    if (write(s.get()) != 0) return "write failed";
    const std::vector<char> b = Written(s.get());
    std::ostringstream o;
    // Where char is signed, a byte such as 0xFF would widen to ffffffff; the mask keeps it at ff.
    for (char c : b) o << std::hex << (unsigned(c) & 0xFF) << ' ';
    return o.str();
}

// For owned objects with no text form here, such as the scale tables and the font map: they count
// as equal when they write the same bytes.
std::string ObjBytes(cObj* obj) {
    if (!obj) return "null";
    return BytesOf([&](cRWBf* s) { return obj->Obj_ApndTo_RWBf(s); });
}

template <class T>
std::string Marker(const T* obj) {
    if (!obj) return "null";
    const auto* standIn = dynamic_cast<const cStandIn<T>*>(obj);
    return standIn ? std::to_string(standIn->mMarker) : "not a stand-in";
}

}  // namespace

// The number and order of entries depend on constants alone, not on the report's contents, so the
// same index names the same member in two snapshots. A newly stored member needs a line here and
// one in Scramble; without them its loss in the stream shows only where written bytes are
// compared.
std::vector<std::pair<std::string, std::string>> cStreamSRpt::StoredFields() const {
    // Needed for the column table further down, whose writer is called on a non-const report while
    // this method is const.
    auto* self = const_cast<cStreamSRpt*>(this);
    std::vector<std::pair<std::string, std::string>> f;
    const auto add = [&f](std::string name, std::string value) {
        f.emplace_back(std::move(name), std::move(value));
    };
    add("mStoredRect1", Str(mStoredRect1));
    add("mStoredRect2", Str(mStoredRect2));
    for (Int i = 0; i < kNumStoredPairs; ++i)
        add("mStoredPairs" + std::to_string(i), std::to_string(mStoredPairs[i]));
    add("mPrintObj", Marker<cPrintObj>(mPrintObj));
    add("PageOptionsType", std::to_string(PageOptionsType));
    for (Int k = 0; k < kNumPrintPreviewKinds; ++k)
        add("PageOptions" + std::to_string(k), Str(PageOptions[k]));
    add("mGridline",
        std::to_string(mGridline.style) + " " + Str(mGridline.color) + " " + std::to_string(mGridline.width));
    for (Int i = 0; i < kNumGridlineFlags; ++i)
        add("mGridlineFlags" + std::to_string(i), std::to_string(mGridlineFlags[i]));
    for (Int i = 0; i < kNumDateLines; ++i) add("mDateLines" + std::to_string(i), Str(mDateLines[i]));
    add("mShowDateLines", std::to_string(mShowDateLines));
    add("mStartMom", Str(mStartMom));
    add("mFinishMom", Str(mFinishMom));
    add("mLowMom", Str(mLowMom));
    add("mNumSchedCols", std::to_string(mNumSchedCols));
    add("mSchedColPos", std::to_string(mSchedColPos));
    add("mNumLLckCols", std::to_string(mNumLLckCols));
    add("mNumRLckCols", std::to_string(mNumRLckCols));
    add("mSchedUnits", std::to_string(mSchedUnits));
    add("mGridlineEvery", std::to_string(mGridlineEvery));
    add("mWeekMode", std::to_string(mWeekMode));
    add("mStartDayOfWeek", std::to_string(mStartDayOfWeek));
    add("mUseAppStartDay", std::to_string(mUseAppStartDay));
    for (Int u = 0; u < kNumGridEntries; ++u)
        add("grid" + std::to_string(u), std::to_string(mGridMode[u]) + " " + std::to_string(mGridCount[u]) +
                                            " " + std::to_string(mGridUnit[u]));
    add("mGridValueA", std::to_string(mGridValueA));
    add("mGridModeB", std::to_string(mGridModeB));
    add("mGridValueB", std::to_string(mGridValueB));
    add("mSnapToGrid", std::to_string(mSnapToGrid));
    add("mGridFlagB", std::to_string(mGridFlagB));
    add("mTopScales", ObjBytes(mTopScales));
    add("mBotScales", ObjBytes(mBotScales));
    for (Int u = 0; u < kNumUnits; ++u)
        add("mSchedColWth" + std::to_string(u), std::to_string(mSchedColWth[u]));
    add("working time", std::to_string(mWrkDayFirst) + " " + std::to_string(mWrkDayLast) + " " +
                            std::to_string(mWrkDaysPerWeek) + " " + std::to_string(mLowDayOffset) + " " +
                            std::to_string(mWrkDayStart) + " " + std::to_string(mWrkDayEnd) + " " +
                            std::to_string(mWrkHoursPerDay) + " " + std::to_string(mLowHourOffset) + " " +
                            std::to_string(mNonWrkPattern));
    add("mNonWrkColor", Str(mNonWrkColor));
    for (Int u = 1; u < kNumUnits; ++u)
        add("unit" + std::to_string(u), std::to_string(mWrkTimeOnly[u]) + std::to_string(mShadeNonWrk[u]));
    add("mTotHthLines", std::to_string(mTotHthLines));
    add("headings", std::to_string(mShowTopHdgs) + std::to_string(mShowBotHdgs) +
                        std::to_string(mBotMirrorsTop) + std::to_string(mHdgFlagD));
    add("mHthTopHdgs", std::to_string(mHthTopHdgs));
    add("mHthBotHdgs", std::to_string(mHthBotHdgs));
    add("mHdgValueC", std::to_string(mHdgValueC));
    add("mRecDisTbl", ReportStreamIds(mRecDisTbl));
    add("mMstrTotHthLines", std::to_string(mMstrTotHthLines));
    // Sharing is told apart from equality: "shown" stands for one table used in both roles, while
    // a separate master table is listed by its ids even if they match the shown ones.
    add("mMstrRecDisTbl", mMstrRecDisTbl == mRecDisTbl ? "shown" : ReportStreamIds(mMstrRecDisTbl));
    // The whole column table goes in as the bytes its own writer produces, so a change in one
    // column shows up in this single entry.
    add("mColTbl", BytesOf([&](cRWBf* s) { return self->SRpt_ColTbl_ApndTo_RWBf(s); }));
    add("mColDisTbl", ReportStreamIds(mColDisTbl));
    add("mViewValueD", std::to_string(mViewValueD));
    add("mEditNotesFlag", std::to_string(mEditNotesFlag));
    add("mViewFlagE", std::to_string(mViewFlagE));
    add("mTimePerSum", Marker<cTimePeriodSummary>(mTimePerSum));
    add("mColSum", Marker<cColumnSummary>(mColSum));
    add("mViewValueF", std::to_string(mViewValueF));
    add("mHeadFoot", Marker<cHeadFoot>(mHeadFoot));
    add("mFontMap", ObjBytes(mFontMap));
    add("mViewColorA", Str(mViewColorA));
    add("mViewValueG", std::to_string(mViewValueG));
    add("mViewColorB", Str(mViewColorB));
    add("mViewValueH", std::to_string(mViewValueH));
    add("mViewEnumI", std::to_string(mViewEnumI));
    // The last two switches are joined without a space, so the text ends in "11" when both are set
    // and in "00" after Scramble.
    const ResourceUsageGraphData& g = mRsrcUsageGraph;
    add("mRsrcUsageGraph", std::to_string(g.mGraphHeight) + " " + std::to_string(g.mShowPercentUsage) + " " +
                               std::to_string(g.mGraphResourceID) + " " +
                               std::to_string(g.mShowAllAssignments) +
                               std::to_string(g.mResourcesBySelection));
    add("mRestorePeriod", std::to_string(mRestorePeriod));
    add("mSavedStartMom", Str(mSavedStartMom));
    add("mSavedFinishMom", Str(mSavedFinishMom));
    add("mViewFlagJ", std::to_string(mViewFlagJ));
    return f;
}

// Meant for one call on a report that initializeNewReport has set up, since the line table and the
// font map must exist already. Several switches are flipped and the line table is appended to, so
// a second call would flip the switches back to their defaults and add the three lines again.
void cStreamSRpt::Scramble() {
    mStoredRect1 = Rect{1, 2, 3, 4};
    mStoredRect2 = Rect{5, 6, 7, 8};
    for (Int i = 0; i < kNumStoredPairs; ++i) mStoredPairs[i] = Int(11 + i);
    // The report owns this object, so the old one is disposed of before the pointer is replaced.
    // The same holds for the two summaries and the header and footer below. Their markers 71 to 74
    // all differ, so objects read back in the wrong order would be noticed.
    DISP_Obj(mPrintObj);
    mPrintObj = new cStandInPrintObj(71);
    PageOptionsType = 2;
    for (Int k = 0; k < kNumPrintPreviewKinds; ++k) {
        rPrintPreviewPageOptions& p = PageOptions[k];
        p.mHorizAlign = 1;
        // The added k makes the page-options records differ from one another, so a record read
        // into the wrong slot shows: the top margin is 10, 11 and 12 for kinds 0, 1 and 2.
        p.mMargins = Rect{Int(10 + k), 20, 30, 40};
        p.mFrameShown = !p.mFrameShown;
        p.mFrameWidth = Int(123 + k);
        p.mFrameGaps = Rect{1, 2, 3, Int(4 + k)};
        p.mBlankLinesMin = 3;
        p.mBlankLinesMax = 9;
        // Cleared to differ from a new report, although the reader brings this flag back as set.
        // Tests that compare after a read therefore set it on the source first.
        p.mFillBlankLines = false;
        p.mRepeatLLckCols = !p.mRepeatLLckCols;
        p.mRepeatRLckCols = !p.mRepeatRLckCols;
        p.mRepeatTopHdgs = !p.mRepeatTopHdgs;
        p.mRepeatBotHdgs = !p.mRepeatBotHdgs;
        p.mPageFlags = UInt(0x1234 + k);
        p.mPageValueB = 77;
    }
    mGridline = rGridlineInfo{3, cZOVColor(1, 2, 3, true), 4};
    for (Int i = 0; i < kNumGridlineFlags; ++i) mGridlineFlags[i] = false;
    for (Int i = 0; i < kNumDateLines; ++i) {
        rDateLine& l = mDateLines[i];
        // Flipped rather than set to a constant, so the value leaves the default whichever way a
        // given date line starts out.
        l.shown = Bool(l.shown ? 0 : 1);
        l.color = cZOVColor(UInt(i), 5, 6, false);
        l.pattern = Int(2 + i);
        l.width = 3;
        l.moment = rMoment(9000 + i, Int(60 + i));
        l.interval = Int(15 + i);
    }
    mShowDateLines = false;
    mStartMom = rMoment(15000, 120);
    mFinishMom = rMoment(15100, 10);
    mLowMom = rMoment(14999, 60);
    mNumSchedCols = 77;
    mSchedColPos = 3;
    mNumLLckCols = 2;
    mNumRLckCols = 1;
    mSchedUnits = 3;
    mGridlineEvery = 4;
    mWeekMode = 2;
    mStartDayOfWeek = 3;
    // Must be off for mWeekMode 2 and mStartDayOfWeek 3 to come back. With the switch on, the
    // reader replaces both with the application's week settings.
    mUseAppStartDay = false;
    for (Int u = 0; u < kNumGridEntries; ++u) {
        mGridMode[u] = 3;
        mGridCount[u] = Int(u + 2);
        // Keeps the unit above 0 for the timeline entries, because a stored 0 comes back there as
        // kGridUnitMinutes and would not match. u % 6 + 1 gives 2 for unit 1, 6 for unit 5 and 1
        // for unit 6.
        mGridUnit[u] = u == 0 ? Int(4) : Int(u % 6 + 1);
    }
    mGridValueA = 20;
    mGridModeB = 3;
    mGridValueB = 12;
    mSnapToGrid = false;
    mGridFlagB = true;
    // The scale tables are compared as written bytes, so they are rebuilt here and the top one
    // gets a further line to set it apart from a new report's.
    SRpt_Build_Scales();
    SRpt_Insert_Top_ScaleLine(MaxL);
    for (Int u = 0; u < kNumUnits; ++u) mSchedColWth[u] = Int(30 + u);
    mWrkDayFirst = 1;
    mWrkDayLast = 5;
    mWrkDaysPerWeek = 4;
    mLowDayOffset = 1;
    mWrkDayStart = 480;
    mWrkDayEnd = 960;
    mWrkHoursPerDay = 7;
    mLowHourOffset = 2;
    mNonWrkPattern = 146;
    mNonWrkColor = cZOVColor(10, 20, 30, false);
    // Entry 0 is skipped, as in StoredFields: the record holds these two switches for units 1 to
    // 6.
    for (Int u = 1; u < kNumUnits; ++u) {
        mWrkTimeOnly[u] = true;
        mShadeNonWrk[u] = u % 2 == 0;
    }
    mTotHthLines = 1234;
    mShowTopHdgs = false;
    mShowBotHdgs = false;
    mBotMirrorsTop = true;
    mHdgFlagD = false;
    mHthTopHdgs = 41;
    mHthBotHdgs = 42;
    mHdgValueC = 501;
    // A filtered view: three shown lines and a separate master table of four.
    for (UInt id : {5, 3, 9}) mRecDisTbl->Put_LDataPtr(0, &id);
    // Four ids in another order than the three shown ones, so a reader that swapped the two tables
    // or took one for both would be caught. Its height, set below, must not be NilL, since that
    // value stands for having no separate master table.
    auto* master = new cDynVLT(2);
    for (UInt id : {3, 5, 9, 7}) master->Put_LDataPtr(0, &id);
    mMstrRecDisTbl = master;
    mMstrTotHthLines = 72;
    mViewValueD = 11;
    mEditNotesFlag = false;
    mViewFlagE = false;
    DISP_Obj(mTimePerSum);
    mTimePerSum = new cStandInTimePerSum(72);
    DISP_Obj(mColSum);
    mColSum = new cStandInColSum(73);
    mViewValueF = 5;
    DISP_Obj(mHeadFoot);
    mHeadFoot = new cStandInHeadFoot(74);
    mFontMap->FontMap_Set_DfltFont(Int(mFontMap->FontMap_DfltFontNum() + 1));
    mViewColorA = cZOVColor(1, 1, 1, false);
    mViewValueG = 7;
    mViewColorB = cZOVColor(2, 2, 2, true);
    mViewValueH = 8;
    mViewEnumI = 3;
    mRsrcUsageGraph.mGraphHeight = 110;
    mRsrcUsageGraph.mShowPercentUsage = true;
    mRsrcUsageGraph.mGraphResourceID = 6;
    mRsrcUsageGraph.mShowAllAssignments = false;
    mRsrcUsageGraph.mResourcesBySelection = false;
    mRestorePeriod = false;
    mSavedStartMom = rMoment(15010, 30);
    mSavedFinishMom = rMoment(15020, 40);
    mViewFlagJ = true;
}

namespace {

// A report over a new document's activities with two columns, as the factory leaves it.
struct StreamFixture : testing::Test {
    // NewReport uses doc, which is ready by then because members are set up before the
    // constructor's body runs.
    StreamFixture() : doc(NewScheduleDocument()) { report = NewReport(); }
    // The destructor's body runs before the members are released, so the report goes while its
    // document still exists.
    ~StreamFixture() override { DISP_Obj(report); }

    // The caller owns the returned report: the fixture disposes of its own one, and tests adopt
    // the others.
    cStreamSRpt* NewReport() {
        auto* r = new cStreamSRpt;
        const cStr name("Schedule");
        cRpt::initializeNewReport(r, &name, doc.get(), kActivitiesFile);
        return r;
    }

    static std::vector<char> Write(cSRpt* r) {
        auto s = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be
        // used in a function that returns one.
        EXPECT_EQ(r->Obj_ApndTo_RWBf(s.get()), 0);
        return Written(s.get());
    }

    // The record read into a new report; null when the read fails (err tells why).
    RetainPointer<cStreamSRpt> Read(const std::vector<char>& bytes, bool withVersion, Int* err = nullptr) {
        // withVersion says that the bytes open with a version record of their own, as the
        // hand-made images do. Bytes from Write have none and are passed with false.
        auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(bytes, withVersion));
        auto* r = new cStreamSRpt;
        cObj* read = s->RWBf_Get_Obj(r);
        if (err) *err = read ? 0 : s->RWBf_Last_Err();
        // Binding has to follow the read, because the columns' display formats are brought into
        // this machine's order only once the document's fields are known.
        if (read) r->Rpt_Set_DB(s.get(), doc.get());
        // A failed read passes a null pointer through the cast, so the result tests as false and
        // callers can check it directly.
        return RetainPointer<cStreamSRpt>::Adopt(static_cast<cStreamSRpt*>(read));
    }

    RetainPointer<cVPlnDB> doc;
    cStreamSRpt* report = nullptr;
};

TEST_F(StreamFixture, ARecordReadBackHoldsEveryField) {
    // Gives the column table and the column display list contents that a new report lacks.
    // Scramble does not touch either, so without this step the comparison with the defaults below
    // would fail for them.
    for (UInt fld : {2, 3}) report->SRpt_Add_Dflt_Col(kActivitiesFile, fld, MaxI);
    RetainPointer<cStreamSRpt> fresh = RetainPointer<cStreamSRpt>::Adopt(NewReport());
    report->Scramble();
    const auto before = report->StoredFields();
    const auto defaults = fresh->StoredFields();
    ASSERT_EQ(before.size(), defaults.size());
    // Every field differs from a new report's, so none can be lost unseen.
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_NE(before[i].second, defaults[i].second) << before[i].first;

    const std::vector<char> bytes = Write(report);
    EXPECT_EQ(report->SRpt_Version(), 8);
    Int err = -1;
    RetainPointer<cStreamSRpt> back = Read(bytes, false, &err);
    ASSERT_EQ(err, 0);
    ASSERT_TRUE(back);
    // The fill flag of every page-options record reads as set.
    for (Int k = 0; k < kNumPrintPreviewKinds; ++k) {
        EXPECT_TRUE(back->PageOptions[k].mFillBlankLines);
        report->PageOptions[k].mFillBlankLines = true;
    }
    // Taken again after the fill flags were changed above; the earlier snapshot still has them
    // cleared.
    const auto expected = report->StoredFields();
    const auto got = back->StoredFields();
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].second, expected[i].second) << got[i].first;
    EXPECT_EQ(ReportStreamUtf8(back->Rpt_Name()), "Schedule");
    EXPECT_EQ(back->Rpt_FileID(), kActivitiesFile);
    // Summaries know their report again.
    EXPECT_EQ(back->SRpt_ColSum()->ColSum_SRpt(), back.get());
    EXPECT_EQ(back->SRpt_TimePerSum()->TimePerSum_SRpt(), back.get());
    // Writing both reports once more also covers stored parts that StoredFields leaves out, such
    // as the name and the file ID.
    EXPECT_EQ(Write(back.get()), Write(report));
}

// The writer's layout up to the page options: the print-preview kind stands six times.
TEST_F(StreamFixture, TheCurrentPreviewKindIsWrittenSixTimes) {
    report->PageOptionsType = 2;
    const std::vector<char> bytes = Write(report);
    // Header 6, cRpt version 2, name 2 + 4 + 16, two ids 4; version 2, rectangles 16, pairs 8,
    // print-settings presence 4.
    const size_t at = 6 + 2 + 22 + 4 + 2 + 16 + 8 + 4;
    // The sum is 64, so the six kinds fill bytes 64 to 75 and the first page-options record begins
    // at 76. This holds only while the report has no print settings, as their record would stand
    // right after the presence word.
    ASSERT_GT(bytes.size(), at + 14);
    for (int i = 0; i < 6; ++i) {
        Int v = 0;
        // The stream was written in this machine's byte order, so the two bytes can be copied
        // without swapping.
        std::memcpy(&v, bytes.data() + at + 2 * i, 2);
        EXPECT_EQ(v, 2) << i;
    }
    Int kind = 0;
    std::memcpy(&kind, bytes.data() + at + 12, 2);
    EXPECT_EQ(kind, 0);  // the first page-options record, kind 0
}

TEST_F(StreamFixture, WithoutASeparateMasterTableNoneIsStored) {
    for (UInt id : {4, 8}) report->SRpt_RecDisTbl()->Put_LDataPtr(0, &id);
    RetainPointer<cStreamSRpt> back = Read(Write(report), false);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->SRpt_MstrRecDisTbl(), back->SRpt_RecDisTbl());
    // NilL in place of a height is what tells the reader that no master table follows.
    EXPECT_EQ(back->SRpt_MstrTotHthLines(), NilL);
    EXPECT_EQ(back->SRpt_RecDisTbl_NumLines(), 2);
    EXPECT_EQ(back->SRpt_RecDisTbl_RecID(2), 8);
}

TEST_F(StreamFixture, ACopyIsMadeThroughTheStream) {
    report->Scramble();
    auto copy = RetainPointer<cStreamSRpt>::Adopt(static_cast<cStreamSRpt*>(report->Clone()));
    ASSERT_TRUE(copy);
    // The copy went through a read, which sets the fill flags, so the source is brought into line
    // before the comparison.
    for (Int k = 0; k < kNumPrintPreviewKinds; ++k) report->PageOptions[k].mFillBlankLines = true;
    EXPECT_EQ(copy->StoredFields(), report->StoredFields());
}

// ---- Hand-made images ----

// A bar field whose display format converts as two 16-bit words.
UInt TwoWordField(cVPlnDB* doc) {
    // Starts at 1 because 0 means "no column" in ReportImageLayout and serves here as the result
    // when no field fits. The image stores the words 0x0102 and 0x0304, which come out right only
    // for a field whose format is swapped as two words.
    for (UInt fld = 1; fld < 200; ++fld) {
        cFld* f = doc->DB_Fld(kBarsFile, fld);
        char fmt[64] = {};
        if (f && std::strcmp(f->Fld_Disp_SwapStr(fmt), "ii") == 0) return fld;
    }
    return 0;
}

TEST_F(StreamFixture, ReadsAVersion8RecordOfTheOtherByteOrder) {
    ReportImageLayout layout;
    layout.columnField = TwoWordField(doc.get());
    // With 0 the image would leave the column out, and the checks on column 1 at the end would
    // have nothing to look at.
    ASSERT_NE(layout.columnField, 0);
    Int err = -1;
    RetainPointer<cStreamSRpt> r = Read(ReportImage(layout).bytes(), true, &err);
    ASSERT_EQ(err, 0);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Rpt_ID(), 3);
    EXPECT_EQ(Str(r->mStoredRect1), "1,2,3,4");
    EXPECT_EQ(Str(r->mStoredRect2), "5,6,7,8");
    EXPECT_EQ(r->mStoredPairs[3], 24);
    EXPECT_EQ(r->mPrintObj, nullptr);
    // Six kinds were stored; the last one counts and everything after them lines up.
    EXPECT_EQ(r->SRpt_PageOptionsType(), 2);
    for (Int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const rPrintPreviewPageOptions& p = r->PageOptions[k];
        EXPECT_EQ(p.mPageKind, k);
        EXPECT_EQ(Str(p.mMargins), "100,50,110,60");
        EXPECT_TRUE(p.mFrameShown);  // its second place wins
        EXPECT_EQ(Str(p.mFrameGaps), "10,11,12,13");
        EXPECT_TRUE(p.mFillBlankLines);
        EXPECT_TRUE(p.mRepeatBotHdgs);
        EXPECT_EQ(p.mPageFlags, 0x1000 + k);
        EXPECT_EQ(p.mPageValueB, 9);
    }
    for (Int n = 0; n < kNumDateLines; ++n) {
        SCOPED_TRACE(n);
        // The day differs per line, so a reader that took a wrong number of bytes for one date
        // line would miss the value of the next.
        EXPECT_EQ(r->SRpt_DateLine(n).moment.day, 9000 + n);
        EXPECT_EQ(r->SRpt_DateLine(n).width, 1 + n % 3);
    }
    EXPECT_FALSE(r->SRpt_ShowDateLines());
    EXPECT_EQ(Str(r->SRpt_StartMom()), "15000@0");
    EXPECT_EQ(r->SRpt_NumSchedCols(), NilL);
    EXPECT_EQ(r->SRpt_SchedUnits(), 3);
    // Weeks follow the application's start day.
    EXPECT_EQ(r->mWeekMode, 1);
    EXPECT_EQ(r->mStartDayOfWeek, cDateTime::mStartDayOfWeek);
    // A stored grid unit of 0 reads as minutes for the timeline units, not for entry 0.
    EXPECT_EQ(r->SRpt_GridUnit(0), 0);
    for (Int u = 1; u <= 6; ++u) EXPECT_EQ(r->SRpt_GridUnit(u), kGridUnitMinutes) << u;
    // Widths are stored as 20 + u, so unit 6 has 26.
    EXPECT_EQ(r->SRpt_Sched_ColWth(6), 26);
    EXPECT_TRUE(r->SRpt_ShadeNonWrk(2));
    EXPECT_EQ(r->SRpt_HthTopHdgs(), 30);
    EXPECT_EQ(ReportStreamIds(r->SRpt_RecDisTbl()), "3 1 2 /2");
    EXPECT_EQ(r->SRpt_MstrRecDisTbl(), r->SRpt_RecDisTbl());
    EXPECT_EQ(ReportStreamUtf8(r->SRpt_FontMap()->FontMap_DfltFontName()), "Helvetica");
    EXPECT_EQ(r->mViewEnumI, 2);
    EXPECT_EQ(r->mRsrcUsageGraph.mGraphHeight, 40);
    EXPECT_EQ(r->mRsrcUsageGraph.mGraphResourceID, 12);
    EXPECT_FALSE(r->mRsrcUsageGraph.mShowAllAssignments);
    EXPECT_TRUE(r->mRsrcUsageGraph.mShowPercentUsage);
    EXPECT_EQ(Str(r->mSavedFinishMom), "15002@45");
    EXPECT_TRUE(r->mViewFlagJ);
    // Bound to the document, the column's display format is in this machine's order.
    const rColTL* c = r->SRpt_ColID_ColPtr(1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->mFldDisp.Word(0), 0x0102);
    EXPECT_EQ(c->mFldDisp.Word(1), 0x0304);
    EXPECT_EQ(c->mWidth, 80);
}

TEST_F(StreamFixture, ReadsAVersion7Record) {
    ReportImageLayout layout;
    layout.version = 7;
    layout.big = false;
    RetainPointer<cStreamSRpt> r = Read(ReportImage(layout).bytes(), true);
    ASSERT_TRUE(r);
    // The image holds 1 to 8 in this place too, yet both rectangles read as zero here. The checks
    // that follow show that the fields after them still line up.
    EXPECT_EQ(Str(r->mStoredRect1), "0,0,0,0");
    EXPECT_EQ(Str(r->mStoredRect2), "0,0,0,0");
    // One byte after every date line is passed over.
    for (Int n = 0; n < kNumDateLines; ++n) EXPECT_EQ(r->SRpt_DateLine(n).moment.day, 9000 + n) << n;
    // The stored week mode is 2; a version 7 record already carries the start-day switch, which is
    // set here and overrides it.
    EXPECT_EQ(r->mWeekMode, 1);
    // The flags come back as stored from version 7 on. A version 6 record gets 0x4000 added, so
    // 0x1001 becomes 0x5001.
    for (Int k = 0; k < 3; ++k) EXPECT_EQ(r->PageOptions[k].mPageFlags, 0x1000 + k);
    // The record ends after the font map: the newer members keep their defaults.
    EXPECT_EQ(r->mViewEnumI, 1);
    EXPECT_EQ(r->mRsrcUsageGraph.mGraphHeight, 55);
    EXPECT_FALSE(r->mRsrcUsageGraph.mShowPercentUsage);
    EXPECT_TRUE(r->mRsrcUsageGraph.mResourcesBySelection);
    EXPECT_EQ(Str(r->mViewColorB), Str(cZOVColor(237, 243, 254, false)));
    EXPECT_TRUE(r->SRpt_ShowDateLines() == false);
}

TEST_F(StreamFixture, ReadsAVersion6Record) {
    ReportImageLayout layout;
    layout.version = 6;
    RetainPointer<cStreamSRpt> r = Read(ReportImage(layout).bytes(), true);
    ASSERT_TRUE(r);
    // The margins switch is added to every page-options record.
    for (Int k = 0; k < 3; ++k) EXPECT_EQ(r->PageOptions[k].mPageFlags, 0x5000 + k) << k;
    // One date line in the older order; the others keep their defaults, as does the shown switch.
    const rDateLine& first = r->SRpt_DateLine(0);
    // The older order is minute 300, day 9000, interval 30, width 2, pattern 4, then colour and
    // shown switch. The newer one begins with the switch and the colour and puts the interval
    // last.
    EXPECT_EQ(Str(first.moment), "9000@300");
    EXPECT_EQ(first.interval, 30);
    EXPECT_EQ(first.width, 2);
    EXPECT_EQ(first.pattern, 4);
    EXPECT_EQ(first.shown, 1);
    RetainPointer<cStreamSRpt> fresh = RetainPointer<cStreamSRpt>::Adopt(NewReport());
    for (Int n = 1; n < kNumDateLines; ++n)
        EXPECT_EQ(Str(r->SRpt_DateLine(n)), Str(fresh->SRpt_DateLine(n))) << n;
    // The byte after the old date line is 0. Had it been taken for this switch instead of being
    // dropped, the date lines would be hidden.
    EXPECT_TRUE(r->SRpt_ShowDateLines());
    // No start-day switch: the stored week settings stand.
    EXPECT_FALSE(r->mUseAppStartDay);
    EXPECT_EQ(r->mWeekMode, 2);
    EXPECT_EQ(r->mStartDayOfWeek, 5);
    EXPECT_EQ(r->SRpt_SchedUnits(), 3);
    EXPECT_EQ(r->mViewEnumI, 1);
}

TEST_F(StreamFixture, ASeparateMasterTableIsReadAfterItsHeight) {
    ReportImageLayout layout;
    // One shown line against two master lines, so the two tables cannot be mistaken for each
    // other.
    layout.lines = {2};
    layout.masterHeight = 36;
    layout.master = {1, 2};
    RetainPointer<cStreamSRpt> r = Read(ReportImage(layout).bytes(), true);
    ASSERT_TRUE(r);
    EXPECT_NE(r->SRpt_MstrRecDisTbl(), r->SRpt_RecDisTbl());
    EXPECT_EQ(ReportStreamIds(r->SRpt_MstrRecDisTbl()), "1 2 /2");
    EXPECT_EQ(r->SRpt_MstrTotHthLines(), 36);
    EXPECT_EQ(ReportStreamIds(r->SRpt_RecDisTbl()), "2 /2");
}

// Every cut of a record fails with an error; so do counts beyond the data or outside their
// domain, without a crash or a large allocation.
TEST_F(StreamFixture, RefusesTruncatedAndCorruptRecords) {
    ReportImageLayout layout;
    // Puts a column record into the image, so that the cuts below fall inside one as well and the
    // column count can be patched.
    layout.columnField = TwoWordField(doc.get());
    const std::vector<char> whole = ReportImage(layout).bytes();
    {
        testsupport::LogCapture log;
        // Tries each length from 28 up to one byte short of the whole record.
        for (size_t n = 28; n < whole.size(); ++n) {
            SCOPED_TRACE(n);
            Int err = 0;
            EXPECT_FALSE(Read(std::vector<char>(whole.begin(), whole.begin() + long(n)), true, &err));
            EXPECT_NE(err, 0);
        }
    }

    // Stored values found by their distinct neighbourhood in the image (its first place) and
    // replaced.
    const auto patch = [](std::vector<char> b, const ImageBytes& marker, const ImageBytes& with) {
        // Changes the first match only, so a marker needs enough neighbours to be found in the
        // right place. The version 8 is searched for together with the file ID 4 before it, as an
        // 8 alone could match elsewhere.
        const auto& m = marker.bytes();
        auto at = std::search(b.begin(), b.end(), m.begin(), m.end());
        EXPECT_NE(at, b.end());
        // Returning the bytes unchanged makes the caller fail as well, since the intact record
        // reads without error.
        if (at == b.end()) return b;
        // Erasing and inserting, rather than overwriting, allows a replacement of another length.
        // The case with eight scales needs this: its table has 8 * 4 = 32 bytes of data and a
        // scale record after them.
        at = b.erase(at, at + long(m.size()));
        b.insert(at, with.bytes().begin(), with.bytes().end());
        return b;
    };
    // The markers must be in the byte order of the image, which is big-endian by default in
    // ReportImageLayout.
    const auto be = [] { return ImageBytes(true); };
    struct Case {
        const char* name;
        ImageBytes marker, with;
        // The error code expected, or 0 when whichever error comes is accepted.
        Int err;
    } cases[] = {
        {"unknown version", be().i16(4).i16(8), be().i16(4).i16(9), RWBf_Err_BadCount},
        {"version 0", be().i16(4).i16(8), be().i16(4).i16(0), RWBf_Err_BadCount},
        {"huge line count", be().header(10).i32(3).i16(2), be().header(10).i32(0x7FFFFFFF).i16(2),
         RWBf_Err_BadCount},
        {"negative line count", be().header(10).i32(3).i16(2), be().header(10).i32(-1).i16(2),
         RWBf_Err_BadCount},
        {"lines of 4 bytes", be().header(10).i32(3).i16(2).i32(6), be().header(10).i32(1).i16(4).i32(4),
         RWBf_Err_BadCount},
        {"huge column count", be().i16(2).i32(1).i16(1), be().i16(2).i32(0x7FFFFFF).i16(1),
         RWBf_Err_BadCount},
        {"huge font count", be().i16(0).i32(0).i16(0).i16(65535),
         be().i16(0).i32(0x7FFFFFFF).i16(0).i16(65535), RWBf_Err_BadCount},
        {"negative locked columns", be().i32(NilL).i16(2).i16(1), be().i32(NilL).i16(2).i16(-1),
         RWBf_Err_BadCount},
        {"negative timeline columns", be().i32(NilL).i16(2).i16(1), be().i32(-5).i16(2).i16(1),
         RWBf_Err_BadCount},
        // Eight units' scales, the last one present.
        {"a scale table of too many units", be().header(10).i32(0).i16(4).i32(0),
         be().header(10)
             .i32(8)
             .i16(4)
             .i32(32)
             .zeros(28)
             .i32(1)
             .header(cScale::kObjectType)
             .i16(1)
             .i16(1)
             .i32(0),
         RWBf_Err_BadCount},
        // The column table then stands where the master table should: any error will do.
        {"a master table that is not there", be().i32(NilL).i16(2).i32(1), be().i32(40).i16(2).i32(1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        Int err = 0;
        // patch takes its bytes by value, so each case starts from the intact record.
        EXPECT_FALSE(Read(patch(whole, c.marker, c.with), true, &err));
        if (c.err)
            EXPECT_EQ(err, c.err);
        else
            EXPECT_NE(err, 0);
    }
}

// A presence word whose object record cannot be read fails the read instead of passing.
TEST_F(StreamFixture, AnOwnedObjectThatCannotBeReadFailsTheRead) {
    // Gives the report a print object, so that its record follows the presence word.
    report->Scramble();
    std::vector<char> bytes = Write(report);
    // The print settings' stand-in record follows the rectangles and pairs; cut inside it.
    const size_t at = 6 + 2 + 22 + 4 + 2 + 16 + 8 + 4;
    bytes.resize(at + 8);
    Int err = 0;
    EXPECT_FALSE(Read(bytes, false, &err));
    EXPECT_NE(err, 0);
}

}  // namespace

namespace {

// A report class the factory knows, as the view models are known by their own tags.
class cDocStreamSRpt : public cStreamSRpt {
public:
    static constexpr Int kObjectType = 9118;
    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cDocStreamSRpt; }
};

// The document writes its reports into its own object stream and binds them after reading.
TEST(ReportInDocument, TheDocumentsStreamCarriesItsReport) {
    // Must come before Clone, whose reading side looks the class up by its tag.
    RegisterObjType<cDocStreamSRpt>();
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    auto* report = new cDocStreamSRpt;
    const cStr name("Schedule");
    cRpt::initializeNewReport(report, &name, doc.get(), kActivitiesFile);
    report->SRpt_Add_Dflt_Col(kActivitiesFile, 2, MaxI);
    report->Scramble();
    for (Int k = 0; k < kNumPrintPreviewKinds; ++k) report->PageOptions[k].mFillBlankLines = true;
    // The document holds the report from here on, which is why the test does not dispose of it.
    // The result 1 is the number under which the copy is asked for its report below.
    ASSERT_EQ(doc->DB_Add_Rpt(report, 1), 1u);

    auto copy = RetainPointer<cVPlnDB>::Adopt(static_cast<cVPlnDB*>(doc->Clone()));
    ASSERT_TRUE(copy);
    // The cast checks that the registered class was made, and StoredFields below needs that class.
    auto* back = dynamic_cast<cDocStreamSRpt*>(copy->DB_Rpt(1));
    ASSERT_NE(back, nullptr);
    // The report must be bound to the copied document and not to the one it was written from.
    EXPECT_EQ(back->Rpt_DB(), copy.get());
    EXPECT_EQ(back->Rpt_ID(), 1);
    EXPECT_EQ(back->StoredFields(), report->StoredFields());
}

}  // namespace
