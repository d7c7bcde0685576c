#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "dialogs/view/ListViewColumnSorter.h"
#include "document/cVPlnDB.h"
#include "platform/layer/cMacListView.h"
#include "support/DialogTestSupport.h"
#include "support/LogCapture.h"
#include "ui/list/cListViewItem.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

// A view model whose columns are only names, column id n being names[n - 1].
class ColumnSorterTest_NamedColumns : public cVPlnSRpt {
public:
    std::vector<std::u16string> names;
    // An id outside 1 to names.size() yields an empty name instead of reading past the vector, and
    // a null out is passed straight back.
    cStr* SRpt_ColID_Col_Name(UInt id, cStr* out) override {
        if (out) out->Str_Cpy(id >= 1 && id <= names.size() ? names[id - 1].c_str() : u"");
        return out;
    }
    void updateReport(cLRBf*) override {}
};

// Sorts ids rather than strings, because the comparator takes two column ids and gets their names
// from the report. The report therefore has to outlive the sort and is released after it; the
// result is read back from the names parameter, not from the report.
std::vector<std::u16string> ColumnSorterTest_Sorted(std::vector<std::u16string> names) {
    auto* report = new ColumnSorterTest_NamedColumns;
    report->names = names;
    std::vector<ULong> ids;
    for (ULong i = 1; i <= names.size(); ++i) ids.push_back(i);
    std::sort(ids.begin(), ids.end(), ColumnSorter(report));
    std::vector<std::u16string> out;
    for (ULong id : ids) out.push_back(names[id - 1]);
    DISP_Obj(report);
    return out;
}

// Plain text order would put "Text 10" before "Text 2"; here both are cut to "Text" and compared
// as 10 and 2. A name without a number comes first, as "Text" does. The cut name decides before
// the number: "A 2 9" precedes "A 3 1" because "A 2" is less than "A 3", although 9 is greater
// than 1.
TEST(ColumnSorter, OrdersNamesWithTheirNumericSuffixAsANumber) {
    struct Case {
        const char* why;
        std::vector<std::u16string> names, sorted;
    } cases[] = {
        {"a number after the last space counts as a number",
         {u"Text 10", u"Text 2", u"Text", u"Text 1"},
         {u"Text", u"Text 1", u"Text 2", u"Text 10"}},
        {"the edge case of the pick list",
         {u"Baseline 10", u"Baseline", u"Baseline 9"},
         {u"Baseline", u"Baseline 9", u"Baseline 10"}},
        {"cut names compare code unit by code unit, case first",
         {u"text", u"Text", u"Cost", u"Te"},
         {u"Cost", u"Te", u"Text", u"text"}},
        {"a tail that is not a number keeps the name whole",
         {u"Cost B", u"Cost 3", u"Cost A"},
         {u"Cost 3", u"Cost A", u"Cost B"}},
        {"1.5 reads as 1, before 2", {u"Rate 2", u"Rate 1.5"}, {u"Rate 1.5", u"Rate 2"}},
        {"only the last space cuts", {u"A 3 2", u"A 3 1", u"A 2 9"}, {u"A 2 9", u"A 3 1", u"A 3 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ColumnSorterTest_Sorted(c.names), c.sorted);
    }
}

// Calls the comparator directly, since std::sort promises no order for equivalent elements and a
// sorted list could not prove the tie. Both directions must be false for the two names to count as
// equivalent.
TEST(ColumnSorter, ATrailingSpaceSortsWithTheNameWithout) {
    auto* report = new ColumnSorterTest_NamedColumns;
    report->names = {u"Notes ", u"Notes", u"Notes 1"};
    const ColumnSorter before(report);
    // "Notes " is "Notes" with number 0: neither comes before the other.
    EXPECT_FALSE(before(1, 2));
    EXPECT_FALSE(before(2, 1));
    EXPECT_TRUE(before(1, 3));
    DISP_Obj(report);
}

TEST(ColumnSorter, RefusesANullViewModel) {
    try {
        ColumnSorter sorter(nullptr);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "ColumnSorter::ColumnSorter:: srpt is null");
    }
}

// The pick list over a new document's schedule view model, and a list view in a dialog.
class ColumnPickList : public PlatformDialogTest {
protected:
    // A failed ASSERT here makes gtest skip the test body but still run TearDown, so tests may use
    // doc and report without checking them.
    void SetUp() override {
        PlatformDialogTest::SetUp();
        doc = BUILD_VPlnDB(false);
        ASSERT_NE(doc, nullptr);
        report = dynamic_cast<cVPlnSRpt*>(doc->DB_Rpt(1));
        ASSERT_NE(report, nullptr);
    }
    // The dialog goes before the document, and the base class is torn down last. doc can still be
    // null here if SetUp stopped early.
    void TearDown() override {
        dialog.reset();
        if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
        PlatformDialogTest::TearDown();
    }
    // Returns null if the dialog can't be built or pane 50 is not a list view, so callers assert
    // on the result. The fixture keeps the dialog, and the returned view is not to be used once
    // TearDown has reset it.
    VADIZ::cMacListView* OpenList() {
        dialog =
            MakeDialog(R"(<dialog><paneinfo id="1" descriptor="Columns"><framesize width="400" height="260"/>
          </paneinfo><modal value="false"/><listview><paneinfo id="50"><framesize width="300" height="150"/>
          <framelocation x="10" y="10"/></paneinfo><columns><column type="static" title="Name" width="280"/>
          </columns></listview></dialog>)",
                       nullptr);
        if (!dialog) return nullptr;
        dialog->Show();
        return dynamic_cast<VADIZ::cMacListView*>(dialog->FindPaneByID(50));
    }
    // A new column of the view showing (file, field); its id.
    UInt AddColumn(UInt file, UInt field) { return report->SRpt_Add_Dflt_Col(file, field, MaxI); }
    // Doubles as the highest column id when a test walks the columns from 1.
    Long NumColumns() const { return report->SRpt_ColTbl()->mNumLines; }

    cVPlnDB* doc = nullptr;
    cVPlnSRpt* report = nullptr;
    std::unique_ptr<VADIZ::cDialogWindow> dialog;
};

