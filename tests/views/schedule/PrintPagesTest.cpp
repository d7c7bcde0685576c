// The printed pages of the schedule view: which page items each page draws, the stamps' texts,
// the order pages print in, the item-scrap head, fitting, and a whole print job into a PDF file
// read back with the poppler tools.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "core/geom/Geometry.h"
#include "core/mem/cHdl.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/thread/TimeDuration.h"
#include "core/undo/cCmnd.h"
#include "database/db/rValue.h"
#include "database/file/cFileObj.h"
#include "database/host/IFilePkg.h"
#include "document/cVPlnDB.h"
#include "document/commands/SizeCmds.h"
#include "document/items/rSchdlItem.h"
#include "support/GanttFixture.h"
#include "support/PdfPrintScope.h"
#include "support/PopplerTools.h"
#include "support/TempDir.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/print/IPrintPort.h"
#include "viewmodel/print/cHeadFoot.h"
#include "viewmodel/print/cPDFPrintPort.h"
#include "viewmodel/print/cPrMgr.h"
#include "viewmodel/print/rPrintPreviewPageOptions.h"
#include "viewmodel/text/ItemDefaults.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/clip/ScrapHeads.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/print/PageItems.h"

namespace {

std::string PrintPagesTest_U8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

struct PrintPagesTest_Fixture : GanttFixture {
    explicit PrintPagesTest_Fixture(Long rows = 120)
        : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
        BuildMany(rows);
        // The schedule's present moment, which date and time stamps show: 14 March 2026, 9:30,
        // kept there (no update interval) while pages are laid out.
        report->SRpt_Update_SchedMom(rMoment(cDateTime::DateTime_DayNum_From_Date(3, 14, 2026), 570));
        report->SRpt_DateLine(0).interval = NilI;
    }

    // A page text item (stamp kind 0: an ordinary one) at its place in the page frame, joined
    // to the current page option kind's items.
    UInt AddPageText(Int stamp, UInt bits, Int first, Int last, Rect at, const char* text = "WWWWWWWW") {
        // The id comes first because the writes below address the record by it. The item joins the
        // report last, when its struct, place and text are stored.
        const UInt id = doc->DB_File(kTextBlocksFile)->File_New_RecID();
        rTxtItem item;
        GET_DFLT_TxtItem(&item);
        // The header's position holds the size here, not the place: a rectangle of {744, 120, 766,
        // 260} gives v = 22 and h = 140. The place, left 120 and top 744, goes into field 1
        // further down.
        item.header.position.v = Int(at.bottom - at.top);
        item.header.position.h = Int(at.right - at.left);
        item.header.placement = kPgItem_Placement;
        // The page range. With kPgItem_OnePage as first, last names the page, so 3 means page 3;
        // with kPgItem_AllPages the tests pass 0 as last; otherwise 2 and 3 mean pages 2 to 3.
        item.header.value50 = first;
        item.header.value52 = last;
        item.value84 = stamp;
        item.value86 = Int(bits);
        doc->DB_Put_Value(kTextBlocksFile, 4, id, rValue(&item, 0, sizeof item));
        doc->DB_Set_Long(kTextBlocksFile, 1, id, PgItem_Long_From_Pos(at.left, at.top));
        const cStr s(text);
        doc->DB_Put_ValueStr(kTextBlocksFile, 5, id, nullptr, &s);
        // The item joins the option kind that is current now, so a test that wants another kind
        // has to set it before it adds items.
        report->VPlnSRpt_Add_PgItm(Int(kTextBlocksFile), id);
        return id;
    }
    // Runs the validation step of a print job for its pagination and drops the four results. Call
    // it before reading the page count or drawing a page, and again after adding items that are to
    // be printed. A failed ASSERT leaves this helper but not the test that called it.
    void Paginate() {
        Long flags = 0;
        Int steps = 0, collection = 0, index = 0;
        ASSERT_TRUE(editor->Util_PrJob_VDate(&flags, &steps, &collection, &index));
    }
    // Dark pixels in the rectangle (page-frame coordinates) after drawing the page.
    long DarkOnPage(Int page, Rect frameRect) {
        // Large enough for a letter sheet at one pixel per point, 612 by 792.
        viewstest::Canvas canvas(820, 820);
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so don't
        // compile in a function that returns a long.
        EXPECT_TRUE(editor->Util_PrJob_Draw_Page(canvas.ctx(), page, nullptr, false));
        canvas.take();
        return Dark(canvas, Shifted(frameRect));
    }
    // The paper rectangle's top-left is the page frame's origin.
    Rect Shifted(Rect r) const {
        // Turns page-frame coordinates into those of the canvas. The rectangle is taken by value,
        // so the caller's copy stays in frame coordinates and can be shifted again.
        const Rect paper = editor->SRE_PaperRect();
        OFFSET_RECT(&r, paper.left, paper.top);
        return r;
    }
    // Counts the pixels whose three channels are all below 128, so mid grey and pure red don't
    // count. Right and bottom are exclusive, and the rectangle is clipped to the canvas: one
    // wholly outside gives 0.
    static long Dark(const viewstest::Canvas& c, Rect r) {
        long n = 0;
        for (int y = std::max<int>(r.top, 0); y < std::min<int>(r.bottom, c.mHeight); ++y)
            for (int x = std::max<int>(r.left, 0); x < std::min<int>(r.right, c.mWidth); ++x) {
                // The alpha test keeps out transparent pixels, whose colour channels can read as
                // black where nothing was drawn.
                const viewstest::RGB p = c.at(x, y);
                n += p.a > 0 && p.r < 128 && p.g < 128 && p.b < 128;
            }
        return n;
    }

