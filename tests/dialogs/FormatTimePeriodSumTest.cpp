// The time-period summary row format runs headless on a new document's schedule view: the
// list's mappings of functions and display kinds, the data columns offered, the buttons, the
// bar-style filter, and what Apply, OK and Cancel leave in the summary and the document; the
// layout editor's New Summary opens it on the new row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ViewDialogsFixture.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/format/cFormatTimePeriodSum.h"
#include "dialogs/view/cLayoutEdit.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cEditText.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cPushButton.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/summary/cTimePerSumRow.h"
#include "viewmodel/summary/cTimePerSumSum.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "viewmodel/vplan/cVRLTimePerSum.h"

namespace {

using Dialog = cFormatTimePeriodSum;

class FormatTimePeriodSumTest : public viewdialogs::ViewDialogsTest {
protected:
    void SetUp() override {
        ViewDialogsTest::SetUp();
        InstallDialogsHosts();
    }
    void TearDown() override {
        UninstallDialogsHosts();
        ViewDialogsTest::TearDown();
    }
    cVRLTimePerSum* Summary() const {
        return dynamic_cast<cVRLTimePerSum*>(schedule->VPlnSRpt()->SRpt_TimePerSum());
    }
    // The summary showing rows labelled R1 ... Rn on lines 1 ... n.
    void Rows(Long n) {
        cVRLTimePerSum* sum = Summary();
        ASSERT_NE(sum, nullptr);
        sum->TimePerSum_Clear_DisIDs();
        sum->TimePerSum_Clear_All();
        for (Long k = 1; k <= n; ++k) {
            const UInt id = sum->TimePerSum_Add_Row(0, k, sum->TimePerSum_Build_Dflt_TimePerSumRow(2));
            sum->TimePerSum_Row(id)->mLabels[0] = cStr(("R" + std::to_string(k)).c_str());
        }
        doc->DB_Flag_Mod(false, nullptr);
    }
    std::string Label(Long line) const {
        return viewdialogs::Narrow(Summary()->TimePerSum_Dis_Row(line)->mLabels[0]);
    }
    void SelectSummaryLine(Long line) { schedule->SRE_Sel_Item(16, 0, rSelTL{line, 0, 0}); }
    static Dialog* Ctl() { return Dialog::Shown(); }
    static VADIZ::cListView* List() {
        return dynamic_cast<VADIZ::cListView*>(Ctl()->Window()->FindPaneByID(Dialog::kSumsList));
    }
    template <class T>
    static T* Pane(ULong id) {
        return dynamic_cast<T*>(Ctl()->Window()->FindPaneByID(id));
    }
    // An edit of a list cell as the list offers it.
    static void SetCell(Long row, Long column, Long value) {
        VADIZ::cListViewItem item(row, column, L"", value, VADIZ::cListViewItem::kColumnType);
        Ctl()->HandleListViewItemSet(List(), Dialog::kSumsList, item);
    }
    static VADIZ::cListViewItem Cell(Long row, Long column) {
        VADIZ::cListViewItem item(row, column, L"", 0, VADIZ::cListViewItem::kColumnType);
        Ctl()->HandleListViewItemGet(List(), Dialog::kSumsList, item);
        return item;
    }
    static void ClickCheck(ULong id, Long value) {
        auto* check = Pane<VADIZ::cCheckBox>(id);
        ASSERT_NE(check, nullptr) << id;
        check->SetControlValue(value);
        Ctl()->HandleCheckBoxClick(check, id);
    }
    static void Type(ULong id, const char* text) {
        auto* edit = Pane<VADIZ::cEditText>(id);
        ASSERT_NE(edit, nullptr) << id;
        edit->SetDescriptor(viewdialogs::Wide(text));
        Ctl()->HandleEditTextModified(edit, id);
    }
    static bool Enabled(ULong id) { return Ctl()->Window()->FindPaneByID(id)->IsEnabled(); }
};

// The list's function and display cells and the unit pop-up, both ways.
TEST(FormatTimePeriodSumMapping, FunctionsDisplaysAndUnits) {
    struct Case {
        Int function;
        Long item;
    } functions[] = {{1, 1}, {9, 1}, {10, 1}, {2, 2}, {7, 2}, {8, 2},
                     {3, 3}, {4, 4}, {5, 5},  {6, 6}, {0, 0}, {11, 0}};
    for (const Case& c : functions) {
        SCOPED_TRACE(c.function);
        EXPECT_EQ(Dialog::FunctionItem(c.function), c.item);
    }
    const Long displays[] = {1, 2, 3, 2, 3};
    for (Int kind = 0; kind <= 4; ++kind) EXPECT_EQ(Dialog::DisplayItem(kind), displays[kind]) << kind;
    // Items: hour, day, week, month, quarter, fiscal quarter, year, fiscal year.
    const Int units[] = {1, 2, 3, 4, 5, 7, 6, 8};
    for (Long item = 1; item <= 8; ++item) {
        SCOPED_TRACE(item);
        EXPECT_EQ(Dialog::ItemUnit(item), units[item - 1]);
        EXPECT_EQ(Dialog::UnitItem(units[item - 1]), item);
    }
}

TEST(FormatTimePeriodSumMapping, ColumnNamesSortByStemThenTrailingNumber) {
    std::vector<Dialog::rDataColumnString> names;
    for (const wchar_t* n : {L"Cost 10", L"Cost", L"Cost 2", L"Bar start", L"Cost x", L"Cost 02"}) {
        Dialog::rDataColumnString e;
        e.text = n;
        names.push_back(e);
    }
    std::stable_sort(names.begin(), names.end());
    std::vector<std::wstring> order;
    for (const auto& e : names) order.push_back(e.text);
    EXPECT_EQ(order, (std::vector<std::wstring>{L"Bar start", L"Cost", L"Cost 2", L"Cost 02", L"Cost 10",
                                                L"Cost x"}));
}

// The document's custom bar columns (Cost 1 ... Cost 20) join the nine built-in ones in
// name order, numbers compared as numbers; a number column offers six functions, a date column
// one, and choosing it resets the sum's function to 1.
TEST_F(FormatTimePeriodSumTest, DataColumnsAndTheFunctionsTheyOffer) {
    Rows(1);
    std::vector<std::wstring> costs;
    Long functionsOfNumber = 0, functionsOfDate = 0, builtIns = 0;
    Int kindAfterDate = 0;
    Then([&] {
        const auto& all = Ctl()->DataColumns();
        for (const auto& e : all) {
            if (e.text.rfind(L"Cost", 0) == 0) costs.push_back(e.text);
            if (e.field >= 1 && e.field <= 9) ++builtIns;
        }
        auto index = [&all](const std::wstring& name) {
            for (size_t k = 0; k < all.size(); ++k)
                if (all[k].text == name) return Long(k + 1);
            return Long(0);
        };
        SetCell(1, 1, index(L"Cost 2"));
        SetCell(1, 2, 5);
        functionsOfNumber = Long(Cell(1, 2).mStrings.size());
        SetCell(1, 1, index(L"Bar finishes"));
        functionsOfDate = Long(Cell(1, 2).mStrings.size());
        kindAfterDate = Ctl()->CurrentSum()->mKind;
        Press(Ctl()->Window(), kCancel);
    });
    EXPECT_EQ(Dialog::Show(Summary()), 2);
    EXPECT_EQ(builtIns, 9);
    ASSERT_GE(costs.size(), 12u);
    EXPECT_EQ(std::vector<std::wstring>(costs.begin(), costs.begin() + 3),
              (std::vector<std::wstring>{L"Cost 1", L"Cost 2", L"Cost 3"}));
    EXPECT_EQ(costs[9], L"Cost 10") << "Cost 10 after Cost 9, not after Cost 1";
    EXPECT_EQ(functionsOfNumber, 6);
    EXPECT_EQ(functionsOfDate, 1);
    EXPECT_EQ(kindAfterDate, 1);
}

// One sum: Delete is off, Insert adds a bar-field-1 sum after it; a cumulative function shows as
// entry 2 and choosing it again drops the cumulative variant; kind 3 goes to 1 through the
// display cell and back through the value-label cell; the group boxes follow the edited column.
TEST_F(FormatTimePeriodSumTest, ButtonsCellsAndGroups) {
    Rows(1);
    Summary()->TimePerSum_Dis_Row(1)->TimePerSumRow_Sum(1)->mKind = 7;
    Summary()->TimePerSum_Dis_Row(1)->TimePerSumRow_Sum(1)->mDisplay = 3;
    bool deleteBefore = true, deleteAfter = false;
    Long sums = 0, cumulativeEntry = 0;
    Int inserted[3] = {};
    Int kinds[3] = {};
    bool dataShown = false, summaryShown = false, histogramShown = false, labelsShown = false;
    Then([&] {
        deleteBefore = Enabled(Dialog::kDeleteButton);
        cumulativeEntry = Cell(1, 2).mValue;
        SetCell(1, 2, 2);
        kinds[0] = Ctl()->CurrentSum()->mKind;
        summaryShown = Pane<VADIZ::cGroupBox>(Dialog::kSummaryGroupBox)->IsVisible() &&
                       !Pane<VADIZ::cGroupBox>(Dialog::kDataGroupBox)->IsVisible();
        SetCell(1, 3, 2);
        kinds[1] = Ctl()->CurrentSum()->mDisplay;
        SetCell(1, 4, 2);
        kinds[2] = Ctl()->CurrentSum()->mDisplay;
        histogramShown = Pane<VADIZ::cGroupBox>(Dialog::kHistogramGroupBox)->IsVisible();
        labelsShown = Pane<VADIZ::cGroupBox>(Dialog::kLabelGroupBox)->IsVisible();
        SelectRow(List(), 1);
        Ctl()->HandlePushButtonClick(Pane<VADIZ::cPushButton>(Dialog::kInsertButton), Dialog::kInsertButton);
        sums = Ctl()->RowCopy()->TimePerSumRow_Num_Sums();
        const cTimePerSumSum* made = Ctl()->RowCopy()->TimePerSumRow_Sum(2);
        inserted[0] = Int(made->mFldID);
        inserted[1] = made->mKind;
        inserted[2] = made->mDateKind;
        dataShown = Pane<VADIZ::cGroupBox>(Dialog::kDataGroupBox)->IsVisible();
        deleteAfter = Enabled(Dialog::kDeleteButton);
        Press(Ctl()->Window(), kCancel);
    });
    EXPECT_EQ(Dialog::Show(Summary()), 2);
    EXPECT_FALSE(deleteBefore);
    EXPECT_EQ(cumulativeEntry, 2);
    EXPECT_EQ(kinds[0], 2) << "entry 2 again stores the plain sum";
    EXPECT_TRUE(summaryShown);
    EXPECT_EQ(kinds[1], 1) << "histogram entry turns the value labels off";
    EXPECT_EQ(kinds[2], 3) << "ticking value labels gives them back";
    EXPECT_TRUE(histogramShown);
    EXPECT_TRUE(labelsShown);
    EXPECT_EQ(sums, 2);
    EXPECT_EQ(inserted[0], 1);
    EXPECT_EQ(inserted[1], 1);
    EXPECT_EQ(inserted[2], 2);
    EXPECT_TRUE(dataShown);
    EXPECT_TRUE(deleteAfter);
    EXPECT_EQ(Summary()->TimePerSum_Dis_Row(1)->TimePerSumRow_Num_Sums(), 1) << "Cancel keeps the stored row";
    EXPECT_FALSE(doc->DB_Mod());
}

// Opened on line 2, both Applies write row 2 even after the view's selection moved to line 1;
// each marks the document modified; mirrored labels follow the left one.
TEST_F(FormatTimePeriodSumTest, ApplyTwiceWritesTheRowItOpenedOn) {
    Rows(3);
    SelectSummaryLine(2);
    const UInt id = Summary()->TimePerSum_Dis_RowID(2);
    std::string afterFirst;
    bool modifiedFirst = false, rightDisabled = false;
    Then([&] {
        EXPECT_EQ(Ctl()->RowID(), id);
        Type(Dialog::kLeftLabelEdit, "First");
        Press(Ctl()->Window(), VADIZ::cDialogWindow::kApplyButton);
        afterFirst = Label(2);
        modifiedFirst = doc->DB_Mod();
        doc->DB_Flag_Mod(false, nullptr);
        SelectSummaryLine(1);
        ClickCheck(Dialog::kMirrorLabelsCheck, 2);
        rightDisabled = !Enabled(Dialog::kRightLabelEdit);
        Type(Dialog::kLeftLabelEdit, "Second");
        Press(Ctl()->Window(), VADIZ::cDialogWindow::kApplyButton);
        Press(Ctl()->Window(), kCancel);
    });
    EXPECT_EQ(Dialog::Show(Summary()), 1) << "Cancel after an Apply keeps what was applied";
    EXPECT_EQ(afterFirst, "First");
    EXPECT_TRUE(modifiedFirst);
    EXPECT_TRUE(rightDisabled);
    EXPECT_EQ(Label(1), "R1");
    EXPECT_EQ(Label(2), "Second");
    EXPECT_EQ(viewdialogs::Narrow(Summary()->TimePerSum_Row(id)->mLabels[2]), "Second");
    EXPECT_EQ(Label(3), "R3");
    EXPECT_TRUE(doc->DB_Mod());
}

// "All bar styles" off picks the document's first style, which need not be style 1.
TEST_F(FormatTimePeriodSumTest, AllBarStylesOffPicksTheFirstStyle) {
    Rows(1);
    doc->VPlnDB_Delete_BarStyle(1, false);
    const UInt first = doc->VPlnDB_Get_First_BarStyleID();
    ASSERT_NE(first, 1u);
    ASSERT_NE(first, 0u);
    bool popUpOn = false;
    Then([&] {
        ClickCheck(Dialog::kAllBarStylesCheck, 8);
        popUpOn = Enabled(Dialog::kBarStylePopUp);
        Press(Ctl()->Window(), kOk);
    });
    EXPECT_EQ(Dialog::Show(Summary()), 1);
    EXPECT_TRUE(popUpOn);
    EXPECT_EQ(Summary()->TimePerSum_Dis_Row(1)->TimePerSumRow_Sum(1)->mBarStyle, first);
    EXPECT_TRUE(doc->DB_Mod());
}

// The layout editor's New Summary inserts a row and opens its format on it.
TEST_F(FormatTimePeriodSumTest, NewSummaryInTheLayoutEditorOpensTheFormatOnTheNewRow) {
    Rows(2);
    auto layout = ZOV::RetainPointer<cVPlnLayout>::Adopt(schedule->VPlnSRpt()->VPlnSRpt_New_Layout());
    layout->VPlnLayout_Build_Dflt();
    UInt formatted = 0;
    Then([&] {
        auto* tab = dynamic_cast<cLayoutEdit::cSummaryGraphsTab*>(cLayoutEdit::Shown()->SecondTab());
        ASSERT_NE(tab, nullptr);
        tab->NewSummary();
    });
    Then([&] {
        ASSERT_NE(Ctl(), nullptr) << "the format opens on the new row";
        formatted = Ctl()->RowID();
        Type(Dialog::kLeftLabelEdit, "Fresh");
        Press(Ctl()->Window(), kOk);
    });
    Then([] { Press(cLayoutEdit::Shown()->Window(), kCancel); });
    cLayoutEdit::Show(schedule->VPlnSRpt(), layout.get(), 2);
    ASSERT_NE(formatted, 0u);
    EXPECT_NE(formatted, Summary()->TimePerSum_Dis_RowID(2));
    EXPECT_NE(formatted, Summary()->TimePerSum_Dis_RowID(3));
    EXPECT_EQ(viewdialogs::Narrow(Summary()->TimePerSum_Row(formatted)->mLabels[0]), "Fresh");
}

}  // namespace
