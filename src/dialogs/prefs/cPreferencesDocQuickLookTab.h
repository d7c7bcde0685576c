// The QuickLook page of the document preferences: which lines each kind of hover box shows and
// in which order. It edits the hover-box manager's shared customisations in place, so it keeps a
// copy of each as the page opens: OK stores them all, Cancel puts the copies back.
#pragma once

#include <map>
#include <vector>

#include "core/cTypes.h"
#include "ui/pane/cPaneHelper.h"

class cPreferencesDoc;
class cVLT;
class cZepCustom;

namespace VADIZ {
class cListView;
class cPopUpMenu;
class cPushButton;
}  // namespace VADIZ

// Orders available lines of one customisation by their labels, in character code order.
class ZepLabelSorter {
public:
    // Throws the text "ZepLabelSorter::ZepLabelSorter: NULL zepCustom" for a null customisation.
    explicit ZepLabelSorter(cZepCustom* custom);
    bool operator()(Long a, Long b) const;

private:
    cZepCustom* mCustom;
};

class cPreferencesDocQuickLookTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kKindPopUp = 1043,
        kAvailableList = 1045,
        kAddButton = 1046,
        kRemoveButton = 1047,
        kClearButton = 1049,
        kResetButton = 1050,
        kShownList = 1051,
    };

    // kind 0 shows the first kind the manager has.
    cPreferencesDocQuickLookTab(cPreferencesDoc* owner, unsigned int kind);
    ~cPreferencesDocQuickLookTab() override;

    void ValidateZepNameMap(unsigned int kind);
    // Rows are 1-based; 0 stands for the selection (or its default).
    void DoAdd(Long availableRow, Long shownRow);
    void DoRemove(Long shownRow, Long availableRow);
    void DoShift(Long from, Long to);
    // OK: every customisation is stored.
    void DoApply();
    // Cancel: every customisation goes back to what it was when the page opened.
    void Revert();

    unsigned int CurrentKind() const { return mCurrentKind; }
    cZepCustom* Custom(unsigned int kind) const;
    const std::vector<Long>& NameMap(unsigned int kind) { return mZepNameMap[kind]; }

    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandlePopUpMenuSetup(VADIZ::cPopUpMenu* menu, ULong id) override;
    bool HandlePopUpMenuClick(VADIZ::cPopUpMenu* menu, ULong id) override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemClick(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSelectionChanged(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewDoubleClick(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewRowMove(VADIZ::cListView* list, ULong id, VADIZ::cDragDropNotify& notice) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;

private:
    struct Saved {
        cVLT* all = nullptr;  // owned
        cVLT* cur = nullptr;  // owned
        bool enabled = true;
    };
    static Long SelectedRow(VADIZ::cListView* list);
    void Changed();

    std::map<unsigned int, std::vector<Long>> mZepNameMap;
    std::map<unsigned int, cZepCustom*> mZepCustoms;
    unsigned int mCurrentKind = 0;
    cPreferencesDoc* mOwner;
    std::map<unsigned int, Saved> mSaved;
    VADIZ::cPane* mGroup = nullptr;
    VADIZ::cListView* mAvailable = nullptr;
    VADIZ::cListView* mShown = nullptr;
    VADIZ::cPopUpMenu* mKinds = nullptr;
    VADIZ::cPushButton* mAdd = nullptr;
    VADIZ::cPushButton* mRemove = nullptr;
    VADIZ::cPushButton* mClear = nullptr;
    VADIZ::cPushButton* mReset = nullptr;
};
