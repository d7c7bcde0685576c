/*
 * Checks a resource row without drawing it: its defaults, its stored form, its height arithmetic,
 * its titles and how attributes are applied to it. The storage tests either write a row and read
 * it back or read an image assembled by hand, whose order of writes has to match what the reader
 * expects. The height test carries one row through a chain of changes, so each expectation there
 * depends on the steps before it. The last test looks at the rows of the shared fixture's
 * document.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/text/cStrLst.h"
#include "support/ByteImage.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/ResourceFixture.h"
#include "views/resource/line/cRsrcDataBars.h"
#include "views/resource/line/cRsrcHourUsg.h"
#include "views/resource/line/cRsrcPerUsg.h"
#include "views/resource/row/cRsrcData.h"
#include "views/resource/scale/cHourUsgScale.h"
#include "views/resource/scale/cPerUsgScale.h"

namespace {

using ZOV::RetainPointer;

std::string Utf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// The model shows exactly these data-view ids, in this order.
void ShowOnly(cRsrcSRpt& model, std::initializer_list<Long> ids) {
    cVLT* table = model.RsrcSRpt_DataLineDisTbl();
    // Emptying the table first lets a second call on the same model replace the earlier choice, as
    // the height test does when it goes from no lines to three.
    table->Set_NumLines(0);
    for (Long id : ids) table->Ins_LDataPtr(0, &id);
}

std::vector<char> Bytes(cObj& obj) {
    auto s = RetainPointer<cRWBf>::Adopt(NewMemStream());
    // A failed write is reported here but does not stop the test, so the bytes returned may then
    // be incomplete.
    EXPECT_EQ(obj.Obj_ApndTo_RWBf(s.get()), 0);
    return Written(s.get());
}

// Reads a row record; null on failure, with the stream's error in *err.
RetainPointer<cRsrcData> ReadRow(const std::vector<char>& bytes, bool withVersion, Int* err = nullptr) {
    // Callers pass withVersion as true for RowImage's bytes, which open with a version, and false
    // for bytes that came from Bytes.
    auto s = RetainPointer<cRWBf>::Adopt(StreamOver(bytes, withVersion));
    auto row = RetainPointer<cRsrcData>::Adopt(static_cast<cRsrcData*>(s->RWBf_Get_Obj(new cRsrcData)));
    // The error is fetched after the object has been read, because it is the read that sets it.
    if (err) *err = s->RWBf_Last_Err();
    return row;
}

// ---- A hand-made row image in either byte order ----

ImageBytes& Color(ImageBytes& b, int r, int g, int bl, bool sixteen) {
    // The closing byte goes with the scale of the components: RowImage sets it for a red of 65535
    // and clears it for colours up to 255.
    return b.i16(0).i16(r).i16(g).i16(bl).u8(sixteen ? 1 : 0);
}

ImageBytes& Style(ImageBytes& b, int font, int size, int vAlign, int hAlign) {
    // The vertical alignment takes a single byte while the horizontal one takes two, so the two
    // writes cannot be swapped without shifting what follows.
    b.i16(font).i16(size).u8(0).u8(vAlign).i16(hAlign).i16(0);
    return Color(b, 0, 0, 0, false);
}

ImageBytes& Band(ImageBytes& b, int r, int g, int bl, int pattern, int outline) {
    // The same colour is written twice, first with the pattern and outline values and then with a
    // pair of fixed numbers.
    Color(b, r, g, bl, false).i16(pattern).i16(outline);
    return Color(b, r, g, bl, false).i16(0).i16(25);
}

// A data view record with the default attributes but for the expanded height, the compacted
// flag and the background option; tag is what the record says it is.
ImageBytes& ViewRecord(ImageBytes& b, int tag, int expanded, bool compacted, int background) {
    b.header(tag).i16(2);
    // The record is purely positional: adding, dropping or resizing one write shifts everything
    // the reader takes after it.
    b.i16(expanded).i16(30).u8(compacted ? 1 : 0).i16(30).i16(30).i16(30).i16(0).i16(background);
    Color(b, 255, 255, 255, false).i16(1).i16(1);
    Color(b, 0, 0, 0, false).i16(1).i16(2);
    Style(b, 0, 9, 1, 0);
    Style(b, 0, 9, 1, 0);
    Band(b, 58, 142, 229, 145, 1);
    Band(b, 244, 107, 130, 145, 0);
    Band(b, 237, 237, 237, 1, 0);
    Band(b, 1, 209, 188, 145, 1);
    Color(b, 255, 128, 128, false).i16(25);
    b.i16(1);
    // The 127 is the value the byte-order test looks for in the scale style's vertical alignment;
    // the two title and data styles above carry 1 instead.
    Style(b, 0, 9, 127, 1);
    b.i16(1);
    Color(b, 255, 255, 255, false).i16(0);
    Color(b, 0, 0, 0, false).i16(25);
    Color(b, 255, 0, 0, false).i16(25);
    return b;
}

// A whole row: height 130, the light yellow background on both cells, text part 20, bar-title
// flag set; line 1 tagged as a scrolling line and line 3 as a usage line, whose contents are
// still those of their lines' classes.
std::vector<char> RowImage(bool big, Long count = 3) {
    ImageBytes b(big);
    // The machine type has to agree with the byte order chosen for the image, since the reader
    // learns the order from what precedes the row.
    b.version(big ? MachineType_Mac : MachineType_PC);
    b.header(cRsrcData::kObjectType).i16(2).u8(0).i16(130);
    Color(b, 255, 255, 232, false).i16(1);
    Color(b, 65535, 0, 0, true).i16(0).i16(25).i16(4).i16(1).u8(0);
    b.i16(2).i16(20).u8(1);
    // The count is written as given, yet three lines follow whatever it says. That is how the
    // tests get damaged tables from 4, -1 or 100000, and a shorter table from 2.
    b.i16(1).i32(count);
    // A 1 ahead of each record says that the line has a view.
    b.i32(1);
    ViewRecord(b, cRsrcDataScrl::kObjectType, 60, false, 3);
    b.i16(1).header(cPerUsgScale::kObjectType).i16(1).i16(1);
    b.i32(1);
    ViewRecord(b, cRsrcDataView::kObjectType, 50, true, 1);
    b.i16(1).header(cHourUsgScale::kObjectType).i16(1).i16(1);
    b.i32(1);
    ViewRecord(b, cRsrcDataScale::kObjectType, 90, false, 4);
    b.i16(1).i16(2);  // the scrolling part: version 1, first visible sub-line 2
    return b.bytes();
}

}  // namespace

TEST(RsrcRow, NewRowHasItsHeightsBackgroundAndThreeViews) {
    cRsrcData row;
    // 106 is the text part of 16 plus three compacted lines of 30 each.
    EXPECT_EQ(row.RecData_LineHth(), 106);
    EXPECT_EQ(row.RsrcData_TE_Offset(), 16);
    EXPECT_FALSE(row.RsrcData_BarTitleFlag());
    // Placement 4: the title cell and the timeline cell.
    EXPECT_EQ(row.RecData_BackMode(), 4);
    EXPECT_TRUE(row.RecData_BackColor() == cZOVColor(255, 255, 232, false));
    EXPECT_TRUE(row.RecData_Drawn_From_Data());
    EXPECT_EQ(row.RsrcData_ViewTable()->mNumLines, 3);
    EXPECT_EQ(typeid(*row.RsrcData_View(1)), typeid(cRsrcPerUsg));
    EXPECT_EQ(typeid(*row.RsrcData_View(2)), typeid(cRsrcHourUsg));
    EXPECT_EQ(typeid(*row.RsrcData_View(3)), typeid(cRsrcDataBars));
    // Ids count from 1, so 0 is as much outside the table as 4 or -1, and all three give null.
    for (Long id : {0, 4, -1}) EXPECT_EQ(row.RsrcData_View(id), nullptr) << id;
    for (Long id = 1; id <= 3; ++id) EXPECT_EQ(row.RsrcData_View(id)->RsrcDataView_Owner(), &row) << id;
    auto copy = RetainPointer<cObj>::Adopt(row.NewSameClassObject());
    EXPECT_EQ(typeid(*copy), typeid(cRsrcData));
}

TEST(RsrcRow, WrittenAndReadBackKeepsHeightsFlagAndViews) {
    auto row = RetainPointer<cRsrcData>::Adopt(new cRsrcData);
    row->RsrcData_Set_TextPartHeight(22);
    row->RsrcData_Set_BarTitleFlag(true);
    // Naming the base class calls its setter directly, past any override in the row. The 150
    // differs from the sum of the parts, 22 + 30 + 64 + 30 = 146, so getting 150 back below shows
    // that the stored number is kept and not computed again.
    row->cRecData::RecData_Set_LineHth(150, nullptr);
    cRsrcDataView* hours = row->RsrcData_View(2);
    hours->RsrcDataView_Flag_Compacted(false);
    hours->RsrcDataView_Attr().mExpandedHeight = 64;
    hours->RsrcDataView_Attr().mBackgroundOption = 4;
    hours->RsrcDataView_Attr().mOver100.mColor = cZOVColor(1, 2, 3, true);
    hours->RsrcDataView_Attr().mTitleStyle.size = 14;
    static_cast<cRsrcDataScrl*>(row->RsrcData_View(3))->RsrcDataScrl_Set_TopSubLine(4);

    const std::vector<char> first = Bytes(*row);
    RetainPointer<cRsrcData> back = ReadRow(first, false);
    ASSERT_TRUE(back);
    // Comparing bytes covers every member that is written, including those not checked by name
    // below. A member left out of the writing would pass here, which is why the changed values are
    // checked one by one too.
    EXPECT_EQ(Bytes(*back), first);
    EXPECT_EQ(back->RecData_LineHth(), 150);
    EXPECT_EQ(back->RsrcData_TE_Offset(), 22);
    EXPECT_TRUE(back->RsrcData_BarTitleFlag());
    EXPECT_EQ(back->RsrcData_Version(), 2);
    EXPECT_EQ(typeid(*back->RsrcData_View(1)), typeid(cRsrcPerUsg));
    EXPECT_EQ(typeid(*back->RsrcData_View(2)), typeid(cRsrcHourUsg));
    EXPECT_EQ(typeid(*back->RsrcData_View(3)), typeid(cRsrcDataBars));
    const rRsrcDataViewAttr& a = back->RsrcData_View(2)->RsrcDataView_Attr();
    EXPECT_FALSE(a.mCompacted);
    EXPECT_EQ(a.mExpandedHeight, 64);
    EXPECT_EQ(a.mBackgroundOption, 4);
    EXPECT_TRUE(a.mOver100.mColor == cZOVColor(1, 2, 3, true));
    EXPECT_EQ(a.mTitleStyle.size, 14);
    EXPECT_EQ(static_cast<cRsrcDataScrl*>(back->RsrcData_View(3))->RsrcDataScrl_TopSubLine(), 4);
    for (Long id = 1; id <= 3; ++id)
        EXPECT_EQ(back->RsrcData_View(id)->RsrcDataView_Owner(), back.get()) << id;
}

TEST(RsrcRow, ReadsEitherByteOrderAndTakesEachViewsClassFromItsLine) {
    std::vector<char> written[2];
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        RetainPointer<cRsrcData> row = ReadRow(RowImage(big), true);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->RecData_LineHth(), 130);
        EXPECT_EQ(row->RecData_BackMode(), 4);
        EXPECT_TRUE(row->RecData_BackColor() == cZOVColor(255, 255, 232, false));
        EXPECT_EQ(row->RsrcData_TE_Offset(), 20);
        EXPECT_TRUE(row->RsrcData_BarTitleFlag());
        // Line 1 said it was a scrolling line, line 3 a usage line: the lines decide.
        EXPECT_EQ(typeid(*row->RsrcData_View(1)), typeid(cRsrcPerUsg));
        EXPECT_EQ(typeid(*row->RsrcData_View(2)), typeid(cRsrcHourUsg));
        EXPECT_EQ(typeid(*row->RsrcData_View(3)), typeid(cRsrcDataBars));
        EXPECT_EQ(row->RsrcData_View(1)->RsrcDataView_Attr().mExpandedHeight, 60);
        EXPECT_FALSE(row->RsrcData_View(1)->RsrcDataView_Compacted());
        EXPECT_EQ(row->RsrcData_View(1)->RsrcDataView_Attr().mBackgroundOption, 3);
        EXPECT_TRUE(row->RsrcData_View(2)->RsrcDataView_Compacted());
        EXPECT_EQ(row->RsrcData_View(3)->RsrcDataView_Attr().mExpandedHeight, 90);
        EXPECT_EQ(static_cast<cRsrcDataScrl*>(row->RsrcData_View(3))->RsrcDataScrl_TopSubLine(), 2);
        EXPECT_TRUE(row->RsrcData_View(1)->RsrcDataView_Attr().mUnder100.mColor ==
                    cZOVColor(58, 142, 229, false));
        EXPECT_EQ(row->RsrcData_View(2)->RsrcDataView_Attr().mScale.mScaleStyle.vAlign, 127);
        // The flag serves as the index: 0 holds the row read from the little-endian image, 1 the
        // one from the big-endian image.
        written[big] = Bytes(*row);
    }
    // Both images hold the same values, so the rows read from them must write identical bytes; a
    // field swapped wrongly in one order would show up here even if it has no check above.
    EXPECT_EQ(written[0], written[1]);
}

TEST(RsrcRow, DamagedViewTableFailsTheRead) {
    struct Case {
        const char* name;
        Long count;
        size_t cut;  // bytes cut off the end of the image
    } cases[] = {
        {"a fourth line, which no view class has", 4, 0},
        {"a negative count", -1, 0},
        {"a count the bytes left cannot hold", 100000, 0},
        {"the last view cut short", 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<char> image = RowImage(false, c.count);
        // Cutting 5 bytes removes the two 16-bit numbers of the scrolling part and one byte of the
        // number before them, so the image ends inside the third view. The other cases cut nothing
        // and fail by their count.
        image.resize(image.size() - c.cut);
        Int err = 0;
        EXPECT_FALSE(ReadRow(image, true, &err));
        // A failed read must do both: give no row and leave an error code on the stream.
        EXPECT_NE(err, 0);
    }
}

TEST(RsrcRow, ATableOfFewerLinesStillGivesThreeViews) {
    std::vector<char> image = RowImage(false, 2);
    // Line 3's presence and record are left out by the count; they stay unread after the row.
    Int err = 0;
    RetainPointer<cRsrcData> row = ReadRow(image, true, &err);
    ASSERT_TRUE(row);
    // Bytes left over after the row are no error.
    EXPECT_EQ(err, 0);
    EXPECT_EQ(row->RsrcData_View(1)->RsrcDataView_Attr().mExpandedHeight, 60);
    ASSERT_NE(row->RsrcData_View(3), nullptr);
    EXPECT_EQ(typeid(*row->RsrcData_View(3)), typeid(cRsrcDataBars));
    // 70 is the expanded height a new bars view starts with, while the image holds 90 for that
    // line, so this view was not read from the image.
    EXPECT_EQ(row->RsrcData_View(3)->RsrcDataView_Attr().mExpandedHeight, 70);
}

TEST(RsrcRow, HeightsOfTheShownDataLines) {
    cRsrcSRpt model;
    cRsrcData row;
    ShowOnly(model, {});
    EXPECT_EQ(row.RsrcData_Total_DataLine_Height(&model), 0);
    EXPECT_EQ(row.RsrcData_Total_Height(&model), 16);
    Int old = 0;
    // With no data line shown there is nothing to share the height among: the row takes 80 as
    // asked, and the three views keep their 30.
    row.RsrcData_Set_LineHth_For(80, &old, &model);
    EXPECT_EQ(old, 106);
    EXPECT_EQ(row.RecData_LineHth(), 80);
    for (Long id = 1; id <= 3; ++id) EXPECT_EQ(row.RsrcData_DataLine_Height(id), 30) << id;

    ShowOnly(model, {1, 2, 3});
    EXPECT_EQ(row.RsrcData_Total_DataLine_Height(&model), 90);
    EXPECT_EQ(row.RsrcData_Total_Height(&model), 106);
    EXPECT_EQ(row.RsrcData_Min_Height(nullptr, &model), 106);
    // An unknown id gives NilI for the current and minimum heights but 0 for the default height,
    // so a caller cannot test all three the same way.
    EXPECT_EQ(row.RsrcData_DataLine_Height(5), NilI);
    EXPECT_EQ(row.RsrcData_Min_DataLine_Height(0), NilI);
    EXPECT_EQ(row.RsrcData_Dflt_DataLine_Height(9), 0);

    Long delta = 0;
    for (Long id = 1; id <= 3; ++id) row.RsrcData_Flag_RsrcDataLine_Compacted(id, false, &delta);
    // Each call overwrites the delta. The usage lines grow by 20 each, from 30 to 50, so a running
    // sum would be 80; the 40 belongs to the last call alone.
    EXPECT_EQ(delta, 40);  // the bars line: 30 compacted, 70 expanded
    EXPECT_FALSE(row.RsrcData_RsrcDataLine_Compacted(3));
    row.RsrcData_VDate_Line_Hth(&model);
    // The sum is 186, which the next step reports as the old height.
    EXPECT_EQ(row.RecData_LineHth(), 16 + 50 + 50 + 70);

    // Shrinking by 40: the bars line is at its minimum (70), the hour line gives 20 down to its
    // 30, the percent line the other 20.
    row.RsrcData_Set_LineHth_For(146, &old, &model);
    EXPECT_EQ(old, 186);
    EXPECT_EQ(row.RsrcData_DataLine_Height(3), 70);
    EXPECT_EQ(row.RsrcData_DataLine_Height(2), 30);
    EXPECT_EQ(row.RsrcData_DataLine_Height(1), 30);
    EXPECT_EQ(row.RecData_LineHth(), 146);
    // Nobody can give more: the row stays taller than asked by what was left over.
    row.RsrcData_Set_LineHth_For(100, &old, &model);
    // All three lines are at their minimum, so 16 + 30 + 30 + 70 = 146 is the least the row can
    // be, and the request for 100 changes nothing.
    EXPECT_EQ(row.RecData_LineHth(), 146);
    // Growing goes to the last line.
    row.RsrcData_Set_LineHth_For(156, &old, &model);
    // The 10 pixels between 146 and 156 all go to the bars line, from 70 to 80.
    EXPECT_EQ(row.RsrcData_DataLine_Height(3), 80);
    EXPECT_EQ(row.RecData_LineHth(), 156);

    // A height below the minimum is raised; the defaults become the current heights.
    row.RsrcData_Set_DataLine_Height(1, 10);
    row.RsrcData_VDate_Line_Hth_For_MinHth(&model);
    EXPECT_EQ(row.RsrcData_DataLine_Height(1), 30);
    row.RsrcData_View_VDate_DfltHth(&model);
    EXPECT_EQ(row.RsrcData_View(3)->RsrcDataView_Attr().mDefaultHeight, 80);

    Int top = 0, bottom = 200;
    // The call returns the height of the shown data lines, 140, and takes it off the bottom passed
    // in: 200 - 140 leaves 60, so the rectangle keeps just the part above those lines.
    EXPECT_EQ(row.RsrcData_CellLNum_TBRect(&model, &top, &bottom), 30 + 30 + 80);
    EXPECT_EQ(bottom, 60);
}

TEST(RsrcRow, TitlesAndTheDataTitleMenu) {
    cRsrcSRpt model;
    struct Case {
        Int id;
        Long unit;
        const char* title;
    } cases[] = {
        {1, 4, "Percent Usage"},   {3, 4, "Assignments"},   {2, 1, "Work (Hours)"}, {2, 2, "Work (Hours)"},
        {2, 3, "Work (Days)"},     {2, 4, "Work (Days)"},   {2, 5, "Work (Weeks)"}, {2, 7, "Work (Months)"},
        {2, 9, "Work (Quarters)"}, {2, 12, "Work (Years)"}, {2, 13, "unchanged"},   {2, 0, "unchanged"},
        {4, 4, "unchanged"},       {0, 4, "unchanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " unit " << c.unit);
        model.setWorkUnits(c.unit);
        // The string is filled beforehand so that a title left alone can be told from one set to
        // empty. An unknown id, or a unit outside 1 to 12 for the hour line, must leave it alone.
        cStr title("unchanged");
        cRsrcData::RsrcData_RsrcDataView_Str(c.id, &title, &model);
        EXPECT_EQ(Utf8(title), c.title);
    }

    cRsrcData row;
    model.setWorkUnits(3);
    auto list = RetainPointer<cStrLst>::Adopt(row.RsrcData_Build_DataTitle_StrLst(2, &model));
    std::vector<std::string> items;
    // The list counts from 1, so the loop includes the count itself.
    for (Long i = 1; i <= list->StrLst_Count(); ++i) {
        cStr s;
        list->StrLst_Get_Str(i, &s);
        items.push_back(Utf8(s));
    }
    // Unit 3 makes the hour line's title "Work (Days)", and it appears twice: in the hide item,
    // which names the line the menu was built for, and among the titles of all three lines.
    const std::vector<std::string> expected{"yy",          "Hide Work (Days)", "(-", "Percent Usage",
                                            "Work (Days)", "Assignments",      "(-", "Text Style...",
                                            "(-",          "Edit Layout..."};
    EXPECT_EQ(items, expected);
    // With a unit outside 1 to 12 the hour-usage title is empty.
    model.setWorkUnits(20);
    list = RetainPointer<cStrLst>::Adopt(row.RsrcData_Build_DataTitle_StrLst(2, &model));
    cStr second;
    list->StrLst_Get_Str(2, &second);
    EXPECT_EQ(Utf8(second), "Hide ");
}

TEST(RsrcRow, AttributesOfTheRowItselfAndApplyingThem) {
    cRsrcData row;
    // Id 0 means the row itself, not a view. Its attributes come back in the same structure, with
    // the row's height as the expanded height, and no model is needed for that.
    rRsrcDataViewAttr own = row.RsrcData_View_Attr(nullptr, 0, 0);
    EXPECT_EQ(own.mExpandedHeight, 106);
    EXPECT_EQ(own.mBackgroundOption, 4);
    EXPECT_TRUE(own.mBackgroundColor == cZOVColor(255, 255, 232, false));
    EXPECT_EQ(own.mPageBreak, 0);

    rRsrcDataViewAttr change = cRsrcDataView::RsrcDataView_Empty_Attr();
    change.mBackgroundColor.SetNull(true);
    change.mBottomLineColor.SetNull(true);
    // With the two colours made null as well, no member is set, and applying reports false because
    // there is nothing to change.
    EXPECT_FALSE(row.RsrcData_View_Apply(0, &change));
    change.mPageBreak = 1;
    change.mBottomLineOption = 2;
    EXPECT_TRUE(row.RsrcData_View_Apply(0, &change));
    EXPECT_TRUE(row.RecData_PageBreak());
    EXPECT_EQ(row.RecData_LineMode(), 2);
    // The height stays as it was because the change left the expanded height unset.
    EXPECT_EQ(row.RecData_LineHth(), 106);

    // A view takes the set members, never the compacted flag.
    change.mExpandedHeight = 77;
    EXPECT_TRUE(row.RsrcData_View_Apply(1, &change));
    EXPECT_EQ(row.RsrcData_View(1)->RsrcDataView_Attr().mExpandedHeight, 77);
    EXPECT_TRUE(row.RsrcData_View(1)->RsrcDataView_Compacted());
}

TEST(RsrcRow, FixtureResourcesHaveTheirRows) {
    ResourceFixture f;
    // Asserted, not just expected, so that the test ends here instead of looking up lines and rows
    // without a report.
    ASSERT_NE(f.report, nullptr);
    for (UInt r : {f.resourceA, f.resourceB, f.resourceC}) {
        SCOPED_TRACE(r);
        EXPECT_NE(f.LineOf(r), 0);
        ASSERT_NE(f.Row(r), nullptr);
        EXPECT_EQ(f.Row(r)->RsrcData_TE_Offset(), 16);
    }
    EXPECT_NE(f.RowA(), f.RowB());
    // Other tests index into this list, and bars added later are numbered on from its size.
    EXPECT_EQ(f.bars.size(), 8u);
}
