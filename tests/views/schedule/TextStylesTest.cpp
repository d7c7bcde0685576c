// Text styles of the schedule-family editor's selection entries (headings, scale lines, rows,
// cells, the edited cell), read into the font menu and applied from it through the schedule
// view's loops: a row's or cell's style is the record's own override of its column's, which goes
// again when the cell is set back to the column's look, and the font map counts every use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/cStr.h"
#include "database/objfield/ObjRef.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/data/cRecData.h"
#include "support/GanttFixture.h"
#include "viewengine/font/cFontMgr.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/scale/cScale.h"
#include "viewmodel/scale/rScaleLine.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// Style modes of a format change: bold added, bold taken away (the font menu's own).
constexpr Int kTextStylesTest_StyleAnd = 2, kTextStylesTest_StyleOr = 3;

// While a test runs, the application holds the font manager and the fixture keeps only a bare
// pointer, so fonts stays valid until UApp_Set_FontMgr is given something else. Member
// initialisers run before the constructor body, so the manager already exists when it is installed
// there. The destructor undoes the selection while the manager is still installed, then takes the
// manager away so that the next test starts without one.
struct TextStylesTest_Fixture : GanttFixture {
    TextStylesTest_Fixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
        abc = BuildABC();
        UApp_Set_FontMgr(fonts);
        // Gives up the reference that new left with the fixture; from here on the application's
        // own reference keeps the manager alive.
        fonts->release();
    }
    ~TextStylesTest_Fixture() {
        editor->Util_Undo_Sel();
        UApp_Set_FontMgr(nullptr);
    }

    // Starts from the nil text info so that only the style takes part in the change. The value is
    // an operand for the mode: 1 goes with kTextStylesTest_StyleOr, 254 with
    // kTextStylesTest_StyleAnd. For a style of 3, 3 | 1 stays 3 and 3 & 254 gives 2, so the other
    // style bits survive.
    static rTInfo Bold(bool on) {
        rTInfo t = cFontMgr::FontMgr_Nil_TInfo();
        t.style = on ? 1 : 254;
        return t;
    }
    // Takes a font number, as FontMap_FontNum_From_FontName gives it, not the id the font has in
    // the map. Stored text infos carry the id, so the tests convert it with FontMap_FontNum before
    // passing it here.
    static rTInfo Font(Int font) {
        rTInfo t = cFontMgr::FontMgr_Nil_TInfo();
        t.font = font;
        return t;
    }
    void Apply(const rTInfo& t, Int mode) { editor->SRE_Set_TInfo(t, mode); }
    // Undoes and clears the old selection first, so that exactly one entry is left. Calls by entry
    // number, such as VPlnSRE_Set_TInfo(1, ...), rely on that.
    void SelectOnly(Int type, const rSelTL& l) {
        editor->Util_Undo_Sel();
        editor->SRE_Set_Sel(0, 0, 0);
        editor->SRE_Flag_Item_Sel(type, true, false, l);
    }
    // Two column numberings are in use: selection entries take the displayed column's number,
    // while Own and SRpt_Column_TInfo take the report column's. This turns the second into the
    // first.
    Long Column(Long reportColumn) const { return report->SRpt_ActCRptCNum_ColNum(reportColumn); }
    // out is written on either answer, so its content counts only when the result is true.
    bool Own(Long reportColumn, UInt rec, rTInfo* out = nullptr) const {
        rTInfo t;
        const bool has = report->VPlnSRpt_Column_TIPtr(reportColumn, 0, rec, &t);
        if (out) *out = t;
        return has;
    }
    // The font menu as the view shows it for the selection.
    rTInfo Menu() {
        editor->VPlnSRE_VDate_FontMgr_Settings();
        return fonts->tInfo();
    }

    ABC abc;
    cFontMgr* fonts = new cFontMgr;
};

