/*
 * Runs the dialog that adds hidden columns to a schedule view. The constructor fills a sorter with
 * the columns not on display, the pop-up picks one group of them, and the list asks the sorter for
 * each row's column. OK and a double click both end in Insert, which puts the selected columns
 * into the view model and then moves the selection there. Rows stand for columns only together
 * with the current pop-up group, so each lookup passes both. If exactly one column was inserted
 * and it is a custom calculated one, its formula can be entered before the summaries are
 * recalculated.
 */
#include "dialogs/view/cInsertColumn.h"

#include <exception>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/field/cFld.h"
#include "database/formula/cCalculationFld.h"
#include "database/formula/cDBFldCalc.h"
#include "dialogs/view/cCalculationSetup.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

using namespace VADIZ;

namespace {

cInsertColumn* sShownInsertColumn = nullptr;
constexpr const char* kInsertColumnSource = "UI/Dialogs/uiInsertColumn";

// Custom calculated columns: bar fields 1730 to 1829, resource fields 780 to 879.
bool InsertColumn_IsCustomCalculated(UInt file, UInt field) {
    // The file number matters as well as the range: file 1 with field 1730 passes, while file 1
    // with field 1830 and file 7 with field 1730 do not. Both ranges include their ends, 100
    // fields each.
    return (file == 1 && field >= 1730 && field <= 1829) || (file == 7 && field >= 780 && field <= 879);
}

}  // namespace

cInsertColumn* cInsertColumn::Shown() { return sShownInsertColumn; }

// Any exception from reading, building or running the dialog ends here in the log, so the caller
// gets no sign that nothing was inserted.
void cInsertColumn::Show(cVPlnSRE* view, long position, long target, bool flag) {
    std::unique_ptr<cDialogWindow> window;
    try {
        window.reset(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kInsertColumnSource, 60);
        // The constructor may throw, so the controller stays in its own pointer until it is
        // complete and is released only in the call that attaches it to the window.
        std::unique_ptr<cInsertColumn> controller(
            new cInsertColumn(window.get(), view, position, target, flag));
        window->AttachPaneHelper(controller.release());
        window->Create();
        cInsertColumn* outer = sShownInsertColumn;
        sShownInsertColumn = dynamic_cast<cInsertColumn*>(window->GetPaneHelper());
        window->Show();
        sShownInsertColumn = outer;
    } catch (...) {
        W_Bug("cInsertColumn::Show: the dialog failed and was closed");
    }
    sShownInsertColumn = nullptr;
}

cInsertColumn::cInsertColumn(cDialogWindow* window, cVPlnSRE* view, long position, long target, bool flag)
    : mSRE(view), mPosition(position), mTarget(target), mFlag(flag), mWindow(window) {
    if (!mSRE) throw cZOVException("mSRE is NULL", kInsertColumnSource, 37);
    mSRpt = mSRE->VPlnSRpt();
    if (!mSRpt) throw cZOVException("mSRpt is NULL", kInsertColumnSource, 39);
    Build_ColList(mSRpt);
}

cInsertColumn::~cInsertColumn() { mColumnSorter.init(); }

void cInsertColumn::Build_ColList(cVPlnSRpt* report) {
    mColumnSorter.init();
    const cDynVLT* columns = report->SRpt_ColTbl();
    // A view model without a column table counts as zero columns, which leaves the sorter empty
    // instead of failing.
    const Long count = columns ? columns->mNumLines : 0;
    // Column IDs start at 1 and run up to and including the line count. A display number of 0
    // means the column is not on show, so only those are added; sorting waits until all are in.
    for (Long id = 1; id <= count; ++id)
        if (report->SRpt_DisColNum_From_ColID(UInt(id)) == 0) mColumnSorter.addField(report, UInt(id));
    mColumnSorter.sort(report);
}

// The group is the pop-up's current value. It is 0 as long as the pop-up control has not been
// bound by HandlePreSetup.
Long cInsertColumn::Group() const { return mFieldTypePopUp ? mFieldTypePopUp->GetControlValue() : 0; }

