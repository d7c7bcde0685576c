// Best fit of lines and cells on the laid-out fixture, with a long activity name on lines 2 and 4
// that wraps in the 80-pixel first column.
#include <gtest/gtest.h>

#include "GridInteraction.h"
#include "database/db/cDB.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/grid/cSRE.h"

namespace {

rSelTL BestFitCell(Long line, Long column) {
    rSelTL l{};
    l.line = line;
    l.a = UInt(column);
    return l;
}

// Line 5 asks for 25 pixels of its own; cells of other files list three records.
class cFitSRE : public cTestSRE {
public:
    using cTestSRE::cTestSRE;
    Int SRE_Row_Hth(Long line) override { return line == 5 ? 25 : 0; }
    Long SRE_Get_NumCellLines(Long, Long) override { return 3; }
};

class BestFit : public testing::Test {
protected:
    BestFit() {
        const char16_t* name = u"A long activity name that wraps over several lines";
        PutText(g.f->doc.get(), 4, 2, g.f->records[1], name);
        PutText(g.f->doc.get(), 4, 2, g.f->records[3], name);
    }
    cFitSRE& E() { return g.E(); }
    Int H(Long line) { return g.R().SRpt_LineHth(line); }
    InteractionGrid<cFitSRE> g;
};

TEST_F(BestFit, ACellSelectionFitsOnlyItsLinesToTheirTallestSelectedCell) {
    const Int tall = E().RecommendedCellHeightForRowColumn(2, 1);
    ASSERT_GT(tall, 18);
    g.R().SRpt_Set_LineHth(4, 60, false);
    g.R().SRpt_Set_LineHth(1, 40, false);
    E().SRE_Flag_Item_Sel(6, true, false, BestFitCell(2, 1));
    E().SRE_Flag_Item_Sel_Helper(6, true, false, BestFitCell(2, 2));
    E().SRE_Flag_Item_Sel_Helper(6, true, false, BestFitCell(4, 2));
    E().SRE_Best_Fit(NilI, NilI, NilI);
    EXPECT_EQ(H(2), tall);
    // Line 4's long name is in a cell that is not selected.
    EXPECT_EQ(H(4), 18);
    EXPECT_EQ(H(1), 40);
    EXPECT_EQ(H(3), 18);
}

TEST_F(BestFit, ARowSelectionNeverGoesBelowTheRowsOwnHeightOrItsTallestCell) {
    g.R().SRpt_Set_LineHth(4, 10, false);
    g.R().SRpt_Set_LineHth(5, 10, false);
    g.R().SRpt_Set_LineHth(3, 50, false);
    E().SRE_Flag_Item_Sel(5, true, false, BestFitCell(3, 0));
    E().SRE_Flag_Item_Sel_Helper(5, true, false, BestFitCell(4, 0));
    E().SRE_Flag_Item_Sel_Helper(5, true, false, BestFitCell(5, 0));
    E().SRE_Best_Fit(NilI, NilI, NilI);
    EXPECT_EQ(H(3), 18);
    EXPECT_EQ(H(4), E().RecommendedCellHeightForRowColumn(4, 1));
    EXPECT_GT(H(4), 18);
    EXPECT_EQ(H(5), 25);
}

TEST_F(BestFit, ALinkedFileColumnNeedsALinePerListedRecord) {
    cSRpt& r = g.R();
    r.SRpt_Add_Dflt_Col(7, 2, MaxI);
    const Long own = r.SRpt_NumRptColumns();
    const Long column = r.SRpt_ActCRptCNum_ColNum(own);
    cDB* db = r.Rpt_DB();
    ASSERT_NE(db->DB_Fld(7, 2), nullptr);
    const rTInfo attrs = r.SRpt_Column_TInfo(own, g.f->records[0], 1);
    const rCellEInfo info = r.SRpt_EInfo(E().asyncTextLayoutManager(), attrs, db->DB_Fld(7, 2));
    ASSERT_NE(info.lineBreaks, 1);
    EXPECT_EQ(E().RecommendedCellHeightForRowColumn(1, column),
              E().SRE_Vdate_Hth_Cell(Int(3 * info.lineHeight + 1)));
}

TEST_F(BestFit, AColumnIsFittedToItsWidestTextWithTheMeasureCache) {
    // Every other line repeats a name: the cache measures each distinct text once.
    for (size_t i = 0; i < g.f->records.size(); ++i)
        PutText(g.f->doc.get(), 4, 2, g.f->records[i], i % 2 ? u"Short" : u"A much longer name");
    E().SRE_Best_Fit_Column_Width(1, NilI, NilI, NilI);
    const Int fitted = g.R().SRpt_Rpt_ColWth(1);
    EXPECT_GT(fitted, 40);
    EXPECT_LT(fitted, 300);
    EXPECT_EQ(E().SRE_MeasureCacheMisses(), 2);
    EXPECT_EQ(E().SRE_MeasureCacheHits(), Long(g.f->records.size()) - 2);
}

}  // namespace