TEST(TextStylesTest, BoldOnARowMakesEachColumnOfThatRowBoldAsTheRecordsOwn) {
    TextStylesTest_Fixture f;
    const Long lineA = f.LineOf(f.abc.activityA), lineB = f.LineOf(f.abc.activityB);
    const Long columns = f.report->SRpt_NumRptColumns();
    ASSERT_GE(columns, 2);
    // A row entry names a line and leaves the column at 0. The one entry must still reach each
    // report column, and the loop below checks them one by one.
    f.SelectOnly(kSel_Rows, Cell_SelTL(lineA, 0));
    EXPECT_EQ(f.Menu().style & 1, 0);
    f.Apply(TextStylesTest_Fixture::Bold(true), kTextStylesTest_StyleOr);
    for (Long r = 1; r <= columns; ++r) {
        SCOPED_TRACE(testing::Message() << "report column " << r);
        rTInfo own;
        ASSERT_TRUE(f.Own(r, f.abc.activityA, &own));
        EXPECT_EQ(own.style & 1, 1);
        EXPECT_FALSE(f.Own(r, f.abc.activityB)) << "another row keeps its column's look";
        EXPECT_EQ(f.report->SRpt_Column_TInfo(r, f.abc.activityB, lineB).style & 1, 0);
    }
    EXPECT_EQ(f.Menu().style & 1, 1);
    EXPECT_TRUE(f.doc->DB_Mod());
}

// A record keeps a text info of its own only while it differs from the column's look. Adding bold
// makes the two differ; taking it away makes them equal again, and Own must then answer false
// rather than return an equal copy.
TEST(TextStylesTest, ACellSetBackToItsColumnsLookLosesItsOverride) {
    TextStylesTest_Fixture f;
    const Long lineA = f.LineOf(f.abc.activityA);
    const Long column = f.Column(1);
    f.SelectOnly(6, Cell_SelTL(lineA, UInt(column)));
    f.Apply(TextStylesTest_Fixture::Bold(true), kTextStylesTest_StyleOr);
    ASSERT_TRUE(f.Own(1, f.abc.activityA));
    EXPECT_FALSE(f.Own(2, f.abc.activityA)) << "only the selected cell";
    EXPECT_EQ(f.Menu().style & 1, 1);
    f.Apply(TextStylesTest_Fixture::Bold(false), kTextStylesTest_StyleAnd);
    EXPECT_FALSE(f.Own(1, f.abc.activityA)) << "no copy of the column's look is kept";
    EXPECT_EQ(f.Menu().style & 1, 0);
}

