// The activity information form's Links, Bar columns and Columns pages on a headless schedule,
// driven through their lists as a user edits them: the form opened for a bar's link shows the
// Links page, a row number typed on the empty row makes a link, the delete key removes one and
// the action cell goes to the linked bar; a date typed into a bar date column is stored and shown
// again; a picture column is filled by its action, never typed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "dialogs/view/cActivityInfo.h"
#include "dialogs/view/cActivityInfo_Activity_ColumnsTab.h"
#include "dialogs/view/cActivityInfo_Bars_ColumnsTab.h"
#include "dialogs/view/cActivityInfo_Bars_LinksTab.h"
#include "document/cVPlnDB.h"
#include "platform/core/View.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "support/GanttFixture.h"
#include "support/PlatformTestSupport.h"
#include "ui/control/cControl.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/except/cKeys.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

cVPlnDB* PagesTest_NewDocument() { return BUILD_VPlnDB(false); }
void PagesTest_CloseDocument(cVPlnDB* doc) {
    if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
}

using LinksTab = cActivityInfo_Bars_LinksTab;
using BarColumns = cActivityInfo_Bars_ColumnsTab;

class ActivityInfoPages : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        VADIZ::RegisterUIElements();
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        fx = std::make_unique<GanttFixture>(PagesTest_NewDocument, PagesTest_CloseDocument);
        abc = fx->BuildABC();
        barD = fx->AddActivityWithBar(14, 16);
        activityD = fx->report->SRpt_RecDisTbl_RecID(fx->report->SRpt_RecDisTbl_NumLines());
        fx->report->renumberRowIDField();
        fx->MakeEditor();
        fx->editor->SRE_VDate(false, false);
    }
    void TearDown() override {
        fx.reset();
        VADIZ::ViewObjectFactoryHost_Set(nullptr);
        PlatformTest::TearDown();
    }

    static VADIZ::cPane* Pane(ULong id) {
        cActivityInfo* form = cActivityInfo::Shown();
        VADIZ::cDialogWindow* w = form ? form->Window() : nullptr;
        return w ? w->FindPaneByID(id) : nullptr;
    }
    static VADIZ::cListView* List(ULong id) { return dynamic_cast<VADIZ::cListView*>(Pane(id)); }
    static std::wstring TextOf(ULong id) {
        std::wstring t;
        if (VADIZ::cPane* p = Pane(id)) p->GetDescriptor(t);
        return t;
    }
    static Long ValueOf(ULong id) {
        auto* c = dynamic_cast<VADIZ::cControl*>(Pane(id));
        return c ? c->GetControlValue() : -1;
    }
    // The cell's text as the list fetches it from the page.
    static std::wstring Cell(ULong list, Long row, Long column) {
        VADIZ::cListView* l = List(list);
        VADIZ::cListView::cItem* item = l ? l->GetClientData(row, column) : nullptr;
        return item ? item->mItem.mText : L"(none)";
    }
    // A text typed into a cell and taken, as the list's editor hands it over.
    // The date editor of a date cell hands over the day number instead.
    static void Type(ULong list, Long row, Long column, const std::wstring& text, Long value = 0,
                     VADIZ::cListViewItem::ItemType kind = VADIZ::cListViewItem::kColumnType) {
        VADIZ::cListView* l = List(list);
        ASSERT_NE(l, nullptr);
        VADIZ::cListViewItem item(row, column, text, value, kind);
        l->SetClientData(item);
    }
    std::wstring RowOf(UInt activity) const { return std::to_wstring(fx->doc->getRowID(activity)); }

    using Steps = std::vector<std::function<void()>>;
    // Runs the steps inside the form's modal run, opened for the bar's first link, then closes it.
    void RunForm(UInt activity, UInt bar, Steps steps) {
        steps.push_back([this] {
            auto* ok = dynamic_cast<VADIZ::cStandardControl*>(Pane(VADIZ::cDialogWindow::kOkButton));
            ASSERT_NE(ok, nullptr);
            const plat::HIRect r = ToPlatView(ok->GetControlRef())->FrameInWindow();
            mBackend.Click(ToPlatWindow(cActivityInfo::Shown()->Window()->GetWindowRef()),
                           r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
        });
        Chain(std::make_shared<Steps>(std::move(steps)), 0);
        cActivityInfo::Show(fx->editor, activity, bar, 0, 1);
        mBackend.ClearScript();
        EXPECT_EQ(cActivityInfo::Shown(), nullptr) << "the form closed";
    }
    void Chain(std::shared_ptr<Steps> steps, size_t i) {
        mBackend.Then([this, steps, i] {
            ASSERT_NE(cActivityInfo::Shown(), nullptr) << "the form is open at step " << i;
            (*steps)[i]();
            if (i + 1 < steps->size()) Chain(steps, i + 1);
        });
    }

    std::unique_ptr<GanttFixture> fx;
    GanttFixture::ABC abc;
    UInt barD = 0, activityD = 0;
};