    // Holds the print port and the folder that the tests read their output from. As a member it is
    // built after the GanttFixture base and destroyed before it.
    testsupport::PdfPrintScope print{"vantrel-printpages"};
};

// Below the printed lines, in the bottom margin of a letter sheet.
constexpr Rect kPrintPagesTest_ItemRect{744, 120, 766, 260};

// Each of pages 1 to 4 gets an item at the same place of its own page frame, all with the same
// page range; a tiled chart is one picture cut into pages, whose items belong on every page.
TEST(PrintPagesTest, PageItemsAreDrawnOnThePagesTheirRangesName) {
    struct Case {
        Int kind;  // page option kind
        Int first, last;
        std::vector<Int> pages;  // pages whose item is drawn, of pages 1 to 4
    } cases[] = {
        {0, kPgItem_OnePage, 3, {3}},
        {0, kPgItem_AllPages, 0, {1, 2, 3, 4}},
        {0, 2, 3, {2, 3}},
        {1, kPgItem_OnePage, 3, {1, 2, 3, 4}},
        {1, 2, 2, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " first " << c.first << " last " << c.last);
        // A new document for each case, so that items of an earlier case can't show up in a later
        // one.
        PrintPagesTest_Fixture f;
        // Comes before both the pagination and AddPageText: the page count depends on the kind,
        // and the items join the kind that is current.
        f.report->SRpt_Set_PageOptionsType(c.kind);
        f.Paginate();
        ASSERT_GE(f.editor->pageCount(), 4);
        std::vector<Rect> frames;
        for (Int page = 1; page <= 4; ++page) {
            Rect view;
            // Makes this page the current one, so that SRE_PageFrame below answers for it. The
            // view rectangle it fills in is not needed here.
            f.editor->SRE_VDate_Page(f.editor->SRE_PrintableRect(), &view, rPrintDrawOptions{}, page);
            frames.push_back(f.editor->SRE_PageFrame());
            Rect at = kPrintPagesTest_ItemRect;
            OFFSET_RECT(&at, frames.back().left, frames.back().top);
            f.AddPageText(kPgStamp_None, 0, c.first, c.last, at);
        }
        // Drawing waits for a second pass, when the items of all four pages exist, so that a
        // page's result also covers the items placed for the other pages.
        for (Int page = 1; page <= 4; ++page) {
            SCOPED_TRACE(testing::Message() << "page " << page);
            const bool expected = std::find(c.pages.begin(), c.pages.end(), page) != c.pages.end();
            EXPECT_EQ(f.DarkOnPage(page, kPrintPagesTest_ItemRect) > 0, expected);
        }
    }
}