TEST(TextStylesTest, TheFontMapCountsEachCellsFontAndGetsEveryUseBack) {
    TextStylesTest_Fixture f;
    cFontMap* map = f.report->SRpt_FontMap();
    ASSERT_NE(map, nullptr);
    const Long lineA = f.LineOf(f.abc.activityA), lineB = f.LineOf(f.abc.activityB);
    const Long column = f.Column(1);
    const Int font = cFontMap::FontMap_FontNum_From_FontName(cStr("Vantrel Test Serif"));
    ASSERT_NE(font, 0);
    ASSERT_EQ(map->FontMap_FontID(font), NilI) << "a font the map does not hold yet";
    const Int columnFont = map->FontMap_FontNum(f.report->SRpt_Column_TInfo(1, f.abc.activityA, lineA).font);
    // Looks the id up afresh on each call, because a font has one only while the map holds it;
    // NilI counts as 0 uses.
    auto uses = [&] {
        const Int id = map->FontMap_FontID(font);
        return id == NilI ? Int(0) : map->FontMap_Use_Count(id);
    };
    // The steps build on one another, so their order matters: uses is the total after each step,
    // 1, 2, 2, 2, 1, 0. In the fifth step A's cell gives the font back but keeps its override,
    // since it is still bold. In the last one nothing sets B's cell apart from its column any
    // more, so its override goes too.
    struct Step {
        const char* what;
        Long line;
        rTInfo change;
        Int mode;
        Int uses;
    } steps[] = {
        {"the font on A's cell", lineA, TextStylesTest_Fixture::Font(font), 1, 1},
        {"the font on B's cell", lineB, TextStylesTest_Fixture::Font(font), 1, 2},
        {"bold on A's cell keeps its font's one use", lineA, TextStylesTest_Fixture::Bold(true),
         kTextStylesTest_StyleOr, 2},
        {"the same font again changes nothing", lineB, TextStylesTest_Fixture::Font(font), 1, 2},
        {"A's cell back to the column's font, still bold", lineA, TextStylesTest_Fixture::Font(columnFont), 1,
         1},
        {"B's cell back to the column's font", lineB, TextStylesTest_Fixture::Font(columnFont), 1, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        f.SelectOnly(6, Cell_SelTL(s.line, UInt(column)));
        f.Apply(s.change, s.mode);
        EXPECT_EQ(uses(), s.uses);
    }
    EXPECT_TRUE(f.Own(1, f.abc.activityA)) << "A's cell is still bold";
    EXPECT_FALSE(f.Own(1, f.abc.activityB));
    f.SelectOnly(6, Cell_SelTL(lineA, UInt(column)));
    f.Apply(TextStylesTest_Fixture::Bold(false), kTextStylesTest_StyleAnd);
    EXPECT_FALSE(f.Own(1, f.abc.activityA));
}

TEST(TextStylesTest, ACollapsedRowsHiddenChildrenTakeTheFontAndEachCopyIsCounted) {
    TextStylesTest_Fixture f;
    cFontMap* map = f.report->SRpt_FontMap();
    ASSERT_NE(map, nullptr);
    // Outline data on the rows, as the program's rows have it, so that A can be compacted.
    for (UInt a : {f.abc.activityA, f.abc.activityB, f.abc.activityC}) {
        cObj* data = f.doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1);
        ASSERT_NE(data, nullptr);
        // A result other than 0 means the record did not take the object, so it is disposed of
        // here; after a success the document has it and it must be left alone.
        if (f.doc->DB_Put_Value(kActivitiesFile, 1, a, ObjRef_Value(&data)) != 0) DISP_Obj(data);
    }
    // B has to be one level below A before A is collapsed, or nothing would be hidden under A.
    // Lines are looked up again after SRE_VDate, because hiding rows changes the numbering; LineOf
    // gives 0 for a row that is not shown.
    ASSERT_TRUE(f.report->SchedSRpt_Shift_Activity_Level(f.LineOf(f.abc.activityB), 1, nullptr));
    f.report->SchedSRpt_Compact_Actvitiy(f.LineOf(f.abc.activityA), false, false);
    f.editor->SRE_VDate(false, false);
    ASSERT_EQ(f.LineOf(f.abc.activityB), 0) << "B is hidden under A";
    const Long lineA = f.LineOf(f.abc.activityA);
    const Int font = cFontMap::FontMap_FontNum_From_FontName(cStr("Vantrel Test Mono"));
    const Int columnFont = map->FontMap_FontNum(f.report->SRpt_Column_TInfo(1, f.abc.activityA, lineA).font);
    auto uses = [&] {
        const Int id = map->FontMap_FontID(font);
        return id == NilI ? Int(0) : map->FontMap_Use_Count(id);
    };
    f.SelectOnly(6, Cell_SelTL(lineA, UInt(f.Column(1))));
    f.Apply(TextStylesTest_Fixture::Font(font), 1);
    EXPECT_TRUE(f.Own(1, f.abc.activityB)) << "the hidden child has its copy";
    EXPECT_EQ(uses(), 2) << "A's and B's";
    f.Apply(TextStylesTest_Fixture::Bold(true), kTextStylesTest_StyleOr);
    EXPECT_EQ(uses(), 2);
    // Both changes are needed before the overrides go: with bold removed, the cells still differ
    // from the column by their font.
    f.Apply(TextStylesTest_Fixture::Bold(false), kTextStylesTest_StyleAnd);
    f.Apply(TextStylesTest_Fixture::Font(columnFont), 1);
    EXPECT_FALSE(f.Own(1, f.abc.activityA));
    EXPECT_FALSE(f.Own(1, f.abc.activityB));
    EXPECT_EQ(uses(), 0);
}