TEST_F(ActivityInfoPages, ShowsTheBarsLinksAndEditsThemThroughTheLists) {
    bool wentToC = false;
    RunForm(abc.activityB, abc.barB,
            {[&] {
                 // Opened for a link: the Bars page on its Links sub-page.
                 EXPECT_EQ(ValueOf(cActivityInfo::kTabControl), 2);
                 EXPECT_EQ(ValueOf(1011), 3);
                 // One link each way and the empty row that adds one; the text block's leader on
                 // B is no predecessor.
                 ASSERT_NE(List(LinksTab::kPredecessorsList), nullptr);
                 EXPECT_EQ(List(LinksTab::kPredecessorsList)->GetRowCount(), 2);
                 EXPECT_EQ(List(LinksTab::kSuccessorsList)->GetRowCount(), 2);
                 EXPECT_EQ(TextOf(LinksTab::kPredecessorCount), L"1");
                 EXPECT_EQ(TextOf(LinksTab::kSuccessorCount), L"1");
                 EXPECT_EQ(Cell(LinksTab::kPredecessorsList, 1, LinksTab::kRowColumn), RowOf(abc.activityA));
                 EXPECT_EQ(Cell(LinksTab::kSuccessorsList, 1, LinksTab::kRowColumn), RowOf(abc.activityC));
                 EXPECT_EQ(Cell(LinksTab::kSuccessorsList, 1, LinksTab::kLagColumn), L"0.00");
                 EXPECT_EQ(Cell(LinksTab::kSuccessorsList, 2, LinksTab::kRowColumn), L"");
                 EXPECT_EQ(TextOf(LinksTab::kLinkUnits).rfind(L"Lags and link durations are in ", 0), 0u);

                 // The empty row takes only the cells that make a link.
                 LinksTab* page = cActivityInfo::Shown()->mLinksTab;
                 for (Long column = 1; column <= 7; ++column) {
                     VADIZ::cOkToClick ok(2, column);
                     page->HandleListViewItemOkToClick(List(LinksTab::kSuccessorsList),
                                                       LinksTab::kSuccessorsList, ok);
                     EXPECT_EQ(ok.mOk, column >= 2 && column <= 4) << "column " << column;
                 }
                 Type(LinksTab::kSuccessorsList, 2, LinksTab::kLagColumn, L"3");
                 EXPECT_EQ(List(LinksTab::kSuccessorsList)->GetRowCount(), 2) << "a lag makes no link";

                 Type(LinksTab::kSuccessorsList, 2, LinksTab::kRowColumn, RowOf(activityD));
             },
             [&] {
                 EXPECT_TRUE(fx->report->isLinked(abc.barB, barD));
                 EXPECT_EQ(List(LinksTab::kSuccessorsList)->GetRowCount(), 3);
                 EXPECT_EQ(TextOf(LinksTab::kSuccessorCount), L"2");
                 // The delete key on the first predecessor removes the link from A.
                 VADIZ::cListView* preds = List(LinksTab::kPredecessorsList);
                 preds->SetItemSelection(1, LinksTab::kRowColumn, true, false);
                 preds->HandleDeleteKeyDown(cModifiers());
             },
             [&] {
                 EXPECT_FALSE(fx->report->isLinked(abc.barA, abc.barB));
                 EXPECT_EQ(TextOf(LinksTab::kPredecessorCount), L"0");
                 // The action cell of the first successor goes to C.
                 List(LinksTab::kSuccessorsList)->SimulateClick(1, LinksTab::kActionColumn, cModifiers());
             },
             [&] {
                 EXPECT_EQ(cActivityInfo::Shown()->GetBarID(), abc.barC);
                 EXPECT_EQ(Cell(LinksTab::kPredecessorsList, 1, LinksTab::kRowColumn), RowOf(abc.activityB));
                 wentToC = true;
             }});
    EXPECT_TRUE(wentToC) << "every step ran";
}

}  // namespace

