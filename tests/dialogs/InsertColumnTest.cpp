// The insert column dialog on a headless schedule: the columns chosen go in at the requested
// place in the list's order, OK without a choice changes nothing, and a single new calculated
// column with no formula opens the formula editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/formula/cCalculationFld.h"
#include "database/formula/cDBFldCalc.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/view/cCalculationSetup.h"
#include "dialogs/view/cInsertColumn.h"
#include "document/cVPlnDB.h"
#include "platform/core/View.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "support/GanttFixture.h"
#include "support/PlatformTestSupport.h"
#include "support/ScriptedPrompts.h"
#include "ui/control/cControl.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// Checks which columns the insert column dialog adds to a schedule view, in what order, and when
// the formula editor follows. A test gives its steps to Run, which queues the first and then opens
// the dialog; each step queues its successor once it has run, so a later step can meet the next
// window. Steps pick rows in the list and click buttons through the platform backend. Results are
// read from the report, where display position 0 means that a column is not shown.
cVPlnDB* InsertColumnTest_NewDocument() { return BUILD_VPlnDB(false); }
void InsertColumnTest_CloseDocument(cVPlnDB* doc) {
    if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
}

class InsertColumnTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        VADIZ::RegisterUIElements();
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        fx = std::make_unique<GanttFixture>(InsertColumnTest_NewDocument, InsertColumnTest_CloseDocument);
        fx->BuildABC();
    }
    void TearDown() override {
        // The fixture with its editor and document goes first, while the view factory and the
        // platform it was built on are still in place.
        fx.reset();
        VADIZ::ViewObjectFactoryHost_Set(nullptr);
        PlatformTest::TearDown();
    }
    static cInsertColumn* Dialog() { return cInsertColumn::Shown(); }
    // Clicks the middle of the button in window coordinates: a button at x 100 with width 80 is
    // clicked at x 140. The control therefore needs a platform view, not just a pane.
    void ClickButton(VADIZ::cDialogWindow* window, ULong id) {
        ASSERT_NE(window, nullptr);
        auto* control = dynamic_cast<VADIZ::cStandardControl*>(window->FindPaneByID(id));
        ASSERT_NE(control, nullptr) << id;
        plat::View* v = ToPlatView(control->GetControlRef());
        ASSERT_NE(v, nullptr) << id;
        const plat::HIRect r = v->FrameInWindow();
        mBackend.Click(ToPlatWindow(window->GetWindowRef()), r.origin.x + r.size.width / 2,
                       r.origin.y + r.size.height / 2);
    }
    // The column of a row of the list's group.
    static UInt ColumnOfRow(Long row) {
        VADIZ::cListViewItem item;
        item.mRow = row;
        item.mColumn = 1;
        // Stays 0 if the sorter finds no column for the row, which callers can tell from a real
        // id. The sorter belongs to the dialog, so this works only while it is open.
        UInt column = 0;
        Dialog()->mColumnSorter.getSelectedColumnID(1, item, column);
        return column;
    }
    // Chooses the rows (none: no row chosen), then OK.
    std::function<void()> ChooseAndConfirm(std::function<std::vector<Long>()> rows) {
        // The rows function is called when the step runs, not when it is built, because it may
        // look into the list, which exists only once the dialog is up.
        return [this, rows] {
            VADIZ::cListView* list = Dialog()->mInsertColumnListView;
            ASSERT_NE(list, nullptr);
            // Clears whatever the dialog selected on opening, so that an empty row list really
            // means no choice.
            list->ClearSelection();
            for (Long row : rows()) list->AddItemSelection(row, 1, false);
            ClickButton(Dialog()->Window(), VADIZ::cDialogWindow::kOkButton);
        };
    }
    using Steps = std::vector<std::function<void()>>;
    void Run(Steps steps, Long position, Long target) {
        // The steps are shared because each queued lambda needs the vector after the call to Chain
        // that queued it has returned.
        auto shared = std::make_shared<Steps>(std::move(steps));
        Chain(shared, 0);
        cInsertColumn::Show(fx->editor, position, target, true);
        // Removes a step that is still waiting, such as one for a second window that never opened,
        // so it cannot run later.
        mBackend.ClearScript();
        EXPECT_EQ(cInsertColumn::Shown(), nullptr) << "the dialog closed";
    }
    // Queues step i alone; step i + 1 is added only after step i has finished. The list must hold
    // at least one step, since the first is called without a check.
    void Chain(std::shared_ptr<Steps> steps, size_t i) {
        mBackend.Then([this, steps, i] {
            (*steps)[i]();
            if (i + 1 < steps->size()) Chain(steps, i + 1);
        });
    }
    // The columns the view shows, in display order.
    std::vector<UInt> Shown() const {
        // Turns the id-to-position lookup round: if column 7 is displayed second, out[1] becomes
        // 7. Hidden columns report position 0 and are skipped.
        std::vector<UInt> out(size_t(fx->report->SRpt_NumDisColumns()), 0);
        for (Long id = 1; id <= fx->report->SRpt_ColTbl()->mNumLines; ++id) {
            const Long at = fx->report->SRpt_DisColNum_From_ColID(UInt(id));
            if (at >= 1 && at <= Long(out.size())) out[size_t(at - 1)] = UInt(id);
        }
        return out;
    }

    std::unique_ptr<GanttFixture> fx;
    ScriptedPrompts prompts;
};