TEST(TextStylesTest, HeadingsAndScaleLinesTakeTheStyleAndLineZeroShowsNothing) {
    TextStylesTest_Fixture f;
    cScale* top = f.report->SRpt_Cur_Top_Scale();
    ASSERT_NE(top, nullptr);
    ASSERT_GE(top->Scale_NumLines(), 1);

    f.SelectOnly(1, Cell_SelTL(0, UInt(f.Column(1))));
    f.Apply(TextStylesTest_Fixture::Bold(true), kTextStylesTest_StyleOr);
    EXPECT_EQ(f.report->SRpt_ColDis_Hdg_TInfo(1).style & 1, 1);
    EXPECT_EQ(f.report->SRpt_ColDis_Hdg_TInfo(2).style & 1, 0);
    EXPECT_EQ(f.Menu().style & 1, 1);
    EXPECT_FALSE(f.editor->VPlnSRE_Set_TInfo(1, TextStylesTest_Fixture::Bold(true), kTextStylesTest_StyleOr))
        << "already bold";

    f.SelectOnly(3, Cell_SelTL(1, 0));
    // Everything but the size stays nil, so applying it in mode 1 changes the size alone.
    rTInfo size = cFontMgr::FontMgr_Nil_TInfo();
    size.size = 17;
    EXPECT_TRUE(f.editor->VPlnSRE_Set_TInfo(1, size, 1));
    EXPECT_EQ(top->Scale_LinePtr(1)->mTInfo.size, 17);
    EXPECT_EQ(f.Menu().size, 17);

    // Line 0 names no line: the menu shows nothing and nothing changes.
    f.SelectOnly(3, Cell_SelTL(0, 0));
    // The Menu() call above left size 17 in the manager. Once it is cleared, FontMgr_Has_Value can
    // be true only if the refresh for entry 1 puts something in.
    f.fonts->FontMgr_Clear_TInfo();
    f.editor->VPlnSRE_VDate_FontMgr(1);
    EXPECT_FALSE(f.fonts->FontMgr_Has_Value());
    EXPECT_FALSE(f.editor->VPlnSRE_Set_TInfo(1, size, 1));
}

TEST(TextStylesTest, AnEntryOfAnotherKindShowsTheDefaultLookAndTakesNothing) {
    TextStylesTest_Fixture f;
    const rTInfo dflt = f.report->SRpt_Column_TInfo(0, 0, 0);
    for (const Int type : {9, 14, 15}) {
        SCOPED_TRACE(testing::Message() << "selection type " << type);
        f.editor->SRE_Set_Sel(0, 0, 0);
        f.editor->SRE_Set_Sel_Type(type);
        f.fonts->FontMgr_Clear_TInfo();
        f.editor->VPlnSRE_VDate_FontMgr(1);
        ASSERT_TRUE(f.fonts->FontMgr_Has_Value());
        EXPECT_EQ(f.fonts->tInfo().size, dflt.size);
        EXPECT_EQ(f.fonts->tInfo().style, dflt.style);
        EXPECT_FALSE(
            f.editor->VPlnSRE_Set_TInfo(1, TextStylesTest_Fixture::Bold(true), kTextStylesTest_StyleOr));
    }
    f.editor->SRE_Set_Sel(0, 0, 0);
    // Without a font manager neither reads nor applies.
    UApp_Set_FontMgr(nullptr);
    // The manager was held only by the application, so f.fonts must not be used from here on.
    f.SelectOnly(6, Cell_SelTL(f.LineOf(f.abc.activityA), UInt(f.Column(1))));
    EXPECT_FALSE(f.editor->VPlnSRE_Set_TInfo(1, TextStylesTest_Fixture::Bold(true), kTextStylesTest_StyleOr));
    EXPECT_FALSE(f.Own(1, f.abc.activityA));
}

