/*
 * Checks how ResourceUsageGraphData stores its settings, gathers resources from an editor's
 * selection, keeps its scroll position and divides its height into histograms. The Graph fixture
 * supplies a small schedule with known assignments, and cSelectionSRE plays back a selection
 * written by the test. Two recorders turn scroll bar and histogram calls into strings that are
 * compared in order. Control runs from the selection to grouped resources, then through validate
 * to the scroll bar or through draw to the histogram host.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "support/ByteImage.h"
#include "viewmodel/ViewModelTestSupport.h"
#include "viewmodel/graph/IResourceUsageHistogramHost.h"
#include "viewmodel/graph/ResourceUsageGraphData.h"

using ZOV::RetainPointer;

namespace {

using Graphed = ResourceUsageGraphData::GraphedResources;

// Both kinds of call go into one list, so a test sees their order too. The bool argument and the
// rectangle's left and right are not recorded, so no expectation covers them.
class cRecordingSBar : public IResourceUsageGraphScrollBar {
public:
    void SBar_Set_CurVal(Long value, bool) override {
        mCalls.push_back("value(" + std::to_string(value) + ")");
    }
    void validate(const Rect& r) override {
        mCalls.push_back("validate(" + std::to_string(r.top) + "," + std::to_string(r.bottom) + ")");
    }
    std::vector<std::string> mCalls;
};

// An editor over a report with a selection of its own and, when asked, a graph scroll bar.
class cSelectionSRE : public cRecordingSRE {
public:
    // Item selections (type 8) use kind and number, where kind 1 is a bar; row selections (types 5
    // to 7) use only line.
    struct Entry {
        Long line;
        Int kind;
        Long number;
    };
    cSRpt* SRE_SRpt() const override { return mReport; }
    Int SRE_Sel_Type() const override { return mSelType; }
    // Positions count from 1: with three entries, 1 to 3 succeed while 0 and 4 fail. A type other
    // than mSelType fails too, and a failed call leaves the three outputs untouched.
    bool SRE_Get_Sel_Item(Int type, Long position, Long* line, Int* kind, Long* number) const override {
        if (type != mSelType || position < 1 || position > Long(mSel.size())) return false;
        const Entry& e = mSel[size_t(position - 1)];
        *line = e.line;
        *kind = e.kind;
        *number = e.number;
        return true;
    }
    IResourceUsageGraphScrollBar* SRE_RsrcGraph_SBar() const override { return mSBar; }
    // The order is top, left, bottom, right, so the graph spans 300 to 410 vertically, the two
    // numbers expected in "validate(300,410)".
    Rect SRE_RsrcGraph_Rect() const override { return Rect{300, 0, 410, 500}; }

    // Borrowed from the fixture, which releases it.
    cSRpt* mReport = nullptr;
    Int mSelType = 0;
    std::vector<Entry> mSel;
    cRecordingSBar* mSBar = nullptr;
};

// Records every histogram as "resource [bars] top-bottom unit".
class cRecordingHistograms : public IResourceUsageHistogramHost {
public:
    // The object is the histogram host for exactly its own lifetime. The destructor clears the
    // host instead of restoring an earlier one, so two of these must not overlap.
    cRecordingHistograms() { ResourceUsageHistogramHost_Set(this); }
    ~cRecordingHistograms() override { ResourceUsageHistogramHost_Set(nullptr); }
    void DrawResourceUsageHistogram(ZOV::DrawingContext&, const ISRE*, cAssignDB* store, Long resource,
                                    const std::vector<Long>& bars, Int unit, Long,
                                    const Rect& band) override {
        std::ostringstream o;
        o << resource << " [";
        // Each bar is followed by a space, so bar 1 alone gives "[1 ]" and an empty list gives
        // "[]".
        for (Long b : bars) o << b << ' ';
        // A null store adds text to the entry, so the exact comparisons in the tests also prove
        // that a store was passed.
        o << "] " << band.top << '-' << band.bottom << " u" << unit << (store ? "" : " no store");
        mCalls.push_back(o.str());
    }
    std::vector<std::string> mCalls;
};

std::vector<Long> Resources(const Graphed& g) {
    std::vector<Long> r;
    for (const auto& e : g) r.push_back(e.first);
    return r;
}

// Activities 1 to 3 on lines 1 to 3. Bars 1 and 2 on activity 1, bar 3 on activity 2, summary
// bar 4 on activity 3. Resource 1 works on bars 1 and 3, resource 2 on bar 2, resource 3 on bar 4.
struct Graph : testing::Test {
    Graph() : doc(NewScheduleDocument()) {
        report = new cTestSRpt;
        const cStr name("Schedule");
        cRpt::initializeNewReport(report, &name, doc.get(), kActivitiesFile);
        // The tables and tests below use literal ids, relying on a new document numbering its
        // records from 1 in creation order.
        for (int i = 1; i <= 4; ++i) doc->DB_File(kBarsFile)->File_New_RecID();
        for (int i = 1; i <= 3; ++i) doc->DB_File(kActivitiesFile)->File_New_RecID();
        for (int i = 1; i <= 3; ++i) doc->DB_File(kResourcesFile)->File_New_RecID();
        const std::tuple<UInt, UInt> items[] = {{1, 1}, {1, 2}, {2, 3}, {3, 4}};
        for (const auto& [activity, bar] : items)
            doc->VPlnDB_Add_Activity_VisItem(activity, Int(kBarsFile), bar, 0);
        // The summary bit makes row selections pass over bar 4, so resource 3 appears only when
        // that bar is selected as an item.
        doc->setBarBits(4, kBarBit_Summary);
        cAssignDB* store = doc->getAssignDB();
        const std::tuple<Long, Long> work[] = {{1, 1}, {2, 2}, {1, 3}, {3, 4}};
        // A failed assignment is reported with EXPECT because googletest's fatal assertions cannot
        // be used in a constructor.
        for (const auto& [resource, bar] : work)
            EXPECT_NE(store->addAssignment(resource, bar, 480.0, 1.0), nullptr);
        // Activity a lands on line a, so the line numbers in row selections can be read as
        // activity ids.
        for (UInt a = 1; a <= 3; ++a) report->SRpt_Add_Record(a, Long(a), true, false, false);
        editor.mReport = report;
    }
    // The body runs before the members are destroyed, so the report is released while the fixture
    // still holds its document.
    ~Graph() override { DISP_Obj(report); }

    RetainPointer<cVPlnDB> doc;
    cTestSRpt* report = nullptr;
    cSelectionSRE editor;
};

TEST_F(Graph, ANewReportGraphsNothingAndStoresItsDefaults) {
    ResourceUsageGraphData& g = report->SRpt_RsrcUsageGraph();
    EXPECT_FALSE(g.mShowPercentUsage);
    EXPECT_TRUE(g.mGraphedResources.empty());
    auto w = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(g.write(w.get()), 0);
    ImageBytes expected(false);
    // The fields are height, percent usage shown, resource id, all assignments shown, and
    // resources by selection.
    expected.i32(55).u8(0).i32(0).u8(1).u8(1);
    EXPECT_EQ(Written(w.get()), expected.bytes());

    ImageBytes big(true);
    // Every value differs from its default, so a field that read left alone would show up below.
    big.version(MachineType_Mac).i32(165).u8(1).i32(7).u8(0).u8(0);
    auto r = RetainPointer<cExpRWBf>::Adopt(StreamOver(big.bytes()));
    ResourceUsageGraphData back;
    ASSERT_EQ(back.read(r.get()), 0);
    EXPECT_EQ(back.mGraphHeight, 165);
    EXPECT_TRUE(back.mShowPercentUsage);
    EXPECT_EQ(back.mGraphResourceID, 7);
    EXPECT_FALSE(back.mShowAllAssignments);
    EXPECT_FALSE(back.mResourcesBySelection);
    EXPECT_NE(back.read(r.get()), 0);  // nothing left
}

TEST_F(Graph, VisibleTotalAndFirstResources) {
    // Each resource needs a band of 55. Height 110 shows 110 / 55 = 2 of 3 resources, so the first
    // visible one is held between 1 and 3 - 2 + 1 = 2: asking for 3 gives 2, asking for 0 gives 1.
    // An empty list still counts as one resource, and without selection mode one is shown whatever
    // the height.
    struct Case {
        Long height;
        int entries;
        bool bySelection;
        Long firstAsked;
        Long visible, total, first;
    } cases[] = {
        {110, 3, true, 1, 2, 3, 1},
        {110, 3, true, 2, 2, 3, 2},
        {110, 3, true, 3, 2, 3, 2},
        {110, 3, true, 0, 2, 3, 1},
        {55, 0, true, 4, 1, 1, 1},
        {165, 3, false, 3, 1, 1, 1},
        // Below one band: still one band.
        {20, 3, true, 3, 1, 3, 3},
        {0, 2, true, 1, 1, 2, 1},
        {-55, 2, true, 2, 1, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.height << " " << c.entries << " " << c.bySelection << " " << c.firstAsked);
        ResourceUsageGraphData g;
        g.mGraphHeight = c.height;
        g.mResourcesBySelection = c.bySelection;
        for (int i = 1; i <= c.entries; ++i) g.mGraphedResources.push_back({i, {}});
        // This comes last so that height, mode and entries, which set the limits, are already in
        // place.
        g.setFirstVisibleResource(c.firstAsked);
        EXPECT_EQ(g.getVisibleResources(), c.visible);
        EXPECT_EQ(g.getTotalResources(), c.total);
        EXPECT_EQ(g.getFirstVisibleResource(), c.first);
    }
}

TEST_F(Graph, SelectedBarsGroupTheirResourcesInSelectionOrder) {
    // The leftover entry for resource 9 must vanish, which shows that the result is replaced and
    // not appended to.
    Graphed out{{9, {9}}};
    // Items: bars 3 and 1 share resource 1; a text block (kind 2) adds nothing.
    editor.mSelType = 8;
    // Bar 3 brings in resource 1, bar 2 brings in resource 2, and bar 1 joins the existing entry
    // for resource 1, giving 1: {3, 1} and 2: {2}.
    editor.mSel = {{0, 1, 3}, {0, 2, 1}, {0, 1, 2}, {0, 1, 1}};
    EXPECT_TRUE(ResourceUsageGraphData::getResourcesFromSelectedTasks(&editor, out));
    ASSERT_EQ(Resources(out), (std::vector<Long>{1, 2}));
    EXPECT_EQ(out[0].second, (std::vector<Long>{3, 1}));
    EXPECT_EQ(out[1].second, (std::vector<Long>{2}));

    // Only items that are not bars: no result.
    editor.mSel = {{0, 2, 1}};
    EXPECT_FALSE(ResourceUsageGraphData::getResourcesFromSelectedTasks(&editor, out));
    EXPECT_TRUE(out.empty());

    // Rows: every bar of each selected activity but its summary bars; a line outside the table
    // is passed over.
    for (Int type : {5, 6, 7}) {
        SCOPED_TRACE(type);
        editor.mSelType = type;
        editor.mSel = {{3, 0, 0}, {9, 0, 0}, {2, 0, 0}, {1, 0, 0}};
        EXPECT_TRUE(ResourceUsageGraphData::getResourcesFromSelectedTasks(&editor, out));
        ASSERT_EQ(Resources(out), (std::vector<Long>{1, 2}));
        EXPECT_EQ(out[0].second, (std::vector<Long>{3, 1}));
    }
    // No selection, or a selection of another type.
    for (Int type : {0, 4, 9}) {
        editor.mSelType = type;
        // This entry would be valid both as row 1 and as bar 1, so only the selection type can
        // cause the refusal.
        editor.mSel = {{1, 1, 1}};
        EXPECT_FALSE(ResourceUsageGraphData::getResourcesFromSelectedTasks(&editor, out)) << type;
        EXPECT_TRUE(out.empty());
    }
    editor.mSelType = 8;
    editor.mSel.clear();
    EXPECT_FALSE(ResourceUsageGraphData::getResourcesFromSelectedTasks(&editor, out));
    EXPECT_FALSE(ResourceUsageGraphData::getResourcesFromSelectedTasks(nullptr, out));
}

TEST_F(Graph, ValidateKeepsTheFirstVisibleWhileTheCountStays) {
    cRecordingSBar bar;
    editor.mSBar = &bar;
    ResourceUsageGraphData& g = report->SRpt_RsrcUsageGraph();
    // One band high, so with two resources the graph can scroll to the second.
    g.mGraphHeight = 55;
    // Hidden: nothing is rebuilt.
    editor.mSelType = 8;
    editor.mSel = {{0, 1, 1}, {0, 1, 2}};
    g.validate(&editor);
    EXPECT_TRUE(g.mGraphedResources.empty());
    EXPECT_TRUE(bar.mCalls.empty());

    g.mShowPercentUsage = true;
    g.validate(&editor);
    EXPECT_EQ(Resources(g.mGraphedResources), (std::vector<Long>{1, 2}));
    // The count went from none to two, so the position is set to 1 first and the scroll bar is
    // validated after it.
    EXPECT_EQ(bar.mCalls, (std::vector<std::string>{"value(1)", "validate(300,410)"}));
    g.setFirstVisibleResource(2);
    bar.mCalls.clear();
    // Another selection of two resources keeps the scroll position.
    editor.mSel = {{0, 1, 3}, {0, 1, 2}};
    g.validate(&editor);
    EXPECT_EQ(g.getFirstVisibleResource(), 2);
    // Bars 3 and 2 again give two resources. The value is sent once more, but an unchanged count
    // does not validate the scroll bar.
    EXPECT_EQ(bar.mCalls, (std::vector<std::string>{"value(2)"}));
    bar.mCalls.clear();
    // One resource fewer goes back to the first.
    editor.mSel = {{0, 1, 2}};
    g.validate(&editor);
    EXPECT_EQ(g.getFirstVisibleResource(), 1);
    EXPECT_EQ(bar.mCalls, (std::vector<std::string>{"value(1)", "validate(300,410)"}));

    // Not by selection: the chosen resource alone, or none.
    g.mResourcesBySelection = false;
    g.mGraphResourceID = 2;
    g.validate(&editor);
    ASSERT_EQ(g.mGraphedResources.size(), 1u);
    EXPECT_EQ(g.mGraphedResources[0].first, 2);
    // A chosen resource carries no bar list, although the editor still has bar 2 selected.
    EXPECT_TRUE(g.mGraphedResources[0].second.empty());
    g.mGraphResourceID = 0;
    editor.mSBar = nullptr;
    // Resource id 0 means that none is chosen. This call also covers an editor without a scroll
    // bar.
    g.validate(&editor);
    EXPECT_TRUE(g.mGraphedResources.empty());
}

TEST_F(Graph, DrawingDividesTheStoredHeightAmongTheVisibleResources) {
    cRecordingHistograms host;
    ResourceUsageGraphData& g = report->SRpt_RsrcUsageGraph();
    ZOV::BitmapQuartzDrawingContext dc(ZOV::Rectangle(0, 0, 400, 300), nullptr);
    dc.beginDrawing();
    // The band is 130 high, 20 more than the height of 110 stored below, which reveals where the
    // surplus goes.
    const Rect band{100, 0, 230, 400};
    // Hidden: nothing.
    g.draw(dc, &editor, band);
    EXPECT_TRUE(host.mCalls.empty());

    g.mShowPercentUsage = true;
    g.mGraphHeight = 110;
    report->SetUnit(4);
    // Bars 1 and 2 give resources 1 and 2; a row selection adds resource 1's bar 3: three
    // resources by selecting rows 1 and 2.
    editor.mSelType = 5;
    editor.mSel = {{1, 0, 0}, {2, 0, 0}};
    // No validate call comes first, here or below, so draw itself must bring the resource list in
    // line with the selection.
    g.draw(dc, &editor, band);
    // The rows hold bars 1, 2 and 3, which belong to resources 1 and 2. Each gets 110 / 2 = 55,
    // and the last in the list stretches to the bottom at 230. The bar lists are empty because
    // mShowAllAssignments is still on.
    EXPECT_EQ(host.mCalls, (std::vector<std::string>{"1 [] 100-155 u4", "2 [] 155-230 u4"}));
    host.mCalls.clear();

    // Three resources, two visible; scrolled to the second, the third reaches the bottom.
    editor.mSelType = 8;
    editor.mSel = {{0, 1, 1}, {0, 1, 2}, {0, 1, 4}};
    g.mShowAllAssignments = false;
    g.draw(dc, &editor, band);
    // Resource 2 is not the last of the three, so it ends at 155 + 55 = 210 and the surplus stays
    // undrawn.
    EXPECT_EQ(host.mCalls, (std::vector<std::string>{"1 [1 ] 100-155 u4", "2 [2 ] 155-210 u4"}));
    host.mCalls.clear();
    g.setFirstVisibleResource(2);
    g.draw(dc, &editor, band);
    EXPECT_EQ(host.mCalls, (std::vector<std::string>{"2 [2 ] 100-155 u4", "3 [4 ] 155-230 u4"}));
    host.mCalls.clear();

    // A stored height below one band draws one band, not a division by zero.
    g.mGraphHeight = 20;
    // The count stays at three, so without this the graph would remain scrolled to resource 2.
    g.setFirstVisibleResource(1);
    g.draw(dc, &editor, band);
    // One visible resource takes the whole stored height, 20 / 1 = 20, and is not stretched
    // because two more follow it.
    EXPECT_EQ(host.mCalls, (std::vector<std::string>{"1 [1 ] 100-120 u4"}));
    host.mCalls.clear();

    // Not by selection and no resource chosen: one histogram of resource 0 over the band.
    g.mResourcesBySelection = false;
    g.draw(dc, &editor, band);
    // The lone histogram counts as the last one, so it runs to 230 despite the stored height of
    // 20.
    EXPECT_EQ(host.mCalls, (std::vector<std::string>{"0 [] 100-230 u4"}));
}

}  // namespace
