/*
 * Tests the page options a report keeps for its print-preview kinds: defaults, stored record,
 * border pixels, and the print settings and header/footer that go with them. The fixture makes a
 * new report on a schedule document; tests change its kind, print object or header/footer and
 * check what it answers. Stream cases write to memory, compare or alter the bytes, and read them
 * into a fresh object. The report has records for kinds 0 to 2, so a kind outside that range has
 * to be refused or replaced before it serves as an index.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/geom/Geometry.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "support/ByteImage.h"
#include "support/LogCapture.h"
#include "viewmodel/print/cPrMgr.h"
#include "viewmodel/report/ReportStandIns.h"

using ZOV::RetainPointer;

namespace {

bool PageOptionsSameRect(const Rect& a, const Rect& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

// report is a plain pointer that the fixture owns and releases in the destructor body. That body
// runs before the members are destroyed, so doc still holds the document while the report goes
// away.
struct PageOptions : testing::Test {
    PageOptions() : doc(NewScheduleDocument()), report(new cStreamSRpt) {
        const cStr name("Schedule");
        cRpt::initializeNewReport(report, &name, doc.get(), 4);
    }
    ~PageOptions() override { DISP_Obj(report); }

    RetainPointer<cVPlnDB> doc;
    cStreamSRpt* report;
};

TEST_F(PageOptions, EachKindHasItsDefaults) {
    // Rectangles are listed top, left, bottom, right, so the margins checked below are 100 at top
    // and bottom and 50 at the sides. Kind 3 has defaults too, but the report cannot be set to it,
    // which is why the loops over the report's records stop at 2.
    struct Case {
        Int kind;
        Int align;
        UInt flags;
        bool frame;
        Int frameWidth;
        Rect gaps;
        bool repeat;
    } cases[] = {
        {0, 0, 0x7003, false, 0, {0, 0, 0, 0}, true},
        {1, -1, 0x7800, true, 500, {100, 50, 50, 50}, false},
        {2, 0, 0x7012, false, 0, {0, 0, 0, 0}, true},
        {3, 0, 0x5000, false, 0, {0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const rPrintPreviewPageOptions o = cSRpt::SRpt_Dflt_PrintPreviewPageOptions(c.kind);
        EXPECT_EQ(o.mPageKind, c.kind);
        EXPECT_EQ(o.mHorizAlign, c.align);
        EXPECT_TRUE(PageOptionsSameRect(o.mMargins, Rect{100, 50, 100, 50}));
        EXPECT_EQ(o.mFrameShown, c.frame);
        EXPECT_EQ(o.mFrameWidth, c.frameWidth);
        EXPECT_TRUE(PageOptionsSameRect(o.mFrameGaps, c.gaps));
        EXPECT_EQ(o.mBlankLinesMin, 0);
        EXPECT_EQ(o.mBlankLinesMax, 0);
        EXPECT_TRUE(o.mFillBlankLines);
        for (bool r : {o.mRepeatLLckCols, o.mRepeatRLckCols, o.mRepeatTopHdgs, o.mRepeatBotHdgs})
            EXPECT_EQ(r, c.repeat);
        EXPECT_EQ(o.mPageFlags, c.flags);
        EXPECT_EQ(o.mPageValueB, 0);
    }
    // Fit to pages: two pages across.
    const UInt across = cSRpt::SRpt_Dflt_PrintPreviewPageOptions(2).mPageFlags & kPageFlag_PagesAcrossMask;
    EXPECT_EQ(across >> kPageFlag_PagesAcrossShift, 2);

    EXPECT_EQ(report->SRpt_PageOptionsType(), 0);
    for (Int k = 0; k < 3; ++k)
        EXPECT_TRUE(report->SRpt_PageOptions(k) == cSRpt::SRpt_Dflt_PrintPreviewPageOptions(k)) << k;
    EXPECT_TRUE(report->SRpt_Curr_PrintPreviewPageOptions() == cSRpt::SRpt_Dflt_PrintPreviewPageOptions(0));

    // A new report's records read back as they are.
    auto w = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(report->Obj_ApndTo_RWBf(w.get()), 0);
    auto r = RetainPointer<cExpRWBf>::Adopt(StreamOver(Written(w.get()), false));
    auto back =
        RetainPointer<cStreamSRpt>::Adopt(static_cast<cStreamSRpt*>(r->RWBf_Get_Obj(new cStreamSRpt)));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->SRpt_PageOptionsType(), 0);
    for (Int k = 0; k < 3; ++k)
        EXPECT_TRUE(back->SRpt_PageOptions(k) == cSRpt::SRpt_Dflt_PrintPreviewPageOptions(k)) << k;
    EXPECT_EQ(
        (back->SRpt_PageOptions(2).mPageFlags & kPageFlag_PagesAcrossMask) >> kPageFlag_PagesAcrossShift, 2);
}

// The record in its stored order: margins left, top, right, bottom; the frame switch and the
// bottom-headings switch twice, the second place winning.
TEST_F(PageOptions, TheRecordReadsBackWithItsFillFlagSet) {
    rPrintPreviewPageOptions o = cSRpt::SRpt_Dflt_PrintPreviewPageOptions(1);
    // Four different sides make a swapped pair visible. This is top 1, left 2, bottom 3, right 4,
    // so the stored order gives 2, 1, 4, 3.
    o.mMargins = Rect{1, 2, 3, 4};
    o.mBlankLinesMin = 5;
    o.mBlankLinesMax = 8;
    o.mFillBlankLines = false;
    o.mRepeatBotHdgs = true;
    o.mPageValueB = 3;
    auto w = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(cSRpt::SRpt_PageOptions_ApndTo_RWBf(w.get(), o), 0);
    const std::vector<char> bytes = Written(w.get());
    ImageBytes expected(false);
    // The frame gaps do not follow the order of the margins: the top gap, the one that is 100,
    // comes first.
    expected.i16(1).i16(-1).i16(2).i16(1).i16(4).i16(3).u8(1).i16(500).i16(100).i16(50).i16(50).i16(50);
    expected.i16(5).i16(8).u8(0).u8(1).u8(0).u8(0).u8(0).u8(1).u8(1).i16(0x7800).i16(3);
    EXPECT_EQ(bytes, expected.bytes());

    // The fill flag was written as false, yet it reads as true for each of these versions. Version
    // 6 also gains the margins switch, but 0x7800 already contains its 0x4000 bit; the older
    // record below is the one where the addition shows.
    struct Case {
        Int version;
        UInt flags;
    } cases[] = {{8, 0x7800}, {7, 0x7800}, {6, 0x7800 | kPageFlag_ShowMargins}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        auto r = RetainPointer<cExpRWBf>::Adopt(StreamOver(bytes, false));
        rPrintPreviewPageOptions back;
        ASSERT_EQ(cSRpt::SRpt_PageOptions_GetFrom_RWBf(r.get(), back, c.version), 0);
        rPrintPreviewPageOptions want = o;
        want.mFillBlankLines = true;
        want.mPageFlags = c.flags;
        EXPECT_TRUE(back == want);
    }
    // Older records lacked the margins switch: it is added on reading.
    ImageBytes old(false);
    // Same 38-byte layout as above, nearly all zero. The flags are 0x0003, and 0x0003 | 0x4000 =
    // 0x4003.
    old.i16(0).i16(0).zeros(8).u8(0).i16(0).zeros(8).i16(0).i16(0).u8(0).zeros(6).i16(0x0003).i16(0);
    auto r = RetainPointer<cExpRWBf>::Adopt(StreamOver(old.bytes(), false));
    rPrintPreviewPageOptions back;
    ASSERT_EQ(cSRpt::SRpt_PageOptions_GetFrom_RWBf(r.get(), back, 5), 0);
    EXPECT_EQ(back.mPageFlags, 0x4003);
    // A cut record fails with the stream's error.
    auto cut =
        RetainPointer<cExpRWBf>::Adopt(StreamOver(std::vector<char>(bytes.begin(), bytes.end() - 1), false));
    // With one byte missing, the last 16-bit value cannot be read in full.
    EXPECT_NE(cSRpt::SRpt_PageOptions_GetFrom_RWBf(cut.get(), back, 8), 0);
}

TEST_F(PageOptions, FrameBorderPixelsPerSide) {
    rPrintPreviewPageOptions o;
    o.mFrameGaps = Rect{100, 200, 0, 50};
    // Sides count 1 top, 2 left, 3 bottom, 4 right; 0 and 5 are no sides and give 0. The result is
    // the gap in pixels plus the frame width, which at 72 per inch is hundredths of a pixel
    // rounded up: 500 gives 5, 501 gives 6, 250 gives 3 and 1 gives 1. Side 3 has a gap of 0 and
    // so shows the frame width by itself.
    struct Case {
        Int side;
        Int width;
        int pixels;
    } cases[] = {
        {0, 500, 0},
        {5, 500, 0},
        {3, 500, 5},
        {3, 501, 6},
        {3, 0, 0},
        {1, 100, PIXELS_FROM_RES_UNITS100(72, 100) + 1},
        {2, 250, PIXELS_FROM_RES_UNITS100(72, 200) + 3},
        {4, 1, PIXELS_FROM_RES_UNITS100(72, 50) + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " " << c.width);
        o.mFrameWidth = c.width;
        EXPECT_EQ(cSRpt::SRpt_Tot_Border_Pixels(o, c.side, 72), c.pixels);
    }
}

TEST_F(PageOptions, TheTiledChartSupportsNoHeaderFooterAndNoCentredScales) {
    struct Case {
        Int kind;
        bool supported;
    } cases[] = {{0, true}, {1, false}, {2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        report->SRpt_Set_PageOptionsType(c.kind);
        EXPECT_EQ(report->SRpt_Curr_PrintPreviewPageOptions_Supports_HeaderFooter(), c.supported);
        EXPECT_EQ(report->SRpt_Center_Scales(), c.supported);
        EXPECT_EQ(report->SRpt_Curr_PrintPreviewPageOptions().mPageKind, c.kind);
    }
    // A kind that does not exist is refused and never indexes past the records.
    testsupport::LogCapture log;
    report->SRpt_Set_PageOptionsType(3);
    // The loop above ended on kind 2, so that is what stays after the refusal. Asking for the
    // record of kind -1 gives the one for kind 0.
    EXPECT_EQ(report->SRpt_PageOptionsType(), 2);
    EXPECT_EQ(report->SRpt_PageOptions(-1).mPageKind, 0);
}

TEST_F(PageOptions, PrintSettingsAreMadeOnlyWhenThePrinterOpens) {
    // Without a print manager the printer does not open.
    cPrMgr* const manager = wPrMgr;
    // The manager is global and has to be put back further down. The checks until then are EXPECT,
    // since a failing ASSERT would leave the test with the pointer still null.
    wPrMgr = nullptr;
    // Filled with ones so that a write by the failing call would be noticed.
    Rect paper{1, 1, 1, 1}, page{1, 1, 1, 1}, inner{1, 1, 1, 1};
    EXPECT_FALSE(report->SRpt_Init_PrintObj());
    EXPECT_FALSE(report->SRpt_Get_Paper_Page_Rects(&paper, &page, &inner));
    EXPECT_EQ(report->SRpt_PrintObj(), nullptr);
    EXPECT_TRUE(PageOptionsSameRect(paper, Rect{1, 1, 1, 1}));
    wPrMgr = manager;

    // Print settings the report already has (read with it) are used at once.
    report->mPrintObj = new cStandInPrintObj;
    EXPECT_TRUE(report->SRpt_Init_PrintObj());
    ASSERT_TRUE(report->SRpt_Get_Paper_Page_Rects(&paper, &page, &inner));
    Rect wantPaper{0, 0, 0, 0}, wantPage{0, 0, 0, 0};
    report->mPrintObj->PrintObj_Page_Useable_Rects(&wantPaper, &wantPage);
    EXPECT_TRUE(PageOptionsSameRect(paper, wantPaper));
    EXPECT_TRUE(PageOptionsSameRect(page, wantPage));
    // The expected inner rectangle lies 100 hundredths of an inch, 72 pixels, inside the paper on
    // each side, whereas the default page options hold 50 at left and right.
    EXPECT_TRUE(PageOptionsSameRect(
        inner, cPrintObj::PrintObj_PageR_From_Margins(wantPaper, wantPage, 72, 72, 100, 100, 100, 100)));
}

TEST_F(PageOptions, TheHeaderFooterIsReplacedByAFreshOne) {
    cHeadFoot* first = report->SRpt_HeadFoot();
    ASSERT_NE(first, nullptr);
    // The marker tells the old object from the new one. Comparing addresses would not do, because
    // the replacement may get the memory just freed, and first may not be used after the deletion.
    static_cast<cStandInHeadFoot*>(first)->mMarker = 9;
    Rect out{1, 1, 1, 1};
    EXPECT_TRUE(report->SRpt_Get_HeadFoot_UsableRect(Rect{0, 0, 100, 100}, Rect{10, 10, 90, 90},
                                                     Rect{20, 20, 80, 80}, &out));
    report->SRpt_Delete_HeaderFooter();
    ASSERT_NE(report->SRpt_HeadFoot(), nullptr);
    EXPECT_EQ(static_cast<cStandInHeadFoot*>(report->SRpt_HeadFoot())->mMarker, 0);

    // Without a header/footer nothing is made, and there is no usable rectangle.
    DISP_Obj(report->mHeadFoot);
    // Cleared right after the release, or the report would go on using a header/footer it no
    // longer holds.
    report->mHeadFoot = nullptr;
    report->SRpt_Delete_HeaderFooter();
    EXPECT_EQ(report->SRpt_HeadFoot(), nullptr);
    EXPECT_FALSE(report->SRpt_Get_HeadFoot_UsableRect(Rect{0, 0, 100, 100}, Rect{10, 10, 90, 90},
                                                      Rect{20, 20, 80, 80}, &out));
    // On failure out is set to zeros, unlike the paper rectangle in the printer test, which keeps
    // its old value.
    EXPECT_TRUE(PageOptionsSameRect(out, Rect{0, 0, 0, 0}));
    // The caller keeps what the factory makes.
    RetainPointer<cHeadFoot> made = RetainPointer<cHeadFoot>::Adopt(report->SRpt_Init_New_HeaderFooter());
    EXPECT_NE(made.get(), nullptr);
    // Making a header/footer does not attach it: the report's own pointer is still null.
    EXPECT_EQ(report->SRpt_HeadFoot(), nullptr);
}

// A stored kind outside 0 to 2 reads as standard pages instead of indexing past the records.
TEST_F(PageOptions, AStoredKindOutsideTheKindsReadsAsStandard) {
    // Stored as 1, so a 0 read back comes from the fallback and not from the value written.
    report->PageOptionsType = 1;
    auto w = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(report->Obj_ApndTo_RWBf(w.get()), 0);
    std::vector<char> bytes = Written(w.get());
    // The parts add up to 64, the first 6 being the object header. The loop puts 7 into six 16-bit
    // values from there on, bytes 64 to 75.
    const size_t at = 6 + 2 + 22 + 4 + 2 + 16 + 8 + 4;
    for (int i = 0; i < 6; ++i) {
        const Int bad = 7;
        std::memcpy(bytes.data() + at + 2 * i, &bad, 2);
    }
    auto r = RetainPointer<cExpRWBf>::Adopt(StreamOver(bytes, false));
    // In place before the read, so that the message about the bad kind is caught.
    testsupport::LogCapture log;
    auto* back = static_cast<cStreamSRpt*>(r->RWBf_Get_Obj(new cStreamSRpt));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->SRpt_PageOptionsType(), 0);
    EXPECT_TRUE(log.contains("print-preview kind"));
    DISP_Obj(back);
}

}  // namespace