bool cInsertColumn::HandlePreSetup(cPane* pane, ULong id) {
    if (id == kFieldTypePopUp) {
        mFieldTypePopUp = dynamic_cast<cPopUpMenu*>(pane);
        if (!mFieldTypePopUp)
            throw cZOVException("cInsertColumn::HandlePreSetup: mFieldTypePopUp shouldn't be NULL",
                                kInsertColumnSource, 92);
        return true;
    }
    if (id == kColumnList) {
        mInsertColumnListView = dynamic_cast<cListView*>(pane);
        if (!mInsertColumnListView)
            throw cZOVException("cInsertColumn::HandlePreSetup: mInsertColumnListView shouldn't be NULL",
                                kInsertColumnSource, 86);
        return true;
    }
    return false;
}

bool cInsertColumn::HandlePopUpMenuSetup(cPopUpMenu* menu, ULong id) {
    if (id != kFieldTypePopUp) return false;
    if (!mFieldTypePopUp)
        throw cZOVException("cInsertColumn::HandlePopUpMenuSetup: mFieldTypePopUp shouldn't be NULL",
                            kInsertColumnSource, 182);
    std::vector<std::wstring> groups;
    // The strings come from the sorter, so it must be filled before the menu is set up; the
    // constructor sees to that. Old strings are cleared first so that a repeated setup does not
    // double them.
    mColumnSorter.buildMenuStrings(groups);
    menu->ClearStrings();
    menu->AddStrings(groups);
    // Pop-up values count from 1, so this starts the dialog on the first group.
    menu->SetControlValue(1);
    return true;
}

bool cInsertColumn::HandlePopUpMenuClick(cPopUpMenu* menu, ULong id) {
    if (id != kFieldTypePopUp || !menu) return false;
    // Another group changes what every row means, so the list is set up again through the same
    // handler that filled it first. The pop-up may be clicked before the list is bound, hence the
    // test.
    if (mInsertColumnListView) HandleListViewSetup(mInsertColumnListView, kColumnList);
    return false;
}

bool cInsertColumn::HandleListViewSetup(cListView* list, ULong id) {
    if (id != kColumnList || !list) return false;
    mColumnSorter.handleListViewItemSetup(Group(), list);
    return true;
}

bool cInsertColumn::HandleListViewItemGet(cListView* list, ULong id, cListViewItem& item) {
    if (id != kColumnList || !list) return false;
    UInt column = 0;
    // The sorter sets column to the ID behind this row in the current group. It stays 0 when there
    // is none, and the text cleared below then leaves the cell blank.
    mColumnSorter.handleListViewItemGet(Group(), list, item, column);
    item.mText.clear();
    if (column != 0 && mSRpt) {
        cStr name;
        mSRpt->SRpt_ColID_Col_Name(column, &name);
        name.Str_Get(item.mText);
    }
    return true;
}

bool cInsertColumn::HandleListViewItemSet(cListView* list, ULong id, cListViewItem&) {
    return id == kColumnList && list && mInsertColumnListView;
}

bool cInsertColumn::HandleListViewDoubleClick(cListView* list, ULong id, cListViewItem&) {
    if (id != kColumnList || !list || !mWindow) return false;
    // A double click confirms as the OK button does.
    mWindow->SendPaneMessage(nullptr, MessageID(31), cDialogWindow::kOkButton, nullptr);
    return true;
}

bool cInsertColumn::HandleApplyButtonClick() {
    Insert();
    return true;
}

