// A layout, a sort and a date range made or edited through their dialogs are saved with the
// document and read back equal: the layout's columns, timeline, locks and name, the sort's keys
// and directions, the range's kind, days, scope and name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewDialogsFixture.h"
#include "core/obj/RetainPointer.h"
#include "dialogs/view/cLayoutEdit.h"
#include "dialogs/view/cRangeEdit.h"
#include "dialogs/view/cRangeSetup.h"
#include "dialogs/view/cSortEdit.h"
#include "dialogs/view/cSortSetup.h"
#include "document/ranges/cZOVRange.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "package/cVPlnDBFilePkg.h"
#include "storage/file/cFileInfo.h"
#include "support/TempDir.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cEditText.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/sort/cVPlnSort.h"
#include "viewmodel/sort/cVPlnSortTbl.h"
#include "viewmodel/sort/rSortTL.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

using ZOV::RetainPointer;

// Builds a file package that names path. Each call makes a new one, so the save and the reopening
// below share only the file on disk and no package object. The returned pointer holds the
// reference; a caller that hands it on must release it first.
RetainPointer<cVPlnDBFilePkg> RoundTripPackage(const std::string& path) {
    auto pkg = RetainPointer<cVPlnDBFilePkg>::Adopt(NEW_VPlnDBFilePkg(false));
    cStr p;
    p.Str_Cpy(path);
    auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
    pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
    return pkg;
}

// What the test compares of each table entry, as text so a difference reads plainly.
std::string LayoutText(const cVPlnLayout& layout) {
    // The name comes first so that a test can check it as a prefix. Column IDs follow in column
    // order, so two swapped columns give a different text. A layout with columns 5 and 7 could
    // read "Saved layout t2 l1 r0: 5 7".
    std::string out = viewdialogs::Narrow(layout.VPlnLayout_Name()) + " t" +
                      std::to_string(layout.VPlnLayout_SchdlBeforeRptCol()) + " l" +
                      std::to_string(layout.VPlnLayout_LLck()) + " r" +
                      std::to_string(layout.VPlnLayout_RLck()) + ":";
    // Columns count from 1, so the last one is n equal to the count. A layout without columns
    // gives a text that ends in the colon.
    for (Long n = 1; n <= layout.VPlnLayout_Get_NumColumns(); ++n)
        out += " " + std::to_string(layout.VPlnLayout_ColID_From_ColNum(n));
    return out;
}
// Writes the keys in sort order as file/field with a direction letter: file 1, field 5, direction
// 2 becomes " 1/5d". Direction 2 alone reads as d, and every other value reads as a. With at least
// one key, the text ends in the last key's letter, which the test relies on.
std::string SortText(cVPlnSort& sort) {
    std::string out = viewdialogs::Narrow(sort.VPlnSort_Name()) + ":";
    for (Long n = 1; n <= sort.VPlnSort_NumLines(); ++n) {
        const rSortTL* k = sort.VPlnSort_SortTLPtr(n);
        out += " " + std::to_string(k->fileID) + "/" + std::to_string(k->fldID) +
               (k->direction == 2 ? "d" : "a");
    }
    return out;
}
// Writes the custom start and finish days whatever the range's kind is, so two ranges of another
// kind still differ here if their custom days differ.
std::string RangeText(const cZOVRange& range) {
    return viewdialogs::Narrow(range.ZOVRange_Name()) + " kind " + std::to_string(range.ZOVRange_Kind()) +
           " scope " + std::to_string(range.ZOVRange_Scope()) + " days " +
           std::to_string(range.ZOVRange_CustomStart().day) + "-" +
           std::to_string(range.ZOVRange_CustomFinish().day);
}

