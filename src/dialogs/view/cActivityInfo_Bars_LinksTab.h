// The Links sub-page of the activity form's Bars page: the current bar's predecessors and
// successors in two lists, whose cells the form's link services read and change. The page keeps
// nothing but its control pointers.
#pragma once

#include "ui/pane/cPaneHelper.h"

class cActivityInfo;

class cActivityInfo_Bars_LinksTab : public VADIZ::cPaneHelper {
public:
    explicit cActivityInfo_Bars_LinksTab(cActivityInfo* owner) : mOwner(owner) {}

    Long GetHelpIndex() override;
    bool HandlePreSetup(VADIZ::cPane* pane, ULong id) override;
    bool HandleListViewSetup(VADIZ::cListView* list, ULong id) override;
    bool HandleListViewItemGet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemSet(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewCustomDrawCell(VADIZ::cListView* list, ULong id,
                                      VADIZ::cCustomListViewItem& cell) override;
    bool HandleListViewItemClick(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleListViewItemOkToClick(VADIZ::cListView* list, ULong id, VADIZ::cOkToClick& ok) override;
    bool HandleListViewItemDelete(VADIZ::cListView* list, ULong id, VADIZ::cListViewItem& item) override;
    bool HandleSeperatorSetup(VADIZ::cSeparator* separator, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;
    bool HandleCommonViewSetup(VADIZ::cCommonView*, ULong) override { return false; }
    bool HandleCommonViewModified(VADIZ::cCommonView*, ULong) override { return false; }

    // Pane ids of the page.
    enum : ULong {
        kPredecessorsList = 1042,
        kSuccessorsList = 1043,
        kPredecessorCount = 1044,
        kPredecessorsCaption = 1045,
        kPredecessorsSeparator = 1046,
        kSuccessorCount = 1047,
        kSuccessorsCaption = 1048,
        kSuccessorsSeparator = 1049,
        kLinkUnits = 1066,
    };
    // The columns of both lists.
    enum : Long {
        kActionColumn = 1,
        kRowColumn = 2,
        kBarIDColumn = 3,
        kBarColumn = 4,
        kTypeColumn = 5,
        kLagColumn = 6,
        kDurationColumn = 7,
    };

private:
    // The side a list shows (1 predecessors, 2 successors); 0 for another list.
    int SideOf(const VADIZ::cListView* list) const;
    Long LinkCount(int side) const;

    cActivityInfo* mOwner;
    VADIZ::cListView* mPredecessorsList = nullptr;
    VADIZ::cListView* mSuccessorsList = nullptr;
    VADIZ::cSeparator* mPredecessorsSeparator = nullptr;
    VADIZ::cSeparator* mSuccessorsSeparator = nullptr;
    VADIZ::cStaticText* mPredecessorCountText = nullptr;
    VADIZ::cStaticText* mPredecessorsCaption = nullptr;
    VADIZ::cStaticText* mSuccessorCountText = nullptr;
    VADIZ::cStaticText* mSuccessorsCaption = nullptr;
    VADIZ::cStaticText* mLinkUnitsText = nullptr;
};