void cInsertColumn::Insert() {
    if (!mInsertColumnListView || !mSRE || !mSRpt) return;
    std::vector<cListViewItem*> cells;
    mInsertColumnListView->GetSelectionList(cells);
    // The selection is delivered as cells. The set reduces several cells of one row to one entry
    // and sorts them, so a column is not inserted twice; rows below 1 are dropped.
    std::set<Long> rows;
    for (const cListViewItem* cell : cells)
        if (cell && cell->mRow >= 1) rows.insert(cell->mRow);
    if (rows.empty()) return;
    mSRE->Util_Undo_Sel();
    const Long popup = Group();
    UInt single = 0;
    // From the last row to the first: each goes in at the same place, so they end in list order.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        cListViewItem item;
        item.mRow = *row;
        item.mColumn = 1;
        UInt column = 0;
        mColumnSorter.getSelectedColumnID(popup, item, column);
        if (column == 0) continue;
        mSRpt->SRpt_Insert_RptColumn(column, mPosition, mTarget, true);
        single = column;
    }
    // The last insertion was the topmost selected row, so mPosition now holds the first of the new
    // columns; that one is selected and scrolled to.
    static_cast<cSRE*>(mSRE)->SRE_Flag_Item_Sel(1, true, true, Cell_SelTL(0, UInt(mPosition)));
    mSRE->SRE_Show_Cell(0, mPosition, 0);
    mSRE->SRE_VDate_Menus_For_Sel();
    // Several columns never open the editor, even if one of them is calculated. single is still 0
    // when the only row had no column behind it.
    if (rows.size() == 1 && single != 0) {
        UInt file = 0, field = 0;
        mSRpt->SRpt_ColID_FileID_FldID(single, &file, &field);
        if (InsertColumn_IsCustomCalculated(file, field)) EditNewFormula(file, field);
    }
    // This comes after the formula editor so that the totals take in a formula just entered. It
    // also runs when the editor was cancelled, since the column is in the view either way.
    mSRpt->calculateSummaryBars(true);
    mSRpt->calculateColumnSummaries();
}

// Works on a copy so that cancelling leaves the database field as it was. A field that already has
// a formula is left alone.
void cInsertColumn::EditNewFormula(UInt file, UInt field) {
    cVPlnDB* db = mSRpt->VPlnDB();
    auto* fld = db ? dynamic_cast<cCalculationFld*>(db->DB_Fld(file, field)) : nullptr;
    if (!fld) return;
    if (cDBFldCalc* calc = fld->CalculationFld_Calc()) {
        cStr formula;
        calc->Calculation_Cpy_Str(&formula);
        if (!formula.Str_Empty()) return;
    }
    auto* copy = dynamic_cast<cCalculationFld*>(db->DB_Create_Buffer_Fld(fld, file, field, fld->FieldType()));
    cDBFldCalc* calc = copy ? copy->CalculationFld_Calc() : nullptr;
    if (!calc) {
        if (copy) copy->release();
        return;
    }
    // The copied calculation is given its database and its field's IDs before the editor opens on
    // it.
    calc->DBFldCalc_Set_DB(db);
    calc->DBFldCalc_Set_FileID_FldID(file, field);
    if (!cCalculationSetup::Show(db, mSRpt, long(file), long(field), calc)) {
        copy->release();
        return;
    }
    // A formula can change the result's data type, for instance from number to text; the display
    // settings are then brought in line before the copy goes in.
    if (copy->FieldDataType() != fld->FieldDataType()) copy->CalculationFld_VDate_FldDisp_For_DataType();
    // Read before the replacement, because fld is the very field that is replaced and must not be
    // used afterwards.
    const Int displayBefore = fld->CalculationFld_Display_FldType();
    db->DB_Replace_Fld(copy, file, field, nullptr);
    // The file takes the copy over; one that did not go in is released here.
    cFld* replaced = db->DB_Fld(file, field);
    if (replaced != copy) copy->release();
    auto* now = dynamic_cast<cCalculationFld*>(replaced);
    if (!now)
        throw cZOVException("cSchedSRE::Util_KeyDown: field == NULL, field replacement failed",
                            kInsertColumnSource, 252);
    // A changed display type needs the wider update of the field through the database; otherwise
    // telling the calculation manager, if there is one, is enough.
    if (now->CalculationFld_Display_FldType() != displayBefore)
        db->DB_VDate_For_Mod_Field(file, field, 0, true, false, 0);
    else if (cDBCalcMgr* manager = db->DB_CalcMgr())
        manager->DBCalcMgr_For_Mod_Field(file, field, 0, false, false);
    mSRE->invalidate();
}