// The helpers look the dialog up again on each call instead of keeping a pointer, because one
// script passes through several dialogs. They work only while a dialog is up, that is, inside a
// step given to Then.
class ViewTablesRoundTripTest : public viewdialogs::ViewDialogsTest {
protected:
    // The order of the tests matters. A sort or range editor is opened from its setup dialog,
    // which is still there when the editor closes, so the editor has to be found first. Asked the
    // other way round, OK would go to the setup dialog behind it. Gives null when none of the five
    // is shown.
    static VADIZ::cDialogWindow* Front() {
        if (cLayoutEdit::Shown()) return cLayoutEdit::Shown()->Window();
        if (cSortEdit::Shown()) return cSortEdit::Shown()->Window();
        if (cSortSetup::Shown()) return cSortSetup::Shown()->Window();
        if (cRangeEdit::Shown()) return cRangeEdit::Shown()->Window();
        return cRangeSetup::Shown() ? cRangeSetup::Shown()->Window() : nullptr;
    }
    // Null when the pane is missing or is not a list view. Front must not be null here.
    static VADIZ::cListView* List(ULong id) {
        return dynamic_cast<VADIZ::cListView*>(Front()->FindPaneByID(id));
    }
    // The text is put in before the message is sent, so a handler that reads the field finds the
    // new name. A missing field fails the test but returns only from this helper, and the calling
    // step goes on.
    static void Rename(ULong id, const wchar_t* name) {
        auto* edit = dynamic_cast<VADIZ::cEditText*>(Front()->FindPaneByID(id));
        ASSERT_NE(edit, nullptr) << id;
        edit->SetDescriptor(name);
        Front()->HandleEvent(edit, VADIZ::kMsgEditTextModified, id, nullptr);
    }
};

