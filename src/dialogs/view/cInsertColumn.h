// The insert column dialog (layout 7020): every column of the view model that the view does not
// show yet, grouped by kind of field and sorted by name; the chosen ones go in at the place the
// view asked for, in the list's order. A single calculated column with no formula yet opens the
// formula editor at once.
#pragma once

#include "core/cTypes.h"
#include "dialogs/view/ListViewColumnSorter.h"
#include "ui/pane/cPaneHelper.h"

class cVPlnSRE;
class cVPlnSRpt;

namespace VADIZ {
class cDialogWindow;
class cListView;
class cPopUpMenu;
}  // namespace VADIZ

class cInsertColumn : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 7020;
    enum : ULong { kFieldTypePopUp = 1003, kColumnList = 1005 };

    static void Show(cVPlnSRE* view, long position, long target, bool flag);
    // The dialog being shown, or null.
    static cInsertColumn* Shown();

    // Throws VADIZ::cZOVException without a view or a view model.
    cInsertColumn(VADIZ::cDialogWindow* window, cVPlnSRE* view, long position, long target, bool flag);
    ~cInsertColumn() override;

    // Inserts the selected columns; nothing without a selected row.
    void Insert();
    VADIZ::cDialogWindow* Window() const { return mWindow; }

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* menu, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* menu, ULong id) override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewDoubleClick(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleApplyButtonClick() override;

    cVPlnSRE* mSRE = nullptr;
    cVPlnSRpt* mSRpt = nullptr;
    Long mPosition = 0;
    Long mTarget = 0;
    bool mFlag = false;
    VADIZ::cDialogWindow* mWindow = nullptr;
    ListViewColumnSorter mColumnSorter;
    VADIZ::cListView* mInsertColumnListView = nullptr;
    VADIZ::cPopUpMenu* mFieldTypePopUp = nullptr;

private:
    void Build_ColList(cVPlnSRpt* report);
    Long Group() const;
    // The formula editor on a copy of the new calculated column's field.
    void EditNewFormula(UInt file, UInt field);
};
