// The column name map (layout 7030): the columns of a view by field kind, each with its default
// name, the name it carries now and whether it is a bar or an activity field. It changes nothing.
#pragma once

#include "core/cTypes.h"
#include "dialogs/view/ListViewColumnSorter.h"
#include "ui/pane/cPaneHelper.h"

class cVPlnSRE;

namespace VADIZ {
class cDialogWindow;
class cListView;
class cPopUpMenu;
class cView;
}  // namespace VADIZ

class cColumnNameMap : public VADIZ::cPaneHelper {
public:
    static constexpr Long kLayout = 7030;
    enum : ULong { kBody = 1002, kList = 1003, kKindPopUp = 1004 };
    // Dialog strings: an activity field, a bar field.
    static constexpr Long kActivityField = 1003031;
    static constexpr Long kBarField = 1003032;

    static void Show(cVPlnSRE* view);
    static cColumnNameMap* Shown();

    explicit cColumnNameMap(cVPlnSRE* view);

    Long GetHelpIndex() override { return kLayout; }
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* popup, ULong id) override;
    bool HandleApplyButtonClick() override { return true; }

    VADIZ::cDialogWindow* Window() const { return mWindow; }
    const ListViewColumnSorter& Sorter() const { return mSorter; }

private:
    Long PopUpItem() const;

    ListViewColumnSorter mSorter;
    VADIZ::cListView* mListView = nullptr;
    VADIZ::cPopUpMenu* mPopUp = nullptr;
    VADIZ::cView* mView = nullptr;
    cVPlnSRE* m_sre;
    VADIZ::cDialogWindow* mWindow = nullptr;
};