TEST_F(ViewTablesRoundTripTest, EditedLayoutSortAndRangeAreSavedAndReadBackEqual) {
    cVPlnSRpt* report = schedule->VPlnSRpt();
    // The reopened document is read through DB_Rpt(1) as well, so this makes sure that both sides
    // of the comparison look at the same report.
    ASSERT_EQ(doc->DB_Rpt(1), report) << "the schedule view's model is the document's first";

    // The current layout loses its first line and is renamed.
    Then([] {
        cLayoutEdit::cColumnsTab& tab = *cLayoutEdit::Shown()->ColumnsTab();
        SelectRow(List(cLayoutEdit::cColumnsTab::kLayoutList), 1);
        tab.Hide();
        Rename(cLayoutEdit::cColumnsTab::kNameEdit, L"Saved layout");
        Press(Front(), kOk);
    });
    // The step above runs inside this call, which is why it is registered first. The layout text
    // is taken only after the call returns, with the edit done.
    ASSERT_EQ(cLayoutEdit::ShowForEdit(schedule, 1), 1);
    // The same ID finds the layout again in the reopened document, so the test also requires that
    // saving keeps layout IDs.
    const Long layoutId = report->VPlnSRpt_CurLayoutID();
    const std::string layout = LayoutText(*report->VPlnSRpt_LayoutTbl()->VPlnLayoutTbl_VPlnLayout(layoutId));
    // A search with rfind from position 0 is a test for a prefix. The " t" after the name rules
    // out a longer name such as "Saved layout 2".
    EXPECT_EQ(layout.rfind("Saved layout t", 0), 0u) << layout;

    // A new sort on two fields, the second turned to descending.
    Then([] { PressPanel(cSortSetup::Shown()->PanelHelper(), VADIZ::cCommonSetupHelper::kNew); });
    Then([] {
        cSortEdit& e = *cSortEdit::Shown();
        for (int i = 0; i < 2; ++i) {
            SelectRow(List(cSortEdit::kFieldsList), 1);
            List(cSortEdit::kSortLinesList)->ClearSelection();
            e.Add();
        }
        // Row 2, column 2: a click on the second sort line's direction. That line exists only
        // after both passes of the loop have added their field.
        VADIZ::cListViewItem direction(2, 2, L"", 0, VADIZ::cListViewItem::kColumnType);
        e.HandleListViewItemClick(List(cSortEdit::kSortLinesList), cSortEdit::kSortLinesList, direction);
        Rename(cSortEdit::kNameEdit, L"Saved sort");
        Press(Front(), kOk);
    });
    // The third step for the same Show. The editor has closed by now, so Front gives the setup
    // dialog. Its Cancel does not take back the new sort, which is looked up in the table next.
    Then([] { Press(Front(), kCancel); });
    cSortSetup::Show(schedule);
    cVPlnSort* newSort = report->VPlnSRpt_SortTbl()->VPlnSortTbl_Sort(1);
    ASSERT_NE(newSort, nullptr);
    const std::string sort = SortText(*newSort);
    ASSERT_EQ(newSort->VPlnSort_NumLines(), 2) << sort;
    EXPECT_EQ(sort.rfind("Saved sort:", 0), 0u) << sort;
    // With two lines asserted above, the last character is the direction letter of the second key
    // and not part of the name.
    EXPECT_EQ(sort.back(), 'd') << "the second key turned descending: " << sort;

    // A new range made custom over days 300 to 345 for the current view.
    cZOVRangeMgr* ranges = doc->getRangeMgr();
    Then([] { PressPanel(cRangeSetup::Shown()->PanelHelper(), VADIZ::cCommonSetupHelper::kNew); });
    Then([] {
        VADIZ::cDialogWindow* w = Front();
        auto* dates = dynamic_cast<VADIZ::cControlGroup*>(w->FindPaneByID(cRangeEdit::kDatesGroup));
        auto* apply = dynamic_cast<VADIZ::cControlGroup*>(w->FindPaneByID(cRangeEdit::kApplyGroup));
        ASSERT_NE(dates, nullptr);
        ASSERT_NE(apply, nullptr);
        // The radio value goes in before the click handler is called, because the handler receives
        // the group and its ID but not the value chosen. The apply group below is driven the same
        // way.
        dates->SetControlValue(cRangeEdit::kCustomRadio);
        cRangeEdit::Shown()->HandleControlGroupClick(dates, cRangeEdit::kDatesGroup);
        apply->SetControlValue(cRangeEdit::kCurrentViewRadio);
        cRangeEdit::Shown()->HandleControlGroupClick(apply, cRangeEdit::kApplyGroup);
        cRangeEdit::Shown()->SetStartDay(300);
        cRangeEdit::Shown()->SetFinishDay(345);
        Rename(cRangeEdit::kNameEdit, L"Saved range");
        Press(Front(), kOk);
    });
    Then([] { Press(Front(), kCancel); });
    cRangeSetup::Show(ranges, nullptr, doc);
    // The whole text is compared, so a wrong kind, scope or day shows up here, before the file is
    // involved.
    const std::string range = RangeText(*ranges->ZOVRangeMgr_GetRange(1));
    EXPECT_EQ(range, "Saved range kind " + std::to_string(cZOVRange::kCustom) + " scope " +
                         std::to_string(cZOVRange::kScopeView) + " days 300-345");
    EXPECT_TRUE(doc->DB_Mod());

    testsupport::TempDir dir;
    RetainPointer<cVPlnDBFilePkg> out = RoundTripPackage(dir / "tables.vpp");
    // The package is declared after the temporary directory, so it is released before the
    // directory object goes away.
    out->OFilePkg_Set_Object(doc);
    ASSERT_EQ(out->FilePkg_Save_To_Disk(), 0);
    cDB* opened = nullptr;
    // Opens the file through a second package. Here release gives the reference away to the call,
    // while the package used for saving stays with its pointer.
    ASSERT_EQ(
        wDBMgr->DBMgr_Open_DB(RoundTripPackage(dir / "tables.vpp").release(), false, true, &opened, true), 0);
    auto* back = dynamic_cast<cVPlnDB*>(opened);
    ASSERT_NE(back, nullptr);
    auto* backReport = dynamic_cast<cVPlnSRpt*>(back->DB_Rpt(1));
    ASSERT_NE(backReport, nullptr);
    cVPlnLayout* backLayout = backReport->VPlnSRpt_LayoutTbl()->VPlnLayoutTbl_VPlnLayout(layoutId);
    ASSERT_NE(backLayout, nullptr);
    // The expected text was made before the save, so nothing that happens to the first document
    // later can change what is compared.
    EXPECT_EQ(LayoutText(*backLayout), layout);
    ASSERT_NE(backReport->VPlnSRpt_SortTbl()->VPlnSortTbl_Sort(1), nullptr);
    EXPECT_EQ(SortText(*backReport->VPlnSRpt_SortTbl()->VPlnSortTbl_Sort(1)), sort);
    ASSERT_NE(back->getRangeMgr(), nullptr);
    // Guards the access to range 1. The exact count is compared at the end, after the text, so a
    // lost range and a changed one give different failures.
    ASSERT_GE(back->getRangeMgr()->ZOVRangeMgr_NumRanges(), 1);
    EXPECT_EQ(RangeText(*back->getRangeMgr()->ZOVRangeMgr_GetRange(1)), range);
    EXPECT_EQ(back->getRangeMgr()->ZOVRangeMgr_NumRanges(), ranges->ZOVRangeMgr_NumRanges());
    wDBMgr->DBMgr_Close_DB(back);
}

}  // namespace
