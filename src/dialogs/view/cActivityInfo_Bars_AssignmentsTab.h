// The Assignments sub-page of the activity information form's Bars page: the resources assigned
// to the current bar with their work, units, contour and costs, an empty row for a new one, the
// bar's effort-driven flag and its total work and cost. Cells come from the form's assignment
// services and edits go to them at once.
#pragma once

#include "ui/pane/cPaneHelper.h"

class cActivityInfo;

class cActivityInfo_Bars_AssignmentsTab : public VADIZ::cPaneHelper {
public:
    enum : ULong {
        kAssignmentsList = 1051,
        kAssignmentsCaption = 1052,
        kTotalWorkText = 1053,
        kTotalCostText = 1054,
        kClearAssignmentsButton = 1055,
        kCreateResourceButton = 1068,
        kEffortDrivenCheckBox = 2032,
    };
    enum : Long {
        kActionColumn = 1,
        kResourceColumn = 2,
        kWorkColumn = 3,
        kUnitsColumn = 4,
        kContourColumn = 5,
        kFixedCostColumn = 6,
        kStandardRateColumn = 7,
        kOvertimeRateColumn = 8,
        kTotalCostColumn = 9,
    };

    explicit cActivityInfo_Bars_AssignmentsTab(cActivityInfo* owner) : mOwner(owner) {}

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
    bool HandleCheckBoxSetup(VADIZ::cCheckBox* box, ULong id) override;
    bool HandleCheckBoxClick(VADIZ::cCheckBox* box, ULong id) override;
    bool HandlePushButtonSetup(VADIZ::cPushButton* button, ULong id) override;
    bool HandlePushButtonClick(VADIZ::cPushButton* button, ULong id) override;
    bool HandleStaticTextSetup(VADIZ::cStaticText* text, ULong id) override;

private:
    Long AssignmentCount() const;
    bool SummaryBar() const;
    void Refresh();

    cActivityInfo* mOwner;
    VADIZ::cListView* mAssignmentsList = nullptr;
    VADIZ::cCheckBox* mEffortDrivenCheckBox = nullptr;
    VADIZ::cPushButton* mClearAssignmentsButton = nullptr;
    VADIZ::cPushButton* mCreateResourceButton = nullptr;
    VADIZ::cStaticText* mAssignmentsCaption = nullptr;
    VADIZ::cStaticText* mTotalWorkText = nullptr;
    VADIZ::cStaticText* mTotalCostText = nullptr;
};
