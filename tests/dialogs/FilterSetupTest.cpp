// The filter list and editor run headless on a new document's schedule and resource views: the
// outline picture's rows and geometry, the names the list gives, the editor's name checks and
// page enabling, the column-value lines' checks and field pop-up, the date page's ordering of a
// fixed range and its formula checks, and the resource page's one-time layout move.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ViewDialogsFixture.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "database/field/cFld.h"
#include "dialogs/cScheduleDialogsDispatcher.h"
#include "dialogs/view/cActLevelPanelManager.h"
#include "dialogs/view/cFilterEdit.h"
#include "dialogs/view/cFilterSetup.h"
#include "graphics/color/cColor.h"
#include "graphics/quartz/QuartzDrawingContext.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cEditText.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cTab.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "viewmodel/filter/cFltrLinesTbl.h"
#include "viewmodel/filter/cRsrcFilter.h"
#include "viewmodel/filter/cSchedFilter.h"
#include "viewmodel/filter/cVPlnFilterTbl.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/IScheduleDialogs.h"

namespace {

using ZOV::RetainPointer;
using Tab = cFilterEdit::cColumnValueCriteriaTab;
using DateTab = cFilterEdit::cDateTime_AssignmentCriteriaTab;

// A screen context without a surface that writes down the rectangles filled and stroked.
class FilterRecordingContext : public ZOV::ScreenQuartzDrawingContext {
public:
    struct Op {
        std::string what;
        ZOV::Rectangle rect;
        ZOV::CGrgba colour{};
    };
    FilterRecordingContext()
        : ZOV::ScreenQuartzDrawingContext(nullptr, ZOV::Rectangle(0, 0, 500, 500), nullptr, nullptr) {}
    void fillRectangle(const ZOV::Rectangle& r) const override { Add("fill", r); }
    void strokeRectangle(const ZOV::Rectangle& r) const override { Add("stroke", r); }
    void fillGeometry(const ZOV::cGeometry&) override { Add("arrow", ZOV::Rectangle()); }
    void Add(const char* what, const ZOV::Rectangle& r) const {
        Op op{what, r, {}};
        if (currentColor()) op.colour = currentColor()->rgba();
        ops.push_back(op);
    }
    mutable std::vector<Op> ops;
};

// Enabled as the controller left it, whether or not its page is the one shown.
bool EnabledState(VADIZ::cPane* pane) { return pane && pane->GetEnabledState() != VADIZ::cPane::kOff; }

bool SameColour(const ZOV::CGrgba& a, const cZOVColor& b) {
    const ZOV::CGrgba c = RetainPointer<ZOV::cColor>::Adopt(new ZOV::cColor(b, 1))->rgba();
    return a.red == c.red && a.green == c.green && a.blue == c.blue;
}

std::vector<Long> ShownRows(const cActLevelPanelManager& p) {
    std::vector<Long> rows;
    for (Long n = 1; n <= p.NumRows(); ++n)
        if (p.Row(n).shown) rows.push_back(n);
    return rows;
}

TEST(ActLevelPanel, EachLevelShowsItsRowsAndTheMatchingRowCarriesTheArrow) {
    struct Case {
        Int level;
        std::vector<Long> shown;
    } cases[] = {
        {0, {5}},  {1, {1, 3, 5}}, {2, {5, 6, 7}}, {3, {1, 3, 5, 6, 7}}, {4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {-1, {5}}, {5, {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        cActLevelPanelManager p;
        // Set up again for each level shown: the samples are replaced, not added to.
        p.ActLevUtil_Set_Default(4);
        p.ActLevUtil_Set_Default(c.level);
        ASSERT_EQ(p.NumRows(), 11);
        EXPECT_EQ(ShownRows(p), c.shown);
        for (Long n = 1; n <= 11; ++n) EXPECT_EQ(p.Row(n).marker != 0, n == 5) << n;
        const std::vector<Int> levels = {0, 1, 1, 2, 2, 3, 4, 2, 3, 4, 0};
        for (Long n = 1; n <= 11; ++n) EXPECT_EQ(p.Row(n).level, levels[size_t(n - 1)]) << n;
    }
}

// A frame of 6 + 11 h + r gives rows of h and moves the picture down by r / 2; an empty picture
// keeps its empty area.
TEST(ActLevelPanel, FrameGivesRowHeightAndCentresTheRest) {
    struct Case {
        Int h, r;
    } cases[] = {{10, 0}, {10, 1}, {10, 4}, {7, 10}, {1, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "h " << c.h << " r " << c.r);
        cActLevelPanelManager p;
        p.ActLevUtil_Set_Default(3);
        const Int height = Int(6 + 11 * c.h + c.r);
        p.ActLevUtil_Validate(Rect{20, 100, Int(20 + height), 300});
        EXPECT_EQ(p.RowHeight(), c.h);
        EXPECT_EQ(p.DrawingArea().top, 20 + 3 + c.r / 2);
        EXPECT_EQ(p.DrawingArea().left, 100 + 3 + 5);
        EXPECT_EQ(p.DrawingArea().right, 300 - 3 - 5);
        EXPECT_EQ(p.DrawingArea().bottom, 20 + height - 3);
    }
    cActLevelPanelManager empty;
    empty.ActLevUtil_Validate(Rect{0, 0, 100, 100});
    EXPECT_EQ(empty.RowHeight(), 0);
    EXPECT_EQ(empty.DrawingArea().bottom, 0);
}

// Red rows where the level shows them, light grey elsewhere, each stroked in black; bars share
// their borders; a frame too narrow for the deeper rows keeps them 10 wide at its right edge;
// without a platform context there is no arrow.
TEST(ActLevelPanel, DrawsBarsByLevelAndClampsDeepRowsToTheRightEdge) {
    cActLevelPanelManager p;
    p.ActLevUtil_Set_Default(3);
    p.ActLevUtil_Validate(Rect{0, 0, 116, 56});  // area 8..48 wide, rows 10 high
    FilterRecordingContext dc;
    p.ActLevUtil_Draw(dc);
    ASSERT_EQ(dc.ops.size(), 22u) << "no arrow without a platform context";
    const std::vector<Long> red = {1, 3, 5, 6, 7};
    float previousBottom = -1;
    for (Long n = 1; n <= 11; ++n) {
        SCOPED_TRACE(n);
        const auto& fill = dc.ops[size_t(2 * (n - 1))];
        const auto& stroke = dc.ops[size_t(2 * (n - 1) + 1)];
        EXPECT_EQ(fill.what, "fill");
        EXPECT_EQ(stroke.what, "stroke");
        const bool isRed = std::find(red.begin(), red.end(), n) != red.end();
        EXPECT_TRUE(SameColour(fill.colour, isRed ? cZOVColor::red : cZOVColor::lightGray));
        EXPECT_TRUE(SameColour(stroke.colour, cZOVColor::black));
        EXPECT_EQ(stroke.rect.maxX(), 48);
        const Int level = p.Row(n).level;
        const float left = level * 10 + 8 >= 48 ? 38 : float(level * 10 + 8);
        EXPECT_EQ(stroke.rect.minX(), left);
        EXPECT_EQ(stroke.rect.size().height(), 11);
        if (previousBottom >= 0) {
            EXPECT_EQ(stroke.rect.minY(), previousBottom - 1);
        }
        previousBottom = stroke.rect.maxY();
    }
}

class FilterSetupTest : public viewdialogs::ViewDialogsTest {
protected:
    static VADIZ::cDialogWindow* Front() {
        if (cFilterEdit::Shown()) return cFilterEdit::Shown()->Window();
        return cFilterSetup::Shown() ? cFilterSetup::Shown()->Window() : nullptr;
    }
    void Click(ULong id) {
        Then([id] {
            if (id >= VADIZ::cCommonSetupHelper::kNew && id <= VADIZ::cCommonSetupHelper::kDelete &&
                !cFilterEdit::Shown())
                PressPanel(cFilterSetup::Shown()->PanelHelper(), id);
            else
                Press(Front(), id);
        });
    }
    void SelectListRow(Long row) {
        Then([row] { SelectRow(cFilterSetup::Shown()->PanelHelper()->mListView, row); });
    }
    static void SetName(const std::wstring& name) {
        auto* edit = dynamic_cast<VADIZ::cEditText*>(Front()->FindPaneByID(cFilterEdit::kNameEdit));
        ASSERT_NE(edit, nullptr);
        edit->SetDescriptor(name);
        cFilterEdit::Shown()->HandleEditTextModified(edit, cFilterEdit::kNameEdit);
    }
    cVPlnSRpt* Report() const { return schedule->VPlnSRpt(); }
    cVPlnFilterTbl* Filters() const { return Report()->VPlnSRpt_FilterTbl(); }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (Long i = 1; i <= Filters()->VPlnFilterTbl_NumFilters(); ++i)
            out.push_back(viewdialogs::Narrow(Filters()->VPlnFilterTbl_Filter(i)->VPlnFilter_Name()));
        return out;
    }
    RetainPointer<cVPlnFilter> NewFilter(cVPlnSRpt* report, const char* name) {
        auto f = RetainPointer<cVPlnFilter>::Adopt(cVPlnFilter::VPlnFilter_Get_Dflt(report));
        cStr s;
        s.Str_Cpy(name);
        f->VPlnFilter_Set_Name(s);
        return f;
    }
    void AddFilter(const char* name) {
        Filters()->VPlnFilterTbl_Add_Filter(1, NewFilter(Report(), name).release());
    }
    // A page controller on a window that is read but never shown.
    VADIZ::cDialogWindow* ReadEditorWindow() {
        mWindow.reset(VADIZ::cResourceManager::ReadDialog(cFilterEdit::kLayout, false));
        return mWindow.get();
    }
    std::unique_ptr<VADIZ::cDialogWindow> mWindow;
};

// The names the list gives: the first free number after the new-name text, and a duplicate's
// number counted on after its marker; New and Duplicate put the filter first, Edit keeps its row.
TEST_F(FilterSetupTest, NewAndDuplicateNamesAndWhereTheFiltersGo) {
    Filters()->VPlnFilterTbl_Delete_All_Filters();
    AddFilter("New Filter 3");
    AddFilter("New Filter 1");
    AddFilter("X");
    auto ok = [this] { Click(kOk); };
    Click(VADIZ::cCommonSetupHelper::kNew);
    ok();
    // X is now row 2.
    SelectListRow(2);
    Click(VADIZ::cCommonSetupHelper::kDuplicate);
    ok();
    // The copy "X copy 1" is row 1: its duplicate counts on from the base X.
    SelectListRow(1);
    Click(VADIZ::cCommonSetupHelper::kDuplicate);
    ok();
    Click(kCancel);
    cFilterSetup::Show(schedule);
    EXPECT_EQ(Names(), (std::vector<std::string>{"X copy 2", "X copy 1", "New Filter 2", "X", "New Filter 1",
                                                 "New Filter 3"}));
    EXPECT_TRUE(doc->DB_Mod());

    // Edit renames row 4 in place; a cancelled New leaves the table as it was.
    SelectListRow(4);
    Click(VADIZ::cCommonSetupHelper::kEdit);
    Then([] {
        SetName(L"Renamed");
        Press(Front(), kOk);
    });
    Click(VADIZ::cCommonSetupHelper::kNew);
    Click(kCancel);
    Click(kCancel);
    cFilterSetup::Show(schedule);
    EXPECT_EQ(Names(), (std::vector<std::string>{"X copy 2", "X copy 1", "New Filter 2", "Renamed",
                                                 "New Filter 1", "New Filter 3"}));
}

// OK refuses an empty name (107) and another filter's name (106), accepts the filter's own name;
// Cancel answers 2 and keeps what the pages wrote.
TEST_F(FilterSetupTest, EditorChecksTheNameAndCancelAnswersTwo) {
    AddFilter("Other");
    auto filter = NewFilter(Report(), "Mine");
    Long afterEmpty = 0, afterTaken = 0;
    Then([&] {
        SetName(L"");
        Press(Front(), kOk);
        afterEmpty = cFilterEdit::Shown() ? 1 : 0;
        SetName(L"Other");
        Press(Front(), kOk);
        afterTaken = cFilterEdit::Shown() ? 1 : 0;
        SetName(L"Mine");
        Press(Front(), kOk);
    });
    EXPECT_EQ(cFilterEdit::Show(Report(), filter.get()), 1);
    EXPECT_EQ(afterEmpty, 1);
    EXPECT_EQ(afterTaken, 1);
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_NE(prompts.shown[0].find("give the filter a name"), std::string::npos) << prompts.shown[0];
    EXPECT_NE(prompts.shown[1].find("already has this name"), std::string::npos) << prompts.shown[1];

    Then([&] {
        cFilterEdit::Shown()->SchedFilter()->mOutlineMode = 0;
        SetName(L"Changed");
        Press(Front(), kCancel);
    });
    EXPECT_EQ(cFilterEdit::Show(Report(), filter.get()), 2);
    EXPECT_EQ(viewdialogs::Narrow(filter->VPlnFilter_Name()), "Mine");
    EXPECT_EQ(dynamic_cast<cSchedFilter*>(filter.get())->mOutlineMode, 0)
        << "Cancel keeps what the pages wrote";
}

// Mode 1 disables the column-value page, mode 2 the date page, modes 3 and 4 enable both; the
// activity level 0 selects "matching rows only" and disables the level pop-up.
TEST_F(FilterSetupTest, CriteriaModeEnablesThePagesAndLevelZeroDisablesThePopUp) {
    auto filter = NewFilter(Report(), "Modes");
    dynamic_cast<cSchedFilter*>(filter.get())->mOutlineMode = 0;
    dynamic_cast<cSchedFilter*>(filter.get())->mCriteriaMode = 1;
    bool columnsAtOpen = true;
    struct Seen {
        ULong radio;
        bool columns, dates;
    };
    std::vector<Seen> seen;
    bool popupEnabled = true;
    ULong rowChoice = 0;
    Then([&] {
        cFilterEdit& e = *cFilterEdit::Shown();
        auto* group =
            dynamic_cast<VADIZ::cControlGroup*>(Front()->FindPaneByID(cFilterEdit::cOptionsTab::kApplyGroup));
        auto* rows = dynamic_cast<VADIZ::cControlGroup*>(
            Front()->FindPaneByID(cFilterEdit::cOptionsTab::kMatchingRowGroup));
        ASSERT_TRUE(group && rows);
        columnsAtOpen = EnabledState(Front()->FindPaneByID(cFilterEdit::kColumnValuePage));
        rowChoice = ULong(rows->GetControlValue());
        popupEnabled = EnabledState(Front()->FindPaneByID(cFilterEdit::cOptionsTab::kActivityLevel));
        for (ULong radio : {1016ul, 1015ul, 1017ul, 1018ul}) {
            group->SetControlValue(Long(radio));
            e.OptionsTab()->HandleControlGroupClick(group, cFilterEdit::cOptionsTab::kApplyGroup);
            seen.push_back({radio, EnabledState(Front()->FindPaneByID(cFilterEdit::kColumnValuePage)),
                            EnabledState(Front()->FindPaneByID(cFilterEdit::kDateTimePage))});
        }
        // Back to the rows with their relatives: the pop-up's first entry is the level.
        rows->SetControlValue(cFilterEdit::cOptionsTab::kMatchingRowsAnd);
        e.OptionsTab()->HandleControlGroupClick(rows, cFilterEdit::cOptionsTab::kMatchingRowGroup);
        Press(Front(), kCancel);
    });
    EXPECT_EQ(cFilterEdit::Show(Report(), filter.get()), 2);
    EXPECT_FALSE(columnsAtOpen) << "a dates-only filter opens with the column-value page disabled";
    EXPECT_EQ(rowChoice, ULong(cFilterEdit::cOptionsTab::kMatchingRowsOnly));
    EXPECT_FALSE(popupEnabled);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_FALSE(seen[0].columns);
    EXPECT_TRUE(seen[0].dates);
    EXPECT_TRUE(seen[1].columns);
    EXPECT_FALSE(seen[1].dates);
    EXPECT_TRUE(seen[2].columns && seen[2].dates);
    EXPECT_TRUE(seen[3].columns && seen[3].dates);
    EXPECT_EQ(dynamic_cast<cSchedFilter*>(filter.get())->mCriteriaMode, 4);
    EXPECT_EQ(dynamic_cast<cSchedFilter*>(filter.get())->mOutlineMode, 1);
}

// The checks of the criteria lines, as a table: each line's field (0 none), parentheses,
// linker and key; OK passes or reports string 1100006, and tidies the lines it keeps.
TEST_F(FilterSetupTest, ColumnValueLinesAreCheckedAndTidied) {
    struct Line {
        bool field;
        bool open, close;
        Int linker;
        bool anyValue = false;
    };
    struct Case {
        const char* what;
        std::vector<Line> lines;
        bool valid;
        Long linesAfter;
    } cases[] = {
        {"no lines", {}, true, 0},
        {"open on 1, close on 3",
         {{true, true, false, 1}, {true, false, false, 1}, {true, false, true, 0}},
         true,
         3},
        {"open on 1 and on 2",
         {{true, true, false, 1}, {true, true, false, 1}, {true, false, true, 0}},
         false,
         3},
        {"close without open", {{true, false, true, 1}, {true, false, false, 0}}, false, 2},
        {"still open at the end", {{true, true, false, 1}, {true, false, false, 0}}, false, 2},
        {"no linker between two fields", {{true, false, false, 0}, {true, false, false, 0}}, false, 2},
        {"any value", {{true, false, false, 0, true}}, false, 1},
        {"linker on the last line cleared", {{true, false, false, 1}, {true, false, false, 2}}, true, 2},
        {"lines without a field removed",
         {{true, false, false, 1}, {false, false, false, 0}, {true, false, false, 0}},
         true,
         2},
    };
    // A text field the page offers.
    UInt pos[2] = {0, 0};
    {
        auto probe = NewFilter(Report(), "Probe");
        cFilterEdit editor(ReadEditorWindow(), Report(), probe.get());
        Tab tab(&editor, mWindow.get(), Report(), probe.get());
        for (Long p : tab.ShownPositions()) {
            tab.FieldAt(p, pos[0], pos[1]);
            if (doc->DB_Fld(pos[0], pos[1])->FieldDataType() == 1) break;
        }
        ASSERT_EQ(doc->DB_Fld(pos[0], pos[1])->FieldDataType(), 1);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.shown.clear();
        auto filter = NewFilter(Report(), "Lines");
        for (Long i = 1; i <= Long(c.lines.size()); ++i) {
            const Line& l = c.lines[size_t(i - 1)];
            filter->VPlnFilter_Set_FileID_FldID(i, l.field ? pos[0] : 0, l.field ? pos[1] : 0);
            filter->VPlnFilter_Set_OpenParen(i, l.open);
            filter->VPlnFilter_Set_CloseParen(i, l.close);
            filter->VPlnFilter_Set_Linker(i, l.linker);
            cStr key;
            key.Str_Cpy(l.anyValue ? "---" : "a");
            filter->VPlnFilter_Enter_Key_Value(i, key);
        }
        cFilterEdit editor(ReadEditorWindow(), Report(), filter.get());
        Tab tab(&editor, mWindow.get(), Report(), filter.get());
        EXPECT_EQ(tab.Apply(), c.valid);
        EXPECT_EQ(filter->VPlnFilter_NumLines(), c.linesAfter);
        if (c.valid && c.linesAfter > 0) {
            EXPECT_EQ(filter->VPlnFilter_Get_Linker(c.linesAfter), 0);
        }
        if (!c.valid) {
            ASSERT_EQ(prompts.shown.size(), 1u);
            EXPECT_NE(prompts.shown[0].find("cannot be used"), std::string::npos) << prompts.shown[0];
        } else {
            EXPECT_TRUE(prompts.shown.empty());
        }
    }
}

// Every entry of the field cell stores the field it names, and the blank row's field cell
// appends the first line; the value-source pop-up offers a date line the date functions and the
// other date fields, never its own field.
TEST_F(FilterSetupTest, FieldPopUpStoresTheFieldShownAndValueSourcesMatchTheType) {
    auto filter = NewFilter(Report(), "Fields");
    cFilterEdit editor(ReadEditorWindow(), Report(), filter.get());
    Tab tab(&editor, mWindow.get(), Report(), filter.get());
    ASSERT_GE(tab.ShownPositions().size(), 2u);
    VADIZ::cListViewItem cell(1, Tab::kFieldColumn, L"", 0, VADIZ::cListViewItem::kColumnType);
    tab.HandleListViewItemGet(nullptr, Tab::kList, cell);
    ASSERT_EQ(cell.mStrings.size(), tab.ShownPositions().size() + 1);
    Long dateEntry = 0;
    for (Long v = 2; v <= Long(cell.mStrings.size()); ++v) {
        SCOPED_TRACE(v);
        VADIZ::cListViewItem set(1, Tab::kFieldColumn, L"", v, VADIZ::cListViewItem::kPopupMenu);
        tab.HandleListViewItemSet(nullptr, Tab::kList, set);
        ASSERT_EQ(filter->VPlnFilter_NumLines(), 1) << "the blank row's choice appends, a line's replaces";
        cFld* f = filter->VPlnFilter_Get_Fld(1);
        ASSERT_NE(f, nullptr);
        cStr name;
        f->Fld_Cpy_Name(&name);
        EXPECT_EQ(viewdialogs::Narrow(name), viewdialogs::Narrow(cell.mStrings[v]));
        VADIZ::cListViewItem back(1, Tab::kFieldColumn, L"", 0, VADIZ::cListViewItem::kColumnType);
        tab.HandleListViewItemGet(nullptr, Tab::kList, back);
        EXPECT_EQ(back.mValue, v);
        if (!dateEntry && filter->VPlnFilter_Get_DataType(1) == 7) dateEntry = v;
    }
    ASSERT_NE(dateEntry, 0) << "the schedule view offers date fields";
    VADIZ::cListViewItem set(1, Tab::kFieldColumn, L"", dateEntry, VADIZ::cListViewItem::kPopupMenu);
    tab.HandleListViewItemSet(nullptr, Tab::kList, set);
    const UInt ownFile = filter->VPlnFilter_Get_FileID(1), ownField = filter->VPlnFilter_Get_FldID(1);

    std::vector<Long> codes;
    bool enabledOnValue = false, enabledOnField = true;
    Then([&] {
        Tab& t = *cFilterEdit::Shown()->ColumnValueTab();
        t.List()->ClearSelection();
        t.List()->SetItemSelection(1, Tab::kValueColumn, true, false);
        codes = t.ValueSourceCodes();
        enabledOnValue = EnabledState(Front()->FindPaneByID(Tab::kValueSource));
        t.List()->ClearSelection();
        t.List()->SetItemSelection(1, Tab::kFieldColumn, true, false);
        enabledOnField = EnabledState(Front()->FindPaneByID(Tab::kValueSource));
        Press(Front(), kCancel);
    });
    EXPECT_EQ(cFilterEdit::Show(Report(), filter.get()), 2);
    EXPECT_TRUE(enabledOnValue);
    EXPECT_FALSE(enabledOnField) << "only a value cell offers value sources";
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes[0], 1);
    EXPECT_EQ(codes[1], 3);
    for (size_t i = 2; i < codes.size(); ++i) {
        SCOPED_TRACE(codes[i]);
        UInt file = 0, field = 0;
        ASSERT_TRUE(tab.FieldAt(codes[i] - 4, file, field));
        EXPECT_FALSE(file == ownFile && field == ownField) << "never the line's own field";
        EXPECT_EQ(doc->DB_Fld(file, field)->FieldDataType(), 7);
    }
}

// With both bounds fixed, a start after the finish moves the finish to the next day at 17:00, a
// finish before the start moves the start to the day before at 8:00, a day without a time gets
// 8:00 or 17:00, and nothing moves while either bound is a formula.
TEST(FilterRangeOrder, ValidateSchedRangeFilterKeepsTheRangeInOrder) {
    struct Case {
        const char* what;
        Int startKind, finishKind;
        rMoment start, finish;
        Long pane;
        rMoment wantStart, wantFinish;
    } cases[] = {
        {"start after finish", 1, 1, {110, 600}, {100, 900}, DateTab::kStartDate, {110, 600}, {111, 1020}},
        {"start time after finish",
         1,
         1,
         {100, 1000},
         {100, 900},
         DateTab::kStartTime,
         {100, 1000},
         {101, 1020}},
        {"finish before start", 1, 1, {100, 600}, {90, 900}, DateTab::kFinishDate, {89, 480}, {90, 900}},
        {"finish time before start",
         1,
         1,
         {100, 600},
         {100, 500},
         DateTab::kFinishTime,
         {99, 480},
         {100, 500}},
        {"in order", 1, 1, {100, 600}, {100, 900}, DateTab::kStartDate, {100, 600}, {100, 900}},
        {"days without times", 1, 1, {100, NilI}, {101, NilI}, DateTab::kStartDate, {100, 480}, {101, 1020}},
        {"start on a formula", 2, 1, {110, 600}, {100, 900}, DateTab::kStartDate, {110, 600}, {100, 900}},
        {"finish on a formula", 1, 2, {110, NilI}, {100, 900}, DateTab::kStartDate, {110, NilI}, {100, 900}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rSchedRangeFilter range;
        range.startKind = c.startKind;
        range.finishKind = c.finishKind;
        range.start = c.start;
        range.finish = c.finish;
        DateTab::ValidateSchedRangeFilter(range, c.pane);
        EXPECT_EQ(range.start.day, c.wantStart.day);
        EXPECT_EQ(range.start.minute, c.wantStart.minute);
        EXPECT_EQ(range.finish.day, c.wantFinish.day);
        EXPECT_EQ(range.finish.minute, c.wantFinish.minute);
        rRsrcRangeFilter rsrc;
        static_cast<rSchedRangeFilter&>(rsrc) = {c.startKind, c.start, c.finishKind, c.finish};
        DateTab::ValidateRsrcRangeFilter(rsrc, c.pane);
        EXPECT_EQ(rsrc.start, range.start);
        EXPECT_EQ(rsrc.finish, range.finish);
    }
}

// A start or finish on a formula that has none is refused, the start first (109, then 110); an
// extension on a formula without one is refused the same way while it is on; resource filters
// always pass.
TEST_F(FilterSetupTest, DatePageRefusesBoundsAndExtensionsOnAFormulaWithoutOne) {
    struct Case {
        const char* what;
        Int startKind, finishKind;
        bool extendStart;
        Int startExtensionKind;
        bool extendFinish;
        Int finishExtensionKind;
        const char* message;  // null: valid
    } cases[] = {
        {"both fixed", 1, 1, false, 1, false, 1, nullptr},
        {"start on a formula", 2, 1, false, 1, false, 1, "start"},
        {"both on formulas: the start first", 2, 2, false, 1, false, 1, "start"},
        {"finish on a formula", 1, 2, false, 1, false, 1, "finish"},
        {"start extension on a formula", 1, 1, true, 2, false, 1, "start"},
        {"finish extension on a formula", 1, 1, false, 1, true, 2, "finish"},
        {"an extension that is off", 1, 1, false, 2, false, 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.shown.clear();
        auto filter = NewFilter(Report(), "Dates");
        auto* s = dynamic_cast<cSchedFilter*>(filter.get());
        s->mStartBound.kind = c.startKind;
        s->mFinishBound.kind = c.finishKind;
        s->mExtendStart = c.extendStart;
        s->mStartExtension.kind = c.startExtensionKind;
        s->mExtendFinish = c.extendFinish;
        s->mFinishExtension.kind = c.finishExtensionKind;
        cFilterEdit editor(ReadEditorWindow(), Report(), filter.get());
        DateTab tab(&editor, mWindow.get(), Report(), filter.get());
        EXPECT_EQ(tab.Apply(), c.message == nullptr);
        if (c.message) {
            ASSERT_EQ(prompts.shown.size(), 1u);
            EXPECT_NE(prompts.shown[0].find(std::string("The ") + c.message), std::string::npos)
                << prompts.shown[0];
        }
    }
    auto rsrc = NewFilter(resourceReport, "Resource");
    cFilterEdit editor(ReadEditorWindow(), resourceReport, rsrc.get());
    DateTab tab(&editor, mWindow.get(), resourceReport, rsrc.get());
    EXPECT_TRUE(tab.Apply());
}

// The resource page's date group shrinks and moves down once per run of the editor, however
// often the page is shown; a new run moves the newly built controls again. Schedule-only
// controls are hidden, and the page and group take the resource titles.
TEST_F(FilterSetupTest, ResourcePageMovesItsControlsOncePerRun) {
    auto filter = NewFilter(resourceReport, "Resources");
    ASSERT_NE(dynamic_cast<cRsrcFilter*>(filter.get()), nullptr);
    struct Frames {
        Long groupY = 0, groupH = 0, clockX = 0, clockY = 0;
        bool barsHidden = false, formulaHidden = false;
        std::wstring pageTitle, groupTitle;
    };
    std::vector<Frames> runs;
    auto look = [&] {
        Then([&] {
            cFilterEdit& e = *cFilterEdit::Shown();
            // Every page shown twice.
            for (int i = 0; i < 2; ++i)
                for (Long page : {3, 1, 2, 3}) e.TabControl()->SetControlValue(page);
            Frames f;
            VADIZ::cPane* group = Front()->FindPaneByID(DateTab::kDateTimeGroupBox);
            VADIZ::cPane* clock = Front()->FindPaneByID(DateTab::kStartDate);
            f.groupY = group->GetFrameLocation().y;
            f.groupH = group->GetFrameSize().height;
            f.clockX = clock->GetFrameLocation().x - group->GetFrameLocation().x;
            f.clockY = clock->GetFrameLocation().y - group->GetFrameLocation().y;
            f.barsHidden = !Front()->FindPaneByID(DateTab::kBars)->IsVisible();
            f.formulaHidden = !Front()->FindPaneByID(DateTab::kFromCalculation1)->IsVisible();
            f.pageTitle = e.TabControl()->GetPageTitle(3);
            // The box's title is its inner box's.
            if (auto* box = dynamic_cast<VADIZ::cGroupBox*>(group); box && box->GetInnerBox())
                box->GetInnerBox()->GetDescriptor(f.groupTitle);
            runs.push_back(f);
            Press(Front(), kCancel);
        });
    };
    look();
    EXPECT_EQ(cFilterEdit::Show(resourceReport, filter.get()), 2);
    look();
    EXPECT_EQ(cFilterEdit::Show(resourceReport, filter.get()), 2);
    ASSERT_EQ(runs.size(), 2u);
    // Layout: the group at y 80 (in its page), 296 high, its start clock at (80, 18) of its
    // "From" group at (12, 54).
    mWindow.reset(VADIZ::cResourceManager::ReadDialog(cFilterEdit::kLayout, false));
    for (const Frames& f : runs) {
        EXPECT_EQ(f.groupH, 296 - 140);
        EXPECT_EQ(f.clockX, 12 + 80 - 8);
        EXPECT_EQ(f.clockY, 54 + 18 + 7);
        EXPECT_TRUE(f.barsHidden);
        EXPECT_TRUE(f.formulaHidden);
        EXPECT_EQ(viewdialogs::Narrow(f.pageTitle), "Assignment");
        EXPECT_EQ(viewdialogs::Narrow(f.groupTitle), "Assigned in");
    }
    EXPECT_EQ(runs[0].groupY, runs[1].groupY);
}

// OK with a row selected filters the view by that filter: a name no activity has leaves no row
// shown; OK with nothing selected closes without filtering.
TEST_F(FilterSetupTest, OkFiltersTheViewByTheSelectedFilter) {
    gantt->BuildABC();
    // The set-up makes the editor again.
    schedule = gantt->editor;
    const Long shown = Report()->SRpt_RecDisTbl_NumLines();
    ASSERT_GE(shown, 3);
    auto filter = NewFilter(Report(), "Nobody");
    filter->VPlnFilter_Set_FileID_FldID(1, kActivitiesFile, 2);
    cStr key;
    key.Str_Cpy("no activity is called so");
    ASSERT_TRUE(filter->VPlnFilter_Enter_Key_Value(1, key));
    dynamic_cast<cSchedFilter*>(filter.get())->mCriteriaMode = 2;
    Filters()->VPlnFilterTbl_Add_Filter(1, filter.release());
    Then([] {
        SelectRow(cFilterSetup::Shown()->PanelHelper()->mListView, 0);
        Press(Front(), kOk);
    });
    cFilterSetup::Show(schedule);
    EXPECT_EQ(Report()->SRpt_RecDisTbl_NumLines(), shown);
    Then([] {
        SelectRow(cFilterSetup::Shown()->PanelHelper()->mListView, 1);
        Press(Front(), kOk);
    });
    cFilterSetup::Show(schedule);
    EXPECT_LT(Report()->SRpt_RecDisTbl_NumLines(), shown);
}

// Every opening starts on "show the matching rows", whatever was chosen the last time; OK with
// nothing selected closes.
TEST_F(FilterSetupTest, EveryOpeningStartsOnShowingTheMatchingRows) {
    ASSERT_GT(Filters()->VPlnFilterTbl_NumFilters(), 0);
    Long choiceAtOpen[2] = {0, 0};
    for (int run = 0; run < 2; ++run) {
        Then([&, run] {
            auto* group =
                dynamic_cast<VADIZ::cControlGroup*>(Front()->FindPaneByID(cFilterSetup::kShowSelectGroup));
            choiceAtOpen[run] = group->GetControlValue();
            group->SetControlValue(cFilterSetup::kSelectMatching);
            cFilterSetup::Shown()->HandleControlGroupClick(group, cFilterSetup::kShowSelectGroup);
            SelectRow(cFilterSetup::Shown()->PanelHelper()->mListView, 0);
            Press(Front(), kOk);
        });
        cFilterSetup::Show(schedule);
    }
    EXPECT_EQ(choiceAtOpen[0], Long(cFilterSetup::kShowMatching));
    EXPECT_EQ(choiceAtOpen[1], Long(cFilterSetup::kShowMatching));
}

// Define Filters of the schedule and resource views is enabled and opens the list on the view's
// own filters through the dialogs' dispatcher.
TEST_F(FilterSetupTest, TheViewsDefineFiltersCommandOpensTheList) {
    cScheduleDialogsDispatcher dispatcher;
    IScheduleDialogs* previous = ScheduleDialogs_Get();
    ScheduleDialogs_Set(&dispatcher);
    EXPECT_TRUE(ScheduleDialog_Built(eViewDialog::kFilterSetup));
    for (cVPlnSRE* view : {static_cast<cVPlnSRE*>(schedule), static_cast<cVPlnSRE*>(ResourceEditor())}) {
        ASSERT_NE(view, nullptr);
        bool checked = false, enabled = false;
        view->defineFilters(checked, enabled, nullptr);
        EXPECT_TRUE(enabled);
        cVPlnFilterTbl* shownTable = nullptr;
        Then([&] {
            shownTable = cFilterSetup::Shown() ? cFilterSetup::Shown()->Filters() : nullptr;
            Press(Front(), kCancel);
        });
        view->defineFilters(nullptr);
        EXPECT_EQ(shownTable, view->VPlnSRpt()->VPlnSRpt_FilterTbl());
    }
    ScheduleDialogs_Set(previous);
}

// A filter without lines shows the blank row with its field cell selected and Insert, Delete
// and Clear disabled; Insert puts a fresh line at the selected row (the lines below keep their
// own keys), Delete takes the selected row's line, clicks toggle the parentheses and cycle the
// linker, and Clear empties the list.
TEST_F(FilterSetupTest, ButtonsAndClicksEditTheLines) {
    auto filter = NewFilter(Report(), "Buttons");
    struct Seen {
        Long rows = 0, selectedRow = 0, selectedColumn = 0;
        bool insert = true, remove = true, clear = true;
    } empty, after;
    std::vector<std::string> keys;
    Long linesAfterInsert = 0, linesAfterDelete = 0, linesAfterClear = -1;
    Int linker[4] = {};
    bool open = false, close = false;
    // A page's button, clicked: its message goes up from the button to the page's controller.
    auto press = [](ULong id) {
        VADIZ::cPane* button = Front()->FindPaneByID(id);
        ASSERT_NE(button, nullptr);
        button->HandleEvent(button, VADIZ::kMsgPushButtonClick, id, nullptr);
    };
    auto look = [](Seen& s) {
        Tab& t = *cFilterEdit::Shown()->ColumnValueTab();
        s.rows = t.List()->GetRowCount();
        VADIZ::cListViewItem item;
        if (t.List()->GetSelectedItem(item)) {
            s.selectedRow = item.mRow;
            s.selectedColumn = item.mColumn;
        }
        s.insert = EnabledState(Front()->FindPaneByID(Tab::kInsert));
        s.remove = EnabledState(Front()->FindPaneByID(Tab::kDelete));
        s.clear = EnabledState(Front()->FindPaneByID(Tab::kClear));
    };
    Then([&] {
        cFilterEdit& e = *cFilterEdit::Shown();
        Tab& t = *e.ColumnValueTab();
        e.TabControl()->SetControlValue(2);
        look(empty);
        // Two lines on a text field, keyed "a" and "b", through the blank row's field cell.
        Long textEntry = 0;
        for (size_t k = 0; k < t.ShownPositions().size() && !textEntry; ++k) {
            UInt file = 0, field = 0;
            t.FieldAt(t.ShownPositions()[k], file, field);
            if (doc->DB_Fld(file, field)->FieldDataType() == 1) textEntry = Long(k) + 2;
        }
        ASSERT_NE(textEntry, 0);
        for (const wchar_t* key : {L"a", L"b"}) {
            const Long row = e.Filter()->VPlnFilter_NumLines() + 1;
            VADIZ::cListViewItem field(row, Tab::kFieldColumn, L"", textEntry,
                                       VADIZ::cListViewItem::kPopupMenu);
            t.List()->SetClientData(field);
            VADIZ::cListViewItem value(row, Tab::kValueColumn, key, 0, VADIZ::cListViewItem::kEdit);
            t.HandleListViewItemSet(t.List(), Tab::kList, value);
        }
        look(after);
        t.List()->ClearSelection();
        t.List()->SetItemSelection(2, Tab::kFieldColumn, true, false);
        press(Tab::kInsert);
        linesAfterInsert = e.Filter()->VPlnFilter_NumLines();
        for (Long n = 1; n <= linesAfterInsert; ++n) {
            cStr k;
            e.Filter()->VPlnFilter_Get_Key_Str(n, k);
            keys.push_back(viewdialogs::Narrow(k));
        }
        // Clicks on line 1: open, close, and the linker three times round.
        for (Long column : {Long(Tab::kOpenColumn), Long(Tab::kCloseColumn)}) {
            VADIZ::cListViewItem cell(1, column, L"", 0, VADIZ::cListViewItem::kColumnType);
            t.HandleListViewItemClick(t.List(), Tab::kList, cell);
        }
        open = e.Filter()->VPlnFilter_OpenParen(1);
        close = e.Filter()->VPlnFilter_CloseParen(1);
        for (int i = 0; i < 4; ++i) {
            linker[i] = e.Filter()->VPlnFilter_Get_Linker(1);
            VADIZ::cListViewItem cell(1, Tab::kLinkerColumn, L"", 0, VADIZ::cListViewItem::kColumnType);
            t.HandleListViewItemClick(t.List(), Tab::kList, cell);
        }
        t.List()->ClearSelection();
        t.List()->SetItemSelection(3, Tab::kFieldColumn, true, false);
        press(Tab::kDelete);
        linesAfterDelete = e.Filter()->VPlnFilter_NumLines();
        press(Tab::kClear);
        linesAfterClear = e.Filter()->VPlnFilter_NumLines();
        Press(Front(), kCancel);
    });
    EXPECT_EQ(cFilterEdit::Show(Report(), filter.get()), 2);
    EXPECT_EQ(empty.rows, 1);
    EXPECT_EQ(empty.selectedRow, 1);
    EXPECT_EQ(empty.selectedColumn, Long(Tab::kFieldColumn));
    EXPECT_FALSE(empty.insert || empty.remove || empty.clear);
    EXPECT_EQ(after.rows, 3);
    EXPECT_TRUE(after.clear);
    EXPECT_EQ(linesAfterInsert, 3);
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(open);
    EXPECT_TRUE(close);
    EXPECT_EQ(std::vector<Int>(linker, linker + 4), (std::vector<Int>{0, 1, 2, 0}));
    EXPECT_EQ(linesAfterDelete, 2);
    EXPECT_EQ(linesAfterClear, 0);
}

// The date page's enabling: a schedule filter's range group follows its relation boxes, the
// custom range's groups its last pop-up entry, the start extension's controls its box; on a
// resource filter entry 1 ("any time") disables both groups and the last entry enables them.
TEST_F(FilterSetupTest, DatePageEnablingFollowsTheRangeChoices) {
    auto pick = [](ULong id, Long entry) {
        auto* popup = dynamic_cast<VADIZ::cPopUpMenu*>(Front()->FindPaneByID(id));
        ASSERT_NE(popup, nullptr);
        popup->SetControlValue(entry);
        cFilterEdit::Shown()->DateTimeTab()->HandlePopUpMenuClick(popup, id);
    };
    auto on = [](ULong id) { return EnabledState(Front()->FindPaneByID(id)); };
    std::vector<bool> sched;
    auto filter = NewFilter(Report(), "Dates");
    Then([&] {
        sched.push_back(on(DateTab::kDateTimeGroupBox));  // no relation: off
        auto* starts = dynamic_cast<VADIZ::cCheckBox*>(Front()->FindPaneByID(DateTab::kStartsIn));
        starts->SetControlValue(2);
        cFilterEdit::Shown()->DateTimeTab()->HandleCheckBoxClick(starts, DateTab::kStartsIn);
        sched.push_back(on(DateTab::kDateTimeGroupBox));  // on
        pick(DateTab::kPreDefinedRange, 3);
        sched.push_back(on(DateTab::kFromStartGroupBox));  // a named range: off
        pick(DateTab::kPreDefinedRange, 23);
        sched.push_back(on(DateTab::kFromStartGroupBox));  // custom: on
        sched.push_back(on(DateTab::kCustomFromSpin));     // extension off: off
        auto* prior = dynamic_cast<VADIZ::cCheckBox*>(Front()->FindPaneByID(DateTab::kStartsPrior));
        prior->SetControlValue(2);
        cFilterEdit::Shown()->DateTimeTab()->HandleCheckBoxClick(prior, DateTab::kStartsPrior);
        sched.push_back(on(DateTab::kCustomFromSpin));    // on, count: on
        sched.push_back(on(DateTab::kFromCalculation2));  // count, not formula: off
        Press(Front(), kCancel);
    });
    EXPECT_EQ(cFilterEdit::Show(Report(), filter.get()), 2);
    EXPECT_EQ(sched, (std::vector<bool>{false, true, false, true, false, true, false}));
    auto* s = dynamic_cast<cSchedFilter*>(filter.get());
    EXPECT_EQ(s->mRangeTests, 1);
    EXPECT_EQ(s->mNamedRange, NilI);
    EXPECT_TRUE(s->mExtendStart);

    std::vector<bool> rsrc;
    auto resourceFilter = NewFilter(resourceReport, "Resources");
    Then([&] {
        rsrc.push_back(on(DateTab::kFromStartGroupBox));  // no date range: off
        pick(DateTab::kPreDefinedRange, 24);
        rsrc.push_back(on(DateTab::kFromStartGroupBox));  // custom: on
        pick(DateTab::kPreDefinedRange, 5);
        rsrc.push_back(on(DateTab::kToFinishGroupBox));  // named range 4: off
        pick(DateTab::kPreDefinedRange, 1);
        rsrc.push_back(on(DateTab::kToFinishGroupBox));  // any time: off
        Press(Front(), kCancel);
    });
    EXPECT_EQ(cFilterEdit::Show(resourceReport, resourceFilter.get()), 2);
    EXPECT_EQ(rsrc, (std::vector<bool>{false, true, false, false}));
    auto* r = dynamic_cast<cRsrcFilter*>(resourceFilter.get());
    EXPECT_FALSE(r->mUseDateRange);
    EXPECT_EQ(r->mNamedRange, 4);
}

}  // namespace