TEST_F(ColumnPickList, PutsEveryColumnInTheGroupOfItsKindAndInGroupZero) {
    // Kinds 1 to 12 and their groups, as the pop-up orders them.
    const std::map<Int, Int> groupOfKind = {{10, 1}, {6, 2},  {4, 3}, {8, 4},  {12, 5}, {9, 6},
                                            {5, 7},  {11, 8}, {2, 9}, {1, 10}, {3, 11}, {7, 12}};
    ListViewColumnSorter list;
    list.init();
    std::map<Int, int> columnsOfKind;
    for (Long id = 1; id <= NumColumns(); ++id) list.addField(report, UInt(id));
    for (Long id = 1; id <= NumColumns(); ++id) {
        UInt file = 0, field = 0;
        report->SRpt_ColID_FileID_FldID(UInt(id), &file, &field);
        const Int kind = doc->getFieldCategory(file, field);
        ++columnsOfKind[kind];
        SCOPED_TRACE(testing::Message()
                     << "column " << id << " (" << file << ", " << field << ") kind " << kind);
        auto it = groupOfKind.find(kind);
        for (Int g = 0; g < ListViewColumnSorter::kNumGroups; ++g) {
            const auto& members = list.group(g);
            const bool member = std::find(members.begin(), members.end(), ULong(id)) != members.end();
            // A kind missing from the map must land in no group at all, not even group 0. Kind 4,
            // for example, is expected in groups 0 and 3 and in none of the others.
            const bool expected = it != groupOfKind.end() && (g == 0 || g == it->second);
            EXPECT_EQ(member, expected) << "group " << g;
        }
    }
    // The schedule's columns hold more than one kind, and some of none: the table above is tried.
    EXPECT_GT(columnsOfKind.size(), 3u);

    // Work, flag and duration bar fields by their fixed ids.
    list.init();
    for (UInt field : {47, 44, 22}) list.addField(report, kBarsFile, field);
    std::vector<std::wstring> texts;
    list.buildMenuStrings(texts);
    // Groups without members get no pop-up item, so three fields of different kinds give four
    // items: group 0 and one for each field's group.
    EXPECT_EQ(list.popupMap(), (std::vector<ULong>{0, 4, 5, 12}));
    ASSERT_EQ(texts.size(), 4u);
    for (size_t i = 0; i < texts.size(); ++i) {
        std::wstring expected;
        // The strings in the collection count from 1 and the groups from 0, so group 0 takes
        // string 1 and group 12 takes string 13.
        cStr().Str_Get_From_XML_StringCollection(expected, ListViewColumnSorter::kGroupNamesCollection,
                                                 Long(list.popupMap()[i] + 1), cStr::kXMLStrings);
        EXPECT_EQ(texts[i], expected) << i;
    }
}

TEST_F(ColumnPickList, AddsTheFirstColumnOfAFieldEachTimeAndNothingForAFieldNotShown) {
    // Two columns show the duration: the earlier line is the one taken.
    const UInt second = AddColumn(kBarsFile, 22);
    UInt first = 0;
    ASSERT_TRUE(report->SRpt_FileID_FldID_ColID(kBarsFile, 22, &first));
    // Without this order the expectations below could not tell the earlier column from the one
    // just added.
    ASSERT_LT(first, second);
    ListViewColumnSorter list;
    list.addField(report, kBarsFile, 22);
    list.addField(report, kBarsFile, 22);
    list.addField(report, kBarsFile, 9999);
    // Repeated adds are kept as duplicates, and field 9999, which no column shows, leaves no
    // entry.
    EXPECT_EQ(list.group(4), (std::vector<ULong>{first, first}));
    EXPECT_EQ(list.group(0), (std::vector<ULong>{first, first}));
    list.init();
    // Seeded so that the test sees old texts being cleared even when there is no group to list.
    std::vector<std::wstring> texts{L"stale"};
    list.buildMenuStrings(texts);
    EXPECT_TRUE(texts.empty());
    EXPECT_TRUE(list.popupMap().empty());
}

