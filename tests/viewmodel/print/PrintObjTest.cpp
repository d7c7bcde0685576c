/*
 * Tests the print settings object and its two flattened parts, the page format and the print
 * settings, with the validation and dialogs behind them. Cases that need a printer open a
 * cPrintScope, whose PDF port and scripted dialogs serve as one, before they make a cPrintObj,
 * since making one opens the session. Stream cases build bytes with ImageBytes or take them from
 * WrittenObj, read them into an object, and compare its fields or write it again. The print
 * manager and the hosts are global, so what a test installs has to be put back before the next one
 * runs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PrintTestSupport.h"
#include "core/geom/Geometry.h"
#include "core/number/cNumLib.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/PlatformHosts.h"
#include "core/stream/cExpRWBf.h"
#include "storage/pkg/IFileDialogHost.h"
#include "support/ByteImage.h"
#include "viewmodel/print/cPrMgr.h"
#include "viewmodel/print/cPrPageFormat.h"
#include "viewmodel/print/cPrintObj.h"

namespace {

using ZOV::RetainPointer;

bool SameRect(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Gives left, top, right, bottom, the argument order of LTRB, so a rectangle in a failure message
// can be copied into an expectation. SameRect yields a bare bool, which is why the checks stream
// this text after it.
std::string Show(const Rect& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) +
           ", " + std::to_string(r.bottom) + ")";
}

// Rect from left, top, right, bottom.
Rect LTRB(Int l, Int t, Int r, Int b) { return Rect{t, l, b, r}; }

// Writes the object into a fresh memory stream and returns the bytes. They begin with a 6-byte
// header, a 4-byte Long and the 2-byte type tag, so the version number stands at offset 6 and the
// tests below count from there.
std::vector<char> WrittenObj(cObj* obj) {
    auto s = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    EXPECT_EQ(obj->Obj_ApndTo_RWBf(s.get()), 0);
    return Written(s.get());
}

// Reads the header by hand because Obj_GetFrom_RWBf starts after it, at the version number. The
// object comes back even when the read fails, so a caller has to look at err before relying on its
// fields.
RetainPointer<cPrintObj> ReadPrintObj(const std::vector<char>& bytes, bool withVersion, Int* err) {
    auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(bytes, withVersion));
    Long head = 0;
    Int tag = 0;
    s->RWBf_Get_Long(head);
    s->RWBf_Get_Int(tag);
    EXPECT_EQ(tag, cPrintObj::kObjectType);
    auto obj = RetainPointer<cPrintObj>::Adopt(new cPrintObj);
    *err = obj->Obj_GetFrom_RWBf(s.get());
    return obj;
}

// Appends a block as the object stores it: a 32-bit byte count, then the characters with no
// terminator.
void Text(ImageBytes& img, const std::string& s) {
    img.i32(Long(s.size()));
    img.raw(std::vector<char>(s.begin(), s.end()));
}

// Holds the Option key down for as long as it lives.
class cOptionKeyDown : public IInputHost {
public:
    // The previous host is taken before this one replaces it and is put back by the destructor, so
    // instances have to end in the reverse order of their making; a block scope gives that.
    cOptionKeyDown() : mOld(InputHost_Get()) { InputHost_Set(this); }
    ~cOptionKeyDown() override { InputHost_Set(mOld); }
    KeyModifiers CurrentEventModifiers() override {
        KeyModifiers m;
        m.option = true;
        return m;
    }
    // Plain key queries are answered with no, so the Option key shows solely through
    // CurrentEventModifiers.
    bool IsKeyDown(Int) override { return false; }
    void MouseGlobal(Double* h, Double* v) override { *h = *v = 0; }

private:
    IInputHost* mOld;
};

// With no print port, no session can be opened; every size query answers US Letter.
TEST(PrintSettings, WithoutAPrinterTheDefaultRectanglesServe) {
    // No cPrintScope here, since it would install a port. The old port is put back by hand at the
    // end of the body, which is why the checks are EXPECT: a failing ASSERT would return early and
    // leave the null port to later tests.
    INIT_PrMgr();
    IPrintPort* old = PrintPortHost_Get();
    PrintPortHost_Set(nullptr);
    // Ends a session an earlier test may have left open, so that OPEN_PRINTER has to start from
    // the null port.
    wPrMgr->PrMgr_Close_Printer();
    {
        EXPECT_FALSE(OPEN_PRINTER());
        EXPECT_EQ(PRINTER_ERR(), kPrErr_NoPrinter);
        cPrintObj obj;
        // The stored fields keep their starting state, null rectangles and orientation 2, yet
        // PrintObj_Page_Useable_Rects has an answer. Letter is 612 by 792 points with 18 at each
        // edge, and the origin is the page's corner: the paper runs from -18 to 612 - 18 = 594
        // across and 792 - 18 = 774 down, the page from 0 to 612 - 36 = 576 and 792 - 36 = 756.
        EXPECT_TRUE(SameRect(obj.PrintObj_PaperRect(), NullRect));
        EXPECT_TRUE(SameRect(obj.PrintObj_PageRect(), NullRect));
        EXPECT_EQ(obj.PrintObj_Stored_Orientation(), 2);
        EXPECT_EQ(obj.PrintObj_Reserved(), NilI);
        Rect paper, page;
        obj.PrintObj_Page_Useable_Rects(&paper, &page);
        EXPECT_TRUE(SameRect(paper, LTRB(-18, -18, 594, 774))) << Show(paper);
        EXPECT_TRUE(SameRect(page, LTRB(0, 0, 576, 756))) << Show(page);
        cRecordingPrJobView view;
        EXPECT_FALSE(obj.PrintObj_Show_PgSetup());
        EXPECT_FALSE(obj.PrintObj_Do_PrJob(&view));
        EXPECT_TRUE(view.drawn.empty());
    }
    PrintPortHost_Set(old);
    // The failed calls leave their error in the shared manager; it is cleared so that the next
    // test starts at 0.
    wPrMgr->PrMgr_Set_CurError(0);
}

// The PDF port's sheet is US Letter with quarter-inch margins: the same rectangles, now stored.
TEST(PrintSettings, APrinterFillsTheRectanglesAndTheOrientation) {
    cPrintScope scope;
    cPrintObj obj;
    // Making the object opened the session, and the port's rectangles and orientation came with
    // it.
    EXPECT_EQ(wPrMgr->PrMgr_State(), cPrMgr::kOpen);
    EXPECT_TRUE(SameRect(obj.PrintObj_PaperRect(), LTRB(-18, -18, 594, 774)))
        << Show(obj.PrintObj_PaperRect());
    EXPECT_TRUE(SameRect(obj.PrintObj_PageRect(), LTRB(0, 0, 576, 756))) << Show(obj.PrintObj_PageRect());
    EXPECT_EQ(obj.PrintObj_Stored_Orientation(), 1);

    // Landscape from the page setup turns both rectangles; a cancelled sheet changes nothing.
    scope.dialogs.onPageSetup = [](cPrPageFormat& f) {
        f.mOrientation = cPrPageFormat::kLandscape;
        f.mMargins[3] = 36;  // the portrait bottom becomes the left edge
    };
    // The modal flag belongs to the call: down before, up while the sheet runs, and down again
    // after acceptance and, further below, after an error.
    EXPECT_FALSE(FilePkg_ModalDialogIsRunning());
    ASSERT_TRUE(obj.PrintObj_Show_PgSetup());
    EXPECT_TRUE(scope.dialogs.modalWhileShown);
    EXPECT_FALSE(FilePkg_ModalDialogIsRunning());
    EXPECT_EQ(obj.PrintObj_Stored_Orientation(), 2);
    // Turned, the sheet is 792 wide and 612 high. The margin of 36 now lies at the left, so the
    // paper starts at -36 and ends at 792 - 36 = 756; the page is 792 - 36 - 18 = 738 by 612 - 18
    // - 18 = 576.
    EXPECT_TRUE(SameRect(obj.PrintObj_PaperRect(), LTRB(-36, -18, 756, 594)))
        << Show(obj.PrintObj_PaperRect());
    EXPECT_TRUE(SameRect(obj.PrintObj_PageRect(), LTRB(0, 0, 738, 576))) << Show(obj.PrintObj_PageRect());
    scope.dialogs.accept = false;
    scope.dialogs.onPageSetup = [](cPrPageFormat& f) { f.mOrientation = cPrPageFormat::kPortrait; };
    EXPECT_FALSE(obj.PrintObj_Show_PgSetup());
    EXPECT_EQ(obj.PrintObj_Stored_Orientation(), 2);
    // A failing sheet gives false with its error kept for the caller's alert, and drops the flag.
    scope.dialogs.error = kPrErr_General;
    EXPECT_FALSE(obj.PrintObj_Show_PgSetup());
    EXPECT_EQ(PRINTER_ERR(), kPrErr_General);
    EXPECT_FALSE(FilePkg_ModalDialogIsRunning());
    // Without a user interface there is no page setup.
    PrintDialogHost_Set(nullptr);
    // The scope's destructor puts the earlier dialog host back, so the null host set here does not
    // outlast the test.
    EXPECT_FALSE(obj.PrintObj_Show_PgSetup());
    EXPECT_EQ(PRINTER_ERR(), kPrErr_NoDialog);
}

TEST(PrintSettings, InvalidOrOptionKeyedSettingsGetTheDefaults) {
    cPrintScope scope;
    cPrintObj obj;
    ASSERT_NE(obj.PrintObj_PageFormat(), nullptr);
    // A margin of 700 exceeds the 612-point width of the sheet. Validation puts the default 18
    // back and still answers true, so its result does not tell whether something was replaced.
    obj.PrintObj_PageFormat()->mMargins[0] = 700;  // nothing left to print on
    EXPECT_TRUE(wPrMgr->PrMgr_PrValidate(&obj));
    EXPECT_EQ(obj.PrintObj_PageFormat()->mMargins[0], 18);
    obj.PrintObj_PrintSettings()->mFirstPage = -4;
    EXPECT_TRUE(wPrMgr->PrMgr_PrValidate(&obj));
    EXPECT_EQ(obj.PrintObj_PrintSettings()->mFirstPage, 1);

    // Valid values that differ from the defaults survive a plain validation. The same values are
    // then reset under the Option key, which shows that the key caused it and not a bad value.
    obj.PrintObj_PageFormat()->mOrientation = cPrPageFormat::kLandscape;
    obj.PrintObj_PrintSettings()->mLastPage = 7;
    EXPECT_TRUE(wPrMgr->PrMgr_PrValidate(&obj));
    EXPECT_EQ(obj.PrintObj_PageFormat()->mOrientation, cPrPageFormat::kLandscape);
    {
        cOptionKeyDown option;
        EXPECT_TRUE(wPrMgr->PrMgr_PrValidate(&obj));
    }
    EXPECT_EQ(obj.PrintObj_PageFormat()->mOrientation, cPrPageFormat::kPortrait);
    EXPECT_EQ(obj.PrintObj_PrintSettings()->mLastPage, cPrSettings::kAllPages);
    EXPECT_FALSE(wPrMgr->PrMgr_PrValidate(nullptr));
}

TEST(PrintSettings, MarginsAndPageRectangles) {
    // The margins below are hundredths of an inch only while 100 international units make 100 of
    // them. With another unit the expected rectangles would not hold, so the test stops here.
    ASSERT_EQ(cNumLib::NumLib_Inches_From_Intl_Units(100), 100) << "the tests run in inches";
    const Rect paper = LTRB(-18, -18, 594, 774), bounds = LTRB(0, 0, 576, 756);
    // The second case at 72 pixels per inch: left 100 is 72, and -18 + 72 = 54; top 75 is 54, and
    // -18 + 54 = 36; right 50 is 36, and 594 - 36 = 558; bottom 200 is 144, and 774 - 144 = 630.
    // In the third, left and right margins of 0 reach the paper's edges, -18 and 594, and are cut
    // to the bounds at 0 and 576.
    struct Case {
        Long left, right, top, bottom;
        Rect page;
    } cases[] = {
        {25, 25, 25, 25, LTRB(0, 0, 576, 756)},      // inside the unprintable edge: cut to the bounds
        {100, 50, 75, 200, LTRB(54, 36, 558, 630)},  // 1 in, 0.5 in, 0.75 in, 2 in
        {0, 0, 50, 50, LTRB(0, 18, 576, 738)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " " << c.right << " " << c.top << " " << c.bottom);
        const Rect r =
            cPrintObj::PrintObj_PageR_From_Margins(paper, bounds, 72, 72, c.left, c.right, c.top, c.bottom);
        EXPECT_TRUE(SameRect(r, c.page)) << Show(r);
    }
    Int l = 0, r = 0, t = 0, b = 0;
    // The way back measures from the paper's edge too: (54 + 18) * 100 / 72 = 100 at the left,
    // (774 - 630) * 100 / 72 = 200 at the bottom. It needs a page that was not cut: a left margin
    // of 0 cut to the bounds would come back as 25.
    cPrintObj::PrintObj_Margins_From_PageR(paper, LTRB(54, 36, 558, 630), 72, 72, &l, &r, &t, &b);
    EXPECT_EQ(l, 100);
    EXPECT_EQ(r, 50);
    EXPECT_EQ(t, 75);
    EXPECT_EQ(b, 200);
}

// Written and read back, every field comes again; a second write gives the same bytes.
TEST(PrintSettings, RoundTripsAndDuplicates) {
    cPrintScope scope;
    cPrintObj obj;
    // Landscape, 595 by 842 and pages 2 to 9 stand apart from the portrait Letter defaults, so a
    // field lost on the way would show.
    obj.PrintObj_PageFormat()->mOrientation = cPrPageFormat::kLandscape;
    obj.PrintObj_PageFormat()->mPaper = "A4";
    obj.PrintObj_PageFormat()->mWidth = 595;
    obj.PrintObj_PageFormat()->mHeight = 842;
    obj.PrintObj_PrintSettings()->mFirstPage = 2;
    obj.PrintObj_PrintSettings()->mLastPage = 9;
    const std::vector<char> bytes = WrittenObj(&obj);
    Int err = -1;
    RetainPointer<cPrintObj> back = ReadPrintObj(bytes, false, &err);
    ASSERT_EQ(err, 0);
    EXPECT_TRUE(SameRect(back->PrintObj_PaperRect(), obj.PrintObj_PaperRect()));
    EXPECT_TRUE(SameRect(back->PrintObj_PageRect(), obj.PrintObj_PageRect()));
    EXPECT_EQ(back->PrintObj_Stored_Orientation(), obj.PrintObj_Stored_Orientation());
    ASSERT_NE(back->PrintObj_PageFormat(), nullptr);
    EXPECT_TRUE(*back->PrintObj_PageFormat() == *obj.PrintObj_PageFormat());
    EXPECT_EQ(back->PrintObj_PrintSettings()->mFirstPage, 2);
    EXPECT_EQ(back->PrintObj_PrintSettings()->mLastPage, 9);
    // Equal bytes also cover the stored fields that have no check of their own here, such as the
    // reserved word.
    EXPECT_EQ(WrittenObj(back.get()), bytes);

    // The duplicate has a page format of its own, at another address with the same content, so
    // changing one object's format leaves the other's alone. Adopt takes over the reference that
    // PrintObj_Duplicate hands out.
    auto copy = RetainPointer<cPrintObj>::Adopt(obj.PrintObj_Duplicate());
    ASSERT_NE(copy.get(), nullptr);
    EXPECT_NE(copy->PrintObj_PageFormat(), obj.PrintObj_PageFormat());
    EXPECT_TRUE(*copy->PrintObj_PageFormat() == *obj.PrintObj_PageFormat());
    EXPECT_EQ(WrittenObj(copy.get()), bytes);
}

// A big-endian writer's object with legacy blocks and our flattened text reads with every
// field; the legacy blocks are kept and written again.
TEST(PrintSettings, ReadsAnObjectOfTheOtherByteOrder) {
    cPrintScope scope;
    // The image is built big-endian, so the reader has to swap the numbers. It also starts with a
    // version entry naming the writer's machine type, which the little-endian images in the other
    // tests do without.
    ImageBytes img(true);
    img.version(MachineType_Mac);
    img.header(cPrintObj::kObjectType).i32(2);
    img.i16(-18).i16(-18).i16(774).i16(594);  // paper: top, left, bottom, right
    img.i16(0).i16(0).i16(756).i16(576);
    img.i16(1).i16(77);
    // Four blocks follow the reserved word, stored as a length and its bytes: two legacy ones,
    // here 3 bytes and NilL for none, then the print settings and the page format as text.
    img.i32(3).u8(1).u8(2).u8(3);
    img.i32(NilL);
    Text(img, "vantrel-print-settings 1\nfirst=4\nlast=6\ndestination=1\n");
    Text(img,
         "vantrel-page-format 1\npaper=Legal\nwidth=612\nheight=1008\norientation=1\nmargins=18 18 18 18\n");
    auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(img.bytes()));
    // Here the stream reads the header itself and makes the object from the type tag, so the cast
    // below also checks that the tag leads to a cPrintObj. obj is borrowed from read, which has to
    // outlive it.
    auto read = RetainPointer<cObj>::Adopt(s->RWBf_Read_Obj());
    auto* obj = dynamic_cast<cPrintObj*>(read.get());
    ASSERT_NE(obj, nullptr);
    EXPECT_TRUE(SameRect(obj->PrintObj_PaperRect(), LTRB(-18, -18, 594, 774)));
    EXPECT_TRUE(SameRect(obj->PrintObj_PageRect(), LTRB(0, 0, 576, 756)));
    EXPECT_EQ(obj->PrintObj_Stored_Orientation(), 1);
    EXPECT_EQ(obj->PrintObj_Reserved(), 77);
    ASSERT_NE(obj->PrintObj_PrintSettings(), nullptr);
    EXPECT_EQ(obj->PrintObj_PrintSettings()->mFirstPage, 4);
    EXPECT_EQ(obj->PrintObj_PrintSettings()->mLastPage, 6);
    ASSERT_NE(obj->PrintObj_PageFormat(), nullptr);
    EXPECT_EQ(obj->PrintObj_PageFormat()->mPaper, "Legal");
    EXPECT_EQ(obj->PrintObj_PageFormat()->mHeight, 1008);

    const std::vector<char> again = WrittenObj(obj);
    Int err = -1;
    RetainPointer<cPrintObj> back = ReadPrintObj(again, false, &err);
    ASSERT_EQ(err, 0);
    // The first legacy block begins after the header (6), version (4), two rectangles (8 each),
    // orientation and reserved word (4), at offset 30. Its length is rewritten in the
    // little-endian order of the output, 3 0 0 0, while its 3 content bytes stay as they were.
    const std::vector<char> legacy(again.begin() + 6 + 4 + 8 + 8 + 4, again.begin() + 6 + 4 + 8 + 8 + 4 + 7);
    EXPECT_EQ(legacy, (std::vector<char>{3, 0, 0, 0, 1, 2, 3}));
    EXPECT_EQ(back->PrintObj_PageFormat()->mPaper, "Legal");
}

// Settings stored in a form this program does not read are kept byte for byte until the user
// sets new ones in a dialog.
TEST(PrintSettings, AForeignBlockIsKeptByteForByte) {
    cPrintScope scope;
    // The zero in seventh place and the 0xFF matter: code that took the block for a C string would
    // cut it after six bytes.
    const std::vector<char> foreign = {'b', 'p', 'l', 'i', 's', 't', 0, 1, char(0xFF), 42};
    ImageBytes img(false);
    img.header(cPrintObj::kObjectType).i32(2);
    img.i16(-18).i16(-18).i16(774).i16(594).i16(0).i16(0).i16(756).i16(576);
    img.i16(1).i16(NilI).i32(NilL).i32(NilL);
    img.i32(Long(foreign.size())).raw(foreign);
    img.i32(Long(foreign.size())).raw(foreign);
    Int err = -1;
    RetainPointer<cPrintObj> obj = ReadPrintObj(img.bytes(), false, &err);
    ASSERT_EQ(err, 0);
    // Blocks in an unknown form are no read error: err is 0 and both pointers are null, so a
    // caller has to test them before use.
    EXPECT_EQ(obj->PrintObj_PrintSettings(), nullptr);
    EXPECT_EQ(obj->PrintObj_PageFormat(), nullptr);
    EXPECT_EQ(WrittenObj(obj.get()), img.bytes());
    // Printing needs settings: the session's defaults stand in, and the stored bytes stay.
    obj->PrintObj_VDate();
    ASSERT_NE(obj->PrintObj_PageFormat(), nullptr);
    EXPECT_EQ(obj->PrintObj_PageFormat()->mOrientation, cPrPageFormat::kPortrait);
    EXPECT_EQ(WrittenObj(obj.get()), img.bytes());
    // An accepted page setup replaces the format; the foreign settings block stays.
    ASSERT_TRUE(obj->PrintObj_Show_PgSetup());
    // The scripted sheet had no changes to make, yet its acceptance alone replaced the stored
    // format, so the bytes now differ.
    const std::vector<char> now = WrittenObj(obj.get());
    EXPECT_NE(now, img.bytes());
    const std::string text(now.begin(), now.end());
    EXPECT_NE(text.find("vantrel-page-format 1"), std::string::npos);
    EXPECT_NE(std::search(now.begin(), now.end(), foreign.begin(), foreign.end()), now.end());
}

// A version-1 object carries the old QuickDraw print record, which is converted and written
// back as version 2.
TEST(PrintSettings, AVersionOneObjectIsConverted) {
    cPrintScope scope;
    // The print record is big-endian even inside a little-endian object, so it is built apart and
    // appended as raw bytes.
    ImageBytes record(true);
    // A landscape letter sheet at 144 dots per inch, half-inch margins all round.
    record.i16(3).i16(0).i16(144).i16(144);
    // At 144 dots per inch the paper is 1512 + 72 = 1584 dots wide, which is 11 inches or 792
    // points, and 1152 + 72 = 1224 dots high, 612 points. The 72 dots between page and paper edge
    // are the 36-point margins.
    record.i16(0).i16(0).i16(1080).i16(1440);      // page: top, left, bottom, right
    record.i16(-72).i16(-72).i16(1152).i16(1512);  // paper
    // Four words and two rectangles make the 24 bytes written so far; zeros fill the record up to
    // its 120.
    record.zeros(120 - 24);
    ImageBytes img(false);
    img.header(cPrintObj::kObjectType).i32(1);
    img.i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0);
    img.i16(2).i16(NilI).i32(NilL).i32(NilL);
    img.i32(120).raw(record.bytes());
    Int err = -1;
    RetainPointer<cPrintObj> obj = ReadPrintObj(img.bytes(), false, &err);
    ASSERT_EQ(err, 0);
    ASSERT_NE(obj->PrintObj_PageFormat(), nullptr);
    EXPECT_EQ(obj->PrintObj_PageFormat()->mOrientation, cPrPageFormat::kLandscape);
    // The format keeps the size of the upright sheet and leaves the turning to the orientation, so
    // the record's 792 by 612 comes out as 612 by 792.
    EXPECT_EQ(obj->PrintObj_PageFormat()->mWidth, 612);
    EXPECT_EQ(obj->PrintObj_PageFormat()->mHeight, 792);
    EXPECT_EQ(obj->PrintObj_PageFormat()->mMargins[0], 36);
    // The image stored zero rectangles; this call works them out from the converted format. The
    // landscape paper ends at 792 - 36 = 756 and 612 - 36 = 576.
    obj->PrintObj_VDate_Rects_With_OS_Settings();
    EXPECT_TRUE(SameRect(obj->PrintObj_PaperRect(), LTRB(-36, -36, 756, 576)))
        << Show(obj->PrintObj_PaperRect());
    const std::vector<char> again = WrittenObj(obj.get());
    ULong version = 0;
    // Copied out with memcpy because offset 6 need not be aligned for a ULong.
    std::memcpy(&version, again.data() + 6, 4);
    EXPECT_EQ(version, 2u);
    RetainPointer<cPrintObj> back = ReadPrintObj(again, false, &err);
    ASSERT_EQ(err, 0);
    EXPECT_TRUE(*back->PrintObj_PageFormat() == *obj->PrintObj_PageFormat());
}

// A block length beyond the data, or beyond what a print block can be, fails the read.
TEST(PrintSettings, RefusesBlockLengthsBeyondTheData) {
    cPrintScope scope;
    struct Case {
        const char* name;
        Long legacyLength;
        int bytesAfter;
        Long version;
    } cases[] = {
        {"longer than the data", 400, 10, 2},
        {"longer than a print block", 5 << 20, 10, 2},
        {"an unknown version 0", NilL, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageBytes img(false);
        img.header(cPrintObj::kObjectType).i32(c.version);
        // Two zero rectangles, orientation 1 and a reserved word of 0 stand ahead of the length.
        // In the first case it promises 400 bytes where 10 follow; in the second, 5 << 20 promises
        // 5242880. The unknown version ends in the same error code as the bad lengths.
        img.zeros(16).i16(1).i16(0).i32(c.legacyLength).zeros(c.bytesAfter);
        Int err = 0;
        ReadPrintObj(img.bytes(), false, &err);
        EXPECT_EQ(err, RWBf_Err_BadCount);
    }
}

TEST(PrintSettings, FlattenedFormsReadBackAndRefuseOtherText) {
    cPrPageFormat f;
    // The flattened form holds one key and value per line, so a line break inside the paper name
    // would start a line of its own. It is written as a space instead.
    f.mPaper = "A4\nsecond line";
    f.mWidth = 595.28;
    f.mOrientation = 4;
    const std::vector<char> flat = f.PageFormat_Flatten();
    cPrPageFormat back;
    ASSERT_TRUE(back.PageFormat_Unflatten(flat.data(), Long(flat.size())));
    // Compared exactly, so the text has to carry enough digits to give the same double back.
    EXPECT_EQ(back.mWidth, 595.28);
    EXPECT_EQ(back.mOrientation, 4);
    EXPECT_EQ(back.mPaper, "A4 second line");
    // Besides a wrong form version, bad values and an empty text, the list has margins that are
    // fine one by one but add up to 400 + 400 = 800, more than the sheet, and a key with no value.
    const char* bad[] = {
        "vantrel-page-format 2\nwidth=612\n",
        "vantrel-page-format 1\nwidth=-5\n",
        "vantrel-page-format 1\norientation=9\n",
        "vantrel-page-format 1\nmargins=400 0 400 0\n",
        "vantrel-page-format 1\nmargins=1 2 3\n",
        "vantrel-page-format 1\nwidth\n",
        "",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        cPrPageFormat g;
        EXPECT_FALSE(g.PageFormat_Unflatten(text, Long(std::strlen(text))));
        // A refused text leaves the format as it was, even when its first line was good and the
        // fault came later.
        EXPECT_TRUE(g == cPrPageFormat());
    }
    cPrSettings s;
    s.mFirstPage = 3;
    // A last page below the first passes through the text form unchanged; reading does not compare
    // the two.
    s.mLastPage = 0;
    const std::vector<char> sf = s.PrintSettings_Flatten();
    cPrSettings t;
    ASSERT_TRUE(t.PrintSettings_Unflatten(sf.data(), Long(sf.size())));
    EXPECT_EQ(t.mFirstPage, 3);
    EXPECT_EQ(t.mLastPage, 0);
    const char* badSettings = "vantrel-print-settings 1\nfirst=x\n";
    EXPECT_FALSE(t.PrintSettings_Unflatten(badSettings, Long(std::strlen(badSettings))));
}

// The printer and the toolkit's settings are texts of their own lines: line feeds and backslashes
// in them come back as they were, and settings without them read as before.
TEST(PrintSettingsText, PrinterAndToolkitSettingsRoundTrip) {
    cPrSettings s;
    s.mPrinter = "Office \\ 2nd floor";
    s.mToolkitSettings = "[Print Settings]\nn-copies=2\nprinter=Office\r\n";
    const std::vector<char> flat = s.PrintSettings_Flatten();
    // Six line ends: the heading, first, last, destination, printer and toolkit settings. The
    // three line feeds inside the toolkit settings are escaped; written as they are, they would
    // raise the count to nine.
    EXPECT_EQ(std::count(flat.begin(), flat.end(), '\n'), 6);
    cPrSettings t;
    ASSERT_TRUE(t.PrintSettings_Unflatten(flat.data(), Long(flat.size())));
    EXPECT_EQ(t.mPrinter, s.mPrinter);
    // The carriage return is dropped on the way, so this text is compared with its own expected
    // form and not with s.
    EXPECT_EQ(t.mToolkitSettings, "[Print Settings]\nn-copies=2\nprinter=Office\n");
    const char* old = "vantrel-print-settings 1\nfirst=2\nlast=4\ndestination=1\n";
    // t still holds the values read above, so the empty fields show that reading resets what the
    // text does not mention.
    ASSERT_TRUE(t.PrintSettings_Unflatten(old, Long(std::strlen(old))));
    EXPECT_TRUE(t.mPrinter.empty());
    EXPECT_TRUE(t.mToolkitSettings.empty());
}

}  // namespace