TEST(PrintPagesTest, TheItemBeingEditedAndKindsNotAskedForAreLeftOut) {
    PrintPagesTest_Fixture f;
    const Rect plainAt = kPrintPagesTest_ItemRect;
    Rect stampAt = plainAt;
    // Moves the stamp 250 to the right, to columns 370 to 510, clear of the plain item at 120 to
    // 260. Both keep the same top and bottom, which the area check below relies on.
    OFFSET_RECT(&stampAt, 250, 0);
    const UInt plain = f.AddPageText(kPgStamp_None, 0, kPgItem_AllPages, 0, plainAt);
    f.AddPageText(kPgStamp_PageNumber, 2, kPgItem_AllPages, 0, stampAt);
    f.Paginate();
    const Rect dest = f.editor->SRE_PaperRect();
    struct Case {
        UInt leftOut;
        bool texts, stamps;
        bool plainDrawn, stampDrawn;
    } cases[] = {
        {0, true, true, true, true},
        {plain, true, true, false, true},
        {0, false, true, false, true},
        {0, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "left out " << c.leftOut << " texts " << c.texts << " stamps " << c.stamps);
        viewstest::Canvas canvas(820, 820);
        // The pixels of this canvas are not read. Drawing page 2 makes it the editor's current
        // page, and the items are then drawn alone on a second canvas, where the schedule's own
        // ink can't be taken for theirs.
        ASSERT_TRUE(f.editor->Util_PrJob_Draw_Page(canvas.ctx(), 2, nullptr, false));
        viewstest::Canvas items(820, 820);
        // An item is left out by file and record id together; when nothing is left out, both are
        // 0.
        f.editor->VPlnSRE_Draw_PgItems(items.ctx(), dest, dest, c.leftOut ? kTextBlocksFile : 0, c.leftOut,
                                       c.texts, true, c.stamps);
        items.take();
        EXPECT_EQ(f.Dark(items, f.Shifted(plainAt)) > 0, c.plainDrawn);
        EXPECT_EQ(f.Dark(items, f.Shifted(stampAt)) > 0, c.stampDrawn);
        // The exported area: the page's content and the items drawn, which lie below it.
        Rect area;
        f.editor->VPlnSRE_Get_PgUnionRect(&area, dest, dest, c.texts, true, c.stamps);
        const Rect view = f.editor->SRE_ViewRect();
        // The items have to start below the view, or the two bottoms expected of the area could
        // not be told apart.
        ASSERT_LT(view.bottom, f.Shifted(plainAt).top);
        EXPECT_EQ(area.top, view.top);
        // One drawn item is enough to stretch the area to one past the shared bottom edge. With
        // neither, it ends where the view does.
        EXPECT_EQ(area.bottom, c.plainDrawn || c.stampDrawn ? f.Shifted(plainAt).bottom + 1 : view.bottom);
    }
}

// The layout's header prints in its band on standard pages; a tiled chart prints none.
TEST(PrintPagesTest, HeaderAndFooterPrintOnlyWhereThePageOptionsHaveThem) {
    for (Int kind : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        PrintPagesTest_Fixture f(3);
        f.report->SRpt_Set_PageOptionsType(kind);
        cHeadFoot* hf = f.report->SRpt_HeadFoot();
        ASSERT_NE(hf, nullptr);
        rCellContent cell = cHeadFoot::HeadFoot_Build_CellContent(0, rCellContent::kText, nullptr);
        cell.attrs.size = 14;
        const cStr title("Harbour Works");
        hf->HeadFoot_AddCell(&cell, 1, kHeadFootHeader, &title);
        hf->HeadFoot_Set_HeaderShown(true);
        // Pagination follows the header's setup, so the bands are read from a layout that knows
        // about the header.
        f.Paginate();
        Rect header, footer;
        hf->HeadFoot_Get_Bands(f.editor->SRE_PaperRect(), f.editor->SRE_PageRect(),
                               f.editor->SRE_PrintableRect(), &header, &footer);
        // Holds for the tiled kind too, so its missing title below can't come from a band without
        // height.
        ASSERT_FALSE(Empty_Rect(header));
        viewstest::Canvas canvas(820, 820);
        ASSERT_TRUE(f.editor->Util_PrJob_Draw_Page(canvas.ctx(), 1, nullptr, false));
        canvas.take();
        // The canvas is the paper's coordinates from 0: the header band above the printed lines.
        Rect band = header;
        // Cuts the band at the view's top; otherwise dark pixels of the schedule could count as
        // header text and fail the tiled kind.
        band.bottom = std::min(band.bottom, f.editor->SRE_ViewRect().top);
        EXPECT_EQ(f.Dark(canvas, band) > 0, kind != 1);
    }
}