TEST_F(ColumnPickList, ServesTheRowsOfThePopUpItemsGroup) {
    const UInt duration = AddColumn(kBarsFile, 22), flag = AddColumn(kBarsFile, 44);
    ListViewColumnSorter list;
    // Adding by column id keeps exactly that id, whereas adding by file and field looks up the
    // first column showing the field.
    list.addField(report, duration);
    list.addField(report, flag);
    list.sort(report);
    std::vector<std::wstring> texts;
    list.buildMenuStrings(texts);
    // Read after the sort, because the rows of group 0 follow the sorted names and not the order
    // of adding.
    const std::vector<ULong> all = list.group(0);
    ASSERT_EQ(all.size(), 2u);
    struct Case {
        Long popupItem, row;
        // Two fields of different kinds make three pop-up items: group 0 with two rows, then
        // duration and flag with one row each. The cases from {1, 3, 0} on step just outside those
        // bounds, by row or by item, and must give column 0.
        UInt column;
    } cases[] = {{1, 1, UInt(all[0])},
                 {1, 2, UInt(all[1])},
                 {2, 1, duration},
                 {3, 1, flag},
                 {1, 3, 0},
                 {2, 2, 0},
                 {1, 0, 0},
                 {0, 1, 0},
                 {4, 1, 0},
                 {-1, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pop-up item " << c.popupItem << ", row " << c.row);
        // 77 is neither an expected id nor 0, so a call that leaves the output untouched fails. It
        // is set again before the second call so that the first answer can't carry over.
        UInt got = 77;
        list.getSelectedColumnID(c.popupItem,
                                 VADIZ::cListViewItem(c.row, 1, L"", 0, VADIZ::cListViewItem::kStatic), got);
        EXPECT_EQ(got, c.column);
        got = 77;
        list.handleListViewItemGet(
            c.popupItem, nullptr, VADIZ::cListViewItem(c.row, 1, L"", 0, VADIZ::cListViewItem::kStatic), got);
        EXPECT_EQ(got, c.column);
    }
}

TEST_F(ColumnPickList, SizesTheListToTheChosenGroup) {
    ListViewColumnSorter list;
    list.addField(report, AddColumn(kBarsFile, 22));
    list.addField(report, AddColumn(kBarsFile, 44));
    std::vector<std::wstring> texts;
    // Needed for its side effect: it fills the map from pop-up items to groups. The texts
    // themselves are not looked at.
    list.buildMenuStrings(texts);
    VADIZ::cMacListView* view = OpenList();
    ASSERT_NE(view, nullptr);

    list.handleListViewItemSetup(1, view);
    EXPECT_EQ(view->GetRowCount(), 2);
    EXPECT_TRUE(view->IsEnabled());
    EXPECT_TRUE(view->IsItemSelected(1, 1));

    // A group of the same size leaves rows and selection as they are.
    view->SetItemSelection(1, 1, false, false);
    // Row 2 is selected by hand because a refilled list would go back to row 1, which makes an
    // unwanted refill visible.
    view->SetItemSelection(2, 1, true, false);
    list.handleListViewItemSetup(1, view);
    EXPECT_FALSE(view->IsItemSelected(1, 1));
    EXPECT_TRUE(view->IsItemSelected(2, 1));

    list.handleListViewItemSetup(2, view);
    EXPECT_EQ(view->GetRowCount(), 1);
    EXPECT_TRUE(view->IsItemSelected(1, 1));

    for (Long outOfRange : {0L, 4L}) {
        SCOPED_TRACE(outOfRange);
        // Enabled again on each pass, so that the disabled state checked below comes from this
        // call and not from the previous one.
        view->Enable();
        list.handleListViewItemSetup(outOfRange, view);
        EXPECT_EQ(view->GetRowCount(), 0);
        EXPECT_FALSE(view->IsEnabled());
    }

    // Groups emptied under a pop-up built before: the list is emptied, disabled and it is logged.
    list.handleListViewItemSetup(1, view);
    list.init();
    // Capture starts after the ordinary setup calls, so the message has to come from the call on
    // the emptied groups.
    testsupport::LogCapture log;
    list.handleListViewItemSetup(1, view);
    EXPECT_EQ(view->GetRowCount(), 0);
    EXPECT_FALSE(view->IsEnabled());
    EXPECT_TRUE(log.contains("How have we ended up with an empty list?"));
}

}  // namespace