TEST(TextStylesTest, TheEditedCellsEditorTakesTheNewLook) {
    TextStylesTest_Fixture f;
    const Long lineA = f.LineOf(f.abc.activityA);
    Long from = 0;
    // Gives the report column that shows the field, which is why it goes through Column() for the
    // cell but straight into Own.
    const Long names = f.report->SRpt_FileID_FldID_DisColNum(kActivitiesFile, 2, &from);
    ASSERT_GE(names, 1);
    ASSERT_TRUE(f.editor->SRE_TE_Select_Cell(lineA, f.Column(names), 1, 0, 0));
    ASSERT_EQ(f.editor->SRE_Sel_Type(), 7);
    cTE* te = f.editor->utilTE();
    ASSERT_NE(te, nullptr);
    EXPECT_EQ(te->tInfo().style & 1, 0);
    // Drops the rectangles left by opening the cell, so that only the style change can fill the
    // list again.
    f.host.invalidatedRects.clear();
    f.Apply(TextStylesTest_Fixture::Bold(true), kTextStylesTest_StyleOr);
    EXPECT_TRUE(f.Own(names, f.abc.activityA));
    ASSERT_EQ(f.editor->utilTE(), te) << "the editor stays open";
    EXPECT_EQ(te->tInfo().style & 1, 1);
    EXPECT_FALSE(f.host.invalidatedRects.empty()) << "the cell is redrawn";
}

// The report-column pixels of a line that differ between two drawings.
long TextStylesTest_LineDifferences(const TextStylesTest_Fixture& f, const viewstest::Canvas& a,
                                    const viewstest::Canvas& b, Long line) {
    // Both pictures are measured at the line's present position, so they compare properly only if
    // the line kept its place and height between the drawings. The bounds are half open: top 40
    // and bottom 60 compare pixel rows 40 to 59.
    Int top = 0, bottom = 0;
    f.editor->SRE_Line_TBRect(line, &top, &bottom);
    // The report columns left of the timeline.
    const int left = f.editor->SRE_ContRect().left, right = f.editor->SRE_SchedRect(cSRE::kSectMain).left;
    long n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const viewstest::RGB p = a.at(x, y), q = b.at(x, y);
            n += p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a;
        }
    return n;
}

TEST(TextStylesTest, ABoldRowIsDrawnBoldAndTheOthersAsBefore) {
    TextStylesTest_Fixture f;
    const Long lineA = f.LineOf(f.abc.activityA), lineB = f.LineOf(f.abc.activityB);
    viewstest::Canvas plain(1200, 700, f.report->SRpt_FontMap()), bold(1200, 700, f.report->SRpt_FontMap());
    f.editor->SRE_Draw(plain.ctx());
    plain.take();
    plain.save("text-styles-plain");
    f.SelectOnly(kSel_Rows, Cell_SelTL(lineA, 0));
    f.Apply(TextStylesTest_Fixture::Bold(true), kTextStylesTest_StyleOr);
    // The plain picture was drawn without a selection, so it is removed again here; its marking
    // would otherwise count as a difference.
    f.editor->Util_Undo_Sel();
    f.editor->SRE_Set_Sel(0, 0, 0);
    f.editor->SRE_VDate(false, false);
    f.editor->SRE_Draw(bold.ctx());
    bold.take();
    bold.save("text-styles-bold-row-a");
    // The limit is above zero so that a few stray pixels do not pass for bold text, while B's line
    // has to match exactly.
    EXPECT_GT(TextStylesTest_LineDifferences(f, plain, bold, lineA), 20);
    EXPECT_EQ(TextStylesTest_LineDifferences(f, plain, bold, lineB), 0);
}

}  // namespace
