/*
 * Tests the legend picture: how it draws its title and sample rows, measures itself, stores and
 * reads its data block, and reacts to changes of bar styles. Drawing goes to a canvas whose pixels
 * are examined, while sample bars and views are replaced by recording hosts. These hosts register
 * themselves globally in their constructors and unregister in their destructors, so their lifetime
 * must enclose the calls under test. Data blocks are produced by the legend itself or built byte
 * by byte in either byte order and in three versions, including damaged ones that must be refused.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../../graphics/GraphicsTestSupport.h"
#include "../../support/ByteImage.h"
#include "../ViewModelTestSupport.h"
#include "core/mem/cHdl.h"
#include "database/buffer/cRBf.h"
#include "database/db/rValue.h"
#include "document/styles/rBarStyle.h"
#include "graphics/color/cColor.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/legend/ILegendHosts.h"
#include "viewmodel/legend/cCompPict.h"
#include "viewmodel/legend/cLegend.h"

namespace {

using ZOV::RetainPointer;
using ZOV::test::Canvas;

// The sample bars as a known pattern: the row's rectangle filled blue, each call recorded.
class PatternBars : public ILegendBarHost {
public:
    // There is one registered host at a time: the constructor sets it and the destructor sets it
    // back to null, so two of these must not overlap.
    PatternBars() { LegendBarHost_Set(this); }
    ~PatternBars() override { LegendBarHost_Set(nullptr); }
    // The fill stays 4 points inside the left and right edges and 3 inside the top and bottom. A
    // sample therefore never reaches the right half of the row, where the label is looked for.
    void Legend_Draw_GraphBar(ZOV::DrawingContext& ctx, const rBarStyle& style, Int kind, const Rect& r,
                              Double percent) override {
        rects.push_back(r);
        kinds.push_back(kind);
        percents.push_back(percent);
        // Puts the 16-bit body height together from its two bytes, low byte first.
        bodyHeights.push_back(
            Int(style.parts[0].bodyAppearance[0] | (style.parts[0].bodyAppearance[1] << 8)));
        ctx.setColor(ZOV::cColor::blue);
        ctx.fillRectangle(
            ZOV::Rectangle(float(r.left + 4), float(r.top + 3), float(r.right - 4), float(r.bottom - 3)));
    }
    // The four vectors grow together, so index i in each of them belongs to the same call.
    std::vector<Rect> rects;
    std::vector<Int> kinds;
    std::vector<Double> percents;
    std::vector<Int> bodyHeights;
};

// A view that records what composite pictures ask of it.
class RecordingView : public ICompPictView {
public:
    bool isPrintPreview() const override { return false; }
    ZOV::TextLayoutManager* textLayout() override { return nullptr; }
    void invalidateItem(UInt id) override { calls.push_back("inval " + std::to_string(id)); }
    void addPictureItem(const char* data, Long length, Int itemType) override {
        calls.push_back("add " + std::to_string(itemType));
        // The bytes are copied, so a test can look at them after the call has returned.
        added.assign(data, data + length);
    }
    void enterPictItem(UInt id, const rPictItem&) override { calls.push_back("item " + std::to_string(id)); }
    void resizeCompositePictures() override { calls.push_back("resize"); }
    void deleteSelectedItems() override { calls.push_back("delete"); }
    bool showLegendFormat(cLegend&, Int) override {
        calls.push_back("format");
        return true;
    }
    std::vector<std::string> calls;
    std::vector<char> added;
};

// Answers with the same view for whatever document is asked about. It does not own the view, which
// must be declared before it so that it is destroyed after it.
class OneViewHost : public ICompPictViewHost {
public:
    explicit OneViewHost(ICompPictView* view) : mView(view) { CompPictViewHost_Set(this); }
    ~OneViewHost() override { CompPictViewHost_Set(nullptr); }
    ICompPictView* CompPict_Find_View(cVPlnDB*) override { return mView; }

private:
    ICompPictView* mView;
};

// Gives every part of the style the same body height and point size, so a check may look at any
// part. The appearance fields are byte arrays, hence memcpy of two bytes instead of an assignment.
// The end point is stored as the negated size: 12 at the start is -12 at the end.
UInt AddStyle(cVPlnDB* doc, Int bodyHeight, Int pointSize, Char completion) {
    rBarStyle s;
    s.header[4] = completion;
    for (rCOMPONENTPARTDef& part : s.parts) {
        std::memcpy(part.bodyAppearance, &bodyHeight, 2);
        std::memcpy(part.startAppearance, &pointSize, 2);
        Int negative = Int(-pointSize);
        std::memcpy(part.endAppearance, &negative, 2);
    }
    return doc->VPlnDB_Add_BarStyle(&s, nullptr, 0, false);
}

// The bars are registered for the whole test. As the later member they are also unregistered
// before the document goes away.
struct LegendFixture : testing::Test {
    RetainPointer<cVPlnDB> doc = NewScheduleDocument();
    PatternBars bars;

    // Line i gets i both as style ID and as sample kind, and a label with the same number, so a
    // check can tell which line it is looking at. The styles need not exist in the document for
    // this.
    RetainPointer<cLegend> Legend(int lines, bool title = true) {
        auto legend = RetainPointer<cLegend>::Adopt(new cLegend(doc.get()));
        legend->title() = cStr("Legend");
        legend->setTitleShown(title);
        for (int i = 1; i <= lines; ++i)
            legend->addLine(UInt(i), Int(i), cStr(("Style " + std::to_string(i)).c_str()));
        return legend;
    }
};

// The rows share the height below the title equally by integer division. With a title line of 12
// points the rows start at 10 + 12 + 10 = 32, and (130 - 2 - 32) / 3 gives 32 points each, down to
// 128. Points left over by the division stay unused at the bottom.
TEST_F(LegendFixture, TitleRowAndThreeEqualRows) {
    auto legend = Legend(3);
    Canvas canvas(200, 140);
    const Rect frame{10, 20, 130, 180};  // 120 points high
    legend->CompPict_Draw(canvas.ctx(), frame, frame);
    // The line height is taken from the same font attributes the legend draws with, so the
    // expected numbers hold whatever font metrics the platform has.
    const Int titleLine = CALC_EInfo(canvas.ctx(), legend->titleAttributes()).lineHeight;
    ASSERT_GT(titleLine, 0);
    const Int start = Int(frame.top + titleLine + 10);
    const Int row = Int((frame.bottom - 2 - start) / 3);
    // Stops here when the count is wrong, because the loop below indexes the recorded calls.
    ASSERT_EQ(bars.rects.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bars.rects[i].top, start + i * row);
        EXPECT_EQ(bars.rects[i].bottom, start + (i + 1) * row);
        EXPECT_EQ(bars.rects[i].left, frame.left);
        // The sample takes the left half of the frame: (20 + 180) / 2 = 100.
        EXPECT_EQ(bars.rects[i].right, (frame.left + frame.right) / 2);
        EXPECT_EQ(bars.kinds[i], i + 1);
    }
    // The title is drawn in its row, the labels in the right halves.
    EXPECT_FALSE(canvas.paintedInRow(frame.top + titleLine / 2 + 5, 200).empty());
    // The search starts at 101, just right of the sample's edge, so the blue fill cannot be
    // mistaken for a label.
    bool label = false;
    for (int x = 101; x < 180; ++x) label = label || canvas.painted(x, start + row / 2);
    EXPECT_TRUE(label);
    ZOV::test::SaveDrawing(canvas.ctx(), "legend-three-lines");
}

TEST_F(LegendFixture, TitleAloneAndNothing) {
    // A title and no lines: the title alone, no sample rows.
    auto titleOnly = Legend(0);
    Canvas a(200, 60);
    const Rect frame{5, 5, 55, 195};
    titleOnly->CompPict_Draw(a.ctx(), frame, frame);
    EXPECT_TRUE(bars.rects.empty());
    bool painted = false;
    // Looks for paint in any row of the frame, as the check is that the title appears, not where.
    for (int y = 5; y < 55 && !painted; ++y) painted = !a.paintedInRow(y, 200).empty();
    EXPECT_TRUE(painted);
    ZOV::test::SaveDrawing(a.ctx(), "legend-title-alone");

    // Neither title nor lines, and a legend without a document: nothing at all.
    auto empty = Legend(0, false);
    Canvas b(200, 60);
    empty->CompPict_Draw(b.ctx(), frame, frame);
    // This legend has a line to show, so the missing document alone must keep it from drawing.
    auto orphan = RetainPointer<cLegend>::Adopt(new cLegend(nullptr));
    orphan->addLine(1, 1, cStr("x"));
    orphan->CompPict_Draw(b.ctx(), frame, frame);
    for (int y = 0; y < 60; ++y) EXPECT_TRUE(b.paintedInRow(y, 200).empty()) << y;
}

// The base picture draws both diagonals of its rectangle. The points (p, p) and (100 - p, p) lie
// on them, while (50, 20) does not: at y = 20 the diagonals pass x = 20 and x = 80.
TEST_F(LegendFixture, BaseDrawsARedCross) {
    cCompPict base(doc.get());
    Canvas canvas(100, 100);
    base.CompPict_Draw(canvas.ctx(), Rect{0, 0, 100, 100}, Rect{0, 0, 100, 100});
    for (int p : {10, 50, 90}) {
        SCOPED_TRACE(p);
        EXPECT_GT(canvas.at(p, p).r, 40);
        EXPECT_GT(canvas.at(100 - p, p).r, 40);
        EXPECT_EQ(canvas.at(p, p).b, 0);
    }
    EXPECT_FALSE(canvas.painted(50, 20));
    Rect natural{};
    base.CompPict_Get_Rect(canvas.ctx(), &natural);
    EXPECT_EQ(natural.bottom, 100);
    EXPECT_EQ(natural.right, 100);
}

// The height is the title line plus 20, and for each line its text height plus 10. With lines of
// 12 and 11 points, two rows give 12 + 20 + 2 * 21 = 74. The width is twice the label's plus 10,
// because sample and label get equal halves.
TEST_F(LegendFixture, NaturalSize) {
    auto legend = Legend(2);
    Canvas canvas(10, 10);
    Rect r{};
    legend->CompPict_Get_Rect(canvas.ctx(), &r);
    const Int titleLine = CALC_EInfo(canvas.ctx(), legend->titleAttributes()).lineHeight;
    const Int line = CALC_EInfo(canvas.ctx(), legend->lineAttributes()).lineHeight;
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.bottom, titleLine + 20 + 2 * (line + 10));
    // The width of a text depends on the font set in the context, so the line font must be set
    // before measuring.
    canvas.ctx().setFontInfo(legend->lineAttributes());
    const cStr& label = legend->lines()[0].label;
    EXPECT_EQ(r.right, Int(2 * canvas.ctx().stringLineWidth(label, 0, ULong(label.Str_Length())) + 10));

    // With neither title nor lines a size of 10 by 10 remains, so the rectangle is not empty.
    auto none = Legend(0, false);
    none->CompPict_Get_Rect(canvas.ctx(), &r);
    EXPECT_EQ(r.bottom, 10);
    EXPECT_EQ(r.right, 10);
}

// Here q is a third of the row height in integer division and r is the rest: 19 gives 6 and 13.
// The first limit applies to the body of 20 and the second to the points of 12. The style in the
// document stays as it is, since the fitted copy goes to the caller's variable.
TEST_F(LegendFixture, SampleBarsFitTheirRow) {
    const UInt big = AddStyle(doc.get(), 20, 12, 2);
    ASSERT_NE(big, 0);
    auto legend = RetainPointer<cLegend>::Adopt(new cLegend(doc.get()));
    struct Case {
        Int height, kind;
        Int component, end;
        Double percent;
    } cases[] = {
        // h 18: q 6, r 12 -> limits 9 and 5.
        {18, 3, 9, 5, 50.0},
        // h 19: q 6, r 13 -> limits 11 and 5.
        {19, 1, 11, 5, NilD},
        // h 30: q 10, r 20 -> limits 17 and 9; the body of 20 lowered, the points of 12 to 9.
        {30, 2, 17, 9, NilD},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        rBarStyle style;
        // Starts at 0, so that NilD in the result must have been written by the call. Kind 3 gets
        // 50 percent and the other two kinds get none.
        Double percent = 0;
        ASSERT_TRUE(legend->Legend_Get_GraphBar(big, c.kind, Rect{0, 0, c.height, 50}, &style, &percent));
        for (const auto& part : style.parts) {
            Int body, start, end;
            std::memcpy(&body, part.bodyAppearance, 2);
            EXPECT_EQ(body, c.component);
            (void)start;
            (void)end;
        }
        // Points are checked on the first two parts. Their sign survives the fitting: in a row of
        // 30 the end point goes from -12 to -9, not to 9.
        for (int p = 0; p < 2; ++p) {
            Int start, end;
            std::memcpy(&start, style.parts[p].startAppearance, 2);
            std::memcpy(&end, style.parts[p].endAppearance, 2);
            EXPECT_EQ(start, c.end);
            EXPECT_EQ(end, -c.end);
        }
        if (c.percent == NilD)
            EXPECT_EQ(percent, NilD);
        else
            EXPECT_EQ(percent, c.percent);
    }
}

// Writes a legend and reads it back with no stream given, which means the block is in the
// machine's own byte order. The set-up flag and the line font size are changed first, so they
// cannot come back right merely as defaults.
TEST_F(LegendFixture, DataBlockRoundTripsInNativeOrder) {
    auto legend = Legend(2);
    legend->setSetUp(true);
    legend->lineAttributes().size = 12;
    Long length = 0;
    char* data = legend->CompPict_Get_DataHdl(&length);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(length, HDL_SIZE(data));
    cCompPict* back = CompPict_FromID(data, 0, length, doc.get(), -1, nullptr);
    // The block is released before the result is examined, so the legend must have its own copy of
    // what it read.
    DISP_HDL(data);
    ASSERT_NE(back, nullptr);
    auto* read = dynamic_cast<cLegend*>(back);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->isSetUp());
    EXPECT_TRUE(read->titleShown());
    EXPECT_EQ(read->linesRead(), 2);
    ASSERT_EQ(read->lines().size(), 2u);
    EXPECT_EQ(read->lines()[1].styleId, 2);
    EXPECT_EQ(read->lines()[1].sampleKind, 2);
    std::string label;
    read->lines()[1].label.Str_Get_UTF8string(label);
    EXPECT_EQ(label, "Style 2");
    EXPECT_EQ(read->lineAttributes().size, 12);
    EXPECT_EQ(read->titleAttributes().size, 10);
    DISP_Obj(back);
}

// Hand-made blocks of a writer of either byte order, read through a stream of that order.
std::vector<char> LegendBlock(bool big, int version, long long count, int lines) {
    ImageBytes b(big);
    b.i16(1).i16(version);
    auto text = [&](const std::u16string& s) {
        // From version 3 on a text is a stored string. Before that it is a length byte followed by
        // a fixed field of 255 bytes, so "Key" takes 1 + 3 + 252.
        if (version >= 3) {
            StoredStr(b, s);
        } else {
            b.u8(unsigned(s.size()));
            for (char16_t c : s) b.u8(unsigned(c));
            b.zeros(int(255 - s.size()));
        }
    };
    text(u"Key");
    b.u8(1).u8(0).i32(count);
    for (int i = 0; i < lines; ++i) {
        // Line i gets style 7 + i, so the second line is expected to have style 8.
        b.i16(7 + i).i16(2);
        text(u"Bar");
    }
    // Title attributes come first with size 10, then those of the lines with size 9 and alignment
    // -1. The different values show whether the two were read in the right order.
    for (int t = 0; t < 2; ++t)
        b.i16(0).i16(t == 0 ? 10 : 9).u8(0).u8(1).i16(t == 0 ? 0 : -1).i16(0).zeros(9);
    return b.bytes();
}

TEST_F(LegendFixture, OtherByteOrderAndOlderVersions) {
    for (bool big : {true, false}) {
        for (int version : {1, 2, 3}) {
            SCOPED_TRACE(std::string(big ? "big-endian" : "little-endian") + " v" + std::to_string(version));
            // This stream holds a header and none of the legend's data. It is passed along so that
            // the reader takes the byte order from it.
            ImageBytes head(big);
            head.version(big ? 0 : 2);
            auto swap = RetainPointer<cRWBf>::Adopt(StreamOver(head.bytes()));
            const std::vector<char> block = LegendBlock(big, version, 2, 2);
            cCompPict* pict = CompPict_FromID(block.data(), 0, Long(block.size()), doc.get(), -1, swap.get());
            ASSERT_NE(pict, nullptr);
            auto* legend = dynamic_cast<cLegend*>(pict);
            ASSERT_NE(legend, nullptr);
            std::string title;
            legend->title().Str_Get_UTF8string(title);
            EXPECT_EQ(title, "Key");
            // Before version 2 the set-up flag is forced true.
            EXPECT_EQ(legend->isSetUp(), version < 2);
            ASSERT_EQ(legend->lines().size(), 2u);
            EXPECT_EQ(legend->lines()[1].styleId, 8);
            EXPECT_EQ(legend->lines()[1].sampleKind, 2);
            EXPECT_EQ(legend->titleAttributes().size, 10);
            EXPECT_EQ(legend->lineAttributes().hAlign, -1);
            DISP_Obj(pict);
        }
    }
}

// Each block must give a null pointer instead of a partly filled legend. One byte is too short for
// even the kind at the start, and the last block is long enough for kind and version but names a
// kind that is not read.
TEST_F(LegendFixture, DamagedBlocksAreRefused) {
    struct Case {
        const char* name;
        std::vector<char> block;
    } cases[] = {
        {"count beyond the bytes", LegendBlock(false, 3, 1000000, 2)},
        {"negative count", LegendBlock(false, 3, -1, 0)},
        {"cut short",
         [] {
             auto b = LegendBlock(false, 3, 2, 2);
             b.resize(b.size() - 10);
             return b;
         }()},
        {"one byte", {char(1)}},
        {"kind 2", {char(2), char(0), char(3), char(0)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CompPict_FromID(c.block.data(), 0, Long(c.block.size()), doc.get(), -1, nullptr), nullptr);
    }
    // Read into an existing legend, a damaged block leaves it as it was.
    auto legend = Legend(1);
    const std::vector<char> bad = LegendBlock(false, 3, 1000000, 2);
    // The error is returned before the old contents are touched: the line and the title are the
    // same as before.
    EXPECT_NE(legend->CompPict_Set_DataHdl(bad.data(), 0, Long(bad.size()), nullptr), 0);
    EXPECT_EQ(legend->lines().size(), 1u);
    std::string title;
    legend->title().Str_Get_UTF8string(title);
    EXPECT_EQ(title, "Legend");
}

// Follows a legend through its life in a document: creation, storing, a deleted style, pasting and
// removal when it was never set up. The steps build on each other, and the log is cleared before
// each part that checks it.
TEST_F(LegendFixture, NewItemsEntryAndStyleUpkeep) {
    RecordingView view;
    OneViewHost host(&view);

    // A new legend becomes a picture item of item type -100 of its view.
    cCompPict* made = CompPict_FromID(nullptr, 0, 0, doc.get(), 1, nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->CompPict_ID(), 1);
    EXPECT_EQ(view.calls, std::vector<std::string>{"add -100"});
    EXPECT_FALSE(view.added.empty());
    std::string title;
    static_cast<cLegend*>(made)->title().Str_Get_UTF8string(title);
    EXPECT_EQ(title, "Legend");
    EXPECT_TRUE(static_cast<cLegend*>(made)->titleShown());
    EXPECT_FALSE(made->isSetUp());
    DISP_Obj(made);

    // A stored legend writes its data into field 5 of its record; deleted lines are dropped.
    const UInt rec = doc->DB_File(kPicturesFile) ? UInt(1) : UInt(0);
    ASSERT_NE(rec, 0);
    auto legend = Legend(3);
    legend->setRecordId(rec);
    // Marks the middle one of three lines as deleted. It stays in the list until the data is
    // entered.
    legend->lines()[1].styleId = cLegend::kDeletedStyle;
    view.calls.clear();
    legend->CompPict_Enter_Data(true, false, true, nullptr);
    EXPECT_EQ(legend->lines().size(), 2u);
    // The item is invalidated before and after the change, so both its old and its new area are
    // redrawn, and the resize comes last.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"inval 1", "item 1", "inval 1", "resize"}));
    rValue stored;
    // Reads the field back from the document and makes a new legend from it, which shows that the
    // two remaining lines were stored, not just kept in memory.
    doc->DB_Get_Value(kPicturesFile, kPicturesFile, 5, rec, false, stored);
    ASSERT_FALSE(stored.empty());
    cCompPict* back = CompPict_FromID(stored.bytes(), 0, stored.size, doc.get(), -1, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(dynamic_cast<cLegend*>(back)->lines().size(), 2u);
    DISP_Obj(back);

    // A deleted bar style: its lines show the default style.
    legend->Legend_VDate_For_BarDel(3, rec);
    EXPECT_EQ(legend->lines()[0].styleId, 1);
    EXPECT_EQ(legend->lines()[1].styleId, 0);

    // Pasted into a document that lacks a style: that line takes the default style.
    const UInt kept = AddStyle(doc.get(), 8, 8, 0);
    auto pasted = Legend(0);
    pasted->addLine(kept, 1, cStr("kept"));
    pasted->addLine(900, 1, cStr("missing"));
    cRBf buffer(doc.get(), kPicturesFile, 0, 0);
    cFontMap map;
    pasted->CompPict_VDate_TInfo_For_Scrap(&map, &buffer, 2);
    EXPECT_EQ(pasted->lines()[0].styleId, kept);
    EXPECT_EQ(pasted->lines()[1].styleId, 0);

    // A stored legend never set up goes away again.
    view.calls.clear();
    // Clears the flag that marks the legend as set up, which is what the following call looks at
    // to ask the view for deletion.
    legend->setSetUp(false);
    legend->CompPict_VDate_For_Inited();
    EXPECT_EQ(view.calls, std::vector<std::string>{"delete"});
}

// The legend says yes to the codes 0, 1, 2, 4, 6 and 7 and no to 3, 5 and 8. The base picture says
// no to each of the nine.
TEST_F(LegendFixture, Responds) {
    cLegend legend(doc.get());
    cCompPict base(doc.get());
    for (Int q = 0; q <= 8; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(legend.CompPict_Responds(q), q == 0 || q == 1 || q == 2 || q == 4 || q == 6 || q == 7);
        EXPECT_FALSE(base.CompPict_Responds(q));
    }
}

}  // namespace