TEST_F(InsertColumnTest, ThreeChosenColumnsGoInAtThePlaceInTheListsOrder) {
    const std::vector<UInt> before = Shown();
    ASSERT_GE(before.size(), 2u);
    std::vector<UInt> chosen;
    Run({ChooseAndConfirm([&] {
            // The ids are noted before OK, while the dialog can still be asked for them. Rows 2, 4
            // and 5 leave a gap, yet their columns must end up side by side.
            for (Long row : {2, 4, 5}) chosen.push_back(ColumnOfRow(row));
            return std::vector<Long>{2, 4, 5};
        })},
        3, 2);
    ASSERT_EQ(chosen.size(), 3u);
    for (UInt id : chosen) {
        EXPECT_NE(id, 0u);
        EXPECT_EQ(std::count(before.begin(), before.end(), id), 0) << "offered only when not shown";
    }
    const std::vector<UInt> after = Shown();
    ASSERT_EQ(after.size(), before.size() + 3);
    const Long first = fx->report->SRpt_DisColNum_From_ColID(chosen[0]);
    EXPECT_GT(first, 0);
    EXPECT_EQ(fx->report->SRpt_DisColNum_From_ColID(chosen[1]), first + 1);
    EXPECT_EQ(fx->report->SRpt_DisColNum_From_ColID(chosen[2]), first + 2);
}

TEST_F(InsertColumnTest, OkWithNoRowChosenChangesNothing) {
    const std::vector<UInt> before = Shown();
    Run({ChooseAndConfirm([] { return std::vector<Long>{}; })}, 3, 2);
    EXPECT_EQ(Shown(), before);
}

TEST_F(InsertColumnTest, ASingleEmptyCalculatedColumnOpensTheFormulaEditorAndCancelKeepsItInserted) {
    UInt column = 0;
    ASSERT_TRUE(fx->report->SRpt_FileID_FldID_ColID(1, 1730, &column));
    // The column has to be hidden at the start, because the dialog offers only columns that are
    // not shown.
    ASSERT_EQ(fx->report->SRpt_DisColNum_From_ColID(column), 0);
    bool editorOpened = false;
    Run({ChooseAndConfirm([&] {
             std::vector<Long> rows;
             for (Long row = 1; row <= Dialog()->mInsertColumnListView->GetRowCount(); ++row)
                 if (ColumnOfRow(row) == column) rows.push_back(row);
             return rows;
         }),
         [&] {
             // Runs after the click on OK. If no editor came up, the click is skipped and the
             // check on editorOpened fails instead.
             cCalculationSetup* editor = cCalculationSetup::Shown();
             editorOpened = editor != nullptr;
             if (editor) ClickButton(editor->Window(), VADIZ::cDialogWindow::kCancelButton);
         }},
        3, 2);
    EXPECT_TRUE(editorOpened);
    // The insertion is already done when the editor opens, so cancelling the editor leaves the
    // column in the view with its formula still empty.
    EXPECT_GT(fx->report->SRpt_DisColNum_From_ColID(column), 0);
    auto* field = dynamic_cast<cCalculationFld*>(fx->doc->DB_Fld(1, 1730));
    ASSERT_NE(field, nullptr);
    cStr formula;
    field->CalculationFld_Calc()->Calculation_Cpy_Str(&formula);
    EXPECT_TRUE(formula.Str_Empty());
}

TEST_F(InsertColumnTest, SeveralColumnsWithACalculatedOneDoNotOpenTheFormulaEditor) {
    UInt column = 0;
    ASSERT_TRUE(fx->report->SRpt_FileID_FldID_ColID(1, 1730, &column));
    UInt other = 0;
    Run({ChooseAndConfirm([&] {
            std::vector<Long> rows;
            for (Long row = 1; row <= Dialog()->mInsertColumnListView->GetRowCount(); ++row)
                if (ColumnOfRow(row) == column) rows.push_back(row);
            // Adds a second row that differs from the calculated column's: row 1, or row 2 if the
            // calculated column is itself on row 1.
            rows.push_back(rows.empty() || rows[0] != 1 ? 1 : 2);
            other = ColumnOfRow(rows.back());
            return rows;
        })},
        3, 2);
    EXPECT_GT(fx->report->SRpt_DisColNum_From_ColID(column), 0);
    EXPECT_GT(fx->report->SRpt_DisColNum_From_ColID(other), 0);
}

TEST_F(InsertColumnTest, TheViewsInsertColumnOperationOpensTheDialog) {
    // The editor's operation reaches the dialog through the installed hosts, which this fixture's
    // SetUp does not provide. Run is not used because it would open the dialog directly.
    InstallDialogsHosts();
    const std::vector<UInt> before = Shown();
    bool opened = false;
    Chain(std::make_shared<Steps>(Steps{[&] {
              opened = Dialog() != nullptr;
              if (Dialog()) ClickButton(Dialog()->Window(), VADIZ::cDialogWindow::kCancelButton);
          }}),
          0);
    fx->editor->SRE_Insert_New_RptColumn(3, 2, true);
    mBackend.ClearScript();
    // No ASSERT stands between installing and this line, so a failed check cannot skip the removal
    // of the hosts.
    UninstallDialogsHosts();
    EXPECT_TRUE(opened);
    EXPECT_EQ(Shown(), before);
}

}  // namespace
