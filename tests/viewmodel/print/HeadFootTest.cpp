/*
 * Builds headers and footers cell by cell and checks how cHeadFoot stores, draws, evaluates,
 * streams, respells and places them. Cells are addressed by a row counted from 1, a column from 0
 * to 2 and a header or footer position. Small fakes stand in for the views, the text drawing and
 * the selection editing; they register themselves as the current host when constructed and clear
 * that host when destroyed, so one must be alive while the code that asks for it runs. Streams are
 * written and read back in memory, or put together byte by byte where a test needs a foreign or
 * damaged image.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/text/cStr.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "support/ByteImage.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/print/IHeadFootHosts.h"
#include "viewmodel/print/cHFCalc.h"
#include "viewmodel/print/cHeadFoot.h"
#include "viewmodel/text/TInfoUtils.h"
#include "viewmodel/text/rCellEInfo.h"

namespace {

using ZOV::RetainPointer;

// Converts to std::string so that the expectations can compare the text with literals and print it
// when they fail.
std::string HeadFootUtf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// Knows one variable, "Page": the page number as text.
class cPageHeadFootHeadFoot : public cHeadFoot {
public:
    // HeadFoot_Add_Variables_To_Calc hands this code to the calculator and HeadFoot_GetCalcVar
    // gets it back, so both must use the same value.
    static constexpr Int kPageCode = 4;
    using cHeadFoot::cHeadFoot;
    cObj* NewSameClassObject() const override { return new cPageHeadFootHeadFoot; }
    // Creates the derived type with the same owner, so that a duplicate keeps the overridden
    // variable lookup; the end of RoundTripsAndDuplicates checks the type of the copy.
    cHeadFoot* HeadFoot_GetNewDupObj() override { return new cPageHeadFootHeadFoot(HeadFoot_Owner()); }
    bool HeadFoot_Add_Variables_To_Calc(cStr* name, cHFCalc* calc) override {
        // A null name is turned down before it is read. The match is exact and case-sensitive, so
        // [Nothing] is not known here and its formula gives "#Error".
        if (!name || HeadFootUtf8(*name) != "Page") return false;
        calc->HFCalc_Set_Varbl_Code(kPageCode);
        return true;
    }
    // Second half of the lookup: turns the code stored while the formula was parsed into a value.
    // The answer goes into text and dataType; the two unnamed pointers are left unwritten.
    bool HeadFoot_GetCalcVar(Int code, char*, Int*, Int* dataType, cStr* text) override {
        if (code != kPageCode) return false;
        // The page number is fetched at evaluation time, so the same formula gives another text on
        // another page: with cFixedPages(2, 5), "Page " + [Page] becomes "Page 2".
        text->Str_Cpy_Long(HeadFoot_PageNum());
        *dataType = 1;
        return true;
    }
};

// The page and page count the views would answer.
class cFixedPages : public IHeadFootPagesHost {
public:
    // There is one current host, and the destructor sets it to null rather than back to an earlier
    // one. Two objects must therefore not overlap in lifetime.
    cFixedPages(Int p, Int n) : page(p), count(n) { HeadFootPagesHost_Set(this); }
    ~cFixedPages() override { HeadFootPagesHost_Set(nullptr); }
    // Gives the same answer whatever report is asked about. Either out pointer may be null when
    // the caller wants just one of the two numbers.
    bool HeadFoot_Pages(const cSRpt*, Int* p, Long* n) override {
        if (p) *p = page;
        if (n) *n = count;
        return true;
    }
    Int page, count;
};

// Logs each cell text drawn with the top of its rectangle.
class cRecordingCellText : public ICellTextHost {
public:
    // Must be constructed before HeadFoot_Draw is called, since the texts reach the log through
    // the registered host.
    cRecordingCellText() { CellTextHost_Set(this); }
    ~cRecordingCellText() override { CellTextHost_Set(nullptr); }
    void TE_Draw_TE_Text(ZOV::DrawingContext&, const rTInfo&, const rCellEInfo&, Rect r, Rect, bool,
                         const cStr& text) override {
        // The top is kept because it shows which cells moved up: "Always@100" means the cell was
        // drawn at the top of a band starting at 100.
        drawn.push_back(HeadFootUtf8(text) + "@" + std::to_string(r.top));
    }
    std::vector<std::string> drawn;
};

// The cell is always built as kText; HeadFoot_AddCell turns it into a formula when the text begins
// with "=". A row past the end of the column is allowed and fills the gap with blanks.
void HeadFootAdd(cHeadFoot& hf, Int col, Long row, HeadFootPos pos, const char* text, Int option = 0) {
    rCellContent c = cHeadFoot::HeadFoot_Build_CellContent(col, rCellContent::kText, nullptr);
    c.pageOption = option;
    const cStr s(text);
    hf.HeadFoot_AddCell(&c, row, pos, &s);
}

std::string CellText(cHeadFoot& hf, Long row, Int col, HeadFootPos pos) {
    rCellContent c;
    cStr* text = nullptr;
    if (!hf.HeadFoot_GetCell(row, col, pos, &c, &text) || !text) return "<none>";
    return HeadFootUtf8(*text);
}

// Pins the defaults. Margins are kept as whole hundredths of an inch, so 50 is half an inch.
TEST(HeadFoot, ANewOneIsEmpty) {
    cHeadFoot hf(nullptr);
    EXPECT_TRUE(hf.HeadFoot_HeaderShown());
    EXPECT_TRUE(hf.HeadFoot_FooterShown());
    EXPECT_EQ(hf.HeadFoot_TopMargin(), 50);
    EXPECT_EQ(hf.HeadFoot_BottomMargin(), 50);
    EXPECT_TRUE(hf.HeadFoot_IsEmpty());
    EXPECT_EQ(hf.HeadFoot_GetHeaderHeight(), 0);
    EXPECT_EQ(hf.HeadFoot_GetFooterHeight(), 0);
    EXPECT_EQ(hf.HeadFoot_Variable_StringCollectionID(), 526);
    // The setter takes inches and cuts off the rest: 0.757 is 75.7 hundredths and is stored as 75,
    // not 76.
    hf.HeadFoot_SetTopMargin(0.757);
    EXPECT_EQ(hf.HeadFoot_TopMargin(), 75);
    // A blank cell alone still counts as empty.
    rCellContent blank = cHeadFoot::HeadFoot_Build_CellContent(2, rCellContent::kBlank, nullptr);
    hf.HeadFoot_InsCell(&blank, 1, kHeadFootFooter, nullptr);
    EXPECT_TRUE(hf.HeadFoot_IsEmpty());
    HeadFootAdd(hf, 2, 1, kHeadFootFooter, "x");
    EXPECT_FALSE(hf.HeadFoot_IsEmpty());
}

// "=" and the spaces after it make a formula cell; the list shows "= " and the formula.
TEST(HeadFoot, EnteringAFormulaStoresACalculatedCell) {
    cHeadFoot hf(nullptr);
    HeadFootAdd(hf, 1, 1, kHeadFootHeader, "=  page()");
    HeadFootAdd(hf, 1, 2, kHeadFootHeader, "Plain text");
    rCellContent c;
    // The text pointer may be null when just the cell's settings are wanted.
    ASSERT_TRUE(hf.HeadFoot_GetCell(1, 1, kHeadFootHeader, &c, nullptr));
    EXPECT_EQ(c.kind, rCellContent::kCalc);
    // The alignment comes from HeadFoot_Build_CellContent, which centres column 1, and the size 9
    // is its default.
    EXPECT_EQ(c.attrs.hAlign, 0);
    EXPECT_EQ(c.attrs.size, 9);
    EXPECT_EQ(CellText(hf, 1, 1, kHeadFootHeader), "page()");
    struct Case {
        Long row;
        const char* shown;
    } cases[] = {{1, "= page()"}, {2, "Plain text"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.row);
        cStr shown("unchanged");
        // The text is put together from the stored "page()" with one space after the sign,
        // although two were typed.
        hf.HeadFoot_GetCellDisplayText(k.row, 1, kHeadFootHeader, &shown);
        EXPECT_EQ(HeadFootUtf8(shown), k.shown);
    }
    cStr untouched("unchanged");
    // Row 3 does not exist, so the output string keeps what it held; a caller has to clear it
    // first if it wants an empty text.
    hf.HeadFoot_GetCellDisplayText(3, 1, kHeadFootHeader, &untouched);
    EXPECT_EQ(HeadFootUtf8(untouched), "unchanged");
}

TEST(HeadFoot, ColumnsGrowWithBlanksAndAreTrimmed) {
    cHeadFoot hf(nullptr);
    // Row 4 of an empty column creates rows 1 to 3 as blanks, with text index 0 for "no text".
    HeadFootAdd(hf, 0, 4, kHeadFootHeader, "fourth");
    ASSERT_EQ(hf.HeadFoot_NumCells(0, kHeadFootHeader), 4);
    for (Long row = 1; row <= 3; ++row) {
        rCellContent c;
        ASSERT_TRUE(hf.HeadFoot_GetCell(row, 0, kHeadFootHeader, &c, nullptr));
        EXPECT_EQ(c.kind, rCellContent::kBlank);
        EXPECT_EQ(c.textIndex, 0);
    }
    // Deleting the one filled row leaves three blanks at the end, and these are trimmed as well,
    // so the count falls from 4 to 0.
    hf.HeadFoot_DelCell(4, 0, kHeadFootHeader);
    EXPECT_EQ(hf.HeadFoot_NumCells(0, kHeadFootHeader), 0);

    // Asking for a row past the end grows the column to it.
    rCellContent c;
    // Unlike HeadFoot_GetCell, which fails for a missing row, this call changes the object: asking
    // for row 2 of an empty column leaves two cells there.
    ASSERT_NE(hf.HeadFoot_GetCellContent(2, 2, kHeadFootFooter, &c), nullptr);
    EXPECT_EQ(hf.HeadFoot_NumCells(2, kHeadFootFooter), 2);
    EXPECT_EQ(c.column, 2);

    // Out-of-range places give nothing and change nothing.
    EXPECT_FALSE(hf.HeadFoot_GetCell(1, 3, kHeadFootHeader, &c, nullptr));
    EXPECT_FALSE(hf.HeadFoot_GetCell(0, 0, kHeadFootHeader, &c, nullptr));
    EXPECT_EQ(hf.HeadFoot_GetCellContent(1, 7, kHeadFootHeader, &c), nullptr);
    EXPECT_EQ(hf.HeadFoot_GetCellContent(1, 0, HeadFootPos(5), &c), nullptr);
    // HeadFoot_SetCellContent and HeadFoot_AddCell take the column from the cell itself, not from
    // an argument, so the bad column is set here.
    c.column = 9;
    EXPECT_FALSE(hf.HeadFoot_SetCellContent(1, kHeadFootHeader, &c));
    hf.HeadFoot_AddCell(&c, 1, kHeadFootHeader, nullptr);
    hf.HeadFoot_DelCell(1, -1, kHeadFootHeader);

    // Moving a cell down past the end fills the gap; the blanks left at the end go.
    cHeadFoot m(nullptr);
    HeadFootAdd(m, 0, 1, kHeadFootHeader, "a");
    HeadFootAdd(m, 0, 2, kHeadFootHeader, "b");
    // The cell is taken out before it is put back: "b" moves up to row 1, rows 2 and 3 become
    // blanks and "a" lands in row 4.
    EXPECT_TRUE(m.HeadFoot_MoveCell(1, 0, kHeadFootHeader, 4));
    EXPECT_EQ(m.HeadFoot_NumCells(0, kHeadFootHeader), 4);
    EXPECT_EQ(CellText(m, 1, 0, kHeadFootHeader), "b");
    EXPECT_EQ(CellText(m, 4, 0, kHeadFootHeader), "a");
    // The way back puts "a" in front of "b" and the two blanks; the blanks are then at the end and
    // are trimmed, which leaves 2 cells.
    EXPECT_TRUE(m.HeadFoot_MoveCell(4, 0, kHeadFootHeader, 1));
    EXPECT_EQ(m.HeadFoot_NumCells(0, kHeadFootHeader), 2);
    EXPECT_EQ(CellText(m, 1, 0, kHeadFootHeader), "a");
    EXPECT_FALSE(m.HeadFoot_MoveCell(5, 0, kHeadFootHeader, 1));

    // Replacing a cell keeps its own text.
    rCellContent first;
    ASSERT_TRUE(m.HeadFoot_GetCell(1, 0, kHeadFootHeader, &first, nullptr));
    rCellContent other;
    ASSERT_TRUE(m.HeadFoot_GetCell(2, 0, kHeadFootHeader, &other, nullptr));
    other.pageOption = rCellContent::kLastPageOnly;
    // The content passed in carries the text index of "b", yet row 1 still reads "a" afterwards:
    // the page option is taken over, the text index is not.
    EXPECT_TRUE(m.HeadFoot_SetCellContent(1, kHeadFootHeader, &other));
    EXPECT_EQ(CellText(m, 1, 0, kHeadFootHeader), "a");
    ASSERT_TRUE(m.HeadFoot_GetCell(1, 0, kHeadFootHeader, &first, nullptr));
    EXPECT_EQ(first.pageOption, rCellContent::kLastPageOnly);
}

TEST(HeadFoot, PageOptionsChooseThePages) {
    cHeadFoot hf(nullptr);
    // Option n is put in row n + 1, since rows start at 1; the check below uses the same shift.
    for (Int option = 0; option <= 4; ++option) HeadFootAdd(hf, 0, option + 1, kHeadFootHeader, "x", option);
    // The page count of 3 decides what the last page is. The page 0 given here plays no part in
    // the expectations, as the page is passed to HeadFoot_EvalPageOption directly.
    cFixedPages pages(0, 3);
    struct Case {
        Int page;
        bool shown[5];  // options 0, 1 first only, 2 all but first, 3 last only, 4 unknown
    } cases[] = {
        {0, {true, true, true, true, true}},
        {1, {true, true, false, false, true}},
        {2, {true, false, true, false, true}},
        {3, {true, false, true, true, true}},
    };
    for (const Case& c : cases)
        for (Int option = 0; option <= 4; ++option) {
            SCOPED_TRACE(testing::Message() << "page " << c.page << " option " << option);
            // Page 0 shows the cell under all the options, even first only and last only, and the
            // unknown option 4 shows it on all the pages tried.
            EXPECT_EQ(hf.HeadFoot_EvalPageOption(option + 1, 0, kHeadFootHeader, c.page), c.shown[option]);
        }
}

// A first-page-only cell takes no space on later pages, where the cells under it move up; the
// band is as tall as the tallest column, whatever the page options.
TEST(HeadFoot, CellsOfOtherPagesTakeNoSpace) {
    cHeadFoot hf(nullptr);
    HeadFootAdd(hf, 0, 1, kHeadFootHeader, "First only", rCellContent::kFirstPageOnly);
    HeadFootAdd(hf, 0, 2, kHeadFootHeader, "Always");
    HeadFootAdd(hf, 2, 1, kHeadFootHeader, "Right");
    HeadFootAdd(hf, 1, 1, kHeadFootFooter, "Last only", rCellContent::kLastPageOnly);
    const Int line = hf.HeadFoot_GetCellHeight(1, 2, kHeadFootHeader);
    // With a line height of 0 the height checks would hold for empty bands too, and "Always" would
    // be expected at 100 on page 1 as well.
    ASSERT_GT(line, 0);
    EXPECT_EQ(hf.HeadFoot_GetHeaderHeight(), 2 * line);
    EXPECT_EQ(hf.HeadFoot_GetFooterHeight(), line);

    cRecordingCellText cells;
    ZOV::BitmapQuartzDrawingContext context(ZOV::Rectangle(0, 0, 500, 200), nullptr);
    ASSERT_TRUE(context.beginDrawing());
    // The order is top, left, bottom, right, so the band starts at 100 and the texts drawn in a
    // first row are logged with "@100".
    const Rect band{100, 0, 140, 500};
    struct Case {
        Int page;
        std::vector<std::string> header, footer;
    } cases[] = {
        {1, {"First only@100", "Always@" + std::to_string(100 + line), "Right@100"}, {}},
        {2, {"Always@100", "Right@100"}, {}},
        {3, {"Always@100", "Right@100"}, {"Last only@100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // Lives for one turn of the loop, so its destructor clears the host before the next page
        // registers its own.
        cFixedPages pages(c.page, 3);
        cells.drawn.clear();
        hf.HeadFoot_Draw(context, band, kHeadFootHeader);
        // The order counts too: drawing goes down the left column before it moves to the right
        // one.
        EXPECT_EQ(cells.drawn, c.header);
        cells.drawn.clear();
        hf.HeadFoot_Draw(context, band, kHeadFootFooter);
        EXPECT_EQ(cells.drawn, c.footer);
    }
}

TEST(HeadFoot, FormulasEvaluateForEachPage) {
    cPageHeadFootHeadFoot hf(nullptr);
    cFixedPages pages(2, 5);
    struct Case {
        const char* formula;
        const char* text;
        bool ok;
    } cases[] = {
        {"\"Page \" + [Page]", "Page 2", true},
        {"Upper(\"draft\")", "DRAFT", true},
        {"If(1 < 2, \"yes\", \"no\")", "yes", true},
        {"[Nothing]", "#Error", false},
        {"\"a\" +", "#Error", false},
        {"Upper(", "#Error", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        cStr out;
        const cStr formula(c.formula);
        // A failure is reported twice, by the false result and by "#Error" in the output, whether
        // a variable is unknown or the formula does not parse.
        EXPECT_EQ(hf.HeadFoot_Text_FromCalc(&out, &formula), c.ok);
        EXPECT_EQ(HeadFootUtf8(out), c.text);
    }
    // The base class knows the variables of its collection (526) only.
    cHeadFoot base(nullptr);
    cStr out;
    const cStr page("[Page] + \" of \" + [Pages]");
    EXPECT_TRUE(base.HeadFoot_Text_FromCalc(&out, &page));
    EXPECT_EQ(HeadFootUtf8(out), "2 of 5");
    const cStr unknown("[Current View]");
    EXPECT_FALSE(base.HeadFoot_Text_FromCalc(&out, &unknown));
    EXPECT_EQ(HeadFootUtf8(out), "#Error");
}

// Writes the object to a memory stream, hands a copy of its bytes to the caller and reads a new
// object from those bytes. The caller owns the result, which may be null.
RetainPointer<cObj> HeadFootReadBack(cObj* obj, std::vector<char>* bytes) {
    auto s = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns one. 0 means that writing succeeded.
    EXPECT_EQ(obj->Obj_ApndTo_RWBf(s.get()), 0);
    *bytes = Written(s.get());
    auto in = RetainPointer<cExpRWBf>::Adopt(StreamOver(*bytes, false));
    return RetainPointer<cObj>::Adopt(in->RWBf_Read_Obj());
}

// Every cell, kind, page option, attribute and text comes back, the texts under consecutive
// indexes; a formula keeps its text even when that begins with "=".
TEST(HeadFoot, RoundTripsAndDuplicates) {
    cHeadFoot hf(nullptr);
    hf.HeadFoot_Set_FooterShown(false);
    hf.HeadFoot_SetBottomMargin(1.25);
    HeadFootAdd(hf, 0, 1, kHeadFootHeader, "gone");
    HeadFootAdd(hf, 0, 3, kHeadFootHeader, "Left", rCellContent::kAllButFirst);
    // Entering "==1" takes off the first sign and stores the formula "=1". Reading must not treat
    // it as typed text again, or it would come back as "1".
    HeadFootAdd(hf, 2, 1, kHeadFootHeader, "==1");
    rCellContent styled = cHeadFoot::HeadFoot_Build_CellContent(1, rCellContent::kText, nullptr);
    styled.attrs = Make_TInfo(3, 14, 1, 0, 1, cZOVColor::red);
    const cStr styledText(u"Überschrift");
    hf.HeadFoot_AddCell(&styled, 1, kHeadFootFooter, &styledText);
    // Leaves a blank in row 1 and "Left" in row 2. Adding the blank at row 1 below overwrites the
    // one there instead of pushing "Left" down, so the count stays 2.
    hf.HeadFoot_DelCell(1, 0, kHeadFootHeader);
    rCellContent blank = cHeadFoot::HeadFoot_Build_CellContent(0, rCellContent::kBlank, nullptr);
    hf.HeadFoot_AddCell(&blank, 1, kHeadFootHeader, nullptr);

    std::vector<char> first;
    RetainPointer<cObj> back = HeadFootReadBack(&hf, &first);
    // The blank put back at row 1 leaves "Left" in row 2.
    auto* read = dynamic_cast<cHeadFoot*>(back.get());
    // Asserted, not just expected, because everything below goes through this pointer.
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->HeadFoot_HeaderShown());
    EXPECT_FALSE(read->HeadFoot_FooterShown());
    EXPECT_EQ(read->HeadFoot_BottomMargin(), 125);
    ASSERT_EQ(read->HeadFoot_NumCells(0, kHeadFootHeader), 2);
    rCellContent c;
    ASSERT_TRUE(read->HeadFoot_GetCell(1, 0, kHeadFootHeader, &c, nullptr));
    EXPECT_EQ(c.kind, rCellContent::kBlank);
    ASSERT_TRUE(read->HeadFoot_GetCell(2, 0, kHeadFootHeader, &c, nullptr));
    EXPECT_EQ(c.pageOption, rCellContent::kAllButFirst);
    EXPECT_EQ(CellText(*read, 2, 0, kHeadFootHeader), "Left");
    ASSERT_TRUE(read->HeadFoot_GetCell(1, 2, kHeadFootHeader, &c, nullptr));
    EXPECT_EQ(c.kind, rCellContent::kCalc);
    EXPECT_EQ(CellText(*read, 1, 2, kHeadFootHeader), "=1");
    ASSERT_TRUE(read->HeadFoot_GetCell(1, 1, kHeadFootFooter, &c, nullptr));
    EXPECT_EQ(c.attrs, styled.attrs);
    EXPECT_EQ(CellText(*read, 1, 1, kHeadFootFooter), "Überschrift");
    // Header left, centre, right, then footer: the texts read are numbered 1, 2, 3.
    std::vector<Int> indexes;
    for (HeadFootPos pos : {kHeadFootHeader, kHeadFootFooter})
        for (Int col = 0; col < 3; ++col)
            for (Long row = 1; row <= read->HeadFoot_NumCells(col, pos); ++row) {
                read->HeadFoot_GetCell(row, col, pos, &c, nullptr);
                // Blanks have index 0 and are skipped. What remains in reading order is "Left" as
                // 1, "=1" as 2 and "Überschrift" as 3.
                if (c.textIndex) indexes.push_back(c.textIndex);
            }
    EXPECT_EQ(indexes, (std::vector<Int>{1, 2, 3}));
    // The deleted text left a gap in the indexes written first; once renumbered, the bytes stay.
    std::vector<char> second, third;
    RetainPointer<cObj> again = HeadFootReadBack(read, &second);
    ASSERT_NE(again.get(), nullptr);
    // The object read is dropped at once; this call is made for the bytes it stores in third.
    HeadFootReadBack(again.get(), &third);
    EXPECT_NE(second, first);
    EXPECT_EQ(third, second);

    auto copy = RetainPointer<cHeadFoot>::Adopt(hf.HeadFoot_Duplicate());
    ASSERT_NE(copy.get(), nullptr);
    EXPECT_EQ(CellText(*copy, 1, 1, kHeadFootFooter), "Überschrift");
    // An empty object is enough here, because just the type of its copy is checked.
    cPageHeadFootHeadFoot derived(nullptr);
    auto derivedCopy = RetainPointer<cHeadFoot>::Adopt(derived.HeadFoot_Duplicate());
    EXPECT_NE(dynamic_cast<cPageHeadFootHeadFoot*>(derivedCopy.get()), nullptr);
}

// A big-endian writer's header and footer reads cell by cell; a cell naming another column
// stays in the column it was stored in.
TEST(HeadFoot, ReadsAnObjectOfTheOtherByteOrder) {
    ImageBytes img(true);
    img.version(MachineType_Mac);
    // After the first number come the header flag, the footer flag, the top margin and the bottom
    // margin. The footer flag is 0 and the margins differ, so swapped fields would fail the checks
    // below.
    img.header(cHeadFoot::kObjectType).i16(5).u8(1).u8(0).i16(75).i16(40);
    // Writes one cell in stored order with the text index last. A text follows the cell only if
    // that index is not 0, which is why the blank cell below has none.
    auto cell = [&img](int col, int kind, int option, int size, int index) {
        img.i16(col).i16(kind).i16(option);
        img.i16(0).i16(size).u8(1).u8(0).i16(1).i16(0);  // font, size, bold, top, right aligned, extra
        img.i16(0).i16(0).i16(0).i16(0).u8(1);           // black
        img.i16(index);
    };
    // The six columns are stored one after another as a count followed by its cells: header left,
    // centre, right, then footer left, centre, right.
    img.i32(0).i32(0).i32(2);  // header right: two cells
    cell(2, 0, 1, 12, 7);
    StoredStr(img, u"Title");
    // Names column 0 but lies in the header's right column, so it must come back with column 2.
    // Kind 2 is a formula.
    cell(0, 2, 0, 10, 9);
    StoredStr(img, u"Upper(\"x\")");
    img.i32(1);  // footer left: one blank
    cell(0, 1, 0, 9, 0);
    img.i32(0).i32(0);
    auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(img.bytes()));
    auto read = RetainPointer<cObj>::Adopt(s->RWBf_Read_Obj());
    auto* hf = dynamic_cast<cHeadFoot*>(read.get());
    ASSERT_NE(hf, nullptr);
    EXPECT_FALSE(hf->HeadFoot_FooterShown());
    EXPECT_EQ(hf->HeadFoot_TopMargin(), 75);
    EXPECT_EQ(hf->HeadFoot_BottomMargin(), 40);
    ASSERT_EQ(hf->HeadFoot_NumCells(2, kHeadFootHeader), 2);
    rCellContent c;
    ASSERT_TRUE(hf->HeadFoot_GetCell(1, 2, kHeadFootHeader, &c, nullptr));
    EXPECT_EQ(c.pageOption, 1);
    EXPECT_EQ(c.attrs.size, 12);
    EXPECT_EQ(c.attrs.style, 1);
    EXPECT_EQ(c.attrs.hAlign, 1);
    // The stored index 7 is not kept; texts are numbered again from 1 as they are read.
    EXPECT_EQ(c.textIndex, 1);
    EXPECT_EQ(CellText(*hf, 1, 2, kHeadFootHeader), "Title");
    ASSERT_TRUE(hf->HeadFoot_GetCell(2, 2, kHeadFootHeader, &c, nullptr));
    EXPECT_EQ(c.column, 2);
    EXPECT_EQ(c.kind, rCellContent::kCalc);
    EXPECT_EQ(CellText(*hf, 2, 2, kHeadFootHeader), "Upper(\"x\")");
    EXPECT_EQ(hf->HeadFoot_NumCells(0, kHeadFootFooter), 1);
}

TEST(HeadFoot, RefusesCellCountsBeyondTheData) {
    struct Case {
        const char* name;
        long long count;
    } cases[] = {{"negative", -1}, {"beyond the bytes", 3}, {"huge", 0x7FFFFFFF}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ImageBytes img(false);
        // A cell as written in the test above takes 27 bytes, so three need 81 while 40 follow the
        // count. The huge count would also overflow a 32-bit product of count and cell size.
        img.i16(5).u8(1).u8(1).i16(50).i16(50).i32(k.count).zeros(40);
        auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(img.bytes(), false));
        // The body is read straight into an existing object, so the image has no version or object
        // header in front, and the error code can be checked directly.
        cHeadFoot hf(nullptr);
        EXPECT_EQ(hf.Obj_GetFrom_RWBf(s.get()), RWBf_Err_BadCount);
    }
}

TEST(HeadFoot, FontsFollowTheFontMap) {
    cFontMap map;
    // Registers font 21 and already counts as its first use, so the cell that is mapped next
    // brings the count to 2.
    const Int helvetica = map.FontMap_Inc_FontNum(21);
    cHeadFoot hf(nullptr);
    rCellContent c = cHeadFoot::HeadFoot_Build_CellContent(0, rCellContent::kText, nullptr);
    c.attrs.font = 21;
    const cStr t("t");
    hf.HeadFoot_AddCell(&c, 1, kHeadFootHeader, &t);
    // Mode 2 replaces the font number 21 by its number in the map and adds a use; mode 1 below
    // turns it back and gives that use up.
    hf.HeadFoot_VDate_Fontmap(2, true, &map);
    ASSERT_TRUE(hf.HeadFoot_GetCell(1, 0, kHeadFootHeader, &c, nullptr));
    EXPECT_EQ(c.attrs.font, helvetica);
    EXPECT_EQ(map.FontMap_Use_Count(helvetica), 2);
    hf.HeadFoot_VDate_Fontmap(1, true, &map);
    ASSERT_TRUE(hf.HeadFoot_GetCell(1, 0, kHeadFootHeader, &c, nullptr));
    EXPECT_EQ(c.attrs.font, 21);
    EXPECT_EQ(map.FontMap_Use_Count(helvetica), 1);
    // An unknown mode and a missing map both leave the cell alone. Mode 2 would otherwise change
    // the 21, so the check after it covers both calls.
    hf.HeadFoot_VDate_Fontmap(7, true, &map);
    hf.HeadFoot_VDate_Fontmap(2, true, nullptr);
    ASSERT_TRUE(hf.HeadFoot_GetCell(1, 0, kHeadFootHeader, &c, nullptr));
    EXPECT_EQ(c.attrs.font, 21);
}

// A speller that puts every text in capitals and can stop after some texts.
class cUpperSpeller : public ISpellChecker {
public:
    void SpellMgr_Check(const cStr& text, cStr& result) override {
        result.Str_Cpy(&text);
        result.Str_Change_To_Upper();
        ++checked;
        // The count has already gone up, so stopAfter = 1 stops after the first text, and the
        // default 0 never matches.
        if (checked == stopAfter) stopped = true;
    }
    bool SpellMgr_Stopped() const override { return stopped; }
    int checked = 0, stopAfter = 0;
    bool stopped = false;
};

class cSelectionEdit : public ISelectionEditHost {
public:
    cSelectionEdit() { SelectionEditHost_Set(this); }
    ~cSelectionEdit() override { SelectionEditHost_Set(nullptr); }
    // The result tells the caller whether the current edit could be finished; setting finishes to
    // false plays the refusal.
    bool ENT_CUR_Util_SEL() override {
        log.push_back("enter");
        return finishes;
    }
    void UNDO_CUR_Util_SEL() override { log.push_back("undo"); }
    bool finishes = true;
    std::vector<std::string> log;
};

TEST(HeadFoot, SpellingChecksTheTextCells) {
    cHeadFoot hf(nullptr);
    HeadFootAdd(hf, 0, 1, kHeadFootHeader, "left");
    // Goes in row 2 so that the column also holds a blank in row 1; neither the formula nor the
    // blank may be sent to the speller.
    HeadFootAdd(hf, 1, 2, kHeadFootHeader, "=Upper(\"f\")");
    HeadFootAdd(hf, 2, 1, kHeadFootFooter, "foot");
    cSelectionEdit edit;
    cUpperSpeller speller;
    EXPECT_TRUE(hf.checkSpelling(speller));
    EXPECT_EQ(edit.log, (std::vector<std::string>{"enter", "undo"}));
    // Two of the four cells are plain text, "left" and "foot".
    EXPECT_EQ(speller.checked, 2);
    EXPECT_EQ(CellText(hf, 1, 0, kHeadFootHeader), "LEFT");
    EXPECT_EQ(CellText(hf, 2, 1, kHeadFootHeader), "Upper(\"f\")");
    EXPECT_EQ(CellText(hf, 1, 2, kHeadFootFooter), "FOOT");
    // The blank in row 1 and the formula are both still there after the check.
    EXPECT_EQ(hf.HeadFoot_NumCells(1, kHeadFootHeader), 2);

    cUpperSpeller stopping;
    stopping.stopAfter = 1;
    // Stopping gives false and leaves the remaining text, the footer cell, unchecked.
    EXPECT_FALSE(hf.checkSpelling(stopping));
    EXPECT_EQ(stopping.checked, 1);
    edit.finishes = false;
    cUpperSpeller unused;
    // When the open edit cannot be finished, the check gives up before the speller sees a text.
    EXPECT_FALSE(hf.checkSpelling(unused));
    EXPECT_EQ(unused.checked, 0);
}

TEST(HeadFoot, TheUsableAreaLiesBetweenTheMargins) {
    cHeadFoot hf(nullptr);
    // In points, as top, left, bottom, right: a sheet of 792 by 612 whose edge lies 18 outside the
    // page on all four sides.
    const Rect paper{-18, -18, 774, 594}, page{0, 0, 756, 576}, content{0, 10, 700, 560};
    Rect out;
    hf.HeadFoot_Get_UsableRect(paper, page, content, &out);
    // The default margin of 50 hundredths is 36 points, measured from the sheet and not from the
    // page: -18 + 36 = 18 at the top and 774 - 36 = 738 at the bottom.
    EXPECT_EQ(out.top, 18);  // half an inch below the top edge of the sheet
    EXPECT_EQ(out.bottom, 738);
    // The sides come from the content rectangle, 10 and 560, not from the page's 0 and 576.
    EXPECT_EQ(out.left, 10);
    EXPECT_EQ(out.right, 560);
    // An empty page stands for the paper.
    hf.HeadFoot_SetTopMargin(0);
    hf.HeadFoot_Get_UsableRect(paper, Rect{0, 0, 0, 0}, content, &out);
    EXPECT_EQ(out.top, -18);
}

}  // namespace