namespace {

TEST_F(ActivityInfoPages, TheBarColumnsPageStoresATypedDateAndShowsItAgain) {
    constexpr UInt kConstraintDate = 38;
    const Long christmas = cDateTime::DateTime_DayNum_From_Date(12, 25, 2026);
    std::wstring shown;
    RunForm(abc.activityB, abc.barB, {[&] {
                auto* popUp = dynamic_cast<VADIZ::cPopUpMenu*>(Pane(BarColumns::kFieldGroupPopUp));
                ASSERT_NE(popUp, nullptr);
                // All fields first, then only the groups that have a column; the dates among them.
                std::wstring all, dates;
                cStr().Str_Get_From_XML_StringCollection(all, 10150, 1, cStr::kXMLStrings);
                cStr().Str_Get_From_XML_StringCollection(dates, 10150, 4, cStr::kXMLStrings);
                ASSERT_GT(popUp->GetStringCount(), 1);
                EXPECT_EQ(popUp->GetString(1), all);
                Long dateGroup = 0;
                for (Long i = 1; i <= popUp->GetStringCount(); ++i)
                    if (popUp->GetString(i) == dates) dateGroup = i;
                ASSERT_GT(dateGroup, 1);
                popUp->SetControlValue(dateGroup);
                cActivityInfo::Shown()->mBarColumnsTab->HandlePopUpMenuClick(popUp,
                                                                             BarColumns::kFieldGroupPopUp);
                VADIZ::cListView* list = List(BarColumns::kFieldsList);
                ASSERT_NE(list, nullptr);
                EXPECT_TRUE(list->IsItemSelected(1, 1)) << "the new group's first row";
                Long row = 0;
                for (Long r = 1; r <= list->GetRowCount(); ++r)
                    if (Cell(BarColumns::kFieldsList, r, 1) == L"Constraint Date") row = r;
                ASSERT_GT(row, 0);
                // A date field with a list of dates: a date cell, empty while the bar has none.
                VADIZ::cListView::cItem* cell = list->GetClientData(row, 2);
                ASSERT_NE(cell, nullptr);
                EXPECT_EQ(cell->mItem.mType, VADIZ::cListViewItem::kDate);
                EXPECT_EQ(cell->mItem.mText, L"");
                // The date editor hands over the day number.
                Type(BarColumns::kFieldsList, row, 2, L"", christmas, VADIZ::cListViewItem::kDate);
                shown = Cell(BarColumns::kFieldsList, row, 2);
            }});
    EXPECT_EQ(fx->doc->DB_Get_Long(kBarsFile, kBarsFile, kConstraintDate, abc.barB), christmas);
    cStr stored;
    fx->doc->DB_Cpy_ValueStr(kBarsFile, kBarsFile, kConstraintDate, abc.barB, nullptr, &stored);
    std::wstring storedText;
    stored.Str_Get(storedText);
    // Shown in the document's date style, as it was stored.
    cStr styled;
    cDateTime::DateTime_DateStr_From_DayNum(christmas, &styled, 3, 7);
    std::wstring styledText;
    styled.Str_Get(styledText);
    EXPECT_EQ(shown, styledText);
    EXPECT_EQ(storedText, styledText);
}

}  // namespace

namespace {

TEST_F(ActivityInfoPages, TheColumnsPagePutsAPictureInByItsActionOnly) {
    bool ran = false;
    RunForm(abc.activityB, abc.barB, {[&] {
                using Columns = cActivityInfo_Activity_ColumnsTab;
                auto* popUp = dynamic_cast<VADIZ::cPopUpMenu*>(Pane(Columns::kFieldGroupPopUp));
                ASSERT_NE(popUp, nullptr);
                std::wstring images;
                cStr().Str_Get_From_XML_StringCollection(images, 10150, 9, cStr::kXMLStrings);
                Long imageGroup = 0;
                for (Long i = 1; i <= popUp->GetStringCount(); ++i)
                    if (popUp->GetString(i) == images) imageGroup = i;
                ASSERT_GT(imageGroup, 1);
                popUp->SetControlValue(imageGroup);
                Columns* page = cActivityInfo::Shown()->mActivityColumnsTab;
                page->HandlePopUpMenuClick(popUp, Columns::kFieldGroupPopUp);
                VADIZ::cListView* list = List(Columns::kFieldsList);
                ASSERT_NE(list, nullptr);
                ASSERT_GT(list->GetRowCount(), 0);
                EXPECT_EQ(Cell(Columns::kFieldsList, 1, 1), L"Image 1");
                VADIZ::cOkToSelect select(1, 2);
                page->HandleListViewItemOkToSelect(list, Columns::kFieldsList, select);
                EXPECT_FALSE(select.mOk) << "a picture is never typed";
                VADIZ::cOkToClick action(1, 3);
                page->HandleListViewItemOkToClick(list, Columns::kFieldsList, action);
                EXPECT_TRUE(action.mOk) << "its action imports one";
                VADIZ::cOkToSelect name(1, 1);
                page->HandleListViewItemOkToSelect(list, Columns::kFieldsList, name);
                EXPECT_TRUE(name.mOk);
                ran = true;
            }});
    EXPECT_TRUE(ran);
}

}  // namespace

namespace {

TEST_F(ActivityInfoPages, ASummaryBarsLinksCannotBeEdited) {
    fx->doc->VPlnDB_Set_BarBit(abc.barC, kBarBit_Summary, true);
    bool ran = false;
    RunForm(abc.activityC, abc.barC, {[&] {
                ASSERT_NE(List(LinksTab::kPredecessorsList), nullptr);
                EXPECT_FALSE(List(LinksTab::kPredecessorsList)->IsEnabled());
                EXPECT_FALSE(List(LinksTab::kSuccessorsList)->IsEnabled());
                ran = true;
            }});
    EXPECT_TRUE(ran);
}

}  // namespace
