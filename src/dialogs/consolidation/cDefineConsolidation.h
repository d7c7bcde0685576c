// The Define Consolidation dialog (layout 7040): the sub-project files of the current document,
// added, removed, updated and revealed at once on its consolidation table, and whether they are
// scheduled as separate projects. OK updates every file and closes.
#pragma once

#include <string>
#include <vector>

#include "ui/pane/cPaneHelper.h"

class cVPlnDB;

namespace VADIZ {
class cControlGroup;
class cDialogWindow;
class cListView;
class cPushButton;
class cRadioButton;
class cView;
}  // namespace VADIZ

class cDefineConsolidation : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kView = 2002,
        kList = 2003,
        kAdd = 2004,
        kRemove = 2005,
        kUpdate = 2006,
        kReveal = 2007,
        kChoice = 2011,
        kOneProject = 2012,
        kSeparateProjects = 2013,
    };
    static constexpr Long kLayout = 7040;

    static void Show(cVPlnDB* db);
    // The controller of the dialog on screen, or null.
    static cDefineConsolidation* Shown();

    // Throws cZOVException for a null document.
    explicit cDefineConsolidation(cVPlnDB* db);
    ~cDefineConsolidation() override = default;

    VADIZ::cDialogWindow* Window() const { return mWindow; }
    void SetWindow(VADIZ::cDialogWindow* window) { mWindow = window; }
    Long CurrentRow() const { return mCurrentRow; }

    // The path of a schedule document chosen in the open panel; false when cancelled.
    bool getFile(std::wstring& path);
    // The name a sub-project gets from its path: the last part up to its first ".".
    static std::wstring NameOfPath(const std::wstring& path);

    Long GetHelpIndex() override { return kLayout; }
    bool HandleViewSetup(VADIZ::cView* view, ULong id) override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleControlGroupClick(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleControlGroupSetup(VADIZ::cControlGroup* group, ULong id) override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSet(VADIZ::cListView*, ULong, VADIZ::cListViewItem&) override { return false; }
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandleRadioButtonSetup(VADIZ::cRadioButton* button, ULong id) override;
    bool HandleApplyButtonClick() override;

private:
    // The selected rows, each once, ascending.
    std::vector<Long> SelectedRows();
    std::wstring FileGUIDOfRow(Long row);
    void InvalidateScheduleView();
    void Refresh();
    void SelectCurrentRow();

    VADIZ::cControlGroup* mChoice = nullptr;
    VADIZ::cListView* mList = nullptr;
    VADIZ::cPushButton* mAdd = nullptr;
    VADIZ::cPushButton* mRemove = nullptr;
    VADIZ::cPushButton* mUpdate = nullptr;
    VADIZ::cPushButton* mReveal = nullptr;
    VADIZ::cRadioButton* mOneProject = nullptr;
    VADIZ::cRadioButton* mSeparateProjects = nullptr;
    VADIZ::cView* mView = nullptr;
    cVPlnDB* mDb;
    Long mCurrentRow = 1;
    VADIZ::cDialogWindow* mWindow = nullptr;
};