TEST(PrintPagesTest, PageNumberStampTexts) {
    PrintPagesTest_Fixture f;
    f.Paginate();
    viewstest::Canvas canvas(820, 820);
    // The text functions below take no page number: they answer for the page drawn last, which is
    // why the expected texts say 2.
    ASSERT_TRUE(f.editor->Util_PrJob_Draw_Page(canvas.ctx(), 2, nullptr, false));
    const std::string count = std::to_string(f.editor->pageCount());
    struct Case {
        UInt bits;
        std::string text;
    } cases[] = {
        {0x0000, "2"},
        {0x0001, "Page 2"},
        {0x0002, "Page 2 of " + count},
        {0x0003, "Page 2 of " + count},
        // The high byte is not the page number's.
        {0x0100, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bits " << c.bits);
        cStr text;
        f.editor->VPlnSRE_Get_PgNum_Str(rTxtIDispBits{c.bits}, &text);
        EXPECT_EQ(PrintPagesTest_U8(text), c.text);
        // The general function must give the same text as the page number's own. It writes into
        // the string that already holds that text, so appending instead of replacing would give
        // "22".
        f.editor->VPlnSRE_Get_PageItem_Str(kPgStamp_PageNumber, rTxtIDispBits{c.bits}, &text);
        EXPECT_EQ(PrintPagesTest_U8(text), c.text);
    }
    cStr text;
    f.editor->VPlnSRE_Get_PageItem_Str(kPgStamp_None, rTxtIDispBits{}, &text);
    EXPECT_EQ(PrintPagesTest_U8(text), "Text");
    f.editor->VPlnSRE_Get_PageItem_Str(kPgStamp_Date, rTxtIDispBits{0x0302}, &text);
    EXPECT_NE(PrintPagesTest_U8(text).find("14"), std::string::npos) << PrintPagesTest_U8(text);
    f.editor->VPlnSRE_Get_PageItem_Str(kPgStamp_Time, rTxtIDispBits{1}, &text);
    EXPECT_NE(PrintPagesTest_U8(text).find("9:30"), std::string::npos) << PrintPagesTest_U8(text);
    // The string still holds the time from the call before, so an unknown stamp kind has to clear
    // it and not just leave it alone.
    f.editor->VPlnSRE_Get_PageItem_Str(9, rTxtIDispBits{}, &text);
    EXPECT_TRUE(text.Str_Empty());
}

// A view whose current moment is empty, or further back than its update interval, prints its
// date and time stamps at now: the print job brings the current-date line up to date first, as
// showing the view does.
TEST(PrintPagesTest, DateAndTimeStampsShowNowWithoutWaitingForTheHeartbeat) {
    // Installed after the fixture, whose own fixed "now" it stands in front of.
    class PrintPagesTest_Clock : public IClockHost {
    public:
        // Remembers the clock it replaces and puts it back when destroyed. Declared after the
        // fixture, it goes first, so the fixture's own clock is in place again while the fixture
        // is torn down.
        PrintPagesTest_Clock() : mBefore(ClockHost_Get()) { ClockHost_Set(this); }
        ~PrintPagesTest_Clock() override { ClockHost_Set(mBefore); }
        Long Now() override { return 1781425800; }  // 14 June 2026, 8:30 UTC

    private:
        IClockHost* mBefore;
    };
    for (const rMoment& before :
         {rMoment(), rMoment(cDateTime::DateTime_DayNum_From_Date(3, 14, 2026), 570)}) {
        PrintPagesTest_Fixture f(3);
        PrintPagesTest_Clock clock;
        // Asked of the program under the replaced clock and not written out as 8:30, so the test
        // holds whatever the conversion from UTC seconds gives.
        const rMoment now = cDateTime::DateTime_Cur_Moment();
        f.report->SRpt_DateLine(0).moment = before;
        // Replaces the fixture's empty interval, which would keep the old moment in place. March
        // 14 is far more than 60 behind the June clock.
        f.report->SRpt_DateLine(0).interval = 60;
        Long flags = 0;
        Int steps = 0, collection = 0, index = 0;
        ASSERT_TRUE(f.editor->Util_PrJob_VDate(&flags, &steps, &collection, &index));
        EXPECT_EQ(f.report->SRpt_DateLine(0).moment, now);
        cStr text, expected;
        f.editor->VPlnSRE_Get_PageItem_Str(kPgStamp_Time, rTxtIDispBits{1}, &text);
        cDateTime::DateTime_TimeStr_From_MinNum(now.minute, &expected, 1);
        // Without this check, two empty strings would pass the comparison below.
        EXPECT_FALSE(text.Str_Empty());
        EXPECT_EQ(PrintPagesTest_U8(text), PrintPagesTest_U8(expected));
    }
}

// The package's flag decides between the placeholder and the file name. The test sets it by hand,
// so no document is written to disk, and clears it again before the fixture goes.
TEST(PrintPagesTest, FileNameStampOfADocumentWithAndWithoutAFile) {
    PrintPagesTest_Fixture f(3);
    IFilePkg* package = f.doc->DB_FilePkg();
    ASSERT_NE(package, nullptr);
    cStr text;
    package->mHasFile = false;
    f.editor->VPlnSRE_Get_FName_Str(rTxtIDispBits{}, &text);
    EXPECT_EQ(PrintPagesTest_U8(text), "Untitled");
    const cStr name("Harbour Works.vrl");
    package->FilePkg_Set_FileName(&name);
    package->mHasFile = true;
    f.editor->VPlnSRE_Get_PageItem_Str(kPgStamp_FileName, rTxtIDispBits{}, &text);
    EXPECT_EQ(PrintPagesTest_U8(text), "Harbour Works.vrl");
    package->mHasFile = false;
}

TEST(PrintPagesTest, PagesPrintLastToFirstWhenTheOptionsAskForIt) {
    for (bool reverse : {false, true}) {
        SCOPED_TRACE(reverse);
        PrintPagesTest_Fixture f;
        rPrintPreviewPageOptions& o = f.report->SRpt_PageOptions(f.report->SRpt_PageOptionsType());
        o.mPageFlags = UInt(reverse ? (o.mPageFlags | kPageFlag_ReverseOrder)
                                    : (o.mPageFlags & ~kPageFlag_ReverseOrder));
        // Starts at 6 so that a call which left it untouched would fail both ways: forward order
        // returns 0 and reverse order 7.
        Long flags = 6;
        Int steps = 0, collection = 0, index = 0;
        ASSERT_TRUE(f.editor->Util_PrJob_VDate(&flags, &steps, &collection, &index));
        EXPECT_EQ(flags, reverse ? 7 : 0);
        EXPECT_EQ(steps, 11);
        EXPECT_EQ(collection, 801);
        EXPECT_EQ(index, 48);
        // Through the print job: the first sheet of the file is the last page.
        if (!testsupport::PopplerToolsPresent()) continue;
        // Bits 1 print "Page" and the number without the count, which the search below depends on.
        // The new item needs the second pagination.
        f.AddPageText(kPgStamp_PageNumber, 1, kPgItem_AllPages, 0, kPrintPagesTest_ItemRect);
        f.Paginate();
        const Int pages = f.editor->pageCount();
        // With a single page, first and last would be the same and the order could not be seen.
        ASSERT_GE(pages, 2);
        cVPlnSRE::rPrintViewArg arg;
        arg.showDialog = false;
        f.editor->printView(&arg);
        bool ok = false;
        const std::string first = testsupport::RunTool(
            "pdftotext -f 1 -l 1 -layout '" + f.print.port.PDFPort_Last_Output() + "' -", &ok);
        ASSERT_TRUE(ok);
        // The line end closes the number: without it, "Page 1" would also be found in "Page 12".
        EXPECT_NE(first.find("Page " + std::to_string(reverse ? pages : 1) + "\n"), std::string::npos)
            << first;
    }
}

TEST(PrintPagesTest, TheItemScrapHeadOfEachSource) {
    for (Int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        char* head = cVPlnSRE::VPlnSRE_New_VPTIScrapHdl(kind);
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(HDL_SIZE(head), rVPTIScrap::kSize);
        rVPTIScrap read;
        // Reads the head back through the reader a paste would use, so writer and reader are
        // checked against each other.
        ASSERT_TRUE(VPTIScrap_Read(head, rVPTIScrap::kSize, read));
        EXPECT_EQ(read.version, 139);
        EXPECT_EQ(read.machineType, 2);
        EXPECT_EQ(read.dayNumber, 9419);
        EXPECT_TRUE(Equal_Rect(read.rect, NullRect));
        EXPECT_EQ(read.kind, kind);
        EXPECT_EQ(read.bars, 0);
        EXPECT_EQ(read.others, 0);
        // The caller owns the new handle and has to release it.
        DISP_HDL(head);
    }
}

TEST(PrintPagesTest, BestFitIsUndoableAndTheImportFitRestoresTheLayout) {
    PrintPagesTest_Fixture f(5);
    f.editor->Util_Undo_Sel();
    f.editor->VPlnSRE_Best_Fit();
    ASSERT_NE(CurCmnd, nullptr);
    EXPECT_NE(dynamic_cast<cCmdAutoFit*>(CurCmnd), nullptr);
    // Disposes of the fit's undo command, so that the last check of this test can show that the
    // import fit leaves no command behind.
    DISP_CurCmnd();

    cVPlnLayoutTbl* layouts = f.report->VPlnSRpt_LayoutTbl();
    ASSERT_NE(layouts, nullptr);
    // The layout id, column count and menu length are noted before the import fit, which has to
    // leave all three as they were.
    const Long previous = f.report->VPlnSRpt_CurLayoutID();
    ASSERT_NE(layouts->VPlnLayoutTbl_VPlnLayout(previous), nullptr);
    const Long columns = f.report->SRpt_NumDisColumns();
    const Long menuLayouts = layouts->VPlnLayoutTbl_DisTbl()->mNumLines;
    f.editor->VPlnSRE_Best_FitImportMPXXML();
    EXPECT_EQ(f.report->VPlnSRpt_CurLayoutID(), previous);
    EXPECT_EQ(f.report->SRpt_NumDisColumns(), columns);
    EXPECT_EQ(layouts->VPlnLayoutTbl_DisTbl()->mNumLines, menuLayouts);
    const cStr name("Auto Fitting Layout");
    Long id = 0;
    // No layout of this name may remain in the table once the import fit is done.
    EXPECT_EQ(layouts->VPlnLayoutTbl_Layout_From_Name(&name, &id), nullptr);
    EXPECT_EQ(CurCmnd, nullptr);
}

// ---- The whole road: the print command, the print job and the PDF context ----

// A binary PPM (P6) as pdftoppm writes it.
struct PrintPagesTest_Pixmap {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    // Returns false for a file that is missing, of another format, without size or cut short; the
    // pixels are to be used only after true.
    bool Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::string magic;
        int maxValue = 0;
        in >> magic >> width >> height >> maxValue;
        // One whitespace byte separates the header from the pixels. Left in the stream, it would
        // shift each colour value by one byte.
        in.get();
        // A maximum above 255 would mean two bytes per value, which the sizes below don't allow
        // for.
        if (magic != "P6" || width <= 0 || height <= 0 || maxValue != 255) return false;
        rgb.resize(size_t(width) * size_t(height) * 3);
        in.read(reinterpret_cast<char*>(rgb.data()), std::streamsize(rgb.size()));
        // The stream fails if fewer than width * height * 3 bytes came: 1,454,112 for a page of
        // 612 by 792.
        return bool(in);
    }
    long DarkIn(Rect r) const {
        long n = 0;
        for (int y = std::max<int>(r.top, 0); y < std::min(int(r.bottom), height); ++y)
            for (int x = std::max<int>(r.left, 0); x < std::min(int(r.right), width); ++x) {
                // Rows follow each other from the top, three bytes a pixel: x 40, y 744 on a page
                // 612 wide starts at byte (744 * 612 + 40) * 3 = 1,366,104.
                const unsigned char* p = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
                n += p[0] < 128 && p[1] < 128 && p[2] < 128;
            }
        return n;
    }
};

TEST(PrintPagesTest, EveryPageOfALongScheduleGoesIntoOnePDFWithItsStamps) {
    if (!testsupport::PopplerToolsPresent()) {
        // On a build server missing tools are a failure, since a skipped test could go unnoticed
        // there; elsewhere the test is skipped.
        if (std::getenv("CI")) FAIL() << "the poppler tools (poppler-utils) are missing";
        GTEST_SKIP() << "pdfinfo, pdftotext or pdftoppm is missing (scripts/deps.sh installs poppler-utils)";
    }
    PrintPagesTest_Fixture f(120);
    // A page-number stamp with the count, a date stamp and a text item, all in the bottom margin.
    const Rect numberAt{744, 40, 764, 200}, dateAt{744, 260, 764, 420}, textAt{744, 480, 764, 600};
    f.AddPageText(kPgStamp_PageNumber, 2, kPgItem_AllPages, 0, numberAt);
    f.AddPageText(kPgStamp_Date, 0x0302, kPgItem_AllPages, 0, dateAt);
    f.AddPageText(kPgStamp_None, 0, kPgItem_AllPages, 0, textAt, "Site copy");
    f.Paginate();
    const Int pages = f.editor->pageCount();
    ASSERT_GE(pages, 4);

    cVPlnSRE::rPrintViewArg arg;
    arg.showDialog = false;
    f.editor->printView(&arg);
    const std::string pdf = f.print.port.PDFPort_Last_Output();
    ASSERT_FALSE(pdf.empty());
    ASSERT_TRUE(std::filesystem::exists(pdf));

    bool ok = false;
    const std::string info = testsupport::RunTool("pdfinfo '" + pdf + "'", &ok);
    ASSERT_TRUE(ok) << info;
    const size_t at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos) << info;
    // Six characters past the start of "Pages:" is the padding before the number, which stoi
    // skips.
    EXPECT_EQ(std::stoi(info.substr(at + 6)), pages);

    const std::string text = testsupport::RunTool("pdftotext -f 2 -l 2 -layout '" + pdf + "' -", &ok);
    ASSERT_TRUE(ok);
    EXPECT_NE(text.find("Page 2 of " + std::to_string(pages)), std::string::npos) << text;
    EXPECT_NE(text.find("Site copy"), std::string::npos) << text;

    // Page 2 at 72 dpi: a pixel is a point of the page frame.
    const std::string stem = f.print.folder.str() + "/page";
    // With -singlefile the tool adds no page number to the name, so the result is the stem plus
    // ".ppm".
    testsupport::RunTool("pdftoppm -r 72 -f 2 -l 2 -singlefile '" + pdf + "' '" + stem + "'", &ok);
    ASSERT_TRUE(ok);
    PrintPagesTest_Pixmap page2;
    ASSERT_TRUE(page2.Read(stem + ".ppm"));
    // Letter paper of 8.5 by 11 inches at 72 dots per inch: 612 by 792.
    EXPECT_EQ(page2.width, 612);
    EXPECT_EQ(page2.height, 792);
    EXPECT_GT(page2.DarkIn(numberAt), 20);
    EXPECT_GT(page2.DarkIn(dateAt), 20);
    // Between the stamps and below them the margin stays white.
    EXPECT_EQ(page2.DarkIn(Rect{744, 205, 764, 255}), 0);
    // The stamps end at 764, so the strip from 770 to the sheet's lower edge must hold no dark
    // pixel.
    EXPECT_EQ(page2.DarkIn(Rect{770, 0, 792, 612}), 0);

    // Kept beside the drawings of the views tests, for a person to look at.
    std::error_code ignored;
    // The error code overloads don't throw on file system errors, and neither the code nor ok is
    // looked at afterwards, so copies that can't be kept don't fail the test.
    std::filesystem::create_directories("views-drawings", ignored);
    testsupport::RunTool(
        "pdftoppm -r 72 -f 2 -l 2 -singlefile -png '" + pdf + "' views-drawings/print-pages-2", &ok);
    std::filesystem::copy_file(pdf, "views-drawings/print-pages.pdf",
                               std::filesystem::copy_options::overwrite_existing, ignored);
}

}  // namespace
